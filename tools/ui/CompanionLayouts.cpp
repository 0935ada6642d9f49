/*
 * Builds the widget trees of four companion panels and writes them under an asset root, along with
 * the choice panel's picture sheet. Each writer starts from a form, fills its child list through
 * one local helper and hands the tree and its cuts to WriteLayoutTree, whose result is saved to
 * the given path. SaveCompanionAssets runs the four writers in turn, then the sheet's image and
 * plist. No state is kept between calls, so each writer can also be used alone.
 */
#include "ui/CompanionLayouts.h"

#include <vector>

#include "ui/ImageFixture.h"
#include "ui/UiWriter.h"

namespace uiw {

namespace {

// Passes true as MakePiece's last argument for every kind and gives only static texts and buttons
// a text, so "btn_close" reads "layout btn_close" while forms, icons, images and edit boxes get
// none from here.
LayoutPiece P(uint8_t kind, const std::string& name, float x, float y, float w, float h)
{
    LayoutPiece p = MakePiece(kind, name, x, y, w, h, true);
    if (kind == kStaticText || kind == kButton)
        p.text = "layout " + name;
    return p;
}

// Indexed by slot together with kVavozIconX and kVavozNameX, so a change of order moves a stem's
// widgets to another column.
const char* const kStems[4] = {"byn", "ldr", "zq", "zz"};

} // namespace

// Every slot is a column 140 wide. The name image, both texts, the get button and the selection
// frame are written hidden, so a freshly loaded panel shows only the icons, the title and the
// close button.
bool WriteCompanionChoiceLayout(const std::string& path, const LayoutCuts& cuts)
{
    LayoutPiece root = P(kForm, "vavoz", kVavozX, kVavozY, 700, 420);
    root.kids.push_back(P(kStaticText, "static_txt_bt", 250, 390, 200, 24));
    root.kids.push_back(P(kButton, "btn_close", 660, 380, 40, 40));
    for (int slot = 0; slot < 4; ++slot) {
        const std::string stem = kStems[slot];
        // Two naming schemes meet here: icons, names and texts carry the stem, buttons and frames
        // the slot number from 1. Slot 0 gives "vavoz_frame_byn1" and "currency_btn411".
        const std::string n = std::to_string(slot + 1);
        const float x = kVavozIconX[slot];
        root.kids.push_back(P(kIcon, "vavoz_frame_" + stem + "1", x, kVavozIconY, kVavozIconW, kVavozIconH));
        LayoutPiece name = P(kStaticImage, "vavoz_frame_" + stem + "mc1", kVavozNameX[slot], kVavozNameY, 100, 30);
        // The visibility is set before push_back because the child list stores a copy; a later
        // change to the local piece would not reach the tree.
        name.c.isVisible = false;
        root.kids.push_back(name);
        LayoutPiece first = P(kStaticText, "static_txt_" + stem + "_01", x, kVavozFirstY, 140, 20);
        first.c.isVisible = false;
        root.kids.push_back(first);
        LayoutPiece second = P(kStaticText, "static_txt_" + stem + "_02", x, kVavozSecondY, 140, 20);
        second.c.isVisible = false;
        root.kids.push_back(second);
        // Ten pixels on both sides centre the 120 wide button in the 140 wide column.
        LayoutPiece get = P(kButton, "currency_btn41" + n, x + 10, kVavozButtonY, 120, 40);
        get.c.isVisible = false;
        root.kids.push_back(get);
        // Five pixels wider than the icon on every side: slot 0 spans x 35 to 185 around the
        // icon's 40 to 180. The next frame starts at 195, so neighbours do not touch.
        LayoutPiece frame = P(kStaticImage, "vavoz_frame_9gg" + n, x - 5, kVavozIconY - 5, 150, 210);
        frame.c.isVisible = false;
        root.kids.push_back(frame);
    }
    return WriteLayoutTree(root, cuts, 3).Save(path);
}

bool WriteCompanionSignLayout(const std::string& path, const LayoutCuts& cuts)
{
    LayoutPiece root = P(kForm, "vavoz_signin_zq", kCompanionPanelX, kCompanionPanelY, 460, 400);
    root.kids = {
        P(kButton, "currency_btn_close_u21", 420, 360, 40, 40),
        P(kStaticImage, "vavoz_frame_bt11", 150, 360, 160, 30),
        P(kStaticText, "static_txt_jswz", 20, 300, 420, 40),
        P(kStaticText, "static_txt_qdcsts01", 20, 250, 160, 24),
        P(kStaticImage, "currency_num_levelup_01", 190, 250, 20, 24),
        P(kStaticImage, "currency_num_levelup_02", 212, 250, 20, 24),
        P(kStaticText, "static_txt_qdcsts02", 240, 250, 60, 24),
        P(kButton, "currency_btn411", 40, 20, 120, 40),
        P(kForm, "petsh_form", 160, 80, 200, 160),
        P(kButton, "currency_btn211", 300, 20, kCompanionClaimW, 40),
    };
    return WriteLayoutTree(root, cuts, 5).Save(path);
}

// Close button, text, figure area and the two lower buttons keep the names and places they have in
// the sign-in panel.
bool WriteCompanionBuyLayout(const std::string& path, const LayoutCuts& cuts)
{
    LayoutPiece root = P(kForm, "vavoz_buy_zz", kCompanionPanelX, kCompanionPanelY, 460, 400);
    root.kids = {
        P(kButton, "currency_btn_close_u21", 420, 360, 40, 40),
        P(kStaticText, "static_txt_jswz", 20, 300, 420, 40),
        P(kButton, "currency_btn411", 40, 20, 120, 40),
        P(kForm, "petsh_form", 160, 80, 200, 160),
        P(kButton, "currency_btn211", 300, 20, kCompanionClaimW, 40),
    };
    return WriteLayoutTree(root, cuts, 5).Save(path);
}

// Each edit box shares a row with a button, at y 260 and 210; the boxes end at x 300 and the
// buttons start at 320. The figure area is flatter here, 70 high, to stay under the two hint
// texts.
bool WriteCompanionPhoneLayout(const std::string& path, const LayoutCuts& cuts)
{
    LayoutPiece root = P(kForm, "vavoz_signin_zzsj", kCompanionPanelX, kCompanionPanelY, 460, 400);
    root.kids = {
        P(kButton, "currency_btn_close_u21", 420, 360, 40, 40),
        P(kButton, "currency_btn_carmine_u1", 320, 260, 120, 36),
        P(kButton, "currency_btn_carmine_u2", 320, 210, 120, 36),
        P(kButton, "currency_btn211", 300, 20, kCompanionClaimW, 40),
        P(kStaticText, "static_txt_jswz", 20, 320, 380, 30),
        P(kStaticText, "static_txt_tixingxi120", 20, 170, 400, 20),
        P(kStaticText, "static_txt_tixingxi110", 20, 150, 400, 20),
        P(kEditbox, "static_txt_phone", 20, 260, 280, 36),
        P(kEditbox, "static_txt_phone2", 20, 210, 280, 36),
        P(kForm, "petsh_form", 20, 70, 200, 70),
    };
    return WriteLayoutTree(root, cuts, 5).Save(path);
}

// The resolution only picks the folder of the .ui files; the sheet goes straight into "ui/".
// Writing stops at the first failure, and files already saved stay on disk.
bool SaveCompanionAssets(const std::string& root, const CompanionCuts& cuts, const std::string& resolution)
{
    const std::string ui = root + "/ui/" + resolution + "/";
    std::vector<SheetFrame> frames;
    // Running left edge of the next frame: the two 20 by 20 frames land at x 0 and 20 and take 40
    // of the image's 64 pixels.
    int x = 0;
    for (const char* name : {"vavoz_frame_bt1.png", "vavoz_frame_bt2.png"}) {
        SheetFrame f;
        f.name = name;
        f.x = x;
        f.w = 20;
        f.h = 20;
        x += 20;
        frames.push_back(f);
    }
    return WriteCompanionChoiceLayout(ui + "vavoz.ui", cuts.choice) &&
           WriteCompanionSignLayout(ui + "vavoz_signin_zq.ui", cuts.sign) &&
           WriteCompanionBuyLayout(ui + "vavoz_buy_zz.ui", cuts.buy) &&
           WriteCompanionPhoneLayout(ui + "vavoz_signin_zzsj.ui", cuts.phone) &&
           SaveBytes(root + "/ui/vavoz.pvr", TinyImage(64, 32)) &&
           SaveText(root + "/ui/vavoz.plist", SheetPlist("vavoz.pvr", frames));
}

} // namespace uiw
