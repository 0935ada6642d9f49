#ifndef VALTO_TOOLS_UI_ARENAFIGHTLAYOUTS_H
#define VALTO_TOOLS_UI_ARENAFIGHTLAYOUTS_H

// Layouts of the arena's fight replay, result dialog, side panels and reward table, as the
// game reads them ("ui/960X640/<file>"); texts read "layout " + their name.
//   "QX_zhandou.ui" (the replay): skip "Button", images "StaticImage6", "StaticImage_BJ",
//       bars "ProgressParam1", "ProgressParam2", figure places "Icon1", "Icon2".
//   "QX_jieshu.ui" (the result): buttons "Button2", "Button3", texts "StaticText5"-"StaticText8",
//       "StaticText10".
//   "QX_paiming.ui" (my rank): close "Button2", rows n = 1-11 of texts "<n>1", "<n>2", "<n>3".
//   "QX_ww.ui" (prestige): close "Button2", text "StaticText3".
//   "QX_chakan.ui" (history): close "Button2", lines "StaticText4"-"StaticText13".
//   "QX_PMJL.ui" (reward table): close "Button2", texts "StaticText3", "Text2", scroll "Scroll"
//       with the marks "Static_dowm", "Static_up"; its row "QX_JLNR.ui" (300 x 40): "StaticText1"-"3".
// The sheet "ui/textimage.plist" holds the replay's numbers ("bloodnum_<c>.png" for the digits
// and "-", "plus.png", "minus.png") and the bars' frame.
// Names in `omit` are left out, so a test can build a window that lacks one.

#include <set>
#include <string>
#include <vector>

namespace uiw {

const int kArenaHistoryLines = 10;  // "StaticText4" up to "StaticText13"

std::vector<std::string> ArenaFightLayoutFiles();
bool SaveArenaFightLayout(const std::string& root, const std::string& file, const std::set<std::string>& omit = {});
bool SaveArenaFightAssets(const std::string& root);

} // namespace uiw

#endif
