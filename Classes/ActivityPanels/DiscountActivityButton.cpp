/*
 * Decides whether the sale button is on screen and ties it to the panel. Init asks by message for
 * its own closing when the hero is in one of three special places or no offer is left; otherwise
 * it loads the window, hooks up the tap and adds the ring. The tap removes the ring and posts the
 * message that opens the panel.
 */
#include "ActivityPanels/DiscountActivityButton.h"

#include "ActivityPanels/DiscountActivityUI.h"
#include "ActivityPanels/RingEffect.h"
#include "Eneity/Role/Role.h"
#include "Message/MsgIds.h"
#include "SDK/core/CLog.h"
#include "SDK/gui/CButton.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CDiscountActivityButton::kLayout = "ui/main_tianjiangsq.ui";
const char* const CDiscountActivityButton::kButton = "mainUI_tianjiangsq";

CDiscountActivityButton::CDiscountActivityButton() {}

CDiscountActivityButton::~CDiscountActivityButton()
{
    RemoveRingEffect(m_pEffect);
    m_window.Close();
}

void CDiscountActivityButton::Init()
{
    CRole* hero = CRole::GetInstance();
    if (hero && (hero->IsInZone() || hero->IsInClassicBattle() || hero->IsInRaceIsland())) {
        ::SendMsg(MsgId::kDiscountButtonClose, nullptr, 0);
        return;
    }
    // false leaves the bag items out of the test, so only features the hero already has remove an
    // offer here.
    CDiscountActivityUI::FillOffers(m_vecActivity, false);
    const bool none = m_vecActivity.empty();
    // The records are the list's: kept only while the button builds.
    m_vecActivity.clear();
    if (none) {
        ::SendMsg(MsgId::kDiscountButtonClose, nullptr, 0);
        return;
    }
    if (!m_window.Load(kLayout) || !m_window.Place()) {
        Sarnik::CLog::Log("CDiscountActivityButton.log", "m_pRootUI创建失败...");
        return;
    }
    if (CButton* button = m_window.Find<CButton>(kButton)) {
        button->SetEventListener(this, static_cast<WidgetCallBack>(&CDiscountActivityButton::OnClick));
        // A repeated Init must not add a second ring while one is still held.
        if (!m_pEffect)
            m_pEffect = AddRingEffect(button);
    }
    m_window.GetWindow()->setVisible(true);
}

void CDiscountActivityButton::Destroy()
{
    // The ring was made for a button of this window, so it goes before the window closes.
    RemoveRingEffect(m_pEffect);
    m_window.Close();
}

void CDiscountActivityButton::OnClick(CWidget*)
{
    if (m_window.Find<CButton>(kButton))
        RemoveRingEffect(m_pEffect);
    ::SendMsg(MsgId::kDiscountPanelOpen, nullptr, 0);
}

void CDiscountActivityButton::DeleteHas(int group)
{
    CDiscountActivityUI::DeleteFirstOfGroup(m_vecActivity, group);
}

} // namespace Dax
