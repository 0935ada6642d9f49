#pragma once
// The tip of an equipment a conquer task offers as its reward: its requirements, base
// attributes, the reward's extended-attribute stars, fight power and the strengthening-10
// power against the piece the hero wears in the same slot. No buttons: it closes with
// the other tips.

#include <string>

#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CEquipment;
class CItem;
struct ItemInfo;

class CTaskItemTips : public CObjectBase {
public:
    enum { kStars = 6 };

    CTaskItemTips();
    ~CTaskItemTips() override;

    // Rebuilds the window for the item and the reward record; false (nothing shown) for
    // a layout that cannot be read, a missing widget or an item that is no equipment. The
    // equipment's extended attributes are replaced by the record's either way.
    bool ShowTips(CItem* item, const ItemInfo& info);
    void CloseTips();
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CTaskItemTips(const CTaskItemTips&) = delete;
    CTaskItemTips& operator=(const CTaskItemTips&) = delete;

    bool _FillContent(CItem* item, const ItemInfo& info);

    CWindowHolder m_window;
    CEquipment* m_pEquipment = nullptr;  // borrowed
    const ItemInfo* m_pInfo = nullptr;   // borrowed
};

}  // namespace Dax
