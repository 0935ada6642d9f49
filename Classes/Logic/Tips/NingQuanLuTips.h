#pragma once
// The ning-quan-lu item tip: picture, name and fixed lines; from the bag also the stack's
// count and its sell price. Only a close button. It keeps what it shows, so the caller
// may delete the item right after the show.

#include <string>

#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "Logic/Tips/ItemTipShow.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CItem;
class CWidget;

class CNingQuanLuTips : public CObjectBase {
public:
    CNingQuanLuTips();
    ~CNingQuanLuTips() override;

    // Replaces an open window; beside the touch point like the item tip. False for a
    // null item (the open tip stays) or a layout that cannot be built (closed).
    bool ShowTips(CItem* item, int from, const engine::Vec2& point, int value);
    void CloseTips();
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    // Builds and fills the window; nothing when one exists or a widget is missing.
    void InitForm(CItem* item, int from);
    void OnCloseCallBack(CWidget* widget);

    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }
    unsigned long long GetItemInstanceId() const { return m_shown.instanceId; }
    const std::string& GetItemName() const { return m_shown.name; }
    int GetFrom() const { return m_shown.from; }
    int GetValue() const { return m_shown.value; }

private:
    CNingQuanLuTips(const CNingQuanLuTips&) = delete;
    CNingQuanLuTips& operator=(const CNingQuanLuTips&) = delete;

    itemtip::SShown m_shown;  // the caller's value is kept, not used
    CWindowHolder m_window;
};

}  // namespace Dax
