#pragma once

#include <string>

#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

// The help text tip.
class CHelpSysTips : public CObjectBase {
public:
    CHelpSysTips();
    ~CHelpSysTips() override;

    bool ShowTips(int textId, const engine::Vec2& point);
    void CloseTips();
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CHelpSysTips(const CHelpSysTips&) = delete;
    CHelpSysTips& operator=(const CHelpSysTips&) = delete;

    CWindowHolder m_window;
};

}  // namespace Dax
