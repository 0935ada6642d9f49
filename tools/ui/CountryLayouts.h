#ifndef VALTO_TOOLS_UI_COUNTRYLAYOUTS_H
#define VALTO_TOOLS_UI_COUNTRYLAYOUTS_H

// Layouts of the country-war windows, as the game reads them ("ui/960X640/<file>"); texts
// and buttons read "layout " + their name.
//
// "country_zhengba_gongchengche.ui" (the siege car): close "btn_close", shoot
//   "currency_btn211", charge bar "currency_frame_load1", overview map "imagebig" (touch
//   image, 600 x 400: 2.5 pixels a tile), values "static_txt4", "static_txt7", "static_txt9",
//   "static_txt11", box "check_dangqian", labels "static_txt13", "static_txt12",
//   "static_txt10", "static_txt8", "static_txt6", "static_txt5", "static_txt3", "static_txt".
//   Sheet "ui/wangchengzhengba.plist" with "wangcheng_zhunxing.png", "currency_yuxi.png" and
//   the bar's "currency_frame_load.png".
// "countrt_yuxi_jiantou.ui" (the seal arrow, 80 x 80): the arrow "form1".
// "country_zhengba_xingxi.ui" (the war information): values "static_txt2", "static_txt4",
//   "static_txt6", "static_txt8", "static_txt9", "static_txt11", "static_txt12"; labels
//   "static_txt14", "static_txt13", "static_txt10", "static_txt7", "static_txt5",
//   "static_txt3", "static_txt".
// "country_guize.ui" (the rules): close "currency_btn_close_u21", "static_txt" ...
//   "static_txt7".
// "huodongtishi.ui" (the war-started entry): close "currency_btn_close_u1", enter
//   "currency_btn_banner2_d3", "static_txt_nr", "static_txt_xx".
// "country_zhengba_paihang.ui" (the contest ranking): the grid "static_txt<c+3><r+1>" of
//   11 rows x 7 columns, headers "static_txt", "static_txt212", "static_txt312" ...
//   "static_txt912", close "currency_btn_close_u21".
// "country_zhengba_paihang_btn.ui" (the HUD button): "currency_btn211".
// The overview picture "DaxMap/breviarymap/20017.jpg.bt".

#include <map>
#include <set>
#include <string>
#include <vector>

#include "ui/LayoutTree.h"

namespace uiw {

const char* const kSiegeCarLayout = "country_zhengba_gongchengche.ui";
const char* const kSealArrowLayout = "countrt_yuxi_jiantou.ui";
const char* const kWarInfoLayout = "country_zhengba_xingxi.ui";
const char* const kWarRulesLayout = "country_guize.ui";
const char* const kWarEnterLayout = "huodongtishi.ui";
const char* const kWarRankLayout = "country_zhengba_paihang.ui";
const char* const kWarRankButtonLayout = "country_zhengba_paihang_btn.ui";
const char* const kSiegeCarSheet = "ui/wangchengzhengba.plist";
const char* const kWarOverview = "DaxMap/breviarymap/20017.jpg.bt";

LayoutPiece SiegeCarTree();
LayoutPiece SealArrowTree();
LayoutPiece WarInfoTree();
LayoutPiece WarRulesTree();
LayoutPiece WarEnterTree();
LayoutPiece WarRankTree();
LayoutPiece WarRankButtonTree();

std::vector<std::string> CountryLayoutFiles();
// Every country-war window under `root`; cuts by file, files in `absent` left out.
bool SaveCountryAssets(const std::string& root, const std::map<std::string, LayoutCuts>& cuts = {},
                       const std::set<std::string>& absent = {});

} // namespace uiw

#endif
