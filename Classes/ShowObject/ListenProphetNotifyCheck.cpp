/*
 * Packs reminder additions and removals into buffers and posts them as client messages; the hook
 * for incoming messages handles none.
 */
#include "ShowObject/ListenProphetNotifyCheck.h"

#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "Utility/PanelJournal.h"
#include "Utility/SendMsg.h"

namespace Dax {

CListenProphetNotifyCheck::CListenProphetNotifyCheck() {
    PanelJournal("CListenProphetNotifyCheck::CListenProphetNotifyCheck");
}

CListenProphetNotifyCheck::~CListenProphetNotifyCheck() {}

bool CListenProphetNotifyCheck::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    // False for every id, and the payload is never read.
    return false;
}

void CListenProphetNotifyCheck::SendAddPresageMsg(int id, const std::string& text) {
    CDataBuff buff;
    // The id goes in before the text, so a reader must take them in that order.
    buff.PushInt(id);
    buff.PushString(text);
    ::SendMsg(MsgId::kPresageAdd, buff.GetData(), static_cast<unsigned int>(buff.GetLength()));
}

void CListenProphetNotifyCheck::SendDelPresageMsg(int id) {
    CDataBuff buff;
    buff.PushInt(id);
    ::SendMsg(MsgId::kPresageDel, buff.GetData(), static_cast<unsigned int>(buff.GetLength()));
}

}  // namespace Dax
