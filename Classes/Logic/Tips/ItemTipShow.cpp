/*
 * Opens a tip window for an item on its caller's behalf. Show closes the old window, records the
 * item in SShown, runs the caller's build, then positions and registers the result. The order
 * matters: build runs after Take and can already read the record, and a failed step calls Forget
 * so that no closed tip keeps an item.
 */
#include "Logic/Tips/ItemTipShow.h"

#include "Config/CItem.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CWindowHolder.h"
#include "SDK/gui/CWidgetForm.h"

namespace Dax {

namespace itemtip {

namespace {

const int kTipsZ = 100;
const int kOpenOperation = 1022;  // the same as the item tip's

}  // namespace

void SShown::Take(const CItem& item, int from_, int value_) {
    instanceId = item.GetItemInstanceID();
    name = item.GetItemName();
    from = from_;
    value = value_;
}

void SShown::Forget() {
    instanceId = 0;
    name.clear();
    from = 0;
    value = 0;
}

bool Show(CWindowHolder& window, SShown& shown, CItem* item, int from, int value, const engine::Vec2& point,
          const std::function<void()>& build) {
    if (!item)
        return false;
    window.Close();
    shown.Take(*item, from, value);
    build();
    CWidgetForm* form = window.GetWindow();
    if (!form) {
        shown.Forget();
        return false;
    }
    const float width = form->getContentSize().width;
    // A touch at 500 with a width of 300 stands the window at 200; a touch at 250 has no room on
    // the left and keeps 250.
    form->setPosition(point.x - width > 0 ? point.x - width : point.x, 0.f);
    if (!window.Place(kTipsZ)) {
        // Nothing was registered: the holder has let the window go.
        shown.Forget();
        return false;
    }
    RaiseOperatorEvent(kOpenOperation, 1);
    return true;
}

void ShowPicture(CIcon* icon, CItem& item) {
    icon->setVisible(true);
    icon->SetForeOffPoint(engine::Vec2(0.f, 0.f));
    icon->SetForeImage(item.GetItemImageName());
    icon->SetForeImageVisible(true);
}

}  // namespace itemtip

}  // namespace Dax
