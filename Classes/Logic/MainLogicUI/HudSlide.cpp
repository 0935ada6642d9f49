/*
 * Moves a form between its base place and a raised one, and keeps the collapsed flag that says
 * which one holds. Collapse and Expand ask the guard, set the flag and start a held move; Update
 * watches that move and sets the visibility. Both goals come from the base stored by Attach, so
 * repeated messages never add up.
 */
#include "Logic/MainLogicUI/HudSlide.h"

#include "Eneity/Role/Role.h"
#include "Engine/Action.h"
#include "Engine/Node.h"
#include "Logic/MainLogicUI/HideBtnLogic.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

bool HudCollapsed() {
    CHideBtnLogic* collapse = CHideBtnLogic::GetInstance();
    return collapse && collapse->GetCurHideFlag();
}

}  // namespace

CHudSlide::CHudSlide(float offset, bool convert, HudSlideGuard guard)
    : m_offset(offset), m_bConvert(convert), m_guard(guard) {}

CHudSlide::~CHudSlide() { Detach(); }

void CHudSlide::Attach(engine::Node* form) {
    // Dropped before the pointer changes, because the move must be stopped on the form that runs
    // it.
    _Drop();
    m_pForm = form;
    if (m_pForm) m_base = m_pForm->getPosition();
}

void CHudSlide::Detach() {
    _Drop();
    m_pForm = nullptr;
}

float CHudSlide::Offset() const { return m_bConvert ? PixelToPhysical(m_offset) : m_offset; }

// With base y 100 and an unconverted offset of 60 the raised y is 160.
engine::Vec2 CHudSlide::Raised() const { return engine::Vec2(m_base.x, m_base.y + Offset()); }

bool CHudSlide::MayMove() const {
    if (m_guard == HudSlideGuard::None) return true;
    CRole* hero = CRole::GetInstance();
    if (!hero) return m_guard == HudSlideGuard::ZoneOrIsland;
    const bool away = hero->IsInZone() || hero->IsInRaceIsland();
    if (!away) return true;
    return m_guard == HudSlideGuard::ZoneOrIslandExceptCountryWar && hero->GetMapID() == kCountryWarMap;
}

bool CHudSlide::Collapse() {
    if (!MayMove()) return false;
    m_bCollapsed = true;
    _Slide(Raised());
    return true;
}

bool CHudSlide::Expand() {
    if (!MayMove()) return false;
    m_bCollapsed = false;
    _Slide(m_base);
    return true;
}

int CHudSlide::OnHudMessage(unsigned int id) {
    if (id == kCollapseId) {
        Collapse();
        return 1;
    }
    if (id == kExpandId) {
        Expand();
        return 1;
    }
    return 0;
}

void CHudSlide::Update() {
    if (!m_pForm) return;
    if (m_bCollapsed) {
        // With no slide held, a collapsed form keeps the visibility it has, such as the one
        // SetFormShow gave it.
        if (m_action && m_action->isDone()) {
            m_pForm->setVisible(false);
            m_action = nullptr;
        }
        return;
    }
    m_pForm->setVisible(true);
    if (m_action && m_action->isDone()) m_action = nullptr;
}

void CHudSlide::SetFormShow(bool show) {
    if (!m_pForm) return;
    m_pForm->setVisible(show);
    // Hiding sets the flag too, otherwise the next Update would show the form again.
    m_bCollapsed = show ? HudCollapsed() : true;
    PlaceNow();
}

void CHudSlide::PlaceNow() {
    if (!m_pForm) return;
    _Drop();
    m_pForm->setPosition(m_bCollapsed ? Raised() : m_base);
}

void CHudSlide::_Slide(const engine::Vec2& goal) {
    if (!m_pForm) return;
    _Drop();
    m_pForm->stopAllActions();
    m_action = m_pForm->runAction(engine::MoveTo::create(kDuration, goal));
}

void CHudSlide::_Drop() {
    if (m_action && m_pForm) m_pForm->stopAction(m_action.get());
    m_action = nullptr;
}

}  // namespace Dax
