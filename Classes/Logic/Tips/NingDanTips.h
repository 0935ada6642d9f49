#pragma once

#include <string>

#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CItem;

// The pill tip (template 9224).
class CNingDanTips : public CObjectBase {
public:
    CNingDanTips();
    ~CNingDanTips() override;

    bool ShowTips(CItem* item, int from, const engine::Vec2& point, int value);
    void CloseTips();
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CNingDanTips(const CNingDanTips&) = delete;
    CNingDanTips& operator=(const CNingDanTips&) = delete;

    CWindowHolder m_window;
};

}  // namespace Dax
