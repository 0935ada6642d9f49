#pragma once
// What the star array's and the hidden weapon's break panels share: the gold-mall entry of
// a material and its purchase, texts with their fallback, and the rising notices.

#include <initializer_list>
#include <list>
#include <string>

class COtherShow;

namespace Dax {

class CWidgetForm;
struct ShopItemInfo;

// The last entry of the gold mall's material page (2, 2) that sells the item; null when
// the page or the entry is missing.
const ShopItemInfo* LegendMallEntry(int item);
// Request 105201 for a count of the entry.
void SendLegendMallPurchase(const ShopItemInfo& entry, int count);
// The table's text of an id, or the fallback when the table lacks it.
std::string LegendText(int id, const char* fallback);
// A label rising from (half the window's width, delta y) by (delta x, delta y + offset)
// over one second, kept in `shows` until it is done; nothing without a window.
bool LegendRiseNotice(CWidgetForm* window, std::list<COtherShow*>& shows, const std::string& text, float dx,
                      float dy, float offset);
void LegendPostInts(unsigned int id, std::initializer_list<int> values);

} // namespace Dax
