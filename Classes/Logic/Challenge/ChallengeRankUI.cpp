/*
 * Turns clicks on the arena's main panel into a message that asks for a side panel. The panel's id
 * comes from the button's tag, so the tag has to be set where the button is wired.
 */
#include "Logic/Challenge/ChallengeRankUI.h"

#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/gui/CButton.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

// A sender that is not a button posts nothing. The payload is the tag alone, or three ints for a
// purchase, such as the tag, 111100016 and 2.
void Open(CWidget* sender, bool purchase, int textId, int kind)
{
    CButton* button = dynamic_cast<CButton*>(sender);
    if (!button) return;
    CDataBuff payload;
    payload.PushInt(button->getTag());
    if (purchase) {
        payload.PushInt(textId);
        payload.PushInt(kind);
    }
    SendMsg(MsgId::kArenaPanelOpen, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
}

} // namespace

void CChallengeRankUI::OnMyRankBtnClicked(CWidget* sender) { Open(sender, false, 0, 0); }
void CChallengeRankUI::OnChallengeNumClicked(CWidget* sender) { Open(sender, true, 111100016, 2); }
void CChallengeRankUI::OnChallengeTimeClicked(CWidget* sender) { Open(sender, true, 111100019, 1); }
void CChallengeRankUI::OnHistoryInfoClicked(CWidget* sender) { Open(sender, false, 0, 0); }
void CChallengeRankUI::OnMyPrestigeBtnClicked(CWidget* sender) { Open(sender, false, 0, 0); }

} // namespace Dax
