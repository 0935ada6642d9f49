#pragma once
// What the star array page and the hidden-weapon page of the legend-weapon window share:
// names with a number, widgets looked up with a report line, pictures, the fight-power
// digits, coloured cost lines and the star marks they hide.

#include <string>

#include "Logic/StarArray/LegendWeaponReport.h"
#include "SDK/gui/CWidgetForm.h"

namespace Dax {

// The pattern with its "%d" replaced by n.
std::string LegendName(const char* pattern, long long n);

// The child of a form by name; a missing form or child is reported.
template <class T>
T* LegendNeed(CWidgetForm* form, const std::string& name)
{
    if (!form) {
        LegendReport("father == NULL!");
        return nullptr;
    }
    T* widget = dynamic_cast<T*>(form->GetChild(name));
    if (!widget)
        LegendReport("控件获取失败:%s", name.c_str());
    return widget;
}

// A picture set on the image of a name; false (reported) when it is not there.
bool LegendPicture(CWidgetForm* form, const std::string& name, const std::string& frame);
// The six digits "currency_no_1_0<d>" of a fight power, the lowest digit last; the leading
// zeros are hidden. False when a digit is missing.
bool LegendFightDigits(CWidgetForm* form, int power);
// A cost line, green when it is met and red when it is not.
void LegendCostLine(CWidgetForm* form, const char* name, const std::string& text, bool met);
// The three star marks "currency_icon_emptystar<n>" hidden; false when one is missing.
bool LegendHideStarMarks(CWidgetForm* form);

} // namespace Dax
