#ifndef VALTO_TOOLS_UI_EXHIBITLAYOUTS_H
#define VALTO_TOOLS_UI_EXHIBITLAYOUTS_H
// Assets of the showcase (layouts under "ui/960X640/"):
//   "tuichu.ui"           the exit window "form_tuichu" (120 x 60 at (820, 560)) with the
//                         button "currency_btn211" (100 x 40 at (10, 10))
//   "exhibit_grid.ui"     a stand-in of the HUD form "main_skillgrid2" (200 x 200 at
//                         (700, 20)) with the image "currency_grid" at (40, 30)
//   "exhibit_shield.ui"   a stand-in of the HUD form "main_neilidun" (120 x 120 at
//                         (560, 20)) with the image "mainUI_neili_frame" at (10, 20)
//   "Startshow/black.jpg.bt" (960 x 100), "Startshow/enter_print_man_u.png.bt" (300 x 500),
//   "Startshow/enter_print_woman_u.png.bt" (280 x 500),
//   "Startshow/enter_backdrop_chuangjian.jpg.bt" (480 x 320): the pictures
//   "ui/textimage.plist" with "ui/textimage.pvr": the speech bubble "currency_frame_bubble.png"

#include <set>
#include <string>

#include "ui/UiWriter.h"

namespace uiw {

struct ExhibitAssetOptions {
    std::set<std::string> without;   // widgets left out of every layout
    std::set<std::string> pictures;  // pictures left out (their file names)
    bool exitLayout = true;
    bool withoutTextSheet = false;
};

UiWriter ExhibitExitLayout(const ExhibitAssetOptions& options = ExhibitAssetOptions());
UiWriter ExhibitSkillGridLayout(const ExhibitAssetOptions& options = ExhibitAssetOptions());
UiWriter ExhibitShieldLayout(const ExhibitAssetOptions& options = ExhibitAssetOptions());

// Writes every file above under root; false on the first that cannot be written.
bool SaveExhibitAssets(const std::string& root, const ExhibitAssetOptions& options = ExhibitAssetOptions());

} // namespace uiw

#endif
