#pragma once
// What the stall's windows share when they fill and wire their layouts.

#include <string>

#include "Config/LanguageWordsMgr.h"
#include "Logic/Package/LayoutWords.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/CLog.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/WidgetListener.h"

namespace Dax {
namespace stallui {

// A label's table text; an empty text is reported and the layout's stays.
inline void SetLabel(CWidget* widget, int id)
{
    SetTextOrReport(dynamic_cast<CStaticText*>(widget), id);
}

template <class T>
T* ChildAs(CWidgetForm* form, const char* name)
{
    return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
}

// A button of the layout and what its tap calls; `missing` is the log line without it.
struct ButtonRule {
    const char* name;
    WidgetCallBackOf handler;
    const char* missing;
};

// Wires every button found; false when one is missing (each logged).
template <size_t N>
bool WireButtons(CWidgetForm* form, CObjectBase* target, const ButtonRule (&rules)[N], const char* log)
{
    bool whole = true;
    for (const ButtonRule& rule : rules) {
        if (CButton* button = ChildAs<CButton>(form, rule.name)) {
            button->SetEventListener(target, rule.handler);
        } else {
            Sarnik::CLog::Log(log, "%s", rule.missing);
            whole = false;
        }
    }
    return whole;
}

// The goods grid's scroll "flip_area1_huadong" takes a fresh container from `layout`,
// scrolling up and down; false (logged) without the scroll or the container.
inline bool MakeGridContainer(CWidgetForm* form, const char* layout, CWidgetForm*& container, const char* log,
                              const char* noContainer, const char* noScroll)
{
    CScrollWidget* scroll = ChildAs<CScrollWidget>(form, "flip_area1_huadong");
    if (!scroll) {
        Sarnik::CLog::Log(log, "%s", noScroll);
        return false;
    }
    container = CWidgetForm::Node(layout);
    if (!container) {
        Sarnik::CLog::Log(log, "%s", noContainer);
        return false;
    }
    scroll->SetContainer(container);
    scroll->SetDirection(1);
    scroll->SetCanFreeMove(true);
    return true;
}

} // namespace stallui
} // namespace Dax
