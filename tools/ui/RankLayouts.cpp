/*
 * Builds the army window's widget trees in code and saves them, together with a small picture
 * sheet and pet pictures, under an asset root. Each Write function fills a form with kids through
 * P and Bar, then hands the tree to Save, which turns the caller's cuts into LayoutCuts and writes
 * the file. SaveRankAssets runs these writers and then lays the names from ArmySheetFrames out as
 * cells of one sheet. Success travels as a bool, and the first failure stops the later writes.
 */
#include "ui/RankLayouts.h"

#include "ui/HubLayouts.h"
#include "ui/ImageFixture.h"
#include "ui/LayoutTree.h"
#include "ui/OthersHeadLayouts.h"

namespace uiw {

namespace {

// The text is derived from the name, so a button "done" reads "layout done". Other kinds keep
// whatever text MakePiece gave them.
LayoutPiece P(uint8_t kind, const std::string& name, float x, float y, float w, float h)
{
    LayoutPiece p = MakePiece(kind, name, x, y, w, h, true);
    if (kind == kStaticText || kind == kButton || kind == kCheckbox)
        p.text = "layout " + name;
    return p;
}

// The picture has to be one of the names in ArmySheetFrames; rename it in both places, or the bar
// refers to a frame the sheet lacks.
LayoutPiece Bar(const std::string& name, float x, float y, float w, float h)
{
    LayoutPiece p = P(kProgress, name, x, y, w, h);
    p.image = "army_loading_up.png";
    return p;
}

// The cuts are matched against `file`, the bare layout name, and not against `path`, so the target
// folder has no effect on them. For any other layout `c` stays empty and the whole tree is
// written. taskViewHeight is not handled here; WriteArmyLayout reads it itself.
bool Save(const std::string& path, const std::string& file, const LayoutPiece& root, const RankLayoutCuts& cuts)
{
    LayoutCuts c;
    if (cuts.file == file) {
        c.without = cuts.without;
        c.asText = cuts.asText;
    }
    return WriteLayoutTree(root, c).Save(path);
}

}  // namespace

// Gives 35 names: 5 fixed ones, 7 prefixes with a "g" and a "u" picture each, and 16 numbered
// icons. Their order decides which cell each frame gets in SaveRankAssets.
std::vector<std::string> ArmySheetFrames()
{
    std::vector<std::string> names = {"currency_warning.png",     "army_icon_bg_g.png", "army_icon_bg_u.png",
                                      "army_frame_dianjiangcun.png", "army_loading_up.png"};
    for (const char* prefix : {"army_icon_pingming_", "army_icon_wuzhang_", "army_icon_shizhang_",
                               "army_icon_tunzhang_", "army_icon_baijiang_", "army_icon_wubaizhu_",
                               "army_icon_qianfuzhang_"}) {
        names.push_back(std::string(prefix) + "g.png");
        names.push_back(std::string(prefix) + "u.png");
    }
    for (int n = 0; n <= 15; ++n)
        names.push_back("army_icon_" + std::to_string(n) + ".png");
    return names;
}

bool WriteArmyLayout(const std::string& path, const RankLayoutCuts& cuts)
{
    LayoutPiece root = P(kForm, "army", 30, 30, kArmyWidth, kArmyHeight);
    std::vector<LayoutPiece>& k = root.kids;
    k.push_back(P(kCheckbox, "dailyhonor", 20, 530, 120, 40));
    k.push_back(P(kCheckbox, "myrank", 150, 530, 120, 40));
    // The "myrank" page.
    float y = 500;
    for (const char* name : {"present_txt", "nextrank_txt", "loading_txt", "presentably_txt", "nextably_txt"}) {
        k.push_back(P(kStaticText, name, 480, y, 300, 22));
        y -= 24;
    }
    y = 370;
    for (const char* name : {"att_txt", "crit_txt", "spirit_txt", "def_txt", "doge_txt", "attspeed_txt", "life_txt",
                             "power_txt"}) {
        k.push_back(P(kStaticText, name, 480, y, 200, 20));
        y -= 22;
    }
    k.push_back(P(kStaticText, "petintro_txt", 700, 370, 180, 22));
    k.push_back(P(kScroll, "rankflip_area", 20, 20, 600, kArmyTitleViewHeight));
    k.push_back(P(kIcon, "icon", 700, 200, 120, 120));
    k.push_back(P(kStaticText, "petname_txt", 700, 170, 120, 24));
    k.push_back(Bar("army_loading_up1", 480, 520, 300, 12));
    // The "dailyhonor" page.
    k.push_back(P(kButton, "currency_btn413", kArmyOverTabX, kArmyTabY, kArmyTabWidth, kArmyTabHeight));
    k.push_back(P(kButton, "currency_btn412", kArmyGoOnTabX, kArmyTabY, kArmyTabWidth, kArmyTabHeight));
    k.push_back(P(kButton, "currency_btn411", 700, 470, 140, 44));
    k.push_back(P(kButton, "currency_btn_close_u1", 850, 530, 40, 40));
    // A height above zero replaces the default, whatever cuts.file says; zero or a negative value
    // falls back to kArmyTaskViewHeight.
    k.push_back(P(kScroll, "leftflip_area", 20, 100, 422,
                  cuts.taskViewHeight > 0.f ? cuts.taskViewHeight : kArmyTaskViewHeight));
    k.push_back(P(kScroll, "flip_area", 460, 60, 420, kArmyRewardViewHeight));
    k.push_back(P(kStaticText, "gotrank_txt", 20, 60, 200, 22));
    k.push_back(P(kStaticText, "viprank_txt", 230, 60, 200, 22));
    k.push_back(P(kStaticText, "taskper_txt", 20, 30, 200, 22));
    k.push_back(Bar("currency_frame_load1", 230, 35, 200, 12));
    // The marks stay put when taskViewHeight changes. At the default height the task area ends at
    // 100 + 360 = 460, just below this mark at 465.
    k.push_back(P(kStaticImage, "currency_icon_up1", 220, 465, 20, 10));
    k.push_back(P(kStaticImage, "currency_icon_d1", 220, 95, 20, 10));
    k.push_back(P(kStaticImage, "currency_icon_left1", 10, 80, 10, 20));
    k.push_back(P(kStaticImage, "currency_icon_right1", 625, 80, 10, 20));
    for (const char* name : {"option_txt", "intro2_txt", "intro1_txt", "static_txt", "reset_txt", "spend_txt",
                             "static_name"})
        k.push_back(P(kStaticText, name, 460, 10, 200, 18));
    return Save(path, "army.ui", root, cuts);
}

bool WriteArmyTaskRowLayout(const std::string& path, const RankLayoutCuts& cuts)
{
    // 422 is also the width of "leftflip_area" in WriteArmyLayout, so a row spans the area from
    // side to side.
    LayoutPiece root = P(kForm, "army_lefttask", 0, 0, 422, 90);
    root.kids = {P(kButton, "currency_frame_91", 0, 0, 300, 90), P(kButton, "done", 320, 20, 90, 44),
                 P(kStaticText, "static_txt1", 10, 60, 200, 22), P(kStaticText, "static_txt2", 220, 60, 80, 22),
                 P(kStaticText, "static_txt3", 10, 35, 200, 22), P(kStaticText, "static_txt4", 10, 10, 300, 22)};
    return Save(path, "army_lefttask.ui", root, cuts);
}

bool WriteArmyTitleCellLayout(const std::string& path, const RankLayoutCuts& cuts)
{
    LayoutPiece root = P(kForm, "army_myrank_form1", 0, 0, 121, 147);
    root.kids = {P(kIcon, "icon", 10, 10, 100, 127)};
    return Save(path, "army_myrank_form1.ui", root, cuts);
}

bool WriteArmyRewardRowLayout(const std::string& path, const RankLayoutCuts& cuts)
{
    // "receive" and "army_icon_received1" share one rectangle, so they overlap unless one of them
    // is hidden.
    LayoutPiece root = P(kForm, "army_rightitem", 0, 0, 501, 77);
    root.kids = {P(kStaticText, "required_txt", 200, 40, 180, 22), P(kButton, "receive", 390, 16, 100, 44),
                 P(kStaticImage, "army_icon_received1", 390, 16, 100, 44)};
    return Save(path, "army_rightitem.ui", root, cuts);
}

bool WriteRankNoticeLayout(const std::string& path, const RankLayoutCuts& cuts)
{
    LayoutPiece root = P(kForm, "task_taofa_reward", 280, 180, 400, 280);
    root.kids = {P(kButton, "currency_btn_long_u1", 130, 20, 140, 44),
                 P(kButton, "currency_btn_close_u1", 360, 240, 36, 36),
                 P(kStaticImage, "task_frame_taofa11", 20, 120, 100, 100)};
    for (int i = 1; i <= 4; ++i)
        root.kids.push_back(P(kStaticText, "static_txt" + std::to_string(i), 140, 230 - 30.f * i, 240, 24));
    return Save(path, "task_taofa_reward.ui", root, cuts);
}

// `resolution` only picks the layouts' folder; the sheet and the pictures go to fixed places under
// `root`. A failed write leaves the files written before it in place.
bool SaveRankAssets(const std::string& root, const RankLayoutCuts& cuts, const std::string& resolution,
                    bool iconSheets)
{
    const std::string dir = root + "/ui/" + resolution + "/";
    bool ok = WriteArmyLayout(dir + "army.ui", cuts) && WriteArmyTaskRowLayout(dir + "army_lefttask.ui", cuts) &&
              WriteArmyTitleCellLayout(dir + "army_myrank_form1.ui", cuts) &&
              WriteArmyRewardRowLayout(dir + "army_rightitem.ui", cuts) && WriteItemsBarLayout(dir + "itemsbar.ui") &&
              WriteRankNoticeLayout(dir + "task_taofa_reward.ui", cuts);
    std::vector<SheetFrame> frames;
    int x = 0, y = 0;
    // Cells of 16 pixels fill rows of eight, so the ninth name gets x = 0, y = 16. The 35 names
    // take five rows, 80 of the image's 128 pixels in height; past 64 names the cells would lie
    // outside it.
    for (const std::string& name : ArmySheetFrames()) {
        SheetFrame f;
        f.name = name;
        f.x = x;
        f.y = y;
        f.w = f.h = 16;
        x += 16;
        if (x >= 128) {
            x = 0;
            y += 16;
        }
        frames.push_back(f);
    }
    ok = ok && SaveBytes(root + "/ui/army.pvr", TinyImage(128, 128)) &&
         SaveText(root + "/ui/army.plist", SheetPlist("army.pvr", frames));
    // Testing `ok` in the condition skips the pictures after an earlier failure and ends the loop
    // at the first one that can't be saved.
    for (int n = 0; ok && n <= 15; ++n)
        ok = SaveBytes(root + "/pet_show/" + std::to_string(n) + ".png.bt", TinyImage(16, 16));
    return ok && (!iconSheets || SaveRewardIconSheets(root));
}

} // namespace uiw
