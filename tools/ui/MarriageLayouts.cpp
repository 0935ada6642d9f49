/*
 * Builds the widget trees of the marriage and flower panels as LayoutPiece values and writes each
 * one as a .ui file under "ui/960X640/". Each tree function starts from a root form and fills its
 * kids with named widgets at fixed positions, so a tree is complete before it is saved. The
 * coordinates are relative to the parent and y grows upward: titles have high y values and button
 * rows low ones. SaveMarriageAssets drives the work and calls SaveFlowerAssets, while
 * SaveMarriageConfirmLayout stands apart and must be called on its own. The LayoutCuts argument is
 * handed unchanged to the writer for every tree, and a failed write stops those that follow.
 */
#include "ui/MarriageLayouts.h"

#include "ui/ImageFixture.h"

namespace uiw {

namespace {

// The last MakePiece argument is false for static texts and static images and true for every other
// kind. Only texts and buttons get a caption, made from the name: "title_txt" becomes "layout
// title_txt". Edit boxes, checkboxes, icons and scroll areas get none, so the kind decides this
// and not the widget's name.
LayoutPiece Piece(uint8_t kind, const std::string& name, float x, float y, float w, float h)
{
    LayoutPiece p = MakePiece(kind, name, x, y, w, h, kind != kStaticText && kind != kStaticImage);
    if (kind == kStaticText || kind == kButton)
        p.text = "layout " + name;
    return p;
}

// The 300 x 120 size equals that of "flip_area1" in both the offer and the success trees, so one
// page fills the area exactly. Both page files, "offer_flip" and "finish_flip", come from here and
// differ only in the root's name.
LayoutPiece Page(const std::string& root)
{
    LayoutPiece page = MakePiece(kForm, root, 0, 0, 300, 120, true);
    page.kids.push_back(Piece(kStaticText, "static_txt1", 10, 10, 280, 100));
    return page;
}

// Joins dir and file as they are, so dir must end with a slash. The result is the writer's own
// success flag, which the callers chain with &&.
bool Save(const LayoutPiece& root, const std::string& dir, const std::string& file, const LayoutCuts& cuts)
{
    return WriteLayoutTree(root, cuts).Save(dir + file);
}

} // namespace

LayoutPiece MarriageOfferTree()
{
    LayoutPiece root = MakePiece(kForm, "offer", 80, 40, 800, 560, true);
    root.kids.push_back(Piece(kStaticText, "title_txt", 200, 510, 400, 36));
    root.kids.push_back(Piece(kButton, "currency_btn_close_u21", 740, 500, 50, 50));
    root.kids.push_back(Piece(kIcon, "icon1", 30, 380, 100, 100));
    // Stacks three lines downward to the right of "icon1", which ends at x 130: y is 424, 388 and
    // 352 for i = 1, 2 and 3.
    for (int i = 1; i <= 3; ++i)
        root.kids.push_back(Piece(kStaticText, "static_txt" + std::to_string(i), 150, 460.f - 36.f * static_cast<float>(i), 260, 30));
    root.kids.push_back(Piece(kStaticText, "static_txt4", 30, 330, 380, 30));
    root.kids.push_back(Piece(kStaticText, "ask_txt", 30, 290, 380, 30));
    root.kids.push_back(Piece(kStaticText, "static_txt5", 30, 250, 120, 30));
    root.kids.push_back(Piece(kStaticText, "static_txt6", 200, 250, 120, 30));
    root.kids.push_back(Piece(kIcon, "icon2", 40, 170, 64, 64));
    root.kids.push_back(Piece(kIcon, "icon3", 210, 170, 64, 64));
    root.kids.push_back(Piece(kIcon, "icon4", 300, 170, 64, 64));
    root.kids.push_back(Piece(kStaticText, "static_txt7", 440, 460, 300, 30));
    // The two side images below are placed around this area: the left one ends at 436, 4 short of
    // its edge at 440, and the right one starts at 744, 4 past its end at 740. Move all three
    // together.
    root.kids.push_back(Piece(kScroll, "flip_area1", 440, 140, 300, 120));
    root.kids.push_back(Piece(kStaticImage, "currency_icon_left1", 420, 190, 16, 24));
    root.kids.push_back(Piece(kStaticImage, "currency_icon_right1", 744, 190, 16, 24));
    root.kids.push_back(Piece(kButton, "currency_btn_carmine_u1", 120, 170, 80, 64));
    root.kids.push_back(Piece(kButton, "currency_btn211", 60, 30, 160, 56));
    root.kids.push_back(Piece(kButton, "currency_btn212", 320, 30, 160, 56));
    root.kids.push_back(Piece(kButton, "currency_btn213", 580, 30, 160, 56));
    return root;
}

LayoutPiece MarriageRingShopTree()
{
    LayoutPiece root = MakePiece(kForm, "ringshop", 160, 40, 640, 560, true);
    root.kids.push_back(Piece(kButton, "currency_btn_close_u1", 580, 500, 50, 50));
    root.kids.push_back(Piece(kStaticText, "static_txt2", 40, 500, 500, 36));
    root.kids.push_back(Piece(kStaticText, "static_txt1", 40, 450, 560, 40));
    // Four rows of MarriageRingRowTree fit at once, since each is 600 x 100 and the area is 600 x
    // 400. The images that follow touch its edges: one starts at its top, y 440, and the other
    // ends at its bottom, 24 + 16 = 40.
    root.kids.push_back(Piece(kScroll, "flip_area1", 20, 40, 600, 400));
    root.kids.push_back(Piece(kStaticImage, "currency_icon_up1", 310, 440, 24, 16));
    root.kids.push_back(Piece(kStaticImage, "currency_icon_d1", 310, 24, 24, 16));
    return root;
}

LayoutPiece MarriageRingRowTree()
{
    // The width must stay equal to that of the shop's scroll area, 600, for a row to fill it from
    // side to side.
    LayoutPiece root = MakePiece(kForm, "ringshop_flip", 0, 0, 600, 100, true);
    root.kids.push_back(Piece(kIcon, "icon1", 10, 18, 64, 64));
    root.kids.push_back(Piece(kStaticText, "static_txt1", 90, 60, 200, 30));
    root.kids.push_back(Piece(kStaticText, "static_txt2", 90, 20, 80, 30));
    root.kids.push_back(Piece(kStaticText, "static_txt3", 200, 20, 90, 30));
    // Sits in the 30 wide gap between "static_txt2", which ends at x 170, and "static_txt3", which
    // starts at 200.
    root.kids.push_back(Piece(kStaticImage, "currency_icon_money11", 170, 20, 28, 28));
    root.kids.push_back(Piece(kStaticText, "static_txt4", 300, 60, 80, 30));
    root.kids.push_back(Piece(kIcon, "icon2", 300, 10, 44, 44));
    root.kids.push_back(Piece(kIcon, "icon3", 360, 10, 44, 44));
    root.kids.push_back(Piece(kButton, "currency_btn211", 460, 25, 120, 50));
    return root;
}

LayoutPiece MarriageRingConfirmTree()
{
    LayoutPiece root = MakePiece(kForm, "ringconfirm", 200, 100, 560, 440, true);
    root.kids.push_back(Piece(kStaticText, "tltle_txt", 140, 390, 280, 36));
    root.kids.push_back(Piece(kButton, "currency_btn_close_u21", 500, 380, 50, 50));
    root.kids.push_back(Piece(kIcon, "icon2", 30, 280, 64, 64));
    root.kids.push_back(Piece(kStaticText, "static_txt2", 110, 310, 200, 30));
    root.kids.push_back(Piece(kStaticText, "static_txt3", 110, 270, 80, 30));
    root.kids.push_back(Piece(kStaticText, "static_txt4", 230, 270, 90, 30));
    // This image and the next share one rectangle between "static_txt3" and "static_txt4". Both
    // are written, so whoever uses the layout has to pick the one to show; nothing here chooses
    // between them.
    root.kids.push_back(Piece(kStaticImage, "currency_icon_money11", 196, 270, 28, 28));
    root.kids.push_back(Piece(kStaticImage, "currency_icon_yuanbao1", 196, 270, 28, 28));
    // The numbering starts at 5, so i - 5 makes the first line sit at y 240. Each line is 28
    // lower, and "static_txt10" ends up at 240 - 140 = 100, still above the buttons, whose tops
    // are at 76.
    for (int i = 5; i <= 10; ++i)
        root.kids.push_back(Piece(kStaticText, "static_txt" + std::to_string(i), 30, 240.f - 28.f * static_cast<float>(i - 5), 500, 26));
    root.kids.push_back(Piece(kButton, "currency_btn211", 60, 20, 160, 56));
    root.kids.push_back(Piece(kButton, "currency_btn212", 340, 20, 160, 56));
    return root;
}

LayoutPiece MarriageSuccessTree()
{
    LayoutPiece root = MakePiece(kForm, "finish", 80, 40, 800, 560, true);
    root.kids.push_back(Piece(kButton, "currency_btn_close_u21", 740, 500, 50, 50));
    root.kids.push_back(Piece(kIcon, "icon1", 60, 380, 100, 100));
    root.kids.push_back(Piece(kIcon, "icon2", 640, 380, 100, 100));
    // Lines run from y 440 for i = 1 down to 280 for i = 5, which leaves them clear of the scroll
    // area's top at 120 + 120 = 240.
    for (int i = 1; i <= 5; ++i)
        root.kids.push_back(Piece(kStaticText, "static_txt" + std::to_string(i), 200, 480.f - 40.f * static_cast<float>(i), 400, 34));
    // Same size as the tree made by Page, which is saved as "finish_flip.ui"; change both sizes
    // together.
    root.kids.push_back(Piece(kScroll, "flip_area1", 200, 120, 300, 120));
    root.kids.push_back(Piece(kStaticImage, "currency_icon_left1", 180, 170, 16, 24));
    root.kids.push_back(Piece(kStaticImage, "currency_icon_right1", 504, 170, 16, 24));
    root.kids.push_back(Piece(kButton, "currency_btn211", 160, 30, 160, 56));
    root.kids.push_back(Piece(kButton, "currency_btn213", 480, 30, 160, 56));
    return root;
}

LayoutPiece MarriageFeastListTree()
{
    LayoutPiece root = MakePiece(kForm, "feastlist", 0, 0, 960, 590, true);
    // There is no "static_txt6" in this layout, but x still follows the number, so its column
    // stays empty: 5 is at 20 + 130 * 4 = 540 and 7 at 20 + 130 * 6 = 800, ending at 920 within
    // the 960 wide form.
    for (int i : {1, 2, 3, 4, 5, 7})
        root.kids.push_back(Piece(kStaticText, "static_txt" + std::to_string(i), 20.f + 130.f * static_cast<float>(i - 1), 540, 120, 30));
    // As wide as a row of MarriageFeastRowTree. With rows 45 high, the 440 height shows nine whole
    // rows (405) and 35 of a tenth.
    root.kids.push_back(Piece(kScroll, "flip_area_list", 15, 90, 929, 440));
    root.kids.push_back(Piece(kButton, "currency_btn211", 100, 20, 160, 56));
    root.kids.push_back(Piece(kButton, "currency_btn212", 400, 20, 160, 56));
    root.kids.push_back(Piece(kButton, "currency_btn213", 700, 20, 160, 56));
    return root;
}

LayoutPiece MarriageFeastRowTree()
{
    LayoutPiece root = MakePiece(kForm, "feastlist_flip", 0, 0, 929, 45, true);
    // Covers the whole row and comes first among the kids, ahead of the texts. Despite its name it
    // is a static image, so it gets no caption.
    root.kids.push_back(Piece(kStaticImage, "currency_btn21", 0, 0, 929, 45));
    // Six columns at a step of 150: the first starts at x 10 and the last at 760, ending at 900
    // inside the 929 wide row.
    for (int i = 1; i <= 6; ++i)
        root.kids.push_back(Piece(kStaticText, "static_txt" + std::to_string(i), 10.f + 150.f * static_cast<float>(i - 1), 8, 140, 30));
    return root;
}

LayoutPiece MarriageWeddingRequestTree()
{
    LayoutPiece root = MakePiece(kForm, "wedding_feast_re", 120, 60, 720, 520, true);
    root.kids.push_back(Piece(kButton, "currency_btn_close_u21", 660, 460, 50, 50));
    root.kids.push_back(Piece(kStaticText, "static_txt1", 200, 470, 320, 36));
    root.kids.push_back(Piece(kStaticText, "static_txt2", 40, 420, 640, 30));
    root.kids.push_back(Piece(kStaticText, "static_txt3", 40, 360, 640, 50));
    // The size matches the card "wedding_feast_re_flip", which SaveMarriageAssets builds inline at
    // 491 x 150, so one card fills the area.
    root.kids.push_back(Piece(kScroll, "flip_area1", 114, 160, 491, 150));
    root.kids.push_back(Piece(kStaticImage, "currency_icon_left1", 90, 220, 16, 24));
    root.kids.push_back(Piece(kStaticImage, "currency_icon_right1", 612, 220, 16, 24));
    return root;
}

LayoutPiece MarriageSpeakTree()
{
    LayoutPiece root = MakePiece(kForm, "sendwhisper", 230, 150, 500, 340, true);
    // "static_txt2" is an edit box in spite of its name, so Piece gives it no caption and it
    // starts without the "layout ..." text its neighbours have.
    root.kids = {Piece(kStaticText, "title_txt", 100, 290, 300, 36), Piece(kStaticText, "static_txt1", 30, 240, 440, 36),
                 Piece(kEditbox, "static_txt2", 30, 110, 440, 120), Piece(kButton, "currency_btn211", 40, 20, 160, 56),
                 Piece(kButton, "currency_btn212", 300, 20, 160, 56), Piece(kButton, "currency_btn_close_u21", 440, 280, 50, 50)};
    return root;
}

LayoutPiece MarriageRingChangeTree()
{
    LayoutPiece root = MakePiece(kForm, "ringchange", 130, 60, 700, 500, true);
    root.kids = {Piece(kStaticText, "title_txt", 200, 450, 300, 36), Piece(kButton, "currency_btn_close_u21", 640, 440, 50, 50),
                 Piece(kButton, "currency_btn211", 120, 20, 160, 56), Piece(kButton, "currency_btn212", 420, 20, 160, 56)};
    const char* texts[] = {"static_txt1", "static_txt2", "static_txt3", "static_txt4", "static_txt5", "static_txt6"};
    // Two columns of three: the index below 3 picks the left column and i % 3 the row. For
    // "static_txt5", i is 4, so it goes to x 380 and y 400 - 60 * 1 = 340.
    for (int i = 0; i < 6; ++i)
        root.kids.push_back(Piece(kStaticText, texts[i], i < 3 ? 40.f : 380.f, 400.f - 60.f * static_cast<float>(i % 3), 280, 30));
    root.kids.push_back(Piece(kStaticText, "static_txt7", 40, 90, 620, 60));
    // Here i counts from 1, hence the i - 1 before the remainder. "icon5" lands at 400 + 90 * (4 %
    // 3) = 490, the middle of the right group of three.
    for (int i = 1; i <= 6; ++i)
        root.kids.push_back(Piece(kIcon, "icon" + std::to_string(i), (i <= 3 ? 60.f : 400.f) + 90.f * static_cast<float>((i - 1) % 3), 180, 64, 64));
    return root;
}

LayoutPiece MarriageNoticeTree()
{
    LayoutPiece root = MakePiece(kForm, "receivewhisper", 280, 200, 400, 240, true);
    root.kids = {Piece(kStaticText, "static_txt1", 40, 190, 320, 36), Piece(kStaticText, "static_txt2", 40, 100, 320, 80),
                 Piece(kButton, "currency_btn212", 120, 20, 160, 56), Piece(kButton, "currency_btn_close_u21", 340, 180, 50, 50)};
    return root;
}

LayoutPiece MarriageMateTree()
{
    LayoutPiece root = MakePiece(kForm, "mymate", 0, 0, 960, 590, true);
    // The right third of the form, from x 640 on, holds the buttons, icons, texts and scroll area.
    // The three buttons start at 640, 740 and 840.
    for (int i = 1; i <= 3; ++i)
        root.kids.push_back(Piece(kButton, "currency_btn_carmine_u" + std::to_string(i), 640.f + 100.f * static_cast<float>(i - 1), 20, 90, 50));
    // Seven icons at a step of 44 run from x 640 to 904 and end at 944, so one more would pass the
    // form's 960 width.
    for (int i = 1; i <= 7; ++i)
        root.kids.push_back(Piece(kIcon, "icon" + std::to_string(i), 640.f + 44.f * static_cast<float>(i - 1), 100, 40, 40));
    for (int i = 1; i <= 4; ++i)
        root.kids.push_back(Piece(kStaticText, "static_txt" + std::to_string(i), 640, 540.f - 30.f * static_cast<float>(i), 300, 26));
    root.kids.push_back(Piece(kScroll, "flip_area1", 640, 160, 300, 250));
    // The two empty forms split the left 640 into halves of 320 x 590, the size of the roots of
    // MarriageMateAttrTree and MarriageMateEquipTree. MarriageNoMateTree, at 640 x 590, is as
    // large as both together.
    root.kids.push_back(MakePiece(kForm, "form1", 0, 0, 320, 590, true));
    root.kids.push_back(MakePiece(kForm, "form2", 320, 0, 320, 590, true));
    return root;
}

LayoutPiece MarriageMateAttrTree()
{
    LayoutPiece root = MakePiece(kForm, "mymate_ab", 0, 0, 320, 590, true);
    for (int i = 1; i <= 4; ++i)
        root.kids.push_back(Piece(kButton, "currency_btn_carmine_u" + std::to_string(i), 10.f + 76.f * static_cast<float>(i - 1), 10, 72, 44));
    // Each pass adds one row of two texts, with an odd number on the left and the next even number
    // on the right. The first row is "static_txt3" and "static_txt4" at y 540, the last
    // "static_txt27" and "static_txt28" at 540 - 36 * 12 = 108. Numbers 1 and 2 are not used in
    // this tree.
    for (int i = 0; i < 13; ++i) {
        const float y = 540.f - 36.f * static_cast<float>(i);
        root.kids.push_back(Piece(kStaticText, "static_txt" + std::to_string(2 * i + 3), 10, y, 140, 30));
        root.kids.push_back(Piece(kStaticText, "static_txt" + std::to_string(2 * i + 4), 160, y, 150, 30));
    }
    return root;
}

LayoutPiece MarriageNoMateTree()
{
    LayoutPiece root = MakePiece(kForm, "mate_intr", 0, 0, 640, 590, true);
    // Sixteen lines are all that fit: the last is at 560 - 34 * 16 = 16, and a seventeenth would
    // fall to -18, below the form.
    for (int i = 1; i <= 16; ++i)
        root.kids.push_back(Piece(kStaticText, "static_txt" + std::to_string(i), 20, 560.f - 34.f * static_cast<float>(i), 600, 30));
    return root;
}

LayoutPiece MarriageMateEquipTree()
{
    LayoutPiece root = MakePiece(kForm, "mymate_item", 0, 0, 320, 590, true);
    // The order fixes the place on the panel: the first five names go down the left edge and the
    // other five down the right. Inserting a name shifts every later slot.
    const char* slots[] = {"icon_wuqi", "icon_yifu", "icon_huwan", "icon_hutui", "icon_xiezi",
                           "icon_toukui", "icon_xianglian", "icon_jiezhi", "icon_peishou", "icon_yaodai"};
    // i % 5 restarts the height for the second column, so "icon_toukui" (i = 5) is at x 250, y
    // 420, level with "icon_wuqi". The lowest pair is at y 140.
    for (int i = 0; i < 10; ++i)
        root.kids.push_back(Piece(kIcon, slots[i], i < 5 ? 10.f : 250.f, 420.f - 70.f * static_cast<float>(i % 5), 60, 60));
    root.kids.push_back(Piece(kIcon, "icon_ring", 90, 40, 60, 60));
    root.kids.push_back(Piece(kIcon, "icon_shenqi", 170, 40, 60, 60));
    root.kids.push_back(Piece(kIcon, "icon1_wuxuejingjie", 130, 480, 60, 60));
    root.kids.push_back(Piece(kStaticText, "static_txt1", 80, 550, 160, 30));
    root.kids.push_back(Piece(kStaticText, "static_txt2", 60, 120, 200, 30));
    root.kids.push_back(Piece(kStaticText, "static_txt_bhmc_1", 60, 150, 200, 30));
    root.kids.push_back(Piece(kIcon, "player_print_qizhi", 80, 180, 40, 60));
    // This icon and the two weapon icons below have the same rectangle, so they stack exactly.
    // Keep their positions and sizes equal when moving any of them.
    root.kids.push_back(Piece(kIcon, "player_print_player", 90, 180, 140, 280));
    root.kids.push_back(Piece(kIcon, "player_print_weaponmale", 90, 180, 140, 280));
    root.kids.push_back(Piece(kIcon, "player_print_weaponfamale", 90, 180, 140, 280));
    root.kids.push_back(Piece(kStaticImage, "wedding_frame_outline1", 0, 0, 320, 590));
    return root;
}

LayoutPiece MarriageMateSkillTree()
{
    LayoutPiece root = MakePiece(kForm, "mate_skill", 100, 40, 760, 560, true);
    // The subtrees are filled before being added to their parent, because adding one stores a
    // copy: a later change to the local variable would not reach the tree. So totals is finished
    // before it goes into stars, stars and skills before tab, and tab before root.
    LayoutPiece stars = MakePiece(kForm, "xinfa_page", 0, 0, 760, 490, true);
    stars.kids.push_back(Piece(kScroll, "xinfa_flip_area", 10, 80, 528, 320));
    LayoutPiece totals = MakePiece(kForm, "xinfa_form", 550, 80, 200, 320, true);
    const char* labels[] = {"allability_txt", "att_txt", "def_txt", "life_txt", "neili_txt", "tili_txt", "crit_txt", "doge_txt"};
    const char* values[] = {"attnum_txt", "defnum_txt", "lifenum_txt", "neilinum_txt", "tilinum_txt", "critnum_txt", "dogenum_txt"};
    // Eight labels go down from y 290 in steps of 36, the last being at 290 - 252 = 38.
    for (int i = 0; i < 8; ++i)
        totals.kids.push_back(Piece(kStaticText, labels[i], 0, 290.f - 36.f * static_cast<float>(i), 90, 30));
    // There are only seven values, as "allability_txt" has none. Starting one step lower, at 254,
    // lines "attnum_txt" up with "att_txt", and "dogenum_txt" with "doge_txt" at 38. A new label
    // needs its value at the same place in the other array, and both loop bounds raised.
    for (int i = 0; i < 7; ++i)
        totals.kids.push_back(Piece(kStaticText, values[i], 100, 254.f - 36.f * static_cast<float>(i), 90, 30));
    stars.kids.push_back(totals);
    // Takes the same 760 x 490 rectangle as "xinfa_page". That leaves the strip from 490 to 560
    // free for the tab's checkboxes, which start at y 500.
    LayoutPiece skills = MakePiece(kForm, "xinfaskill_page", 0, 0, 760, 490, true);
    skills.kids = {Piece(kScroll, "xinfaskill_flip_area", 20, 40, 720, 400), Piece(kStaticImage, "currency_icon_up1", 370, 440, 24, 16),
                   Piece(kStaticImage, "currency_icon_d1", 370, 24, 24, 16)};
    LayoutPiece tab = MakePiece(kTab, "lable", 0, 0, 760, 560, true);
    tab.kids = {Piece(kCheckbox, "skill_btn_jineng_u2", 20, 500, 120, 40), Piece(kCheckbox, "skill_btn_jineng_u3", 150, 500, 120, 40),
                stars, skills};
    root.kids.push_back(tab);
    // Above the pages, which span the panel.
    root.kids.push_back(Piece(kButton, "currency_btn_close_u1", 700, 500, 50, 50));
    root.kids.push_back(Piece(kStaticText, "static_txt", 280, 510, 200, 36));
    return root;
}

LayoutPiece MarriageGiftListTree()
{
    LayoutPiece root = MakePiece(kForm, "weddinggift", 130, 40, 700, 560, true);
    // The scroll area is 640 x 300, which shows five rows of MarriageGiftRowTree at 640 x 60 each.
    // The three texts at y 420 stand over its columns.
    root.kids = {Piece(kStaticText, "static_txt9", 200, 510, 300, 36), Piece(kButton, "currency_btn_close_u21", 640, 500, 50, 50),
                 Piece(kStaticText, "static_txt4", 30, 460, 640, 30), Piece(kStaticText, "static_txt1", 30, 420, 200, 30),
                 Piece(kStaticText, "static_txt2", 250, 420, 200, 30), Piece(kStaticText, "static_txt3", 470, 420, 200, 30),
                 Piece(kScroll, "flip_area1", 30, 110, 640, 300), Piece(kStaticImage, "currency_icon_up1", 340, 412, 24, 16),
                 Piece(kStaticImage, "currency_icon_d1", 340, 92, 24, 16), Piece(kStaticText, "static_txt5", 30, 60, 200, 30),
                 Piece(kStaticText, "static_txt6", 250, 60, 200, 30), Piece(kStaticText, "static_txt7", 470, 60, 200, 30),
                 Piece(kStaticText, "static_txt8", 30, 20, 400, 30), Piece(kButton, "currency_btn211", 500, 10, 160, 50)};
    return root;
}

LayoutPiece MarriageGiftRowTree()
{
    LayoutPiece row = MakePiece(kForm, "weddinggift_flip", 0, 0, 640, 60, true);
    // The columns at 10, 230 and 450 become 40, 260 and 480 on the panel, as the scroll area
    // starts at x 30. That is 10 to the right of the texts at 30, 250 and 470 above it, so shift
    // both sets together.
    row.kids = {Piece(kStaticImage, "currency_btn21", 0, 0, 640, 60), Piece(kStaticText, "static_txt1", 10, 15, 200, 30),
                Piece(kStaticText, "static_txt2", 230, 15, 200, 30), Piece(kStaticText, "static_txt3", 450, 15, 180, 30)};
    return row;
}

LayoutPiece MarriageGiveGiftTree()
{
    LayoutPiece root = MakePiece(kForm, "attendfeastlist", 230, 120, 500, 400, true);
    // "static_txt6" and "static_txt7" are edit boxes among texts of the same naming, so only they
    // lack a caption and accept the kind's input.
    root.kids = {Piece(kStaticText, "static_txt1", 100, 350, 300, 36), Piece(kButton, "currency_btn_close_u21", 440, 340, 50, 50),
                 Piece(kStaticText, "static_txt2", 20, 300, 460, 40), Piece(kStaticText, "static_txt3", 20, 250, 150, 30),
                 Piece(kStaticText, "static_txt4", 20, 210, 460, 30), Piece(kStaticText, "static_txt5", 20, 160, 150, 30),
                 Piece(kEditbox, "static_txt6", 180, 160, 200, 30), Piece(kEditbox, "static_txt7", 180, 120, 200, 30),
                 Piece(kStaticText, "static_txt8", 20, 80, 460, 30), Piece(kButton, "currency_btn_carmine_u1", 170, 10, 160, 56)};
    return root;
}

LayoutPiece MarriageFeastJoinTree()
{
    LayoutPiece root = MakePiece(kForm, "feastlist_join", 230, 100, 500, 440, true);
    root.kids = {Piece(kButton, "currency_btn_close_u21", 440, 380, 50, 50), Piece(kButton, "currency_btn211", 170, 10, 160, 56)};
    // Odd numbers go left and even ones right, and the integer division gives both of a pair the
    // same row. For i = 8, x is 260 and (8 - 1) / 2 = 3, so y is 390 - 150 = 240. The last row is
    // at 140.
    for (int i = 1; i <= 12; ++i)
        root.kids.push_back(Piece(kStaticText, "static_txt" + std::to_string(i), i % 2 ? 20.f : 260.f,
                                  390.f - 50.f * static_cast<float>((i - 1) / 2), 220, 30));
    return root;
}

LayoutPiece FlowerPanelTree()
{
    LayoutPiece root = MakePiece(kForm, "qingrenjie_songhua", 40, 20, 880, 600, true);
    root.kids.push_back(Piece(kButton, "Button3", 820, 540, 50, 50));
    root.kids.push_back(Piece(kStaticText, "StaticText2", 300, 550, 300, 36));
    // Both lists are 400 x 360, room for five rows of FlowerRankRowTree at 400 x 72. Each has an
    // image touching its top at y 500 and another ending at its bottom, 124 + 16 = 140.
    root.kids.push_back(Piece(kScroll, "Scroll13", 20, 140, 400, 360));
    root.kids.push_back(Piece(kStaticImage, "StaticImage12", 210, 500, 24, 16));
    root.kids.push_back(Piece(kStaticImage, "StaticImage11", 210, 124, 24, 16));
    root.kids.push_back(Piece(kScroll, "Scroll17", 460, 140, 400, 360));
    root.kids.push_back(Piece(kStaticImage, "StaticImage16", 650, 500, 24, 16));
    root.kids.push_back(Piece(kStaticImage, "StaticImage15", 650, 124, 24, 16));
    root.kids.push_back(Piece(kStaticText, "StaticText23", 20, 100, 400, 30));
    root.kids.push_back(Piece(kStaticText, "StaticText24", 460, 100, 400, 30));
    // The kids of this form are placed from its own corner at (20, 10), so "Button25" at (660, 0)
    // appears at (680, 10) on the panel. Moving the form moves the whole group.
    LayoutPiece give = MakePiece(kForm, "WidgetForm4", 20, 10, 840, 80, true);
    give.kids.push_back(Piece(kStaticText, "StaticText26", 0, 50, 120, 30));
    give.kids.push_back(Piece(kStaticText, "StaticText19", 120, 50, 200, 30));
    give.kids.push_back(Piece(kButton, "Button18", 330, 44, 100, 36));
    give.kids.push_back(Piece(kButton, "Button20", 0, 0, 120, 40));
    give.kids.push_back(Piece(kButton, "Button21", 140, 0, 120, 40));
    give.kids.push_back(Piece(kButton, "Button22", 280, 0, 120, 40));
    give.kids.push_back(Piece(kButton, "Button25", 660, 0, 160, 56));
    root.kids.push_back(give);
    return root;
}

LayoutPiece FlowerRankRowTree()
{
    LayoutPiece root = MakePiece(kForm, "songhuapaihang", 0, 0, 400, 72, true);
    root.kids.push_back(Piece(kStaticText, "StaticText1", 6, 20, 70, 30));
    root.kids.push_back(Piece(kStaticText, "StaticText4", 80, 36, 170, 30));
    root.kids.push_back(Piece(kStaticText, "StaticText3", 80, 4, 170, 30));
    root.kids.push_back(Piece(kIcon, "Icon2", 320, 6, 60, 60));
    return root;
}

LayoutPiece FlowerFriendPickerTree()
{
    LayoutPiece root = MakePiece(kForm, "songhua_duixiang", 300, 120, 360, 400, true);
    root.kids.push_back(Piece(kButton, "Button3", 300, 340, 50, 50));
    // Five rows of FlowerFriendRowTree, each 320 x 50, fill the 250 height.
    root.kids.push_back(Piece(kScroll, "Scroll4", 20, 80, 320, 250));
    root.kids.push_back(Piece(kStaticImage, "StaticImage7", 170, 330, 24, 16));
    root.kids.push_back(Piece(kStaticImage, "StaticImage6", 170, 64, 24, 16));
    root.kids.push_back(Piece(kButton, "Button5", 110, 10, 140, 50));
    return root;
}

LayoutPiece FlowerFriendRowTree()
{
    LayoutPiece root = MakePiece(kForm, "duixiang_haoyou", 0, 0, 320, 50, true);
    root.kids.push_back(Piece(kStaticText, "StaticText1", 10, 10, 300, 30));
    return root;
}

// The && chain stops at the first failure, so the sheet is extended only once all four layouts are
// written. Files already written stay on disk. The sheet gets two 8 x 8 frames side by side, hence
// the total of 16 x 8; adding a frame name means widening that total as well.
bool SaveFlowerAssets(const std::string& root, const LayoutCuts& cuts)
{
    const std::string dir = root + "/ui/960X640/";
    return Save(FlowerPanelTree(), dir, "qingrenjie_songhua.ui", cuts) &&
           Save(FlowerRankRowTree(), dir, "songhuapaihang.ui", cuts) &&
           Save(FlowerFriendPickerTree(), dir, "songhua_duixiang.ui", cuts) &&
           Save(FlowerFriendRowTree(), dir, "duixiang_haoyou.ui", cuts) &&
           ExtendSheet(root + "/" + kFlowerSheet, "qingrenjiesonghua.pvr",
                       FrameStrip({"currency_warning.png", "currency_btn2.png"}, 8, 8), 16, 8);
}

// Returns true only if every requested write succeeded. After a failure the remaining writes are
// skipped, but the earlier files are left in place, so a false result can mean a partly filled
// folder. The small trees used nowhere else are built inline.
bool SaveMarriageAssets(const std::string& root, const LayoutCuts& cuts, bool withShared)
{
    const std::string dir = root + "/ui/960X640/";
    LayoutPiece button = MakePiece(kForm, "weddingrequired", 700, 300, 80, 80, true);
    button.kids.push_back(Piece(kButton, "batch_btn_reduce_g1", 0, 0, 80, 80));
    LayoutPiece card = MakePiece(kForm, "wedding_feast_re_flip", 0, 0, 491, 150, true);
    card.kids.push_back(Piece(kStaticText, "static_txt1", 10, 60, 470, 80));
    card.kids.push_back(Piece(kButton, "currency_btn211", 170, 6, 150, 50));
    LayoutPiece cele = MakePiece(kForm, "wedding_cele", 180, 120, 600, 400, true);
    cele.kids.push_back(Piece(kStaticImage, "wedding_cele_bg", 0, 0, 600, 400));
    // The short circuit also fixes the order of writing: a failure at "offer.ui", for instance,
    // leaves nothing else written by this function.
    bool ok = Save(MarriageOfferTree(), dir, "offer.ui", cuts) && Save(Page("offer_flip"), dir, "offer_flip.ui", cuts) &&
              Save(button, dir, "weddingrequired.ui", cuts) && Save(MarriageRingShopTree(), dir, "ringshop.ui", cuts) &&
              Save(MarriageRingRowTree(), dir, "ringshop_flip.ui", cuts) &&
              Save(MarriageRingConfirmTree(), dir, "ringconfirm.ui", cuts) &&
              Save(MarriageSuccessTree(), dir, "finish.ui", cuts) && Save(Page("finish_flip"), dir, "finish_flip.ui", cuts) &&
              Save(cele, dir, "wedding_cele.ui", cuts) && Save(MarriageFeastListTree(), dir, "feastlist.ui", cuts) &&
              Save(MarriageFeastRowTree(), dir, "feastlist_flip.ui", cuts) &&
              Save(MarriageWeddingRequestTree(), dir, "wedding_feast_re.ui", cuts) &&
              Save(card, dir, "wedding_feast_re_flip.ui", cuts);
    LayoutPiece divorce = MakePiece(kForm, "divorceagreement", 120, 60, 720, 520, true);
    divorce.kids = {Piece(kButton, "currency_btn_close_u21", 660, 460, 50, 50), Piece(kButton, "currency_btn211", 60, 20, 160, 56),
                    Piece(kButton, "currency_btn212", 280, 20, 160, 56), Piece(kButton, "currency_btn213", 500, 20, 160, 56),
                    Piece(kStaticText, "static_txt3", 40, 460, 500, 36), Piece(kScroll, "flip_area1", 40, 100, 640, 340),
                    Piece(kStaticImage, "currency_icon_up1", 350, 440, 24, 16), Piece(kStaticImage, "currency_icon_d1", 350, 84, 24, 16)};
    // As wide as the agreement's scroll area, 640. At 200 high, one block and part of the next
    // show in its 340 height.
    LayoutPiece block = MakePiece(kForm, "divorceagreement_flip", 0, 0, 640, 200, true);
    block.kids = {Piece(kStaticText, "static_txt1", 0, 160, 640, 30), Piece(kStaticText, "static_txt2", 0, 4, 640, 150)};
    LayoutPiece consent = MakePiece(kForm, "divorcebyconsent", 160, 100, 640, 440, true);
    consent.kids = {Piece(kButton, "currency_btn_close_u21", 580, 380, 50, 50), Piece(kButton, "currency_btn211", 80, 20, 160, 56),
                    Piece(kButton, "currency_btn212", 400, 20, 160, 56)};
    // The five lines go from y 310 down to 110, above the two buttons, whose tops are at 20 + 56 =
    // 76.
    for (int i = 1; i <= 5; ++i)
        consent.kids.push_back(Piece(kStaticText, "static_txt" + std::to_string(i), 30, 360.f - 50.f * static_cast<float>(i), 580, 40));
    // Leading with ok keeps an earlier failure: the Save calls on the right are then not made, and
    // a later success cannot turn the result back to true.
    ok = ok && Save(divorce, dir, "divorceagreement.ui", cuts) && Save(block, dir, "divorceagreement_flip.ui", cuts) &&
         Save(consent, dir, "divorcebyconsent.ui", cuts);
    ok = ok && Save(MarriageSpeakTree(), dir, "sendwhisper.ui", cuts) &&
         Save(MarriageRingChangeTree(), dir, "ringchange.ui", cuts) &&
         Save(MarriageNoticeTree(), dir, "receivewhisper.ui", cuts) && Save(MarriageMateTree(), dir, "mymate.ui", cuts) &&
         Save(MarriageMateAttrTree(), dir, "mymate_ab.ui", cuts) && Save(MarriageNoMateTree(), dir, "mate_intr.ui", cuts) &&
         Save(MarriageMateEquipTree(), dir, "mymate_item.ui", cuts) &&
         Save(MarriageMateSkillTree(), dir, "mate_skill.ui", cuts);
    ok = ok && Save(MarriageGiftListTree(), dir, "weddinggift.ui", cuts) &&
         Save(MarriageGiftRowTree(), dir, "weddinggift_flip.ui", cuts) &&
         Save(MarriageGiveGiftTree(), dir, "attendfeastlist.ui", cuts) &&
         Save(MarriageFeastJoinTree(), dir, "feastlist_join.ui", cuts);
    ok = ok && SaveFlowerAssets(root, cuts);
    // "itemsbar.ui" is written only on request and only after everything else succeeded. It is a
    // bare form of height 0 with no kids, so a caller that has its own file of that name in the
    // folder should pass false to keep it.
    if (ok && withShared)
        ok = Save(MakePiece(kForm, "itemsbar", 0, 0, 600, 0, true), dir, "itemsbar.ui", cuts);
    return ok;
}

// SaveMarriageAssets does not write "updatanews.ui", so a caller that needs this box has to call
// this function too. The two are independent and can run in either order.
bool SaveMarriageConfirmLayout(const std::string& root, const LayoutCuts& cuts)
{
    LayoutPiece box = MakePiece(kForm, "updatanews", 230, 170, 500, 300, true);
    box.kids = {Piece(kStaticText, "static_txt1", 20, 150, 460, 100), Piece(kButton, "currency_btn211", 40, 30, 160, 56),
                Piece(kButton, "currency_btn212", 300, 30, 160, 56)};
    return Save(box, root + "/ui/960X640/", "updatanews.ui", cuts);
}

} // namespace uiw
