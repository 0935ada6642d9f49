/*
 * Builds five widget trees in code and writes them as .ui files, together with a small picture
 * sheet. The builder functions compose their pieces through P, and Layouts keeps the finished
 * trees in a map keyed by file name. Saving looks a tree up there, hands it to WriteLayoutTree
 * with the names to leave out, and stores the result under root/ui/960X640. The kept trees are
 * const, so leaving a widget out affects only the save that asked for it.
 */
#include "ui/ZoneCardLayouts.h"

#include <map>
#include <utility>

#include "ui/ImageFixture.h"
#include "ui/LayoutTree.h"

namespace uiw {

namespace {

// Static texts and buttons get a text and a progress bar gets its frame picture; a caller that
// wants a picture on another kind sets it afterwards. The last MakePiece argument is false for
// static text and static image, true otherwise.
LayoutPiece P(uint8_t kind, const std::string& name, float x, float y, float w, float h)
{
    LayoutPiece p = MakePiece(kind, name, x, y, w, h, kind != kStaticText && kind != kStaticImage);
    if (kind == kStaticText || kind == kButton)
        p.text = "layout " + name;
    if (kind == kProgress)
        p.image = "currency_frame_load.png";
    return p;
}

LayoutPiece Cards()
{
    LayoutPiece root = P(kForm, "form_zone_pass", 80, 40, 800, 560);
    std::vector<LayoutPiece>& k = root.kids;
    float y = 520;
    for (const char* name : {"static_txt_bt", "static_txt_exp", "static_txt_zq", "static_txt_tb", "static_txt1"}) {
        k.push_back(P(kStaticText, name, 20, y, 160, 18));
        y -= 22;
    }
    k.push_back(P(kStaticText, "static_txt_tbsz", 200, 476, 100, 18));
    k.push_back(P(kStaticText, "static_txt_zqsz", 200, 454, 100, 18));
    k.push_back(P(kStaticText, "static_txt_expsz", 200, 498, 100, 18));
    k.push_back(P(kStaticImage, "currency_frame_91", 420, 420, 360, 110));
    y = 510;
    // Two columns of three: 2 to 4 at x 430, 5 to 7 at x 600. The remainder restarts the rows, so
    // i = 6 gives (6 - 2) % 3 = 1 and y 510 - 24 = 486.
    for (int i = 2; i <= 7; ++i) {
        const float x = i <= 4 ? 430.f : 600.f;
        k.push_back(P(kStaticText, "static_txt" + std::to_string(i), x, y - 24.f * static_cast<float>((i - 2) % 3), 160, 18));
    }
    k.push_back(P(kStaticText, "static_txt8", 330, 20, 140, 18));
    // The 0 in the name is literal, so the two-digit pattern holds for slots 1 to 9 only. Slot 9
    // starts at 20 + 66 * 8 = 548 and ends at 608, clear of the mark at 640.
    for (int slot = 1; slot <= kZoneCardAnchors; ++slot)
        k.push_back(P(kIcon, "icon_kdjl0" + std::to_string(slot), 20.f + 66.f * static_cast<float>(slot - 1), 330, 60, 60));
    k.push_back(P(kStaticImage, "zone_shoutong1", 640, 330, 60, 20));
    k.push_back(P(kIcon, "icon5", 710, 330, 60, 60));
    for (int card = 1; card <= 4; ++card) {
        const float x = 60.f + 180.f * static_cast<float>(card - 1);
        // The widget name carries the card number while all four cards share one picture, so image
        // is set separately, and before push_back copies the piece.
        LayoutPiece image = P(kTouchImage, "zone_icon_bg_u" + std::to_string(card), x, 60, 120, 160);
        image.image = "zone_icon_bg_u.png";
        k.push_back(image);
        // The offset of 30 centres the 60-wide icon on the 120-wide card: card 3 starts at 420,
        // its icon at 450.
        k.push_back(P(kIcon, "icon" + std::to_string(card), x + 30.f, 110, 60, 60));
    }
    return root;
}

LayoutPiece Cell()
{
    LayoutPiece root = P(kForm, "zone_pass_grid", 0, 0, 60, 60);
    root.kids = {P(kIcon, "icon_tb", 2, 2, 56, 56), P(kStaticText, "static_txt_11", 30, 2, 28, 14)};
    return root;
}

LayoutPiece Countdown()
{
    LayoutPiece root = P(kForm, "form_zone_time", 760, 560, 190, 60);
    root.kids = {P(kStaticText, "static_txt1", 5, 32, 180, 18), P(kStaticText, "static_txt2", 5, 8, 180, 18)};
    return root;
}

LayoutPiece Clock()
{
    LayoutPiece root = P(kForm, "form_zone_main_time", 760, 480, 190, 60);
    root.kids = {P(kStaticText, "static_txt_01", 5, 32, 180, 18), P(kStaticText, "static_txt_02", 5, 8, 180, 18)};
    return root;
}

LayoutPiece Sweep()
{
    LayoutPiece root = P(kForm, "form_zone_sweep", 330, 260, 300, 120);
    root.kids = {P(kStaticText, "static_txt_3", 10, 86, 280, 18), P(kProgress, "currency_frame_load1", 10, 60, 280, 16),
                 P(kButton, "currency_btn_banner4_u1", 100, 10, 100, 36)};
    return root;
}

// Built on the first call and kept until the program ends, so references and iterators into it
// stay valid between calls. The map orders its entries by file name, not as written here.
const std::map<std::string, LayoutPiece>& Layouts()
{
    static const std::map<std::string, LayoutPiece> layouts = {{kZoneCardsLayout, Cards()},
                                                               {kZoneCardCellLayout, Cell()},
                                                               {kZoneCountdownLayout, Countdown()},
                                                               {kZoneClockLayout, Clock()},
                                                               {kZoneSweepLayout, Sweep()}};
    return layouts;
}

} // namespace

std::vector<std::string> ZoneCardLayoutFiles()
{
    std::vector<std::string> out;
    for (const auto& entry : Layouts())
        out.push_back(entry.first);
    return out;
}

bool SaveZoneCardLayout(const std::string& root, const std::string& file, const std::vector<std::string>& omit)
{
    // An unknown name leaves here before anything is written.
    auto it = Layouts().find(file);
    if (it == Layouts().end())
        return false;
    LayoutCuts cuts;
    cuts.without.insert(omit.begin(), omit.end());
    return WriteLayoutTree(it->second, cuts).Save(root + "/ui/960X640/" + file);
}

bool SaveZoneCardSheet(const std::string& root)
{
    const std::vector<SheetFrame> frames =
        FrameStrip({"zone_icon_bg_u.png", "zone_icon_bg_d.png", "currency_frame_load.png"}, 40, 40);
    // The plist names zone.pvr and is written only once that picture is saved, since && stops at
    // the first failure. Three frames of 40 total 120, within the width of 128.
    return SaveBytes(root + "/ui/zone.pvr", TinyImage(128, 64)) &&
           SaveText(root + "/ui/zone.plist", SheetPlist("zone.pvr", frames));
}

// Stops at the first failed save and leaves the files already written in place. A layout added to
// Layouts is saved here without further change.
bool SaveZoneCardAssets(const std::string& root)
{
    for (const std::string& file : ZoneCardLayoutFiles())
        if (!SaveZoneCardLayout(root, file))
            return false;
    return SaveZoneCardSheet(root);
}

} // namespace uiw
