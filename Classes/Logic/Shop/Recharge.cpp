/*
 * Shows a recharge button on the main screen with a ring effect over it, and slides the whole form
 * when the HUD collapses or returns. CreateUI() loads the form, adds the ring and notes the home
 * position that MoveAction() later works from. The first tap removes the ring, and every tap sends
 * the message that opens the recharge.
 */
#include "Logic/Shop/Recharge.h"

#include <string>

#include "Config/EffectInfoMgr.h"
#include "Engine/Action.h"
#include "Message/MsgIds.h"
#include "SDK/core/CLog.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CRecharge::kLayout = "ui/main_charge.ui";
const char* const CRecharge::kEffectKey = "ui/tx_yuan_xz";

namespace {

const char* const kLog = "CRecharge.log";
const float kSlideSeconds = 0.1f;
const float kSlide = 200.f;

}  // namespace

CRecharge::CRecharge() {}

CRecharge::~CRecharge()
{
    // The ring is a child of the form, so it is taken off while the form still exists; after
    // Close() the pointer could no longer be trusted to be valid.
    if (m_pRing)
        m_pRing->removeFromParent();
    m_pRing = nullptr;
    m_window.Close();
}

bool CRecharge::CreateUI()
{
    // Returning early also keeps a second ring from being added over the first.
    if (m_window.GetWindow())
        return true;
    if (!m_window.Load(kLayout)) {
        Sarnik::CLog::Log(kLog, "CRecharge:CreateUI Node the main_charge file failed!!!");
        return false;
    }
    if (!m_window.Bind("currency_btn_down_u1", m_pButton)) {
        Sarnik::CLog::Log(kLog, "CRecharge:CreateUI get recharge btn failed!!!");
        m_window.Close();
        return false;
    }
    m_pButton->SetEventListener(this, static_cast<WidgetCallBackOf>(&CRecharge::OnBtnClicked));
    CWidgetForm* form = m_window.GetWindow();
    SEffectInfo info;
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance())
        effects->GetEffectInfoByKey(kEffectKey, info);
    // Without its pictures the button stands without the ring.
    if (COneAnimationShow* ring = COneAnimationShow::CreateWithFile(std::string("animation/effect/") + kEffectKey + "/")) {
        ring->SetAnimation(info.ActionID, 0, -1, 0, 0.2f);
        ring->setVisible(true);
        // The ring is added to the form, not to the button, so half the button's size is a point
        // in form coordinates: an 80 by 60 button puts it at (40, 30).
        const engine::Size& size = m_pButton->getContentSize();
        ring->setPosition(size.width / 2, size.height / 2);
        form->addChild(ring);
        m_pRing = ring;
    }
    m_homeX = form->getPositionX();
    m_homeY = form->getPositionY();
    return m_window.Place();
}

int CRecharge::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    (void)payload;
    (void)length;
    if (id == MsgId::kHudCollapse)
        MoveAction(true);
    else if (id == MsgId::kHudShowAgain)
        MoveAction(false);
    return 1;
}

void CRecharge::MoveAction(bool out)
{
    // HUD messages may come before CreateUI() or after it failed; with no form there is nothing to
    // slide.
    CWidgetForm* form = m_window.GetWindow();
    if (!form)
        return;
    // The target is counted from the stored home, not from where the form is now, so repeated
    // messages don't add up. With a home y of 50, two collapses in a row both end at 250, and
    // showing again ends at 50.
    const engine::Vec2 to(m_homeX, out ? m_homeY + kSlide : m_homeY);
    if (engine::MoveTo* move = engine::MoveTo::create(kSlideSeconds, to))
        form->runAction(move);
}

void CRecharge::OnBtnClicked(CWidget* widget)
{
    (void)widget;
    // The ring marks the button until it is first used.
    if (m_pRing) {
        m_pRing->removeFromParent();
        // Cleared so that neither the next tap nor the destructor removes the ring a second time.
        m_pRing = nullptr;
    }
    ::SendMsg(MsgId::kBagWinRecharge, nullptr, 0);
}

}  // namespace Dax
