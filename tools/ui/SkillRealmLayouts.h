#ifndef VALTO_TOOLS_UI_SKILLREALMLAYOUTS_H
#define VALTO_TOOLS_UI_SKILLREALMLAYOUTS_H

// Layouts of the martial realm page and its three bottom forms, with their sheet:
//  - "ui/wushustate.ui": the upper area "shang" with the eight realm icons, their line
//    images and current-realm markers (lines and markers start hidden); the eight
//    attribute rows (name, value, bar, bar frame, plus image, gain); the true qi
//    "static_txt1", the caption "static_txt_jingjieshuxing_fenge" and the empty lower
//    area "xia" that takes the bottom forms;
//  - "ui/wushustate_xia_weijihe.ui" (activation: "currency_btn711", "static_txt1" to
//    "static_txt18"), "ui/wushustate_xia_qianghua.ui" (strengthening: the button,
//    "static_txt1" to "static_txt12") and "ui/wushustate_xia_tp_wc_zg.ui" (break-through:
//    the button, "static_txt1" to "static_txt4");
//  - "ui/wushustate.plist" over "wushustate.pvr": the lit and unlit icon pictures, the
//    line, marker, bar, frame and plus pictures.
// Names in `omit` are left out, so a test can build a page that lacks one.

#include <string>
#include <vector>

namespace uiw {

// Design geometry of the page: realm icon i (0-7) stands at kRealmIconX + i *
// kRealmIconStep, kRealmIconY inside "shang", kRealmIconSize square; "xia" lies at
// kRealmLowerX, kRealmLowerY of the page.
const float kRealmPageW = 700.f, kRealmPageH = 520.f;
const float kRealmUpperY = 360.f, kRealmUpperH = 160.f;
const float kRealmIconX = 20.f, kRealmIconY = 60.f, kRealmIconStep = 85.f, kRealmIconSize = 64.f;
const float kRealmLowerX = 10.f, kRealmLowerY = 4.f, kRealmLowerW = 680.f, kRealmLowerH = 146.f;
// The unlit picture of realm n (1-8) that the page layout gives its icon.
std::string RealmDarkFrame(int realm);

bool WriteRealmPageLayout(const std::string& path, const std::vector<std::string>& omit = {});
bool WriteRealmNotActiveLayout(const std::string& path, const std::vector<std::string>& omit = {});
bool WriteRealmStrongLayout(const std::string& path, const std::vector<std::string>& omit = {});
bool WriteRealmBreakLayout(const std::string& path, const std::vector<std::string>& omit = {});
// The frames of "ui/wushustate.plist".
std::vector<std::string> RealmPageFrames();
bool WriteRealmPageSheet(const std::string& root);

// One of the four layouts above by its file name ("ui/wushustate.ui", ...) under
// `root` + "/ui/960X640/"; false for another name.
bool WriteRealmPageLayoutFile(const std::string& root, const std::string& file,
                              const std::vector<std::string>& omit = {});

// Every layout and sheet above under `root` (layouts in "ui/960X640/").
bool WriteRealmPageAssets(const std::string& root);

} // namespace uiw

#endif
