#ifndef VALTO_TOOLS_UI_MAPLOADINGASSETS_H
#define VALTO_TOOLS_UI_MAPLOADINGASSETS_H
// The map-change loading screen's assets as the game reads them:
//   "ui/960X640/maploading.ui"      the window "form_maploading" (960 x 640) with the
//                                   picture "login_frame_loading1", the bar
//                                   "login_progress_u1" and the text "static_txt"
//   "ui/login.plist", "ui/login.pvr" the sheet the window loads, with the bar's pictures

#include <string>

#include <vector>

#include "ui/ImageFixture.h"
#include "ui/UiWriter.h"

namespace uiw {

struct MapLoadingOptions {
    bool picture = true;  // "login_frame_loading1"
    bool bar = true;      // "login_progress_u1"
};

UiWriter MapLoadingLayout(const MapLoadingOptions& options = MapLoadingOptions());

// The frames of "ui/login.plist" the loading screens name; the login windows' sheet
// (the same file) carries them too.
std::vector<SheetFrame> MapLoadingFrames();

// Writes every file above under root; false on the first that cannot be written.
bool SaveMapLoadingAssets(const std::string& root, const MapLoadingOptions& options = MapLoadingOptions());

} // namespace uiw

#endif
