#ifndef VALTO_TOOLS_UI_SKILLXINFALAYOUTS_H
#define VALTO_TOOLS_UI_SKILLXINFALAYOUTS_H

// Layouts of the heart-method page, its star tip and the nine star-map pages, with their sheets.
//  - "ui/xinfa_form.ui": the page with its amounts, requirement texts, captions, the seven
//    sums, the activate button, the progress bar with its ground and label, the true-qi icon,
//    the four edge marks and the star-map scroll area "xinfa_flip_area" (one page wide);
//  - "ui/skill_xinfa_tips.ui": the star tip, texts "static_txt1" to "static_txt4" and the two
//    pointer images;
//  - "ui/<map>.ui" for the nine maps (qiuniu ... chiwen): the map icon "icon" and the star icons
//    "icon1" ... in rows of five from the top left;
//  - "ui/skill_<map>.plist" over "skill_<map>.pvr": the map icon's past and current pictures
//    "skill_btn_<map>_u.png" / "_d.png" and the lit-star picture "<map>.png".
// Names in `omit` are left out, so a test can build a page that lacks one.

#include <string>
#include <vector>

namespace uiw {

// Design sizes: a star-map page, the tip, the star grid.
const float kStarMapPageW = 528.f, kStarMapPageH = 320.f;
const float kStarTipW = 200.f, kStarTipH = 90.f;
const float kStarX = 40.f, kStarStepX = 100.f, kStarTopY = 260.f, kStarStepY = 50.f, kStarSize = 30.f;
// Where the true-qi icon of the page stands.
const float kZhenQiIconX = 30.f, kZhenQiIconY = 380.f;

// The nine map names in map order, and the star counts.
const std::vector<std::string>& StarMapNames();
const std::vector<int>& StarMapStars();
// The picture a lit star of a map shows: the star table's first column, the map's name, plus ".png".
std::string LitStarFrame(const std::string& map);
// The progress bar draws a frame of the skill book's sheet "ui/skill.plist", which the hub
// loads before the book: a bar without its frame would fail the whole page.
const char* const kXinFaBarFrame = "skill_bg.png";
// The frames the page takes from that sheet: the two next-star pictures and the bar's.
std::vector<std::string> XinFaCommonFrames();

bool WriteXinFaPageLayout(const std::string& path, const std::vector<std::string>& omit = {});
bool WriteXinFaTipsLayout(const std::string& path, const std::vector<std::string>& omit = {});
// map 1-9.
bool WriteStarMapLayout(const std::string& path, int map, const std::vector<std::string>& omit = {});
bool WriteStarMapSheet(const std::string& root, int map);
// A sheet of the frames named, as "<plist>" over "<plist without .plist>.pvr" under root.
bool WriteXinFaSheet(const std::string& root, const std::string& plist, const std::vector<std::string>& frames);

// Every layout and sheet above under `root` (layouts in "ui/960X640/").
bool WriteXinFaAssets(const std::string& root);

} // namespace uiw

#endif
