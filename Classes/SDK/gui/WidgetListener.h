#ifndef VALTO_SDK_GUI_WIDGETLISTENER_H
#define VALTO_SDK_GUI_WIDGETLISTENER_H

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CWidget;

// Listener member of a widget target, taking the widget that fired.
typedef void (CWidget::*WidgetHandler)(CWidget*);

// A (target, member function) pair; unset while either is null.
template <class Target, class Member>
struct Listener {
    Target* target = nullptr;
    Member member = nullptr;

    void Set(Target* t, Member m)
    {
        target = t;
        member = m;
    }
    bool IsSet() const { return target != nullptr && member != nullptr; }
    template <class... Args>
    bool Call(Args&&... args) const
    {
        if (!IsSet())
            return false;
        (target->*member)(static_cast<Args&&>(args)...);
        return true;
    }
};

typedef Listener<CWidget, WidgetHandler> WidgetListenerSlot;
// Listener member of an object target, taking the widget that fired.
typedef void (CObjectBase::*WidgetCallBackOf)(CWidget*);

typedef Listener<CObjectBase, WidgetCallBackOf> ObjectListenerSlot;

} // namespace Dax

#endif
