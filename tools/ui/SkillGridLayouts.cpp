/*
 * Writes the five grid button forms, the swap panel, its cell template and the two sheets they
 * draw from. Each layout function hands WriteFlat a form rectangle and a list of widgets, and
 * passes omit through unread. Both sheets go through Sheet, which places square frames in the
 * order of the names and gives them to ExtendSheet. WriteSkillGridAssets runs the whole set and
 * stops at the first write that fails.
 */
#include "ui/SkillGridLayouts.h"

#include "ui/FlatLayout.h"
#include "ui/ImageFixture.h"

namespace uiw {

namespace {

using namespace flat;

bool Sheet(const std::string& plist, const std::string& textureName, const std::vector<std::string>& names, int side)
{
    std::vector<SheetFrame> frames;
    int x = 0;
    for (const std::string& name : names) {
        SheetFrame f;
        f.name = name;
        f.x = x % 1024;
        f.y = x / 1024 * side;
        f.w = side;
        f.h = side;
        x += side;
        frames.push_back(f);
    }
    return ExtendSheet(plist, textureName, frames, 1024, 1024);
}

} // namespace

bool WriteSkillGridLayout(const std::string& path, int number, const std::vector<std::string>& omit)
{
    // Number 1 stands at x 520 and number 5 at 520 + 72 * 4 = 808. The number is not checked here,
    // so the caller keeps it in 1-5.
    const float x = kSkillGridX + kSkillGridStep * static_cast<float>(number - 1);
    // The icon is inset by 2 on each side, which leaves 60 x 60, the frame size of the skill
    // pictures.
    return WriteFlat(path, Rect("main_skillgrid" + std::to_string(number), x, kSkillGridY, kSkillGridSize, kSkillGridSize),
                     {{kImg, "currency_grid", 0, 0, kSkillGridSize, kSkillGridSize, "currency_grid.png"},
                      {kIco, "icon", 2, 2, kSkillGridSize - 4, kSkillGridSize - 4}},
                     omit);
}

bool WriteSkillSwapLayout(const std::string& path, const std::vector<std::string>& omit)
{
    // "form1" is 360 wide, which is five cells of 72, and its 216.5 height takes three rows. It
    // ends at 236.5, just below the clear button at 240.
    return WriteFlat(path, Rect("main_skillex", kSkillSwapX, kSkillSwapY, 400, 300),
                     {{kImg, "currency_frame_skillex", 0, 0, 400, 300, ""},
                      {kText, "static_txt1", 20, 260, 300, 24},
                      {kBtn, "currency_btn_close_u1", 360, 260, 36, 36, ""},
                      {kBtn, "currency_btn411", 150, 240, 100, 30, ""},
                      {kSub, "form1", kSkillSwapFormX, kSkillSwapFormY, kSkillSwapFormW, kSkillSwapFormH}},
                     omit);
}

bool WriteSkillCellLayout(const std::string& path, const std::vector<std::string>& omit)
{
    return WriteFlat(path, Rect("player_mounts_jinengtubiao", 0, 0, kSkillCellSize, kSkillCellSize),
                     {{kImg, "currency_grid_611", 0, 0, kSkillCellSize, kSkillCellSize, kSkillCellGround},
                      {kIco, "icon_jineng", kSkillCellIconX, kSkillCellIconY, kSkillCellIconSize, kSkillCellIconSize}},
                     omit);
}

std::vector<std::string> SkillGridCurrencyFrames()
{
    // The order sets the place in the sheet: with sides of 64 the frames start at x 0, 64, 128 and
    // 192.
    return {"currency_grid_mask.png", "currency_warning.png", kSkillCellGround, "currency_grid.png"};
}

bool WriteSkillGridCurrencySheet(const std::string& root)
{
    return Sheet(root + "/ui/currency2.plist", "currency2.pvr", SkillGridCurrencyFrames(), 64);
}

bool WriteSkillIconSheet(const std::string& root, const std::vector<int>& skillIds,
                         const std::vector<std::string>& moreFrames)
{
    std::vector<std::string> pictures;
    for (int id : skillIds)
        pictures.push_back("skill_60_" + std::to_string(id) + ".png");
    pictures.insert(pictures.end(), moreFrames.begin(), moreFrames.end());
    return Sheet(root + "/icon/skillicon.plist", "skillicon.pvr", pictures, 60);
}

bool WriteSkillGridAssets(const std::string& root, const std::vector<int>& skillIds)
{
    const std::string ui = root + "/ui/960X640/";
    for (int n = 1; n <= 5; ++n)
        if (!WriteSkillGridLayout(ui + "main_skillgrid" + std::to_string(n) + ".ui", n))
            return false;
    // Files written before a failure stay on disk.
    return WriteSkillSwapLayout(ui + "main_skillex.ui") && WriteSkillCellLayout(ui + "player_mounts_jinengtubiao.ui") &&
           WriteSkillGridCurrencySheet(root) && WriteSkillIconSheet(root, skillIds);
}

} // namespace uiw
