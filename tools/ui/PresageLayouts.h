#pragma once
// Layouts and sheets of the to-do panel and the reminder button, with the widget names
// the pieces look up:
//   "ui/bianqiang_main_list.ui"  the panel: tabs "currency_btn311".."currency_btn315"
//       (check boxes), close "currency_btn_close_u21", list "flip_area1"
//   "ui/bianqiang_list_btn1.ui"  a row: "icon1", "static_txt1", "static_txt2", button
//       "currency_frame_91"
//   "ui/itemsbar.ui"             the empty row container
//   "ui/main_btn_kong.ui"        the reminder button "currency_btn311"
//   "ui/mail_dongtaitubiao.plist" with "ui/mail_dongtaitubiao.pvr": the button images
// Names in `without` are left out.

#include <set>
#include <string>
#include <vector>

namespace uiw {

// Sizes the tests read back (design pixels).
const float kPresageListW = 400.f, kPresageListH = 200.f;
const float kPresageRowW = 400.f, kPresageRowH = 50.f;

struct PresageLayoutOptions {
    std::set<std::string> without;
    bool container = true;  // "ui/itemsbar.ui" too (a package whose other pieces write it leaves it out)
};

// Every layout above plus the sheet holding `images` and "dongtai_bianqiang_btn.png".
bool SavePresageAssets(const std::string& root, const std::vector<std::string>& images,
                       const PresageLayoutOptions& options = PresageLayoutOptions());

// The effect folders of the ring and the highlight; a texture table has to list them.
std::vector<std::string> PresageEffectFolders();

} // namespace uiw
