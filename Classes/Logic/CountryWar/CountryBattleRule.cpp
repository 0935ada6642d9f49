/*
 * Loads the rules window, fills its seven texts and turns a click on the close button into a
 * posted message. Init leaves the window either complete or closed again, so the bound pointers
 * are used only once AllBound has passed.
 */
#include "Logic/CountryWar/CountryBattleRule.h"

#include "Config/LanguageWordsMgr.h"
#include "Message/MsgIds.h"
#include "SDK/core/CLog.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CCountryBattleRule::kLayout = "ui/country_guize.ui";

namespace {

const char* const kLog = "CCountryBattleRule.log";
const char* const kKept[6] = {"static_txt", "static_txt2", "static_txt3", "static_txt4", "static_txt5", "static_txt6"};
const int kKeptTexts[6] = {106210024, 106210023, 106210022, 106210021, 106210020, 106210019};
const int kLastText = 106210018;  // "static_txt7", laid out as it stands
const float kWrap = 380.f;

} // namespace

CCountryBattleRule::CCountryBattleRule() {}

CCountryBattleRule::~CCountryBattleRule() { m_window.Close(); }

void CCountryBattleRule::Init()
{
    // A second call while the window is up logs and returns, so texts and listener are set once
    // for each loaded window.
    if (m_window.GetWindow()) {
        Sarnik::CLog::Log(kLog, "CCountryBattleRule::Init is not null!");
        return;
    }
    if (!m_window.Load(kLayout)) {
        Sarnik::CLog::Log(kLog, "CCountryBattleRule::Init is null!");
        return;
    }
    m_window.Bind("currency_btn_close_u21", m_pClose);
    for (int i = 0; i < 6; ++i)
        m_window.Bind(kKept[i], m_pTexts[i]);
    CStaticText* last = m_window.Find<CStaticText>("static_txt7");
    // A layout lacking one of the eight widgets ends here, before the first pointer is used.
    if (!m_window.AllBound() || !last) {
        Sarnik::CLog::Log(kLog, "CCountryBattleRule::Init get child failed!");
        m_window.Close();
        return;
    }
    for (int i = 0; i < 6; ++i) {
        m_pTexts[i]->SetText(UIText(kKeptTexts[i]));
        m_pTexts[i]->SetReturnWidth(PixelToPhysical(kWrap));
    }
    last->SetText(UIText(kLastText));
    m_pClose->SetEventListener(this, static_cast<WidgetCallBackOf>(&CCountryBattleRule::_OnCloseBtnClicked));
    m_window.Place();
}

// Only posts: the window itself is closed by the destructor, not inside its own button's callback.
void CCountryBattleRule::_OnCloseBtnClicked(CWidget*) { ::SendMsg(MsgId::kCountryRuleClose, nullptr, 0); }

} // namespace Dax
