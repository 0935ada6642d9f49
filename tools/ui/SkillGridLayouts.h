#ifndef VALTO_TOOLS_UI_SKILLGRIDLAYOUTS_H
#define VALTO_TOOLS_UI_SKILLGRIDLAYOUTS_H

// Layouts of the battle skill grid and its slot swap panel, with the widget names the
// panels look up: the five grid button forms "ui/main_skillgrid1.ui" ... "5" (a ground
// "currency_grid" under the tapped "icon"), the swap panel "ui/main_skillex.ui" (close
// and clear buttons, title "static_txt1", cell container "form1") and its cell template
// "ui/player_mounts_jinengtubiao.ui"; plus the sheets they draw from. Names in `omit`
// are left out, so a test can build a window that lacks one.

#include <string>
#include <vector>

namespace uiw {

// Grid buttons stand in a row along the lower edge (design pixels).
const float kSkillGridX = 520.f, kSkillGridY = 20.f, kSkillGridStep = 72.f, kSkillGridSize = 64.f;
// The swap panel and its container; cells are kSkillCellSize square.
const float kSkillSwapX = 250.f, kSkillSwapY = 150.f;
const float kSkillSwapFormX = 20.f, kSkillSwapFormY = 20.f, kSkillSwapFormW = 360.f, kSkillSwapFormH = 216.5f;
const float kSkillCellSize = 72.f;
const float kSkillCellIconX = 6.f, kSkillCellIconY = 4.f, kSkillCellIconSize = 60.f;
// The ground picture of a swap cell.
const char* const kSkillCellGround = "currency_grid_611.png";

// number 1-5.
bool WriteSkillGridLayout(const std::string& path, int number, const std::vector<std::string>& omit = {});
bool WriteSkillSwapLayout(const std::string& path, const std::vector<std::string>& omit = {});
bool WriteSkillCellLayout(const std::string& path, const std::vector<std::string>& omit = {});

// "ui/currency2.plist" over "currency2.pvr" with the grid's mask and warning frames and the
// cell ground (the login loads it).
bool WriteSkillGridCurrencySheet(const std::string& root);
// "icon/skillicon.plist" over "skillicon.pvr" with the picture "skill_60_<id>.png" of each
// id (the game world loads it), and any further frames named.
bool WriteSkillIconSheet(const std::string& root, const std::vector<int>& skillIds,
                         const std::vector<std::string>& moreFrames = {});
// The frames the grid and the swap panel draw from the currency sheet.
std::vector<std::string> SkillGridCurrencyFrames();

// Every layout above under `root` + "/ui/960X640/" and the sheets.
bool WriteSkillGridAssets(const std::string& root, const std::vector<int>& skillIds);

} // namespace uiw

#endif
