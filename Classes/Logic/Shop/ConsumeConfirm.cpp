/*
 * Asks the player to confirm a spend and holds the server request back until then. MessageProc
 * turns the payload into a ready request and stores it with its kind, cost and currency;
 * _ShowTexts words the question from these. OnBtnConfirmClicked compares the present balance with
 * the cost, then sends the stored bytes, with further messages for some kinds. Closing is asked
 * for by posting kPresageConsumeClose, and the destructor closes the window.
 */
#include "Logic/Shop/ConsumeConfirm.h"

#include <climits>
#include <string>

#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Engine/Log.h"
#include "Logic/Package/BackPackage.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"
#include "Utility/IntRange.h"

namespace Dax {

const char* const CConsumeConfirm::kLayout = "ui/task_ask.ui";

namespace {

// Kinds treated apart in this code; the values are also indexes into kFields, so the two must
// change together.
const int kDungeonActivity = 3;
const int kScenario = 4;
const int kGodTreeAll = 2;
const int kLuckDraw = 7;
const int kItemUse = 11;
// The cost sentence is held to what the dialog's buffer takes.
const std::size_t kTextBytes = 511;

// What each kind carries after kind and cost, as the request writes it: 'i' a 32-bit
// value, 'b' one byte, 'l' a 64-bit value, 'f' the pay-with-reputation bool (read, not
// written). Kind 11 is the item use, written apart.
const char* const kFields[CConsumeConfirm::kKinds] = {
    "ibif",  // 0 palace treasure hunt
    "il",    // 1 one fruit of the god tree
    "ibi",   // 2 ripening the god tree
    "iif",   // 3 dungeon activity
    "ibf",   // 4 story-zone sweep
    "iif",   // 5 story zone
    "iif",   // 6 military-rank task
    "",      // 7 luck draw
    "ib",    // 8 seven-warrior auto sweep
    "iif",   // 9 seven-warrior one-key sweep
    "iiif",  // 10 seven-warrior search
    "",      // 11 item use
    "ili",   // 12 flowers
    "if",    // 13 mount lucky roll
};

void PostEmpty(unsigned int id) { ::SendMsg(id, nullptr, 0); }

// The buffer goes to the server whole; its first integer is the message id.
void SendBuff(const CDataBuff& b) { SendMsgToServer(b.GetData(), static_cast<unsigned int>(b.GetLength())); }

}  // namespace

CConsumeConfirm::CConsumeConfirm() { Init(); }

CConsumeConfirm::~CConsumeConfirm() { m_window.Close(); }

bool CConsumeConfirm::Init()
{
    // The constructor has already called this, so a further call with a standing window returns
    // false and changes nothing.
    if (m_window.GetWindow())
        return false;
    if (!m_window.Load(kLayout)) {
        engine::Log::print("CConsumeConfirm", "%s missing: no window", kLayout);
        return false;
    }
    m_window.Bind("currency_btn_close_u1", m_pClose);
    m_window.Bind("currency_btn_long_u1", m_pConfirm);
    m_window.Bind("static_txt1", m_pMainText);
    m_window.Bind("static_txt2", m_pSecondText);
    // A layout short of a widget leaves the box inert (the holder logs the names).
    if (!m_window.Place())
        return false;
    m_window.GetWindow()->setVisible(true);
    m_pClose->SetEventListener(this, static_cast<WidgetCallBack>(&CConsumeConfirm::OnBtnCloseClicked));
    m_pConfirm->SetEventListener(this, static_cast<WidgetCallBack>(&CConsumeConfirm::OnBtnConfirmClicked));
    m_pConfirm->SetText(UIText(kConfirmCaption));
    // The gold sentence stands here without its cost until a 491 fills it in.
    m_pMainText->SetText(UIText(kGoldText));
    m_pSecondText->SetText(UIText(kGoldSecondText));
    return true;
}

int CConsumeConfirm::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    (void)id;
    // A null payload counts as length 0, so the reads below fail and the message is dropped.
    CDataParse in(payload, payload ? length : 0, true);
    const int kind = in.ReadINT();
    const int cost = in.ReadINT();
    // The range is checked before kind is used as an index into kFields.
    if (in.Failed() || kind < 0 || kind >= kKinds) {
        engine::Log::print("CConsumeConfirm", "491 of %u bytes without a known kind: dropped", length);
        return 1;
    }
    // Built in locals first: a message that ends too early leaves the earlier kind, cost and
    // request untouched.
    CDataBuff request;
    bool reputation = false;
    // The payload holds only the item's instance here; the message id and the closing 1 are added
    // by this code.
    if (kind == kItemUse) {
        const unsigned long long instance = in.ReadINT_64();
        request.PushInt(static_cast<int>(MsgId::kUseItemRequest));
        request.PushUInt64(instance);
        request.PushInt(1);
    } else {
        // Copies field by field in the order of the kind's string. For kind 0, "ibif", an integer,
        // a byte and an integer go into the request, and the final bool only sets reputation. Kind
        // 7 has an empty string, so its request stays empty.
        for (const char* f = kFields[kind]; *f; ++f) {
            switch (*f) {
            case 'i': request.PushInt(in.ReadINT()); break;
            case 'b': request.PushChar(static_cast<char>(in.ReadUINT8())); break;
            case 'l': request.PushUInt64(in.ReadINT_64()); break;
            default: reputation = in.ReadBOOL(); break;
            }
        }
    }
    if (in.Failed()) {
        engine::Log::print("CConsumeConfirm", "491 of %u bytes ends inside kind %d's fields: dropped", length, kind);
        return 1;
    }
    m_nKind = kind;
    m_nCost = cost;
    m_bReputation = reputation;
    // Emptied first, or the new request would follow the bytes of the previous one.
    m_request.ResetData();
    m_request.PushData(request.GetData(), request.GetLength());
    _ShowTexts();
    return 1;
}

