/*
 * Prepares a hidden result window and reveals it when the zone reports that a result is stored.
 * The handler reads score and combo from the current zone, then shows either the no-score form or
 * the reward form, whose amounts are worked out here from the score and the hero's level record.
 * The exit button sends the leave request to the server and then the local close message. CreateUI
 * has to succeed before an event can reach the window.
 */
#include "Logic/zone/JiaoChangResultUI.h"

#include <cmath>
#include <sstream>

#include "Config/CharacterMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/Role/Role.h"
#include "Logic/zone/JiaoChangeZone.h"
#include "Logic/zone/ZoneManager.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

const char* const kLog = "CJiaoChangResultUI.log";

// static_txt_df and static_txt_lj get a fixed text here, which the score and combo lines of the
// result replace.
const SDrillText kFixedTexts[] = {{"static_txt_3", 104510001},      {"static_txt_2", 104510002},   {"static_txt_0", 104510003},
                   {"static_txt_lijin2", 104510004}, {"static_txt_exp2", 104510005}, {"static_txt_1", 104510006},
                   {"static_txt_lj", 104510007},     {"static_txt_df", 104510008}};

} // namespace

const char* const CJiaoChangResultUI::kLayout = "ui/jc_jiesuan.ui";

CJiaoChangResultUI::CJiaoChangResultUI() {}

CJiaoChangResultUI::~CJiaoChangResultUI() { _Clear(); }

bool CJiaoChangResultUI::CreateUI() { return _Init(); }

// The integer division drops the last three digits before the decimal is made, so values are cut,
// not rounded: 19999 gives 19, then "1.9W", and 10000 gives "1W" without a decimal.
std::string CJiaoChangResultUI::RewardText(long long value)
{
    if (value <= 9999)
        return std::to_string(value);
    // A stream's default float output is "%g".
    std::ostringstream out;
    out << static_cast<float>(value / 1000) / 10.0f << "W";
    return out.str();
}

// Halving is done in float and rounded down at the end: a score of 151 gives 175.5 and so 175.
int CJiaoChangResultUI::BoundGold(int score)
{
    return static_cast<int>(std::floor(static_cast<float>(score) / 2.f + 100.f));
}

long long CJiaoChangResultUI::Experience(int score, int meditationExp)
{
    // The cast comes before the multiplication, so the product itself is formed in 64 bits.
    return static_cast<long long>(score) * meditationExp + 100;
}

bool CJiaoChangResultUI::InitContentTxt()
{
    return SetDrillTexts(m_window, kFixedTexts, sizeof kFixedTexts / sizeof kFixedTexts[0], kLog);
}

bool CJiaoChangResultUI::_Init()
{
    _Clear();
    if (!m_window.Load(kLayout))
        return false;
    if (!InitContentTxt()) {
        m_window.Close();
        return false;
    }
    // The results of the single Bind calls are not looked at; AllBound is asked once after the
    // last of them.
    m_window.Bind("form_youjiangli", m_pReward);
    m_window.Bind("form_meiyoujifen", m_pNoScore);
    m_window.Bind("static_txt_df", m_pScore);
    m_window.Bind("static_txt_lj", m_pCombo);
    m_window.Bind("static_txt_exp", m_pExp);
    m_window.Bind("static_txt_lijin", m_pGold);
    m_window.Bind("currency_btn411", m_pExit);
    if (!m_window.AllBound()) {
        m_window.Close();
        return false;
    }
    m_window.GetWindow()->setVisible(false);
    m_pExit->SetEventListener(this, static_cast<WidgetCallBackOf>(&CJiaoChangResultUI::_OnExitBtnClicked));
    // Listening begins before Place, which is why a failed Place has to clear the listeners again.
    m_listeners.Listen(CPublicDispatcher::GetInstance(), this, &CJiaoChangResultUI::_RefreshResultUI);
    if (!m_window.Place()) {
        m_listeners.Clear();
        return false;
    }
    // Placing shows a window; this one waits for the result.
    m_window.GetWindow()->setVisible(false);
    return true;
}

void CJiaoChangResultUI::_Clear()
{
    m_listeners.Clear();
    m_window.Close();
}

void CJiaoChangResultUI::_RefreshResultUI(CJCDataUpdate& event)
{
    // Kind 4 is raised by the zone after it has stored the result, so GetResultInfo is already up
    // to date here.
    if (event.nType != 4)
        return;
    CJiaoChangeZone* zone = CurrentDrillZone();
    CWidgetForm* root = m_window.GetWindow();
    if (!CZoneManager::GetInstance() || !zone || !root || !m_pReward || !m_pNoScore)
        return;
    const SCurrentInfo& result = zone->GetResultInfo();
    const int score = result.nCurScore;
    const int combo = result.nMaxCombo;
    const auto setLines = [&] {
        if (m_pScore && m_pCombo) {
            m_pScore->SetText(UIText(104520004) + std::to_string(score));
            m_pCombo->SetText(UIText(104520005) + std::to_string(combo));
        }
    };
    // This branch needs neither hero nor level record, so a result without score is shown even
    // when those are unavailable.
    if (score <= 0) {
        setLines();
        root->setVisible(true);
        m_pNoScore->setVisible(true);
        m_pReward->setVisible(false);
        return;
    }
    CRole* hero = CRole::GetInstance();
    CCharacterMgr* levels = CCharacterMgr::GetInstance();
    const CCharacter* level = hero && levels ? levels->GetCharacter(hero->GetLevel()) : nullptr;
    // Without a level record no experience can be worked out, and the window is left as it was.
    if (!level)
        return;
    root->setVisible(true);
    m_pReward->setVisible(true);
    m_pNoScore->setVisible(false);
    setLines();
    if (m_pExp && m_pGold) {
        // With a score of 300 and a GetDaZuoExp of 50 the experience is 15100, shown as "1.5W",
        // and the gold is 250.
        m_pExp->SetText(RewardText(Experience(score, level->GetDaZuoExp())));
        m_pGold->SetText(RewardText(BoundGold(score)));
    }
}

void CJiaoChangResultUI::_OnExitBtnClicked(CWidget* widget)
{
    (void)widget;
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kLeaveZoneRequest));
    // The server request goes out before the close message, whose handling can take this window
    // away; code that uses members must not follow it.
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()), 0);
    ::SendMsg(MsgId::kDrillResultClose, nullptr, 0);
}

} // namespace Dax
