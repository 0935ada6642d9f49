/*
 * Builds the widget trees of the legend-weapon window and its panels in code and saves them as
 * layout files, together with the sprite sheets they draw from. A tree function returns a fresh
 * tree, WriteLayoutTree applies the cuts to it, and the result is saved under "ui/960X640/".
 * SaveStarArrayAssets and SaveCloakBowAssets each run a whole set. The two sets share several
 * layout files and the star sheet, and build them from the same functions, so the later call
 * overwrites a shared file with its own cuts. The writers report success as a bool and stop at the
 * first failure, leaving on disk what was already written.
 */
#include "ui/LegendLayouts.h"

#include <map>

#include "ui/ImageFixture.h"

namespace uiw {

// ---- the legend-weapon window and its star array page ----

namespace {

// Makes a piece whose touch flag and text follow from its kind. Texts, images, progress bars and
// the tab itself start disabled. The text contains the widget's name, so the checkbox "cloak"
// reads "layout cloak".
LayoutPiece StarPiece(uint8_t kind, const std::string& name, float x, float y, float w, float h)
{
    // Forms and scrolls pass touches on to what they hold.
    LayoutPiece p = MakePiece(kind, name, x, y, w, h,
                              kind == kButton || kind == kIcon || kind == kCheckbox || kind == kForm || kind == kScroll);
    if (kind == kStaticText || kind == kButton || kind == kCheckbox)
        p.text = "layout " + name;
    return p;
}

std::string N(int i) { return std::to_string(i); }

// The bars draw a frame of the HUD's own sheet, which is in the cache before any panel:
// the cloak's warning opens without the star sheet.
const char* const kBarFrame = "mainUI_jindutiao_exp.png";

} // namespace

// The window is 960 × 640 with y growing upward: the title and the two corner buttons sit near y
// 600, and the tab fills the 580 below them.
LayoutPiece LegendWeaponTree()
{
    LayoutPiece root = MakePiece(kForm, kLegendWeaponForm, 0, 0, 960, 640, true);
    root.kids.push_back(StarPiece(kButton, "currency_btn_close_u1", 910, 590, 44, 44));
    root.kids.push_back(StarPiece(kButton, "currency_btn_bangzhu_d1", 860, 590, 44, 44));
    root.kids.push_back(StarPiece(kStaticText, "static_txt_biaoti", 380, 600, 200, 28));
    // Boxes and their pages in the same order: the tab pairs them by position.
    LayoutPiece tab = StarPiece(kTab, "lable_party", 0, 0, 960, 580);
    // Three boxes first, then three forms: "star" is child 0 and its page "star_form" child 3,
    // "cloak" is 1 and 4, "hiddenweapon" 2 and 5. A new page needs its box and its form at the
    // same rank in both groups.
    tab.kids.push_back(StarPiece(kCheckbox, "star", 20, 530, 120, 40));
    tab.kids.push_back(StarPiece(kCheckbox, "cloak", 150, 530, 120, 40));
    tab.kids.push_back(StarPiece(kCheckbox, "hiddenweapon", 280, 530, 120, 40));
    tab.kids.push_back(StarPiece(kForm, "star_form", 0, 0, 960, 520));
    tab.kids.push_back(StarPiece(kForm, "cloak_form", 0, 0, 960, 520));
    tab.kids.push_back(StarPiece(kForm, "hiddenweapon_form", 0, 0, 960, 520));
    // The push copies the tab, so its children have to be in place before this line; later changes
    // to `tab` would not reach the root.
    root.kids.push_back(tab);
    return root;
}

LayoutPiece StarWarningTree()
{
    LayoutPiece root = MakePiece(kForm, kStarWarningForm, 280, 200, 400, 240, true);
    root.kids.push_back(StarPiece(kButton, "currency_btn_close_u21", 360, 200, 36, 36));
    // The lines stand at y 120, 70 and 20, below the close button at 200.
    for (int i = 1; i <= 3; ++i)
        root.kids.push_back(StarPiece(kStaticText, "static_txt" + N(i), 20, 170.f - 50.f * i, 360, 40));
    return root;
}

// Three forms side by side at x 0, 320 and 640 fill the 960 width. Each is 320 × 520, the size of
// the roots in StarForm1Tree, StarForm2Tree, StarForm3Tree and StarFormNoneTree; change these
// sizes together.
LayoutPiece StarMainTree()
{
    LayoutPiece root = MakePiece(kForm, "star_main", 0, 0, 960, 520, true);
    for (int i = 1; i <= 3; ++i)
        root.kids.push_back(StarPiece(kForm, "star_form" + N(i), 320.f * (i - 1), 0, 320, 520));
    return root;
}

LayoutPiece StarFormNoneTree()
{
    LayoutPiece root = MakePiece(kForm, "star_none", 0, 0, 320, 520, true);
    root.kids.push_back(StarPiece(kStaticText, "static_txt1", 20, 300, 280, 60));
    root.kids.push_back(StarPiece(kButton, "currency_btn_banner4_d1", 90, 60, 140, 44));
    return root;
}

LayoutPiece StarForm1Tree()
{
    LayoutPiece root = MakePiece(kForm, "star_page1", 0, 0, 320, 520, true);
    root.kids.push_back(StarPiece(kStaticImage, "star_shadow_xingzhen1", 20, 200, 280, 280));
    // This empty form has the size of StarTurnTree's root, 280 × 280, and lies exactly over the
    // shadow image.
    root.kids.push_back(StarPiece(kForm, "star_turn_form", 20, 200, 280, 280));
    for (int g = 1; g <= 6; ++g) {
        // Six cells of 40 with a step of 50: x runs from 10 to 260, so the last ends at 300,
        // inside the 320 width. A cell's lock image and icon share one place and have to move
        // together.
        const float x = 10.f + 50.f * (g - 1);
        root.kids.push_back(StarPiece(kStaticImage, "star_icon_lock" + N(g), x, 140, 40, 40));
        root.kids.push_back(StarPiece(kIcon, "icon" + N(g), x, 140, 40, 40));
    }
    for (int i = 1; i <= 9; ++i)
        root.kids.push_back(StarPiece(kStaticText, "static_txt" + N(i), 10, 130.f - 13.f * i, 300, 12));
    root.kids.push_back(StarPiece(kButton, "currency_btn_warning_u1", 270, 480, 36, 36));
    root.kids.push_back(StarPiece(kButton, "currency_btn_left_u1", 10, 300, 36, 36));
    root.kids.push_back(StarPiece(kButton, "currency_btn_right_u1", 274, 300, 36, 36));
    return root;
}

LayoutPiece StarForm2Tree()
{
    LayoutPiece root = MakePiece(kForm, "star_page2", 0, 0, 320, 520, true);
    root.kids.push_back(StarPiece(kStaticText, "title_txt1", 20, 490, 280, 24));
    root.kids.push_back(StarPiece(kStaticText, "static_txt", 20, 460, 280, 24));
    root.kids.push_back(StarPiece(kStaticText, "title_txt2", 20, 430, 280, 24));
    for (int i = 1; i <= 7; ++i) {
        // Seven rows from y 370 down to 190. The label covers x 20 to 200 and its value 210 to
        // 300, so the two stay apart on the same line.
        const float y = 400.f - 30.f * i;
        root.kids.push_back(StarPiece(kStaticText, "static_txt" + N(i), 20, y, 180, 24));
        root.kids.push_back(StarPiece(kStaticText, "addstatic_txt" + N(i), 210, y, 90, 24));
    }
    root.kids.push_back(StarPiece(kButton, "currency_btn_banner4_u1", 90, 20, 140, 44));
    root.kids.push_back(StarPiece(kStaticImage, "star_print_11", 20, 80, 60, 60));
    root.kids.push_back(StarPiece(kStaticImage, "currency_level_01", 90, 80, 30, 30));
    // The stars stand at x 160, 190 and 220, to the right of the level picture, which ends at 120.
    for (int i = 1; i <= 3; ++i)
        root.kids.push_back(StarPiece(kStaticImage, "currency_icon_emptystar" + N(i), 130.f + 30.f * i, 80, 24, 24));
    // The digit is added after a fixed zero, giving "currency_no_1_01" to "currency_no_1_06". They
    // stand at x 120 to 220 in steps of 20, each 18 wide.
    for (int d = 1; d <= 6; ++d)
        root.kids.push_back(StarPiece(kStaticImage, "currency_no_1_0" + N(d), 100.f + 20.f * d, 150, 18, 24));
    return root;
}

LayoutPiece StarForm3Tree()
{
    LayoutPiece root = MakePiece(kForm, "star_page3", 0, 0, 320, 520, true);
    root.kids.push_back(StarPiece(kStaticImage, "star_shadow_xingzhen1", 20, 200, 280, 280));
    // The holder matches the one in StarForm1Tree in place and size but has its own name,
    // "star_turn_form2", so a cut for one page's holder does not touch the other's.
    root.kids.push_back(StarPiece(kForm, "star_turn_form2", 20, 200, 280, 280));
    root.kids.push_back(StarPiece(kStaticImage, "star_print_11", 20, 140, 60, 60));
    root.kids.push_back(StarPiece(kStaticImage, "currency_level_01", 90, 140, 30, 30));
    for (int i = 1; i <= 3; ++i)
        root.kids.push_back(StarPiece(kStaticImage, "currency_icon_emptystar" + N(i), 130.f + 30.f * i, 140, 24, 24));
    for (int i = 1; i <= 3; ++i)
        root.kids.push_back(StarPiece(kStaticText, "static_txt" + N(i), 20, 120.f - 30.f * i, 280, 24));
    return root;
}

LayoutPiece StarTurnTree()
{
    LayoutPiece root = MakePiece(kForm, "star_turn", 0, 0, 280, 280, true);
    // The seventh cell is the middle one: 110 + 60 + 110 gives the 280 of the root, in both
    // directions.
    root.kids.push_back(StarPiece(kStaticImage, "star_icon_close7", 110, 110, 60, 60));
    root.kids.push_back(StarPiece(kIcon, "icon7", 110, 110, 60, 60));
    for (int g = 1; g <= 6; ++g) {
        // Cells 1 to 3 form the upper row at y 200 and 4 to 6 the lower at y 20, both starting at
        // x 20. Cell 3 is at (180, 200) and cell 4 at (20, 20). The image names end in 21 to 26,
        // the icon names in 1 to 6.
        const float x = g <= 3 ? 20.f + 80.f * (g - 1) : 20.f + 80.f * (g - 4);
        const float y = g <= 3 ? 200.f : 20.f;
        root.kids.push_back(StarPiece(kStaticImage, "star_icon_close2" + N(g), x, y, 60, 60));
        root.kids.push_back(StarPiece(kIcon, "icon" + N(g), x, y, 60, 60));
    }
    return root;
}

// The root carries its own offset: 90 on either side of 100 centres it in a 280 × 280 area such as
// StarTurnTree's.
LayoutPiece StarWeaponTree()
{
    LayoutPiece root = MakePiece(kForm, "star_weapon", 90, 90, 100, 100, true);
    root.kids.push_back(StarPiece(kIcon, "weapon_icon", 0, 0, 100, 100));
    return root;
}

LayoutPiece StarBreakTree()
{
    LayoutPiece root = MakePiece(kForm, "star_qianghua", 0, 0, 320, 520, true);
    root.kids.push_back(StarPiece(kStaticText, "static_txt2", 20, 480, 280, 24));
    // Numbers 3 to 9 only, since "static_txt1" and "static_txt2" are placed on their own outside
    // the loop. Rows run from y 450 down to 270, and across a row come the label (20 to 200), the
    // plus picture (205 to 225) and the added value (230 to 300).
    for (int i = 3; i <= 9; ++i) {
        const float y = 450.f - 30.f * (i - 3);
        root.kids.push_back(StarPiece(kStaticText, "static_txt" + N(i), 20, y, 180, 24));
        root.kids.push_back(StarPiece(kStaticText, "addstatic_txt" + N(i), 230, y, 70, 24));
        root.kids.push_back(StarPiece(kStaticImage, "currency_icon_plus" + N(i), 205, y, 20, 20));
    }
    LayoutPiece bar = StarPiece(kProgress, "currency_frame_load1", 20, 200, 280, 20);
    // StarPiece leaves the picture empty, and Emit takes a progress bar's frame from `image`. It
    // has to be set before the push, which copies the piece.
    bar.image = kBarFrame;
    root.kids.push_back(bar);
    root.kids.push_back(StarPiece(kStaticText, "static_txt1", 20, 170, 280, 24));
    // Three buttons 96 wide at x 10, 112 and 214; the last ends at 310 of 320.
    for (int i = 1; i <= 3; ++i)
        root.kids.push_back(StarPiece(kButton, "currency_btn_banner4_u" + N(i), 10.f + 102.f * (i - 1), 20, 96, 44));
    return root;
}

LayoutPiece StarGridTipsTree()
{
    LayoutPiece root = MakePiece(kForm, "star_gridtips", 180, 40, 600, 560, true);
    root.kids.push_back(StarPiece(kButton, "currency_btn_close_u21", 560, 520, 36, 36));
    root.kids.push_back(StarPiece(kStaticText, "static_txt1", 20, 520, 260, 24));
    root.kids.push_back(StarPiece(kStaticText, "static_txt2", 300, 520, 200, 24));
    // As wide as StarGridRowTree's row, 560, and 480 high, which is the height of four rows of
    // 120.
    root.kids.push_back(StarPiece(kScroll, "flip_area1", 20, 20, 560, 480));
    return root;
}

LayoutPiece StarGridRowTree()
{
    LayoutPiece root = MakePiece(kForm, "star_gridtips_flip", 0, 0, 560, 120, true);
    root.kids.push_back(StarPiece(kStaticImage, "currency_grid_min2", 10, 30, 60, 60));
    // Integer division picks the column and the remainder the line, four lines to a column. Text 4
    // is at (80, 24) and text 5 starts the second column at (200, 96). The second column ends at x
    // 310, clear of the button at 450.
    for (int i = 1; i <= 8; ++i)
        root.kids.push_back(StarPiece(kStaticText, "static_txt" + N(i), 80.f + 120.f * ((i - 1) / 4), 96.f - 24.f * ((i - 1) % 4), 110, 20));
    root.kids.push_back(StarPiece(kButton, "currency_btn801", 450, 40, 100, 40));
    return root;
}

LayoutPiece StarBlessTipsTree()
{
    LayoutPiece root = MakePiece(kForm, "hufu_tishi", 280, 180, 400, 280, true);
    // These names have an underscore before the number, "static_txt_1" to "static_txt_4", while
    // "static_txt5" below has none. A cut must use the exact spelling, or it matches nothing. The
    // four lines run from y 222 to 138.
    for (int i = 1; i <= 4; ++i)
        root.kids.push_back(StarPiece(kStaticText, "static_txt_" + N(i), 20, 250.f - 28.f * i, 360, 24));
    root.kids.push_back(StarPiece(kStaticText, "static_txt_wzxx", 20, 110, 360, 24));
    root.kids.push_back(StarPiece(kStaticText, "static_txt5", 20, 80, 360, 24));
    LayoutPiece bar = StarPiece(kProgress, "currency_frame_load1", 20, 60, 360, 16);
    bar.image = kBarFrame;
    root.kids.push_back(bar);
    root.kids.push_back(StarPiece(kButton, "mounts_btn_jxjj_u1", 40, 10, 140, 40));
    root.kids.push_back(StarPiece(kButton, "mounts_btn_shzs_u1", 220, 10, 140, 40));
    return root;
}

LayoutPiece HiddenBlessTipsTree()
{
    LayoutPiece root = MakePiece(kForm, "horseweapon_cancletip", 280, 180, 400, 300, true);
    root.kids.push_back(StarPiece(kStaticText, "static_txt_wzxx", 20, 270, 360, 24));
    // Six lines from y 224 down to 94, closer together than in StarBlessTipsTree, so that
    // "static_txt1" at 70, the bar at 56 and the buttons at 10 still fit beneath.
    for (int i = 1; i <= 6; ++i)
        root.kids.push_back(StarPiece(kStaticText, "static_txt_" + N(i), 20, 250.f - 26.f * i, 360, 22));
    root.kids.push_back(StarPiece(kStaticText, "static_txt1", 20, 70, 360, 22));
    LayoutPiece bar = StarPiece(kProgress, "currency_frame_load1", 20, 56, 360, 12);
    // Unlike the other bars, this one uses a frame of the star sheet, listed in StarSheetFrames.
    // That sheet must therefore be loaded before this layout.
    bar.image = "star_icon_open2.png";
    root.kids.push_back(bar);
    root.kids.push_back(StarPiece(kButton, "horseweapon_btn_going", 40, 10, 140, 40));
    root.kids.push_back(StarPiece(kButton, "horseweapon_btn_cancle", 220, 10, 140, 40));
    return root;
}

LayoutPiece StarCombineTree()
{
    LayoutPiece root = MakePiece(kForm, "crystalball", 240, 140, 480, 360, true);
    root.kids.push_back(StarPiece(kButton, "currency_btn_close_u21", 440, 320, 36, 36));
    root.kids.push_back(StarPiece(kButton, "currency_btn_banner4_u1", 170, 20, 140, 44));
    root.kids.push_back(StarPiece(kIcon, "icon1", 60, 200, 60, 60));
    root.kids.push_back(StarPiece(kIcon, "icon2", 360, 200, 60, 60));
    // Odd numbers go left at x 20 and even ones right at x 240, two to a line from y 170 down.
    // Number 7 is alone on the fourth line at (20, 110).
    for (int i = 1; i <= 7; ++i)
        root.kids.push_back(StarPiece(kStaticText, "static_txt" + N(i), 20.f + 220.f * ((i - 1) % 2), 170.f - 20.f * ((i - 1) / 2), 200, 18));
    return root;
}

LayoutPiece StarStoneListTree()
{
    LayoutPiece root = MakePiece(kForm, "crystalball_list", 200, 100, 320, 400, true);
    root.kids.push_back(StarPiece(kButton, "currency_btn_close_u21", 280, 360, 36, 36));
    root.kids.push_back(StarPiece(kScroll, "flip_area1", 10, 30, 300, 320));
    // The two arrow pictures sit just outside the list, which covers y 30 to 350: one above at
    // 352, the other below, ending at 28.
    root.kids.push_back(StarPiece(kStaticImage, "currency_icon_up1", 150, 352, 20, 10));
    root.kids.push_back(StarPiece(kStaticImage, "currency_icon_d1", 150, 18, 20, 10));
    return root;
}

// A form without children, 560 wide like the tip's scroll. Its height of 720 equals six rows of
// 120, more than the scroll's 480.
LayoutPiece StarItemsBarTree() { return MakePiece(kForm, "itemsbar", 0, 0, 560, 720, true); }

// Gives 45 names: five single ones and ten digits in each of four families. The star page and the
// cloak page both draw from this sheet, so a frame needed by either belongs in this list.
std::vector<std::string> StarSheetFrames()
{
    std::vector<std::string> names = {"cloak_frame_mask.png", "star_icon_open.png", "star_icon_open2.png",
                                      "currency_icon_fullstar.png", "currency_icon_emptystar.png"};
    for (int i = 0; i <= 9; ++i) {
        names.push_back("star_print_" + N(i) + ".png");
        names.push_back("cloak_print_" + N(i) + ".png");
        names.push_back("currency_level_" + N(i) + ".png");
        names.push_back("currency_no_1_" + N(i) + ".png");
    }
    return names;
}

// Gives 14 names, numbered from 1 to 7; unlike the star sheet's digits there is no 0.
std::vector<std::string> AnqiSheetFrames()
{
    std::vector<std::string> names;
    for (int i = 1; i <= 7; ++i) {
        names.push_back("anqi_" + N(i) + ".png");
        names.push_back("anqi_name_" + N(i) + ".png");
    }
    return names;
}

namespace {

// Writes the picture first and its frame list only if that worked. The picture is one row of 8 × 8
// cells, as wide as the list is long: the star sheet's 45 frames make it 360 × 8. The list names
// the picture without a folder, as both lie in "ui/".
bool SaveSheet(const std::string& root, const std::string& name, const std::vector<std::string>& frames)
{
    const int side = 8;
    const int width = side * static_cast<int>(frames.size());
    return SaveBytes(root + "/ui/" + name + ".pvr", TinyImage(static_cast<uint32_t>(width), side)) &&
           SaveText(root + "/ui/" + name + ".plist", SheetPlist(name + ".pvr", FrameStrip(frames, side, side)));
}

} // namespace

bool WriteStarSheet(const std::string& root) { return SaveSheet(root, "star", StarSheetFrames()); }

// Saves the layouts, then the optional items bar, then the sheets, so a failed layout means that
// no sheet is written.
bool SaveStarArrayAssets(const std::string& root, const StarLayoutCuts& cuts, bool sheets)
{
    // The table holds functions, so a tree is built only when its file is about to be written. The
    // file name is also the key for `missing` and `cuts`, and must match exactly, without a
    // folder: a misspelled name is ignored without an error.
    const struct {
        const char* file;
        LayoutPiece (*tree)();
    } kLayouts[] = {{"legendweapon.ui", &LegendWeaponTree}, {"star_warning.ui", &StarWarningTree},
                    {"star_main.ui", &StarMainTree},        {"star_form2_none.ui", &StarFormNoneTree},
                    {"star_form1.ui", &StarForm1Tree},      {"star_form2.ui", &StarForm2Tree},
                    {"star_form3.ui", &StarForm3Tree},      {"star_turn_form.ui", &StarTurnTree},
                    {"star_weapon.ui", &StarWeaponTree},    {"star_qianghua.ui", &StarBreakTree},
                    {"star_gridtips.ui", &StarGridTipsTree}, {"star_gridtips_flip.ui", &StarGridRowTree},
                    {"hufu_tishi.ui", &StarBlessTipsTree},  {"horseweapon_cancletip.ui", &HiddenBlessTipsTree},
                    {"crystalball.ui", &StarCombineTree},   {"crystalball_list.ui", &StarStoneListTree}};
    const std::string ui = root + "/ui/960X640/";
    for (const auto& layout : kLayouts) {
        bool skip = false;
        for (const std::string& m : cuts.missing)
            skip = skip || m == layout.file;
        // Skipping writes nothing and deletes nothing: a file saved by an earlier call under the
        // same root stays there.
        if (skip)
            continue;
        LayoutCuts cut;
        // Entries are not merged. If a file is listed twice, the last entry replaces the earlier
        // one, so put everything to cut from one layout into a single LayoutCuts. A file with no
        // entry is written whole.
        for (const auto& c : cuts.cuts)
            if (c.first == layout.file)
                cut = c.second;
        if (!WriteLayoutTree(layout.tree(), cut).Save(ui + layout.file))
            return false;
    }
    if (cuts.itemsBar && !WriteLayoutTree(StarItemsBarTree(), LayoutCuts()).Save(ui + "itemsbar.ui"))
        return false;
    // The bar frame is written along with the two sheets because StarBreakTree and
    // StarBlessTipsTree name a frame of the HUD's sheet, not of the star sheet.
    return !sheets || (WriteStarSheet(root) && WriteCloakBowBarFrame(root) && SaveSheet(root, "anqi", AnqiSheetFrames()) &&
                       SaveBytes(root + "/ui/anqi.pvr.ccz", TinyImage(8, 8)));
}



// Cloak, bow and hidden-weapon skill panels

namespace cloakbow {

// Differs from StarPiece for checkboxes: here they get neither text nor touch. A tree with
// checkboxes should be built with StarPiece.
LayoutPiece W(uint8_t kind, const std::string& name, float x, float y, float w, float h)
{
    LayoutPiece p = MakePiece(kind, name, x, y, w, h, kind == kButton || kind == kIcon || kind == kScroll || kind == kForm);
    if (kind == kStaticText || kind == kButton)
        p.text = "layout " + name;
    return p;
}

// Always at (0, 0); a panel that stands elsewhere sets `c.x` and `c.y` on the result.
LayoutPiece Root(const std::string& name, float w, float h)
{
    return MakePiece(kForm, name, 0, 0, w, h, true);
}

void Add(LayoutPiece& root, uint8_t kind, const std::string& name, float x, float y, float w = 60, float h = 24)
{
    root.kids.push_back(W(kind, name, x, y, w, h));
}

// n widgets named prefix + 1 … prefix + n, in a column from (x, y) down.
void Column(LayoutPiece& root, uint8_t kind, const std::string& prefix, int from, int to, float x, float y,
            float w = 120, float h = 22)
{
    // Both ends are included, and the first widget stands at y itself. The step is the height plus
    // 2: with `from` 25, y 416 and h 20, number 27 lands at 416 - 2 * 22 = 372. If `to` is below
    // `from`, nothing is added.
    for (int i = from; i <= to; ++i)
        Add(root, kind, prefix + std::to_string(i), x, y - (i - from) * (h + 2), w, h);
}

// Cuts off the leading "ui/" and puts the design folder in its place: "ui/bow.ui" becomes
// "<root>/ui/960X640/bow.ui". The name must start with those three characters, and one shorter
// than three would make substr throw.
std::string Design(const std::string& root, const std::string& layout)
{
    return root + "/ui/960X640/" + layout.substr(3);
}

} // namespace cloakbow

LayoutPiece ArrowMainTree()
{
    LayoutPiece root = cloakbow::Root("bow", 900, 560);
    // Centres the 900 × 560 panel in the 960 × 640 design: 30 free on each side, 40 above and
    // below.
    root.c.x = 30, root.c.y = 40;
    cloakbow::Add(root, kStaticText, "static_txt1", 20, 520, 200, 24);
    cloakbow::Add(root, kStaticText, "currency_frame_91", 240, 520, 200, 24);
    cloakbow::Add(root, kButton, "currency_btn_close_u1", 860, 520, 36, 36);
    cloakbow::Add(root, kButton, "currency_btn_bangzhu_d1", 820, 520, 36, 36);
    // The same size as ArrowContentTree's root, 880 × 500; keep the two equal.
    cloakbow::Add(root, kForm, "form1", 10, 10, 880, 500);
    return root;
}

// The three text groups together hold "static_txt2" to "static_txt30" without 8, each once.
// "static_txt1" belongs to ArrowMainTree.
LayoutPiece ArrowContentTree()
{
    LayoutPiece root = cloakbow::Root("bow_1", 880, 500);
    cloakbow::Add(root, kButton, "currency_btn211", 20, 20, 120, 40);
    cloakbow::Add(root, kButton, "currency_btn_left_u1", 20, 250, 30, 40);
    cloakbow::Add(root, kButton, "currency_btn_right_u1", 300, 250, 30, 40);
    cloakbow::Add(root, kButton, "currency_btn212", 400, 20, 120, 40);
    // The totals and the shown level's skill on the left, the next star in the middle,
    // the next level on the right.
    const char* const left[] = {"static_txt2", "static_txt5", "static_txt15", "static_txt18", "static_txt16",
                                "static_txt19", "static_txt17", "static_txt20", "static_txt3", "static_txt4"};
    // Position in the array sets the line, not the number in the name: "static_txt15" is third and
    // stands at 460 - 2 * 22 = 416. The bound of 10 is the array's length and has to follow it,
    // here and in the middle group.
    for (int i = 0; i < 10; ++i)
        cloakbow::Add(root, kStaticText, left[i], 40, 460 - i * 22.f, 120, 20);
    const char* const middle[] = {"static_txt21", "static_txt7", "static_txt22", "static_txt6",  "static_txt9",
                                  "static_txt12", "static_txt10", "static_txt13", "static_txt11", "static_txt14"};
    for (int i = 0; i < 10; ++i)
        cloakbow::Add(root, kStaticText, middle[i], 380, 460 - i * 22.f, 120, 20);
    cloakbow::Add(root, kStaticText, "static_txt23", 640, 460, 120, 20);
    cloakbow::Add(root, kStaticText, "static_txt24", 640, 438, 120, 20);
    // Carries on the column begun by the two lines above with the same step of 22, so number 25 is
    // at y 416 and number 30 at 306.
    cloakbow::Column(root, kStaticText, "static_txt", 25, 30, 640, 416, 120, 20);
    cloakbow::Add(root, kStaticImage, "11", 180, 400, 40, 40);
    cloakbow::Add(root, kStaticImage, "21", 760, 300, 40, 40);
    cloakbow::Add(root, kStaticImage, "bow_bow11", 60, 150, 200, 200);
    cloakbow::Add(root, kStaticImage, "bow_bow12", 660, 100, 160, 160);
    cloakbow::Add(root, kStaticImage, "bow_xiu_11", 420, 300, 40, 40);
    // Column and line come from the remainder and the integer quotient of i itself, counted from
    // 1: number 1 is at (470, 200), number 3 at (420, 250) and number 6 at (420, 300).
    for (int i = 1; i <= 6; ++i)
        cloakbow::Add(root, kStaticImage, "lock" + std::to_string(i), 420 + (i % 3) * 50.f, 200 + (i / 3) * 50.f, 40, 40);
    cloakbow::Add(root, kStaticImage, "bow_xing_11", 480, 360, 60, 60);
    cloakbow::Add(root, kStaticImage, "yidamanji1", 120, 220, 80, 80);
    for (int k = 1; k <= 7; ++k)
        cloakbow::Add(root, kIcon, "icon" + std::to_string(k), 20 + (k - 1) * 64.f, 80, 60, 60);
    return root;
}

LayoutPiece HiddenSkillLearnTree()
{
    LayoutPiece root = cloakbow::Root("anqi_bookxuexi", 500, 400);
    // Centres the 500 × 400 panel: 230 + 500 + 230 is 960 and 120 + 400 + 120 is 640.
    root.c.x = 230, root.c.y = 120;
    cloakbow::Add(root, kButton, "currency_btn_close_u21", 460, 360, 36, 36);
    cloakbow::Add(root, kButton, "currency_btn411", 180, 10, 140, 44);
    cloakbow::Column(root, kStaticText, "static_txt", 2, 6, 100, 340, 380, 40);
    // An icon despite its name; in ArrowMainTree "form1" is a real form. It ends at x 80, left of
    // the texts that start at 100.
    cloakbow::Add(root, kIcon, "form1", 20, 300, 60, 60);
    for (int i = 1; i <= 6; ++i)
        cloakbow::Add(root, kIcon, "icon" + std::to_string(i), 20 + (i - 1) * 78.f, 70, 60, 60);
    return root;
}

// One icon fills the whole 60 × 60 form, the size of the icons in HiddenSkillLearnTree.
LayoutPiece HiddenSkillGridTree()
{
    LayoutPiece root = cloakbow::Root("zone_pass_grid", 60, 60);
    cloakbow::Add(root, kIcon, "icon_tb", 0, 0, 60, 60);
    return root;
}

LayoutPiece HiddenIcoTree()
{
    LayoutPiece root = cloakbow::Root("main_anqi", 80, 90);
    root.c.x = 700, root.c.y = 120;
    cloakbow::Add(root, kIcon, "icon1", 10, 20, 60, 60);
    cloakbow::Add(root, kStaticText, "static_txt1", 10, 0, 60, 18);
    return root;
}

// Looks the layout up by its relative name, "ui/" included, builds its tree and saves it with the
// cuts. An unknown name gives false and writes nothing, and Design is reached only with names from
// the table. The table is made once, on the first call, but holds functions, so each call starts
// from an uncut tree.
bool WriteCloakBowLayout(const std::string& root, const std::string& layout, const LayoutCuts& cuts)
{
    // The star array's and the cloak's pages, panels and warnings share their files: one
    // tree each, holding what both look up.
    static const std::map<std::string, LayoutPiece (*)()> trees = {
        {kCloakPageLayout, &StarMainTree},         {kCloakLeftLayout, &StarForm1Tree},
        {kCloakMidLayout, &StarForm2Tree},         {kCloakRightLayout, &StarForm3Tree},
        {kCloakNoneLayout, &StarFormNoneTree},     {kCloakWeaponLayout, &StarWeaponTree},
        {kCloakWarningLayout, &StarWarningTree},   {kCloakGridTipLayout, &StarGridTipsTree},
        {kCloakGridRowLayout, &StarGridRowTree},   {kCloakGridBarLayout, &StarItemsBarTree},
        {kCloakBreakLayout, &StarBreakTree},       {kCloakBlessLayout, &StarBlessTipsTree},
        {kArrowMainLayout, &ArrowMainTree},        {kArrowContentLayout, &ArrowContentTree},
        {kHiddenSkillLearnLayout, &HiddenSkillLearnTree}, {kHiddenSkillGridLayout, &HiddenSkillGridTree},
        {kHiddenIcoLayout, &HiddenIcoTree}};
    auto it = trees.find(layout);
    return it != trees.end() && WriteLayoutTree(it->second(), cuts).Save(cloakbow::Design(root, layout));
}

namespace cloakbow {

// `folder` brings its own closing slash, as in "ui/" or "bow/", while the frame list names the
// picture without a folder because both are saved side by side. Unlike SaveSheet, the picture is
// 512 × 512 whatever the number of frames.
bool Sheet(const std::string& root, const std::string& folder, const std::string& name,
           const std::vector<std::string>& frames)
{
    return SaveBytes(root + "/" + folder + name + ".pvr", TinyImage(512, 512)) &&
           SaveText(root + "/" + folder + name + ".plist", SheetPlist(name + ".pvr", FrameStrip(frames, 16, 16, 512)));
}

} // namespace cloakbow

// Adds to the HUD's sheet instead of writing a new one, because the bars share it with other
// panels. The frame name is the constant the trees put into their bars, so sheet and layouts
// cannot drift apart.
bool WriteCloakBowBarFrame(const std::string& root)
{
    return ExtendSheet(root + "/ui/mainUI.plist", "mainUI.pvr", FrameStrip({kBarFrame}, 64, 8), 64, 8);
}

// Takes the sheet from WriteStarSheet and has no frame list of its own: both would write the same
// "ui/star.plist", and a second list would drop the other page's frames.
bool WriteCloakSheet(const std::string& root)
{
    bool ok = WriteStarSheet(root);
    for (int stage = 1; stage <= 9; ++stage)
        ok = ok && SaveBytes(root + "/cloak/cloak_frame_" + std::to_string(stage) + ".pvr.ccz",
                             CczWrap(PvrV2Header(180, 256, 0x12)));
    return ok;
}

// One common sheet of 26 frames, two single ones and three for each number from 0 to 7, then a
// sheet for each level holding just one frame. File and frame share a name: "bow/bow_bow3.plist"
// contains "bow_bow3.png".
bool WriteArrowSheets(const std::string& root)
{
    std::vector<std::string> frames = {"lock.png", "yidamanji.png"};
    for (int i = 0; i <= 7; ++i) {
        frames.push_back(std::to_string(i) + ".png");
        frames.push_back("bow_xiu_" + std::to_string(i) + ".png");
        frames.push_back("bow_xing_" + std::to_string(i) + ".png");
    }
    bool ok = cloakbow::Sheet(root, "ui/", "bow", frames);
    for (int level = 0; level <= 7; ++level)
        ok = ok && cloakbow::Sheet(root, "bow/", "bow_bow" + std::to_string(level),
                                   {"bow_bow" + std::to_string(level) + ".png"});
    return ok;
}

bool WriteHiddenSkillSheets(const std::string& root)
{
    std::vector<std::string> skills;
    // The number becomes part of the frame name, so 3000 gives "skill_60_3000.png". The 14 frames
    // of 16 take 224 of the 512 width.
    for (int id : {25001, 25002, 25010, 25011, 25012, 25013, 3000, 3001, 3002, 3003, 3004, 3005, 3006, 3007})
        skills.push_back("skill_60_" + std::to_string(id) + ".png");
    // Both sheets are shared (the amulet's pictures, the skill grid's icons): extended, never replaced.
    return ExtendSheet(root + "/ui/hufu.plist", "hufu.pvr", FrameStrip({"hufu_lock.png"}, 16, 16, 512), 512, 16) &&
           ExtendSheet(root + "/icon/skillicon.plist", "skillicon.pvr", FrameStrip(skills, 16, 16, 512), 512, 16);
}

// Sheets come first, then the layouts, all without cuts. A new layout has to be added both here
// and to the table in WriteCloakBowLayout: a name listed only here makes the whole call return
// false, and one only in the table is not saved by this call.
bool SaveCloakBowAssets(const std::string& root)
{
    bool ok = WriteCloakBowBarFrame(root) && WriteCloakSheet(root) && WriteArrowSheets(root) && WriteHiddenSkillSheets(root);
    for (const char* layout :
         {kCloakPageLayout, kCloakLeftLayout, kCloakMidLayout, kCloakRightLayout, kCloakNoneLayout, kCloakWeaponLayout,
          kCloakWarningLayout, kCloakGridTipLayout, kCloakGridRowLayout, kCloakBreakLayout,
          kCloakBlessLayout, kArrowMainLayout, kArrowContentLayout, kHiddenSkillLearnLayout, kHiddenSkillGridLayout,
          kHiddenIcoLayout})
        ok = ok && WriteCloakBowLayout(root, layout);
    return ok;
}

} // namespace uiw
