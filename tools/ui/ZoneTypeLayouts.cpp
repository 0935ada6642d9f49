/*
 * Builds the HUD and notice windows of several zone types, with the sheets that go with them, and
 * writes both under root/ui. Each form is composed from pieces made by P, passed to
 * WriteLayoutTree with a LayoutCuts naming the widgets to leave out, and saved. The monster HUD
 * and the drill windows come from maps built once, while the maze, wave, prison and plum forms are
 * rebuilt for each save. SaveZoneTypeAssets runs all of it in sequence and gives up at the first
 * failure.
 */
#include "ui/ZoneTypeLayouts.h"

#include <map>

#include "ui/ImageFixture.h"
#include "ui/LayoutTree.h"

namespace uiw {

namespace {

// Only static texts get a text here. Buttons come back without one, and a caller that wants a
// caption sets it, as PlumButton and DrillResult do. The unnamed namespace keeps this P apart from
// the one in ZoneCardLayouts.cpp, which labels buttons too.
LayoutPiece P(uint8_t kind, const std::string& name, float x, float y, float w, float h)
{
    LayoutPiece p = MakePiece(kind, name, x, y, w, h, kind != kStaticText && kind != kStaticImage);
    if (kind == kStaticText)
        p.text = "layout " + name;
    return p;
}

LayoutPiece MonsterHud()
{
    LayoutPiece root = P(kForm, kStoryMonsterHudForm, 10, 380, 240, 120);
    LayoutPiece picture = P(kStaticImage, "zone_boss_20103", 6, 40, 64, 64);
    // Set before the piece goes into root.kids, which takes a copy; a later change to picture
    // would not reach the tree.
    picture.c.isVisible = false;
    root.kids = {picture,
                 P(kStaticText, "static_txt_mc", 76, 92, 150, 18),
                 P(kStaticText, "static_txt_sl", 76, 70, 150, 18),
                 P(kStaticText, "static_txt3", 6, 24, 80, 16),
                 P(kStaticText, "static_txt4", 90, 24, 60, 16),
                 P(kStaticText, "static_txt5", 6, 4, 80, 16),
                 P(kStaticText, "static_txt6", 90, 4, 60, 16)};
    return root;
}

// Holds the monster HUD alone. The other zone types have save functions of their own, so
// ZoneTypeLayoutFiles does not list their files and SaveZoneTypeLayout returns false for them.
const std::map<std::string, LayoutPiece>& Layouts()
{
    static const std::map<std::string, LayoutPiece> layouts = {{kStoryMonsterHudLayout, MonsterHud()}};
    return layouts;
}

} // namespace

std::vector<std::string> ZoneTypeLayoutFiles()
{
    std::vector<std::string> out;
    for (const auto& entry : Layouts())
        out.push_back(entry.first);
    return out;
}

bool SaveZoneTypeLayout(const std::string& root, const std::string& file, const std::vector<std::string>& omit)
{
    auto it = Layouts().find(file);
    if (it == Layouts().end())
        return false;
    LayoutCuts cuts;
    // The names go into a LayoutCuts made for this call, so nothing carries over to the next save
    // of the same tree.
    cuts.without.insert(omit.begin(), omit.end());
    return WriteLayoutTree(it->second, cuts).Save(root + "/ui/960X640/" + file);
}

bool SaveZoneTypeSheet(const std::string& root, const std::vector<int>& monsters)
{
    // Frame names follow the ids in the order given: 20103 becomes zone_boss_20103.png, which
    // matches the picture widget's name. An empty list still reaches ExtendSheet, just without new
    // names.
    std::vector<std::string> names;
    for (int id : monsters)
        names.push_back("zone_boss_" + std::to_string(id) + ".png");
    // This is the same plist and picture that SaveZoneCardSheet writes. That function composes its
    // plist from its own three frames alone, whereas this one adds to the frames already there.
    return ExtendSheet(root + "/ui/zone.plist", "zone.pvr", FrameStrip(names, 32, 32), 256, 256);
}

// Files saved before a failing step stay in place. The loop covers whatever is in Layouts; a zone
// type kept outside that map needs its own call here, or its files are not part of the full set.
bool SaveZoneTypeAssets(const std::string& root, const std::vector<int>& monsters)
{
    for (const std::string& file : ZoneTypeLayoutFiles())
        if (!SaveZoneTypeLayout(root, file))
            return false;
    if (!SaveWaveZoneLayout(root))
        return false;
    if (!SavePrisonLayout(root))
        return false;
    if (!SavePlumLayouts(root))
        return false;
    if (!SaveDrillAssets(root))
        return false;
    return SaveMazeAssets(root) && SaveZoneTypeSheet(root, monsters);
}

// ---- the maze ----

namespace {

LayoutPiece MazeDir()
{
    LayoutPiece root = P(kForm, kMazeDirForm, 700, 300, 120, 140);
    // The arrow is centred on the frame: 20 + 80 / 2 and 45 + 30 / 2 are both 60. Moving or
    // resizing one means adjusting the other.
    root.kids = {P(kStaticText, "static_txt1", 10, 110, 100, 20), P(kStaticImage, "currency_frame_91", 20, 20, 80, 80),
                 P(kStaticImage, "currency_icon_jiantou1", 45, 45, 30, 30)};
    return root;
}

LayoutPiece MazePass()
{
    LayoutPiece root = P(kForm, kMazePassForm, 280, 120, 400, 300);
    root.kids = {P(kStaticText, "static_txt2", 40, 250, 320, 20), P(kStaticText, "static_txt3", 40, 200, 80, 20),
                 P(kStaticText, "static_txt4", 200, 200, 60, 20), P(kStaticText, "static_txt5", 40, 170, 320, 20),
                 P(kStaticText, "static_txt6", 40, 140, 320, 20)};
    // One entry per reward line. A value's number is three below its label's, so static_txt10 is
    // the label for static_txt7 and static_txt12 the one for static_txt9.
    const struct {
        const char* grid;
        const char* icon;
        const char* label;
        const char* value;
    } lines[] = {{"currency_grid_11", "currency_income_lijing1", "static_txt10", "static_txt7"},
                 {"currency_grid_12", "currency_income_exp1", "static_txt11", "static_txt8"},
                 {"currency_grid_13", "currency_income_zhenqi1", "static_txt12", "static_txt9"}};
    float y = 110;
    for (const auto& line : lines) {
        // The lines stand at y 110, 80 and 50, which leaves the space below 50 to static_txt13 and
        // the button, whose top is at 14 + 32 = 46.
        root.kids.push_back(P(kStaticImage, line.grid, 40, y, 24, 24));
        // An offset of 4 centres the 16 x 16 icon in the 24 x 24 grid image, and the icon follows
        // the grid in the list.
        root.kids.push_back(P(kStaticImage, line.icon, 44, y + 4, 16, 16));
        root.kids.push_back(P(kStaticText, line.label, 70, y, 100, 20));
        root.kids.push_back(P(kStaticText, line.value, 180, y, 100, 20));
        y -= 30;
    }
    root.kids.push_back(P(kStaticText, "static_txt13", 40, 20, 200, 20));
    root.kids.push_back(P(kButton, "currency_btn411", 260, 14, 100, 32));
    return root;
}

} // namespace

bool SaveMazeLayout(const std::string& root, const std::string& file, const std::vector<std::string>& omit)
{
    LayoutPiece piece;
    // file is a std::string, so these comparisons go by content, not by pointer. Only the
    // requested tree is built, and any other name returns before a file is written.
    if (file == kMazeDirLayout)
        piece = MazeDir();
    else if (file == kMazePassLayout)
        piece = MazePass();
    else
        return false;
    LayoutCuts cuts;
    cuts.without.insert(omit.begin(), omit.end());
    return WriteLayoutTree(piece, cuts).Save(root + "/ui/960X640/" + file);
}

bool SaveMazeAssets(const std::string& root)
{
    std::vector<std::string> digits;
    for (int d = 0; d <= 9; ++d)
        digits.push_back("currency_num_levelup_" + std::to_string(d) + ".png");
    // The floor sheet is written whole, with a single frame as large as its 320 x 60 picture. The
    // ten digits instead extend the shared currency2 sheet, and the size passed for them is 10 *
    // 16 = 160 by 24. The chain stops at the first failure, so the digits come last and only after
    // the floor sheet is complete.
    return SaveMazeLayout(root, kMazeDirLayout) && SaveMazeLayout(root, kMazePassLayout) &&
           SaveBytes(root + "/ui/mazefloor.pvr", TinyImage(kMazeFloorWidth, kMazeFloorHeight)) &&
           SaveText(root + "/ui/mazefloor.plist",
                    SheetPlist("mazefloor.pvr", FrameStrip({"mazefloor.png"}, kMazeFloorWidth, kMazeFloorHeight))) &&
           ExtendSheet(root + "/ui/currency2.plist", "currency2.pvr",
                       FrameStrip(digits, kMazeDigitWidth, kMazeDigitHeight), 10 * kMazeDigitWidth, kMazeDigitHeight);
}

// ---- the wave-defence zone ----

bool SaveWaveZoneLayout(const std::string& root, const std::vector<std::string>& omit)
{
    LayoutPiece form = P(kForm, kWaveHudForm, 700, 420, 250, 150);
    // Texts 1 and 2, and 3 and 4, are pairs on one line each. The message static_txt5 is 56 tall
    // and ends at 40 + 56 = 96, just short of the pair at y 100.
    form.kids = {P(kStaticText, "static_txt1", 6, 124, 80, 18), P(kStaticText, "static_txt2", 90, 124, 150, 18),
                 P(kStaticText, "static_txt3", 6, 100, 80, 18), P(kStaticText, "static_txt4", 90, 100, 150, 18),
                 P(kStaticText, "static_txt5", 6, 40, 238, 56), P(kStaticText, "static_txt6", 6, 20, 238, 16),
                 P(kStaticText, "static_txt7", 6, 2, 238, 16)};
    LayoutCuts cuts;
    cuts.without.insert(omit.begin(), omit.end());
    // The file name is fixed, so there is no unknown-file case as in SaveZoneTypeLayout; the
    // result is that of Save.
    return WriteLayoutTree(form, cuts).Save(root + "/ui/960X640/" + kWaveHudLayout);
}

// ---- the prison ----

bool SavePrisonLayout(const std::string& root, const std::vector<std::string>& omit)
{
    // This form's name has no form_ prefix, unlike the other forms built here, so it cannot be
    // derived by a common pattern.
    LayoutPiece form = P(kForm, kPrisonForm, 280, 400, 400, 120);
    form.kids = {P(kStaticText, "static_txt_01", 20, 84, 360, 20),
                 P(kStaticText, "static_txt_02", 20, 50, 360, 20),
                 P(kStaticText, "static_txt_03", 20, 16, 360, 20)};
    LayoutCuts cuts;
    cuts.without.insert(omit.begin(), omit.end());
    return WriteLayoutTree(form, cuts).Save(root + "/ui/960X640/" + kPrisonLayout);
}

// ---- the plum-blossom formation ----

namespace {

LayoutPiece PlumHud()
{
    LayoutPiece root = P(kForm, kPlumHudForm, 700, 300, 250, 200);
    // The names are spelled out because the numbering skips StaticText9. Steps of 20 take the nine
    // texts from y 176 down to 176 - 8 * 20 = 16, so another line would not fit without a smaller
    // step or a taller form.
    const char* const texts[] = {"StaticText1", "StaticText2", "StaticText3", "StaticText4", "StaticText5",
                                 "StaticText6", "StaticText7", "StaticText8", "StaticText10"};
    float y = 176;
    for (const char* name : texts) {
        root.kids.push_back(P(kStaticText, name, 6, y, 236, 18));
        y -= 20;
    }
    return root;
}

LayoutPiece PlumMap()
{
    LayoutPiece root = P(kForm, kPlumMapForm, 180, 60, 600, 520);
    root.kids.push_back(P(kButton, "Button1", 556, 476, 40, 40));
    root.kids.push_back(P(kStaticText, "StaticText3", 20, 490, 300, 20));
    root.kids.push_back(P(kStaticText, "StaticText4", 20, 6, 300, 20));
    // Twenty-four cells in six columns and four rows, made as buttons despite their StaticImage
    // names. The numbering starts at 6, so i brings it back to zero for the grid arithmetic.
    for (int n = 6; n <= 29; ++n) {
        const int i = n - 6;
        // i / 6 has to stay an integer division to give the row. For n = 15, i is 9: column 3, row
        // 1, so x = 20 + 270 = 290 and y = 60 + 100 = 160. The last cell, n = 29, is at 470, 360.
        root.kids.push_back(P(kButton, "StaticImage" + std::to_string(n), 20.f + (i % 6) * 90.f,
                              60.f + (i / 6) * 100.f, 64, 64));
    }
    return root;
}

LayoutPiece PlumButton()
{
    LayoutPiece root = P(kForm, kPlumButtonForm, 880, 420, 70, 70);
    LayoutPiece open = P(kButton, "Button1", 3, 3, 64, 64);
    // P leaves buttons without a text, so the caption is set by hand, before the piece is copied
    // into root.kids.
    open.text = "layout Button1";
    root.kids.push_back(open);
    return root;
}

} // namespace

// omit is keyed by layout file name, so one call can leave different widgets out of each form. A
// key that matches none of the three files is ignored, and a file without a key is written in
// full.
bool SavePlumLayouts(const std::string& root, const std::map<std::string, std::vector<std::string>>& omit)
{
    const std::pair<const char*, LayoutPiece> layouts[] = {
        {kPlumHudLayout, PlumHud()}, {kPlumMapLayout, PlumMap()}, {kPlumButtonLayout, PlumButton()}};
    for (const auto& layout : layouts) {
        // Declared inside the loop so that names left out of one form do not carry over to the
        // next, where the same name can occur: Button1 is in both the map and the button form.
        LayoutCuts cuts;
        auto it = omit.find(layout.first);
        if (it != omit.end())
            cuts.without.insert(it->second.begin(), it->second.end());
        if (!WriteLayoutTree(layout.second, cuts).Save(root + "/ui/960X640/" + layout.first))
            return false;
    }
    // Reached only when all three layouts are saved. Four frames of 32 give the 128 x 32 passed
    // here, and the doubled .png.png is part of the frame names.
    return ExtendSheet(root + "/ui/meihuaxuanwuzhen.plist", "meihuaxuanwuzhen.pvr",
                       FrameStrip({"meihuaxuanwuzhen_zhentu03.png.png", "meihuaxuanwuzhen_zhentu04.png.png",
                                   "meihuaxuanwuzhen_zhentu05.png.png", "meihuaxuanwuzhen_zhentu06.png.png"},
                                  32, 32),
                       128, 32);
}

// ---- the drill ground ----

namespace {

LayoutPiece DrillRank()
{
    LayoutPiece root = P(kForm, kDrillRankForm, 700, 300, 250, 200);
    root.kids = {P(kStaticText, "static_time", 6, 180, 200, 16), P(kStaticText, "static_txt0", 6, 160, 200, 16)};
    // Ranks 1 to 5 run from y 140 down to 60, below the caption at 160. Each name ends at 6 + 170
    // = 176, so the score column at 180 stays clear of it.
    for (int r = 1; r <= 5; ++r) {
        const float y = 160.f - 20.f * static_cast<float>(r);
        root.kids.push_back(P(kStaticText, "static_txt" + std::to_string(r), 6, y, 170, 16));
        root.kids.push_back(P(kStaticText, "static_txt" + std::to_string(r) + "_n", 180, y, 60, 16));
    }
    root.kids.push_back(P(kStaticText, "static_txt6", 6, 30, 200, 16));
    root.kids.push_back(P(kStaticText, "static_txt7", 6, 10, 200, 16));
    return root;
}

LayoutPiece DrillResult()
{
    LayoutPiece root = P(kForm, kDrillResultForm, 280, 170, 400, 300);
    // The reward form and the no-score form take up the same rectangle, so they are alternatives
    // for one area of the window. Their children are placed within 360 x 100, the size of the
    // nested form, not of the window.
    LayoutPiece reward = P(kForm, "form_youjiangli", 20, 60, 360, 100);
    reward.kids = {P(kStaticText, "static_txt_exp", 120, 60, 200, 16), P(kStaticText, "static_txt_lijin", 120, 20, 200, 16)};
    LayoutPiece noScore = P(kForm, "form_meiyoujifen", 20, 60, 360, 100);
    noScore.kids = {P(kStaticText, "static_txt_none", 20, 40, 300, 16)};
    LayoutPiece exit = P(kButton, "currency_btn411", 150, 10, 100, 36);
    exit.text = "layout currency_btn411";
    // The nested forms and the exit button must be complete by now, since the list copies them.
    // Caption 1 shares y 250 with static_txt_df, and caption 2 shares y 230 with static_txt_lj.
    root.kids = {P(kStaticText, "static_txt_0", 20, 270, 200, 16),
                 P(kStaticText, "static_txt_1", 20, 250, 200, 16),
                 P(kStaticText, "static_txt_2", 20, 230, 200, 16),
                 P(kStaticText, "static_txt_3", 20, 210, 200, 16),
                 P(kStaticText, "static_txt_df", 220, 250, 160, 16),
                 P(kStaticText, "static_txt_lj", 220, 230, 160, 16),
                 P(kStaticText, "static_txt_exp2", 20, 190, 90, 16),
                 P(kStaticText, "static_txt_lijin2", 20, 170, 90, 16),
                 reward,
                 noScore,
                 exit};
    return root;
}

// Kept apart from Layouts, so the drill files are listed and saved only through the Drill
// functions. The map sorts by name, which puts jc_jiesuan.ui before jiaochang.ui whatever the
// order here.
const std::map<std::string, LayoutPiece>& DrillLayouts()
{
    static const std::map<std::string, LayoutPiece> layouts = {{kDrillRankLayout, DrillRank()},
                                                               {kDrillResultLayout, DrillResult()}};
    return layouts;
}

} // namespace

std::vector<std::string> DrillLayoutFiles()
{
    std::vector<std::string> out;
    for (const auto& entry : DrillLayouts())
        out.push_back(entry.first);
    return out;
}

bool SaveDrillLayout(const std::string& root, const std::string& file, const std::vector<std::string>& omit,
                     const std::vector<std::string>& asText)
{
    auto it = DrillLayouts().find(file);
    if (it == DrillLayouts().end())
        return false;
    LayoutCuts cuts;
    cuts.without.insert(omit.begin(), omit.end());
    // A second set beside without: these widgets are meant to be written as plain texts instead of
    // being dropped, and a name in neither list is left to its own kind.
    cuts.asText.insert(asText.begin(), asText.end());
    return WriteLayoutTree(it->second, cuts).Save(root + "/ui/960X640/" + file);
}

bool SaveDrillSheet(const std::string& root)
{
    std::vector<std::string> digits;
    for (int d = 0; d <= 9; ++d)
        digits.push_back("currency_no_1_" + std::to_string(d) + ".png");
    // The three strips are made by separate calls that know nothing of each other, so they are
    // stacked by hand before going into one sheet. The 200 passed here equals ten digits of 20,
    // and the 240 below equals three pictures of 80.
    std::vector<SheetFrame> frames = FrameStrip(digits, 20, 30, 200);
    std::vector<SheetFrame> start = FrameStrip({"jc_start.png"}, 120, 40);
    std::vector<SheetFrame> pictures = FrameStrip(
        {"jc_lianji.png", "jc_cheng.png", "jc_chu.png", "jc_yanchang.png", "jc_jiakuai.png", "jc_timeup.png"}, 80, 30,
        240);
    // Moved down by the 30 of the digits' height, so that the start picture does not share their
    // area.
    for (SheetFrame& f : start) {
        f.y += 30;
        frames.push_back(f);
    }
    // 70 is the digits' 30 plus the start picture's 40. A change to either height has to be
    // carried into this offset and the one above.
    for (SheetFrame& f : pictures) {
        f.y += 70;
        frames.push_back(f);
    }
    return ExtendSheet(root + "/ui/jiaochang.plist", "jiaochang.pvr", frames, 256, 256);
}

// The sheet is extended only after both windows are saved; a failed layout leaves it untouched.
bool SaveDrillAssets(const std::string& root)
{
    for (const std::string& file : DrillLayoutFiles())
        if (!SaveDrillLayout(root, file))
            return false;
    return SaveDrillSheet(root);
}

} // namespace uiw
