/*
 * Keeps the skill tip layouts in one table, from file name to form rectangle and widgets, and
 * writes the skill picture sheet. Layouts builds the table on its first call, and the three public
 * layout functions pass it to the helpers of flat, so a new tip needs just a new entry there. Tips
 * that look alike share their rectangle, close button or rows. SaveSkillIconSheet stands apart
 * from the table, but it supplies the gauge picture that VariantRows names, so the two must agree
 * on that name.
 */
#include "ui/SkillTipLayouts.h"

#include <map>

#include "ui/FlatLayout.h"
#include "ui/ImageFixture.h"

namespace uiw {

namespace {

using flat::Widget;

using TipLayout = flat::Layout;

// Builds the rows of a mount tip variant. Each row has a fixed place, so a group left out leaves a
// gap and the others do not move up. With all the groups the rows go down from 290 to 0. Three
// rows are always there: "neili_txt", "static_txt_nr" and "static_txt_ts".
std::vector<Widget> VariantRows(bool second, bool progress, bool next)
{
    std::vector<Widget> rows = {{flat::kText, "neili_txt", 10, 260, 240, 30},
                                {flat::kText, "static_txt_nr", 10, 200, 240, 60}};
    if (next)
        rows.push_back({flat::kText, "static_txt_nr2", 10, 170, 240, 30});
    if (second) {
        rows.push_back({flat::kText, "static_txt_mc", 10, 140, 240, 30});
        rows.push_back({flat::kText, "static_txt_ms", 10, 90, 240, 50});
    }
    if (progress) {
        rows.push_back({flat::kText, "static_txt_jnjy", 10, 60, 100, 30});
        // The gauge is 140 wide, like its frame in the sheet, and the two texts below it share
        // that width as 80 + 60.
        rows.push_back({flat::kBar, "currency_frame_load1", 110, 60, 140, 20, "skilltip_bar.png"});
        rows.push_back({flat::kText, "static_txt_sz", 110, 40, 80, 20});
        rows.push_back({flat::kText, "static_txt_szbfb", 190, 40, 60, 20});
    }
    rows.push_back({flat::kText, "static_txt_ts", 10, 0, 240, 30});
    return rows;
}

const std::map<std::string, TipLayout>& Layouts()
{
    // A function static is built once and lives to the end of the program, so the returned
    // reference stays valid. The lambda lets the table be const after it is filled.
    static const std::map<std::string, TipLayout> layouts = [] {
        std::map<std::string, TipLayout> l;
        // The four tips of 300 x 360 share this rectangle and the close button; a change to either
        // moves all four.
        const Common tip = flat::Rect("form_tips", 330, 140, 300, 360);
        const Widget close = {flat::kBtn, "currency_btn_close_u1", 260, 320, 36, 36};
        // The list covers y 40 to 240. One mark lies above it at 245 and the other below it, from
        // 25 to 35, both centred on the list at x 150.
        l["horseweapon_skilltip.ui"] = {tip,
                                        {{flat::kArea, "flip_area", 20, 40, 260, 200},
                                         {flat::kIco, "icon", 20, 280, 60, 60},
                                         close,
                                         {flat::kText, "namelevel_txt", 90, 300, 160, 30},
                                         {flat::kText, "skilltype_txt", 90, 270, 160, 30},
                                         {flat::kImg, "currency_icon_up1", 140, 245, 20, 10},
                                         {flat::kImg, "currency_icon_d1", 140, 25, 20, 10}}};
        // As wide as the 260 list that shows it, but 320 high against 200, so it has something to
        // scroll. Each caption at x 0 has its value at x 130 on the same line.
        l["activesskilltipsflip.ui"] = {flat::Rect("form_flip", 0, 0, 260, 320),
                                        {{flat::kText, "neili_txt", 0, 290, 120, 30},
                                         {flat::kText, "neilinum_txt", 130, 290, 120, 30},
                                         {flat::kText, "colddown_txt", 0, 260, 120, 30},
                                         {flat::kText, "colddownnum_txt", 130, 260, 120, 30},
                                         {flat::kText, "addattack_txt", 0, 230, 120, 30},
                                         {flat::kText, "addattacknum_txt", 130, 230, 120, 30},
                                         {flat::kText, "superattack_txt", 0, 200, 120, 30},
                                         {flat::kText, "superattacknum_txt", 130, 200, 120, 30},
                                         {flat::kText, "intro_txt", 0, 0, 250, 190}}};
        l["horseweapon_activityskilltip.ui"] = {tip,
                                                {{flat::kIco, "icon_tbmc", 20, 280, 60, 60},
                                                 close,
                                                 {flat::kText, "namelevel_txt", 90, 300, 160, 30},
                                                 {flat::kText, "skilltype_txt", 90, 270, 160, 30},
                                                 {flat::kText, "static_txt6", 20, 200, 260, 60},
                                                 {flat::kText, "static_txt7", 20, 160, 260, 30},
                                                 {flat::kText, "static_txt10", 20, 20, 260, 130}}};
        l["horseweapon_passiveskilltip.ui"] = {tip,
                                               {{flat::kIco, "icon", 20, 280, 60, 60},
                                                close,
                                                {flat::kText, "namelevel_txt", 90, 300, 160, 30},
                                                {flat::kText, "skilltype_txt", 90, 270, 160, 30},
                                                {flat::kText, "intro_txt", 20, 20, 260, 230}}};
        // Here "skilltype_txt" is the upper line and "namelevel_txt" the lower one, the reverse of
        // the "horseweapon" tips. The marks have names of their own too.
        l["player_mounts_tips.ui"] = {tip,
                                      {{flat::kIco, "icon_tbmc", 20, 280, 60, 60},
                                       close,
                                       {flat::kText, "skilltype_txt", 90, 300, 160, 30},
                                       {flat::kText, "namelevel_txt", 90, 270, 160, 30},
                                       {flat::kArea, "flip_area", 20, 40, 260, 200},
                                       {flat::kImg, "currency_icon_u11", 140, 245, 20, 10},
                                       {flat::kImg, "currency_icon_d11", 140, 25, 20, 10}}};
        const Common variant = flat::Rect("form_variant", 0, 0, 260, 300);
        // The flags are second, progress, next, in that order, while the rows are added with next
        // first. The "_yzsxfd" variant with true, false, true thus gets "static_txt_nr2" and the
        // second group but no gauge.
        l["player_mounts_tips_ymj.ui"] = {variant, VariantRows(false, false, false)};
        l["player_mounts_tips_yzsxfd.ui"] = {variant, VariantRows(true, false, true)};
        l["player_mounts_tips_kjxsj.ui"] = {variant, VariantRows(true, true, true)};
        l["player_mounts_tips_swjh.ui"] = {variant, VariantRows(false, false, true)};
        const Common slot = flat::Rect("form_slot_tips", 0, 0, 280, 200);
        // "form1" is an icon here, in spite of its name.
        const std::vector<Widget> slotRows = {{flat::kText, "static_txt4", 80, 160, 190, 30},
                                              {flat::kText, "static_txt1", 80, 130, 190, 30},
                                              {flat::kIco, "form1", 10, 130, 60, 60},
                                              {flat::kText, "static_txt2", 10, 90, 260, 30},
                                              {flat::kText, "static_txt3", 10, 10, 260, 70}};
        l["hufu_tips_jineng.ui"] = {slot, slotRows};
        // A copy, so that the close button goes into the "anqi" tip and the shared rows stay as
        // they are for "hufu".
        std::vector<Widget> hidden = slotRows;
        hidden.push_back({flat::kBtn, "currency_btn_close_u21", 240, 160, 36, 36});
        l["anqi_tips_jineng.ui"] = {slot, hidden};
        return l;
    }();
    return layouts;
}

} // namespace

std::vector<std::string> SkillTipLayoutFiles()
{
    return flat::Files(Layouts());
}

bool SaveSkillTipLayout(const std::string& root, const std::string& file, const std::vector<std::string>& omit)
{
    return flat::SaveOne(Layouts(), root, file, omit);
}

bool SaveSkillTipLayouts(const std::string& root)
{
    return flat::SaveAll(Layouts(), root);
}

bool SaveSkillIconSheet(const std::string& root, const std::vector<int>& skillIds)
{
    // Frame 0 is the gauge and the skill pictures follow. The gauge takes y 240 to 256, right
    // above the first row of pictures.
    std::vector<SheetFrame> frames(1);
    frames[0].name = "skilltip_bar.png";  // the mount tip's experience gauge
    frames[0].x = 0, frames[0].y = 240, frames[0].w = 140, frames[0].h = 16;
    for (size_t i = 0; i < skillIds.size(); ++i) {
        SheetFrame f;
        f.name = "skill_60_" + std::to_string(skillIds[i]) + ".png";
        // Four pictures make a row of 240, which fits the texture width of 256. Index 5 lands in
        // column 1, row 1: x 60, y 316.
        f.x = static_cast<int>(i % 4) * 60;
        f.y = 256 + static_cast<int>(i / 4) * 60;
        f.w = 60;
        f.h = 60;
        frames.push_back(f);
    }
    // Five ids give (5 / 4 + 1) * 60 + 256 = 376, where the second row ends. A full multiple of
    // four gets one spare row, and no ids at all still give 316, enough for the gauge.
    const uint32_t height = static_cast<uint32_t>((skillIds.size() / 4 + 1) * 60 + 256);
    return SaveBytes(root + "/ui/skillicon.vimg", TinyImage(256, height)) &&
           SaveText(root + "/ui/skillicon.plist", SheetPlist("skillicon.vimg", frames));
}

} // namespace uiw
