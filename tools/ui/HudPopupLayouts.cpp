/*
 * Writes the HUD's popup windows and the picture sheets that go with them. The layout functions
 * list widgets and pass them to the local Write, which points the bars at their shared frame
 * before the form is saved. The sheet functions gather frame names, and Sheet lays them out in one
 * strip and saves the picture and its plist. The two halves meet by name: the streak and combo
 * bars need the frame that WriteCounterSheet adds. WriteHudPopupAssets runs them all except the
 * item pictures, which depend on the ids the caller wants to show.
 */
#include "ui/HudPopupLayouts.h"

#include <algorithm>

#include "ui/FlatLayout.h"
#include "ui/ImageFixture.h"
#include "ui/UiWriter.h"

namespace uiw {

namespace {

using namespace flat;

// A root form at (x, y) of the widgets that are not omitted, in order.
bool Write(const std::string& path, const std::string& root, float x, float y, float w, float h,
           std::vector<Widget> widgets, const std::vector<std::string>& omit)
{
    // The widgets come by value, so the caller's list stays as it was. The name must match the one
    // WriteCounterSheet adds, and it replaces whatever image a bar was given.
    for (Widget& wd : widgets)
        if (wd.kind == kBar)
            wd.image = "lianzhan_bar.png";
    return flat::WriteFlat(path, flat::Rect(root, x, y, w, h), widgets, omit);
}

std::string Folder(const std::string& path)
{
    const std::string::size_type slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool Sheet(const std::string& plistPath, const std::string& image, const std::vector<std::string>& names, int w,
           int h)
{
    const std::vector<SheetFrame> frames = FrameStrip(names, w, h);
    const int x = w * static_cast<int>(names.size());
    // An empty list gives width 0, which is raised to 1 so that the picture keeps a valid size;
    // WriteItemPictureSheet without ids ends up here. The picture is saved first, so if that fails
    // the plist naming it is not written.
    return SaveBytes(Folder(plistPath) + image, TinyImage(static_cast<uint32_t>(x > 0 ? x : 1),
                                                          static_cast<uint32_t>(h))) &&
           SaveText(plistPath, SheetPlist(image, frames));
}

std::vector<std::string> DigitFrames(const char* prefix)
{
    std::vector<std::string> out;
    for (int d = 0; d <= 9; ++d)
        out.push_back(std::string(prefix) + std::to_string(d) + ".png");
    return out;
}

} // namespace

bool WriteNewEquipLayout(const std::string& path, const std::vector<std::string>& omit)
{
    // The yellow and blue pictures lie exactly on the icon but give its side as a plain 64, so a
    // change of kNewEquipIconSide has to be made there too. The currency_no_2 pictures and the
    // lock also fall inside the icon's square (x 40 to 104, y 120 to 184) and follow it in the
    // list.
    std::vector<Widget> w = {{kBtn, "currency_btn_close_u1", 320, 200, 30, 30},
                             {kBtn, "currency_btn_banner_u1", 120, 10, 120, 36},
                             {kIco, "icon_scdj", kNewEquipIconX, kNewEquipIconY, kNewEquipIconSide, kNewEquipIconSide},
                             {kText, "static_txt_sx", 120, 120, 200, 16},
                             {kText, "static_txt_newietmmc", 120, 160, 200, 16},
                             {kImg, "currency_no_2_01", 44, 160, 12, 16},
                             {kImg, "currency_no_2_11", 56, 160, 12, 16},
                             {kImg, "currency_item_yellow1", kNewEquipIconX, kNewEquipIconY, 64, 64},
                             {kImg, "currency_item_blue1", kNewEquipIconX, kNewEquipIconY, 64, 64},
                             {kImg, "currency_item_lock1", 90, 120, 14, 14},
                             {kImg, "currency_icon_add1", 120, 80, 14, 14},
                             {kImg, "currency_icon_add2", 140, 80, 14, 14},
                             {kImg, "currency_print_zhandoulizongzhi1", 120, 60, 60, 16},
                             {kText, "static_txt_ts", 20, 50, 300, 16}};
    // Six pictures of 14 px stand edge to edge from x = 190 to 274, starting 10 px after the label
    // that ends at 120 + 60 = 180.
    float x = 190;
    for (const char* name : {"currency_bloodnum_01", "currency_bloodnum_11", "currency_bloodnum_21",
                             "currency_bloodnum_31", "currency_bloodnum_41", "currency_bloodnum_51"}) {
        w.push_back({kImg, name, x, 60, 14, 18});
        x += 14;
    }
    return Write(path, "form_newitem_zb", 560, 80, 360, 240, w, omit);
}

bool WriteNewItemLayout(const std::string& path, const std::vector<std::string>& omit)
{
    return Write(path, "form_newitem", kNewItemX, kNewItemY, 300, 200,
                 {{kBtn, "currency_btn_close_u1", 260, 160, 30, 30},
                  {kBtn, "currency_btn_banner_u1", 100, 10, 120, 36},
                  {kIco, "icon_scdj", kNewItemIconX, kNewItemIconY, kNewItemIconSide, kNewItemIconSide},
                  {kIco, "icon_scwz", 110, 110, 120, 30},
                  {kText, "static_txt_newietmmc", 110, 90, 160, 16}},
                 omit);
}

bool WriteLevelUpLayout(const std::string& path, const std::vector<std::string>& omit)
{
    // The names do not follow the places: _11 stands in the hundreds, _01 in the tens and _02 in
    // the units. The steps of kBannerDigitX equal the digit width, so the digits touch; change the
    // two together.
    return Write(path, "form_main_upgrade", kBannerX, kBannerY, 300, kBannerHeight,
                 {{kImg, "currency_num_levelup_11", kBannerDigitX[0], 30, kBannerDigitWidth, 50},
                  {kImg, "currency_num_levelup_01", kBannerDigitX[1], 30, kBannerDigitWidth, 50},
                  {kImg, "currency_num_levelup_02", kBannerDigitX[2], 30, kBannerDigitWidth, 50}},
                 omit);
}

bool WriteKillStreakLayout(const std::string& path, const std::vector<std::string>& omit)
{
    return Write(path, "form_main_lianzhan", kStreakX, kStreakY, 200, kCounterHeight,
                 {{kBar, "mainUI_jindutiao_lianzhan1", 10, 2, 180, 6},
                  {kIco, "icon", kCounterIconX, kCounterIconY, 20, 30}},
                 omit);
}

bool WriteBossComboLayout(const std::string& path, const std::vector<std::string>& omit)
{
    // The same widgets as the kill streak under another form name. The windows start 60 px apart
    // (400 and 460) and are 50 high, so both fit on the screen at once.
    return Write(path, "form_main_lianji", kComboX, kComboY, 200, kCounterHeight,
                 {{kBar, "mainUI_jindutiao_lianzhan1", 10, 2, 180, 6},
                  {kIco, "icon", kCounterIconX, kCounterIconY, 20, 30}},
                 omit);
}

bool WriteGuideMaskLayout(const std::string& path)
{
    return Write(path, "form_hintmap_huadong", 0, 0, 10, 10, {}, {});
}

bool WriteCounterSheet(const std::string& plistPath)
{
    std::vector<std::string> names = DigitFrames("currency_num_levelup_");
    // The bar shares the digits' strip and cell size: eleven frames of 18 by 24 make a picture of
    // 198 by 24.
    names.push_back("lianzhan_bar.png");
    return Sheet(plistPath, "mainUI_lianzhan.vimg", names, kCounterDigitWidth, 24);
}

bool WriteLevelUpSheet(const std::string& plistPath)
{
    // The frame names are the counter sheet's, at 36 by 48 instead of 18 by 24. A digit's name
    // alone therefore does not tell which sheet it comes from.
    return Sheet(plistPath, "mainUI_shengji.vimg", DigitFrames("currency_num_levelup_"), kBannerDigitFrameWidth, 48);
}

bool WriteNewItemSheet(const std::string& plistPath)
{
    return Sheet(plistPath, "newitem.vimg", {"newitem_back.png", "notice_1.png", "notice_2.png"}, 20, 20);
}

bool WriteItemPictureSheet(const std::string& plistPath, const std::vector<int>& ids)
{
    std::vector<std::string> names;
    // Ids are taken as they come: 5 and 12 give "item_5.png" and "item_12.png" in a 32 by 16
    // picture, and an id listed twice gives two frames of one name.
    for (int id : ids)
        names.push_back("item_" + std::to_string(id) + ".png");
    return Sheet(plistPath, "hud_items.vimg", names, 16, 16);
}

bool WriteGuideFrame(const std::string& path)
{
    return SaveBytes(path, CczWrap(PvrV2Header(64, 64, 0x12)));
}

bool WriteHudPopupAssets(const std::string& root, const std::string& resolution)
{
    // The resolution picks the folder of the layouts alone; the sheets and the guide picture go
    // straight into "ui/".
    const std::string ui = root + "/ui/" + resolution + "/";
    return WriteNewEquipLayout(ui + "newitem_zb.ui") && WriteNewItemLayout(ui + "newitem.ui") &&
           WriteLevelUpLayout(ui + "main_upgrade.ui") && WriteKillStreakLayout(ui + "main_lianzhan.ui") &&
           WriteBossComboLayout(ui + "main_lianji.ui") && WriteGuideMaskLayout(ui + "hintmap_huadong.ui") &&
           WriteCounterSheet(root + "/ui/mainUI_lianzhan.plist") && WriteLevelUpSheet(root + "/ui/mainUI_shengji.plist") &&
           WriteNewItemSheet(root + "/ui/newitem.plist") && WriteGuideFrame(root + "/ui/yindao_kecaozuo.pvr.ccz");
}

} // namespace uiw
