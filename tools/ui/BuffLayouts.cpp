/*
 * Keeps the buff and debuff layouts in one table keyed by file name and writes them, one or all,
 * through the flat layout helpers. The public layout functions pass that same table on, so a new
 * window needs just a new entry in it. The two icon sheets are separate from the table and share
 * SaveSheet, differing in sheet name, frame prefix and icon size.
 */
#include "ui/BuffLayouts.h"

#include <map>

#include "ui/FlatLayout.h"
#include "ui/ImageFixture.h"

namespace uiw {

namespace {

using flat::Widget;

using BuffLayout = flat::Layout;

// The table is built by the lambda on the first call and kept for the life of the program, so the
// returned reference stays valid.
const std::map<std::string, BuffLayout>& Layouts()
{
    static const std::map<std::string, BuffLayout> layouts = [] {
        std::map<std::string, BuffLayout> l;
        // Sits flush in the corner of the 320 x 260 box: 284 + 36 = 320 and 224 + 36 = 260. The
        // tip is 300 x 240 and therefore has its own copy of the button at (264, 204).
        const Widget close = {flat::kBtn, "currency_btn_close_u21", 284, 224, 36, 36};
        l["buffbox_btn.ui"] = {flat::Rect("form_buff_btn", 700, 560, 60, 60),
                               {{flat::kBtn, "mainUI_btn_buff_u1", 0, 0, 60, 60},
                                {flat::kImg, "currency_no_2_11", 30, 0, 15, 20},
                                {flat::kImg, "currency_no_2_21", 45, 0, 15, 20}}};
        l["buffbox_box.ui"] = {flat::Rect("form_buff_box", 560, 280, 320, 260),
                               {close, {flat::kArea, "flip_area1", 10, 10, 300, 200}}};
        l["buffbox_box_form.ui"] = {flat::Rect("form_buff_content", 0, 0, 300, 200), {}};
        l["buffbox_icon.ui"] = {flat::Rect("form_buff_icon", 0, 0, 60, 60),
                                {{flat::kIco, "icon1", 0, 0, 60, 60}}};
        l["buffbox_tips.ui"] = {flat::Rect("form_buff_tips", 330, 200, 300, 240),
                                {{flat::kBtn, "currency_btn_close_u21", 264, 204, 36, 36},
                                 {flat::kText, "static_txt1", 20, 200, 200, 30},
                                 {flat::kText, "static_txt2", 20, 170, 260, 30},
                                 {flat::kArea, "flip_area1", 20, 20, 260, 140}}};
        l["buffbox_txt.ui"] = {flat::Rect("form_buff_txt", 0, 0, 260, 100),
                               {{flat::kText, "static_txt1", 0, 0, 260, 100}}};
        // The final false, given for both debuff forms, keeps the row from taking touches, which
        // matters as this form spans 960 x 640.
        l["debuff_form.ui"] = {flat::Rect("form_debuff_row", 0, 0, 960, 640, false), {}};
        l["debuff.ui"] = {flat::Rect("form_debuff", 0, 0, 60, 60, false),
                          {{flat::kText, "static_txt", 0, 0, 60, 20}}};
        return l;
    }();
    return layouts;
}

// Lays the icons out eight to a row. Icon 10 at size 36 falls in column 2 of row 1, so its frame
// starts at (72, 36). The property list names the image without a folder, as both files stand in
// "icon/".
bool SaveSheet(const std::string& root, const std::string& name, const std::string& prefix, int size,
               const std::vector<std::string>& icons)
{
    std::vector<SheetFrame> frames;
    const int perRow = 8;
    for (size_t i = 0; i < icons.size(); ++i) {
        SheetFrame f;
        f.name = prefix + icons[i] + ".png";
        f.x = static_cast<int>(i % perRow) * size;
        f.y = static_cast<int>(i / perRow) * size;
        f.w = size;
        f.h = size;
        frames.push_back(f);
    }
    // The extra row covers a partly filled last row and keeps the image from having height 0 when
    // there are no icons. Exactly eight icons therefore get two rows, the second one empty.
    const uint32_t height = static_cast<uint32_t>((icons.size() / perRow + 1) * size);
    return SaveBytes(root + "/icon/" + name + ".pvr", TinyImage(static_cast<uint32_t>(perRow * size), height)) &&
           SaveText(root + "/icon/" + name + ".plist", SheetPlist(name + ".pvr", frames));
}

} // namespace

std::vector<std::string> BuffLayoutFiles()
{
    return flat::Files(Layouts());
}

bool SaveBuffLayout(const std::string& root, const std::string& file, const std::vector<std::string>& omit)
{
    // Looks the file up in the table by its bare name, such as "buffbox_tips.ui", without a
    // folder.
    return flat::SaveOne(Layouts(), root, file, omit);
}

bool SaveBuffLayouts(const std::string& root)
{
    return flat::SaveAll(Layouts(), root);
}

bool SaveBuffSheet(const std::string& root, const std::vector<std::string>& icons)
{
    return SaveSheet(root, "buff", "buff_36_", 36, icons);
}

bool SaveDebuffIconSheet(const std::string& root, const std::vector<std::string>& icons)
{
    return SaveSheet(root, "skillicon", "skill_60_", 60, icons);
}

} // namespace uiw
