#pragma once

#include <string>

#include "Engine/Types.h"
#include "Logic/Tips/ItemTipShow.h"
#include "Logic/Tips/TipWindow.h"

namespace Dax {

class CItem;
class CWidget;

// The pill tip (template 9224): picture, name and fixed lines; from the bag also the
// stack's count, its worth and the name kept in the pill, with a use button. It keeps
// what it shows, so the caller may delete the item right after the show.
class CNingDanTips : public CTipWindow {
public:
    enum { kPillTemplate = 9224 };

    CNingDanTips();
    ~CNingDanTips() override;

    // Replaces an open window; beside the touch point like the item tip. False for a
    // null item or a layout that cannot be read (the tip stays closed).
    bool ShowTips(CItem* item, int from, const engine::Vec2& point, int value);
    void CloseTips();
    // Builds and fills the window; a missing widget leaves it unfilled.
    void InitForm(CItem* item, int from);
    void OnCloseCallBack(CWidget* widget);
    void OnUseCallBack(CWidget* widget);

    unsigned long long GetItemInstanceId() const { return m_shown.instanceId; }
    const std::string& GetItemName() const { return m_shown.name; }
    int GetFrom() const { return m_shown.from; }
    int GetCell() const { return m_shown.value; }

    // "PLAYER_NAME" of an item's parameter text: empty unless the text is a JSON object
    // whose member is a string.
    static std::string PlayerNameOf(const std::string& parameters);

private:
    itemtip::SShown m_shown;  // the value is the cell
};

}  // namespace Dax
