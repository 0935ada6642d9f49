#pragma once

#include <string>

#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

// The bone-forging tip.
class CDuanGuTips : public CObjectBase {
public:
    CDuanGuTips();
    ~CDuanGuTips() override;

    bool ShowTips();
    void CloseTips();
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CDuanGuTips(const CDuanGuTips&) = delete;
    CDuanGuTips& operator=(const CDuanGuTips&) = delete;

    CWindowHolder m_window;
};

}  // namespace Dax
