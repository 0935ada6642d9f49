#ifndef VALTO_TOOLS_UI_COUNTRYPANELLAYOUTS_H
#define VALTO_TOOLS_UI_COUNTRYPANELLAYOUTS_H

// Layouts of the kingdom panels, as the game reads them ("ui/960X640/<file>"); texts and
// buttons read "layout " + their name.
//   "country.ui" (the country window, 960 x 640): "currency_frame_021", the title
//       "static_txt_jiemian", "currency_btn_close_u1", the tab "lable" with the boxes
//       "currency_labelframe211", "currency_btn501"-"503" over the pages "kingform" (the court:
//       post names "static_txt_king", "_queen", "_liehou", "_chengxiang", "_yushi", "_taiwei";
//       pictures "yushi_01", "liehou_01", "daxwang_01", "wanghou_01", "chengxiang_01",
//       "taiwei_01"; titles "country_yushi1", "country_liehou1", "country_king1",
//       "country_queen1", "country_chengxiang1", "country_taiwei1"; the seal "icon_yuxi";
//       buttons "currency_btn411"-"413"; texts "static_txt_bangpai", "static_txt_shijian",
//       "static_txt_shuoming"; frames "currency_frame_022", "country_frame1", "country_title1",
//       "country_frame_war1", "currency_frame_023"), "form_tianxia", "form_shachang",
//       "form_qianxiong".
//   "country_tianxia.ui" (the realm map, 900 x 520): the fifteen territory buttons, their
//       status labels "zhuangtai1"-"zhuangtai15", "zhuangtai90", "zhuangtai100", the fixed
//       labels, the information texts, the rules "currency_btn411" and travel
//       "currency_btn412" buttons.
//   "country_tianxia_guize.ui": "static_txt", "static_txt2"-"static_txt7", close
//       "currency_btn_close_u21".
//   "main_toupiao.ui" / "main_depiao.ui": the HUD buttons "mainUI_btn_toupiao_u1" /
//       "mainUI_btn_depiao_u1".
//   "country_zhengba_toupiao.ui": "static_txt1"-"static_txt17", icons "buff1"-"buff4", close
//       "currency_btn_close_u1", vote "currency_btn411".
//   "country_zhengba_depiao.ui": "static_txt1", "static_txt8"-"static_txt11", icon "buff1",
//       close "currency_btn_close_u1".
// Sheets "ui/country.plist" (the seal and post pictures), "ui/tianxiadashi.plist"
// ("currency_btn2.png"), "ui/currency_toupiao.plist" ("currency_warning.png" and the
// candidate pictures named in `buffIcons`, "buff_64_<icon>.png").

#include <string>
#include <vector>

#include "ui/LayoutTree.h"

namespace uiw {

LayoutPiece CountryPanelTree();
LayoutPiece CountryRealmTree();
LayoutPiece CountryRealmRulesTree();
LayoutPiece CountryVoteButtonTree();
LayoutPiece CountryResultButtonTree();
LayoutPiece CountryVoteTree();
LayoutPiece CountryResultTree();

// The files above by name; false for another name.
bool SaveCountryPanelLayout(const std::string& root, const std::string& file, const LayoutCuts& cuts = LayoutCuts());
// The country window's sheet "ui/country.plist" (the seal and the post pictures).
bool SaveCountrySheet(const std::string& root);
// Every layout and sheet above under `root`.
bool SaveCountryPanelAssets(const std::string& root, const LayoutCuts& cuts = LayoutCuts(),
                            const std::vector<std::string>& buffIcons = {});

} // namespace uiw

#endif
