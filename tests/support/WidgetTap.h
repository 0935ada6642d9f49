#pragma once
// A tap on a widget as a player makes it: a finger down and up on its middle,
// through the window registry, which hands the touch to the topmost window there.

#include "SDK/gui/CWidget.h"
#include "SDK/gui/CWidgetMgr.h"

// Touch is the fixture's touch at a design point (built from x and y, get() gives the
// engine's touch). False when there is no widget or the registry does not take the touch.
template <class Touch>
bool TapThrough(Dax::CWidgetMgr& mgr, Dax::CWidget* widget)
{
    if (!widget)
        return false;
    const engine::Size& size = widget->getContentSize();
    const engine::Vec2 at = widget->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    Touch t(at.x, at.y);
    if (!mgr.ccTouchBegan(t.get(), nullptr))
        return false;
    mgr.ccTouchEnded(t.get(), nullptr);
    return true;
}
