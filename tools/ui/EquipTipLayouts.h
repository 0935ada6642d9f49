#ifndef VALTO_TOOLS_UI_EQUIPTIPLAYOUTS_H
#define VALTO_TOOLS_UI_EQUIPTIPLAYOUTS_H
// The equipment tip's two windows as the game reads them: the tip "ui/960X640/weapon.ui"
// (the form "form_weapon", kEquipTipWidth x kEquipTipHeight, with the icon form "form" holding
// the "item" image and the grid "currency_grid_611", the name, kind, level and sex texts, the
// fight-power texts and markers, the stamps and quality frame, the scroll area "flip_area"
// with its marks "currency_icon_u1" / "currency_icon_d1", and the buttons close, show (with
// "show_txt"), put on "fix_btn", throw "discard_btn", take off "unfix_btn" and "buy_btn"),
// and the attribute list "ui/960X640/message.ui" (the form "form_message", one row widget for
// every price, strengthen, base, appended and gem line). Every text carries "layout:" + its
// name.

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ui/UiWriter.h"

namespace uiw {

const int kEquipTipWidth = 300, kEquipTipHeight = 440;
const int kEquipListWidth = 280;
// The scroll area of the tip: its height is the view the list scrolls in.
const int kEquipScrollX = 10, kEquipScrollY = 60, kEquipScrollW = 280, kEquipScrollH = 200;

struct EquipTipLayoutOptions {
    std::set<std::string> without;      // widgets left out of "weapon.ui"
    std::set<std::string> listWithout;  // widgets left out of "message.ui"
    std::set<std::string> asText;       // written as plain texts instead of their kind (both)
    int width = kEquipTipWidth;         // the tip window's width
};

UiWriter EquipTipLayout(const EquipTipLayoutOptions& options = EquipTipLayoutOptions());
UiWriter EquipListLayout(const EquipTipLayoutOptions& options = EquipTipLayoutOptions());
bool SaveEquipTipLayouts(const std::string& root, const EquipTipLayoutOptions& options = EquipTipLayoutOptions());
// The tip's UI texts (captions, buttons, kinds, attribute names) for a demo text table.
std::vector<std::pair<int, std::string>> EquipTipTexts();

} // namespace uiw

#endif
