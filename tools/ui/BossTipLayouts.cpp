/*
 * Writes four tip windows as flat widget lists and a sheet of monster head pictures. Each layout
 * writer fills a list, mostly by stepping a y coordinate down from line to line, and hands it to
 * Write, which applies one common style and the names to omit. SaveBossTipLayouts runs the four
 * writers in turn and stops at the first failure. WriteMonsterHeadSheet stands apart from them and
 * places its image beside the property list it is given.
 */
#include "ui/BossTipLayouts.h"

#include "ui/FlatLayout.h"
#include "ui/ImageFixture.h"
#include "ui/UiWriter.h"

namespace uiw {

namespace {

using namespace flat;

// The one way out for the four layouts, so they share a style whose passive mask holds the text
// and image kinds; icons and buttons are not in it.
bool Write(const std::string& path, const Common& root, const std::vector<Widget>& widgets,
           const std::vector<std::string>& omit)
{
    Style style;
    style.passive = Bit(kText) | Bit(kImg);
    return WriteFlat(path, root, widgets, omit, style);
}

// Keeps the closing slash so that a file name can be appended directly: "a/b.plist" gives "a/". A
// path without a slash gives an empty string, which makes the result relative like the path
// itself.
std::string Folder(const std::string& path)
{
    const std::string::size_type slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

} // namespace

bool WriteNingDanTipsLayout(const std::string& path, const std::vector<std::string>& omit)
{
    std::vector<Widget> w = {{kIco, "icon1", 16, 190, 56, 56},
                             {kBtn, "currency_btn_close_u21", 264, 224, 30, 30},
                             {kBtn, "currency_btn211", 100, 8, 100, 30}};
    float y = 200;
    for (int n = 1; n <= 9; ++n) {
        // The first line starts at x 80 because the icon reaches to 16 + 56 = 72; the other lines
        // start at the left edge. Nine lines at a step of 18 run from y 200 to 56, above the
        // button that ends at 38.
        w.push_back({kText, "static_txt" + std::to_string(n), n == 1 ? 80.f : 16.f, y, 260, 16});
        y -= 18;
    }
    return Write(path, Rect("form_ningdan_tips", 0, 0, kNingDanTipsWidth, kNingDanTipsHeight), w, omit);
}

bool WriteBossInfoTipsLayout(const std::string& path, const std::vector<std::string>& omit)
{
    std::vector<Widget> w = {{kIco, "icon1", kBossHeadX, kBossHeadY, 64, 64}};
    // The order here is the order down the window, not that of the numbers: "static_txt10" stands
    // above "static_txt9", which lands at 280 - 7 * 30 = 70.
    const char* names[] = {"static_txt1", "static_txt2", "static_txt3", "static_txt4", "static_txt5",
                           "static_txt8", "static_txt10", "static_txt9"};
    float y = 280;
    for (const char* name : names) {
        w.push_back({kText, name, 20, y, 435, 16});
        y -= 30;
    }
    return Write(path, Rect("form_task_taofa_lflip_tips", kBossTipsX, kBossTipsY, 480, 380), w, omit);
}

bool WriteJuDaxBossTipsLayout(const std::string& path, const std::vector<std::string>& omit)
{
    std::vector<Widget> w;
    float y = 300;
    for (const char* name : {"static_txt_wg", "static_txt_df", "static_txt_dfxx2", "static_txt_dfxx"}) {
        w.push_back({kText, name, 16, y, kJuDaxCaptionWidth, 16});
        y -= 24;
    }
    for (const char* name : {"static_txt_mc", "static_txt_sm", "static_txt_gj", "static_txt_fy"}) {
        w.push_back({kText, name, 16, y, 200, 16});
        y -= 24;
    }
    // After eight lines y has gone from 300 to 300 - 8 * 24 = 108, where the skill text starts. A
    // name added to either loop moves it down by 24.
    w.push_back({kText, "static_txt_bossjn", 16, y, kJuDaxSkillWidth, 16});
    return Write(path, Rect("form_zone_main_tips_boss", kBossTipsX, kBossTipsY, 280, 340), w, omit);
}

bool WriteJuDaxMonsterTipsLayout(const std::string& path, const std::vector<std::string>& omit)
{
    std::vector<Widget> w;
    float y = 120;
    for (const char* name : {"static_txt_mc", "static_txt_sm", "static_txt_gj", "static_txt_fy"}) {
        w.push_back({kText, name, 16, y, 200, 16});
        y -= 24;
    }
    return Write(path, Rect("form_zone_main_tips_xb", kBossTipsX, kBossTipsY, 240, 150), w, omit);
}

bool SaveBossTipLayouts(const std::string& root, const std::string& uiFolder)
{
    // File names are appended to this directly, so uiFolder has to end with a slash.
    const std::string dir = root + "/" + uiFolder;
    return WriteNingDanTipsLayout(dir + "ningdan_tips.ui") && WriteBossInfoTipsLayout(dir + "task_taofa_lflip_tips.ui") &&
           WriteJuDaxBossTipsLayout(dir + "zone_main_tips_boss.ui") &&
           WriteJuDaxMonsterTipsLayout(dir + "zone_main_tips_xb.ui");
}

bool WriteMonsterHeadSheet(const std::string& plistPath, const std::vector<int>& portraits)
{
    std::vector<SheetFrame> frames;
    int x = 0;
    for (int portrait : portraits) {
        SheetFrame f;
        f.name = "head/monster/monsterhead_" + std::to_string(portrait) + ".png.bt";
        f.x = x;
        f.w = 16;
        f.h = 16;
        x += 16;
        frames.push_back(f);
    }
    // The image name is fixed whatever the list is called, so two such sheets in one folder would
    // share an image file. With no portraits the image is still 16 pixels wide.
    const std::string image = "monsterhead.vimg";
    return SaveBytes(Folder(plistPath) + image, TinyImage(static_cast<uint32_t>(x > 0 ? x : 16), 16)) &&
           SaveText(plistPath, SheetPlist(image, frames));
}

} // namespace uiw
