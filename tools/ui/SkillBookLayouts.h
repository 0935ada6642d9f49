#ifndef VALTO_TOOLS_UI_SKILLBOOKLAYOUTS_H
#define VALTO_TOOLS_UI_SKILLBOOKLAYOUTS_H

// Layouts of the skill book window, its two skill-list pages and the new-skill notice,
// with their sheets, as the game reads them ("ui/960X640/<file>"):
// "skill.ui" (860 x 560 at (50, 40)): close "currency_btn_close_u1", help
//   "currency_btn_bangzhu_d2", texts "static_txt" and "loading", and the tab "lable"
//   holding the labels "skill_btn_jineng_u1" ... "u3" and "skill_btn_jingjie_u1" with
//   their page containers "mozi_form", "xinfa_form", "xinfaskill_form" and
//   "wuxuejingjie" (first label with first container); the first label is selected.
// "mozi_form.ui" / "xinfaskill_form.ui": the introduction "moziskillintro_txt" /
//   "longyuanskillintro_txt", "zhenqi_txt1" / "zhenqi_txt3", "money_txt1" /
//   "money_txt3", the scroll area "mozi_flip_area" / "xinfaskill_flip_area"
//   (kSkillBookAreaW x kSkillBookAreaH) and its marks "currency_icon_up1" and
//   "currency_icon_d1" / "currency_icon_d2".
// "skill_newskill.ui": close "currency_btn_hyaline1", texts "static_txt1" and
//   "static_txt2", image "icon1".
// Besides: the list container "itemsbar.ui" and the entry "skillbtn.ui" of the other
// writers, and the sheet "ui/skill.plist" over "skill.pvr".

#include <string>
#include <vector>

namespace uiw {

const float kSkillBookAreaW = 420.f, kSkillBookAreaH = 360.f;
// The notice's y in its layout; the notice places itself at 170 design pixels.
const float kSkillNoticeLayoutY = 400.f;
// The frames of "ui/skill.plist": the book's, the heart-method page's and the bless bar.
std::vector<std::string> SkillBookSheetFrames();

// The files above that this writer owns, by file name.
std::vector<std::string> SkillBookLayoutFiles();
// One of them with the named widgets left out; false for an unknown file.
bool SaveSkillBookLayout(const std::string& root, const std::string& file,
                         const std::vector<std::string>& omit = std::vector<std::string>());
bool WriteSkillBookSheet(const std::string& root);

// Every layout and sheet above under `root` (layouts in "ui/960X640/").
bool WriteSkillBookAssets(const std::string& root);

} // namespace uiw

#endif
