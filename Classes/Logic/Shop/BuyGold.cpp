/*
 * Keeps one amount, m_nAmount, in step with an edit box, two step buttons and a preset message,
 * and passes it to the payment page on Buy. Typing stores the raw number at once through
 * OnEditboxChange; the range and the step of ten are applied when the box loses focus. Update
 * turns a held button into repeated steps by calling the same click handlers. Close and Buy post
 * kRechargeClose and leave the window standing until the destructor.
 */
#include "Logic/Shop/BuyGold.h"

#include <cstdlib>
#include <string>

#include "Config/LanguageWordsMgr.h"
#include "Logic/Shop/BuyConfirm.h"
#include "Engine/Action.h"
#include "Engine/Log.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "SDK/font/CFontManager.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"
#include "VerUpdate/CMoneyManager.h"

namespace Dax {

const char* const CBuyGold::kLayout = "ui/vipshop_gold.ui";
float CBuyGold::s_fAddHeld = 0.f;
float CBuyGold::s_fReduceHeld = 0.f;

namespace {

const char* const kLog = "BuyGold.log";
const float kHoldSeconds = 1.f;
// In design pixels; PixelToPhysical scales it before it is added to the home position.
const float kLift = 150.f;
const unsigned int kBoxChars = 8;
const int kGoldPerUnit = 10;

// The box holds at most 8 digits; a longer text from elsewhere saturates.
int Number(const std::string& text)
{
    // Text without leading digits gives 0, and 3000000000 gives 2147483647 instead of wrapping in
    // the cast.
    const long long v = std::strtoll(text.c_str(), nullptr, 10);
    return v > 2147483647LL ? 2147483647 : (v < -2147483647LL ? -2147483647 : static_cast<int>(v));
}

// Looks the text up by id and dispatches it as a report event; without a dispatcher the notice is
// dropped.
void Report(int text)
{
    CReportMessageEvent report;
    report.nType = 0;
    report.strText = UIText(text);
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->DispatchEvent(report);
}

}  // namespace

CBuyGold::CBuyGold() {}

CBuyGold::~CBuyGold()
{
    engine::Log::print("CBuyGold", "CBuyGold::~CBuyGold()");
    if (CWidgetForm* form = m_window.GetWindow()) {
        // The slide and the focus listeners go before the window closes, so that a detach raised
        // by closing cannot call back into this object.
        form->stopAllActions();
        if (m_pAmount) {
            m_pAmount->SetAttachListener(nullptr, nullptr);
            m_pAmount->SetDetachListener(nullptr, nullptr);
        }
    }
    m_window.Close();
}

bool CBuyGold::Init()
{
    engine::Log::print("CBuyGold", "CBuyGold::Init");
    InitBuyUI();
    return true;
}

void CBuyGold::InitBuyUI()
{
    // A repeated call keeps the standing window and its recorded home position.
    if (m_window.GetWindow())
        return;
    if (!m_window.Load(kLayout)) {
        Sarnik::CLog::Log(kLog, "Init():m_pFormBuy创建失败");
        return;
    }
    // Read before the first slide, since OnBuyNumLeave must bring the form back to exactly this
    // point.
    m_homeX = m_window.GetWindow()->getPositionX();
    m_homeY = m_window.GetWindow()->getPositionY();
    m_window.Bind("currency_btn_close_u21", m_pClose);
    m_window.Bind("currency_btn411", m_pBuy);
    m_window.Bind("batch_btn_add_u1", m_pAdd);
    m_window.Bind("batch_btn_reduce_u1", m_pReduce);
    m_window.Bind("edit_box", m_pAmount);
    // A layout short of a widget leaves the dialog inert until 174.
    if (!m_window.AllBound()) {
        Sarnik::CLog::Log(kLog, "Init():子控件创建失败");
        m_window.Close();
        return;
    }
    if (!m_window.Place())
        return;
    m_pClose->SetEventListener(this, static_cast<WidgetCallBackOf>(&CBuyGold::OnBtnCloseClicked));
    m_pBuy->SetEventListener(this, static_cast<WidgetCallBackOf>(&CBuyGold::OnBtnBuyClicked));
    m_pAdd->SetEventListener(this, static_cast<WidgetCallBackOf>(&CBuyGold::OnBtnAddClicked));
    m_pReduce->SetEventListener(this, static_cast<WidgetCallBackOf>(&CBuyGold::OnBtnReduceClicked));
    m_pAmount->SetTextChangeListener(this, static_cast<ObjectTextHandler>(&CBuyGold::OnEditboxChange));
    m_pAmount->SetMaxTextNum(kBoxChars);
    m_pAmount->SetColor(255, 255, 255);
    // Shows an amount that 173 may have set before the window existed, when _Show had no box to
    // write to.
    m_pAmount->SetText(std::to_string(m_nAmount));
    m_pAmount->SetAttachListener(this, static_cast<WidgetCallBackOf>(&CBuyGold::OnBuyNumInput));
    m_pAmount->SetDetachListener(this, static_cast<WidgetCallBackOf>(&CBuyGold::OnBuyNumLeave));
    m_pAmount->SetInputLimitProc(&CFontManager::IsDigit);
    SetLanguageWord();
}

void CBuyGold::SetLanguageWord()
{
    CWidgetForm* form = m_window.GetWindow();
    if (!form)
        return;
    const struct {
        const char* widget;
        int text;
    } lines[] = {{"static_txt3", 103110005}, {"static_txt1", 103110006}, {"static_txt2", 101910005}};
    // The cast gives null for a label the layout lacks or has as another type, and that label is
    // skipped.
    for (const auto& line : lines)
        if (CStaticText* t = dynamic_cast<CStaticText*>(form->GetChild(line.widget)))
            t->SetText(UIText(line.text));
    if (m_pBuy)
        m_pBuy->SetText(UIText(103110008));
}

int CBuyGold::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    if (id != MsgId::kBagWinRecharge)
        return 1;
    // An empty payload presets the least; one too short for an amount changes nothing.
    if (!payload)
        length = 0;
    CDataParse in(payload, length);
    // An empty payload is not read at all, so the parser does not fail and the 0 is raised to
    // kLeast below.
    long long amount = length == 0 ? 0 : in.ReadINT();
    if (in.Failed()) {
        Sarnik::CLog::Log(kLog, "173 cut short (%u bytes), dropped", length);
        return 1;
    }
    if (amount < kLeast)
        amount = kLeast;
    // Capping comes before rounding. Because kMost is itself a multiple of ten, rounding up cannot
    // pass it.
    if (amount > kMost)
        amount = kMost;
    // Rounds up, unlike the typed amount, which is rounded down: 101 becomes 110.
    if (amount % kStep)
        amount += kStep - amount % kStep;
    m_nAmount = static_cast<int>(amount);
    _Show();
    return 1;
}

