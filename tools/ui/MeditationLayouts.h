#ifndef VALTO_TOOLS_UI_MEDITATIONLAYOUTS_H
#define VALTO_TOOLS_UI_MEDITATIONLAYOUTS_H

// Layouts of the meditation panels, written from the toolkit's format with the widget
// names the panels look up: the meditation button "ui/shuangxiubtn.ui" and its tips
// "ui/shuangxiubtntips.ui", the partner chooser's box "ui/shuangxiubox.ui", strip
// "ui/shuangxiuflip.ui" and face "ui/shuangxiuboxface.ui", the condensing panel
// "ui/ningdan.ui" and the pill-use notice "ui/zqquyong.ui"; plus one sprite sheet with
// the fold button and item pictures the panels name. Each writer takes the full file
// path; names in `omit` are left out, so a test can build a window that lacks one.

#include <string>
#include <vector>

namespace uiw {

// Sizes the tests read back: the chooser's face, its strip view and the pill icon.
const float kFaceHeight = 90.f;
const float kFaceIconSide = 64.f;
const float kFlipAreaHeight = 380.f;
const float kFlipFormHeight = 400.f;
const float kFoldButtonWidth = 40.f;
const float kPillIconSide = 56.f;

bool WriteShuangxiuBtnLayout(const std::string& path, const std::vector<std::string>& omit = {});
bool WriteShuangxiuBtnTipsLayout(const std::string& path, const std::vector<std::string>& omit = {});
bool WriteShuangxiuBoxLayout(const std::string& path, const std::vector<std::string>& omit = {});
bool WriteShuangxiuFlipLayout(const std::string& path, const std::vector<std::string>& omit = {});
bool WriteShuangxiuFaceLayout(const std::string& path, const std::vector<std::string>& omit = {});
bool WriteNingDanLayout(const std::string& path, const std::vector<std::string>& omit = {});
bool WriteZqQuYongLayout(const std::string& path, const std::vector<std::string>& omit = {});
// The property list (frames of "dazuo.vimg") and its tiny image beside it: the fold
// button's four pictures, "item_9224.png", "item_18174.png" and the condensing panel's
// bar "dazuo_bar.png"; load it before a layout with the bar.
bool WriteDaZuoSheet(const std::string& plistPath);

} // namespace uiw

#endif
