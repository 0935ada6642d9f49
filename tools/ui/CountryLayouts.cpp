/*
 * Builds the seven country-war windows as widget trees and saves them with the sheet and overview
 * picture they use. The tree functions are pure: each returns a fresh tree with fixed positions
 * and touches no file. SaveCountryAssets pairs every file name with its tree function, applies
 * that file's cuts, writes the layout and finishes with the two picture files. Each root form is
 * named after its file without ".ui".
 */
#include "ui/CountryLayouts.h"

#include "ui/ImageFixture.h"

namespace uiw {

namespace {

// The last MakePiece argument is false for static texts and images and true for the other kinds.
// Checkboxes get a "layout " text as buttons do.
LayoutPiece Piece(uint8_t kind, const std::string& name, float x, float y, float w, float h)
{
    LayoutPiece p = MakePiece(kind, name, x, y, w, h, kind != kStaticText && kind != kStaticImage);
    if (kind == kStaticText || kind == kButton || kind == kCheckbox)
        p.text = "layout " + name;
    return p;
}

// Stacks the names in one column, the first at y and each next one `step` lower. With y 440 and
// step 40, four names land at 440, 400, 360 and 320. An empty list adds nothing.
void Texts(LayoutPiece& root, const std::vector<std::string>& names, float x, float y, float step)
{
    for (const std::string& name : names) {
        root.kids.push_back(Piece(kStaticText, name, x, y, 180, 24));
        y -= step;
    }
}

} // namespace

LayoutPiece SiegeCarTree()
{
    LayoutPiece root = MakePiece(kForm, "country_zhengba_gongchengche", 40, 40, 880, 560, true);
    root.kids.push_back(Piece(kButton, "btn_close", 820, 500, 50, 50));
    root.kids.push_back(Piece(kButton, "currency_btn211", 680, 20, 140, 44));
    LayoutPiece bar = Piece(kProgress, "currency_frame_load1", 620, 80, 240, 20);
    // Must be set before the push_back below, which copies the piece.
    bar.image = "currency_frame_load.png";  // from the car's sheet, loaded first
    root.kids.push_back(bar);
    // Same 600 by 400 size as the overview picture that SaveCountryAssets writes, so one picture
    // pixel covers one widget pixel.
    root.kids.push_back(Piece(kTouchImage, "imagebig", 10, 100, 600, 400));
    root.kids.push_back(Piece(kCheckbox, "check_dangqian", 620, 480, 180, 30));
    // Values and labels start at the same y with the same step, so the four values line up with
    // the first four of the eight labels, which run down to y 160.
    Texts(root, {"static_txt4", "static_txt7", "static_txt9", "static_txt11"}, 720, 440, 40);
    Texts(root, {"static_txt13", "static_txt12", "static_txt10", "static_txt8", "static_txt6", "static_txt5",
                 "static_txt3", "static_txt"},
          620, 440, 40);
    return root;
}

// A margin of 20 on each side centres the 40 by 40 arrow form in the 80 by 80 window.
LayoutPiece SealArrowTree()
{
    LayoutPiece root = MakePiece(kForm, "countrt_yuxi_jiantou", 0, 0, 80, 80, true);
    root.kids.push_back(Piece(kForm, "form1", 20, 20, 40, 40));
    return root;
}

// Both lists hold seven names with equal start and step, so entries at the same index share a row:
// "static_txt2" stands beside "static_txt14" at y 270, "static_txt12" beside "static_txt" at y 54.
// Inserting a name in one list alone shifts its later rows against the other.
LayoutPiece WarInfoTree()
{
    LayoutPiece root = MakePiece(kForm, "country_zhengba_xingxi", 700, 300, 260, 300, true);
    Texts(root, {"static_txt2", "static_txt4", "static_txt6", "static_txt8", "static_txt9", "static_txt11",
                 "static_txt12"},
          120, 270, 36);
    Texts(root, {"static_txt14", "static_txt13", "static_txt10", "static_txt7", "static_txt5", "static_txt3",
                 "static_txt"},
          0, 270, 36);
    return root;
}

LayoutPiece WarRulesTree()
{
    LayoutPiece root = MakePiece(kForm, "country_guize", 180, 60, 600, 520, true);
    root.kids.push_back(Piece(kButton, "currency_btn_close_u21", 540, 460, 50, 50));
    Texts(root, {"static_txt", "static_txt2", "static_txt3", "static_txt4", "static_txt5", "static_txt6",
                 "static_txt7"},
          20, 440, 60);
    return root;
}

LayoutPiece WarEnterTree()
{
    LayoutPiece root = MakePiece(kForm, "huodongtishi", 260, 160, 440, 320, true);
    root.kids.push_back(Piece(kButton, "currency_btn_close_u1", 380, 260, 50, 50));
    root.kids.push_back(Piece(kButton, "currency_btn_banner2_d3", 150, 20, 140, 44));
    root.kids.push_back(Piece(kStaticText, "static_txt_nr", 20, 100, 400, 120));
    root.kids.push_back(Piece(kStaticText, "static_txt_xx", 20, 240, 300, 30));
    return root;
}

LayoutPiece WarRankTree()
{
    LayoutPiece root = MakePiece(kForm, "country_zhengba_paihang", 80, 40, 800, 560, true);
    // The name is the column digit 3 to 9 followed by the row 1 to 11: the first cell is
    // "static_txt31", the last "static_txt911" at x 670, y 50. The column is always one digit, so
    // no two cells share a name.
    for (int r = 0; r < 11; ++r)
        for (int c = 0; c < 7; ++c)
            root.kids.push_back(Piece(kStaticText, "static_txt" + std::to_string(c + 3) + std::to_string(r + 1),
                                      10 + 110.f * c, 450 - 40.f * r, 100, 30));
    root.kids.push_back(Piece(kStaticText, "static_txt", 300, 520, 200, 30));
    // Suffix 12 follows the grid's last row number, 11, which keeps the header names apart from
    // the cells.
    for (int c = 2; c <= 9; ++c)
        root.kids.push_back(Piece(kStaticText, "static_txt" + std::to_string(c) + "12", 110.f * (c - 2), 490, 100, 30));
    root.kids.push_back(Piece(kButton, "currency_btn_close_u21", 740, 500, 50, 50));
    return root;
}

LayoutPiece WarRankButtonTree()
{
    LayoutPiece root = MakePiece(kForm, "country_zhengba_paihang_btn", 860, 400, 90, 90, true);
    root.kids.push_back(Piece(kButton, "currency_btn211", 0, 0, 90, 90));
    return root;
}

// Lists the same files in the same order as the table in SaveCountryAssets; a new layout has to be
// entered in both.
std::vector<std::string> CountryLayoutFiles()
{
    return {kSiegeCarLayout, kSealArrowLayout, kWarInfoLayout, kWarRulesLayout,
            kWarEnterLayout, kWarRankLayout,   kWarRankButtonLayout};
}

// Returns false at the first layout that fails to save, before the sheet and overview are written.
// Files in `absent` are skipped without counting as failures, and the sheet and overview are
// written even when all layouts are absent.
bool SaveCountryAssets(const std::string& root, const std::map<std::string, LayoutCuts>& cuts,
                       const std::set<std::string>& absent)
{
    const std::string dir = root + "/ui/960X640/";
    const struct {
        const char* file;
        LayoutPiece (*tree)();
    } forms[] = {{kSiegeCarLayout, SiegeCarTree}, {kSealArrowLayout, SealArrowTree},
                 {kWarInfoLayout, WarInfoTree},   {kWarRulesLayout, WarRulesTree},
                 {kWarEnterLayout, WarEnterTree}, {kWarRankLayout, WarRankTree},
                 {kWarRankButtonLayout, WarRankButtonTree}};
    for (const auto& f : forms) {
        if (absent.count(f.file))
            continue;
        // A file without an entry gets default cuts; an entry whose key matches no file in the
        // table has no effect.
        auto cut = cuts.find(f.file);
        if (!WriteLayoutTree(f.tree(), cut == cuts.end() ? LayoutCuts() : cut->second).Save(dir + f.file))
            return false;
    }
    // Three 16 by 16 frames fill the 48 by 16 sheet exactly, so a further frame needs a larger
    // one. "currency_frame_load.png" must keep the name that SiegeCarTree gives its bar.
    return ExtendSheet(root + "/" + kSiegeCarSheet, "wangchengzhengba.pvr",
                       FrameStrip({"wangcheng_zhunxing.png", "currency_yuxi.png", "currency_frame_load.png"}, 16, 16), 48, 16) &&
           SaveBytes(root + "/" + kWarOverview, TinyImage(600, 400));
}

} // namespace uiw
