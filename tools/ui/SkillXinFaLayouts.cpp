/*
 * Writes the XinFa page, its tip, the nine star maps and a sheet for each map. StarMapNames and
 * StarMapStars are parallel tables, read at map - 1 for maps 1 to 9; the name also makes the file,
 * form and sheet names. The layouts are widget lists given to WriteFlat, and WriteXinFaSheet saves
 * a texture with its plist. WriteXinFaAssets runs them in turn and stops at the first failure.
 */
#include "ui/SkillXinFaLayouts.h"

#include "ui/FlatLayout.h"
#include "ui/ImageFixture.h"

namespace uiw {

using namespace flat;

const std::vector<std::string>& StarMapNames()
{
    static const std::vector<std::string> names = {"qiuniu", "yazi", "chaofeng", "pulao", "suanni",
                                                   "baxia",  "bian", "fuxi",     "chiwen"};
    return names;
}

const std::vector<int>& StarMapStars()
{
    // One count for each name above, in the same order. The counts are multiples of five, so each
    // map ends with a full row.
    static const std::vector<int> stars = {15, 15, 15, 20, 20, 20, 25, 25, 25};
    return stars;
}

std::string LitStarFrame(const std::string& map) { return map + ".png"; }

std::vector<std::string> XinFaCommonFrames()
{
    return {"skill_btn_lianzhu1.png", "skill_btn_lianzhu3.png", kXinFaBarFrame};
}

bool WriteXinFaPageLayout(const std::string& path, const std::vector<std::string>& omit)
{
    // The bar and its ground share one rectangle, so they must be moved together.
    std::vector<Widget> widgets = {
        {kArea, "xinfa_flip_area", 20, 60, kStarMapPageW, kStarMapPageH},
        {kText, "zhenqi_txt2", 600, 400, 100, 20},
        {kText, "money_txt2", 600, 370, 100, 20},
        {kBtn, "skill_btn_jihuo_u1", 640, 40, 100, 40, ""},
        {kBar, "currency_frame_load1", 200, 20, 300, 16, kXinFaBarFrame},
        {kImg, "currency_frame_loadground1", 200, 20, 300, 16, ""},
        {kText, "static_txtloading", 200, 40, 300, 16},
        {kImg, "currency_icon_zhenqi12", kZhenQiIconX, kZhenQiIconY, 24, 24, ""},
        {kImg, "currency_icon_left2", 0, 200, 16, 32, ""},
        {kImg, "currency_icon_right2", 552, 200, 16, 32, ""},
        {kImg, "currency_icon_up1", 280, 384, 32, 16, ""},
        {kImg, "currency_icon_d2", 280, 40, 32, 16, ""},
    };
    const char* const captions[] = {"requiretongbi_txt", "probability_txt", "requirezhenqi_txt", "requirelevel_txt",
                                    "allability_txt",    "att_txt",         "def_txt",           "life_txt",
                                    "neili_txt",         "tili_txt",        "crit_txt",          "doge_txt"};
    // Captions go down by 22 in the order of the array: the first at 340, the twelfth at 340 - 22
    // * 11 = 98.
    float y = 340;
    for (const char* name : captions) {
        widgets.push_back({kText, name, 560, y, 80, 18});
        y -= 22;
    }
    const char* const values[] = {"requiretongbinum_txt", "requireprobabilitynum_txt", "requirezhenqinum_txt",
                                  "requirelevelnum_txt",  "attnum_txt",                "defnum_txt",
                                  "lifenum_txt",          "neilinum_txt",              "tilinum_txt",
                                  "critnum_txt",          "dogenum_txt"};
    // Back to the top for the second column; without this the values would start at 76, below the
    // last caption.
    y = 340;
    for (const char* name : values) {
        widgets.push_back({kText, name, 650, y, 100, 18});
        y -= 22;
    }
    return WriteFlat(path, Rect("xinfa_form", 0, 0, 780, 440), widgets, omit);
}

bool WriteXinFaTipsLayout(const std::string& path, const std::vector<std::string>& omit)
{
    // The edge images are 12 wide and the left texts start at 14, clear of the left one. The
    // lowest line holds two texts, "static_txt3" and "static_txt4".
    return WriteFlat(path, Rect("skill_xinfa_tips", 0, 0, kStarTipW, kStarTipH),
                     {{kImg, "skill_frame_dx_r1", 0, 30, 12, 24, ""},
                      {kImg, "skill_frame_dx_l1", kStarTipW - 12, 30, 12, 24, ""},
                      {kText, "static_txt1", 14, 66, 170, 18},
                      {kText, "static_txt2", 14, 46, 170, 18},
                      {kText, "static_txt3", 14, 26, 100, 18},
                      {kText, "static_txt4", 120, 26, 60, 18}},
                     omit);
}

bool WriteStarMapLayout(const std::string& path, int map, const std::vector<std::string>& omit)
{
    // Checked before the tables are read, since operator[] on a vector checks nothing.
    if (map < 1 || map > 9)
        return false;
    std::vector<Widget> widgets = {{kIco, "icon", 10, 10, 48, 48}};
    for (int k = 1; k <= StarMapStars()[map - 1]; ++k) {
        // Five stars make a row, and rows go down from kStarTopY. Star 7 has (7 - 1) % 5 = 1 and
        // (7 - 1) / 5 = 1: second column, second row.
        const float x = kStarX + kStarStepX * static_cast<float>((k - 1) % 5);
        const float y = kStarTopY - kStarStepY * static_cast<float>((k - 1) / 5);
        widgets.push_back({kIco, "icon" + std::to_string(k), x, y, kStarSize, kStarSize});
    }
    return WriteFlat(path, Rect(StarMapNames()[map - 1], 0, 0, kStarMapPageW, kStarMapPageH), widgets, omit);
}

bool WriteXinFaSheet(const std::string& root, const std::string& plist, const std::vector<std::string>& names)
{
    // The last six characters are cut without a look, so plist must end in ".plist". From
    // "ui/skill_yazi.plist" come the base "ui/skill_yazi" and the texture name "skill_yazi.pvr".
    const std::string base = plist.substr(0, plist.size() - std::string(".plist").size());
    const std::string texture = base.substr(base.find_last_of('/') + 1) + ".pvr";
    const std::vector<SheetFrame> frames = FrameStrip(names, 32, 32);
    // The image is 256 x 32, room for eight frames of 32; a star map uses three.
    return SaveBytes(root + "/" + base + ".pvr", TinyImage(256, 32)) &&
           SaveText(root + "/" + plist, SheetPlist(texture, frames));
}

bool WriteStarMapSheet(const std::string& root, int map)
{
    if (map < 1 || map > 9)
        return false;
    const std::string& name = StarMapNames()[map - 1];
    return WriteXinFaSheet(root, "ui/skill_" + name + ".plist",
                           {"skill_btn_" + name + "_u.png", "skill_btn_" + name + "_d.png", LitStarFrame(name)});
}

// The frames of XinFaCommonFrames, the page's bar picture among them, go into no sheet here.
bool WriteXinFaAssets(const std::string& root)
{
    const std::string ui = root + "/ui/960X640/";
    if (!WriteXinFaPageLayout(ui + "xinfa_form.ui") || !WriteXinFaTipsLayout(ui + "skill_xinfa_tips.ui"))
        return false;
    for (int map = 1; map <= 9; ++map)
        if (!WriteStarMapLayout(ui + StarMapNames()[map - 1] + ".ui", map) || !WriteStarMapSheet(root, map))
            return false;
    return true;
}

} // namespace uiw
