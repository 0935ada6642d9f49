// The conquer combine and fast-finish buttons and the answers of the two task dialogs,
// which turn a confirmation into the server request. No request carries a currency.
#include "Activity/TaskUI/TaskUI.h"

#include "Activity/Task/RoleTask.h"
#include "Config/UITextFormat.h"
#include "Logic/Package/BackPackage.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/IntRange.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

const int kCombineTitle = 101410050;
const int kFastFinishTitle = 101410054;
const int kConquerGoldLine = 101410055;
const int kReputationLine = 111400004;
// These prices serve the check and the wording in _AskToPay. They are not part of any request, so
// changing them alters what the player is told and when the dialog opens, not what is sent.
const int kConquerReputation = 100;
const int kConquerGold = 10;

void Send(const CDataBuff& request)
{
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()), 0);
}

// The order and widths are the message format: an int id, the 64-bit task id, then one byte
// holding 1 or 0. Changing any of them breaks the reading at the other end.
void SendCombine(unsigned long long id, bool ticked)
{
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kConquerCombine));
    request.PushUInt64(id);
    request.PushChar(ticked ? 1 : 0);
    Send(request);
}

} // namespace

// Only opens a dialog; the request itself goes out from OnTaskMess once the player confirms, and
// kind is what comes back there to tell the cases apart. With prices 100 and 10, a reputation of
// 100 shows the reputation line, 99 with 10 gold shows the gold line, and 99 with 9 gold reports a
// shortfall of 1 and opens no dialog. A missing bag counts as nothing of either.
void CTaskUI::_AskToPay(int kind, int reputationPrice, int goldPrice, int titleId, int goldLineId)
{
    CBackPackage* bag = CBackPackage::GetInstance();
    const int reputation = bag ? bag->GetReputation() : 0;
    const int gold = bag ? bag->GetGold() : 0;
    std::string cost;
    if (reputation >= reputationPrice) {
        cost = FormatUIValues(_Word(kReputationLine), {reputationPrice}, 511);
    } else if (gold < goldPrice) {
        // Widening before the subtraction matters for a purse below zero: 10 less -5 gives 15,
        // while a purse near the lowest int would overflow a plain int subtraction.
        CDataBuff shortfall;
        // The purse comes from the server and may sit below zero: saturate, never wrap.
        shortfall.PushInt(ClampToInt(static_cast<long long>(goldPrice) - gold));
        SendMsg(MsgId::kGoldShortTip, shortfall.GetData(), static_cast<unsigned int>(shortfall.GetLength()));
        return;
    } else {
        cost = _Word(goldLineId);
    }
    CDataBuff ask;
    ask.PushInt(kind);
    ask.PushString(_Word(titleId));
    ask.PushString(cost);
    SendMsg(MsgId::kTaskRequestOpen, ask.GetData(), static_cast<unsigned int>(ask.GetLength()));
}

CButton* CTaskUI::_CombineBox() const
{
    return m_pTaoFaInfoUI ? dynamic_cast<CButton*>(m_pTaoFaInfoUI->GetChild("task_checkbox_no1")) : nullptr;
}

void CTaskUI::Oncombine(CWidget*)
{
    CRoleTask* book = CRoleTask::GetInstance();
    ConquerTaskInfo* task = book ? book->GetConquerTaskInfo(book->GetSelectTaFaID()) : nullptr;
    if (task && CRoleTask::GetMonsterType(task->killSpec.targetId) == 3) {
        // A boss task is confirmed first; the answer runs the combine steps.
        CDataBuff ticked;
        // Without the box the buffer stays empty and the message goes out with null and length 0,
        // which differs from the one bool sent for an unticked box.
        if (CButton* box = _CombineBox())
            ticked.PushBool(box->GetIsSelected());
        SendMsg(MsgId::kCombineAskOpen, ticked.GetLength() > 0 ? ticked.GetData() : nullptr,
                static_cast<unsigned int>(ticked.GetLength()));
        return;
    }
    _CombineSteps();
}

