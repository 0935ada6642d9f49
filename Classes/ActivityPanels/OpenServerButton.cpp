/*
 * Builds a button that posts the open-server toggle, and slides its window vertically when the
 * main screen collapses or returns. Init stores the resting position once the window is placed,
 * and moveUI derives both targets from it, so a slide depends on an earlier Init.
 */
#include "ActivityPanels/OpenServerButton.h"

#include "ActivityPanels/RingEffect.h"
#include "Eneity/Role/Role.h"
#include "Engine/Action.h"
#include "Message/MsgIds.h"
#include "SDK/core/CLog.h"
#include "SDK/gui/CButton.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {
const float kSlideSeconds = 0.1f;
// Design pixels; moveUI converts them with PixelToPhysical.
const float kSlideDesignPixels = 230.f;
} // namespace

const char* const COpenServerButton::kLayout = "ui/main_kaifu.ui";
const char* const COpenServerButton::kButton = "main_btn_kaifuhuodong_u1";

COpenServerButton::COpenServerButton() {}

COpenServerButton::~COpenServerButton()
{
    RemoveRingEffect(m_pEffect);
    m_window.Close();
}

void COpenServerButton::Init()
{
    // Without a hero the place checks are skipped and the button is built.
    CRole* hero = CRole::GetInstance();
    if (hero && (hero->IsInZone() || hero->IsInClassicBattle() || hero->IsInRaceIsland())) {
        ::SendMsg(MsgId::kOpenServerClose, nullptr, 0);
        return;
    }
    if (!m_window.Load(kLayout) || !m_window.Place()) {
        Sarnik::CLog::Log("COpenServerButton.log", "m_pRootForm is null");
        return;
    }
    CWidgetForm* root = m_window.GetWindow();
    root->setVisible(true);
    if (CButton* button = m_window.Find<CButton>(kButton)) {
        button->SetEventListener(this, static_cast<WidgetCallBack>(&COpenServerButton::OnClick));
        button->SetImage("main_btn_kaifuhuodong_u.png");
        button->SetTouchImage("main_btn_kaifuhuodong_d.png");
        if (!m_pEffect)
            m_pEffect = AddRingEffect(button);
    }
    // Read after Place. Slides aim at absolute positions based on this point, so repeated
    // collapses do not add up.
    m_ptHome = root->getPosition();
}

void COpenServerButton::Destroy()
{
    RemoveRingEffect(m_pEffect);
    m_window.Close();
}

void COpenServerButton::OnClick(CWidget*)
{
    // The ring goes at the first tap and does not come back while this button lives.
    RemoveRingEffect(m_pEffect);
    ::SendMsg(MsgId::kOpenServerWindowToggle, nullptr, 0);
}

int COpenServerButton::MessageProc(unsigned int id, const void*, unsigned int)
{
    if (id == MsgId::kHudCollapse)
        moveUI(true);
    else if (id == MsgId::kHudShowAgain)
        moveUI(false);
    // The result is 1 for handled and ignored ids alike.
    return 1;
}

void COpenServerButton::moveUI(bool out)
{
    // There is no window after a refused Init or after Destroy, and then nothing slides.
    CWidgetForm* root = m_window.GetWindow();
    if (!root)
        return;
    // With a resting y of 100 and a conversion of 1 to 1, out moves to 330 and back to 100; x
    // stays the same.
    const engine::Vec2 to(m_ptHome.x, out ? m_ptHome.y + PixelToPhysical(kSlideDesignPixels) : m_ptHome.y);
    root->runAction(engine::MoveTo::create(kSlideSeconds, to));
}

} // namespace Dax
