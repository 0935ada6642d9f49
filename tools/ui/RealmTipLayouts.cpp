/*
 * Describes three tip windows as flat widget lists and saves them, plus a one-frame sheet for the
 * bless bar. Each list function returns the widgets of one window, and Layouts pairs that list
 * with the window's form under its file name. The public functions pass this catalogue to the
 * helpers in `flat`, which do the listing and saving.
 */
#include "ui/RealmTipLayouts.h"

#include "ui/FlatLayout.h"
#include "ui/ImageFixture.h"

namespace uiw {

namespace {

using flat::Widget;

std::vector<Widget> BlessTip()
{
    // The bar lies inside its ground with a margin of 2 on each side, and is the one widget here
    // that names a picture, the frame SaveRealmTipSheet writes.
    std::vector<Widget> w = {{flat::kImg, "currency_frame_loadground1", 20, 300, 320, 24},
                             {flat::kBar, "currency_frame_load1", 22, 302, 316, 20, kRealmBlessBarFrame},
                             {flat::kText, "static_txt9", 140, 330, 80, 24},
                             {flat::kText, "static_txt_wzxx", 20, 360, 320, 24}};
    for (int n = 1; n <= 6; ++n)
        w.push_back({flat::kText, "static_txt_" + std::to_string(n), 20, 280.f - n * 36.f, 320, 34});
    w.push_back({flat::kBtn, "mounts_btn_jxjj_u1", 40, 10, 110, 50});
    w.push_back({flat::kBtn, "mounts_btn_shzs_u1", 210, 10, 110, 50});
    return w;
}

std::vector<Widget> StarMapTip()
{
    std::vector<Widget> w = {{flat::kText, "static_txt_xtmc", 20, 340, 220, 24},
                             {flat::kBtn, "currency_btn_close_u1", 260, 340, 36, 36},
                             {flat::kText, "static_txt_jhzt", 20, 312, 260, 24},
                             {flat::kText, "static_txt_ts01", 20, 284, 260, 24}};
    // Each pass adds a pair on one line, "static_txt_sx01" and "static_txt_sz01" at y = 260 first,
    // the seventh at 116.
    for (int n = 1; n <= 7; ++n) {
        const float y = 284.f - n * 24.f;
        const std::string s = "0" + std::to_string(n);
        w.push_back({flat::kText, "static_txt_sx" + s, 20, y, 120, 22});
        w.push_back({flat::kText, "static_txt_sz" + s, 150, y, 120, 22});
    }
    w.push_back({flat::kText, "static_txt_jn01", 20, 86, 260, 22});
    w.push_back({flat::kText, "static_txt_jn02", 20, 62, 260, 22});
    w.push_back({flat::kText, "static_txt_ts02", 20, 10, 260, 44});
    return w;
}

std::vector<Widget> ZhenQiPath()
{
    std::vector<Widget> w = {{flat::kBtn, "currency_btn_close_u21", 380, 360, 36, 36},
                             {flat::kText, "static_txt1", 20, 360, 340, 30}};
    // The button number trails the text number by one, as "static_txt1" has no button beside it: n
    // = 2 pairs "static_txt2" with "currency_btn311" at y = 312.
    for (int n = 2; n <= 8; ++n) {
        const float y = 360.f - (n - 1) * 48.f;
        w.push_back({flat::kText, "static_txt" + std::to_string(n), 20, y, 260, 40});
        w.push_back({flat::kBtn, "currency_btn31" + std::to_string(n - 1), 300, y, 100, 40});
    }
    return w;
}

const flat::Catalogue& Layouts()
{
    // The lambda runs once, on the first call; later calls share the finished catalogue.
    static const flat::Catalogue layouts = [] {
        flat::Catalogue l;
        l[kRealmBlessTipLayout] = {flat::Rect("form_wushustate_jinjie_tips", 300, 120, 360, 400), BlessTip()};
        l[kStarMapTipLayout] = {flat::Rect("form_skill_lyxf_tips", 0, 0, 300, 380), StarMapTip()};
        l[kZhenQiPathLayout] = {flat::Rect("form_wushustate_zhenqihuoqutujing", 270, 120, 420, 400), ZhenQiPath()};
        return l;
    }();
    return layouts;
}

} // namespace

std::vector<std::string> RealmTipLayoutFiles() { return flat::Files(Layouts()); }

bool SaveRealmTipLayout(const std::string& root, const std::string& file, const std::vector<std::string>& omit)
{
    return flat::SaveOne(Layouts(), root, file, omit);
}

bool SaveRealmTipSheet(const std::string& root)
{
    // The frame is as large as the image saved below, 64 by 16, so the two sizes have to change
    // together.
    SheetFrame bar;
    bar.name = kRealmBlessBarFrame;
    bar.w = 64;
    bar.h = 16;
    return SaveBytes(root + "/ui/realmtips.vimg", TinyImage(64, 16)) &&
           SaveText(root + "/" + kRealmTipSheet, SheetPlist("realmtips.vimg", {bar}));
}

bool WriteRealmTipAssets(const std::string& root)
{
    // The sheet is written only after all layouts were saved.
    return flat::SaveAll(Layouts(), root) && SaveRealmTipSheet(root);
}

} // namespace uiw