void CConsumeConfirm::_ShowTexts()
{
    if (!m_pMainText)
        return;
    // The luck draw has its own sentence, shown without the cost.
    if (m_nKind == kLuckDraw)
        m_pMainText->SetText(UIText(kLuckText));
    else
        m_pMainText->SetText(
            CutUTF8(FormatUIText(UIText(m_bReputation ? kReputationText : kGoldText), {m_nCost}), kTextBytes));
    // Set on each message, so the second line hidden for a reputation payment comes back for a
    // gold one.
    if (m_pSecondText)
        m_pSecondText->setVisible(!m_bReputation);
}

int CConsumeConfirm::GetRequestId() const
{
    // Parsed from the stored bytes on each call; an empty request, as for the luck draw, gives 0.
    CDataParse in(m_request.GetData(), static_cast<unsigned int>(m_request.GetLength()), true);
    const int v = in.ReadINT();
    return in.Failed() ? 0 : v;
}

int CConsumeConfirm::GetRequestValue() const
{
    CDataParse in(m_request.GetData(), static_cast<unsigned int>(m_request.GetLength()), true);
    // Steps over the id. The next read takes a 32-bit value, which fits the kinds whose field
    // string begins with "ii".
    in.ReadINT();
    const int v = in.ReadINT();
    return in.Failed() ? 0 : v;
}

void CConsumeConfirm::OnBtnCloseClicked(CWidget* widget)
{
    (void)widget;
    PostEmpty(MsgId::kPresageConsumeClose);
}

void CConsumeConfirm::OnBtnConfirmClicked(CWidget* widget)
{
    (void)widget;
    // MessageProc stores no kind below 0, so a negative one means there is nothing to confirm.
    if (m_nKind < 0)
        return;
    // The money may have moved since the box opened: it is looked at again.
    CBackPackage* bag = CBackPackage::GetInstance();
    if (m_bReputation) {
        // Short of reputation, the box closes without a tip. A missing bag counts as a balance of
        // 0, here and for gold.
        if ((bag ? bag->GetReputation() : 0) < m_nCost) {
            PostEmpty(MsgId::kPresageConsumeClose);
            return;
        }
    } else {
        const long long gold = bag ? bag->GetGold() : 0;
        if (gold < m_nCost) {
            // Worked out in 64 bits and clamped for the message: a cost of 500 against 320 gold
            // reports 180.
            const long long shortfall = static_cast<long long>(m_nCost) - gold;
            CDataBuff missing;
            missing.PushInt(ClampToInt(shortfall));
            ::SendMsg(MsgId::kGoldShortTip, missing.GetData(), static_cast<unsigned int>(missing.GetLength()));
            PostEmpty(MsgId::kPresageConsumeClose);
            return;
        }
    }
    // Must return before the send below, since this kind has no stored request; the paid draw is
    // announced by a posted message instead.
    if (m_nKind == kLuckDraw) {
        PostEmpty(MsgId::kLuckDrawPaidChange);
        PostEmpty(MsgId::kPresageConsumeClose);
        return;
    }
    if (m_nKind == kScenario)
        PostEmpty(MsgId::kZoneAutoChallengeClose);
    // This kind sends the server a message holding only an id, ahead of the stored request.
    if (m_nKind == kDungeonActivity) {
        CDataBuff first;
        first.PushInt(static_cast<int>(MsgId::kDungeonActivitySpend));
        SendBuff(first);
    }
    SendBuff(m_request);
    PostEmpty(MsgId::kPresageConsumeClose);
    // Sent after the ripening request, so that the server gets the spend first and the new query
    // second.
    if (m_nKind == kGodTreeAll) {
        CDataBuff again;
        again.PushInt(static_cast<int>(MsgId::kGodTreeAskAgain));
        SendBuff(again);
        PostEmpty(MsgId::kGodTreeRipenDialogClose);
    }
}

}  // namespace Dax
