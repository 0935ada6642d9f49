/*
 * Describes the sand-field windows as flat widget lists and saves them from one catalogue keyed by
 * file name. Each small function returns the widgets of one window, and Layouts() pairs that list
 * with the window's form rectangle. The public functions work from this catalogue, so a window
 * entered there is both listed and saved. Widget positions are relative to the form and y grows
 * upwards, so lists that run top down subtract from y.
 */
#include "ui/SandFieldLayouts.h"

#include <fstream>

#include "ui/FlatLayout.h"

namespace uiw {

namespace {

using namespace flat;

std::vector<Widget> Ask()
{
    return {{kText, "static_txt1", 20, 200, 320, 20},         {kText, "static_txt2", 20, 160, 320, 20},
            {kText, "static_txt3", 20, 130, 320, 20},         {kText, "static_txt5", 20, 90, 320, 20},
            {kBtn, "currency_btn_banner4_u1", 40, 20, 110, 36}, {kBtn, "currency_btn_banner4_u2", 210, 20, 110, 36}};
}

std::vector<Widget> Gifts()
{
    // Both widgets are centred in the 360-wide form: 30 + 300 + 30 and 125 + 110 + 125.
    return {{kSub, "form1", 30, 70, 300, 160}, {kBtn, "currency_btn_banner4_u1", 125, 15, 110, 36}};
}

std::vector<Widget> Progress()
{
    std::vector<Widget> w;
    // Twelve lines, 24 apart, run from y 290 down to 290 - 11 * 24 = 26, which fits the form's
    // height of 310. More lines would need a taller form or a smaller step.
    float y = 290;
    for (int i = 1; i <= 12; ++i) {
        w.push_back({kText, "static_txt" + std::to_string(i), 10, y, 200, 18});
        y -= 24;
    }
    return w;
}

std::vector<Widget> HelpList()
{
    // The rows area is 400 x 200 and a HelpRow form 400 x 40, so five rows fit without scrolling.
    // Keep the widths equal when changing either one.
    std::vector<Widget> w = {{kText, "static_txt8", 20, 300, 200, 20},
                             {kBtn, "currency_btn_close_u21", 400, 300, 30, 30},
                             {kText, "static_txt9", 20, 270, 200, 20},
                             {kArea, "flip_area1", 20, 20, 400, 200}};
    // Column labels every 80 units: static_txt10 at x 20, static_txt14 at 340, ending at 410
    // within the form's 440.
    for (int i = 10; i <= 14; ++i)
        w.push_back({kText, "static_txt" + std::to_string(i), 20.f + 80.f * static_cast<float>(i - 10), 240, 70, 18});
    return w;
}

std::vector<Widget> HelpRow()
{
    // The columns leave gaps of 5 and end at 395, inside the row's 400. The button reaches from y
    // 2 to 38, so rows stacked 40 apart do not touch.
    return {{kText, "static_txt1", 0, 10, 90, 18},   {kText, "static_txt2", 95, 10, 50, 18},
            {kText, "static_txt3", 150, 10, 50, 18}, {kText, "static_txt4", 205, 10, 50, 18},
            {kText, "static_txt5", 260, 10, 60, 18}, {kBtn, "currency_btn_carmine_u1", 325, 2, 70, 36}};
}

std::vector<Widget> Inviters()
{
    // The area is as wide as an InviterRow form, 300, and its height of 160 holds four rows of 40.
    std::vector<Widget> w = {{kBtn, "currency_btn_close_u21", 400, 300, 30, 30},
                             {kBtn, "currency_btn_banner4_u1", 300, 15, 110, 36},
                             {kArea, "flip_area1", 10, 60, 300, 160},
                             {kText, "static_txt5", 320, 60, 110, 200},
                             {kText, "static_txt8", 20, 300, 200, 20}};
    // Eight labels at a step of 50, from x 10 to 360; a width of 48 leaves 2 units between
    // neighbours.
    for (int i = 10; i <= 17; ++i)
        w.push_back({kText, "static_txt" + std::to_string(i), 10.f + 50.f * static_cast<float>(i - 10), 240, 48, 18});
    return w;
}

std::vector<Widget> InviterRow()
{
    return {{kText, "static_txt1", 0, 10, 90, 18}, {kText, "static_txt2", 95, 10, 60, 18},
            {kText, "static_txt3", 160, 10, 60, 18}, {kText, "static_txt4", 225, 10, 60, 18}};
}

// The button fills its 64 x 64 form, so the form's rectangle in Layouts() alone decides where it
// appears.
std::vector<Widget> HelpButton() { return {{kBtn, "mainUI_btn_qiuyuan1", 0, 0, 64, 64}}; }

// The country window's sand-field page: the boss list on the left, the boss and the hero
// in the middle over the reward strip, the information panel on the right.
std::vector<Widget> MainTab()
{
    // The edge marks stand just outside the boss list, which covers y 140 to 380: the upper one
    // starts at 382, the lower one ends at 138. The list's height of 240 is five BossRow forms of
    // 48.
    std::vector<Widget> w = {{kArea, "flip_area1", 10, 140, 200, 240},
                             {kImg, "currency_icon_up1", 100, 382, 16, 12},
                             {kImg, "currency_icon_d1", 100, 126, 16, 12},
                             {kSub, "form_boss", 220, 160, 230, 300},
                             {kSub, "form_wanjia", 460, 160, 200, 300},
                             {kText, "static_txt1", 220, 470, 110, 20},
                             {kText, "static_txt3", 340, 470, 110, 20},
                             {kText, "static_txt2", 220, 130, 440, 20},
                             {kArea, "flip_area2", 220, 30, 440, 80},
                             {kImg, "shachangbaizhan_die1", 300, 300, 80, 80},
                             {kText, "static_txt15", 300, 280, 80, 20},
                             {kBtn, "currency_btn_banner4_u1", 680, 80, 100, 36},
                             {kBtn, "currency_btn_banner4_u2", 790, 80, 100, 36},
                             {kBtn, "currency_btn_carmine_u1", 680, 30, 100, 36},
                             {kBtn, "currency_btn411", 790, 30, 100, 36}};
    // Captions and values of the information panel, top down.
    const char* const panel[] = {"static_txt14", "static_txt6", "static_txt7", "static_txt8", "static_txt11",
                                 "static_txt10", "static_txt12", "static_txt13", "static_txt5", "static_txt4"};
    // Position comes from the order of `panel`, not from the numbers in the names: static_txt14 is
    // at 480 and static_txt4, the tenth, at 480 - 9 * 34 = 174. That stays above the buttons,
    // whose upper row ends at 116.
    float y = 480;
    for (const char* name : panel) {
        w.push_back({kText, name, 680, y, 210, 20});
        y -= 34;
    }
    return w;
}

// One battle of the boss list.
std::vector<Widget> BossRow() { return {{kBtn, "currency_btn211", 0, 0, 200, 48}}; }

const Catalogue& Layouts()
{
    // Built once, on the first call, and shared by reference afterwards. The rectangles must agree
    // with the widget lists above, as nothing here checks that a widget lies inside its form.
    static const Catalogue layouts = [] {
        Catalogue l;
        l[kSandFieldAskLayout] = {Rect("form_country_shachang_ask", 300, 200, 360, 240), Ask()};
        l[kSandFieldGiftsLayout] = {Rect("form_country_shachang_jiangpin", 300, 150, 360, 250), Gifts()};
        l[kSandFieldProgressLayout] = {Rect("form_country_shachang_xinxi", 720, 200, 220, 310), Progress()};
        l[kSandFieldHelpListLayout] = {Rect("form_country_shachang_qiuyuan", 250, 120, 440, 340), HelpList()};
        l[kSandFieldHelpRowLayout] = {Rect("form_country_shachang_qiuyuan_btn", 0, 0, 400, 40), HelpRow()};
        l[kSandFieldInvitersLayout] = {Rect("form_country_shachang_zhiyuan", 250, 120, 440, 340), Inviters()};
        l[kSandFieldInviterRowLayout] = {Rect("form_country_shachang_zhiyuan_btn", 0, 0, 300, 40), InviterRow()};
        // No widgets: the form is there to receive rows, so its 10 x 10 size holds nothing of its
        // own.
        l[kSandFieldRowsLayout] = {Rect("form_itemsbar", 0, 0, 10, 10), {}};
        l[kSandFieldHelpButtonLayout] = {Rect("form_mainUI_btn_qiuyuan", 620, 420, 64, 64), HelpButton()};
        l[kSandFieldMainTabLayout] = {Rect("form_country_shachang", 0, 0, 900, 520), MainTab()};
        l[kSandFieldBossRowLayout] = {Rect("form_country_shachang_btn", 0, 0, 200, 48), BossRow()};
        return l;
    }();
    return layouts;
}

} // namespace

std::vector<std::string> SandFieldLayoutFiles() { return Files(Layouts()); }

bool SaveSandFieldLayout(const std::string& root, const std::string& file, const std::vector<std::string>& omit)
{
    return SaveOne(Layouts(), root, file, omit);
}

// Stops at the first file that fails and leaves those already written. An existing container
// counts as present if it opens for reading, even when empty; a second run therefore keeps the one
// from the first, while the other layouts are written again.
bool SaveSandFieldAssets(const std::string& root)
{
    // The rows' container is shared: one another window wrote (the bag's grid) is kept.
    const bool haveRows = std::ifstream(root + "/ui/960X640/" + kSandFieldRowsLayout).good();
    for (const std::string& file : SandFieldLayoutFiles()) {
        if (haveRows && file == kSandFieldRowsLayout)
            continue;
        if (!SaveSandFieldLayout(root, file))
            return false;
    }
    return true;
}

} // namespace uiw
