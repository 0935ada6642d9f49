#pragma once
// A tip panel's one window as the tips manager asks after it: whether it is open and
// whether a touch falls inside it.

#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CTipWindow : public CObjectBase {
public:
    // The point is the engine's touch location; false while closed.
    bool IsContainsPoint(const engine::Vec2& point) { return m_window.ContainsPoint(point); }
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

protected:
    CTipWindow() = default;

    CWindowHolder m_window;

private:
    CTipWindow(const CTipWindow&) = delete;
    CTipWindow& operator=(const CTipWindow&) = delete;
};

}  // namespace Dax
