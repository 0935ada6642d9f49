#ifndef VALTO_TOOLS_UI_HUDROWLAYOUTS_H
#define VALTO_TOOLS_UI_HUDROWLAYOUTS_H
// Layouts of the function-button row, the collapse switch, the player head and the
// experience bar, as the game reads them (under "ui/960X640/"), with the sheets they
// draw from. Design pixels of the 960 x 640 layout, y up:
//   "main_btn_player.ui" ... "main_btn_tree.ui"  one 64 x 64 window per row button, each
//        at kRowX, kRowY (the row lays them out itself), the button filling it
//   "main_switchbtn.ui"  the switch "mainUI_btn_yincang_u1" at kSwitchX, kSwitchY
//   "main_head.ui"       the head at kHeadX, kHeadY with its bar, round button, health
//        scale, battle icons, frames, VIP images, "static_txt" (HP) and "static_txt1" (level)
//   "main_exp.ui"        the bar at kExpX, kExpY: "mainUI_jindutiao_exp1", "expnum_txt",
//        "expper_txt", the frame, nine segments and the two arrows "main_l_u1", "main_r_u1"
//   "ui/mainUI_gongneng.plist" (texture "mainUI_gongneng.pvr")  the row buttons' pictures
//   "ui/mainUI.plist" (texture "mainUI.pvr", the sheet the hub loads)  the head's,
//        switch's and bar's pictures and the VIP badges
// Widgets named in `without` are left out, so a test can build a window that lacks one.

#include <set>
#include <string>
#include <vector>

#include "ui/ImageFixture.h"

namespace uiw {

const float kRowX = 820, kRowY = 4, kRowSide = 64;
const float kSwitchX = 900, kSwitchY = 8, kSwitchSide = 52;
const float kHeadX = 0, kHeadY = 540, kHeadW = 300, kHeadH = 100;
const float kExpX = 0, kExpY = 0, kExpW = 960, kExpH = 16;

struct HudRowLayoutOptions {
    std::set<std::string> without;  // widgets left out of every layout written
};

// The row's layout files by slot, 0 (character) to 11 (god tree), with their button.
struct RowButtonLayout {
    const char* file;    // under "ui/960X640/"
    const char* button;
    const char* image;   // normal picture, from the row's sheet
};
const std::vector<RowButtonLayout>& RowButtonLayouts();

bool SaveRowButtonLayout(const std::string& root, int slot, const HudRowLayoutOptions& options = HudRowLayoutOptions());
bool SaveSwitchLayout(const std::string& root, const HudRowLayoutOptions& options = HudRowLayoutOptions());
bool SaveHeadLayout(const std::string& root, const HudRowLayoutOptions& options = HudRowLayoutOptions());
bool SaveExpLayout(const std::string& root, const HudRowLayoutOptions& options = HudRowLayoutOptions());
// The two sheets with their tiny textures.
bool SaveHudRowSheets(const std::string& root);
// Everything above.
bool SaveHudRowAssets(const std::string& root, const HudRowLayoutOptions& options = HudRowLayoutOptions());

// The pictures of that "ui/mainUI.plist", for a package that adds pictures of its own.
std::vector<SheetFrame> HudRowFrames();

} // namespace uiw

#endif
