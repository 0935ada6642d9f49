#pragma once
// The slide that the small HUD buttons share when the HUD collapses (293) and expands
// (294): a 0.1 s move-to from wherever the form stands to its base position raised by
// the button's offset, or back to the base. The slide action is held until it is
// replaced or has finished, so the per-frame Update can hide a collapsed form once its
// slide has ended and show an expanded one at once. Each button gives only its offset,
// whether that offset is in design pixels (converted with PixelToPhysical) and which
// hero states make it ignore the collapse.
//
//     m_slide.Attach(form);                  // after loading: the base is the form's place
//     case 293: m_slide.Collapse(); ...      // false when the guard refused
//     void update(float) { m_slide.Update(); }

#include "Engine/RefPtr.h"
#include "Engine/Types.h"

namespace engine {
class Action;
class Node;
}  // namespace engine

namespace Dax {

// When 293 and 294 leave a button where it is.
enum class HudSlideGuard {
    // Always slides.
    None,
    // Ignored while the hero is in a zone or on the contest island (zones place the
    // button with their own hide and show); slides when there is no hero.
    ZoneOrIsland,
    // Does nothing without a hero; ignored in a zone or on the contest island unless the
    // hero is on the country-war map (map 20017), where it slides.
    ZoneOrIslandExceptCountryWar,
};

class CHudSlide {
public:
    static const unsigned int kCollapseId = 293;
    static const unsigned int kExpandId = 294;
    static const int kCountryWarMap = 20017;
    static constexpr float kDuration = 0.1f;

    // offset: how far up (y grows) the collapsed place lies from the base; converted with
    // PixelToPhysical when `convert` is true, used as it stands otherwise.
    CHudSlide(float offset, bool convert, HudSlideGuard guard);
    // Stops and drops a held slide.
    ~CHudSlide();

    CHudSlide(const CHudSlide&) = delete;
    CHudSlide& operator=(const CHudSlide&) = delete;

    // The form that slides (not retained: its owner keeps it and calls Detach before it
    // lets it go). Its current position becomes the base position.
    void Attach(engine::Node* form);
    // Drops the held slide and forgets the form; the collapsed flag stays.
    void Detach();

    // Whether 293/294 move the button now (the guard).
    bool MayMove() const;

    // 293 / 294: when the guard allows, stop the form's actions, drop the held slide, set
    // (clear) the collapsed flag and start and hold a slide to base + offset (to base).
    // False when the guard refused (flag and form unchanged). Without a form only the
    // flag changes.
    bool Collapse();
    bool Expand();
    // A button's MessageProc for the two: 293 collapses, 294 expands (1); any other id
    // leaves the slide alone (0).
    int OnHudMessage(unsigned int id);

    // Each frame: collapsed → the form hides once the held slide has finished, which is
    // then dropped; expanded → the form shows, and a finished slide is dropped.
    void Update();

    // Switches the button on or off without a slide: visibility as `show`; the collapsed
    // flag becomes true when hiding, else the collapse switch's state
    // (CHideBtnLogic::GetCurHideFlag; false without a switch); the form is placed at once
    // at base + offset when collapsed, else at the base. Drops a held slide.
    void SetFormShow(bool show);

    // Places the form at once where the collapsed flag says (base + offset or base),
    // without changing its visibility; drops a held slide.
    void PlaceNow();

    bool IsCollapsed() const { return m_bCollapsed; }
    void SetCollapsed(bool collapsed) { m_bCollapsed = collapsed; }
    bool HasForm() const { return m_pForm != nullptr; }
    // The held slide, null when none.
    engine::Action* Held() const { return m_action.get(); }
    const engine::Vec2& Base() const { return m_base; }
    // base + offset (converted as configured).
    engine::Vec2 Raised() const;
    float Offset() const;

private:
    void _Slide(const engine::Vec2& goal);
    void _Drop();

    float m_offset;
    bool m_bConvert;
    HudSlideGuard m_guard;
    engine::Node* m_pForm = nullptr;
    engine::Vec2 m_base;
    bool m_bCollapsed = false;
    engine::RefPtr<engine::Action> m_action;
};

}  // namespace Dax
