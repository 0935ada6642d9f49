#ifndef VALTO_TOOLS_UI_GEMTIPLAYOUTS_H
#define VALTO_TOOLS_UI_GEMTIPLAYOUTS_H
// The layouts of the gem tip, the gem set tip and the bone-forging tip, as the game reads
// them (under "ui/960X640/"):
//   "gem_tips.ui"       the form "form_gem_tips" (300 x 360 at (330, 140)): the texts
//                       "name_txt", "type_txt", "uped_txt", "static9_txt1",
//                       "static8_txt1", "static7_txt1", the picture "gem", the scroll
//                       area "flip_area" (260 x 150 at (20, 50)) and the close button
//                       "currency_btn_close_u21"
//   "gem_tips_flip.ui"  the list content "form_gem_tips_flip" (260 x 180): one line per
//                       gem level, "static1_txt1" (top) to "static6_txt1"
//   "gem_suit_tips.ui"  the form "form_gem_suit_tips" (320 x 320 at (320, 160)): the set
//                       picture "gem_icon_reward1_u1", the texts "name_txt",
//                       "static_txt1" to "static_txt8" and "currency_btn_close_u21"
//   "gem_suit_last.ui"  the form "form_gem_suit_last" (320 x 120 at (320, 260)) with its
//                       one text "static_txt"
//   "player_duangu.ui"  the form "form_player_duangu" (360 x 260 at (300, 190)): the
//                       close button "currency_btn_close_u21", the bar
//                       "currency_frame_load1" (its fill is the main screen's frame
//                       "mainUI_jindutiao_exp.png") and the texts "static_txt1",
//                       "static_txt2", "static_txt3", "static_txt5", "static_txt6"
// Every text widget carries "layout:" + its name.

#include <map>
#include <set>
#include <string>

#include "ui/LayoutTree.h"
#include "ui/UiWriter.h"

namespace uiw {

const char* const kDuanGuBarFrame = "mainUI_jindutiao_exp.png";

struct GemTipLayoutOptions {
    // Widgets left out or written as plain texts, by layout file name ("gem_tips.ui").
    std::map<std::string, LayoutCuts> cuts;
    // Layout files not written at all.
    std::set<std::string> missing;
};

UiWriter GemTipLayout(const LayoutCuts& cuts = LayoutCuts());
UiWriter GemTipListLayout(const LayoutCuts& cuts = LayoutCuts());
UiWriter GemSuitTipLayout(const LayoutCuts& cuts = LayoutCuts());
UiWriter GemSuitLastLayout(const LayoutCuts& cuts = LayoutCuts());
UiWriter DuanGuTipLayout(const LayoutCuts& cuts = LayoutCuts());

// The five layouts under root.
bool SaveGemTipLayouts(const std::string& root, const GemTipLayoutOptions& options = GemTipLayoutOptions());

// A sheet at plistPath with the pictures these tips show: the bar's fill, the gem
// pictures "item_6<kind>0<level>.png" (kinds 1 to 5, levels 1 to 6) and the set pictures
// "gem_icon_reward<n>_u.png" (1 to 3).
bool SaveGemTipSheet(const std::string& plistPath);

} // namespace uiw

#endif
