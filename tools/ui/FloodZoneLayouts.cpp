/*
 * Builds the three flood zone windows as LayoutPiece trees and saves them as layout files. Each
 * tree function returns a fresh tree of a root form with its widgets directly under it, and leaves
 * nothing out. The cuts are applied only in SaveFloodZoneAssets, which builds the trees, skips
 * unwanted files and passes the rest through WriteLayoutTree.
 */
#include "ui/FloodZoneLayouts.h"

namespace uiw {

namespace {

LayoutPiece Piece(uint8_t kind, const std::string& name, float x, float y, float w, float h)
{
    // Texts and images are made disabled, other kinds enabled.
    LayoutPiece p = MakePiece(kind, name, x, y, w, h, kind != kStaticText && kind != kStaticImage);
    if (kind == kStaticText || kind == kButton)
        p.text = "layout " + name;
    return p;
}

} // namespace

LayoutPiece FloodInfoTree()
{
    LayoutPiece root = MakePiece(kForm, "watergirder_info", 700, 380, 250, 200, true);
    // Odd numbers stand at x = 130 and even ones at x = 10, each 22 lower in y than the one
    // before: static_txt1 is at (130, 148), static_txt7 at (130, 16).
    for (int i = 1; i <= 7; ++i)
        root.kids.push_back(Piece(kStaticText, "static_txt" + std::to_string(i), 10.f + (i % 2) * 120.f,
                                  170.f - static_cast<float>(i) * 22.f, 110, 20));
    return root;
}

LayoutPiece FloodMatchTree()
{
    LayoutPiece root = MakePiece(kForm, "watergirder_matching", 180, 80, 600, 480, true);
    root.kids.push_back(Piece(kStaticText, "static_txt_bt", 200, 440, 200, 30));
    const struct {
        const char* name;
        float x, y;
    } labels[] = {{"static_txt_mc", 20, 400},   {"static_txt_ts1", 20, 60}, {"static_txt_ts2", 20, 40},
                  {"static_txt_ts3", 20, 20},   {"static_txt_wjmc", 40, 360}, {"static_txt_dj", 240, 360},
                  {"static_txt_zt", 400, 360}, {"static_txt_tz", 200, 400}};
    for (const auto& l : labels)
        root.kids.push_back(Piece(kStaticText, l.name, l.x, l.y, 180, 24));
    for (int row = 1; row <= 8; ++row) {
        // Rows run from y = 330 down to 120. The frame's number is one ahead of the row's, so row
        // 1 has currency_frame_92 and row 8 currency_frame_99. The three texts share the x of the
        // labels static_txt_wjmc, static_txt_dj and static_txt_zt.
        const float y = 360.f - static_cast<float>(row) * 30.f;
        root.kids.push_back(Piece(kStaticImage, "currency_frame_9" + std::to_string(row + 1), 30, y, 540, 28));
        root.kids.push_back(Piece(kStaticText, "static_txt_mc_" + std::to_string(row), 40, y, 180, 24));
        root.kids.push_back(Piece(kStaticText, "static_txt_dj_" + std::to_string(row), 240, y, 120, 24));
        root.kids.push_back(Piece(kStaticText, "static_txt_zt_" + std::to_string(row), 400, y, 150, 24));
    }
    root.kids.push_back(Piece(kButton, "currency_btn413", 420, 70, 140, 44));
    root.kids.push_back(Piece(kButton, "currency_btn_close_u1", 550, 430, 50, 50));
    root.kids.push_back(Piece(kButton, "currency_btn_bangzhu_u1", 490, 430, 50, 50));
    return root;
}

LayoutPiece FloodWaitTree()
{
    LayoutPiece root = MakePiece(kForm, "main_btn_fbwait", 860, 300, 80, 80, true);
    root.kids.push_back(Piece(kButton, "main_btn_fbwait_u1", 0, 0, 80, 80));
    return root;
}

bool SaveFloodZoneAssets(const std::string& root, const LayoutCuts& cuts)
{
    const std::string dir = root + "/ui/960X640/";
    const struct {
        const char* file;
        LayoutPiece tree;
    } files[] = {{kFloodInfoLayout, FloodInfoTree()}, {kFloodMatchLayout, FloodMatchTree()},
                 {kFloodWaitLayout, FloodWaitTree()}};
    // The same set in cuts.without is tested for file names here and handed on for widget names. A
    // skipped file is no failure; a failed save ends the loop with the earlier files in place.
    for (const auto& f : files)
        if (!cuts.without.count(f.file) && !WriteLayoutTree(f.tree, cuts).Save(dir + f.file))
            return false;
    return true;
}

} // namespace uiw
