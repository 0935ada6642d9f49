#ifndef VALTO_TOOLS_UI_REALMTIPLAYOUTS_H
#define VALTO_TOOLS_UI_REALMTIPLAYOUTS_H

// Layouts of the realm bless tip, the star-map tip and the ways-to-get-true-qi panel, as
// the game reads them ("ui/960X640/<file>"). Every text reads "layout " + its name.
//
// "wushustate_jinjie_tips.ui" (360 x 400 at (300, 120)): bar "currency_frame_load1" over
//   the image "currency_frame_loadground1", value "static_txt9", texts "static_txt_wzxx"
//   and "static_txt_1" ... "static_txt_6", buttons "mounts_btn_jxjj_u1" (continue) and
//   "mounts_btn_shzs_u1" (later). The bar draws kRealmBlessBarFrame.
// "skill_lyxf_tips.ui" (300 x 380): texts "static_txt_ts01", "static_txt_ts02",
//   "static_txt_xtmc", "static_txt_jhzt", "static_txt_sx01" ... "sx07" beside
//   "static_txt_sz01" ... "sz07", "static_txt_jn01", "static_txt_jn02"; close button
//   "currency_btn_close_u1".
// "wushustate_zhenqihuoqutujing.ui" (420 x 400 at (270, 120)): title "static_txt1", the
//   seven ways "static_txt2" ... "static_txt8" each beside its button "currency_btn311"
//   ... "currency_btn317"; close "currency_btn_close_u21".

#include <string>
#include <vector>

namespace uiw {

const char* const kRealmBlessTipLayout = "wushustate_jinjie_tips.ui";
const char* const kStarMapTipLayout = "skill_lyxf_tips.ui";
const char* const kZhenQiPathLayout = "wushustate_zhenqihuoqutujing.ui";
// The sheet of the bless bar ("ui/realmtips.plist" over "realmtips.vimg").
const char* const kRealmTipSheet = "ui/realmtips.plist";
const char* const kRealmBlessBarFrame = "realm_bless_bar.png";

std::vector<std::string> RealmTipLayoutFiles();
// One of them with the named widgets left out; false for an unknown file.
bool SaveRealmTipLayout(const std::string& root, const std::string& file,
                        const std::vector<std::string>& omit = std::vector<std::string>());
bool SaveRealmTipSheet(const std::string& root);

// Every layout and sheet above under `root` (layouts in "ui/960X640/").
bool WriteRealmTipAssets(const std::string& root);

} // namespace uiw

#endif
