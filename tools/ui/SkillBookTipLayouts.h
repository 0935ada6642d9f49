#ifndef VALTO_TOOLS_UI_SKILLBOOKTIPLAYOUTS_H
#define VALTO_TOOLS_UI_SKILLBOOKTIPLAYOUTS_H
// The layouts of the skill book's tips and entry and of the marriage skill tips, as the
// game reads them ("ui/960X640/<file>"). Every text reads "layout " + its name.
//
// "activeskilltips.ui" (600 x 400 at (180, 120)): scroll list "flip_area" (260 x 200
//   at (20, 40)) with marks "currency_icon_up1", "currency_icon_d2", icon "icon", close
//   "currency_btn_close_u1", texts "namelevel_txt", "skilltype_txt", "intro_txt"; the
//   ten slot icons "icon1" ... "icon10" (50 x 50, two columns of five on the right),
//   each with "num_txt<n>", "register<n>_txt" and "register<n>_txt1".
//   Its content is "activesskilltipsflip.ui" of the skill-key tips.
// "passiveskilltips.ui" (300 x 300 at (330, 170)): close "currency_btn_close_u1", icon
//   "icon", texts "namelevel_txt", "skilltype_txt", "intro_txt", "intro_txt1".
// "skillbtn.ui" (400 x 80): texts "skilllevelno_txt", "skilllevel_txt", "skilltip_txt"
//   (200 wide), "skillname_txt", "shortnum_txt", "level_txt"; button
//   "currency_btn_banner3_d1"; icon "icon".
// "levelup.ui" (320 x 300 at (320, 170)): buttons "levelup_btn", "cancel_btn"; value
//   texts "levelupto_txt", "nextlevel_txt", "levelrequiednum_txt",
//   "zhenqirequirednum_txt", "tongbirequirednum_txt", "probabilitynum_txt"; captions
//   "intro_txt", "requird_txt", "levelrequired_txt", "zhenqirequired_txt",
//   "tongbirequired_txt", "probability_txt".
// "wedding_skill_tips.ui" (300 x 120): text "static_txt1" (280 wide).
// "wedding_ringskill.ui" (300 x 240): close "currency_btn_close_u21", icon "icon1",
//   texts "static_txt1", "static_txt3" ... "static_txt9".
// "wedding_actskill.ui" (300 x 360 at (330, 140)): scroll list "flip_area", texts
//   "namelevel_txt", "skilltype_txt", icon "icon", close "currency_btn_close_u1".

#include <string>
#include <vector>

namespace uiw {

// The layout files above (the shared scroll content included), by file name.
std::vector<std::string> SkillBookTipLayoutFiles();
// One of them with the named widgets left out; false for an unknown file.
bool SaveSkillBookTipLayout(const std::string& root, const std::string& file,
                            const std::vector<std::string>& omit = std::vector<std::string>());
bool SaveSkillBookTipLayouts(const std::string& root);

} // namespace uiw

#endif
