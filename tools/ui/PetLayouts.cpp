#include "ui/PetLayouts.h"

#include <vector>

#include "ui/UiWriter.h"

namespace uiw {

namespace {

LayoutPiece P(uint8_t kind, const std::string& name, float x, float y, float w, float h)
{
    LayoutPiece p = MakePiece(kind, name, x, y, w, h, true);
    if (kind == kStaticText || kind == kButton)
        p.text = "layout " + name;
    return p;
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

bool SavePetAssets(const std::string& root, const LayoutCuts& reviveCuts, const LayoutCuts& pageCuts,
                   const std::string& resolution)
{
    const std::string ui = root + "/ui/" + resolution + "/";
    return WritePetReviveLayout(ui + "petrevive.ui", reviveCuts) && WritePetPageLayout(ui + "petbtn.ui", pageCuts);
}

} // namespace uiw
