/*
 * Writes the layouts of the notice tip, the report rows and the announcement line, plus the sheet
 * with the tip's pictures. The layout writers pass their widgets through the local Write, which
 * switches off the form and its widgets alike and empties the captions before flat::WriteFlat
 * saves the file. WriteNoticeAssets calls them with nothing omitted and adds the sheet.
 */
#include "ui/NoticeLayouts.h"

#include <algorithm>

#include "ui/FlatLayout.h"
#include "ui/ImageFixture.h"
#include "ui/UiWriter.h"

namespace uiw {

namespace {

using namespace flat;

// Nothing of these windows takes a touch; texts carry no layout words.
bool Write(const std::string& path, const std::string& root, float x, float y, float w, float h,
           const std::vector<Widget>& widgets, const std::vector<std::string>& omit)
{
    Style style;
    style.enabled = false;
    style.caption.clear();
    return flat::WriteFlat(path, flat::Rect(root, x, y, w, h, false), widgets, omit, style);
}

} // namespace

bool WriteNoticeTipLayout(const std::string& path, const std::vector<std::string>& omit)
{
    return Write(path, "form_notice_down", 0, 0, kTipWidth, kTipHeight,
                 {{kImg, "icon", 0, 0, kTipIconSide, kTipIconSide},
                  {kText, "static_txt", kTipTextX, kTipTextY, 300, 22}},
                 omit);
}

bool WriteNoticeTipLayoutWithIcon(const std::string& path, float iconSide)
{
    // Only the icon changes size; the text keeps its place, so a side larger than kTipTextX makes
    // the icon reach into the text.
    return Write(path, "form_notice_down", 0, 0, kTipWidth, kTipHeight,
                 {{kImg, "icon", 0, 0, iconSide, iconSide}, {kText, "static_txt", kTipTextX, kTipTextY, 300, 22}}, {});
}

bool WriteReportLayout(const std::string& path, const std::vector<std::string>& omit)
{
    // Rows are listed from the highest y to the lowest, with gaps of 5: a row height of 20 gives y
    // 50, 25 and 0. Together they need 3 * h + 10, which kReportHeight has to cover.
    const float h = kReportRowHeight;
    return Write(path, "form_report", kReportX, kReportY, kReportWidth, kReportHeight,
                 {{kText, "static2_txt", 10, 2 * h + 10, kReportRowWidth, h},
                  {kText, "static1_txt", 10, h + 5, kReportRowWidth, h},
                  {kText, "static3_txt", 10, 0, kReportRowWidth, h}},
                 omit);
}

bool WriteAnnouncementLayout(const std::string& path, const std::vector<std::string>& omit)
{
    // The text widget takes the size of its first text.
    return Write(path, "form_announcement", 0, 0, kAnnounceWidth, kAnnounceHeight,
                 {{kText, "static_txt", 0, 12, 0, 0}}, omit);
}

bool WriteNoticeSheet(const std::string& plistPath)
{
    std::vector<SheetFrame> frames;
    int x = 0;
    for (const char* name : {"inf_ban.png", "inf_error.png", "inf_success.png"}) {
        SheetFrame f;
        f.name = name;
        f.x = x;
        f.w = kTipIconFrame;
        f.h = kTipIconFrame;
        x += kTipIconFrame;
        frames.push_back(f);
    }
    const std::string::size_type slash = plistPath.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : plistPath.substr(0, slash + 1);
    // After the loop x holds the total width of the frames, so another name in the list widens the
    // image by itself.
    return SaveBytes(folder + "notice.vimg", TinyImage(static_cast<uint32_t>(x), kTipIconFrame)) &&
           SaveText(plistPath, SheetPlist("notice.vimg", frames));
}

bool WriteNoticeAssets(const std::string& root, const std::string& resolution)
{
    // The resolution applies to the layouts only; the sheet goes straight under "ui". A failed
    // write ends the chain, so the files after it are not written.
    const std::string ui = root + "/ui/" + resolution + "/";
    return WriteNoticeTipLayout(ui + "notice_down.ui") && WriteReportLayout(ui + "report.ui") &&
           WriteAnnouncementLayout(ui + "announcement.ui") && WriteNoticeSheet(root + "/ui/notice.plist");
}

} // namespace uiw
