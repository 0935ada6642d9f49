#include "Engine/Director.h"
#include "Kernel/AppDelegate.h"
#include "SDK/gui/CWidget.h"
#include "SDK/gui/CWidgetMgr.h"

extern "C" int valto_widgetCentre(const char* name, float* x, float* y)
{
    Dax::CWidgetMgr* windows = Dax::CWidgetMgr::GetInstance();
    if (!name || !x || !y || !windows)
        return 0;
    Dax::CWidget* widget = windows->FindShownWidget(name);
    if (!widget)
        return 0;
    const engine::Size& size = widget->getContentSize();
    engine::Vec2 world = widget->convertToWorldSpace(engine::Vec2(size.width / 2.f, size.height / 2.f));
    engine::Vec2 view = engine::Director::getInstance()->convertToUI(world);
    *x = view.x;
    *y = view.y;
    return 1;
}
