/*
 * Writes six flat window layouts, each from its own function, which hands a root rectangle and a
 * list of widgets to one shared writer. That writer sets the same touch style for all six. Rows
 * and columns are placed by counting y down from the top, since y grows upwards. The last function
 * writes the whole set in turn, with no widget left out.
 */
#include "ui/TipsTextLayouts.h"

#include "ui/FlatLayout.h"
#include "ui/UiWriter.h"

namespace uiw {

namespace {

using namespace flat;

bool Write(const std::string& path, const Common& root, const std::vector<Widget>& widgets,
           const std::vector<std::string>& omit)
{
    Style style;
    // Icons are not in this mask, unlike in WriteTaskTrackLayout; only texts and images are made
    // passive here.
    style.passive = Bit(kText) | Bit(kImg);
    return WriteFlat(path, root, widgets, omit, style);
}

// A column of texts from the top down.
void Column(std::vector<Widget>& w, const std::vector<std::string>& names, float x, float top, float width,
            float step)
{
    // The texts are 16 high whatever the step, so a step below 16 would make them overlap.
    float y = top;
    for (const std::string& name : names) {
        w.push_back({kText, name, x, y, width, 16});
        y -= step;
    }
}

} // namespace

bool WriteStringTipsLayout(const std::string& path, const std::vector<std::string>& omit)
{
    const std::vector<Widget> w = {{kText, "static_txt_01", 20, 80, 280, 60},
                                   {kBtn, "currency_btn_ok", 110, 12, 100, 32},
                                   {kBtn, "currency_btn_close_u1", 284, 144, 30, 30}};
    return Write(path, Rect("form_ui_tips", kStringTipsX, kStringTipsY, kStringTipsWidth, kStringTipsHeight), w,
                 omit);
}

bool WriteTaskItemTipsLayout(const std::string& path, const std::vector<std::string>& omit)
{
    std::vector<Widget> w = {{kIco, "icon_item", 12, 340, 64, 64}};
    // The four texts land at y = 390, 370, 350 and 330, to the right of the icon.
    Column(w, {"itemname_txt", "use_txt", "static_txt14", "limittime_txt"}, 90, 390, 200, 20);
    w.push_back({kText, "sellprice_txt", 12, 310, 80, 16});
    w.push_back({kText, "sellpricenumber_txt", 100, 310, 100, 16});
    float y = 284;
    // n goes up by two because each pass writes a left and a right text: 1 and 2 at y = 284, 3 and
    // 4 at 264, 5 and 6 at 244.
    for (int n = 1; n <= 6; n += 2) {
        w.push_back({kText, "static_txt" + std::to_string(n), 12, y, 120, 16});
        w.push_back({kText, "static_txt" + std::to_string(n + 1), 140, y, 120, 16});
        y -= 20;
    }
    w.push_back({kText, "static_txt7", 12, 214, 200, 16});
    // Six widgets with names of their own share one picture, given in the last field. They are 20
    // wide on a step of 24, from x = 12 to 132.
    for (int n = 1; n <= 6; ++n)
        w.push_back({kImg, "currency_icon_attributelempty" + std::to_string(n), 12 + 24.f * (n - 1), 190, 20, 20,
                     "currency_icon_attributelempty.png"});
    // The order of the names is the order on screen, and it is not numeric: "static_txt13" comes
    // third at y = 124, "static_txt9" last at 64.
    Column(w, {"static_txt8", "static_txt10", "static_txt13", "static_txt11", "static_txt12", "static_txt9"}, 12, 164,
           260, 20);
    // Stands on the row of "static_txt12", the fifth name: 164 - 4 * 20 = 84. A name added before
    // that one would move the text but not this mark.
    w.push_back({kImg, "currency_icon_plus1", 240, 84, 16, 16, "currency_icon_plus.png"});
    // TipsSheetFrames does not list this picture, so a sheet from SaveTipsSheet has it only when
    // it is passed in `extra`.
    w.push_back({kImg, "tips_print_yibangding1", 220, 360, 64, 32, "tips_print_yibangding.png"});
    return Write(path, Rect("form_task_itemtips", 0, 0, kTaskItemTipsWidth, kTaskItemTipsHeight), w, omit);
}

bool WritePartyTipsLayout(const std::string& path, const std::vector<std::string>& omit)
{
    std::vector<Widget> w = {{kText, "static_txt_dymc", 12, 120, 120, 16}, {kText, "static_txt_dj", 140, 120, 90, 16}};
    float y = 96;
    // The rows stand at y = 96, 74, 52 and 30, under the heading texts at 120. The "0" is a fixed
    // part of the name, so a tenth row would end in "_010".
    for (int n = 1; n <= 4; ++n) {
        w.push_back({kText, "static_txt_dymc_0" + std::to_string(n), 12, y, 120, 16});
        w.push_back({kText, "static_txt_dj_0" + std::to_string(n), 140, y, 90, 16});
        y -= 22;
    }
    return Write(path, Rect("form_party_tips", 0, 0, kPartyTipsWidth, kPartyTipsHeight), w, omit);
}

bool WriteZoneBreakLayout(const std::string& path, const std::vector<std::string>& omit)
{
    std::vector<Widget> w = {{kText, "zone_name_txt", 40, 430, 300, 20},
                             {kText, "static_txt_intro", 40, 360, kZoneIntroWidth, 60},
                             {kText, "static_txt2", 40, 320, 520, 16},
                             {kText, "static_txt3", 40, 296, 520, 16},
                             {kText, "static_txt1", 40, 270, 520, 16},
                             {kArea, "flip_area1", 40, 170, 520, 90},
                             {kBtn, "currency_btn_close_u1", 560, 440, 30, 30},
                             {kBtn, "currency_btn411", 120, 40, 140, 40},
                             {kBtn, "currency_btn412", 340, 40, 140, 40}};
    return Write(path, Rect("form_zone_break", kZoneBreakX, kZoneBreakY, kZoneBreakWidth, kZoneBreakHeight), w,
                 omit);
}

bool WriteZoneRewardBarLayout(const std::string& path)
{
    // As wide as "flip_area1" in the zone window, 520. It has no widgets, so there is nothing to
    // omit either.
    return Write(path, Rect("form_itemsbar", 0, 0, 520, 74), {}, {});
}

bool WriteLingQuanLuTipsLayout(const std::string& path, const std::vector<std::string>& omit)
{
    std::vector<Widget> w = {{kIco, "icon3", 16, 170, 56, 56}, {kBtn, "currency_btn_close_u21", 264, 204, 30, 30}};
    w.push_back({kText, "static_txt10", 80, 200, 180, 16});
    Column(w, {"static_txt11", "static_txt12", "static_txt13", "static_txt14"}, 16, 150, 260, 24);
    return Write(path, Rect("form_lingquanlu_tips", 0, 0, kLingQuanLuTipsWidth, kLingQuanLuTipsHeight), w, omit);
}

bool SaveTipsTextLayouts(const std::string& root, const std::string& uiFolder)
{
    // `uiFolder` must end in a slash, because the file names are joined straight to it:
    // "ui/960X640/" leads to "960X640/ui_tips.ui", but without the slash the result is
    // "960X640ui_tips.ui".
    const std::string dir = root + "/" + uiFolder;
    // The first failed write ends the chain: the files after it are not written, and those before
    // it stay.
    return WriteStringTipsLayout(dir + "ui_tips.ui") && WriteTaskItemTipsLayout(dir + "task_itemtips.ui") &&
           WritePartyTipsLayout(dir + "party_tips.ui") && WriteZoneBreakLayout(dir + "zone_break.ui") &&
           WriteZoneRewardBarLayout(dir + "itemsbar.ui") && WriteLingQuanLuTipsLayout(dir + "lingquanlu_tips.ui");
}

} // namespace uiw
