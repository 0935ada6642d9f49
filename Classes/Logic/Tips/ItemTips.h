#pragma once

#include <string>

#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CItem;

// The tip of an item that is not equipment.
class CItemTips : public CObjectBase {
public:
    CItemTips();
    ~CItemTips() override;

    bool ShowTips(CItem* item, int from, const engine::Vec2& point, int value);
    void CloseTips();
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CItemTips(const CItemTips&) = delete;
    CItemTips& operator=(const CItemTips&) = delete;

    CWindowHolder m_window;
};

}  // namespace Dax
