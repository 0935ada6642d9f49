#ifndef VALTO_TOOLS_UI_TIPSTEXTLAYOUTS_H
#define VALTO_TOOLS_UI_TIPSTEXTLAYOUTS_H

// Layouts of the plain text tip "ui/ui_tips.ui", the task reward tip
// "ui/task_itemtips.ui", the team member tip "ui/party_tips.ui", the dungeon description
// "ui/zone_break.ui" with its reward bar "ui/itemsbar.ui", and the ning-quan-lu tip
// "ui/lingquanlu_tips.ui", with the widget names the tips look up. Every text reads
// "layout <name>" until a tip fills it. Each writer takes the full file path; names in
// `omit` are left out, so a test can build a window that lacks one.

#include <string>
#include <vector>

namespace uiw {

// Window sizes: the tips place themselves from them.
const float kStringTipsX = 300.f, kStringTipsY = 200.f;
const float kStringTipsWidth = 320.f, kStringTipsHeight = 180.f;
const float kTaskItemTipsWidth = 300.f, kTaskItemTipsHeight = 420.f;
const float kPartyTipsWidth = 240.f, kPartyTipsHeight = 150.f;
const float kZoneBreakX = 180.f, kZoneBreakY = 60.f;
const float kZoneBreakWidth = 600.f, kZoneBreakHeight = 480.f;
const float kZoneIntroWidth = 520.f;
const float kLingQuanLuTipsWidth = 300.f, kLingQuanLuTipsHeight = 240.f;

bool WriteStringTipsLayout(const std::string& path, const std::vector<std::string>& omit = {});
bool WriteTaskItemTipsLayout(const std::string& path, const std::vector<std::string>& omit = {});
bool WritePartyTipsLayout(const std::string& path, const std::vector<std::string>& omit = {});
bool WriteZoneBreakLayout(const std::string& path, const std::vector<std::string>& omit = {});
// The dungeon description's reward bar "ui/itemsbar.ui" (a root form alone).
bool WriteZoneRewardBarLayout(const std::string& path);
bool WriteLingQuanLuTipsLayout(const std::string& path, const std::vector<std::string>& omit = {});

// The six layouts under root + "/" + uiFolder.
bool SaveTipsTextLayouts(const std::string& root, const std::string& uiFolder = "ui/960X640/");

} // namespace uiw

#endif
