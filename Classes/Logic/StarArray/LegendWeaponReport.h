#pragma once
// What the legend-weapon window and its pages share: their report line, labels set and
// wrapped at their own width, and the answer to a sprite sheet that is not on the device.

#include <string>

namespace Dax {

class CStaticText;
class CWidgetForm;

// One line of "Report.zip" (the window's own log writes nothing).
void LegendReport(const char* format, ...) __attribute__((format(printf, 1, 2)));
void SetWrappedText(CStaticText* text, const std::string& value);
// The label of a name in a form; false (reported) when it is not there.
bool SetWrappedText(CWidgetForm* form, const char* name, const std::string& value);
// 481 when the first-show-download flag is set, otherwise notice 110810001 of kind 1.
void OfferMissingSheet();

} // namespace Dax
