#pragma once

#include <string>

#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CWidget;

// The gem set tip: how far the hero is toward one set of the character panel (a count
// out of 10) with the set's bonus lines; the sets after the third show one fixed text.
// The id's units digit is the set (1 to 3), the tens part the count. The window stays
// where its layout puts it.
class CGemTitleTips : public CObjectBase {
public:
    CGemTitleTips();
    ~CGemTitleTips() override;

    // True while open whatever the id; a failure after the window is up leaves it open
    // as far as it was filled, until the tips close.
    bool ShowTips(int id);
    // The fixed-text form: no close button.
    bool ShowText();
    void CloseTips();
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

    void OnBtnCloseClicked(CWidget* button);

private:
    CGemTitleTips(const CGemTitleTips&) = delete;
    CGemTitleTips& operator=(const CGemTitleTips&) = delete;

    CWindowHolder m_window;
};

// The gem tip: one gem the hero has set into a worn piece, with the six levels of its
// kind. The id's tens part is the equipment slot + 1, its units digit the hole + 1;
// units digit 6 shows the gem of hole 0 as the first gem. The window stays where its
// layout puts it.
class CGemTips : public CObjectBase {
public:
    CGemTips();
    ~CGemTips() override;

    // False without the hero's gem records, the gem table or the gem's level record,
    // also while open; otherwise true while open. A failure after the window is up
    // leaves it open as far as it was filled, until the tips close.
    bool ShowTips(int gemId);
    void CloseTips();
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

    void OnBtnCloseClicked(CWidget* button);

private:
    CGemTips(const CGemTips&) = delete;
    CGemTips& operator=(const CGemTips&) = delete;

    CWindowHolder m_window;
};

}  // namespace Dax
