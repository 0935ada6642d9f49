/*
 * Builds the pet panels' layouts as trees of pieces in memory and writes them to disk, along with
 * a small picture sheet for the window. Each tree function returns a root form with its children
 * attached, and the save functions pass that root and the caller's cuts through WriteLayoutTree.
 * The pet window is spread over several files: the name list and the two pages are roots of their
 * own, sized to match placeholders in the main form. No state is kept between calls; false means
 * some step failed, and files saved before it stay on disk.
 */
#include "ui/PetLayouts.h"

#include <vector>

#include "ui/ImageFixture.h"
#include "ui/UiWriter.h"

namespace uiw {

namespace {

// Every piece made here is enabled. Static texts and buttons also get a text derived from the
// name, so "pet_btn_sex" reads "layout pet_btn_sex" and the text tells which widget it belongs to.
LayoutPiece P(uint8_t kind, const std::string& name, float x, float y, float w, float h)
{
    LayoutPiece p = MakePiece(kind, name, x, y, w, h, true);
    if (kind == kStaticText || kind == kButton)
        p.text = "layout " + name;
    // The bar refers to its picture by frame name, so the name list in SavePetWindowAssets has to
    // keep the same entry.
    if (kind == kProgress)
        p.image = "pet_frame_load.png";
    return p;
}

LayoutPiece Txt(const std::string& name, float x, float y, float w = 120) { return P(kStaticText, name, x, y, w, 24); }

LayoutPiece Window()
{
    LayoutPiece root = P(kForm, "pet", kPetWindowX, kPetWindowY, 800, 560);
    // "pet_form1" has the same rectangle as the roots of AppointPage and FitPage, and "flip_area"
    // the same size as the root of NameList. A change to one side needs the same change on the
    // other.
    root.kids = {
        Txt("static_txt", 300, 520, 200),
        P(kButton, "currency_btn_close_u1", 750, 510, 40, 40),
        P(kButton, "currency_btn_bangzhu_d1", 700, 510, 40, 40),
        P(kScroll, "flip_area", 20, 40, kPetListW, kPetListH),
        P(kStaticImage, "currency_icon_u1", 170, 495, 20, 10),
        P(kStaticImage, "currency_icon_d1", 170, 30, 20, 10),
        P(kForm, "pet_form1", 360, 40, 420, 470),
        P(kForm, "dance_form", 420, 260, 150, 200),
        P(kForm, "shaman_form", 420, 240, 150, 150),
    };
    return root;
}

LayoutPiece NameList()
{
    LayoutPiece root = P(kForm, "petflip", 0, 0, kPetListW, kPetListH);
    // The fight and rest buttons share one rectangle, so they cover each other when both are
    // visible.
    root.kids = {
        P(kRadioGroup, "radio_group", 0, 0, 313, kPetListH),
        P(kButton, "pet_btn_fight_u1", 220, 0, 80, 40),
        P(kButton, "pet_btn_rest_u1", 220, 0, 80, 40),
        P(kStaticImage, "pet_frame_fight1", 0, 0, 313, 90),
    };
    return root;
}

LayoutPiece AppointPage()
{
    LayoutPiece root = P(kForm, "inactivepet", 360, 40, 420, 470);
    // Entry i of both arrays describes row i, so they must keep the same length and order. The
    // fifth caption is empty: that row holds just its value "static_txt9", and the sixth row
    // therefore pairs "static_txt10" with "static_txt11".
    const char* const values[6] = {"static_txt2", "static_txt4", "static_txt6", "static_txt8", "static_txt9",
                                   "static_txt11"};
    const char* const captions[6] = {"static_txt1", "static_txt3", "static_txt5", "static_txt7", "", "static_txt10"};
    for (int i = 0; i < 6; ++i) {
        // The step equals the row height, so rows touch without overlapping: "form1" is at y 200,
        // "form2" at 164 and "form6" at 200 - 180 = 20.
        LayoutPiece row = P(kForm, "form" + std::to_string(i + 1), 20, 200.f - 36.f * static_cast<float>(i), 380, 36);
        if (*captions[i])
            row.kids.push_back(Txt(captions[i], 0, 6));
        row.kids.push_back(Txt(values[i], 140, 6, 200));
        root.kids.push_back(row);
    }
    root.kids.push_back(Txt("static_txt", 20, 430, 380));
    root.kids.push_back(P(kButton, "pet_btn_qindian_u1", 150, 10, 120, 40));
    root.kids.push_back(P(kStaticImage, "pet_frame_shaman21", 60, 220, 150, 200));
    return root;
}

LayoutPiece FitPage()
{
    LayoutPiece root = P(kForm, "activepet", 360, 40, 420, 470);
    LayoutPiece block = P(kForm, "form1", 220, 60, 190, 200);
    // Each pass puts a pair on one line, with names six apart: k = 1 gives "static_txt2" at x 0
    // and "static_txt8" at x 120, both at y 144.
    for (int k = 0; k < 3; ++k) {
        const float y = 170.f - 26.f * static_cast<float>(k);
        block.kids.push_back(Txt("static_txt" + std::to_string(k + 1), 0, y, 110));
        block.kids.push_back(Txt("static_txt" + std::to_string(k + 7), 120, y, 60));
    }
    block.kids.push_back(Txt("petmax_txt", 0, 90, 190));
    block.kids.push_back(Txt("require_txt", 0, 60, 190));
    block.kids.push_back(Txt("require_txt1", 0, 34, 190));
    block.kids.push_back(Txt("require_txt2", 0, 8, 190));
    root.kids.push_back(block);
    root.kids.push_back(Txt("time_txt", 220, 270, 80));
    root.kids.push_back(Txt("sexed_txt", 220, 150, 190));
    root.kids.push_back(P(kButton, "pet_btn_sex", 260, 10, 100, 40));
    root.kids.push_back(P(kButton, "pet_btn_happy", 260, 10, 100, 40));
    root.kids.push_back(P(kButton, "currency_btn211", 370, 10, 40, 40));
    root.kids.push_back(P(kScroll, "flip_area", 10, 300, 400, 148));
    root.kids.push_back(P(kStaticImage, "currency_icon_left1", 0, 370, 10, 20));
    root.kids.push_back(P(kStaticImage, "currency_icon_right1", 410, 370, 10, 20));
    root.kids.push_back(P(kProgress, "currency_frame_load1", 10, 280, 200, 12));
    root.kids.push_back(Txt("static_txt11", 80, 258, 80));
    for (int i = 19; i <= 23; ++i)
        root.kids.push_back(Txt("static_txt" + std::to_string(i), 100, 230.f - 24.f * static_cast<float>(i - 19), 100));
    // The remaining numbered texts; 4, 5 and 6 are not used on this page. The remainder gives each
    // a different y while keeping the later ones low: 18 lands at 10 + 144 = 154, 24 at 10 + 32 =
    // 42.
    for (int i : {10, 12, 13, 14, 15, 16, 17, 18, 24, 25, 26, 27, 28})
        root.kids.push_back(Txt("static_txt" + std::to_string(i), 10, 10.f + 8.f * static_cast<float>(i % 20), 80));
    return root;
}

bool SaveTree(const std::string& path, const LayoutPiece& root, const LayoutCuts& cuts)
{
    return WriteLayoutTree(root, cuts).Save(path);
}

} // namespace

bool WritePetReviveLayout(const std::string& path, const LayoutCuts& cuts)
{
    LayoutPiece root = P(kForm, "petrevive", 400, 300, 200, 80);
    root.kids = {
        P(kStaticImage, "pet_frame_revive1", 0, 0, 200, 80),
        P(kStaticText, "static_txt", kPetReviveTextX, kPetReviveTextY, 120, 24),
    };
    return WriteLayoutTree(root, cuts).Save(path);
}

bool WritePetPageLayout(const std::string& path, const LayoutCuts& cuts)
{
    LayoutPiece root = P(kForm, "petbtn", kPetPageX, kPetPageY, 420, 280);
    root.kids = {
        P(kButton, "currency_btn_close_u1", 380, 240, 40, 40),
        P(kForm, "form1", kPetPageAreaX, kPetPageAreaY, kPetPageAreaW, kPetPageAreaH),
    };
    return WriteLayoutTree(root, cuts).Save(path);
}

// Layouts go into the resolution folder, while the sheet and both textures go directly into "ui".
// The saves are chained with &&, so the first failure skips the rest.
bool SavePetWindowAssets(const std::string& root, const LayoutCuts& cuts, const std::vector<int>& skillIcons,
                         const std::string& resolution)
{
    const std::string ui = root + "/ui/" + resolution + "/";
    std::vector<std::string> names = {"pet_btn_choose_u.png", "pet_btn_choose_d.png", "pet_grid_green.png",
                                      "pet_grid_purple.png",  "pet_grid_yellow.png",  "currency_grid_min.png",
                                      "pet_frame_load.png"};
    for (int id : skillIcons)
        names.push_back("skill_60_" + std::to_string(id) + ".png");
    // The 256 given here is also the width of "pet.pvr" below; keep the two equal when resizing
    // the sheet. With no skill ids the strip still holds the seven fixed pictures.
    const std::vector<SheetFrame> frames = FrameStrip(names, 16, 16, 256);
    return SaveTree(ui + "pet.ui", Window(), cuts) && SaveTree(ui + "petflip.ui", NameList(), cuts) &&
           SaveTree(ui + "inactivepet.ui", AppointPage(), cuts) && SaveTree(ui + "activepet.ui", FitPage(), cuts) &&
           SaveTree(ui + "itemsbar.ui", P(kForm, "itemsbar", 0, 0, 407, 10), cuts) &&
           SaveBytes(root + "/ui/pet.pvr", TinyImage(256, 64)) &&
           SaveBytes(root + "/ui/currency2.pvr", TinyImage(64, 64)) &&
           SaveText(root + "/ui/pet.plist", SheetPlist("pet.pvr", frames));
}

// Writes just the countdown and the companion page, each with its own cuts; the window's files
// come from SavePetWindowAssets.
bool SavePetAssets(const std::string& root, const LayoutCuts& reviveCuts, const LayoutCuts& pageCuts,
                   const std::string& resolution)
{
    const std::string ui = root + "/ui/" + resolution + "/";
    return WritePetReviveLayout(ui + "petrevive.ui", reviveCuts) && WritePetPageLayout(ui + "petbtn.ui", pageCuts);
}

} // namespace uiw
