/*
 * Builds the arena's replay, result, rank, prestige, history and reward layouts and saves them
 * with the pictures the replay needs. Each builder returns a fresh tree made with Piece, and
 * Layouts maps file names to builders. SaveArenaFightLayout looks up one name, turns the omitted
 * names into cuts and writes the tree. SaveArenaFightAssets goes through the table, then adds the
 * reward container if the folder has none, then the sheet frames, giving up at the first failure.
 */
#include "ui/ArenaFightLayouts.h"

#include <fstream>
#include <functional>
#include <map>

#include "ui/ImageFixture.h"
#include "ui/LayoutTree.h"

namespace uiw {

namespace {

// The last flag passed to MakePiece is false for plain texts and still images and true for the
// other kinds. Bars take "qx_bar.png", which SaveArenaFightAssets puts in the sheet, so the two
// names must agree.
LayoutPiece Piece(uint8_t kind, const std::string& name, float x, float y, float w, float h)
{
    LayoutPiece p = MakePiece(kind, name, x, y, w, h, kind != kStaticText && kind != kStaticImage);
    if (kind == kStaticText || kind == kButton) p.text = "layout " + name;
    if (kind == kProgress) p.image = "qx_bar.png";
    return p;
}

// The two sides mirror each other about x = 480: the bars span 60 to 360 and 600 to 900, the
// figures 240 to 320 and 640 to 720.
LayoutPiece Replay()
{
    LayoutPiece root = Piece(kForm, "QX_zhandou", 0, 0, 960, 640);
    root.kids.push_back(Piece(kStaticImage, "StaticImage_BJ", 0, 0, 960, 640));
    root.kids.push_back(Piece(kStaticImage, "StaticImage6", 400, 300, 160, 60));
    root.kids.push_back(Piece(kProgress, "ProgressParam1", 60, 560, 300, 20));
    root.kids.push_back(Piece(kProgress, "ProgressParam2", 600, 560, 300, 20));
    root.kids.push_back(Piece(kIcon, "Icon1", 240, 200, 80, 120));
    root.kids.push_back(Piece(kIcon, "Icon2", 640, 200, 80, 120));
    root.kids.push_back(Piece(kButton, "Button", 860, 40, 80, 40));
    return root;
}

LayoutPiece Result()
{
    LayoutPiece root = Piece(kForm, "QX_jieshu", 280, 160, 400, 300);
    root.kids.push_back(Piece(kStaticText, "StaticText10", 20, 250, 360, 30));
    root.kids.push_back(Piece(kStaticText, "StaticText5", 20, 200, 360, 30));
    root.kids.push_back(Piece(kStaticText, "StaticText6", 20, 160, 360, 30));
    root.kids.push_back(Piece(kStaticText, "StaticText7", 20, 120, 360, 30));
    root.kids.push_back(Piece(kStaticText, "StaticText8", 20, 80, 360, 30));
    root.kids.push_back(Piece(kButton, "Button2", 40, 20, 120, 44));
    root.kids.push_back(Piece(kButton, "Button3", 240, 20, 120, 44));
    return root;
}

LayoutPiece MyRank()
{
    LayoutPiece root = Piece(kForm, "QX_paiming", 230, 60, 500, 520);
    // The last digit of a name is the column and the rest is the row, so "11" is row 1, column 1
    // and "111" is row 11, column 1. Rows go down from y = 430 to y = 30.
    for (int n = 1; n <= 11; ++n)
        for (int c = 1; c <= 3; ++c)
            root.kids.push_back(Piece(kStaticText, std::to_string(n) + std::to_string(c), 20 + 150.f * (c - 1),
                                      470 - 40.f * n, 140, 30));
    root.kids.push_back(Piece(kButton, "Button2", 440, 470, 44, 44));
    return root;
}

LayoutPiece Prestige()
{
    LayoutPiece root = Piece(kForm, "QX_ww", 280, 160, 400, 300);
    root.kids.push_back(Piece(kStaticText, "StaticText3", 20, 40, 320, 200));
    root.kids.push_back(Piece(kButton, "Button2", 340, 250, 44, 44));
    return root;
}

LayoutPiece History()
{
    LayoutPiece root = Piece(kForm, "QX_chakan", 180, 60, 600, 520);
    // Ten lines run from "StaticText4" at y = 440 down to "StaticText13" at y = 80. A larger count
    // adds lines below; a thirteenth would start under the form's edge.
    for (int i = 0; i < kArenaHistoryLines; ++i) {
        LayoutPiece line = Piece(kStaticText, "StaticText" + std::to_string(4 + i), 20, 440 - 40.f * i, 560, 30);
        // Lines start hidden, so a line has to be shown as well as given its text.
        line.c.isVisible = false;
        root.kids.push_back(line);
    }
    root.kids.push_back(Piece(kButton, "Button2", 540, 470, 44, 44));
    return root;
}

LayoutPiece RewardTable()
{
    LayoutPiece root = Piece(kForm, "QX_PMJL", 230, 60, 500, 520);
    root.kids.push_back(Piece(kStaticText, "StaticText3", 20, 470, 300, 30));
    root.kids.push_back(Piece(kStaticText, "Text2", 20, 430, 300, 30));
    // As wide as the 300 of a RewardRow. The marks stand right of it, level with its bottom at 40
    // and its top at 40 + 360 = 400.
    root.kids.push_back(Piece(kScroll, "Scroll", 20, 40, 300, 360));
    root.kids.push_back(Piece(kStaticImage, "Static_dowm", 330, 40, 20, 20));
    root.kids.push_back(Piece(kStaticImage, "Static_up", 330, 380, 20, 20));
    root.kids.push_back(Piece(kButton, "Button2", 440, 470, 44, 44));
    return root;
}

LayoutPiece RewardRow()
{
    LayoutPiece root = Piece(kForm, "QX_JLNR", 0, 0, 300, 40);
    // Three columns of 100 fill the row, each text 95 wide to leave a gap of 5.
    for (int c = 1; c <= 3; ++c)
        root.kids.push_back(Piece(kStaticText, "StaticText" + std::to_string(c), 100.f * (c - 1), 5, 95, 30));
    return root;
}

// An empty form of no size. It is not in Layouts, so SaveArenaFightLayout returns false for
// "itemsbar.ui".
LayoutPiece Container() { return Piece(kForm, "itemsbar", 0, 0, 0, 0); }

const std::map<std::string, std::function<LayoutPiece()>>& Layouts()
{
    static const std::map<std::string, std::function<LayoutPiece()>> layouts = {
        {"QX_zhandou.ui", Replay},   {"QX_jieshu.ui", Result},      {"QX_paiming.ui", MyRank},
        {"QX_ww.ui", Prestige},      {"QX_chakan.ui", History},     {"QX_PMJL.ui", RewardTable},
        {"QX_JLNR.ui", RewardRow},
    };
    return layouts;
}

} // namespace

std::vector<std::string> ArenaFightLayoutFiles()
{
    std::vector<std::string> out;
    for (const auto& l : Layouts()) out.push_back(l.first);
    return out;
}

bool SaveArenaFightLayout(const std::string& root, const std::string& file, const std::set<std::string>& omit)
{
    const auto found = Layouts().find(file);
    if (found == Layouts().end()) return false;
    LayoutCuts cuts;
    // Only the left-out names are set; the other cuts keep their defaults.
    cuts.without = omit;
    return WriteLayoutTree(found->second(), cuts).Save(root + "/ui/960X640/" + file);
}

bool SaveArenaFightAssets(const std::string& root)
{
    for (const auto& l : Layouts())
        if (!SaveArenaFightLayout(root, l.first)) return false;
    // The reward table's container; one another window wrote is kept.
    if (!std::ifstream(root + "/ui/960X640/itemsbar.ui").good() &&
        !WriteLayoutTree(Container(), LayoutCuts()).Save(root + "/ui/960X640/itemsbar.ui"))
        return false;
    // Four names and ten digits make 14 frames of 12 pixels, 168 in all, which fit one row of the
    // 192 wide strip.
    std::vector<std::string> names = {"plus.png", "minus.png", "bloodnum_-.png", "qx_bar.png"};
    for (int d = 0; d <= 9; ++d) names.push_back("bloodnum_" + std::to_string(d) + ".png");
    return ExtendSheet(root + "/ui/textimage.plist", "textimage.pvr", FrameStrip(names, 12, 16, 192), 192, 32);
}

} // namespace uiw
