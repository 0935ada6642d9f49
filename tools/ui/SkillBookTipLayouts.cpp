/*
 * Describes the tip windows of the skill book as flat widget lists and writes them by file name.
 * Layouts() holds a form rectangle and its widgets for each file, and flat::SaveOne writes from
 * that map. One more file belongs to the set but is written by SaveSkillTipLayout, so the file
 * list and the save function both treat it apart from the map.
 */
#include "ui/SkillBookTipLayouts.h"

#include <map>

#include "ui/FlatLayout.h"
#include "ui/SkillTipLayouts.h"

namespace uiw {

namespace {

using flat::Widget;

// Deliberately has no entry in Layouts(): SaveSkillBookTipLayout checks for this name before it
// turns to the map.
const char* const kSharedContent = "activesskilltipsflip.ui";

using TipLayout = flat::Layout;

// The left part of the 600 wide form holds the skill's icon, texts and scroll area; the loop fills
// the part from x 300 on with ten slots.
std::vector<Widget> ActiveTip()
{
    std::vector<Widget> w = {{flat::kArea, "flip_area", 20, 40, 260, 200},
                             {flat::kImg, "currency_icon_up1", 140, 245, 20, 10},
                             {flat::kImg, "currency_icon_d2", 140, 25, 20, 10},
                             {flat::kIco, "icon", 20, 320, 60, 60},
                             {flat::kBtn, "currency_btn_close_u1", 560, 360, 36, 36},
                             {flat::kText, "namelevel_txt", 90, 340, 180, 30},
                             {flat::kText, "skilltype_txt", 90, 310, 180, 30},
                             {flat::kText, "intro_txt", 300, 360, 240, 30}};
    // Two columns of five slots, filled downward. Slot 7 is in the second column at x 450, one
    // step down: y = 290 - (6 % 5) * 60 = 230.
    for (int n = 1; n <= 10; ++n) {
        const float x = n <= 5 ? 300.f : 450.f;
        const float y = 290.f - static_cast<float>((n - 1) % 5) * 60.f;
        const std::string s = std::to_string(n);
        // The slot number stands in the middle of two of the names: slot 7 has "icon7",
        // "num_txt7", "register7_txt" and "register7_txt1", where the last 1 is fixed and not a
        // slot number. The texts start 52 right of the slot, clear of the 50 wide icon, and end at
        // 142, within the column step of 150.
        w.push_back({flat::kIco, "icon" + s, x, y, 50, 50});
        w.push_back({flat::kText, "num_txt" + s, x + 52, y + 30, 20, 20});
        w.push_back({flat::kText, "register" + s + "_txt", x + 72, y + 30, 70, 20});
        w.push_back({flat::kText, "register" + s + "_txt1", x + 52, y, 90, 20});
    }
    return w;
}

// Shared by the file list and the save function; returned by reference, so the map is not copied
// per call.
const std::map<std::string, TipLayout>& Layouts()
{
    // The lambda runs once, on the first call, since it initializes a function-local static. It is
    // there because the ring and active tips need loops, which a plain initializer list cannot
    // hold.
    static const std::map<std::string, TipLayout> layouts = [] {
        std::map<std::string, TipLayout> l;
        l["activeskilltips.ui"] = {flat::Rect("form_activeskilltips", 180, 120, 600, 400), ActiveTip()};
        l["passiveskilltips.ui"] = {flat::Rect("form_passiveskilltips", 330, 170, 300, 300),
                                    {{flat::kBtn, "currency_btn_close_u1", 260, 260, 36, 36},
                                     {flat::kIco, "icon", 20, 220, 60, 60},
                                     {flat::kText, "namelevel_txt", 90, 240, 160, 30},
                                     {flat::kText, "skilltype_txt", 90, 210, 160, 30},
                                     {flat::kText, "intro_txt1", 20, 170, 260, 30},
                                     {flat::kText, "intro_txt", 20, 20, 260, 140}}};
        l["skillbtn.ui"] = {flat::Rect("form_skillbtn", 0, 0, 400, 80),
                            {{flat::kIco, "icon", 10, 10, 60, 60},
                             {flat::kText, "skillname_txt", 80, 45, 100, 25},
                             {flat::kText, "level_txt", 80, 15, 40, 25},
                             {flat::kText, "skilllevel_txt", 120, 15, 40, 25},
                             {flat::kText, "skilllevelno_txt", 160, 15, 30, 25},
                             {flat::kText, "shortnum_txt", 190, 15, 20, 25},
                             {flat::kText, "skilltip_txt", 210, 10, 200, 60},
                             {flat::kBtn, "currency_btn_banner3_d1", 310, 20, 80, 40}}};
        // Label and value pairs share a y: labels start at x 20 and end at 160, values start at
        // 170. The rows are 30 apart, and "intro_txt" and "requird_txt" take the full width
        // instead.
        l["levelup.ui"] = {flat::Rect("form_levelup", 320, 170, 320, 300),
                           {{flat::kText, "intro_txt", 20, 260, 280, 30},
                            {flat::kText, "levelupto_txt", 20, 230, 140, 30},
                            {flat::kText, "nextlevel_txt", 170, 230, 130, 30},
                            {flat::kText, "requird_txt", 20, 200, 280, 30},
                            {flat::kText, "levelrequired_txt", 20, 170, 140, 30},
                            {flat::kText, "levelrequiednum_txt", 170, 170, 130, 30},
                            {flat::kText, "zhenqirequired_txt", 20, 140, 140, 30},
                            {flat::kText, "zhenqirequirednum_txt", 170, 140, 130, 30},
                            {flat::kText, "tongbirequired_txt", 20, 110, 140, 30},
                            {flat::kText, "tongbirequirednum_txt", 170, 110, 130, 30},
                            {flat::kText, "probability_txt", 20, 80, 140, 30},
                            {flat::kText, "probabilitynum_txt", 170, 80, 130, 30},
                            {flat::kBtn, "levelup_btn", 30, 20, 110, 40},
                            {flat::kBtn, "cancel_btn", 180, 20, 110, 40}}};
        l["wedding_skill_tips.ui"] = {flat::Rect("form_wedding_buff", 0, 0, 300, 120),
                                      {{flat::kText, "static_txt1", 10, 10, 280, 100}}};
        std::vector<Widget> ring = {{flat::kBtn, "currency_btn_close_u21", 260, 200, 36, 36},
                                    {flat::kIco, "icon1", 10, 170, 60, 60},
                                    {flat::kText, "static_txt1", 80, 200, 170, 30}};
        // Seven lines of 22 below the icon, which starts at y 170: "static_txt3" is at 170 - 22 =
        // 148 and "static_txt9" at 170 - 7 * 22 = 16. The names go from 1 straight to 3.
        for (int n = 3; n <= 9; ++n)
            ring.push_back({flat::kText, "static_txt" + std::to_string(n), 10, 170.f - (n - 2) * 22.f, 280, 22});
        l["wedding_ringskill.ui"] = {flat::Rect("form_wedding_ringskill", 0, 0, 300, 240), ring};
        l["wedding_actskill.ui"] = {flat::Rect("form_wedding_actskill", 330, 140, 300, 360),
                                    {{flat::kArea, "flip_area", 20, 40, 260, 200},
                                     {flat::kText, "namelevel_txt", 90, 300, 160, 30},
                                     {flat::kText, "skilltype_txt", 90, 270, 160, 30},
                                     {flat::kIco, "icon", 20, 280, 60, 60},
                                     {flat::kBtn, "currency_btn_close_u1", 260, 320, 36, 36}}};
        return l;
    }();
    return layouts;
}

} // namespace

// The map's files come first, sorted by name; the shared one is appended because the map does not
// know it.
std::vector<std::string> SkillBookTipLayoutFiles()
{
    std::vector<std::string> files;
    for (const auto& entry : Layouts())
        files.push_back(entry.first);
    files.push_back(kSharedContent);
    return files;
}

// The comparison has to come first, as the map has no entry for the shared file. In both branches
// `omit` is passed on unchanged.
bool SaveSkillBookTipLayout(const std::string& root, const std::string& file, const std::vector<std::string>& omit)
{
    if (file == kSharedContent)
        return SaveSkillTipLayout(root, file, omit);
    return flat::SaveOne(Layouts(), root, file, omit);
}

// Writes the files in the order of the list, so the shared one is last, and gives up at the first
// failure without removing what was already written.
bool SaveSkillBookTipLayouts(const std::string& root)
{
    for (const std::string& file : SkillBookTipLayoutFiles())
        if (!SaveSkillBookTipLayout(root, file))
            return false;
    return true;
}

} // namespace uiw
