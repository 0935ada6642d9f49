#ifndef VALTO_TOOLS_UI_AMULETLAYOUTS_H
#define VALTO_TOOLS_UI_AMULETLAYOUTS_H
// Layouts of the amulet window and its panels, written from the toolkit's format with the
// widget names the panels look up ("ui/960X640/<file>"):
//  - "wedding.ui": the frame "wedding" with the tab "lable_party" (boxes "amulet",
//    "mymate", "feastlist" and their pages "amulet_form", "mymate_form",
//    "feastlist_form"), title, help and close buttons;
//  - "hufu_main.ui": the amulet page (browse, stage-up and warning buttons, the three
//    areas' names, pictures, stars and attribute texts, six fight-power digits, skill
//    locks and icons 1-6, cost texts, plus images, and the containers "form_qianghua"
//    and "form_goumai");
//  - "hufu_shangcheng.ui", "hufu_qianghua.ui", "hufu_goumai.ui", "hufu_tishi.ui",
//    "hufu_tips.ui": the no-amulet page, the stage-up column, the purchase panel and
//    the two hint dialogs;
//  - "hufu_bookues.ui", "hufu_bookxuexi.ui", "hufu_jianding.ui" and its three views
//    "hufu_jianding_chongjian.ui", "…1.ui", "…2.ui": the skill-book panels;
//  - "feastlist.ui": the marriage logic's feast list page;
// and the sheet "ui/hufu.plist" over "ui/hufu.pvr" with the window's frames.
// Names in `cuts.without` are left out, names in `cuts.asText` written as plain texts.

#include <string>
#include <vector>

#include "ui/LayoutTree.h"

namespace uiw {

// The files above by name ("wedding.ui", "hufu_main.ui", ...).
std::vector<std::string> AmuletLayoutFiles();
// One of them; false for an unknown file.
bool SaveAmuletLayout(const std::string& root, const std::string& file, const LayoutCuts& cuts = LayoutCuts(),
                      const std::string& resolution = "960X640");
// The sheet's frames: names, stars, levels and the skill-book pictures.
std::vector<std::string> AmuletSheetFrames();
bool WriteAmuletSheet(const std::string& root);
// The book's grid cell "zone_pass_grid.ui" (the task window's writer puts the same cell in
// the package): the icon "icon_tb".
bool SaveAmuletGridCell(const std::string& root, const std::string& resolution = "960X640");
// Every layout and the sheet under `root`.
bool WriteAmuletAssets(const std::string& root);

} // namespace uiw

#endif
