/*
 * Builds the panels for strengthening, gems, item purchase, blessing, melting and collecting as
 * LayoutPiece trees and writes them, with some of the textures and sheets they need, under an
 * asset root. Each tree function returns a complete new tree, the Write functions save one tree to
 * a path the caller gives, and the Save functions write whole groups under fixed file names.
 * SaveGrowthAssets runs all of them without cuts. Child positions count from the parent's corner
 * with y upwards, so lists step down by subtracting from a start height. Several panels reuse the
 * same widget names, which matters because one set of cuts can apply to a whole group.
 */
#include "ui/GrowthLayouts.h"

#include <fstream>

#include "ui/HubLayouts.h"
#include "ui/ImageFixture.h"

namespace uiw {

namespace {

// Touch is granted by a list of kinds here, so a form, tab bar or progress bar made by this
// function takes none. Forms and the tab bar that need touch are therefore built with MakePiece
// and an explicit true. Texts and buttons get their own name as caption; checkboxes do not.
LayoutPiece Piece(uint8_t kind, const std::string& name, float x, float y, float w, float h)
{
    LayoutPiece p = MakePiece(kind, name, x, y, w, h, kind == kButton || kind == kIcon || kind == kCheckbox || kind == kEditbox);
    if (kind == kStaticText || kind == kButton)
        p.text = "layout " + name;
    return p;
}

// A batch texture other windows may already have written larger: theirs is kept.
bool TextureUnlessThere(const std::string& path)
{
    // Being able to open the file is the whole test; its content and size are not looked at. An
    // existing texture counts as success and stays as it is, and only otherwise is the 64 x 64
    // image written, so running this twice changes nothing the second time.
    return std::ifstream(path).good() || SaveBytes(path, TinyImage(64, 64));
}

// Lists the root's direct children in the order they were added. The root's own name and anything
// nested deeper are left out, so it gives a complete list only for flat trees.
std::vector<std::string> Names(const LayoutPiece& root)
{
    std::vector<std::string> names;
    for (const LayoutPiece& k : root.kids)
        names.push_back(k.c.name);
    return names;
}

} // namespace

LayoutPiece StrengthPreviewTree()
{
    LayoutPiece root = MakePiece(kForm, kStrengthPreviewForm, 560, 60, 360, 520, true);
    root.kids.push_back(Piece(kButton, "currency_btn_close_u21", 320, 480, 36, 36));
    root.kids.push_back(Piece(kIcon, "icon", 20, 420, 64, 64));
    root.kids.push_back(Piece(kStaticText, "item_txt", 100, 460, 200, 24));
    root.kids.push_back(Piece(kStaticText, "nextlevel_txt", 100, 430, 200, 24));
    root.kids.push_back(Piece(kStaticText, "qhtimes_txt", 100, 400, 120, 24));
    root.kids.push_back(Piece(kStaticText, "gemlevel_txt", 230, 400, 120, 24));
    // The four item frames share the icon's rectangle exactly. All of them are needed by name,
    // although they cover each other.
    root.kids.push_back(Piece(kStaticImage, "currency_item_yellow1", 20, 420, 64, 64));
    root.kids.push_back(Piece(kStaticImage, "currency_item_gray1", 20, 420, 64, 64));
    root.kids.push_back(Piece(kStaticImage, "currency_item_blue1", 20, 420, 64, 64));
    root.kids.push_back(Piece(kStaticImage, "currency_item_gray2", 20, 420, 64, 64));
    root.kids.push_back(Piece(kStaticText, "static_txt", 20, 370, 320, 24));
    for (int i = 1; i <= 2; ++i) {
        // The two rows land at y = 340 and 310. Across, the first picture, the left text (45 to
        // 175), the plus picture (180 to 200) and the right text (205 to 335) fill the width
        // without touching.
        const float y = 370.f - 30.f * i;
        const std::string n = std::to_string(i);
        root.kids.push_back(Piece(kStaticImage, "currency_icon_lingxing" + n, 20, y, 20, 20));
        root.kids.push_back(Piece(kStaticImage, "currency_icon_plus" + n, 180, y, 20, 20));
        root.kids.push_back(Piece(kStaticText, "qhability" + n + "_txt1", 45, y, 130, 22));
        root.kids.push_back(Piece(kStaticText, "qhability" + n + "_txt2", 205, y, 130, 22));
    }
    for (int i = 1; i <= 6; ++i) {
        const float y = 300.f - 28.f * i;
        // Pictures are numbered on from the two rows above, while the texts start again at 1. For
        // i = 1 the row holds "currency_icon_lingxing3" and "currency_icon_plus3" but
        // "gemability1_txt1" and "gemability1_txt2", at y = 272. Using one number for both would
        // repeat picture names already taken.
        const std::string n = std::to_string(i + 2);
        const std::string row = std::to_string(i);
        root.kids.push_back(Piece(kStaticImage, "currency_icon_lingxing" + n, 20, y, 20, 20));
        root.kids.push_back(Piece(kStaticImage, "currency_icon_plus" + n, 180, y, 20, 20));
        root.kids.push_back(Piece(kStaticText, "gemability" + row + "_txt1", 45, y, 130, 22));
        root.kids.push_back(Piece(kStaticText, "gemability" + row + "_txt2", 205, y, 130, 22));
    }
    // Starts below the last gem row, which sits at y = 132: the five lines run from 90 down to 10.
    for (int i = 1; i <= 5; ++i)
        root.kids.push_back(Piece(kStaticText, "static_txt" + std::to_string(i), 20, 110.f - 20.f * i, 320, 20));
    return root;
}

LayoutPiece StrengthRecommendTree()
{
    LayoutPiece root = MakePiece(kForm, kStrengthRecommendForm, 560, 60, 360, 520, true);
    root.kids.push_back(Piece(kButton, "currency_btn_close_u21", 320, 480, 36, 36));
    root.kids.push_back(Piece(kStaticImage, "currency_grid_min1", 20, 400, 64, 64));
    root.kids.push_back(Piece(kIcon, "icon1", 20, 400, 64, 64));
    // This title and the next share one rectangle, just as the grid picture and "icon1" do.
    root.kids.push_back(Piece(kStaticImage, "qh_font_tj1", 100, 440, 160, 30));
    root.kids.push_back(Piece(kStaticImage, "qh_font_sjtj1", 100, 440, 160, 30));
    root.kids.push_back(Piece(kStaticText, "intro1_txt", 20, 370, 320, 24));
    root.kids.push_back(Piece(kStaticText, "intro2_txt", 20, 340, 320, 24));
    // The order of this array is the order on the panel from top to bottom, and the numbers in the
    // names run against it: "itemintro_txt3" stands at y = 300 and "static_txt1", the tenth, at
    // 300 - 9 * 26 = 66. Sorting the names would turn the panel round.
    const char* const fixed[] = {"itemintro_txt3", "itemintro_txt2", "itemintro_txt1", "qhrule_txt3",
                                 "qhrule_txt2",    "qhrule_txt1",    "qhrule_txt",     "static_txt3",
                                 "static_txt2",    "static_txt1"};
    float y = 300.f;
    for (const char* name : fixed) {
        root.kids.push_back(Piece(kStaticText, name, 20, y, 320, 22));
        y -= 26.f;
    }
    return root;
}

LayoutPiece FirstGemTree()
{
    LayoutPiece root = MakePiece(kForm, kFirstGemForm, 560, 60, 360, 520, true);
    root.kids.push_back(Piece(kButton, "currency_btn_close_u21", 320, 480, 36, 36));
    // Five icons 66 apart end at 20 + 264 + 60 = 344, inside the form's 360. The texts below count
    // from 0, so there are six of them, from y = 330 down to 180.
    for (int i = 1; i <= 5; ++i)
        root.kids.push_back(Piece(kIcon, "icon" + std::to_string(i), 20.f + 66.f * (i - 1), 380, 60, 60));
    for (int i = 0; i <= 5; ++i)
        root.kids.push_back(Piece(kStaticText, "static_txt" + std::to_string(i), 20, 330.f - 30.f * i, 320, 24));
    return root;
}

LayoutPiece GemUpTree()
{
    LayoutPiece root = MakePiece(kForm, kGemUpForm, 560, 60, 360, 520, true);
    root.kids.push_back(Piece(kButton, "currency_btn_close_u21", 320, 480, 36, 36));
    root.kids.push_back(Piece(kButton, "gem_btn_activate_u1", 200, 20, 140, 44));
    root.kids.push_back(Piece(kStaticImage, "pic_gem", 20, 360, 100, 100));
    root.kids.push_back(Piece(kStaticImage, "currency_frame_loadground1", 20, 120, 320, 20));
    // The bar lies exactly on its ground picture, so both have to be moved or resized together.
    LayoutPiece bar = Piece(kProgress, "currency_frame_load1", 20, 120, 320, 20);
    bar.image = "item_6101.png";  // a frame of the item sheet, loaded before the panel
    root.kids.push_back(bar);
    // The texts "static_txt0" to "static_txt11" are split over two loops: 6 to 11 stand beside the
    // gem picture, from y = 460 to 310, and 0 to 5 in small lines below the bar, from 100 to 40.
    // Subtracting 6 makes the first of the upper block start at its top.
    for (int i = 6; i <= 11; ++i)
        root.kids.push_back(Piece(kStaticText, "static_txt" + std::to_string(i), 140, 460.f - 30.f * (i - 6), 200, 24));
    for (int i = 0; i <= 5; ++i)
        root.kids.push_back(Piece(kStaticText, "static_txt" + std::to_string(i), 20, 100.f - 12.f * i, 160, 12));
    for (int i = 1; i <= 5; ++i) {
        const float x = 20.f + 66.f * (i - 1);
        root.kids.push_back(Piece(kIcon, "icon" + std::to_string(i), x, 200, 60, 60));
        // "static1_txt" is the label under the first icon and a different widget from
        // "static_txt1" in the block of small lines; both names exist in this form, so mixing them
        // up finds the wrong text rather than none.
        root.kids.push_back(Piece(kStaticText, "static" + std::to_string(i) + "_txt", x, 176, 60, 20));
    }
    return root;
}

LayoutPiece BuyItemTree()
{
    LayoutPiece root = MakePiece(kForm, kBuyItemForm, 280, 120, 400, 400, true);
    root.kids.push_back(Piece(kButton, "currency_btn_close_u1", 360, 360, 36, 36));
    root.kids.push_back(Piece(kStaticText, "static_txt_biaoti", 100, 360, 200, 24));
    root.kids.push_back(Piece(kIcon, "icon_jjdj", 20, 280, 64, 64));
    root.kids.push_back(Piece(kStaticText, "static_txt_zqjjd", 100, 320, 200, 24));
    root.kids.push_back(Piece(kStaticText, "static_txt_dj", 100, 290, 60, 24));
    root.kids.push_back(Piece(kStaticText, "static_txt_djjg", 160, 290, 80, 24));
    root.kids.push_back(Piece(kStaticText, "static_txt_gmsl", 20, 240, 80, 24));
    root.kids.push_back(Piece(kButton, "batch_btn_reduce_u1", 100, 240, 36, 36));
    // The count's input stands between the reduce button, which ends at x = 136, and the add
    // button, which starts at 250.
    LayoutPiece edit = Piece(kEditbox, "edit_box_gmslsrk", 140, 240, 100, 30);
    root.kids.push_back(edit);
    root.kids.push_back(Piece(kButton, "batch_btn_add_u1", 250, 240, 36, 36));
    root.kids.push_back(Piece(kStaticText, "static_txt_sxzj", 20, 200, 80, 24));
    root.kids.push_back(Piece(kStaticText, "static_txt_sxzjsz", 100, 200, 120, 24));
    root.kids.push_back(Piece(kStaticText, "static_txt_dd", 230, 200, 40, 24));
    root.kids.push_back(Piece(kCheckbox, "currency_checkbox_grid1", 20, 160, 30, 30));
    root.kids.push_back(Piece(kStaticText, "static_txt_tishi", 60, 160, 200, 24));
    root.kids.push_back(Piece(kButton, "mounts_btn_gm_u1", 260, 110, 120, 40));
    root.kids.push_back(Piece(kButton, "mounts_btn_hqyb_u1", 130, 110, 120, 40));
    root.kids.push_back(Piece(kStaticText, "static_txt_hqtj", 20, 80, 200, 20));
    root.kids.push_back(Piece(kStaticImage, "currency_icon_lingxing2", 4, 80, 16, 16));
    // The mount weapon's need-materials window reads the same file and wants these too.
    LayoutPiece frame = Piece(kStaticImage, "currency_frame_title1", 20, 78, 200, 24);
    // The picture is set by hand, because its frame name is not the widget's name and Piece does
    // not take one.
    frame.image = "currency_level_0.png";
    root.kids.push_back(frame);
    // Number 2 is skipped because it was added above, beside "static_txt_hqtj"; running through 1
    // to 4 would put two widgets of that name into the form. The others stand just left of the
    // column text with their number: for i = 3, x = 4 + 184 = 188 and the text begins at 204.
    for (int i : {1, 3, 4})
        root.kids.push_back(Piece(kStaticImage, "currency_icon_lingxing" + std::to_string(i), 4.f + 92.f * (i - 1), 62, 16, 16));
    // Four columns, each a button 88 wide with its text on top; the last ends at 20 + 276 + 88 =
    // 384 of the form's 400. The text name has a fixed 0 before the number, as in
    // "static_txt_tujing01", which would suit no number above 9.
    for (int i = 1; i <= 4; ++i) {
        const float x = 20.f + 92.f * (i - 1);
        root.kids.push_back(Piece(kButton, "currency_btn_banner1_u" + std::to_string(i), x, 20, 88, 40));
        root.kids.push_back(Piece(kStaticText, "static_txt_tujing0" + std::to_string(i), x, 60, 88, 20));
    }
    return root;
}

LayoutPiece BlessTipTree()
{
    LayoutPiece root = MakePiece(kForm, kBlessTipForm, 280, 200, 400, 260, true);
    root.kids.push_back(Piece(kButton, "horseweapon_btn_going", 40, 20, 140, 44));
    root.kids.push_back(Piece(kButton, "horseweapon_btn_cancle", 220, 20, 140, 44));
    root.kids.push_back(Piece(kStaticImage, "currency_frame_loadground1", 20, 80, 360, 16));
    LayoutPiece bar = Piece(kProgress, "currency_frame_load1", 20, 80, 360, 16);
    // The same frame as the bar in GemUpTree, so this tip also depends on the item sheet for its
    // fill.
    bar.image = "item_6101.png";
    root.kids.push_back(bar);
    root.kids.push_back(Piece(kStaticText, "static_txt1", 20, 100, 360, 20));
    root.kids.push_back(Piece(kStaticText, "static_txt_wzxx", 20, 220, 360, 24));
    // "static_txt_1" from this loop and "static_txt1" above are two widgets that differ by one
    // underscore. The six lines step down by 18 from y = 202, below the heading at 220.
    for (int i = 1; i <= 6; ++i)
        root.kids.push_back(Piece(kStaticText, "static_txt_" + std::to_string(i), 20, 220.f - 18.f * i, 360, 18));
    return root;
}

LayoutPiece AutoConfirmTree()
{
    LayoutPiece root = MakePiece(kForm, kAutoConfirmForm, 300, 160, 360, 320, true);
    root.kids.push_back(Piece(kButton, "currency_btn_close_u21", 320, 280, 36, 36));
    // The seventh line ends up at 270 - 196 = 74, just clear of the button, whose top is at 64.
    for (int i = 1; i <= 7; ++i)
        root.kids.push_back(Piece(kStaticText, "static_txt" + std::to_string(i), 20, 270.f - 28.f * i, 320, 24));
    root.kids.push_back(Piece(kButton, "currency_btn411", 110, 20, 140, 44));
    return root;
}

LayoutPiece MeltTree()
{
    LayoutPiece root = MakePiece(kForm, kMeltForm, 100, 40, 760, 560, true);
    root.kids.push_back(Piece(kStaticText, "name_txt", 20, 520, 200, 24));
    root.kids.push_back(Piece(kStaticText, "name_txt1", 400, 520, 200, 24));
    root.kids.push_back(Piece(kStaticText, "refix_txt", 20, 490, 340, 24));
    root.kids.push_back(Piece(kStaticText, "refix_txt1", 20, 460, 340, 24));
    root.kids.push_back(Piece(kStaticImage, "refix_grid_011", 20, 260, 64, 64));
    root.kids.push_back(Piece(kStaticImage, "currency_grid_choose1", 150, 360, 64, 64));
    root.kids.push_back(Piece(kStaticText, "gold_txt", 20, 80, 160, 24));
    root.kids.push_back(Piece(kStaticText, "money_txt", 190, 80, 160, 24));
    root.kids.push_back(Piece(kButton, "currency_btn_carmine_d1", 20, 20, 120, 44));
    root.kids.push_back(Piece(kButton, "currency_btn411", 200, 20, 140, 44));
    root.kids.push_back(Piece(kButton, "currency_btn_close_d1", 720, 520, 36, 36));
    // Left empty on purpose of size: its 340 x 480 is exactly that of the forms in MeltNoEquipTree
    // and MeltEquipTree, which both start at (0, 0). Changing one of the three means changing the
    // others. MakePiece is used because Piece would make the form untouchable.
    LayoutPiece holder = MakePiece(kForm, "show_form", 400, 20, 340, 480, true);
    root.kids.push_back(holder);
    return root;
}

LayoutPiece MeltNoEquipTree()
{
    LayoutPiece root = MakePiece(kForm, kMeltNoEquipForm, 0, 0, 340, 480, true);
    // With nineteen lines the step is 24, which puts the last at 470 - 456 = 14. MeltEquipTree has
    // fourteen lines and can afford 28.
    for (int i = 1; i <= 19; ++i)
        root.kids.push_back(Piece(kStaticText, "static_txt" + std::to_string(i), 10, 470.f - 24.f * i, 320, 22));
    return root;
}

LayoutPiece MeltEquipTree()
{
    LayoutPiece root = MakePiece(kForm, kMeltEquipForm, 0, 0, 340, 480, true);
    for (int i = 1; i <= 14; ++i)
        root.kids.push_back(Piece(kStaticText, "static_txt" + std::to_string(i), 10, 470.f - 28.f * i, 320, 24));
    return root;
}

LayoutPiece MeltNoticeTree()
{
    LayoutPiece root = MakePiece(kForm, kMeltNoticeForm, 280, 180, 400, 280, true);
    // There is no "static_txt3". The height still follows the number, so a gap stays at y = 166
    // between "static_txt2" at 194 and "static_txt4" at 138.
    for (int i : {1, 2, 4, 5, 6})
        root.kids.push_back(Piece(kStaticText, "static_txt" + std::to_string(i), 20, 250.f - 28.f * i, 360, 24));
    root.kids.push_back(Piece(kCheckbox, "currency_checkbox_grid11", 20, 70, 30, 30));
    root.kids.push_back(Piece(kButton, "currency_btn411", 40, 16, 140, 44));
    root.kids.push_back(Piece(kButton, "currency_btn412", 220, 16, 140, 44));
    root.kids.push_back(Piece(kButton, "currency_btn_close_u21", 360, 240, 36, 36));
    return root;
}

LayoutPiece CollectTree()
{
    LayoutPiece root = MakePiece(kForm, kCollectForm, 40, 20, 880, 600, true);
    root.kids.push_back(Piece(kStaticText, "static_txt", 20, 560, 400, 24));
    root.kids.push_back(Piece(kButton, "btn_close", 840, 560, 36, 36));
    // Each name is used twice, for the checkbox and, with "form_" in front, for its page, so both
    // loops depend on this one order.
    const char* const tabs[8] = {"yueqi", "qingtongqi", "denglong", "bingmayong", "tongjing", "yuqi", "jiuqi",
                                 "sishengshou"};
    LayoutPiece tab = MakePiece(kTab, "lable1", 0, 0, 880, 550, true);
    for (int i = 0; i < 8; ++i)
        tab.kids.push_back(Piece(kCheckbox, tabs[i], 20.f + 105.f * i, 510, 100, 36));
    // Pages are added after all the checkboxes, not in turn with them, the same arrangement as in
    // GodTreeTree. They are 500 high and so end below the checkbox row at 510.
    for (int i = 0; i < 8; ++i)
        tab.kids.push_back(MakePiece(kForm, std::string("form_") + tabs[i], 0, 0, 880, 500, true));
    root.kids.push_back(tab);
    return root;
}

LayoutPiece CollectContentTree()
{
    LayoutPiece root = MakePiece(kForm, kCollectContentForm, 0, 0, 880, 500, true);
    root.kids.push_back(Piece(kIcon, "icon", 20, 420, 200, 60));
    for (int i = 1; i <= 4; ++i) {
        const std::string n = std::to_string(i);
        const float x = 20.f + 130.f * (i - 1);
        // Each area holds its own icon, so "icon1" to "icon4" are children of "form1" to "form4"
        // and not of the root; only the plain "icon" hangs there directly. The fourth area ends at
        // 410 + 120 = 530, left of "form" at 540.
        LayoutPiece area = MakePiece(kForm, "form" + n, x, 200, 120, 160, true);
        area.kids.push_back(Piece(kIcon, "icon" + n, 10, 30, 100, 100));
        root.kids.push_back(area);
        root.kids.push_back(Piece(kStaticImage, "collect_frame_jiqi" + n, x, 360, 120, 30));
    }
    root.kids.push_back(Piece(kButton, "collect_frame_btn_u1", 200, 40, 140, 44));
    root.kids.push_back(Piece(kStaticText, "static_txt1", 20, 100, 300, 24));
    // Its 320 x 440 is the size of both CollectSummaryTree and CollectDetailTree, so the three
    // have to change together.
    root.kids.push_back(MakePiece(kForm, "form", 540, 40, 320, 440, true));
    return root;
}

LayoutPiece CollectSummaryTree()
{
    LayoutPiece root = MakePiece(kForm, kCollectSummaryForm, 0, 0, 320, 440, true);
    for (int i = 5; i <= 8; ++i)
        root.kids.push_back(Piece(kStaticText, "static_txt" + std::to_string(i), 10, 420.f - 26.f * (i - 5), 300, 22));
    root.kids.push_back(Piece(kStaticText, "static_txt2", 10, 300, 300, 60));
    // Written out because the names follow no single pattern: the first has a hyphen where the
    // others have an underscore.
    const char* const totals[6] = {"txt2-1", "txt2_2", "txt3_1", "txt3_2", "txt4_1", "txt4_2"};
    // Two columns and three rows, filled row by row through the remainder and the whole-number
    // division by 2: "txt3_2" has i = 3 and lands at x = 160, y = 174.
    for (int i = 0; i < 6; ++i)
        root.kids.push_back(Piece(kStaticText, totals[i], 10.f + 150.f * (i % 2), 200.f - 26.f * (i / 2), 145, 22));
    return root;
}

LayoutPiece CollectDetailTree()
{
    LayoutPiece root = MakePiece(kForm, kCollectDetailForm, 0, 0, 320, 440, true);
    for (int i = 2; i <= 10; ++i)
        root.kids.push_back(Piece(kStaticText, "static_txt" + std::to_string(i), 10, 430.f - 22.f * (i - 2), 300, 20));
    root.kids.push_back(Piece(kStaticText, "txt", 10, 220, 300, 20));
    // Ten pairs, the last at y = 200 - 200 = 0 on the form's lower edge, so an eleventh would fall
    // outside. "txt2_2", "txt3_1", "txt3_2", "txt4_1" and "txt4_2" also occur in
    // CollectSummaryTree; a cut given to SaveCollectAssets removes or changes them in both
    // layouts.
    for (int f = 1; f <= 10; ++f) {
        root.kids.push_back(Piece(kStaticText, "txt" + std::to_string(f) + "_1", 10, 200.f - 20.f * f, 140, 18));
        root.kids.push_back(Piece(kStaticText, "txt" + std::to_string(f) + "_2", 160, 200.f - 20.f * f, 150, 18));
    }
    return root;
}

// Read from a newly built tree, so the list follows changes to the layout by itself. It takes no
// cuts and names every widget below the root, as neither of these two trees nests anything.
std::vector<std::string> StrengthPreviewWidgets() { return Names(StrengthPreviewTree()); }
std::vector<std::string> StrengthRecommendWidgets() { return Names(StrengthRecommendTree()); }

// The path is the complete file name, not an asset root as in the Save functions, and the same
// holds for the other Write functions below. The tree is built anew at each call, so cuts given
// once leave no trace in the next file.
bool WriteStrengthPreviewLayout(const std::string& path, const LayoutCuts& cuts)
{
    return WriteLayoutTree(StrengthPreviewTree(), cuts).Save(path);
}

bool WriteStrengthRecommendLayout(const std::string& path, const LayoutCuts& cuts)
{
    return WriteLayoutTree(StrengthRecommendTree(), cuts).Save(path);
}

bool WriteFirstGemLayout(const std::string& path, const LayoutCuts& cuts)
{
    return WriteLayoutTree(FirstGemTree(), cuts).Save(path);
}

bool WriteGemUpLayout(const std::string& path, const LayoutCuts& cuts)
{
    return WriteLayoutTree(GemUpTree(), cuts).Save(path);
}

bool WriteBuyItemLayout(const std::string& path, const LayoutCuts& cuts)
{
    return WriteLayoutTree(BuyItemTree(), cuts).Save(path);
}

bool WriteBlessTipLayout(const std::string& path, const LayoutCuts& cuts)
{
    return WriteLayoutTree(BlessTipTree(), cuts).Save(path);
}

bool WriteAutoConfirmLayout(const std::string& path, const LayoutCuts& cuts)
{
    return WriteLayoutTree(AutoConfirmTree(), cuts).Save(path);
}

bool SaveMeltAssets(const std::string& root, const LayoutCuts& cuts)
{
    const std::string ui = root + "/ui/960X640/";
    // Stops at the first step that fails, leaving what was written before. The cuts reach all four
    // layouts: "static_txt1" is in the two inner forms and the notice, so cutting it changes three
    // files. The layouts come from the trees at each run, while textures already present are kept.
    return WriteLayoutTree(MeltTree(), cuts).Save(ui + "refix_form.ui") &&
           WriteLayoutTree(MeltNoEquipTree(), cuts).Save(ui + "refix_form2.ui") &&
           WriteLayoutTree(MeltEquipTree(), cuts).Save(ui + "refix_form3.ui") &&
           WriteLayoutTree(MeltNoticeTree(), cuts).Save(ui + "refix_form4.ui") &&
           // The grid's three batch layers and the item box's cell pictures.
           TextureUnlessThere(root + "/ui/currency2.pvr") && TextureUnlessThere(root + "/icon/icon_01.pvr.ccz") &&
           TextureUnlessThere(root + "/ui/currency1.pvr") && SaveItemBoxGridSheet(root);
}

bool SaveCollectAssets(const std::string& root, const LayoutCuts& cuts)
{
    // The size has to match the number of names. With fewer names the remaining entries would be
    // null pointers, and appending one to a string below is undefined. Thirty-two is four names
    // for each of the eight tabs, as many as CollectContentTree has icon areas.
    const char* const icons[32] = {
        "liujiaoxiaopipa", "fengcidiaohuaruan", "qujingpipa", "jiaoweilaohongmu", "siyanshouzhun", "niaosougaihu",
        "shuangerlianhuazhun", "taotiewenfanghe", "chumushadeng", "biaolinyuandeng", "bajiaoliulideng",
        "fengcihongmugongdeng", "yaocheyong", "cheliyong", "wushiyong", "zhanmayong", "tiguifangjing",
        "yuanyuemingjing", "qingtongshujing", "shangfangyujing", "ciwenyubi", "souwenliuyunpei", "rudingyunwenpei",
        "longsoufengwenduipei", "sanjiaojiubei", "sougaitongjue", "quanzutonggu", "longfengwenjia",
        "qinglongsoudiao", "xuanwusoudiao", "zhuquesoudiao", "baihusoudiao"};
    // A list of its own rather than the tab names of CollectTree, since the fourth entry is
    // spelled differently there. These names go into picture names, those into widget names.
    const char* const titles[8] = {"yueqi", "qingtongqi", "denglong", "binmayong", "tongjing", "yuqi", "jiuqi",
                                   "sishengshou"};
    std::vector<std::string> frames = {"currency_warning.png"};
    for (const char* icon : icons) {
        // Two frames per icon, the plain one and the one ending in "_g", so the sheet comes to 1 +
        // 64 + 8 = 73 frames.
        frames.push_back(std::string("collect_icon_") + icon + ".png");
        frames.push_back(std::string("collect_icon_") + icon + "_g.png");
    }
    for (const char* title : titles)
        frames.push_back(std::string("collect_btn_") + title + "_over.png");
    const std::string ui = root + "/ui/960X640/";
    // The texture is 256 x 96, room for 96 cells of 16 x 16, so the 73 frames fit; beyond 96 it
    // has to grow in height. The width is given to both TinyImage and FrameStrip and must agree.
    // Unlike the shared textures of SaveMeltAssets, "collect.pvr" is written without looking for
    // an existing one.
    return WriteLayoutTree(CollectTree(), cuts).Save(ui + "collect.ui") &&
           WriteLayoutTree(CollectContentTree(), cuts).Save(ui + "collect_content.ui") &&
           WriteLayoutTree(CollectSummaryTree(), cuts).Save(ui + "collect_txt2.ui") &&
           WriteLayoutTree(CollectDetailTree(), cuts).Save(ui + "collect_txt1.ui") &&
           SaveBytes(root + "/ui/collect.pvr", TinyImage(16 * 16, 16 * 6)) &&
           SaveText(root + "/ui/collect.plist", SheetPlist("collect.pvr", FrameStrip(frames, 16, 16, 16 * 16)));
}

bool SaveGrowthAssets(const std::string& root)
{
    const std::string ui = root + "/ui/960X640/";
    // The file names are fixed by the game and often say little about the tree behind them:
    // BuyItemTree goes to "player_mounts_zqjjdhd.ui". As everything hangs on one chain, a false
    // result may leave part of the set written, and the melting and collecting assets are reached
    // only when all seven single layouts were saved.
    return WriteStrengthPreviewLayout(ui + "qh_form3.ui") && WriteStrengthRecommendLayout(ui + "qh_form2.ui") &&
           WriteFirstGemLayout(ui + "player_gemlvup_first.ui") && WriteGemUpLayout(ui + "player_gemlvup.ui") &&
           WriteBuyItemLayout(ui + "player_mounts_zqjjdhd.ui") && WriteBlessTipLayout(ui + "horseweapon_cancletip.ui") &&
           WriteAutoConfirmLayout(ui + "qh_auto.ui") && SaveMeltAssets(root) && SaveCollectAssets(root);
}

} // namespace uiw
