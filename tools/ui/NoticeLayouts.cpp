#include "ui/NoticeLayouts.h"

#include <algorithm>

#include "ui/ImageFixture.h"
#include "ui/UiWriter.h"

namespace uiw {

namespace {

enum Kind { kText, kImg };

struct Widget {
    Kind kind;
    std::string name;
    float x, y, w, h;
};

Common Rect(const std::string& name, float x, float y, float w, float h)
{
    Common c;
    c.name = name;
    c.x = x;
    c.y = y;
    c.width = w;
    c.height = h;
    return c;
}

bool Write(const std::string& path, const std::string& root, float x, float y, float w, float h,
           const std::vector<Widget>& widgets, const std::vector<std::string>& omit)
{
    std::vector<const Widget*> kept;
    for (const Widget& wd : widgets)
        if (std::find(omit.begin(), omit.end(), wd.name) == omit.end())
            kept.push_back(&wd);
    UiWriter out;
    out.Root(Rect(root, x, y, w, h), static_cast<uint8_t>(kept.size()));
    for (const Widget* wd : kept) {
        const Common c = Rect(wd->name, wd->x, wd->y, wd->w, wd->h);
        if (wd->kind == kText) {
            StaticText t;
            static_cast<Common&>(t) = c;
            out.Text(t);
        } else {
            StaticImage i;
            static_cast<Common&>(i) = c;
            out.Image(i);
        }
    }
    return out.Save(path);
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
    return Write(path, "form_notice_down", 0, 0, kTipWidth, kTipHeight,
                 {{kImg, "icon", 0, 0, iconSide, iconSide}, {kText, "static_txt", kTipTextX, kTipTextY, 300, 22}}, {});
}

bool WriteReportLayout(const std::string& path, const std::vector<std::string>& omit)
{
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
    return SaveBytes(folder + "notice.vimg", TinyImage(static_cast<uint32_t>(x), kTipIconFrame)) &&
           SaveText(plistPath, SheetPlist("notice.vimg", frames));
}

bool WriteNoticeAssets(const std::string& root, const std::string& resolution)
{
    const std::string ui = root + "/ui/" + resolution + "/";
    return WriteNoticeTipLayout(ui + "notice_down.ui") && WriteReportLayout(ui + "report.ui") &&
           WriteAnnouncementLayout(ui + "announcement.ui") && WriteNoticeSheet(root + "/ui/notice.plist");
}

} // namespace uiw
