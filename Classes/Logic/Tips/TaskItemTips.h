#pragma once
// The task reward equipment tip. Closed until its feature fills it in.

#include <string>

#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CItem;
struct ItemInfo;

class CTaskItemTips : public CObjectBase {
public:
    CTaskItemTips();
    ~CTaskItemTips() override;

    bool ShowTips(CItem* item, const ItemInfo& info, const engine::Vec2& point);
    void CloseTips();
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CTaskItemTips(const CTaskItemTips&) = delete;
    CTaskItemTips& operator=(const CTaskItemTips&) = delete;

    CWindowHolder m_window;
};

}  // namespace Dax