void CBuyGold::_Show()
{
    if (m_pAmount)
        m_pAmount->SetText(std::to_string(m_nAmount));
}

void CBuyGold::Update(float dt)
{
    // Letting go resets the timer at the next frame. With frames of 0.5 s the third held frame
    // reaches 1.5 and steps, and so does each frame after it until release.
    s_fReduceHeld = m_pReduce && m_pReduce->GetIsTouched() ? s_fReduceHeld + dt : 0.f;
    s_fAddHeld = m_pAdd && m_pAdd->GetIsTouched() ? s_fAddHeld + dt : 0.f;
    if (s_fAddHeld > kHoldSeconds)
        OnBtnAddClicked();
    if (s_fReduceHeld > kHoldSeconds)
        OnBtnReduceClicked();
}

void CBuyGold::OnBtnCloseClicked(CWidget* widget)
{
    (void)widget;
    ::SendMsg(MsgId::kRechargeClose, nullptr, 0);
}

void CBuyGold::OnBtnBuyClicked(CWidget* widget)
{
    (void)widget;
    // Only the lower limit: the box holds no more than 8 digits.
    if (m_nAmount < kLeast)
        m_nAmount = kLeast;
    CMoneyManager money;
    // The division is whole: 1230 goes out as 123.
    money.OpenChargeAndExchangerWebShow(m_nAmount / kGoldPerUnit);
    ::SendMsg(MsgId::kRechargeClose, nullptr, 0);
}

void CBuyGold::OnBtnAddClicked(CWidget* widget)
{
    (void)widget;
    // Stops at the top: 99999980 still steps to 99999990, and there the button does nothing.
    if (!m_pAmount || m_nAmount > kMost - 1)
        return;
    m_nAmount += kStep;
    _Show();
}

void CBuyGold::OnBtnReduceClicked(CWidget* widget)
{
    (void)widget;
    // The least amount that may step down is 110, which gives 100.
    if (!m_pAmount || m_nAmount < kLeast + kStep)
        return;
    m_nAmount -= kStep;
    _Show();
}

// Stored unchecked, so while the player types the amount may be 0, below kLeast or off the step.
void CBuyGold::OnEditboxChange(const std::string& text) { m_nAmount = text.empty() ? 0 : Number(text); }

void CBuyGold::OnBuyNumInput(CWidget* widget)
{
    (void)widget;
    CWidgetForm* form = m_window.GetWindow();
    if (!form || !m_pAmount)
        return;
    // When the slide cannot be made, the amount and the text stay as they were.
    if (!SlideAmountDialog(form, m_homeX, m_homeY + PixelToPhysical(kLift), "创建输入框位置动作失败!"))
        return;
    // Typing starts from an empty box; leaving it empty yields 0, which OnBuyNumLeave raises to
    // kLeast with a notice.
    m_nAmount = 0;
    m_pAmount->SetText("");
}

void CBuyGold::OnBuyNumLeave(CWidget* widget)
{
    (void)widget;
    CWidgetForm* form = m_window.GetWindow();
    if (!form || !m_pAmount)
        return;
    if (!SlideAmountDialog(form, m_homeX, m_homeY, "创建输入框位置还原动作失败!"))
        return;
    m_nAmount = m_pAmount->GetText().empty() ? 0 : Number(m_pAmount->GetText());
    // Both limits are multiples of ten, so an amount moved to one of them leaves no remainder
    // below and is not reported twice.
    if (m_nAmount > kMost) {
        m_nAmount = kMost;
        ShowErrorMsg();
    }
    if (m_nAmount < kLeast) {
        m_nAmount = kLeast;
        ShowLowerMsg();
    }
    if (m_nAmount % kStep)
        ShowErrorMsg();
    // Rounds down after the notice: 1234 becomes 1230.
    m_nAmount -= m_nAmount % kStep;
    _Show();
}

void CBuyGold::ShowLowerMsg() { Report(kLowerText); }

void CBuyGold::ShowErrorMsg() { Report(kErrorText); }

}  // namespace Dax