// Reached directly for an ordinary task and through Oncombine_Ok for a boss task. Box and
// selection are read here, so a boss confirmation acts on their state at the time of the answer.
void CTaskUI::_CombineSteps()
{
    CButton* box = _CombineBox();
    CRoleTask* book = CRoleTask::GetInstance();
    if (!box || !book)
        return;
    const unsigned long long selected = book->GetSelectTaFaID();
    // An unticked box is the unpaid way: the request leaves at once, without a price check or
    // dialog.
    if (!box->GetIsSelected()) {
        SendCombine(selected, false);
        return;
    }
    // The paid way needs a selected task and at least one other: with a list of 1 the tap does
    // nothing.
    if (book->GetConquerTask().size() <= 1 || selected == 0)
        return;
    _AskToPay(kAskPaidCombine, kConquerReputation, kConquerGold, kCombineTitle, kConquerGoldLine);
}

void CTaskUI::Oncombine_Ok(CTaoFaMessBox&) { _CombineSteps(); }

void CTaskUI::OnFastFinish(CWidget*)
{
    _AskToPay(kAskFastFinish, kConquerReputation, kConquerGold, kFastFinishTitle, kConquerGoldLine);
}

// flag is written only when withFlag is set; otherwise the message ends after the task id and the
// value passed is ignored.
void CTaskUI::_SendDaily(unsigned int requestId, int taskId, bool withFlag, int flag)
{
    CDataBuff request;
    request.PushInt(static_cast<int>(requestId));
    request.PushInt(taskId);
    if (withFlag)
        request.PushChar(static_cast<char>(flag));
    Send(request);
}

// Every case looks up its task again, since the selection or the daily task may have changed while
// the dialog was open. A refusal sends nothing.
void CTaskUI::OnTaskMess(CTaskMessBox& event)
{
    if (!event.bConfirm)
        return;
    CRoleTask* book = CRoleTask::GetInstance();
    DailyTaskInfo* daily = book ? book->GetDailyTaskInfo() : nullptr;
    switch (event.nType) {
    case kAskFastFinish:
        if (book && book->GetSelectTaFaID() != 0) {
            CDataBuff request;
            request.PushInt(static_cast<int>(MsgId::kConquerFastFinish));
            request.PushUInt64(book->GetSelectTaFaID());
            Send(request);
        }
        break;
    // Shares its request id with the finish-all case; only the flag differs, 2 here and 1 there.
    case kAskDailyFinish:
        if (daily)
            _SendDaily(MsgId::kDailyPaidFinish, daily->taskId, true, 2);
        break;
    // The book is marked before the request goes out, so the mark is already set when the answer
    // arrives.
    case kAskDailyFinishAll:
        ChangeDailyButton();
        if (book)
            book->setOneKeyFinish(true);
        if (daily) {
            _SendDaily(MsgId::kDailyPaidFinish, daily->taskId, true, 1);
            // Handling the close message can delete this window, so nothing after it uses a
            // member; _Report is static. The report is sent even without a daily task.
            SendMsg(MsgId::kTaskWindowClose, nullptr, 0);
            SendMsg(MsgId::kOneKeyDailyOpen, nullptr, 0);
        }
        _Report(kReportFinishAllConfirmed, 0);
        break;
    case kAskDailyEasier:
        if (daily)
            _SendDaily(MsgId::kDailyEasier, daily->taskId, false, 0);
        break;
    case kAskDailyHarder:
        if (daily)
            _SendDaily(MsgId::kDailyHarder, daily->taskId, false, 0);
        break;
    case kAskPaidCombine: {
        // The tick is read again rather than assumed from the dialog, so a box cleared in the
        // meantime sends 0.
        CButton* box = _CombineBox();
        SendCombine(book ? book->GetSelectTaFaID() : 0, box && box->GetIsSelected());
        break;
    }
    default:
        break;
    }
}

} // namespace Dax
