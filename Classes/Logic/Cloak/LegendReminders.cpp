/*
 * Turns a reminder into an add, change or delete message for the to-do list, asking CPresageLogic
 * which of the first two applies.
 */
#include "Logic/Cloak/LegendReminders.h"

#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "ShowObject/CPresageLogic.h"
#include "Utility/SendMsg.h"

namespace Dax {

void PostLegendReminder(int sub, const std::string& text) {
    CPresageLogic* presage = CPresageLogic::GetInstance();
    CDataBuff buff;
    buff.PushInt(sub);
    buff.PushString(text);
    // Without a presage instance this is false, and the add message goes out.
    const bool listed = presage && presage->HasItem(sub);
    ::SendMsg(listed ? MsgId::kPresageText : MsgId::kPresageAdd, buff.GetData(),
              static_cast<unsigned int>(buff.GetLength()));
}

void PostLegendReminderGone(int sub) {
    CDataBuff buff;
    buff.PushInt(sub);
    ::SendMsg(MsgId::kPresageDel, buff.GetData(), static_cast<unsigned int>(buff.GetLength()));
}

}  // namespace Dax
