#include "Logic/Package/BackPackage.h"

#include "SDK/core/Assert.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLog.h"
#include "Utility/SendMsg.h"

namespace Dax {

CBackPackage::CBackPackage() {}

CBackPackage::~CBackPackage() {}

bool CBackPackage::ReqDiscardItem(int cell) {
    if (cell < 0) {
        Sarnik::CLog::Log("BackPackage.log", "CBackPackage::ReqDiscardItem cell:%d", cell);
        return false;
    }
    CDataBuff buff;
    buff.PushInt(kDiscardItemRequest);
    buff.PushInt(cell);
    SendMsgToServer(buff.GetData(), buff.GetLength(), 0);
    return true;
}

void CBackPackage::_ChangeMapItemPrompt(int mapId) {
    // The bag holds no items until the inventory messages arrive; the prompts
    // themselves come with them. The map entered is kept for them.
    m_nPromptedMap = mapId;
}

}  // namespace Dax
