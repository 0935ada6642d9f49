/*
 * Holds ten flat tip layouts in a table keyed by file name, built on first use and constant from
 * then on, and saves one or all of them through the flat-layout helpers. Runs of numbered texts
 * come from a small stacking helper, while the other widgets are listed by hand. The sprite sheet
 * is a separate step that saving the layouts does not include.
 */
#include "ui/TipsPetLayouts.h"

#include <map>

#include "ui/FlatLayout.h"
#include "ui/ImageFixture.h"

namespace uiw {

namespace {

using flat::Widget;

using TipLayout = flat::Layout;

// Texts named prefix + number, stacked downwards from y.
void Texts(std::vector<Widget>& out, const std::string& prefix, int first, int last, float x, float y, float w,
           float h = 30)
{
    // `h` is both height and step, so the texts touch without gaps. Both ends of the range are
    // included, and first > last adds nothing. "abl_txt" 1 to 3 from y = 110 with the default 30
    // get y = 110, 80 and 50.
    for (int n = first; n <= last; ++n)
        out.push_back({flat::kText, prefix + std::to_string(n), x, y - (n - first) * h, w, h});
}

const std::map<std::string, TipLayout>& Layouts()
{
    static const std::map<std::string, TipLayout> layouts = [] {
        std::map<std::string, TipLayout> l;
        {
            std::vector<Widget> w;
            Texts(w, "abl_txt", 1, 3, 10, 110, 280);
            w.push_back({flat::kText, "skill_txt", 10, 140, 280, 30});
            w.push_back({flat::kImg, "currency_grid_611", 10, 150, 40, 40});
            w.push_back({flat::kText, "intro_txt2", 10, 20, 280, 20});
            w.push_back({flat::kText, "intro_txt1", 10, 0, 280, 20});
            w.push_back({flat::kText, "name_txt", 60, 160, 200, 30});
            l["pettips.ui"] = {flat::Rect("form_pet", 0, 0, 300, 200), w};
        }
        l["passiveskilltips.ui"] = {flat::Rect("form_passive", 330, 170, 300, 300),
                                    {{flat::kBtn, "currency_btn_close_u1", 260, 260, 36, 36},
                                     {flat::kIco, "icon", 20, 220, 60, 60},
                                     {flat::kText, "intro_txt", 20, 60, 260, 130},
                                     {flat::kText, "namelevel_txt", 90, 240, 160, 30},
                                     {flat::kText, "skilltype_txt", 90, 210, 160, 30},
                                     {flat::kText, "intro_txt1", 20, 10, 260, 40}}};
        l["ringtips.ui"] = {flat::Rect("form_ring", 0, 0, 300, 420),
                            {{flat::kText, "itemname_txt", 90, 380, 180, 30},
                             {flat::kText, "use_txt", 90, 350, 180, 30},
                             {flat::kBtn, "currency_btn_close_u1", 260, 380, 36, 36},
                             {flat::kText, "static_txt12", 90, 320, 180, 30},
                             {flat::kText, "static_txt13", 20, 240, 260, 70},
                             {flat::kIco, "icon1", 20, 340, 60, 60},
                             {flat::kArea, "flip_area", 20, 20, 260, 200},
                             {flat::kImg, "currency_icon_up1", 140, 225, 20, 10},
                             {flat::kImg, "currency_icon_d1", 140, 5, 20, 10}}};
        {
            std::vector<Widget> w;
            // Eleven texts of 40 from y = 400 down to 0 fill the 440 high form exactly. The form
            // is as wide as "flip_area" in "ringtips.ui" and more than twice as high.
            Texts(w, "static_txt", 1, 11, 0, 400, 250, 40);
            l["ringtips_flip.ui"] = {flat::Rect("form_ring_flip", 0, 0, 260, 440), w};
        }
        {
            std::vector<Widget> w;
            // The last text stands at y = 460 - 13 * 32 = 44.
            Texts(w, "static_txt", 1, 14, 10, 460, 380, 32);
            l["task_shenqi_tips.ui"] = {flat::Rect("form_shenqi", 280, 70, 400, 500), w};
        }
        {
            std::vector<Widget> w = {{flat::kIco, "icon1", 20, 320, 60, 60},
                                     {flat::kBtn, "currency_btn_close_u21", 400, 360, 36, 36}};
            // Numbering starts at 2, yet the first text stands at y = 350, because the offset
            // counts from `first`. Text 10 is at 350 - 8 * 34 = 78.
            Texts(w, "static_txt", 2, 10, 100, 350, 300, 34);
            l["silingfuti_tips1.ui"] = {flat::Rect("form_siling1", 260, 120, 440, 400), w};
        }
        {
            std::vector<Widget> w = {{flat::kIco, "icon1", 20, 320, 60, 60},
                                     {flat::kBtn, "currency_btn_close_u21", 400, 360, 36, 36},
                                     {flat::kArea, "flip_area1", 16, 20, 407, 260},
                                     {flat::kImg, "currency_icon_d1", 210, 5, 20, 10},
                                     {flat::kImg, "currency_icon_up1", 210, 285, 20, 10}};
            // The step of 20 keeps these texts clear of the list: the last is at y = 310, while
            // the upper mark ends at 295.
            Texts(w, "static_txt", 2, 4, 100, 350, 300, 20);
            l["silingfuti_tips2.ui"] = {flat::Rect("form_siling2", 260, 120, 440, 400), w};
        }
        // As wide as "flip_area1" above. SaveTipsTextLayouts also writes an "itemsbar.ui", of 520
        // x 74, so both aim at the same path when given the same root and folder.
        l["itemsbar.ui"] = {flat::Rect("form_itemsbar", 0, 0, 407, 10), {}};
        {
            std::vector<Widget> w = {{flat::kText, "name_txt", 10, 420, 190, 30},
                                     {flat::kText, "else_txt", 210, 420, 190, 30},
                                     {flat::kBtn, "currency_btn_close_u21", 380, 420, 36, 36}};
            // Both columns start at y = 380 though one counts from 0 and the other from 1. So
            // "else_txt1" shares a row with "static_txt0", and "static_txt8" at y = 60 has no
            // partner.
            Texts(w, "static_txt", 0, 8, 10, 380, 190, 40);
            Texts(w, "else_txt", 1, 8, 210, 380, 190, 40);
            l["qh_suit_tips.ui"] = {flat::Rect("form_suit", 270, 90, 420, 460), w};
        }
        {
            std::vector<Widget> w = {{flat::kText, "static_txt", 10, 10, 280, 40}};
            // There is no "static_txt1": the text without a number takes the bottom place at y =
            // 10, and 2 to 9 run from 340 down to 60.
            Texts(w, "static_txt", 2, 9, 10, 340, 280, 40);
            l["country_zhengba_yuxi.ui"] = {flat::Rect("form_yuxi", 330, 120, 300, 400), w};
        }
        return l;
    }();
    return layouts;
}

} // namespace

std::vector<std::string> TipsPetLayoutFiles()
{
    return flat::Files(Layouts());
}

bool SaveTipsPetLayout(const std::string& root, const std::string& file, const std::vector<std::string>& omit)
{
    return flat::SaveOne(Layouts(), root, file, omit);
}

bool SaveTipsPetLayouts(const std::string& root)
{
    return flat::SaveAll(Layouts(), root);
}

// Writes to "ui/tips.plist" just as SaveTipsSheet does, so one root has room for only one of the
// two plists.
bool SaveTipsPetSheet(const std::string& root, const std::vector<int>& itemIcons)
{
    std::vector<SheetFrame> frames(1);
    frames[0].name = "item_baiyinv.png";
    frames[0].x = 0, frames[0].y = 0, frames[0].w = 40, frames[0].h = 40;
    for (size_t i = 0; i < itemIcons.size(); ++i) {
        SheetFrame f;
        f.name = "item_" + std::to_string(itemIcons[i]) + ".png";
        // Four icons of 60 to a row, below the 40 high strip of the first frame: index 5 gets x =
        // 60 and y = 100. A row takes 240 of the texture's 256, so a fifth column would need a
        // wider texture.
        f.x = static_cast<int>(i % 4) * 60;
        f.y = 40 + static_cast<int>(i / 4) * 60;
        f.w = 60;
        f.h = 60;
        frames.push_back(f);
    }
    // The + 1 makes room for a part-filled row: 5 icons give 2 rows and a height of 160. Exactly 4
    // also give 160, with one row to spare, and an empty list gives 100.
    const uint32_t height = static_cast<uint32_t>((itemIcons.size() / 4 + 1) * 60 + 40);
    return SaveBytes(root + "/ui/tips.vimg", TinyImage(256, height)) &&
           SaveText(root + "/ui/tips.plist", SheetPlist("tips.vimg", frames));
}

} // namespace uiw
