/*
 * Helpers and a gauge button for the HUD's control buttons. The free functions reach the shared
 * managers at each call and return quietly when one is absent. A hide or show sets the flag and
 * the move in SButtonHold, and HoldUpdate, run every frame, turns that state into the window's
 * visibility. CGaugeButton loads a window in Build, keeps raw pointers to its widgets, and
 * measures each raise from the home position stored there. Show, GlowOn and Raise do nothing until
 * the window stands, and Close ends their use of it.
 */
#include "Logic/MainLogicUI/HudControlCommon.h"

#include "Activity/Activity.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/Role/Role.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"
#include "Engine/Log.h"
#include "World/GameMap.h"

namespace Dax {
namespace hudctl {

namespace {
const float kSlideTime = 0.1f;
}

bool HaveWords() { return CLanguageWords::GetInstance() != nullptr; }

void RaiseOperator(int operation, int kind)
{
    COperatorEvent event;
    event.nOperateId = operation;
    event.nValue = kind;
    if (CEventDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->DispatchEvent(event);
}

void RaiseReport(int textId, int type)
{
    CReportMessageEvent event;
    event.strText = UIText(textId);
    event.nType = type;
    if (CEventDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->DispatchEvent(event);
}

bool HeroOnWater(const CRole& hero)
{
    GameMap* map = GameMap::GetInstance();
    return map && map->bIsWater(hero.GetTileX(), hero.GetTileY());
}

int HeadActivityType(const CRole& hero)
{
    CActivity* head = hero.GetCurActivity();
    return head ? static_cast<int>(head->GetActivityType()) : -1;
}

// Drops a null or empty request. The length is tested while still signed, because -1 cast to
// unsigned would become a huge size.
void SendRequest(const char* data, int length)
{
    if (data && length > 0)
        SendMsgToServer(data, static_cast<unsigned int>(length), 0);
}

// Visibility follows the flag and the held slide, so callers only change those two and leave the
// rest to the next frame.
void HoldUpdate(CWidgetForm* window, SButtonHold& hold)
{
    if (!window)
        return;
    if (!hold.hidden) {
        window->setVisible(true);
        if (hold.slide && hold.slide->isDone())
            hold.slide.reset();
        return;
    }
    // A hidden window with no slide held counts as finished and disappears at once; with a slide
    // running it stays visible until the move ends.
    if (!hold.slide || hold.slide->isDone()) {
        hold.slide.reset();
        window->setVisible(false);
    }
}

namespace {
// Stops the running actions first, so that an earlier move cannot pull the window towards another
// goal. The new move is held in `hold.slide`, which is where HoldUpdate looks for its end.
void SlideTo(CWidgetForm* window, SButtonHold& hold, const engine::Vec2& to)
{
    window->stopAllActions();
    engine::MoveTo* move = engine::MoveTo::create(kSlideTime, to);
    hold.slide.reset(move);
    if (move)
        window->runAction(move);
}
}  // namespace

void HoldHide(CWidgetForm* window, SButtonHold& hold, float dx, float dy)
{
    if (!window)
        return;
    hold.hidden = true;
    // The goal is counted from home, not from where the window stands, so a repeated call does not
    // push it further out.
    SlideTo(window, hold, engine::Vec2(hold.home.x + PixelToPhysical(dx), hold.home.y + PixelToPhysical(dy)));
}

void HoldShow(CWidgetForm* window, SButtonHold& hold)
{
    if (!window)
        return;
    hold.hidden = false;
    SlideTo(window, hold, hold.home);
}

}  // namespace hudctl
}  // namespace Dax

#include <cstdio>

#include "Config/EffectInfoMgr.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "ShowObject/OneAnimationShow.h"

namespace Dax {
namespace hudctl {

namespace {
const float kRaiseTime = 0.2f;
const float kRaise = 66.f;
const int kGlowZ = 100;

// The integer division cuts to whole thousands before the float division, so the text never rounds
// up: 12999 gives 12, then "1.2". %g drops a zero decimal, so 10000 gives "1".
std::string TenThousands(int value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<float>(value / 1000) / 10.f);
    return text;
}
}  // namespace

// Only `current` picks the format: 9999 of 67890 stays "9999/67890", while 12345 of 67890 becomes
// "1.2W/6.7W".
std::string CombineNumsToStr(int current, int maximum)
{
    if (current > 9999)
        return TenThousands(current) + "W/" + TenThousands(maximum) + "W";
    return std::to_string(current) + "/" + std::to_string(maximum);
}

float GaugePercent(int current, int maximum)
{
    // A maximum of 0 (a hero record before its attributes) would divide by zero.
    if (maximum <= 0)
        return 0.f;
    // Cast before dividing, or 1 of 4 would give 0 and not 25. The result is not clamped: 150 of
    // 100 gives 150.
    return static_cast<float>(current) / static_cast<float>(maximum) * 100.f;
}

CGaugeButton::CGaugeButton() {}

CGaugeButton::~CGaugeButton() { Close(); }

bool CGaugeButton::Build(const SGaugeSpec& spec, CObjectBase* owner, void (CObjectBase::*tap)(CWidget*))
{
    if (m_window.GetWindow() || !m_window.Load(spec.layout))
        return false;
    // Only the address is kept and GlowOn reads it later, so the spec must outlive the button.
    m_pSpec = &spec;
    for (int i = 0; i < 3; ++i)
        m_window.Bind(spec.frames[i], m_pFrames[i]);
    m_window.Bind(spec.gauge, m_pGauge);
    m_window.Bind("mainUI_btn_yuanxing_u1", m_pButton);
    for (int i = 0; i < 4; ++i)
        m_window.Bind(spec.marks[i], m_pMarks[i]);
    m_window.Bind("static_txt", m_pNumber);
    bool complete = m_pFrames[0] && m_pFrames[1] && m_pFrames[2] && m_pGauge && m_pButton && m_pNumber;
    for (CStaticImage* mark : m_pMarks)
        complete = complete && mark;
    if (!complete) {
        engine::Log::print("HudControl", "%s", spec.missingLog);
        m_window.Close();
        return false;
    }
    for (CStaticImage* mark : m_pMarks)
        mark->setVisible(false);
    // Home is read before anything can move the window; Raise and the slides count from it.
    m_hold.home = m_window.GetWindow()->getPosition();
    m_pButton->SetEventListener(owner, tap);
    // Below the HUD's other windows: the player head's round button has the same name,
    // and a lookup by name finds the topmost window's widget first.
    return m_window.Place(-1);
}

void CGaugeButton::Show(int current, int maximum)
{
    if (!m_pGauge || !m_pNumber)
        return;
    m_pNumber->SetText(CombineNumsToStr(current, maximum));
    m_pGauge->SetPercentage(GaugePercent(current, maximum));
}

bool CGaugeButton::Raise(bool up)
{
    CWidgetForm* window = m_window.GetWindow();
    if (!window)
        return false;
    window->stopAllActions();
    // An absolute goal: raising twice still ends 66 design pixels above home, and lowering always
    // ends at home itself.
    const engine::Vec2 to(m_hold.home.x, m_hold.home.y + (up ? PixelToPhysical(kRaise) : 0.f));
    if (engine::MoveTo* move = engine::MoveTo::create(kRaiseTime, to))
        window->runAction(move);
    return true;
}

void CGaugeButton::GlowOn()
{
    if (!m_pGauge || !m_pSpec)
        return;
    // The record keeps its default values when there is no effect manager, and the glow is still
    // created with them.
    SEffectInfo info;
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance())
        effects->GetEffectInfoByKey(m_pSpec->glowKey, info);
    COneAnimationShow* glow = COneAnimationShow::CreateWithFile(std::string("animation/effect/") + m_pSpec->glowKey + "/");
    if (!glow)
        return;
    glow->setScale(info.Scale);
    glow->SetAnimation(info.ActionID, 0, -1, 0, 0.1f);
    glow->setVisible(true);
    glow->setPosition(PixelToPhysical(m_pSpec->glowX), PixelToPhysical(m_pSpec->glowY));
    // As a child of the gauge the glow moves along with the window, and its position is relative
    // to the gauge.
    m_pGauge->addChild(glow, kGlowZ);
    m_pGlow.reset(glow);
}

void CGaugeButton::GlowOff()
{
    if (!m_pGlow)
        return;
    m_pGlow->removeFromParentAndCleanup(true);
    m_pGlow.reset();
}

void CGaugeButton::Close()
{
    // The glow hangs on the gauge, so it comes off while the window and its widgets still exist.
    GlowOff();
    m_hold.slide.reset();
    m_window.Close();
    // These pointers lead into the closed window; clearing them makes a later Show or GlowOn
    // return early.
    m_pGauge = nullptr;
    m_pButton = nullptr;
    m_pNumber = nullptr;
    for (CStaticImage*& mark : m_pMarks)
        mark = nullptr;
}

}  // namespace hudctl
}  // namespace Dax
