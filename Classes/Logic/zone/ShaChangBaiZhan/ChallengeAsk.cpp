/*
 * Runs one timed question window whose show type decides the buttons, the expiry action and the
 * messages posted. Opening stores the type and texts, loads the layout and wires two buttons; each
 * update then redraws the countdown and takes the tick off the remaining time. Once that time is
 * below zero, or when a button is pressed, a switch on the type sends the answer and posts the
 * close message. The time starts at -1, which already counts as expired, so it has to be set
 * before the first update.
 */
#include "Logic/zone/ShaChangBaiZhan/ChallengeAsk.h"

#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Logic/zone/ShaChangBaiZhan/ScbzMessages.h"
#include "Logic/zone/ShaChangeBaiZhanLogic.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CChallengeAsk::kLayout = "ui/country_shachang_ask.ui";

namespace {

const char* const kLog = "CChallengeAsk.log";
const size_t kLineBytes = 511;

// Relies on the cancel types being contiguous in the enum, 3 to 7; ECST_NONE at 8 falls outside.
bool IsCancelType(EChallengeShowType type) { return type >= ECST_CANCEL_STORY && type <= ECST_CANCEL_GROUP; }

void CancelRequests()
{
    if (CShaChangeBaiZhanLogic* logic = CShaChangeBaiZhanLogic::GetInstance())
        logic->CancelRequireList();
}

} // namespace

CChallengeAsk::CChallengeAsk() {}

CChallengeAsk::~CChallengeAsk() { m_window.Close(); }

bool CChallengeAsk::OpenChallengeAskUI(EChallengeShowType type, std::string firstText, std::string secondText,
                                       std::string countdownFormat, std::string unusedText, bool showCountdown)
{
    (void)unusedText;
    m_strFirst = std::move(firstText);
    m_strSecond = std::move(secondText);
    m_strFormat = std::move(countdownFormat);
    m_eType = type;
    m_bShowTime = showCountdown;
    // The type and texts are stored before loading, so after a failed load Update still counts
    // down and runs the expiry action for this type.
    if (!m_window.Load(kLayout) || !m_window.Place()) {
        Sarnik::CLog::Log(kLog, "CChallengeAsk::OpenChallengeAskUI 加载UI失败");
        return false;
    }
    CButton* first = m_window.Find<CButton>("currency_btn_banner4_u1");
    CButton* second = m_window.Find<CButton>("currency_btn_banner4_u2");
    if (CStaticText* title = m_window.Find<CStaticText>("static_txt1"))
        title->SetText(UIText(111300051));
    if (first) {
        first->SetText(UIText(IsCancelType(type) ? 111300070 : 111300061));
        first->SetEventListener(this, static_cast<WidgetCallBack>(&CChallengeAsk::OnChallengeExitBtnClicked));
    }
    if (second) {
        second->SetText(UIText(111300062));
        second->SetEventListener(this, static_cast<WidgetCallBack>(&CChallengeAsk::OnCancelBtnClicked));
    }
    // The warning and the notice hide both buttons and end by expiry alone; cancel questions show
    // them. ECST_EXIT_ASK is not handled here and keeps the visibility set by the layout.
    if (type == ECST_ENTER_WARNING || type == ECST_EXIT_NOTICE || IsCancelType(type)) {
        const bool show = IsCancelType(type);
        for (CButton* button : {first, second})
            if (button)
                button->setVisible(show);
    }
    SetChallengeShowText();
    return true;
}

// Zero still counts as running; a negative value makes the next Update run the expiry action.
void CChallengeAsk::SetTime(float const& seconds) { m_fTime = seconds; }

void CChallengeAsk::SetEnterInfo(std::string countdownFormat, bool showCountdown)
{
    // Stored before the line is looked up, so both settings hold even when the window is absent.
    m_strFormat = std::move(countdownFormat);
    m_bShowTime = showCountdown;
    CStaticText* line = m_window.Find<CStaticText>("static_txt5");
    if (!line) {
        Sarnik::CLog::Log(kLog, "CChallengeAsk::SetEnterInfo 界面不存在");
        return;
    }
    line->SetColor(255, 0, 0);
    line->SetText(m_strFormat);
    // No running countdown yields -1, so the next countdown draw replaces this raw text even
    // within the same second.
    m_nShownSeconds = -1;
}

