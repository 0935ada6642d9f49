#include "Logic/GameUI/CGameUILogic.h"

#include "Eneity/Role/Role.h"
#include "Logic/AutoMachine/CAutoSellBag.h"
#include "Logic/Setting/CSettingUI.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "Utility/CGlobalData.h"
#include "Utility/CMemoryMonitor.h"
#include "Utility/CMessageBox.h"
#include "Utility/SendMsg.h"

namespace Dax {

CGameUILogic::CGameUILogic() {}

CGameUILogic::~CGameUILogic()
{
    _DestroyPlugSetUI();
    _DestroyAutoSellSetUI();
    _DestroySettingUI();
    _DestroyTransfer();
    _DestroyMessageBox();
    delete m_pAutoSellBag;
    m_pAutoSellBag = nullptr;
}

bool CGameUILogic::Init()
{
    _CreatTransferLogic();
    _CreateMessageBox();
    m_pAutoSellBag = new CAutoSellBag();
    m_bInited = true;
    return true;
}

void CGameUILogic::update(float dt)
{
    if (CMemoryMonitor* monitor = CMemoryMonitor::GetInstance())
        monitor->Update(dt);
}

void CGameUILogic::_CallBackMemLack()
{
    CRole* hero = CRole::GetInstance();
    if (!hero)
        return;
    int threshold = kMemLackLevel;
    if (CGlobalData* globals = CGlobalData::GetInstance()) {
        if (GlobalData* row = globals->GetGlobalData(kMemLackLevelRow))
            threshold = row->value;
    }
    if (m_bMemLackNoticed || hero->GetLevel() >= threshold)
        return;
    m_bMemLackNoticed = true;
    SendMsg(MsgId::kMemNoticeOpen, nullptr, 0);
}

} // namespace Dax
