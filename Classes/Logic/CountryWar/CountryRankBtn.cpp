/*
 * Loads a window with one button, whose click posts the message that opens the ranking and hides
 * the window until ShowUI makes it visible again.
 */
#include "Logic/CountryWar/CountryRankBtn.h"

#include "Config/LanguageWordsMgr.h"
#include "Message/MsgIds.h"
#include "SDK/core/CLog.h"
#include "SDK/gui/CButton.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CCountryRankBtn::kLayout = "ui/country_zhengba_paihang_btn.ui";

CCountryRankBtn::CCountryRankBtn() {}

CCountryRankBtn::~CCountryRankBtn() { m_window.Close(); }

bool CCountryRankBtn::Init()
{
    if (!m_window.Load(kLayout)) {
        Sarnik::CLog::Log("CountryEnter.log", "m_pButtonEnter创建失败...");
        return false;
    }
    m_window.Bind("currency_btn211", m_pButton);
    // The button is used unchecked below, so a layout without it closes the window and fails here.
    if (!m_window.AllBound()) {
        m_window.Close();
        return false;
    }
    m_pButton->SetEventListener(this, static_cast<WidgetCallBackOf>(&CCountryRankBtn::OnEnterBtnClicked));
    m_pButton->SetText(UIText(106210045));
    return m_window.Place();
}

void CCountryRankBtn::OnEnterBtnClicked(CWidget*)
{
    ::SendMsg(MsgId::kCountryRankOpen, nullptr, 0);
    // Hidden rather than closed, so the button keeps its text and listener for ShowUI.
    if (m_window.GetWindow())
        m_window.GetWindow()->setVisible(false);
}

void CCountryRankBtn::ShowUI()
{
    if (m_window.GetWindow())
        m_window.GetWindow()->setVisible(true);
}

} // namespace Dax
