#ifndef VALTO_TOOLS_UI_LOADINGASSETS_H
#define VALTO_TOOLS_UI_LOADINGASSETS_H
// The loading screen's assets as the game reads them:
//   "ui/960X640/loading.ui"         the window "form_load" (960 x 640) with the picture
//                                   "currency_frame_71" and the post area "form_post"
//   "ui/login.plist", "ui/login.pvr" the sheet the window loads, one frame
//   "Config/database/randname.xml"   sections "0", "1", "2", key "name": comma lists

#include <string>
#include <vector>

#include "ui/UiWriter.h"

namespace uiw {

struct LoadingOptions {
    bool picture = true;   // "currency_frame_71"
    bool postForm = true;  // "form_post"
};

UiWriter LoadingLayout(const LoadingOptions& options = LoadingOptions());

// The three name lists: family names, male given names, female given names.
std::string RandNameXml(const std::vector<std::string>& lists);

// Writes every file above under root; false on the first that cannot be written.
bool SaveLoadingAssets(const std::string& root, const LoadingOptions& options = LoadingOptions());

} // namespace uiw

#endif
