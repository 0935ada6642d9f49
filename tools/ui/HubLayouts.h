#ifndef VALTO_TOOLS_UI_HUBLAYOUTS_H
#define VALTO_TOOLS_UI_HUBLAYOUTS_H
// Assets of the HUD's small pieces and the download reward, as the game reads them
// (layouts under "ui/960X640/"):
//   "main_fightpower.ui"  the fight-power window with the icon "currency_icon_fightpower1"
//                         (100 x 40 at (20, 300))
//   "ui/fightpower.plist" reel digits "currency_no_1_<d>.png" (20 x 30), change digits
//                         "currency_bloodnum_<d>.png" (12 x 16), signs "currency_num3_add.png"
//                         and "currency_num3_reduce.png" (14 x 16)
//   "main_btn_fb.ui"      the user-centre window with the button "main_btn_fb1"
//   "update.ui"           the reward window: buttons close/download/claim, texts
//                         "static_txt1"-"static_txt10", edge marks, scroll area "flip_area"
//   "update_list.ui"      one stage row: "static_txt1"-"static_txt4", "update_icon_finish1",
//                         "update_icon_ok1", "icon1"-"icon3"
//   "itemsbar.ui"         the empty row container
//   "updatehint.ui"       the download notice: buttons "currency_btn411", "currency_btn412",
//                         texts "static_txt1", "static_txt2"
//   "ui/update.plist"     "update_icon_finish.png", "update_icon_ok.png",
//                         "update_icon_wait.png", "update_icon_can.png"
// Every text widget carries "layout:" + its name.

#include <set>
#include <string>

#include "ui/UiWriter.h"

namespace uiw {

struct HubLayoutOptions {
    std::set<std::string> without;  // widgets left out of every layout
};

UiWriter FightPowerLayout(const HubLayoutOptions& options = HubLayoutOptions());
UiWriter FaceBookButtonLayout(const HubLayoutOptions& options = HubLayoutOptions());
UiWriter RewardWindowLayout(const HubLayoutOptions& options = HubLayoutOptions());
UiWriter RewardRowLayout(const HubLayoutOptions& options = HubLayoutOptions());
UiWriter RewardContainerLayout();
UiWriter DownloadNoticeLayout(const HubLayoutOptions& options = HubLayoutOptions());

// Writes each piece's files under root; false on the first that cannot be written.
bool SaveFightPowerAssets(const std::string& root, const HubLayoutOptions& options = HubLayoutOptions());
bool SaveFaceBookButtonAssets(const std::string& root, const HubLayoutOptions& options = HubLayoutOptions());
bool SaveDownloadRewardAssets(const std::string& root, const HubLayoutOptions& options = HubLayoutOptions());
// The three sheets the reward icons draw into ("ui/currency2.pvr", "icon/icon_01.pvr.ccz",
// "ui/currency1.pvr"), as plain pictures; where the HUD's own sheets are written these
// stay out, as they would replace them.
// With "ui/currency2.plist" naming the item box's cell grid ("currency_grid_min.png"),
// which every item box needs to be made.
bool SaveRewardIconSheets(const std::string& root);
// That sheet alone, over "ui/currency2.pvr" (the login loads it in the game).
bool SaveItemBoxGridSheet(const std::string& root);

} // namespace uiw

#endif