void CChallengeAsk::SetChallengeShowText()
{
    if (!m_window.GetWindow()) {
        Sarnik::CLog::Log(kLog, "CChallengeAsk::SetChallengeShowText 界面不存在");
        return;
    }
    if (CStaticText* line = m_window.Find<CStaticText>("static_txt5")) {
        line->SetColor(255, 0, 0);
        if (m_fTime >= 0.f && m_bShowTime) {
            // Truncates, so 9.7 shows as 9 and the last fraction of a second shows as 0.
            const long long seconds = static_cast<long long>(m_fTime);
            if (seconds != m_nShownSeconds) {
                line->SetText(FormatUIValues(m_strFormat, {seconds}, kLineBytes));
                m_nShownSeconds = seconds;
            }
        }
    }
    if (CStaticText* second = m_window.Find<CStaticText>("static_txt3")) {
        second->SetColor(255, 255, 0);
        if (second->GetText() != m_strSecond)
            second->SetText(m_strSecond);
    }
    if (CStaticText* first = m_window.Find<CStaticText>("static_txt2")) {
        first->SetColor(255, 255, 0);
        if (first->GetText() != m_strFirst)
            first->SetText(m_strFirst);
    }
}

void CChallengeAsk::Update(float dt)
{
    // Expiry comes one tick after the time runs out: with 0.05 left and a dt of 0.1, this tick
    // leaves -0.05 and returns, and the next one reaches the switch.
    if (m_fTime >= 0.f) {
        if (m_bShowTime)
            SetChallengeShowText();
        m_fTime -= dt;
        return;
    }
    // Expired: the action repeats each tick until the controller handles the close.
    switch (m_eType) {
    case ECST_ENTER_WARNING:
        ::SendMsg(MsgId::kScbzEnterWarningClose, nullptr, 0);
        break;
    case ECST_EXIT_ASK:
        // Silence gives the same answer, 0, as the first button; only the second button sends 1.
        MsgReqScbzExit(0).Send();
        ::SendMsg(MsgId::kScbzExitAskClose, nullptr, 0);
        ::SendMsg(MsgId::kScbzExitNoticeClose, nullptr, 0);
        break;
    case ECST_EXIT_NOTICE:
        ::SendMsg(MsgId::kScbzExitNoticeClose, nullptr, 0);
        break;
    // Cancel questions have no expiry action and wait for a button.
    default:
        break;
    }
}

void CChallengeAsk::OnChallengeExitBtnClicked(CWidget* widget)
{
    (void)widget;
    switch (m_eType) {
    case ECST_EXIT_ASK:
        MsgReqScbzExit(0).Send();
        ::SendMsg(MsgId::kScbzExitAskClose, nullptr, 0);
        break;
    case ECST_CANCEL_STORY: {
        CancelRequests();
        ::SendMsg(MsgId::kScbzCancelAskClose, nullptr, 0);
        CScbzJQFBOption option;
        if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
            bus->DispatchEvent(option);
        break;
    }
    case ECST_CANCEL_SEVEN:
    case ECST_CANCEL_CLASSIC:
    case ECST_CANCEL_SINGLE:
    case ECST_CANCEL_GROUP: {
        // Indexed by type minus ECST_CANCEL_SEVEN, so the order must follow the enum:
        // ECST_CANCEL_CLASSIC gives 5 - 4 = 1, kClassicBattleConfirm.
        static const unsigned int kGoOn[] = {MsgId::kSevenWarriorEnterGo, MsgId::kClassicBattleConfirm,
                                             MsgId::kZoneActivitySingleGo, MsgId::kZoneActivityGroupGo};
        // The pending requests are dropped before the go-on message, since they are what held up
        // the entry. The close message goes last, after the final read of m_eType, because it
        // leads to this object's deletion.
        CancelRequests();
        ::SendMsg(kGoOn[m_eType - ECST_CANCEL_SEVEN], nullptr, 0);
        ::SendMsg(MsgId::kScbzCancelAskClose, nullptr, 0);
        break;
    }
    default:
        break;
    }
}

void CChallengeAsk::OnCancelBtnClicked(CWidget* widget)
{
    (void)widget;
    // Declining a cancel question only closes the window; the pending requests stay.
    if (m_eType == ECST_EXIT_ASK) {
        MsgReqScbzExit(1).Send();
        ::SendMsg(MsgId::kScbzExitAskClose, nullptr, 0);
    } else if (IsCancelType(m_eType)) {
        ::SendMsg(MsgId::kScbzCancelAskClose, nullptr, 0);
    }
}

} // namespace Dax
