#pragma once
// What the promoter system's parts share: its report lines, texts of the UI text table
// into widgets, requests to the server and notices.

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "Config/UITextFormat.h"

namespace Dax {

class CWidget;
class CWidgetForm;

namespace promotion {

// One line to the report file and to "Promotion.log".
void Fail(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The text of the table; empty (and reported) when the table has none.
std::string Word(int id);
// The text filled with the values, only where its conversions expect them; empty when
// the table has none.
std::string Filled(int id, const std::vector<UITextValue>& values);
// The text into a static text, edit box or button; an empty text leaves the layout's own.
void Show(CWidget* widget, const std::string& text);
// A widget of the form by name and kind; a missing one is reported ("控件获取失败:%s").
template <class T>
T* Need(CWidgetForm* form, const char* name);
CWidget* NeedWidget(CWidgetForm* form, const char* name);
// A request of 32-bit fields.
void SendInts(unsigned int id, std::initializer_list<int> values);
void SendStrings(unsigned int id, std::initializer_list<std::string> values);
// A notice of kind 1 with the table's text.
void Notice(int textId);
void Post(unsigned int id);
// Reports the first name whose widget was not found ("控件获取失败:%s"); false when all were.
bool ReportFirstMissing(std::initializer_list<std::pair<const char*, const void*>> widgets);

}  // namespace promotion
}  // namespace Dax

#include "SDK/gui/CWidgetForm.h"

namespace Dax {
namespace promotion {

template <class T>
T* Need(CWidgetForm* form, const char* name)
{
    T* widget = form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
    if (!widget)
        Fail("控件获取失败:%s", name);
    return widget;
}

}  // namespace promotion
}  // namespace Dax
