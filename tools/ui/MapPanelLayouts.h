#ifndef VALTO_TOOLS_UI_MAPPANELLAYOUTS_H
#define VALTO_TOOLS_UI_MAPPANELLAYOUTS_H
// The map panel's assets as the game reads them:
// (layouts in the resolution's folder: "ui/960X640/map1.ui" ...)
//   "ui/map1.ui"            the window "map1": "btn_close", the tab group "lable" with
//                           "check_dangqian" and "check_shijie", the area page
//                           "form_dangqian" (texts 1-4, the picture forms "form_2bigmap"
//                           600 x 400 with "imagebig" and "form_2smallmap" 400 x 400 with
//                           "imagesmall", the guild form "form_banghui" with texts 5-9,
//                           "form_list" with the scroll area "flip_area" and its marks)
//                           and the world page "form_shijie"; "static_txt", "static_txt26"
//   "ui/containform.ui", "ui/mapbtnlist.ui", "ui/mapbtninfo.ui"  the list pieces
//   "ui/map2.ui", "ui/map2_word1.ui", "ui/map2_word2.ui"  the world map and its pages
//   "ui/hintmap.ui", "ui/hintmap_huadong.ui", "ui/map_hintmap_avatar.ui"  the region hint
//   "ui/map.plist"/"ui/map.pvr"  the sheet of every marker frame
//   "mapmark/*.png.bt"      the dot textures and the royal city's overlay
//   "DaxMap/breviarymap/<id>.jpg.bt" reduced pictures, "DaxMap/hintmap/<name>.png.bt"
//   "animation/effect/ui/map/"  the hero's marker on the world map
// Every text widget carries "layout:" + its name.

#include <set>
#include <string>
#include <vector>

#include "ui/UiWriter.h"

namespace uiw {

struct MapPanelOptions {
    std::set<std::string> without;  // widgets left out of every layout
    std::set<std::string> missingFiles;  // layout files not written ("ui/mapbtninfo.ui" ...)
    std::string resolution = "960X640";  // the layouts' folder under "ui/"
};

// The region buttons of the world pages, by map id - 20001 (20017 has none).
const std::vector<std::string>& WorldRegionButtons();

UiWriter MapWindowLayout(const MapPanelOptions& options = MapPanelOptions());

// Writes every layout and the sheet under root.
bool SaveMapPanelAssets(const std::string& root, const MapPanelOptions& options = MapPanelOptions());
// A reduced picture of a map of that size.
bool SaveBreviaryPicture(const std::string& root, int mapId, int width, int height);
// A region's hint picture by its name.
bool SaveHintPicture(const std::string& root, const std::string& name);
// The world marker's effect folder "animation/effect/ui/map/" (one page).
bool SaveWorldMarkerEffect(const std::string& root);

} // namespace uiw

#endif
