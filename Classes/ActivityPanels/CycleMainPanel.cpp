/*
 * Puts the entry button on the main screen and reports its taps by message, keeping no record of
 * whether the panel is open. Init must run before moveUI, because it records the home position
 * from which both slide targets are computed.
 */
#include "ActivityPanels/CycleMainPanel.h"

#include <string>

#include "ActivityPanels/RingEffect.h"
#include "Eneity/Role/Role.h"
#include "Engine/Action.h"
#include "Message/MsgIds.h"
#include "SDK/core/CLog.h"
#include "SDK/gui/CButton.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

const float kSlideSeconds = 0.1f;

} // namespace

const char* const CCycleMainPanel::kLayout = "ui/main_loop.ui";
const char* const CCycleMainPanel::kButton = "mainUI_btn_huodong_u1";

CCycleMainPanel::CCycleMainPanel() {}

CCycleMainPanel::~CCycleMainPanel()
{
    // The ring was put on a button of this window, so it goes before the window does.
    RemoveEffect();
    m_window.Close();
}

void CCycleMainPanel::Init()
{
    CRole* hero = CRole::GetInstance();
    // A null hero passes this test and the button is built. The place is checked only here, when
    // Init runs.
    if (hero && (hero->IsInZone() || hero->IsInClassicBattle() || hero->IsInRaceIsland())) {
        ::SendMsg(MsgId::kCycleActivityClose, nullptr, 0);
        return;
    }
    if (!m_window.Load(kLayout) || !m_window.Place()) {
        Sarnik::CLog::Log("CCycleMainPanel.log", "m_pRootUI创建失败...");
        return;
    }
    CWidgetForm* root = m_window.GetWindow();
    root->setVisible(true);
    if (CButton* button = m_window.Find<CButton>(kButton)) {
        button->SetEventListener(this, static_cast<WidgetCallBack>(&CCycleMainPanel::OnClick));
        button->SetImage("mainUI_btn_huodongbinfen_u.png");
        button->SetTouchImage("mainUI_btn_huodongbinfen_d.png");
        // A repeated Init keeps a ring it already holds instead of adding a second.
        if (!m_pEffect)
            m_pEffect = AddRingEffect(button);
    }
    // Read after Place, so that it holds the placed position.
    m_ptHome = root->getPosition();
}

void CCycleMainPanel::RemoveEffect() { RemoveRingEffect(m_pEffect); }

void CCycleMainPanel::Destroy() { m_window.Close(); }

void CCycleMainPanel::OnClick(CWidget*)
{
    // The ring goes at the first tap and does not come back while this button lives.
    if (m_window.Find<CButton>(kButton))
        RemoveEffect();
    ::SendMsg(MsgId::kCycleActivityToggle, nullptr, 0);
    UITotalByFlurry("smartevent");
}

void CCycleMainPanel::moveUI(bool hide)
{
    CWidgetForm* root = m_window.GetWindow();
    if (!root)
        return;
    // The target is absolute: with a home y of 40, hiding twice still ends at 40 +
    // PixelToPhysical(170), and showing returns to exactly 40.
    const engine::Vec2 to(m_ptHome.x, hide ? m_ptHome.y + PixelToPhysical(170.f) : m_ptHome.y);
    root->runAction(engine::MoveTo::create(kSlideSeconds, to));
}

} // namespace Dax
