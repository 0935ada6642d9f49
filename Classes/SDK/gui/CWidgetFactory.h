#ifndef VALTO_SDK_GUI_CWIDGETFACTORY_H
#define VALTO_SDK_GUI_CWIDGETFACTORY_H

#include "Engine/Types.h"

namespace Dax {

class CDataParse;
class CWidget;
class CWidgetForm;

// Reads one record body of its kind from the parser (all of it, so that the
// reader stays in step) and returns the new widget, or null.
typedef CWidget* (*WidgetMaker)(CDataParse& parser);

// The record kinds of the `.ui` format and the hooks by which the form treats
// particular widget kinds. New widget kinds register their maker here.
class CWidgetFactory
{
public:
    // False for an invalid type code (nothing read); otherwise widget is the
    // made widget or null.
    static bool Create(int code, CDataParse& parser, CWidget*& widget);
    // Replaces the maker of a valid code; false for an invalid one.
    static bool Register(int code, WidgetMaker maker);

    // One child's part of a form's release test.
    static bool ChildTakesRelease(CWidget* child, const engine::Vec2& point);
    // The form a child scrolls (scroll widgets), or null.
    static CWidgetForm* ScrolledContainer(CWidget* child);
    // Called before a form passes on a cancelled touch: the edit box that
    // holds the keyboard gives it up.
    static void DetachActiveEditbox();
};

} // namespace Dax

#endif
