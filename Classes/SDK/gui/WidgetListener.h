#ifndef VALTO_SDK_GUI_WIDGETLISTENER_H
#define VALTO_SDK_GUI_WIDGETLISTENER_H

#include <memory>
#include <type_traits>

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CWidget;

// Listener member of a widget target, taking the widget that fired.
typedef void (CWidget::*WidgetHandler)(CWidget*);

// A (target, member function) pair; unset while either is null. An object target
// (CObjectBase) is held with its life: once it is destroyed the pair reads as unset, so
// a widget that outlives the object it reports to calls nothing. Widget targets are
// held as given (their class may be incomplete where a slot is declared).
template <class Target, class Member>
struct Listener {
    Target* target = nullptr;
    Member member = nullptr;
    std::weak_ptr<const void> life;

    static constexpr bool kTracked = std::is_same<Target, CObjectBase>::value;

    void Set(Target* t, Member m)
    {
        target = t;
        member = m;
        life.reset();
        if constexpr (kTracked) {
            if (t)
                life = t->Life();
        }
    }
    bool IsSet() const
    {
        if (target == nullptr || member == nullptr)
            return false;
        if constexpr (kTracked)
            return !life.expired();
        return true;
    }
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
