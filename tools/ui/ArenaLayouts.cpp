/*
 * Builds the arena's main panel and two dialogs and saves them, and can also save the country
 * window around them. Local builders make their trees with Piece, while the country tree comes
 * from CountryPanelTree. Layouts ties file names to builders for both listing and saving.
 * SaveArenaAssets leaves the country window out, so a caller who needs it must ask SaveArenaLayout
 * for "country.ui", which saves that window's sheet first.
 */
#include "ui/ArenaLayouts.h"

#include <functional>
#include <map>

#include "ui/CountryPanelLayouts.h"
#include "ui/ImageFixture.h"
#include "ui/LayoutTree.h"

namespace uiw {

namespace {

// Texts and still images get false as MakePiece's last flag, the other kinds true.
LayoutPiece Piece(uint8_t kind, const std::string& name, float x, float y, float w, float h)
{
    LayoutPiece p = MakePiece(kind, name, x, y, w, h, kind != kStaticText && kind != kStaticImage);
    if (kind == kStaticText || kind == kButton || kind == kCheckbox) p.text = "layout " + name;
    return p;
}

LayoutPiece Main()
{
    LayoutPiece root = Piece(kForm, "QX_jm", 0, 0, 900, 520);
    const char* const buttons[] = {"Button_pm", "Button_cs", "Button_dd", "Button_ck", "Button_ww", "Button53",
                                   "Button_lj"};
    // Seven buttons at a step of 125 end at 770 + 110 = 880 of the form's 900. The slots below use
    // the same step, so each button lines up with a slot.
    for (int i = 0; i < 7; ++i) root.kids.push_back(Piece(kButton, buttons[i], 20 + 125.f * i, 10, 110, 40));
    const char* const texts[] = {"Text_cysj", "StaticText_pm", "Text_zhandouli", "StaticText_ww", "StaticText_jl"};
    for (int i = 0; i < 5; ++i) root.kids.push_back(Piece(kStaticText, texts[i], 20 + 175.f * i, 470, 170, 24));
    root.kids.push_back(Piece(kStaticImage, "Image_weishangbang", 700, 420, 160, 40));
    for (int k = 1; k <= 7; ++k) {
        const std::string n = std::to_string(k);
        const float x = 20 + 125.f * (k - 1);
        root.kids.push_back(Piece(kIcon, "Icon" + n, x, 160, 110, 110));
        // The appended "1" marks the second icon of a pair: slot 3 has "Icon3" and "Icon31", then
        // "Icon_3" and "Icon_31". With one-digit slots these names cannot collide.
        root.kids.push_back(Piece(kIcon, "Icon" + n + "1", x, 180, 90, 140));
        root.kids.push_back(Piece(kIcon, "Icon_" + n, x, 200, 60, 100));
        root.kids.push_back(Piece(kIcon, "Icon_" + n + "1", x, 200, 60, 100));
        root.kids.push_back(Piece(kStaticText, "StaticText" + n, x, 130, 110, 22));
        // Slot 1 gives "StaticText19" and slot 7 "StaticText25", clear of the names "StaticText1"
        // to "StaticText7" used just above.
        root.kids.push_back(Piece(kStaticText, "StaticText" + std::to_string(k < 7 ? k + 18 : 25), x, 100, 110, 22));
        // The tap target lies over the figure.
        root.kids.push_back(Piece(kIcon, "IconN" + n, x, 330, 110, 120));
    }
    return root;
}

LayoutPiece Target()
{
    LayoutPiece root = Piece(kForm, "QX_tzmb", 280, 180, 400, 280);
    // Button 1 is the small square in the top right corner, at 350, 230. Buttons 2 and 3 are the
    // wide ones at the bottom, at x = 40 and x = 210.
    for (int i = 1; i <= 3; ++i)
        root.kids.push_back(Piece(kButton, "Button" + std::to_string(i), i == 1 ? 350.f : 40.f + 170.f * (i - 2),
                                  i == 1 ? 230.f : 20.f, i == 1 ? 44.f : 150.f, 44));
    for (int i = 1; i <= 3; ++i)
        root.kids.push_back(Piece(kStaticText, "Text" + std::to_string(i), 40, 200 - 40.f * i, 320, 28));
    return root;
}

LayoutPiece Purchase()
{
    LayoutPiece root = Piece(kForm, "QX_cishu", 280, 200, 400, 240);
    root.kids.push_back(Piece(kButton, "Button_queding", 40, 20, 140, 44));
    root.kids.push_back(Piece(kButton, "Button_quxiao", 220, 20, 140, 44));
    root.kids.push_back(Piece(kButton, "Button_close", 350, 190, 44, 44));
    root.kids.push_back(Piece(kStaticText, "StaticText", 40, 100, 320, 60));
    return root;
}

// The country window, whose arena tab shows the arena page.
LayoutPiece Country() { return CountryPanelTree(); }

// Built on the first call and shared by the functions below; trees are made only when an entry is
// called.
const std::map<std::string, std::function<LayoutPiece()>>& Layouts()
{
    static const std::map<std::string, std::function<LayoutPiece()>> layouts = {
        {"QX_jm.ui", Main},
        {"QX_tzmb.ui", Target},
        {"QX_cishu.ui", Purchase},
        {"country.ui", Country},
    };
    return layouts;
}

} // namespace

// Lists "country.ui" too, although SaveArenaAssets does not write it.
std::vector<std::string> ArenaLayoutFiles()
{
    std::vector<std::string> out;
    for (const auto& l : Layouts()) out.push_back(l.first);
    return out;
}

// Returns false for an unknown file before writing anything. The omitted names affect the layout
// and not the country sheet.
bool SaveArenaLayout(const std::string& root, const std::string& file, const std::set<std::string>& omit)
{
    const auto found = Layouts().find(file);
    if (found == Layouts().end()) return false;
    LayoutCuts cuts;
    cuts.without = omit;
    // The country window draws its seal from its own sheet.
    if (file == "country.ui" && !SaveCountrySheet(root)) return false;
    return WriteLayoutTree(found->second(), cuts).Save(root + "/ui/960X640/" + file);
}

bool SaveArenaAssets(const std::string& root)
{
    // The country window is written apart: the sand field's content brings it to the demo's package.
    for (const auto& l : Layouts())
        if (l.first != "country.ui" && !SaveArenaLayout(root, l.first)) return false;
    // The sheet is one frame of 20 x 24, so a strip 24 high is enough.
    return ExtendSheet(root + "/ui/qianxiong.plist", "qianxiong.pvr", FrameStrip({"qx_bg.png"}, 20, 24, 64), 64, 24);
}

} // namespace uiw
