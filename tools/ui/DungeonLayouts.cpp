/*
 * Builds the widget trees of the field-boss and dungeon activity windows in memory and writes them
 * as layout files, together with the sheets and small pictures that go with them, under an asset
 * root. The tree functions touch no disk; the save functions pass their results to Save, where the
 * cuts are applied. SaveDungeonAssets chains these two groups with the race island, flood zone and
 * classic battle ones. Saving stops at the first failure, so false can leave earlier files already
 * written.
 */
#include "ui/DungeonLayouts.h"

#include <fstream>

#include "ui/ClassicBattleLayouts.h"
#include "ui/FloodZoneLayouts.h"
#include "ui/HubLayouts.h"
#include "ui/ImageFixture.h"
#include "ui/RaceIslandLayouts.h"

namespace uiw {

namespace {

// The last MakePiece argument is true for forms, buttons, scrolls and icons and false for static
// texts and images. Text is set for static texts and buttons alone: the button "currency_btn411"
// reads "layout currency_btn411", while an icon keeps what MakePiece gave it.
LayoutPiece Piece(uint8_t kind, const std::string& name, float x, float y, float w, float h)
{
    LayoutPiece p = MakePiece(kind, name, x, y, w, h, kind != kStaticText && kind != kStaticImage);
    if (kind == kStaticText || kind == kButton)
        p.text = "layout " + name;
    return p;
}

// dir and file are joined as they stand, so dir has to end in a slash.
bool Save(const LayoutPiece& root, const std::string& dir, const std::string& file, const LayoutCuts& cuts)
{
    return WriteLayoutTree(root, cuts).Save(dir + file);
}

} // namespace

LayoutPiece KillBossMainTree()
{
    LayoutPiece root = MakePiece(kForm, "zoumazhanjiang_main", 60, 40, 840, 560, true);
    root.kids.push_back(Piece(kStaticText, "static_txt", 40, 510, 400, 30));
    root.kids.push_back(Piece(kStaticText, "static_txt2", 40, 470, 760, 30));
    root.kids.push_back(Piece(kButton, "currency_btn_close_u1", 780, 500, 50, 50));
    // 800 x 300 is exactly the size of the KillBossDetailTree root, so the detail form fits this
    // area; the two sizes have to change together.
    root.kids.push_back(Piece(kForm, "flip_area", 20, 20, 800, 300));
    // The height of 120 equals an entry's height in KillBossEntryTree. The list spans x 40 to 800,
    // and the edge marks stand 4 clear of it, ending at 36 and starting at 804.
    root.kids.push_back(Piece(kScroll, "flip_area2", 40, 330, 760, 120));
    root.kids.push_back(Piece(kStaticImage, "currency_icon_left11", 20, 370, 16, 24));
    root.kids.push_back(Piece(kStaticImage, "currency_icon_right11", 804, 370, 16, 24));
    return root;
}

LayoutPiece KillBossEntryTree()
{
    LayoutPiece root = MakePiece(kForm, "zoumazhanjiang_btn", 0, 0, 160, 120, true);
    root.kids.push_back(Piece(kStaticImage, "zouma_avatarboss1", 0, 0, 160, 120));
    root.kids.push_back(Piece(kIcon, "icon", 50, 50, 60, 60));
    root.kids.push_back(Piece(kStaticText, "static_txt", 10, 26, 140, 22));
    root.kids.push_back(Piece(kStaticText, "static_txt2", 10, 2, 140, 22));
    return root;
}

LayoutPiece KillBossDetailTree()
{
    LayoutPiece root = MakePiece(kForm, "zoumazhanjiang_xinxi", 0, 0, 800, 300, true);
    const struct {
        const char* name;
        float x, y, w, h;
    } texts[] = {{"static_txt", 10, 260, 120, 30},  {"static_txt2", 140, 260, 240, 30}, {"static_txt3", 10, 220, 120, 30},
                 {"static_txt5", 400, 260, 120, 30}, {"static_txt6", 400, 150, 380, 100}, {"static_txt7", 400, 110, 120, 30},
                 {"static_txt8", 400, 10, 380, 90},  {"static_txt9", 10, 10, 200, 30}};
    for (const auto& t : texts)
        root.kids.push_back(Piece(kStaticText, t.name, t.x, t.y, t.w, t.h));
    root.kids.push_back(Piece(kScroll, "shuaxin_huadong", 10, 60, 370, 150));
    root.kids.push_back(Piece(kButton, "currency_btn411", 230, 6, 140, 44));
    return root;
}

LayoutPiece KillBossStateTree()
{
    LayoutPiece root = MakePiece(kForm, "zoumazhanjiang_zhuangtai", 0, 0, 360, 40, true);
    root.kids.push_back(Piece(kStaticText, "static_txt1", 0, 0, 360, 40));
    return root;
}

// "itemsbar.ui" is not among these files: SaveZoneActivityAssets writes it when it is absent, so a
// caller that wants the list container must run that as well.
bool SaveKillBossAssets(const std::string& root, const LayoutCuts& cuts)
{
    const std::string dir = root + "/ui/960X640/";
    return Save(KillBossMainTree(), dir, "zoumazhanjiang_main.ui", cuts) &&
           Save(KillBossEntryTree(), dir, "zoumazhanjiang_btn.ui", cuts) &&
           Save(KillBossDetailTree(), dir, "zoumazhanjiang_xinxi.ui", cuts) &&
           Save(KillBossStateTree(), dir, "zoumazhanjiang_zhuangtai.ui", cuts) &&
           ExtendSheet(root + "/" + kKillBossSheet, "zoumazhanjiang.pvr", FrameStrip({"currency_warning.png"}, 8, 8), 8,
                       8);
}

LayoutPiece ZoneActivityMainTree(float listWidth)
{
    LayoutPiece root = MakePiece(kForm, "militarystrategy", 30, 20, 900, 600, true);
    // root is captured by reference, so pieces join the tree in call order. The name must not be
    // null, since Piece takes it as a std::string.
    auto add = [&root](uint8_t kind, const char* name, float x, float y, float w, float h) {
        root.kids.push_back(Piece(kind, name, x, y, w, h));
    };
    add(kStaticText, "static_txt_baioti", 380, 560, 140, 30);
    add(kButton, "currency_btn_close_d1", 840, 550, 50, 50);
    // With the default 860 the list ends at 20 + 860 = 880, just where the right edge mark starts.
    // The mark does not move with listWidth: at 1120 the list reaches x 1140, beyond the 900 wide
    // form.
    add(kScroll, "flip_area_list", 20, 420, listWidth, 120);
    add(kStaticImage, "currency_icon_left11", 4, 460, 16, 24);
    add(kStaticImage, "currency_icon_right11", 880, 460, 16, 24);
    add(kStaticText, "static_txt_fbmc", 20, 380, 200, 30);
    add(kStaticText, "static_txt_fbjs", 20, 330, 500, 44);
    add(kStaticText, "static_txt_jbjl", 20, 296, 120, 26);
    // The reward rows: frame, icon, name, amount; the extra row has a name only.
    const struct {
        const char *frame, *icon, *name, *amount;
    } rows[] = {{"currency_frame_075", "currency_income_exp2", "static_txt_jbjl_jymc", "static_txt_jbjl_jysl"},
                {"currency_frame_076", "currency_income_zhenqi2", "static_txt_jbjl_zqmc", "static_txt_jbjl_zqsl"},
                {"currency_frame_077", "currency_income_money2", "static_txt_jbjl_tbmc", "static_txt_jbjl_tbsl"},
                {"currency_frame_078", "currency_income_repute2", "static_txt_jbjl_ljmc", "static_txt_jbjl_ljsl"},
                {"currency_frame_079", nullptr, "static_txt_jbjl_sjmc", nullptr}};
    // The five rewards stand side by side: frames are 100 wide with a gap of 4, so x runs 20, 124,
    // 228, 332, 436. Texts start at x + 34, 2 past the right edge of the 30 wide icon at x + 2.
    float x = 20;
    for (const auto& r : rows) {
        add(kStaticImage, r.frame, x, 250, 100, 40);
        // A null icon or amount has to be skipped, as building a std::string from null is
        // undefined; the last row has both null.
        if (r.icon)
            add(kStaticImage, r.icon, x + 2, 254, 30, 30);
        add(kStaticText, r.name, x + 34, 270, 60, 18);
        if (r.amount)
            add(kStaticText, r.amount, x + 34, 252, 60, 18);
        x += 104;
    }
    add(kButton, "currency_btn213", 380, 40, 140, 48);
    add(kButton, "currency_btn211", 540, 40, 140, 48);
    add(kButton, "currency_btn212", 720, 40, 140, 48);
    add(kStaticText, "static_txt_jswz", 560, 50, 200, 30);
    // Covers x 540 to 860, the same span as currency_btn211 and currency_btn212 together, so the
    // frame overlaps those buttons if they are shown at the same time.
    add(kStaticImage, "currency_frame_91", 540, 40, 320, 48);
    // The maze's extra rewards.
    add(kStaticImage, "currency_frame_title4", 560, 380, 300, 30);
    add(kStaticText, "static_txt_cyj", 580, 384, 200, 24);
    add(kStaticImage, "currency_grid_11", 560, 320, 140, 50);
    add(kStaticImage, "currency_income_exp3", 566, 330, 30, 30);
    add(kStaticText, "static_txt_cyj_jy1", 600, 346, 90, 20);
    add(kStaticText, "static_txt_cyj_jy2", 600, 324, 90, 20);
    add(kStaticImage, "currency_grid_12", 720, 320, 140, 50);
    add(kStaticImage, "currency_income_lijing1", 726, 330, 30, 30);
    add(kStaticText, "static_txt_cyj_lj1", 760, 346, 90, 20);
    add(kStaticText, "static_txt_cyj_lj2", 760, 324, 90, 20);
    // The daily totals.
    add(kStaticText, "static_txt_mrjl", 20, 180, 120, 26);
    add(kStaticText, "static_txt_jymc", 150, 180, 60, 20);
    add(kStaticText, "static_txt_zqmc", 220, 180, 60, 20);
    add(kStaticText, "static_txt_tbmc", 290, 180, 60, 20);
    add(kStaticText, "static_txt_ljmc", 360, 180, 60, 20);
    // The height of 70 leaves room for the 60 x 60 cells of "zone_pass_grid.ui", and the width
    // matches the 600 of the itemsbar form.
    add(kScroll, "flip_area_max", 20, 100, 600, 70);
    return root;
}

LayoutPiece ZoneActivityTitleTree()
{
    LayoutPiece root = MakePiece(kForm, "militarystrategy_list", 0, 0, 160, 120, true);
    root.kids.push_back(Piece(kStaticImage, "currency_grid_mask1", 0, 0, 160, 120));
    root.kids.push_back(Piece(kStaticText, "static_txt_mc", 10, 90, 140, 24));
    root.kids.push_back(Piece(kStaticText, "static_txt_sj", 10, 30, 140, 56));
    root.kids.push_back(Piece(kStaticText, "static_txt_cs", 10, 4, 140, 22));
    return root;
}

bool SaveZoneActivityAssets(const std::string& root, const LayoutCuts& cuts, float listWidth)
{
    const std::string dir = root + "/ui/960X640/";
    // The marker, the daily totals' currency pictures and the title pictures.
    std::vector<std::string> frames = {"currency_warning.png", "currency_income_exp.png", "currency_income_lijing.png",
                                       "currency_income_zhenqi.png", "currency_income_money.png"};
    for (const char* picture : kZoneActivityPictures)
        frames.push_back(picture);
    // The sheet width is 8 * 12 because frames holds 12 names, five listed above and seven from
    // kZoneActivityPictures. A picture added to either list needs this factor raised too.
    if (!Save(ZoneActivityMainTree(listWidth), dir, "militarystrategy.ui", cuts) ||
        !Save(ZoneActivityTitleTree(), dir, "militarystrategy_list.ui", cuts) ||
        !ExtendSheet(root + "/" + kZoneActivitySheet, "militarystrategy.pvr", FrameStrip(frames, 8, 8), 8 * 12, 8))
        return false;
    // The strip and the totals' cell other windows share stay as they were brought.
    LayoutPiece cell = MakePiece(kForm, "zone_pass_grid", 0, 0, 60, 60, true);
    cell.kids.push_back(MakePiece(kIcon, "icon_tb", 0, 0, 60, 60, true));
    cell.kids.push_back(Piece(kStaticText, "static_txt_11", 30, 0, 30, 18));
    // The array takes a copy of cell, so the kids of cell have to be in place before this point.
    const struct {
        const char* file;
        LayoutPiece tree;
    } shared[] = {{"itemsbar.ui", MakePiece(kForm, "itemsbar", 0, 0, 600, 0, true)}, {"zone_pass_grid.ui", cell}};
    for (const auto& s : shared)
        if (!std::ifstream(dir + s.file).good() && !Save(s.tree, dir, s.file, LayoutCuts()))
            return false;
    // The item boxes' three drawing layers.
    for (const char* sheet : {"/ui/currency2.pvr", "/icon/icon_01.pvr.ccz", "/ui/currency1.pvr"})
        if (!std::ifstream(root + sheet).good() && !SaveBytes(root + sheet, TinyImage(64, 64)))
            return false;
    return SaveItemBoxGridSheet(root);
}

// The same cuts go to the five groups, so a name found in several windows, such as
// currency_icon_left11, is affected in each of them. The zone title list gets its default width
// here.
bool SaveDungeonAssets(const std::string& root, const LayoutCuts& cuts)
{
    return SaveKillBossAssets(root, cuts) && SaveZoneActivityAssets(root, cuts) && SaveRaceIslandAssets(root, cuts) &&
           SaveFloodZoneAssets(root, cuts) && SaveClassicBattleAssets(root, cuts);
}

} // namespace uiw
