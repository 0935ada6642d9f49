/*
 * Describes five zone windows as flat widget lists and saves them through the helpers of
 * FlatLayout.h. Each builder returns one window's widgets as kind, name, x, y, width and height,
 * and Layouts pairs that list with the form's name and rectangle under the file name. The public
 * functions only pass this one catalogue on, so listing, saving one and saving all work from the
 * same entries.
 */
#include "ui/ZoneLayouts.h"

#include "ui/FlatLayout.h"

namespace uiw {

namespace {

using namespace flat;

std::vector<Widget> BullNotice()
{
    return {{kBtn, "currency_btn_close_u1", 330, 200, 30, 30},
            {kText, "static_txt_xx", 20, 190, 200, 20},
            {kText, "static_txt_nr", 20, 90, 320, 80},
            {kBtn, "currency_btn_banner2_d3", 130, 20, 100, 36}};
}

std::vector<Widget> AutoReward()
{
    // The button fills the whole 64 x 64 form; the count's box ends at 44 + 20 = 64, flush with
    // the form's edge in both directions.
    return {{kBtn, "bagmail_icon201", 0, 0, 64, 64}, {kText, "static_txt_cs", 44, 44, 20, 20}};
}

std::vector<Widget> TeamNotice()
{
    std::vector<Widget> w = {{kBtn, "currency_btn_close_u1", 460, 330, 30, 30},
                             {kBtn, "currency_btn_bangzhu_u1", 420, 330, 30, 30},
                             {kText, "static_txt_bt", 150, 330, 200, 20},
                             {kText, "static_txt_mc", 20, 290, 100, 16},
                             {kText, "static_txt_wjmc", 130, 290, 100, 16},
                             {kText, "static_txt_dj", 240, 290, 100, 16},
                             {kText, "static_txt_zt", 350, 290, 100, 16},
                             {kText, "static_txt_ts", 20, 90, 460, 16},
                             {kText, "static_txt_tz", 20, 64, 460, 20},
                             {kBtn, "currency_btn411", 60, 10, 100, 36},
                             {kBtn, "currency_btn412", 200, 10, 100, 36},
                             {kBtn, "currency_btn413", 340, 10, 100, 36}};
    // Rows step by 30 from the headings at y 290: row 1 is at 260, row 4 at 170. Columns belong to
    // the headings by x, so static_txt_mc_N goes with static_txt_wjmc at x 130, not with
    // static_txt_mc at x 20.
    for (int row = 1; row <= 4; ++row) {
        const float y = 290.f - 30.f * static_cast<float>(row);
        const std::string n = std::to_string(row);
        w.push_back({kText, "static_txt_mc_" + n, 130, y, 100, 16});
        w.push_back({kText, "static_txt_dj_" + n, 240, y, 100, 16});
        w.push_back({kText, "static_txt_zt_" + n, 350, y, 100, 16});
    }
    return w;
}

std::vector<Widget> SwordHud()
{
    // After the first text, each label at x 10 is followed by its value at x 120 with the same y,
    // so moving a row means changing both entries.
    return {{kText, "static_txt_ms", 10, 170, 190, 40},      {kText, "static_txt_fbjd", 10, 140, 100, 16},
            {kText, "static_txt_fbjdbfb", 120, 140, 80, 16}, {kText, "static_txt_jjsmsy", 10, 110, 100, 16},
            {kText, "static_txt_jjsmsysz", 120, 110, 80, 16}, {kText, "static_txt_sybc", 10, 80, 100, 16},
            {kText, "static_txt_sybcsz", 120, 80, 80, 16}};
}

std::vector<Widget> BaGuaHud()
{
    std::vector<Widget> w;
    // Steps of 24 place the texts at 130, 106, 82, 58 and 34, inside the form's height of 150.
    float y = 130;
    for (const char* name : {"static_txt1", "static_txt2", "static_txt3", "static_txt4", "static_txt5"}) {
        w.push_back({kText, name, 10, y, 190, 16});
        y -= 24;
    }
    return w;
}

const Catalogue& Layouts()
{
    // The lambda runs once, on the first call, which lets the catalogue be filled step by step and
    // still be const afterwards.
    static const Catalogue layouts = [] {
        Catalogue l;
        l[kZoneBullNoticeLayout] = {Rect("form_huodongtishi", 300, 200, 360, 240), BullNotice()};
        l[kZoneAutoRewardLayout] = {Rect("form_zone_mail_xiaoxi", 700, 400, 64, 64), AutoReward()};
        l[kZoneTeamNoticeLayout] = {Rect("form_party_zone", 230, 140, 500, 370), TeamNotice()};
        l[kSwordHudLayout] = {Rect("form_sxjz", 740, 300, 210, 220), SwordHud()};
        l[kBaGuaHudLayout] = {Rect("form_xtbg", 740, 340, 210, 150), BaGuaHud()};
        return l;
    }();
    return layouts;
}

} // namespace

// Files, SaveOne and SaveAll need no prefix here because the using directive for flat, though
// written inside the unnamed namespace, also reaches the enclosing one.
std::vector<std::string> ZoneLayoutFiles() { return Files(Layouts()); }

bool SaveZoneLayout(const std::string& root, const std::string& file, const std::vector<std::string>& omit)
{
    return SaveOne(Layouts(), root, file, omit);
}

bool SaveZoneAssets(const std::string& root) { return SaveAll(Layouts(), root); }

} // namespace uiw
