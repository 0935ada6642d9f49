#ifndef VALTO_TOOLS_UI_ARENALAYOUTS_H
#define VALTO_TOOLS_UI_ARENALAYOUTS_H

// Layouts of the arena's main panel and its dialogs, as the game reads them
// ("ui/960X640/<file>"); texts read "layout " + their name.
//   "QX_jm.ui" (the main panel, 900 x 520): buttons "Button_pm", "Button_cs", "Button_dd",
//       "Button_ck", "Button_ww", "Button53", "Button_lj"; texts "Text_cysj", "StaticText_pm",
//       "Text_zhandouli", "StaticText_ww", "StaticText_jl"; image "Image_weishangbang"; per
//       slot k = 1-7 the icons "Icon<k>" (mount), "Icon<k>1" (body), "Icon_<k>", "Icon_<k>1"
//       (weapon), "IconN<k>" (tap), the name "StaticText<k>" and the rank "StaticText<k+18>"
//       (slot 7: "StaticText25").
//   "QX_tzmb.ui" (challenge target): buttons "Button1"-"Button3", texts "Text1"-"Text3".
//   "QX_cishu.ui" (purchase): buttons "Button_queding", "Button_close", "Button_quxiao",
//       text "StaticText".
//   "country.ui": the whole country window (ui/CountryPanelLayouts.h), whose tab "lable"
//       holds the pages "form_shachang" and "form_qianxiong".
// Names in `omit` are left out, so a test can build a window that lacks one.

#include <set>
#include <string>
#include <vector>

namespace uiw {

std::vector<std::string> ArenaLayoutFiles();
bool SaveArenaLayout(const std::string& root, const std::string& file, const std::set<std::string>& omit = {});
// Every layout but "country.ui", and the sheet "ui/qianxiong.plist".
bool SaveArenaAssets(const std::string& root);

} // namespace uiw

#endif
