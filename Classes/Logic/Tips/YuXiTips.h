#pragma once
// The jade-seal tip of the country panel: who holds the king's post and the seal's fixed
// lines. It has no close button and the tips manager never asks its hit test, so the
// next touch-down anywhere closes it with the other tips.

#include <string>

#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CYuXiTips : public CObjectBase {
public:
    CYuXiTips();
    ~CYuXiTips() override;

    // True when shown or already open (an open tip keeps its content); false when the
    // layout cannot be read or lacks "static_txt8" (the window then stays open, empty,
    // until the next close of all tips).
    bool ShowTips(const std::string& holder);
    void CloseTips();
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CYuXiTips(const CYuXiTips&) = delete;
    CYuXiTips& operator=(const CYuXiTips&) = delete;

    CWindowHolder m_window;
};

}  // namespace Dax
