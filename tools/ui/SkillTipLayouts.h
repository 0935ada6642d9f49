#ifndef VALTO_TOOLS_UI_SKILLTIPLAYOUTS_H
#define VALTO_TOOLS_UI_SKILLTIPLAYOUTS_H
// The layouts of the skill tips, as the game reads them ("ui/960X640/<file>"), and the
// skill-picture sheet. Every text reads "layout " + its name.
//
// Skill-key tips (300 x 360 at (330, 140)):
//   "horseweapon_skilltip.ui": scroll list "flip_area" (260 x 200 at (20, 40)), icon
//     "icon", close "currency_btn_close_u1", texts "namelevel_txt", "skilltype_txt",
//     marks "currency_icon_up1", "currency_icon_d1";
//   "activesskilltipsflip.ui" (260 x 320, the list's content): the texts "neili_txt",
//     "neilinum_txt", "colddown_txt", "colddownnum_txt", "addattack_txt",
//     "addattacknum_txt", "superattack_txt", "superattacknum_txt", "intro_txt";
//   "horseweapon_activityskilltip.ui": icon "icon_tbmc", close, "namelevel_txt",
//     "skilltype_txt", "static_txt6", "static_txt7", "static_txt10";
//   "horseweapon_passiveskilltip.ui": icon "icon", close, "namelevel_txt",
//     "skilltype_txt", "intro_txt".
// Mount skill tip: "player_mounts_tips.ui" (icon "icon_tbmc", close
//   "currency_btn_close_u1", "skilltype_txt", "namelevel_txt", scroll list "flip_area"
//   260 x 200, marks "currency_icon_u11", "currency_icon_d11") and its four variants
//   (260 x 300): "player_mounts_tips_ymj.ui", "_yzsxfd.ui", "_kjxsj.ui" (with the gauge
//   "currency_frame_load1"), "_swjh.ui", each with the rows its variant fills.
// Slot skill tips (280 x 200): "hufu_tips_jineng.ui" and "anqi_tips_jineng.ui" (the
//   latter with the close "currency_btn_close_u21"): "static_txt4", "static_txt1",
//   icon "form1", "static_txt2", "static_txt3".

#include <string>
#include <vector>

namespace uiw {

// The layout files above, by file name.
std::vector<std::string> SkillTipLayoutFiles();
// One of them with the named widgets left out; false for an unknown file.
bool SaveSkillTipLayout(const std::string& root, const std::string& file,
                        const std::vector<std::string>& omit = std::vector<std::string>());
bool SaveSkillTipLayouts(const std::string& root);

// "ui/skillicon.plist" with the frames "skill_60_<id>.png" (60 x 60) of the ids and the
// gauge "skilltip_bar.png" of the mount tip.
bool SaveSkillIconSheet(const std::string& root, const std::vector<int>& skillIds);

} // namespace uiw

#endif
