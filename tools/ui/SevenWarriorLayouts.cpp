/*
 * Describes the seven-warrior windows as widget lists in one catalogue and writes them together
 * with the pictures they use. Layouts() pairs each list with its form, and the listing and saving
 * functions read from there. The sizes of the forms depend on each other, since entries and the
 * one-key form are placed inside areas of the main window. SaveSevenWarriorAssets writes layouts
 * first, then the window's sheet, then a boss sheet per floor.
 */
#include "ui/SevenWarriorLayouts.h"

#include <fstream>

#include "ui/FlatLayout.h"
#include "ui/ImageFixture.h"

namespace uiw {

namespace {

using namespace flat;

std::vector<Widget> Main()
{
    // The floor strip is 840 wide, exactly seven Entry forms of 120, and both are 200 high. Its
    // arrows stand outside it, ending at x 26 and starting at 874 around the strip's 30 to 870.
    // "form_auto" is 380 x 110, the size of the OneKey form; change these pairs together.
    return {{kBtn, "currency_btn_close_d1", 860, 480, 36, 36},
            {kText, "static_txt_baioti", 380, 490, 140, 24},
            {kArea, "flip_area_list", 30, 270, 840, 200},
            {kImg, "currency_icon_left11", 6, 360, 20, 30},
            {kImg, "currency_icon_right11", 874, 360, 20, 30},
            {kText, "static_txt4", 30, 240, 200, 20},
            {kText, "static_txt1", 30, 200, 440, 36},
            {kText, "static_txt_gdjlbt", 30, 170, 200, 20},
            {kText, "static_txt_jbjs4", 30, 145, 200, 20},
            {kText, "static_txt_jbjs3", 240, 145, 200, 20},
            {kText, "static_txt_jbjs2", 30, 120, 200, 20},
            {kText, "static_txt_fbjsbt", 500, 240, 200, 20},
            {kText, "static_txt_fbjs", 500, 215, 200, 20},
            {kSub, "form_auto", 500, 90, 380, 110},
            {kBtn, "currency_btn214", 30, 20, 120, 40},
            {kBtn, "currency_btn411", 250, 20, 120, 40},
            {kBtn, "currency_btn212", 530, 20, 120, 40},
            {kBtn, "currency_btn211", 740, 20, 120, 40}};
}

std::vector<Widget> Entry()
{
    // The boss picture is 100 x 110, the frame size SaveSevenWarriorSheet uses. The stars are 33
    // apart and end at x 105 of 120.
    return {{kImg, "qiyao_boos11", 10, 60, 100, 110},      {kText, "static_txt_mc", 10, 175, 100, 20},
            {kText, "static_txt_sj", 10, 35, 100, 20},     {kImg, "currency_icon_fullstar1", 15, 8, 24, 24},
            {kImg, "currency_icon_fullstar2", 48, 8, 24, 24}, {kImg, "currency_icon_fullstar3", 81, 8, 24, 24}};
}

std::vector<Widget> Sweep()
{
    // The last value of a bar is the frame it draws. It has to match a name in the window's sheet,
    // here and in OneKey().
    return {{kText, "static_txt_3", 20, 80, 260, 20},
            {kBar, "currency_frame_load1", 20, 55, 260, 16, "currency_frame_load1.png"},
            {kBtn, "currency_btn_banner4_u1", 95, 10, 110, 36}};
}

std::vector<Widget> OneKey()
{
    return {{kText, "static_txt2", 10, 85, 200, 20},
            {kText, "static_txt1", 220, 85, 150, 20},
            {kBar, "currency_frame_load1", 10, 60, 360, 16, "currency_frame_load1.png"},
            {kBtn, "currency_btn411", 130, 10, 120, 40}};
}

std::vector<Widget> Search()
{
    // The boss picture is 180 x 180, as large as the single frame of a boss sheet.
    return {{kBtn, "currency_btn_close_u1", 400, 300, 30, 30}, {kImg, "boss_die", 20, 120, 180, 180},
            {kText, "static_txt1", 220, 280, 160, 20},         {kText, "static_txt4", 380, 280, 40, 20},
            {kText, "static_txt3", 220, 230, 200, 40},         {kText, "static_txt2", 220, 190, 160, 20},
            {kText, "static_txt5", 380, 190, 40, 20},          {kBtn, "over1", 260, 20, 120, 40}};
}

const Catalogue& Layouts()
{
    // The lambda runs on the first call only; later calls return the same catalogue.
    static const Catalogue layouts = [] {
        Catalogue l;
        l[kSevenWarriorMainLayout] = {Rect("form_qiyao_main", 30, 60, 900, 520), Main()};
        l[kSevenWarriorEntryLayout] = {Rect("form_qiyao_list", 0, 0, 120, 200), Entry()};
        l[kSevenWarriorSweepLayout] = {Rect("form_qiyao_sweep", 330, 250, 300, 110), Sweep()};
        l[kSevenWarriorOneKeyLayout] = {Rect("form_qiyao_auto_form", 0, 0, 380, 110), OneKey()};
        l[kSevenWarriorSearchLayout] = {Rect("form_qiyao_sousuo", 250, 120, 440, 340), Search()};
        // Empty on purpose, with the same form name and size as the sand-field container under the
        // same file name, so either window can use what the other wrote.
        l[kSevenWarriorRowsLayout] = {Rect("form_itemsbar", 0, 0, 10, 10), {}};
        return l;
    }();
    return layouts;
}

} // namespace

std::vector<std::string> SevenWarriorLayoutFiles() { return Files(Layouts()); }

bool SaveSevenWarriorLayout(const std::string& root, const std::string& file, const std::vector<std::string>& omit)
{
    return SaveOne(Layouts(), root, file, omit);
}

bool SaveSevenWarriorSheet(const std::string& root)
{
    std::vector<std::string> names;
    // The frame names carry the floor number, from qiyao_boos1.png to qiyao_boos7.png.
    for (int floor = 1; floor <= 7; ++floor)
        names.push_back("qiyao_boos" + std::to_string(floor) + ".png");
    names.push_back("currency_warning.png");
    names.push_back("currency_frame_load1.png");
    return SaveBytes(root + "/ui/qiyao.pvr", TinyImage(800, 120)) &&
           SaveText(root + "/ui/qiyao.plist", SheetPlist("qiyao.pvr", FrameStrip(names, 100, 110)));
}

// Floor 3 gives "bow/boss_die_3.pvr.ccz" and "bow/boss_die_3.plist". The plist names its texture
// without the folder, as both lie side by side. The number is not checked: any value just becomes
// part of the names.
bool SaveSevenWarriorBossSheet(const std::string& root, int floor)
{
    const std::string n = std::to_string(floor);
    return SaveBytes(root + "/bow/boss_die_" + n + ".pvr.ccz", TinyImage(180, 180)) &&
           SaveText(root + "/bow/boss_die_" + n + ".plist",
                    SheetPlist("boss_die_" + n + ".pvr.ccz", FrameStrip({"boss_die_" + n + ".png"}, 180, 180)));
}

// Any failure ends the run at once with false, and files written up to then stay. Without a
// container already there, a full run writes six layouts, two sheet files and fourteen boss files.
bool SaveSevenWarriorAssets(const std::string& root)
{
    // The rows' container is shared: one another window wrote is kept.
    const bool haveRows = std::ifstream(root + "/ui/960X640/" + kSevenWarriorRowsLayout).good();
    // Each layout is saved whole, as no omit list is passed on.
    for (const std::string& file : SevenWarriorLayoutFiles()) {
        if (haveRows && file == kSevenWarriorRowsLayout)
            continue;
        if (!SaveSevenWarriorLayout(root, file))
            return false;
    }
    if (!SaveSevenWarriorSheet(root))
        return false;
    for (int floor = 1; floor <= 7; ++floor)
        if (!SaveSevenWarriorBossSheet(root, floor))
            return false;
    return true;
}

} // namespace uiw
