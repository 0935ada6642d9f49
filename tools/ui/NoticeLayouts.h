#ifndef VALTO_TOOLS_UI_NOTICELAYOUTS_H
#define VALTO_TOOLS_UI_NOTICELAYOUTS_H

// Layouts of the notices, with the widget names the notice logic looks up: the tip
// "ui/notice_down.ui" (icon "icon", text place "static_txt"), the report window
// "ui/report.ui" (rows "static2_txt", "static1_txt", "static3_txt", top to bottom) and
// the announcement "ui/announcement.ui" (text "static_txt"), and a sheet with the
// tips' icons "inf_ban.png", "inf_error.png" and "inf_success.png". Names in `omit`
// are left out, so a test can build a window that lacks one.

#include <string>
#include <vector>

namespace uiw {

// Sizes and places the tests read back (design pixels).
const float kTipWidth = 400.f, kTipHeight = 30.f;
const float kTipIconSide = 30.f;
const float kTipTextX = 34.f, kTipTextY = 4.f;
const float kReportX = 300.f, kReportY = 150.f, kReportWidth = 360.f, kReportHeight = 90.f;
const float kReportRowWidth = 340.f, kReportRowHeight = 24.f;
const float kAnnounceWidth = 500.f, kAnnounceHeight = 50.f;
const int kTipIconFrame = 20;  // the icons' frames are this square

bool WriteNoticeTipLayout(const std::string& path, const std::vector<std::string>& omit = {});
// A tip whose icon is `iconSide` high, for the cases where the icon is lower than the text.
bool WriteNoticeTipLayoutWithIcon(const std::string& path, float iconSide);
bool WriteReportLayout(const std::string& path, const std::vector<std::string>& omit = {});
bool WriteAnnouncementLayout(const std::string& path, const std::vector<std::string>& omit = {});
bool WriteNoticeSheet(const std::string& plistPath);

// Everything above under an asset root, the layouts in its "ui/<resolution>/" folder,
// the sheet as "ui/notice.plist".
bool WriteNoticeAssets(const std::string& root, const std::string& resolution = "960X640");

} // namespace uiw

#endif
