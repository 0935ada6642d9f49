/*
 * Builds four island dialogs as piece trees and saves them under fixed file names.
 * RaceIslandLayoutFiles supplies the names, SaveRaceIslandLayout turns one name into its tree and
 * writes it, and SaveRaceIslandAssets runs through them all before it extends the picture sheet.
 */
#include "ui/RaceIslandLayouts.h"

#include "ui/ImageFixture.h"

namespace uiw {

namespace {

// Static texts and images are left disabled, other kinds enabled; just static texts and buttons
// carry a text.
LayoutPiece Piece(uint8_t kind, const std::string& name, float x, float y, float w, float h)
{
    LayoutPiece p = MakePiece(kind, name, x, y, w, h, kind != kStaticText && kind != kStaticImage);
    if (kind == kStaticText || kind == kButton)
        p.text = "layout " + name;
    return p;
}

// Texts in a column from the top, one row each.
void TextColumn(LayoutPiece& root, const std::vector<std::string>& names, float x, float top, float w)
{
    float y = top;
    for (const std::string& name : names) {
        root.kids.push_back(Piece(kStaticText, name, x, y, w, 24));
        // y grows upwards, so moving down subtracts: 26 leaves a gap of 2 under each text of
        // height 24.
        y -= 26;
    }
}

} // namespace

LayoutPiece RaceIslandInfoTree()
{
    LayoutPiece root = MakePiece(kForm, "biwudao_xingxi", 700, 200, 250, 440, true);
    std::vector<std::string> names;
    // Number 10 is skipped in the names but leaves no hole in the column: "static_txt9" is at 410
    // - 8 * 26 = 202 and "static_txt11" follows at 176.
    for (int i = 1; i <= 20; ++i)
        if (i != 10)
            names.push_back("static_txt" + std::to_string(i));
    TextColumn(root, names, 5, 410, 240);
    return root;
}

LayoutPiece RaceIslandEnterTree()
{
    LayoutPiece root = MakePiece(kForm, "biwudao", 80, 20, 800, 600, true);
    // The order of this list is the order on screen. Numbering goes from 1 straight to 3, so the
    // column starts with "static_txt_jiemian" at 570, "static_txt1" at 544 and "static_txt3" at
    // 518.
    std::vector<std::string> names = {"static_txt_jiemian", "static_txt1"};
    for (int i = 3; i <= 21; ++i)
        names.push_back("static_txt" + std::to_string(i));
    names.push_back("static_txt_shuoming");
    names.push_back("static_txt_shijian");
    TextColumn(root, names, 20, 570, 600);
    root.kids.push_back(Piece(kButton, "currency_btn411", 640, 20, 140, 44));
    root.kids.push_back(Piece(kButton, "currency_btn_close_u1", 740, 550, 50, 50));
    return root;
}

LayoutPiece RaceIslandLeaveTree()
{
    LayoutPiece root = MakePiece(kForm, "biwudao_quit", 820, 120, 120, 60, true);
    root.kids.push_back(Piece(kButton, "currency_btn_carmine_u1", 5, 5, 110, 50));
    return root;
}

LayoutPiece RaceIslandNoticeTree()
{
    LayoutPiece root = MakePiece(kForm, "huodongtishi", 330, 220, 300, 200, true);
    root.kids.push_back(Piece(kStaticText, "static_txt_xx", 10, 160, 280, 30));
    root.kids.push_back(Piece(kStaticText, "static_txt_nr", 10, 70, 280, 80));
    root.kids.push_back(Piece(kButton, "currency_btn_banner2_d3", 80, 10, 140, 44));
    root.kids.push_back(Piece(kButton, "currency_btn_close_u1", 250, 150, 50, 50));
    return root;
}

std::vector<std::string> RaceIslandLayoutFiles()
{
    return {"biwudao_xingxi.ui", "biwudao.ui", "biwudao_quit.ui", "huodongtishi.ui"};
}

// The names compared here must match RaceIslandLayoutFiles. An unknown name returns false before
// anything is written, so a name added to the list alone makes SaveRaceIslandAssets fail.
bool SaveRaceIslandLayout(const std::string& root, const std::string& file, const LayoutCuts& cuts)
{
    LayoutPiece tree;
    if (file == "biwudao_xingxi.ui")
        tree = RaceIslandInfoTree();
    else if (file == "biwudao.ui")
        tree = RaceIslandEnterTree();
    else if (file == "biwudao_quit.ui")
        tree = RaceIslandLeaveTree();
    else if (file == "huodongtishi.ui")
        tree = RaceIslandNoticeTree();
    else
        return false;
    return WriteLayoutTree(tree, cuts).Save(root + "/ui/960X640/" + file);
}

bool SaveRaceIslandAssets(const std::string& root, const LayoutCuts& cuts)
{
    for (const std::string& file : RaceIslandLayoutFiles())
        if (!SaveRaceIslandLayout(root, file, cuts))
            return false;
    // Reached after all four layouts are saved; a failed layout leaves the sheet untouched.
    return ExtendSheet(root + "/" + kRaceIslandSheet, "biwudao.pvr", FrameStrip({"biwudao_bg.png"}, 8, 8), 8, 8);
}

} // namespace uiw
