#ifndef VALTO_TOOLS_UI_PETLAYOUTS_H
#define VALTO_TOOLS_UI_PETLAYOUTS_H
// Layouts of the pet panels, written from the toolkit's format with the widget names
// the panels look up:
//  - "ui/petrevive.ui": the revive countdown's frame and its time text "static_txt";
//  - "ui/petbtn.ui": the companion page's close button and its web area "form1";
//  - the pet window: "ui/pet.ui" (root "pet", the exclusion name), the name list
//    "ui/petflip.ui", the appointment page "ui/inactivepet.ui", the owned pet's page
//    "ui/activepet.ui", the skill grid's container "ui/itemsbar.ui", and the sheet
//    "ui/pet.plist" (texture "ui/pet.pvr") with the row, grid, frame and bar pictures
//    and "skill_60_<id>.png" for the skill ids given.
// Names in `cuts.without` are left out, names in `cuts.asText` written as plain texts.

#include <string>
#include <vector>

#include "ui/LayoutTree.h"

namespace uiw {

// Where the revive countdown's time text stands (design pixels, in the dialog).
const float kPetReviveTextX = 60.f, kPetReviveTextY = 20.f;

// The companion page window and its web area (design pixels; the area inside the window).
const float kPetPageX = 200.f, kPetPageY = 100.f;
const float kPetPageAreaX = 100.f, kPetPageAreaY = 50.f, kPetPageAreaW = 300.f, kPetPageAreaH = 200.f;

bool WritePetPageLayout(const std::string& path, const LayoutCuts& cuts = LayoutCuts());
bool WritePetReviveLayout(const std::string& path, const LayoutCuts& cuts = LayoutCuts());
// The pet window's page area and its two placeholders (design pixels, in the window).
const float kPetWindowX = 80.f, kPetWindowY = 40.f;
const float kPetListW = 320.f, kPetListH = 450.f;

// The pet window's layouts; `cuts` apply to every one of them.
bool SavePetWindowAssets(const std::string& root, const LayoutCuts& cuts = LayoutCuts(),
                         const std::vector<int>& skillIcons = std::vector<int>(),
                         const std::string& resolution = "960X640");
// Every pet layout in the asset root's "ui/<resolution>/" folder.
bool SavePetAssets(const std::string& root, const LayoutCuts& reviveCuts = LayoutCuts(),
                   const LayoutCuts& pageCuts = LayoutCuts(), const std::string& resolution = "960X640");

} // namespace uiw

#endif
