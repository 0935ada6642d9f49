/*
 * Builds the treasure-hunt board and its fork wheel as widget trees and writes them, along with
 * the sheet of pictures the two set. The board's cells get their places from CellAt, which maps a
 * cell number onto a square ring; the counter texts and news rows lie inside that ring and the
 * forms stand to its right. SaveEpalaceHuntLayouts and SaveEpalaceHuntSheet are independent, so a
 * full set of assets needs both calls.
 */
#include "ui/EpalaceHuntLayouts.h"

#include "ui/ImageFixture.h"

namespace uiw {

namespace {

LayoutPiece Piece(uint8_t kind, const std::string& name, float x, float y, float w, float h)
{
    LayoutPiece p = MakePiece(kind, name, x, y, w, h, kind != kStaticText && kind != kStaticImage);
    if (kind == kStaticText || kind == kButton)
        p.text = "layout " + name;
    return p;
}

std::string Numbered(const char* prefix, int n) { return prefix + std::to_string(n); }

// Cell n of the ring: ten along the bottom left to right, eight up the right side, ten
// along the top right to left, eight down the left side.
void CellAt(int n, float& x, float& y)
{
    // Cells are 44 wide, so a step of 52 leaves a gap of 8.
    const float step = 52.f;
    // n has to lie in 1 to 36; 37 would land on cell 1 again. The corners belong to the bottom and
    // top rows, hence 10 + 8 + 10 + 8 cells.
    const int i = n - 1;
    if (i < 10) {
        x = 20.f + step * static_cast<float>(i);
        y = 20.f;
    } else if (i < 18) {
        x = 20.f + step * 9.f;
        // i - 9 starts at 1, so the right side begins one step above the corner: cell 11 has i =
        // 10 and lands at (488, 72).
        y = 20.f + step * static_cast<float>(i - 9);
    } else if (i < 28) {
        x = 20.f + step * static_cast<float>(27 - i);
        y = 20.f + step * 9.f;
    } else {
        x = 20.f;
        // The factor falls from 8 to 1: cell 29 lies at y 436 and cell 36 at y 72, one step above
        // cell 1, which closes the ring.
        y = 20.f + step * static_cast<float>(36 - i);
    }
}

} // namespace

LayoutPiece EpalaceHuntTree()
{
    LayoutPiece root = MakePiece(kForm, "digongxunbao", 0, 0, 960, 640, true);
    root.kids.push_back(Piece(kButton, "btn_close", 900, 580, 50, 50));
    for (int n = 1; n <= 36; ++n) {
        float x = 0.f, y = 0.f;
        CellAt(n, x, y);
        root.kids.push_back(Piece(kIcon, Numbered("icon", n), x, y, 44, 44));
    }
    root.kids.push_back(Piece(kStaticImage, "dgxb_font_rwjxz", 620, 560, 200, 30));
    root.kids.push_back(Piece(kStaticText, "static_jinri_cisu", 100, 300, 200, 24));
    root.kids.push_back(Piece(kStaticText, "static_zhengjiacisu", 100, 270, 300, 24));
    root.kids.push_back(Piece(kStaticText, "static_txt_zmc", 100, 400, 200, 24));
    for (int i = 1; i <= 4; ++i) {
        const float y = 240.f - 30.f * static_cast<float>(i);
        root.kids.push_back(Piece(kIcon, Numbered("icon_new_", i), 100, y, 24, 24));
        root.kids.push_back(Piece(kStaticText, Numbered("static_news_", i), 130, y, 300, 24));
    }
    LayoutPiece help = Piece(kForm, "form_shuoming", 600, 300, 340, 250);
    help.kids.push_back(Piece(kStaticText, "static_xbgz", 10, 220, 200, 24));
    for (int i = 1; i <= 5; ++i)
        help.kids.push_back(Piece(kStaticText, Numbered("static_sm_", i), 60, 190.f - 36.f * static_cast<float>(i - 1), 270, 24));
    // Starts at 2, so the first line has no icon. Keeping i - 1 in the formula puts icon 2 at y
    // 154, level with static_sm_2.
    for (int i = 2; i <= 5; ++i)
        help.kids.push_back(Piece(kIcon, Numbered("icon_shuomin_", i), 10, 190.f - 36.f * static_cast<float>(i - 1), 30, 30));
    // push_back copies the form, so its kids must be added before this; the same holds for task
    // and die.
    root.kids.push_back(help);
    // Same place and size as form_shuoming, so the two cover each other if both are shown.
    LayoutPiece task = Piece(kForm, "form_renwu", 600, 300, 340, 250);
    task.kids.push_back(Piece(kStaticText, "static_rwmb", 10, 220, 150, 24));
    task.kids.push_back(Piece(kStaticText, "static_mbgw", 10, 190, 100, 24));
    task.kids.push_back(Piece(kStaticText, "static_mbgw_mc", 120, 190, 200, 24));
    task.kids.push_back(Piece(kStaticText, "static_mbgs", 10, 160, 100, 24));
    task.kids.push_back(Piece(kStaticText, "static_mbgs_jisu", 120, 160, 200, 24));
    task.kids.push_back(Piece(kStaticText, "static_rwjl", 10, 130, 150, 24));
    task.kids.push_back(Piece(kStaticText, "jinyan", 10, 100, 80, 24));
    task.kids.push_back(Piece(kStaticText, "static_jy_sz", 100, 100, 100, 24));
    task.kids.push_back(Piece(kStaticText, "zhenqi", 10, 70, 80, 24));
    task.kids.push_back(Piece(kStaticText, "static_zq_sz", 100, 70, 100, 24));
    task.kids.push_back(Piece(kButton, "xunlu", 10, 10, 120, 44));
    task.kids.push_back(Piece(kButton, "btn_renwu", 180, 10, 120, 44));
    root.kids.push_back(task);
    LayoutPiece die = Piece(kForm, "form_saizi", 600, 40, 200, 200);
    die.kids.push_back(Piece(kIcon, "icon_touzi", 60, 60, 80, 80));
    die.kids.push_back(Piece(kStaticImage, "dgxb_font_touzi", 40, 10, 120, 30));
    root.kids.push_back(die);
    return root;
}

LayoutPiece EpalaceForkTree()
{
    // 300 x 300 at (330, 170) is centred on the 960 x 640 board. The five sectors share one
    // rectangle, and the needle, 20 wide at x 140, stands on its centre line.
    LayoutPiece root = MakePiece(kForm, "dgxb_zzlp", 330, 170, 300, 300, true);
    for (int i = 1; i <= 5; ++i)
        root.kids.push_back(Piece(kStaticImage, Numbered("dgxb_fx", i), 100, 100, 100, 100));
    root.kids.push_back(Piece(kStaticImage, "dgxb_zhen1", 140, 100, 20, 100));
    return root;
}

std::vector<std::string> EpalaceHuntSheetFrames()
{
    // Gives 22 names: eight for the four kinds, six die faces, four with the even numbers 0 to 6
    // and four button pictures.
    std::vector<std::string> names;
    for (int kind = 1002; kind <= 1005; ++kind) {
        names.push_back("dgxb_big_" + std::to_string(kind) + ".png");
        names.push_back("dgxb_min_" + std::to_string(kind) + ".png");
    }
    for (int n = 1; n <= 6; ++n)
        names.push_back("dgxb_touzi_" + std::to_string(n) + ".png");
    for (int d = 0; d <= 6; d += 2)
        names.push_back("dgxb_" + std::to_string(d) + ".png");
    for (const char* frame : {"dgxb_btn_xunlu_d.png", "dgxb_btn_xunlu_u.png", "currency_btn_vipchuansong_d.png",
                              "currency_btn_vipchuansong_u.png"})
        names.push_back(frame);
    return names;
}

bool SaveEpalaceHuntSheet(const std::string& root)
{
    // In a single row 22 frames of 8 would be 176 wide, more than the 64 x 64 sheet, so FrameStrip
    // is also given the width 64.
    return ExtendSheet(root + "/ui/dgxb.plist", "dgxb.pvr", FrameStrip(EpalaceHuntSheetFrames(), 8, 8, 64), 64, 64);
}

bool SaveEpalaceHuntLayouts(const std::string& root, const LayoutCuts& cuts)
{
    return WriteLayoutTree(EpalaceHuntTree(), cuts).Save(root + "/ui/960X640/digongxunbao.ui") &&
           WriteLayoutTree(EpalaceForkTree(), cuts).Save(root + "/ui/960X640/dgxb_zzlp.ui");
}

} // namespace uiw
