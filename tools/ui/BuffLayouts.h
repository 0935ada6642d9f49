#ifndef VALTO_TOOLS_UI_BUFFLAYOUTS_H
#define VALTO_TOOLS_UI_BUFFLAYOUTS_H
// The layouts of the hero's buff bar, buff tip and debuff row, as the game reads them
// ("ui/960X640/<file>"), and their sprite sheets. Every text reads "layout " + its name.
//
// Buff bar:
//   "buffbox_btn.ui" (60 x 60 at (700, 560)): button "mainUI_btn_buff_u1", digit images
//     "currency_no_2_11" (tens) and "currency_no_2_21" (ones);
//   "buffbox_box.ui" (320 x 260 at (560, 280)): close "currency_btn_close_u21", scroll
//     area "flip_area1" (300 x 200 at (10, 10));
//   "buffbox_box_form.ui" (300 x 200): the panel's content, five 60-unit cells wide;
//   "buffbox_icon.ui" (60 x 60): icon "icon1".
// Buff tip: "buffbox_tips.ui" (300 x 240 at (330, 200)): close "currency_btn_close_u21",
//   texts "static_txt1" (name), "static_txt2" (time), scroll area "flip_area1"
//   (260 x 140 at (20, 20)); "buffbox_txt.ui" (260 x 100): text "static_txt1".
// Debuff row: "debuff_form.ui" (960 x 640, takes no touches); "debuff.ui" (60 x 60):
//   text "static_txt".

#include <string>
#include <vector>

namespace uiw {

std::vector<std::string> BuffLayoutFiles();
// One of them with the named widgets left out; false for an unknown file.
bool SaveBuffLayout(const std::string& root, const std::string& file,
                    const std::vector<std::string>& omit = std::vector<std::string>());
bool SaveBuffLayouts(const std::string& root);

// "icon/buff.plist" over "icon/buff.pvr" with the frames "buff_36_<name>.png" (36 x 36).
bool SaveBuffSheet(const std::string& root, const std::vector<std::string>& icons);
// "icon/skillicon.plist" over "icon/skillicon.pvr" with the frames "skill_60_<name>.png"
// (60 x 60): the sheet the game world keeps loaded, which the debuff row draws from.
bool SaveDebuffIconSheet(const std::string& root, const std::vector<std::string>& icons);

} // namespace uiw

#endif
