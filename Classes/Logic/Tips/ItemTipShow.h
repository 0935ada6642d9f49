#pragma once
// What the tips opened beside the touch point share: they keep what they show of the
// item, so the caller may delete it right after the show, and stand like the item tip
// (left of the touch when there is room, else at it; y 0; z order 100).

#include <functional>
#include <string>

#include "Engine/Types.h"

namespace Dax {

class CIcon;
class CItem;
class CWindowHolder;

namespace itemtip {

// The shown item: its instance id and name, where the tip was asked from and the
// caller's value (the bag cell from the bag); zero and empty while closed.
struct SShown {
    unsigned long long instanceId = 0;
    std::string name;
    int from = 0;
    int value = 0;

    void Take(const CItem& item, int from, int value);
    void Forget();
};

// Replaces an open window: keeps the item, runs `build`, then stands the built window
// beside the touch, registers it and tells the tutorial (operator event 1022, 1). False
// for a null item (the open tip stays) or when nothing was built or registered (closed).
bool Show(CWindowHolder& window, SShown& shown, CItem* item, int from, int value, const engine::Vec2& point,
          const std::function<void()>& build);

// The item's picture as the icon's foreground, without offset.
void ShowPicture(CIcon* icon, CItem& item);

}  // namespace itemtip

}  // namespace Dax
