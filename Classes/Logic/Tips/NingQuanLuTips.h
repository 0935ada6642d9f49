#pragma once
// The ning-quan-lu item tip: picture, name and fixed lines; from the bag also the stack's
// count and its sell price. Only a close button. It keeps what it shows, so the caller
// may delete the item right after the show.

#include <string>

#include "Engine/Types.h"
#include "Logic/Tips/ItemTipShow.h"
#include "Logic/Tips/TipWindow.h"

namespace Dax {

class CItem;
class CWidget;

class CNingQuanLuTips : public CTipWindow {
public:
    CNingQuanLuTips();
    ~CNingQuanLuTips() override;

    // Replaces an open window; beside the touch point like the item tip. False for a
    // null item (the open tip stays) or a layout that cannot be built (closed).
    bool ShowTips(CItem* item, int from, const engine::Vec2& point, int value);
    void CloseTips();
    // Builds and fills the window; nothing when one exists or a widget is missing.
    void InitForm(CItem* item, int from);
    void OnCloseCallBack(CWidget* widget);

    unsigned long long GetItemInstanceId() const { return m_shown.instanceId; }
    const std::string& GetItemName() const { return m_shown.name; }
    int GetFrom() const { return m_shown.from; }
    int GetValue() const { return m_shown.value; }

private:
    itemtip::SShown m_shown;  // the caller's value is kept, not used
};

}  // namespace Dax
