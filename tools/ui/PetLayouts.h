#ifndef VALTO_TOOLS_UI_PETLAYOUTS_H
#define VALTO_TOOLS_UI_PETLAYOUTS_H
// Layouts of the pet panels, written from the toolkit's format with the widget names
// the panels look up:
//  - "ui/petrevive.ui": the revive countdown's frame and its time text "static_txt";
//  - "ui/petbtn.ui": the companion page's close button and its web area "form1".
// Names in `cuts.without` are left out, names in `cuts.asText` written as plain texts.

#include <string>

#include "ui/LayoutTree.h"

namespace uiw {

// Where the revive countdown's time text stands (design pixels, in the dialog).
const float kPetReviveTextX = 60.f, kPetReviveTextY = 20.f;

// The companion page window and its web area (design pixels; the area inside the window).
const float kPetPageX = 200.f, kPetPageY = 100.f;
const float kPetPageAreaX = 100.f, kPetPageAreaY = 50.f, kPetPageAreaW = 300.f, kPetPageAreaH = 200.f;

bool WritePetPageLayout(const std::string& path, const LayoutCuts& cuts = LayoutCuts());
bool WritePetReviveLayout(const std::string& path, const LayoutCuts& cuts = LayoutCuts());
// Every pet layout in the asset root's "ui/<resolution>/" folder.
bool SavePetAssets(const std::string& root, const LayoutCuts& reviveCuts = LayoutCuts(),
                   const LayoutCuts& pageCuts = LayoutCuts(), const std::string& resolution = "960X640");

} // namespace uiw

#endif
