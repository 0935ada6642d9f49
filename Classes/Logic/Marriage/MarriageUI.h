#pragma once
// What the marriage panels share: the table's texts, texts into named widgets, the
// report of a missing widget, and item icon boxes laid over a placeholder icon.

#include <string>

namespace Dax {

class CItem;
class CItemIconBox;
class CWidgetForm;
class CWindowHolder;

namespace marriage {

// The text table's text (an empty row too), or the fallback when the table lacks it.
std::string Word(int id, const char* fallback = "");
// The text into the named static text or button of the panel; false when it is absent.
bool SetText(CWidgetForm* form, const char* name, const std::string& text);
// The text wrapped at the widget's width less 10 pixels.
bool SetWrappedText(CWidgetForm* form, const char* name, const std::string& text);
// "结婚功能存在异常！" to the report and "控件获取失败:<name>" to the class log.
void ReportMissing(const std::string& name);
// The first name a Bind of the holder missed, for the report.
std::string FirstMissing(const CWindowHolder& holder);
// A fresh ring (or any item) from its template, any id the item table holds, or null.
CItem* MakeItem(int templateId);
// An icon box centred on the named icon of the form with the item bound; the icon is
// hidden. Null (the item deleted) without the icon or the box.
CItemIconBox* LayItemOver(CWidgetForm* form, const char* icon, CItem* item);
// Deletes the item bound to the box and unbinds it.
void DropItem(CItemIconBox* box);

// A notice form held by the member and shown over the widgets; the member takes a reference.
void OpenNotice(CWidgetForm*& member, CWidgetForm* form);
// The member emptied first, then the form off the screen and its reference gone.
void CloseNotice(CWidgetForm*& notice);

// The tip key of the ring skill 25005 at a ring's level (ring 18166 is level 1).
std::string RingSkillKey(int ring);

// The text id of a wedding type 1-3, 0 for any other.
int WeddingTypeText(int type);
// A wedding's month and day in local time: "MM<101020014>DD<101020015>".
std::string WeddingDateText(int startTime);

}  // namespace marriage
}  // namespace Dax
