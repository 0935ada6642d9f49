/*
 * Builds the mount windows as trees of LayoutPiece values and writes them to disk. A tree function
 * creates a root form, pushes its children in order and returns the whole by value; the matching
 * writer passes that tree and the caller's cuts to WriteLayoutTree and saves the result. Pictures
 * set on pieces here are frame names from MountSheetFrames, which WriteMountSheet turns into one
 * strip and its property list, so a tree and the sheet must agree on names. SaveMountAssets runs
 * the writers for one asset root.
 */
#include "ui/MountLayouts.h"

#include <fstream>

#include "ui/ImageFixture.h"

namespace uiw {

namespace {

// The final flag of MakePiece is set for buttons, icons and checkboxes and cleared for other
// kinds. A piece that needs the flag against this rule, such as the skill list in NextHorseTree,
// has to call MakePiece itself.
LayoutPiece Piece(uint8_t kind, const std::string& name, float x, float y, float w, float h)
{
    LayoutPiece p = MakePiece(kind, name, x, y, w, h, kind == kButton || kind == kIcon || kind == kCheckbox);
    // Texts and buttons start out showing their own widget name, for example "layout
    // static_txt_xx", so a caption the panel did not replace can be told from one it set.
    if (kind == kStaticText || kind == kButton)
        p.text = "layout " + name;
    return p;
}

} // namespace

LayoutPiece HorseNoticeTree()
{
    // Children are placed relative to their form, not the screen: the close button ends at 320 +
    // 36 = 356 inside a form 360 wide, although the form itself starts at x 300.
    LayoutPiece root = MakePiece(kForm, kHorseNoticeForm, 300, 180, 360, 260, true);
    root.kids.push_back(Piece(kButton, "currency_btn_close_u1", 320, 220, 36, 36));
    root.kids.push_back(Piece(kStaticText, "static_txt_xx", 30, 210, 280, 30));
    root.kids.push_back(Piece(kStaticText, "static_txt_nr", 30, 100, 300, 100));
    root.kids.push_back(Piece(kButton, "currency_btn_banner2_d3", 110, 20, 140, 44));
    return root;
}

LayoutPiece HorseLayerUpTree()
{
    LayoutPiece root = MakePiece(kForm, kHorseLayerUpForm, 200, 60, 560, 520, true);
    root.kids.push_back(Piece(kButton, "currency_btn_close_u1", 520, 480, 36, 36));
    root.kids.push_back(Piece(kStaticText, "static_txt_biaoti", 180, 480, 200, 28));
    root.kids.push_back(Piece(kIcon, "icon_zqzs", 20, 220, 240, 240));
    root.kids.push_back(Piece(kIcon, "icon_zqmc", 280, 400, 160, 40));
    root.kids.push_back(Piece(kIcon, "icon_zqjj", 450, 400, 60, 40));
    root.kids.push_back(Piece(kStaticText, "static_txt_ts06", 280, 340, 80, 24));
    root.kids.push_back(Piece(kStaticText, "static_txt_ts05", 360, 340, 100, 24));
    root.kids.push_back(Piece(kStaticText, "static_txt_ts04", 280, 300, 120, 24));
    root.kids.push_back(Piece(kStaticText, "static_txt_ts03", 400, 300, 40, 24));
    root.kids.push_back(Piece(kStaticText, "static_txt_ts02", 440, 300, 60, 24));
    root.kids.push_back(Piece(kStaticText, "static_txt_ts01", 280, 260, 200, 24));
    root.kids.push_back(Piece(kStaticText, "static_txt_wzxx", 20, 180, 520, 24));
    root.kids.push_back(Piece(kStaticText, "static_txt2", 20, 150, 200, 24));
    // The picture is set before the push because the tree receives the piece as it stands at that
    // moment; changing the local variable afterwards would not reach the tree.
    LayoutPiece bar = Piece(kProgress, "currency_frame_load1", 30, 110, 500, 20);
    bar.image = "currency_level_0.png";
    root.kids.push_back(bar);
    // This placeholder lies within the bar's rectangle, 112 to 128 against the bar's 110 to 130,
    // so moving the bar means moving the digit too.
    LayoutPiece digit = Piece(kStaticImage, "currency_no_2_01", 260, 112, 16, 16);
    digit.image = "currency_no_2_0.png";
    root.kids.push_back(digit);
    root.kids.push_back(Piece(kButton, "mounts_btn_ksjj_u1", 120, 20, 140, 48));
    // This button and the next one share one rectangle, so both have to move together, and a
    // window that shows both has them lying on top of each other.
    root.kids.push_back(Piece(kButton, "mounts_btn_zdjj_u1", 300, 20, 140, 48));
    root.kids.push_back(Piece(kButton, "currency_btn_tz_u1", 300, 20, 140, 48));
    return root;
}

LayoutPiece HorseBlessNoticeTree()
{
    LayoutPiece root = MakePiece(kForm, kHorseBlessNoticeForm, 280, 140, 400, 360, true);
    // Counting starts at 1 because the number becomes part of the widget name; y runs from 270 for
    // static_txt_1 to 120 for static_txt_6.
    for (int i = 1; i <= 6; ++i)
        root.kids.push_back(Piece(kStaticText, "static_txt_" + std::to_string(i), 20, 300.f - 30.f * i, 360, 24));
    root.kids.push_back(Piece(kStaticText, "static_txt_wzxx", 20, 100, 360, 24));
    LayoutPiece bar = Piece(kProgress, "currency_frame_load1", 30, 68, 340, 20);
    bar.image = "currency_level_0.png";
    root.kids.push_back(bar);
    LayoutPiece digit = Piece(kStaticImage, "currency_no_2_01", 190, 70, 16, 16);
    digit.image = "currency_no_2_0.png";
    root.kids.push_back(digit);
    root.kids.push_back(Piece(kButton, "mounts_btn_jxjj_u1", 40, 10, 140, 44));
    root.kids.push_back(Piece(kButton, "mounts_btn_shzs_u1", 220, 10, 140, 44));
    return root;
}

LayoutPiece HorseSkillUpTree()
{
    LayoutPiece root = MakePiece(kForm, kHorseSkillUpForm, 160, 40, 640, 560, true);
    root.kids.push_back(Piece(kButton, "currency_btn_close_u1", 600, 520, 36, 36));
    root.kids.push_back(Piece(kStaticText, "static_txt_biaoti", 220, 520, 200, 28));
    root.kids.push_back(Piece(kStaticText, "static_txt_tsxx01", 20, 480, 600, 28));
    const char* captions[] = {"static_txt_ts02", "static_txt_mc", "static_txt_jrydcs", "static_txt_ldg02",
                              "static_txt_ldg", "static_txt_xylzwz_4"};
    // The bound repeats the length of the caption array by hand, so a new name also needs a new
    // bound. At 100 a step the sixth caption spans 520 to 616, which still fits the form's 640; a
    // seventh would not.
    for (int i = 0; i < 6; ++i)
        root.kids.push_back(Piece(kStaticText, captions[i], 20.f + 100.f * i, 450, 96, 24));
    // The reels start at x 120, 250 and 380, each 120 wide with a gap of 10. The "0" in the name
    // is a fixed prefix, so the numbering holds for single digits only.
    for (int k = 1; k <= 3; ++k)
        root.kids.push_back(Piece(kScroll, "flip_area_jn0" + std::to_string(k), 120.f + 130.f * (k - 1), 240, 120, 120));
    root.kids.push_back(Piece(kStaticText, "static_txt_ldgsz", 120, 200, 100, 24));
    root.kids.push_back(Piece(kStaticText, "static_txt_xylzwz_3", 300, 200, 250, 24));
    root.kids.push_back(Piece(kStaticText, "static_txt_sycs", 520, 420, 80, 24));
    root.kids.push_back(Piece(kButton, "mounts_btn_lagan_u1", 120, 140, 140, 48));
    root.kids.push_back(Piece(kButton, "mounts_btn_xylz_u1", 340, 140, 140, 48));
    // An icon and its level text share the same number, 614 for the first and 619 for the last,
    // which is how the two are paired. The text, 44 to 68, sits just below the icon, 70 to 130.
    for (int i = 0; i < kHorseSkillIcons; ++i) {
        const std::string n = std::to_string(614 + i);
        root.kids.push_back(Piece(kIcon, "icon_" + n, 20.f + 100.f * i, 70, 60, 60));
        root.kids.push_back(Piece(kStaticText, "static_txt_jndj_" + n, 20.f + 100.f * i, 44, 60, 24));
    }
    // The box spans y 365 to 449, between the reels that end at 360 and the caption row that
    // starts at 450, so it has almost no room to grow.
    LayoutPiece box = Piece(kForm, "form_jnsjtck", 140, 365, 360, 84);
    box.kids.push_back(Piece(kStaticText, "static_txt_ts", 10, 58, 340, 24));
    box.kids.push_back(Piece(kButton, "mounts_btn_ljqc_u1", 240, 4, 110, 40));
    const char* clock[] = {"static_txt_sj01", "static_txt_sj02", "static_txt_sj03",
                           "static_txt_sj04", "static_txt_sj05", "static_txt_sj06"};
    // Clock texts use the box's own coordinates: the last one starts at 10 + 38 * 5 = 200 and ends
    // at 236, just short of the button at 240.
    for (int i = 0; i < 6; ++i)
        box.kids.push_back(Piece(kStaticText, clock[i], 10.f + 38.f * i, 8, 36, 24));
    // The box is pushed only after its own children are in place, for the same reason pictures are
    // set before a push.
    root.kids.push_back(box);
    // The effects are placed in the window's own coordinates; the form is small so it takes no taps.
    root.kids.push_back(Piece(kForm, "form_jineng", 0, 0, 10, 10));
    return root;
}

LayoutPiece HorseSkillReelTree()
{
    // Ten cells of 60 fill the height of 600 exactly: cell 1 sits at y 540 and cell 10 at 0. The
    // strip is as wide as a reel view in HorseSkillUpTree, whose height of 120 equals two cells.
    LayoutPiece root = MakePiece(kForm, kHorseSkillReelForm, 0, 0, 120, 600, false);
    for (int i = 1; i <= 10; ++i) {
        LayoutPiece cell = Piece(kStaticImage, "currency_grid_mask" + std::to_string(i), 0, 600.f - 60.f * i, 60, 60);
        cell.image = "skill_60_20001.png";
        root.kids.push_back(cell);
    }
    return root;
}

bool WriteHorseSkillUpLayout(const std::string& path, const LayoutCuts& cuts)
{
    // Cuts are applied while the tree is written, so HorseSkillUpTree itself returns the full
    // window whatever the caller leaves out. The other writers here work the same way.
    return WriteLayoutTree(HorseSkillUpTree(), cuts).Save(path);
}

bool WriteHorseSkillReelLayout(const std::string& path, const LayoutCuts& cuts)
{
    return WriteLayoutTree(HorseSkillReelTree(), cuts).Save(path);
}

LayoutPiece NextHorseTree()
{
    LayoutPiece root = MakePiece(kForm, kNextHorseForm, 160, 40, 640, 560, true);
    root.kids.push_back(Piece(kButton, "currency_btn_close_u1", 600, 520, 36, 36));
    root.kids.push_back(Piece(kStaticText, "static_txt_biaoti", 220, 520, 200, 28));
    root.kids.push_back(Piece(kIcon, "icon_zqzs", 20, 300, 200, 200));
    root.kids.push_back(Piece(kIcon, "icon_zqmc", 240, 460, 160, 40));
    root.kids.push_back(Piece(kIcon, "icon_zqjj", 410, 460, 60, 40));
    LayoutPiece bar = Piece(kProgress, "mounts_frame_load1", 240, 420, 240, 16);
    bar.image = "currency_level_0.png";
    root.kids.push_back(bar);
    root.kids.push_back(Piece(kStaticText, "static_txt_zqdj", 240, 396, 120, 22));
    LayoutPiece digits = Piece(kForm, "form_neiyong", 240, 360, 200, 24);
    // The first number in the name is the place, not the digit shown: place 3 is
    // "currency_no_2_31" at x 36, and all places start with the picture of 0. Ten places take 120
    // of the form's 200.
    for (int i = 0; i < 10; ++i) {
        LayoutPiece place = Piece(kStaticImage, "currency_no_2_" + std::to_string(i) + "1", 12.f * i, 4, 12, 16);
        place.image = "currency_no_2_0.png";
        digits.kids.push_back(place);
    }
    root.kids.push_back(digits);
    const char* texts[] = {"static_txt_smsz", "static_txt_nlsz", "static_txt_tlsz", "static_txt_bjsz",
                           "static_txt_sbsz", "static_txt_sdsz", "static_txt_gjsz", "static_txt_fysz"};
    // This array runs parallel to the one above: entry i of both lands in the same cell, so an
    // insertion or reorder must be made in both.
    const char* captions[] = {"static_txt_zqsm", "static_txt_zqnl", "static_txt_zqtl", "static_txt_zqbj",
                              "static_txt_zqsb", "static_txt_zqsd", "static_txt_zqgj", "static_txt_zqfy"};
    // Two columns, filled row by row: i = 5 gives column 1 and row 2, so x 430 and y 260. The
    // division must stay an integer one, or neighbours would no longer share a row.
    for (int i = 0; i < 8; ++i) {
        const float x = 240.f + 190.f * (i % 2);
        const float y = 320.f - 30.f * (i / 2);
        root.kids.push_back(Piece(kStaticText, captions[i], x, y, 60, 24));
        root.kids.push_back(Piece(kStaticText, texts[i], x + 60.f, y, 70, 24));
    }
    // Built with MakePiece because Piece would clear the flag for a scroll area, as it does for
    // the reels in HorseSkillUpTree.
    root.kids.push_back(MakePiece(kScroll, "flip_area_dqzq", 20, 80, 240, 120, true));
    // The two marks flank the list, which spans x 20 to 260, with a gap of 4 on each side; a wider
    // list needs the right one moved.
    LayoutPiece left = Piece(kStaticImage, "currency_icon_left1", 0, 130, 16, 20);
    left.image = "plus.png";
    root.kids.push_back(left);
    LayoutPiece right = Piece(kStaticImage, "currency_icon_right1", 264, 130, 16, 20);
    right.image = "minus.png";
    root.kids.push_back(right);
    root.kids.push_back(Piece(kButton, "mounts_btn_zqjj_u1", 400, 20, 140, 48));
    return root;
}

LayoutPiece NextHorseBubbleTree()
{
    LayoutPiece root = MakePiece(kForm, "player_mounts_sxzjl", 0, 0, 48, 22, false);
    root.kids.push_back(Piece(kStaticText, "static_txt_zjsz", 4, 0, 40, 22));
    return root;
}

LayoutPiece NextHorseCellTree()
{
    LayoutPiece root = MakePiece(kForm, "player_mounts_jinengtubiao", 0, 0, 60, 60, false);
    LayoutPiece back = Piece(kStaticImage, "currency_grid_611", 0, 0, 60, 60);
    back.image = "currency_level_0.png";
    root.kids.push_back(back);
    root.kids.push_back(Piece(kIcon, "icon_jineng", 5, 5, 50, 50));
    return root;
}

bool WriteNextHorseLayout(const std::string& path, const LayoutCuts& cuts)
{
    return WriteLayoutTree(NextHorseTree(), cuts).Save(path);
}

std::vector<std::string> MountSheetFrames()
{
    // Order matters only for where a frame falls in the strip, since pieces refer to frames by
    // name. The list comes to 40 digit and name frames, 2 signs, 12 fillers and 6 skills, 60 in
    // all.
    std::vector<std::string> names;
    for (int i = 0; i <= 9; ++i) {
        names.push_back("mounts_horsename_" + std::to_string(i) + ".png");
        names.push_back("currency_level_" + std::to_string(i) + ".png");
        names.push_back("currency_no_2_" + std::to_string(i) + ".png");
        names.push_back("bloodnum_" + std::to_string(i) + ".png");
    }
    names.push_back("plus.png");
    names.push_back("minus.png");
    for (int id = 20001; id <= 20012; ++id)
        names.push_back("skill_60_" + std::to_string(id) + ".png");
    for (int id : {101, 102, 103, 25207, 25208, 40303})
        names.push_back("skill_60_" + std::to_string(id) + ".png");
    return names;
}

bool WriteMountSheet(const std::string& root)
{
    const std::vector<std::string> names = MountSheetFrames();
    // The image width follows from the list, 12 * 60 = 720, and the same 12 by 16 cell goes to
    // FrameStrip below; changing the cell size in one place only would put frames off their
    // pixels.
    const Bytes image = TinyImage(static_cast<uint32_t>(12 * names.size()), 16);
    // An output stream does not create folders, so "ui" must exist under the root; otherwise the
    // open fails and the function returns false.
    std::ofstream png(root + "/ui/mounts.vimg", std::ios::binary);
    png.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    std::ofstream plist(root + "/" + kMountSheet, std::ios::binary);
    plist << SheetPlist("mounts.vimg", FrameStrip(names, 12, 16));
    // The advancement window will not open without the bless digits' texture; one another
    // writer made already (maybe larger) is kept.
    const std::string digits = root + "/ui/currency1.pvr";
    // An existing texture counts as success and is not opened for writing; the small one is saved
    // only when none can be read.
    const bool digitsThere = std::ifstream(digits).good() || SaveBytes(digits, TinyImage(64, 64));
    return png.good() && plist.good() && digitsThere;
}

bool WriteHorseLayerUpLayout(const std::string& path, const LayoutCuts& cuts)
{
    return WriteLayoutTree(HorseLayerUpTree(), cuts).Save(path);
}

bool WriteHorseBlessNoticeLayout(const std::string& path, const LayoutCuts& cuts)
{
    return WriteLayoutTree(HorseBlessNoticeTree(), cuts).Save(path);
}

bool WriteHorseNoticeLayout(const std::string& path, const LayoutCuts& cuts)
{
    return WriteLayoutTree(HorseNoticeTree(), cuts).Save(path);
}

bool SaveMountAssets(const std::string& root)
{
    // Layouts go into the resolution folder, while WriteMountSheet puts the sheet directly under
    // "ui". The chain stops at the first failure: files already written stay, and later ones, the
    // sheet last of all, are not attempted.
    const std::string ui = root + "/ui/960X640/";
    return WriteHorseNoticeLayout(ui + "huodongtishi.ui") && WriteHorseLayerUpLayout(ui + "player_mounts_zqjj.ui") &&
           WriteHorseBlessNoticeLayout(ui + "player_mounts_zqjjts.ui") &&
           WriteHorseSkillUpLayout(ui + "player_mounts_jnsj.ui") &&
           WriteHorseSkillReelLayout(ui + "player_mounts_jnyjtb.ui") &&
           WriteNextHorseLayout(ui + "player_mounts_xiajieyulan.ui") &&
           WriteLayoutTree(NextHorseBubbleTree(), LayoutCuts()).Save(ui + "player_mounts_sxzjl.ui") &&
           WriteLayoutTree(NextHorseCellTree(), LayoutCuts()).Save(ui + "player_mounts_jinengtubiao.ui") &&
           WriteMountSheet(root);
}

} // namespace uiw
