/*
 * Builds the character window, its tab pages and its side panels as LayoutPiece trees, and saves
 * them with the sprite sheets they use. Page builders place widgets through P and Add, which rest
 * on CharacterPiece for the touch flag and the default text. CharacterPanelTree joins six pages
 * under one tab, while the strengthen form and the attribute item windows are trees of their own
 * with their own files. SaveCharacterPanelAssets writes the layouts and the panel's own sheets;
 * SaveCharacterPanelSheets and SaveMountPageSheet write some of the same sheet files with other
 * frames, so the order of calls on one root matters.
 */
#include "ui/CharacterLayouts.h"

#include "ui/ImageFixture.h"
#include "ui/SkillGridLayouts.h"

namespace uiw {

// Derives from the kind what the callers would otherwise repeat: whether the piece takes touches
// and whether it carries a text. Kinds missing from the first test, among them texts, images,
// progress bars and scroll areas, come out disabled.
LayoutPiece CharacterPiece(uint8_t kind, const std::string& name, float x, float y, float w, float h)
{
    LayoutPiece p = MakePiece(kind, name, x, y, w, h,
                              kind == kButton || kind == kIcon || kind == kCheckbox || kind == kForm || kind == kTab);
    // Only kinds that show a caption get a text; "static_txt1" reads "layout static_txt1". Forms
    // and icons keep what MakePiece gave them.
    if (kind == kStaticText || kind == kButton || kind == kCheckbox)
        p.text = "layout " + name;
    return p;
}

namespace {

LayoutPiece P(uint8_t kind, const std::string& name, float x, float y, float w = 60, float h = 24)
{
    return CharacterPiece(kind, name, x, y, w, h);
}

// Returns nothing, so a piece that needs another field, such as a bar's image, has to be made with
// P, changed and then pushed by hand.
void Add(LayoutPiece& to, uint8_t kind, const std::string& name, float x, float y, float w = 60, float h = 24)
{
    to.kids.push_back(P(kind, name, x, y, w, h));
}

} // namespace

// Serves the player's own window and that of another player. The other player's page gains a
// frame, 4 units wider on each side than the 48-unit icon it surrounds, and loses the ring icon;
// the rest is the same.
LayoutPiece CharacterRolePage(bool otherPlayer)
{
    LayoutPiece page = P(kForm, "form1", 0, 0, 960, 560);
    Add(page, kIcon, "icon_shenqi", 40, 480, 48, 48);
    if (otherPlayer)
        Add(page, kStaticImage, "player_frame1", 36, 476, 56, 56);
    Add(page, kStaticText, "static_txt1", 380, 500, 200, 24);
    Add(page, kStaticText, "static_txt2", 380, 470, 200, 24);
    Add(page, kStaticText, "static_txt_bhmc_1", 380, 440, 200, 24);
    if (!otherPlayer)
        Add(page, kIcon, "ring_icon", 590, 470, 32, 32);
    // The figure and the two weapon pictures share one rectangle, so they lie exactly over each
    // other and have to be moved together.
    Add(page, kIcon, "player_print_player", 380, 120, 200, 300);
    Add(page, kIcon, "player_print_weaponmale", 380, 120, 200, 300);
    Add(page, kIcon, "player_print_weaponfamale", 380, 120, 200, 300);
    Add(page, kIcon, "player_print_qizhi", 600, 360, 60, 80);
    // The digit placeholders: the reels start where "currency_no_2_1" stands.
    const char* const digits[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
    // The names run 1 to 9 and then 0, so "currency_no_2_1" stands at x 400 and "currency_no_2_0"
    // last, at 400 + 16 * 9 = 544.
    for (int i = 0; i < 10; ++i)
        Add(page, kStaticImage, std::string("currency_no_2_") + digits[i], 400.f + 16.f * static_cast<float>(i), 60, 16,
            24);
    // Five slots down each side of the figure.
    const std::vector<std::string>& suffixes = CharacterSlotSuffixes();
    // The index picks the side and the row. Slot 7 ("peishou") goes to the right column at x 660
    // and to row 7 % 5 = 2, so y is 420 - 160 = 260.
    for (size_t i = 0; i < suffixes.size(); ++i) {
        const float x = i < 5 ? 240.f : 660.f;
        const float y = 420.f - 80.f * static_cast<float>(i % 5);
        const std::string& s = suffixes[i];
        Add(page, kIcon, "icon_" + s, x, y, 64, 64);
        // The five marks are offset from the slot's own corner and stay inside its 64 units: the
        // furthest one ends at 46 + 16 = 62 across.
        Add(page, kStaticImage, "currency_item_yellow_" + s, x + 2, y + 46, 16, 16);
        Add(page, kStaticImage, "currency_item_blue_" + s, x + 20, y + 46, 16, 16);
        Add(page, kStaticImage, "currency_item_purple_" + s, x + 38, y + 46, 16, 16);
        Add(page, kStaticImage, "currency_item_wron_" + s, x + 2, y + 2, 16, 16);
        Add(page, kStaticImage, "currency_item_lock_" + s, x + 46, y + 2, 16, 16);
    }
    return page;
}

LayoutPiece CharacterAttrPage()
{
    LayoutPiece page = P(kForm, "form_sx", 0, 0, 960, 560);
    // Odd numbers are labels on the left and the even number after each is its value on the right.
    // Whole-number division puts a pair on one row: 3 and 4 give row 0, 35 and 36 give row 16 at y
    // 520 - 448 = 72. The range has to start at an odd number for the pairs to hold.
    for (int i = 3; i <= 36; ++i) {
        const bool label = i % 2 == 1;
        Add(page, kStaticText, "static_txt" + std::to_string(i), label ? 300.f : 480.f,
            520.f - 28.f * static_cast<float>((i - 3) / 2), 170, 24);
    }
    return page;
}

namespace {

LayoutPiece MountPage()
{
    LayoutPiece page = P(kForm, "form_zq", 0, 0, 960, 560);
    // Captions and values of the eight bonuses in two columns, the grade text above them.
    const char* const captions[] = {"static_txt_zqsm", "static_txt_zqnl", "static_txt_zqtl", "static_txt_zqbj",
                                    "static_txt_zqsb", "static_txt_zqsd", "static_txt_zqgj", "static_txt_zqfy"};
    const std::vector<std::string>& values = CharacterMountValueTexts();
    // Captions and values are paired by index, so both lists need the same order and at least
    // eight entries; nothing checks this. Entry 5 goes to column 1, row 2: x 770, y 340, with its
    // value 80 further right.
    for (int i = 0; i < 8; ++i) {
        const float x = 600.f + 170.f * static_cast<float>(i % 2);
        const float y = 400.f - 30.f * static_cast<float>(i / 2);
        Add(page, kStaticText, captions[i], x, y, 80, 24);
        Add(page, kStaticText, values[static_cast<size_t>(i)], x + 80, y, 80, 24);
    }
    Add(page, kStaticText, "static_txt_zqdj", 600, 470, 120, 24);
    // The bar names its picture before it is pushed, because the page keeps its own copy of the
    // piece.
    LayoutPiece bar = P(kProgress, "mounts_frame_load1", 600, 500, 300, 16);
    bar.image = "currency_grid_min.png";
    page.kids.push_back(bar);
    // The potential's ten digit places.
    for (int i = 0; i < 10; ++i)
        Add(page, kStaticImage, "currency_no_2_" + std::to_string(i) + "1", 600.f + 14.f * static_cast<float>(i), 440,
            14, 20);
    Add(page, kButton, "mounts_btn_jnsj_u1", 600, 60, 120, 44);
    Add(page, kIcon, "icon_zqzs", 260, 240, 240, 240);
    Add(page, kIcon, "icon_zqmc", 260, 500, 160, 40);
    Add(page, kIcon, "icon_zqjj", 430, 500, 60, 40);
    Add(page, kIcon, "icon1_duangu", 520, 380, 48, 48);
    Add(page, kIcon, "icon2_liehuo", 520, 320, 48, 48);
    // The four equipment slots down the left edge.
    const char* const grids[] = {"mounts_grid_aj1", "mounts_grid_dj1", "mounts_grid_js1", "mounts_grid_tt1"};
    for (int i = 0; i < 4; ++i)
        Add(page, kStaticImage, grids[i], 100, 420.f - 90.f * static_cast<float>(i), 64, 64);
    // The skill grid: four cells wide, two high, with its page marks.
    page.kids.push_back(MakePiece(kScroll, "flip_area_dqzq", 600, 120, 288, 144, true));
    Add(page, kStaticImage, "currency_icon_left1", 580, 180, 16, 20);
    Add(page, kStaticImage, "currency_icon_right1", 892, 180, 16, 20);
    return page;
}

LayoutPiece GemPage()
{
    LayoutPiece page = P(kForm, "form_gem", 0, 0, 960, 560);
    // The gem widgets stand in their own form, apart from the strengthen page's names.
    LayoutPiece gems = P(kForm, "gem_form", 0, 0, 960, 560);
    Add(gems, kStaticText, "gem7_txt1", 600, 500, 160, 24);
    Add(gems, kStaticText, "gem6_txt1", 600, 470, 160, 24);
    Add(gems, kStaticText, "gem_txt1", 600, 440, 160, 24);
    Add(gems, kStaticText, "gem7_txt2", 770, 500, 80, 24);
    Add(gems, kStaticText, "gem6_txt2", 770, 470, 80, 24);
    Add(gems, kStaticText, "nogem_txt", 600, 60, 300, 24);
    // Ten slots stand in two columns of five and number 11 is the chosen piece, apart from them.
    // Slot 8 gets x 140 and row (8 - 1) % 5 = 2, so y is 440 - 180 = 260. Each slot's two texts
    // lie 20 units off its icon and share its number.
    for (int i = 1; i <= 11; ++i) {
        const bool chosen = i == 11;
        const float x = chosen ? 420.f : (i <= 5 ? 40.f : 140.f);
        const float y = chosen ? 400.f : 440.f - 90.f * static_cast<float>((i - 1) % 5);
        const std::string n = std::to_string(i);
        Add(gems, kIcon, "item_icon" + n, x, y, 64, 64);
        Add(gems, kStaticText, "coordinate" + n + "_txt1", x, y - 20, 40, 18);
        Add(gems, kStaticText, "coordinate" + n + "_txt2", x + 44, y - 20, 30, 18);
    }
    for (int h = 1; h <= 5; ++h) {
        const float y = 380.f - 44.f * static_cast<float>(h - 1);
        Add(gems, kStaticImage, "currency_icon_lingxing" + std::to_string(h), 600, y, 24, 24);
        Add(gems, kStaticText, "gem" + std::to_string(h) + "_txt1", 630, y, 260, 24);
    }
    for (int k = 1; k <= 4; ++k)
        Add(gems, kIcon, "full_icon" + std::to_string(k), 240.f + 60.f * static_cast<float>(k - 1), 40, 48, 48);
    // Pushed once it is complete: the page takes a copy, so a widget added to gems after this
    // would not reach the tree.
    page.kids.push_back(gems);
    return page;
}

LayoutPiece StrengthenPage()
{
    LayoutPiece page = P(kForm, "form_qh", 0, 0, 960, 560);
    Add(page, kStaticText, "static_txt_ts02", 600, 500, 200, 24);
    Add(page, kStaticText, "static_txt_ts01", 600, 470, 200, 24);
    // The page's own caption; the window title is the first of the name.
    Add(page, kStaticText, "static_txt", 600, 440, 200, 24);
    // The page's content comes from "ui/qh_form1.ui", added here by the panel.
    Add(page, kForm, "qh_form", 0, 0, 960, 560);
    return page;
}

} // namespace

// The tree for "ui/qh_form1.ui", saved apart from the panel. Its slot names, "item_icon1" to
// "item_icon11" and their coordinate texts, repeat those of the gem page.
LayoutPiece StrengthenFormTree()
{
    LayoutPiece root = P(kForm, kStrengthenForm, 0, 0, 960, 560);
    // Ten pieces in two rows, the chosen one large beside them.
    for (int i = 1; i <= 11; ++i) {
        // Here the ten pieces run across, five to a row: piece 7 stands at x 40 + 90 * 1 = 130 in
        // the second row at y 320. Number 11 is drawn at 96 units instead of 64.
        const bool chosen = i == 11;
        const float x = chosen ? 560.f : 40.f + 90.f * static_cast<float>((i - 1) % 5);
        const float y = chosen ? 380.f : (i <= 5 ? 420.f : 320.f);
        const std::string n = std::to_string(i);
        Add(root, kIcon, "item_icon" + n, x, y, chosen ? 96.f : 64.f, chosen ? 96.f : 64.f);
        Add(root, kStaticText, "coordinate" + n + "_txt1", x, y - 20, 40, 18);
        Add(root, kStaticText, "coordinate" + n + "_txt2", x + 44, y - 20, 20, 18);
    }
    Add(root, kButton, "currency_btn_carmine_d1", 700, 400, 100, 40);
    Add(root, kButton, "currency_btn221", 520, 40, 120, 44);
    Add(root, kButton, "currency_btn211", 660, 40, 120, 44);
    Add(root, kButton, "stop_btn", 800, 40, 120, 44);
    Add(root, kIcon, "qh7_icon", 40, 200, 48, 48);
    Add(root, kIcon, "qh10_icon", 100, 200, 48, 48);
    Add(root, kStaticText, "qh_txt", 40, 260, 200, 24);
    const char* const lines[] = {"target_txt", "lose_txt", "loseinro_txt", "per_txt",
                                 "needmoney_txt", "needitem_txt", "hide1_txt", "hide2_txt"};
    float y = 320;
    // Eight lines at a step of 26 go from y 320 to 138, which leaves the progress bar at 110 to
    // 126 free. One more line would land at 112, on the bar.
    for (const char* line : lines) {
        Add(root, kStaticText, line, 520, y, 300, 22);
        y -= 26;
    }
    Add(root, kStaticImage, "currency_frame_loadground1", 520, 110, 300, 16);
    // Has the same rectangle as its ground and follows it in the list. The picture named here has
    // to be among StrengthenSheetFrames.
    LayoutPiece bar = P(kProgress, "currency_frame_lvload1", 520, 110, 300, 16);
    bar.image = "qh_frame_load.png";
    root.kids.push_back(bar);
    for (int s = 1; s <= 10; ++s)
        Add(root, kStaticImage, "currency_icon_emptystar" + std::to_string(s), 520.f + 28.f * static_cast<float>(s - 1),
            350, 24, 24);
    return root;
}

LayoutPiece AttrItemTree()
{
    LayoutPiece root = MakePiece(kForm, kAttrItemForm, 640, 60, 300, 500, true);
    Add(root, kButton, "currency_btn_close_u21", 256, 456, 40, 40);
    Add(root, kStaticText, "static_txt1", 20, 460, 200, 28);
    Add(root, kStaticText, "static_txt2", 20, 430, 200, 24);
    // The five total lines, the gained line and the description.
    for (int i = 3; i <= 7; ++i)
        Add(root, kStaticText, "static_txt" + std::to_string(i), 20, 400.f - 24.f * static_cast<float>(i - 3), 260, 22);
    Add(root, kStaticText, "static_txt8", 20, 40, 260, 22);
    Add(root, kStaticText, "static_txt9", 20, 10, 260, 22);
    // Room for two rows of two 128 x 80 cells; the third row scrolls in.
    root.kids.push_back(MakePiece(kScroll, "flip_area1", 22, 100, 256, 160, true));
    return root;
}

LayoutPiece AttrItemCellTree()
{
    // The size has to agree with "flip_area1" in AttrItemTree, whose 256 x 160 is exactly two of
    // these cells each way.
    LayoutPiece root = MakePiece(kForm, kAttrItemCellForm, 0, 0, 128, 80, true);
    Add(root, kIcon, "form_icon", 4, 16, 48, 48);
    Add(root, kStaticText, "static_txt1", 56, 44, 70, 22);
    Add(root, kStaticText, "static_txt2", 56, 16, 70, 22);
    return root;
}

// Names and levels alternate by number, so the sheet holds twenty frames and
// "currency_level_0.png" is the second of them.
std::vector<std::string> MountPageSheetFrames()
{
    std::vector<std::string> frames;
    for (int i = 0; i <= 9; ++i) {
        frames.push_back("mounts_horsename_" + std::to_string(i) + ".png");
        frames.push_back("currency_level_" + std::to_string(i) + ".png");
    }
    return frames;
}

std::vector<std::string> GemSheetFrames()
{
    std::vector<std::string> frames = {"gem_blank.png", "currency_item_purple.png"};
    // The number has two digits throughout, "gem_grid_01.png" to "gem_grid_10.png", which is why
    // ten is added outside the loop.
    for (int p = 1; p <= 9; ++p)
        frames.push_back("gem_grid_0" + std::to_string(p) + ".png");
    frames.push_back("gem_grid_10.png");
    // Two frames for each of the four rewards, "_g" before "_u", which brings the list to 2 + 10 +
    // 8 = 20.
    for (int k = 1; k <= 4; ++k)
        for (const char* lit : {"_g.png", "_u.png"})
            frames.push_back("gem_icon_reward" + std::to_string(k) + lit);
    return frames;
}

std::vector<std::string> StrengthenSheetFrames()
{
    return {"qh_blank.png",          "qh_frame_load.png",        "qh_icon_greenplus.png",
            "qh_icon_7_g.png",       "qh_icon_7_u.png",          "qh_icon_10_g.png",
            "qh_icon_10_u.png",      "currency_item_yellow.png", "currency_icon_plus.png",
            "currency_icon_fullstar.png", "currency_icon_emptystar.png"};
}

// The order is that of the captions in MountPage, which reads this list by index. The list is
// built once and the reference stays valid for the whole run.
const std::vector<std::string>& CharacterMountValueTexts()
{
    static const std::vector<std::string> names = {"static_txt_smsz", "static_txt_nlsz", "static_txt_tlsz",
                                                   "static_txt_bjsz", "static_txt_sbsz", "static_txt_sdsz",
                                                   "static_txt_gjsz", "static_txt_fysz"};
    return names;
}

// The position in this list decides where a slot stands on the role page: the first five go down
// the left side, the rest down the right. Reordering it moves the widgets.
const std::vector<std::string>& CharacterSlotSuffixes()
{
    static const std::vector<std::string> suffixes = {"wuqi",  "yifu",   "toukui",  "xianglian", "huwan",
                                                      "hutui", "jiezhi", "peishou", "yaodai",    "xiezi"};
    return suffixes;
}

LayoutPiece CharacterPanelTree()
{
    LayoutPiece root = MakePiece(kForm, kCharacterPanelForm, 0, 0, 960, 640, true);
    // Comes before the tab so that it is the first "static_txt" in the tree; the strengthen page
    // holds a second widget of that name.
    Add(root, kStaticText, "static_txt", 380, 600, 200, 28);
    Add(root, kButton, "currency_btn_close_u1", 910, 590, 44, 44);
    Add(root, kButton, "currency_btn_bangzhu_d1", 860, 590, 44, 44);
    Add(root, kIcon, "icon1_wuxuejingjie", 40, 580, 48, 48);
    // Boxes and their pages in the same order: the tab pairs them by position.
    LayoutPiece tab = P(kTab, "lable", 0, 0, 960, 590);
    const char* const boxes[] = {"player_btn_juese_u1", "ability_btn_shuxing_u1", "mounts_btn_bqzq_u1",
                                 "gem",                 "qh",                     "horseweapon"};
    // The boxes take the strip from y 560 to 590 at the edge of the tab, which the pages, 560
    // units high, leave free. All six go in before the first page.
    for (int i = 0; i < 6; ++i)
        Add(tab, kCheckbox, boxes[i], 20.f + 130.f * static_cast<float>(i), 560, 120, 30);
    // Adding, dropping or moving a page means doing the same in the list of boxes, or boxes and
    // pages fall out of step.
    tab.kids.push_back(CharacterRolePage(false));
    tab.kids.push_back(CharacterAttrPage());
    tab.kids.push_back(MountPage());
    tab.kids.push_back(GemPage());
    tab.kids.push_back(StrengthenPage());
    tab.kids.push_back(P(kForm, "horseweapon_form", 0, 0, 960, 560));
    root.kids.push_back(tab);
    return root;
}

// The digits are optional because they may come from the shared "currency1" sheet instead. With
// them there are 10 + 2 + 10 = 22 frames, without them 12.
std::vector<std::string> CharacterSheetFrames(bool withDigits)
{
    std::vector<std::string> frames;
    if (withDigits)
        for (int d = 0; d <= 9; ++d)
            frames.push_back("currency_no_2_" + std::to_string(d) + ".png");
    frames.push_back("currency_grid_mask.png");
    frames.push_back("player_btn_chu_u.png");
    for (int chapter = 0; chapter <= 9; ++chapter)
        frames.push_back("task_icon_" + std::to_string(chapter) + "_48.png");
    return frames;
}

bool SaveCharacterPanelSheets(const std::string& root)
{
    const int side = 8;
    // The panel's own sheet without the digits, which the shared sheet holds.
    const std::vector<std::string> own = CharacterSheetFrames(false);
    // Twelve frames of 8 pixels ask for a 96 x 8 image. The same strip and side have to be used
    // for image and list, or frames would point outside the picture.
    if (!SaveBytes(root + "/ui/player_1.pvr", TinyImage(static_cast<uint32_t>(side * own.size()), side)) ||
        !SaveText(root + "/ui/player_1.plist", SheetPlist("player_1.pvr", FrameStrip(own, side, side))))
        return false;
    // The shared sheets the panel's batches draw from: the digits, the box grounds and the
    // skill cell's ground; the item and skill pictures are the features' own.
    std::vector<std::string> digits;
    for (int d = 0; d <= 9; ++d)
        digits.push_back("currency_no_2_" + std::to_string(d) + ".png");
    // The width given to each call is the side times the number of frames in that strip: 10, 3, 1
    // and 1. A frame added to a list needs its factor raised too. The first sheet that fails ends
    // the chain and the later ones are not extended.
    if (!ExtendSheet(root + "/ui/currency1.plist", "currency1.pvr", FrameStrip(digits, side, side), side * 10, side) ||
        !ExtendSheet(root + "/ui/currency2.plist", "currency2.pvr",
                     FrameStrip({"currency_grid_min.png", kSkillCellGround, "currency_warning.png"}, side, side),
                     side * 3, side) ||
        !ExtendSheet(root + "/icon/icon_01.plist", "icon_01.pvr.ccz", FrameStrip({"item_1011.png"}, side, side), side,
                     side) ||
        !ExtendSheet(root + "/icon/skillicon.plist", "skillicon.pvr", FrameStrip({"skill_60_25027.png"}, side, side),
                     side, side))
        return false;
    return true;
}

// Writes the full set of mount pictures to the paths where SaveCharacterPanelAssets puts a sheet
// holding only "mounts_blank.png", so a root that needs the real frames needs this call after that
// one.
bool SaveMountPageSheet(const std::string& root)
{
    const int side = 8;
    const std::vector<std::string> frames = MountPageSheetFrames();
    return SaveBytes(root + "/ui/mounts.pvr", TinyImage(static_cast<uint32_t>(side * frames.size()), side)) &&
           SaveText(root + "/ui/mounts.plist", SheetPlist("mounts.pvr", FrameStrip(frames, side, side)));
}

// The first set of cuts applies to the panel and to the strengthen form, the second to both
// attribute item layouts; the skill cell layout takes none. A name in cuts can therefore drop
// widgets from two files at once, for example "item_icon1". A failure returns false and leaves
// what was written before it.
bool SaveCharacterPanelAssets(const std::string& root, const LayoutCuts& cuts, const LayoutCuts& attrItemCuts)
{
    if (!WriteLayoutTree(CharacterPanelTree(), cuts).Save(root + "/ui/960X640/player.ui"))
        return false;
    const int side = 8;
    const std::vector<std::string> frames = CharacterSheetFrames();
    if (!SaveBytes(root + "/ui/player_1.pvr", TinyImage(static_cast<uint32_t>(side * frames.size()), side)) ||
        !SaveText(root + "/ui/player_1.plist", SheetPlist("player_1.pvr", FrameStrip(frames, side, side))))
        return false;
    for (const char* sheet : {"mounts", "shenqi48", "gem", "qh"}) {
        const std::string name = sheet;
        // "qh" and "gem" get their full lists, the others a single placeholder frame: "shenqi48"
        // yields "shenqi48_blank.png" in an 8 x 8 image.
        const std::vector<std::string> one = name == "qh"       ? StrengthenSheetFrames()
                                             : name == "gem"    ? GemSheetFrames()
                                                                : std::vector<std::string>{name + "_blank.png"};
        if (!SaveBytes(root + "/ui/" + name + ".pvr", TinyImage(static_cast<uint32_t>(side * one.size()), side)) ||
            !SaveText(root + "/ui/" + name + ".plist", SheetPlist(name + ".pvr", FrameStrip(one, side, side))))
            return false;
    }
    return WriteLayoutTree(StrengthenFormTree(), cuts).Save(root + "/ui/960X640/qh_form1.ui") &&
           WriteSkillCellLayout(root + "/ui/960X640/player_mounts_jinengtubiao.ui") &&
           WriteLayoutTree(AttrItemTree(), attrItemCuts).Save(root + "/ui/960X640/player_shuxingdan.ui") &&
           WriteLayoutTree(AttrItemCellTree(), attrItemCuts).Save(root + "/ui/960X640/player_shuxingdan_btn.ui");
}

} // namespace uiw
