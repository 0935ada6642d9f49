#ifndef VALTO_TOOLS_UI_AUTOPLAYLAYOUTS_H
#define VALTO_TOOLS_UI_AUTOPLAYLAYOUTS_H

// Layouts of the auto-play windows, written from the toolkit's format with the
// widget names the windows look up: "ui/bot.ui" (settings), "ui/botsell.ui" (sell
// filter), "ui/bag_zidongchushou.ui" (auto-sell confirmation) and "ui/itemsbar.ui"
// (the confirmation's item container), plus the sprite sheet "ui/guaji.plist".
// Each writer takes the full file path; names in `omit` are left out, so a test
// can build a window that lacks a widget.

#include <string>
#include <vector>

namespace uiw {

bool WriteBotLayout(const std::string& path, const std::vector<std::string>& omit = {});
bool WriteBotSellLayout(const std::string& path, const std::vector<std::string>& omit = {});
bool WriteAutoSellBagLayout(const std::string& path, const std::vector<std::string>& omit = {});
bool WriteItemsBarLayout(const std::string& path);
// The sheet's property list (frames of "guaji.vimg") and its tiny image beside it.
bool WriteGuajiSheet(const std::string& plistPath);

} // namespace uiw

#endif
