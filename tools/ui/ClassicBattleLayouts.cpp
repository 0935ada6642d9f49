/*
 * Builds the five forms of the classic battle screens as widget trees and saves them with the
 * picture frames they need. Each tree function only returns a tree; files are written by
 * SaveClassicBattleAssets, which passes every tree through the same cuts. It also makes sure the
 * shared list container exists and adds frames to two sheets.
 */
#include "ui/ClassicBattleLayouts.h"

#include <fstream>

#include "ui/ImageFixture.h"

namespace uiw {

namespace {

// Static texts and images are created disabled, all other kinds enabled. Texts and buttons carry
// their own name, as in "layout static_txt1".
LayoutPiece Piece(uint8_t kind, const std::string& name, float x, float y, float w, float h)
{
    LayoutPiece p = MakePiece(kind, name, x, y, w, h, kind != kStaticText && kind != kStaticImage);
    if (kind == kStaticText || kind == kButton)
        p.text = "layout " + name;
    return p;
}

// `dir` has to end with a slash, since the file name is appended directly.
bool Save(const LayoutPiece& root, const std::string& dir, const std::string& file, const LayoutCuts& cuts)
{
    return WriteLayoutTree(root, cuts).Save(dir + file);
}

} // namespace

LayoutPiece ClassicBattleMainTree()
{
    // Centred on the 960 x 640 screen: 60 + 840 + 60 and 40 + 560 + 40.
    LayoutPiece root = MakePiece(kForm, "jingdianzhanyi_main", 60, 40, 840, 560, true);
    root.kids.push_back(Piece(kButton, "currency_btn_close_u21", 780, 500, 50, 50));
    root.kids.push_back(Piece(kStaticText, "static_txt1", 40, 510, 300, 30));
    root.kids.push_back(Piece(kStaticText, "static_txt2", 360, 510, 80, 30));
    root.kids.push_back(Piece(kStaticText, "static_txt3", 460, 470, 300, 30));
    root.kids.push_back(Piece(kScroll, "flip_area1", 40, 240, 760, 210));
    // The two marks flank the scroll area, which spans x 40 to 800: this one ends at 32 and the
    // other starts at 808, 8 units off on either side.
    root.kids.push_back(Piece(kStaticImage, "currency_icon_left1", 16, 330, 16, 24));
    root.kids.push_back(Piece(kStaticImage, "currency_icon_right1", 808, 330, 16, 24));
    root.kids.push_back(Piece(kIcon, "icon1", 60, 120, 64, 64));
    root.kids.push_back(Piece(kStaticImage, "jingdianzhanyi_no1", 200, 140, 120, 40));
    root.kids.push_back(Piece(kStaticImage, "jingdianzhanyi_plz1", 200, 100, 120, 40));
    root.kids.push_back(Piece(kStaticImage, "jingdianzhanyi_11", 340, 100, 120, 40));
    root.kids.push_back(Piece(kStaticImage, "jingdianzhanyi_yes1", 200, 180, 120, 40));
    root.kids.push_back(Piece(kButton, "currency_btn_banner4_d1", 620, 30, 160, 50));
    return root;
}

LayoutPiece ClassicBattleBossTree()
{
    LayoutPiece root = MakePiece(kForm, "jingdianzhanyi_boss", 0, 0, 150, 200, true);
    // "form1" is written as a static image here, not as a form.
    root.kids.push_back(Piece(kStaticImage, "form1", 10, 40, 130, 150));
    root.kids.push_back(Piece(kStaticText, "static_txt1", 10, 8, 130, 26));
    root.kids.push_back(Piece(kStaticImage, "jingdianzhanyi_pass11", 90, 150, 50, 40));
    return root;
}

LayoutPiece ClassicBattleConfirmTree()
{
    LayoutPiece root = MakePiece(kForm, "jingdianzhanyi_tiaozhan", 280, 200, 400, 240, true);
    root.kids.push_back(Piece(kStaticText, "static_txt1", 20, 180, 360, 30));
    root.kids.push_back(Piece(kStaticText, "static_txt4", 20, 120, 360, 30));
    root.kids.push_back(Piece(kButton, "currency_btn_close_d21", 340, 190, 50, 50));
    root.kids.push_back(Piece(kButton, "currency_btn_banner4_u1", 120, 20, 160, 50));
    return root;
}

LayoutPiece ClassicBattleProcessTree()
{
    LayoutPiece root = MakePiece(kForm, "jingdianzhanyi_tip", 660, 300, 300, 300, true);
    // Rows step down by 32 from y = 260. In the paired rows the left text ends at x = 110, where
    // the right one starts; "static_txt9" is listed last but stands beside "static_txt7" at y =
    // 164. "static_txt8" is 60 high and ends at 160, just under that row.
    const struct {
        const char* name;
        float x, y, w, h;
    } texts[] = {{"static_txt2", 10, 260, 280, 28}, {"static_txt3", 10, 228, 100, 28}, {"static_txt4", 110, 228, 180, 28},
                 {"static_txt5", 10, 196, 100, 28}, {"static_txt6", 110, 196, 180, 28}, {"static_txt7", 10, 164, 100, 28},
                 {"static_txt8", 10, 100, 280, 60}, {"static_txt9", 110, 164, 180, 28}};
    for (const auto& t : texts)
        root.kids.push_back(Piece(kStaticText, t.name, t.x, t.y, t.w, t.h));
    root.kids.push_back(Piece(kButton, "currency_btn512", 70, 20, 160, 50));
    return root;
}

LayoutPiece ClassicBattlePassTree()
{
    LayoutPiece root = MakePiece(kForm, "jingdianzhanyi_lingqu", 280, 180, 400, 280, true);
    root.kids.push_back(Piece(kStaticText, "static_txt1", 20, 230, 360, 30));
    root.kids.push_back(Piece(kIcon, "icon1", 40, 130, 64, 64));
    root.kids.push_back(Piece(kStaticText, "static_txt4", 120, 170, 260, 30));
    root.kids.push_back(Piece(kStaticText, "static_txt2", 120, 130, 120, 30));
    root.kids.push_back(Piece(kStaticText, "static_txt3", 260, 130, 120, 30));
    root.kids.push_back(Piece(kButton, "currency_btn_banner4_u1", 120, 20, 160, 50));
    root.kids.push_back(Piece(kButton, "currency_btn_close_d21", 340, 230, 50, 50));
    return root;
}

// Bare file names, without the folder. SaveClassicBattleAssets spells the same names itself, so a
// new form has to be added in both places.
std::vector<std::string> ClassicBattleLayoutFiles()
{
    return {"jingdianzhanyi_main.ui", "jingdianzhanyi_boss.ui", "jingdianzhanyi_tiaozhan.ui", "jingdianzhanyi_tip.ui",
            "jingdianzhanyi_lingqu.ui"};
}

// One set of cuts serves all five forms, and widget names repeat between them: cutting
// "static_txt1" removes it from every form but the "jingdianzhanyi_tip" one. The shared container
// is written without cuts.
bool SaveClassicBattleAssets(const std::string& root, const LayoutCuts& cuts)
{
    const std::string dir = root + "/ui/960X640/";
    std::vector<std::string> frames = {"currency_warning.png", "item_9286.png"};
    std::vector<std::string> bosses;
    for (int i = 0; i < 8; ++i) {
        // Numbers start at 0 here but at 1 for the boss pictures: i = 0 adds
        // "jingdianzhanyi_0.png" and "jingdianzhanyi_boss1.png", i = 7 adds 7 and 8.
        frames.push_back("jingdianzhanyi_" + std::to_string(i) + ".png");
        bosses.push_back("jingdianzhanyi_boss" + std::to_string(i + 1) + ".png");
    }
    // The card row's container is shared with other windows; keep one already written.
    if (!std::ifstream(dir + "itemsbar.ui").good() &&
        !WriteLayoutTree(MakePiece(kForm, "itemsbar", 0, 0, 0, 0, true), LayoutCuts()).Save(dir + "itemsbar.ui"))
        return false;
    // The first failure ends the chain and leaves the files written so far. The sheet sizes are
    // fixed by hand: ten frames of 8 come to 80, within 8 * 11 = 88, while the eight boss frames
    // take exactly 64, so a longer list needs larger numbers.
    return Save(ClassicBattleMainTree(), dir, "jingdianzhanyi_main.ui", cuts) &&
           Save(ClassicBattleBossTree(), dir, "jingdianzhanyi_boss.ui", cuts) &&
           Save(ClassicBattleConfirmTree(), dir, "jingdianzhanyi_tiaozhan.ui", cuts) &&
           Save(ClassicBattleProcessTree(), dir, "jingdianzhanyi_tip.ui", cuts) &&
           Save(ClassicBattlePassTree(), dir, "jingdianzhanyi_lingqu.ui", cuts) &&
           ExtendSheet(root + "/" + kClassicBattleSheet, "jingdianzhanyi.pvr", FrameStrip(frames, 8, 8), 8 * 11, 8) &&
           ExtendSheet(root + "/" + kClassicBattleBossSheet, "jingdianzhanyi_boss.pvr", FrameStrip(bosses, 8, 8), 8 * 8,
                       8);
}

} // namespace uiw
