#ifndef VALTO_TOOLS_UI_TIPSPETLAYOUTS_H
#define VALTO_TOOLS_UI_TIPSPETLAYOUTS_H
// The layouts of the pet, pet skill, ring, artifact, four-beasts, strengthening-suit and
// jade-seal tips, as the game reads them ("ui/960X640/<file>"), and the tip sheet.
// Every text reads "layout " + its name.
//
//   "pettips.ui" (300 x 200): "abl_txt1".."abl_txt3", "skill_txt", image
//     "currency_grid_611", "intro_txt2", "intro_txt1", "name_txt";
//   "passiveskilltips.ui" (300 x 300 at (330, 170)): close "currency_btn_close_u1", icon
//     "icon", "intro_txt", "namelevel_txt", "skilltype_txt", "intro_txt1";
//   "ringtips.ui" (300 x 420): "itemname_txt", "use_txt", close "currency_btn_close_u1",
//     "static_txt12", "static_txt13", icon "icon1", scroll list "flip_area" (260 x 200),
//     marks "currency_icon_up1", "currency_icon_d1";
//   "ringtips_flip.ui" (260 x 440): "static_txt1".."static_txt11";
//   "task_shenqi_tips.ui" (400 x 500 at (280, 70)): "static_txt1".."static_txt14";
//   "silingfuti_tips1.ui" (440 x 400 at (260, 120)): icon "icon1", "static_txt2".."static_txt10",
//     close "currency_btn_close_u21";
//   "silingfuti_tips2.ui" (440 x 400 at (260, 120)): icon "icon1", "static_txt2".."static_txt4",
//     close "currency_btn_close_u21", scroll list "flip_area1" (407 x 260), marks
//     "currency_icon_d1", "currency_icon_up1";
//   "itemsbar.ui" (407 x 10): no widgets, the four-beasts list's container;
//   "qh_suit_tips.ui" (420 x 460 at (270, 90)): "static_txt0".."static_txt8",
//     "else_txt1".."else_txt8", "name_txt", "else_txt", close "currency_btn_close_u21";
//   "country_zhengba_yuxi.ui" (300 x 400 at (330, 120)): "static_txt", "static_txt2".."static_txt9".

#include <string>
#include <vector>

namespace uiw {

std::vector<std::string> TipsPetLayoutFiles();
// One of them with the named widgets left out; false for an unknown file.
bool SaveTipsPetLayout(const std::string& root, const std::string& file,
                       const std::vector<std::string>& omit = std::vector<std::string>());
bool SaveTipsPetLayouts(const std::string& root);

// "ui/tips.plist" (texture "ui/tips.vimg") with "item_baiyinv.png" and the item
// pictures "item_<n>.png" of the numbers.
bool SaveTipsPetSheet(const std::string& root, const std::vector<int>& itemIcons);

} // namespace uiw

#endif
