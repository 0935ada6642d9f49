/*
 * Builds the options window and the exit-game page as trees of pieces, then saves them with the
 * picture sheet the panel loads. Each piece is made with its own name as text, and a finished tree
 * is turned into a UiWriter with the caller's cuts applied. The public name lists also drive the
 * layout loops, so a name added to a list gets a widget, and its place in the list decides where
 * that widget sits.
 */
#include "ui/OptionsLayouts.h"

#include "ui/ImageFixture.h"
#include "ui/LayoutTree.h"

namespace uiw {

namespace {

using Piece = LayoutPiece;

// The text is set whatever the kind, so no caller has to add it. Those that pass enable as false
// are the static texts and the picture "icon_mrtp".
Piece Make(uint8_t kind, const std::string& name, float x, float y, float w, float h, bool enable = true)
{
    Piece p = MakePiece(kind, name, x, y, w, h, enable);
    p.text = LayoutText(name);
    return p;
}

// Both layouts end here, so the two sets of cuts act alike on each. The exitPage option is no cut;
// SaveOptionsAssets alone reads it.
UiWriter Write(const Piece& root, const OptionsOptions& o)
{
    LayoutCuts cuts;
    cuts.without = o.without;
    cuts.asText = o.asText;
    return WriteLayoutTree(root, cuts);
}

} // namespace

// A widget still reading "layout:static_txt_mc" has kept the text from its file; any other text
// was set later.
std::string LayoutText(const std::string& name)
{
    return "layout:" + name;
}

const std::vector<std::string>& OptionsSwitchBoxes()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The order is not numeric: "currency_checkbox_grid118" comes twelfth and closes group
    // 1, and sorting the names would push it into group 2.
    static const std::vector<std::string> names = {
        "currency_checkbox_grid11",  "currency_checkbox_grid12",  "currency_checkbox_grid13",
        "currency_checkbox_grid14",  "currency_checkbox_grid15",  "currency_checkbox_grid16",
        "currency_checkbox_grid17",  "currency_checkbox_grid18",  "currency_checkbox_grid19",
        "currency_checkbox_grid110", "currency_checkbox_grid111", "currency_checkbox_grid118",
        "currency_checkbox_grid112", "currency_checkbox_grid113", "currency_checkbox_grid114",
        "currency_checkbox_grid115", "currency_checkbox_grid116", "currency_checkbox_grid117",
    };
    return names;
}

const std::vector<std::string>& OptionsLabels()
{
    // Headings first, then the labels beside the boxes; the order is the layout's own.
    static const std::vector<std::string> names = {
        "static_yxfw",          "static_txt_tcyx",      "static_txt_yxtxsz",    "static_txt_yxjhsz",
        "static_txt_mc",        "static_txt_yxtxsz_1",  "static_txt_yxtxsz_2",  "static_txt_yxtxsz_3",
        "static_txt_yxtxsz_4",  "static_txt_yxtxsz_5",  "static_txt_yxtxsz_6",  "static_txt_yxtxsz_7",
        "static_txt_yxtxsz_8",  "static_txt_yxtxsz_9",  "static_txt_yxtxsz_10", "static_txt_yxtxsz_11",
        "static_txt_yxtxsz_12", "static_txt_yxjhsz_1",  "static_txt_yxjhsz_2",  "static_txt_yxjhsz_3",
        "static_txt_yxjhsz_4",  "static_txt_yxjhsz_5",  "static_txt_yxjhsz_6",
    };
    return names;
}

const std::vector<std::string>& OptionsIntroTexts()
{
    static const std::vector<std::string> names = {"intro1_txt", "intro2_txt", "intro3_txt", "intro4_txt",
                                                   "intro5_txt"};
    return names;
}

UiWriter OptionsLayout(const OptionsOptions& options)
{
    Piece root = Make(kForm, "form_options", 0, 0, 960, 640);
    const std::vector<std::string>& boxes = OptionsSwitchBoxes();
    for (size_t i = 0; i < boxes.size(); ++i) {
        // Group 1 in two rows of six, group 2 in a third row.
        const float x = 20.f + 100.f * static_cast<float>(i % 6);
        // The division is done on integers before the cast, which gives whole rows. Box 13 has
        // column 1 and row 2, so it lands at x = 120, y = 400.
        const float y = 560.f - 80.f * static_cast<float>(i / 6);
        root.kids.push_back(Make(kCheckbox, boxes[i], x, y, 40, 40));
    }
    root.kids.push_back(Make(kButton, "currency_btn_close_u1", 880, 560, 60, 40));
    const char* const row[] = {"currency_btn_long_u1", "currency_btn221", "currency_btn411", "currency_btn2211",
                               "currency_btn412"};
    for (int i = 0; i < 5; ++i)
        root.kids.push_back(Make(kButton, row[i], 20.f + 100.f * static_cast<float>(i), 20, 80, 40));

    // Children of the tab are placed relative to it. The two boxes come first, then the two pages
    // in the same order as their boxes.
    Piece tabs = Make(kTab, "lable_xx", 640, 300, 300, 240);
    tabs.kids.push_back(Make(kCheckbox, "currency_btn503", 0, 180, 80, 40));
    tabs.kids.push_back(Make(kCheckbox, "currency_btn504", 120, 180, 80, 40));
    tabs.kids.push_back(Make(kForm, "page_switch", 0, 0, 300, 160));
    Piece service = Make(kForm, "page_service", 0, 0, 300, 160);
    const std::vector<std::string>& intros = OptionsIntroTexts();
    for (size_t i = 0; i < intros.size(); ++i)
        service.kids.push_back(Make(kStaticText, intros[i], 0, 130.f - 30.f * static_cast<float>(i), 300, 24, false));
    // push_back stores a copy, so the page must have its texts before this line; one added to
    // service afterwards would not reach the file.
    tabs.kids.push_back(service);
    root.kids.push_back(tabs);

    root.kids.push_back(Make(kIcon, "icon_mrtp", 660, 40, 80, 80, false));
    root.kids.push_back(Make(kScroll, "flip_area_tcyx", 20, 100, 560, 200));

    const std::vector<std::string>& labels = OptionsLabels();
    // The 23 labels share one line in steps of 40; the last starts at 880 and ends at 916, inside
    // the 960 wide form.
    for (size_t i = 0; i < labels.size(); ++i)
        root.kids.push_back(Make(kStaticText, labels[i], 40.f * static_cast<float>(i), 610, 36, 20, false));

    return Write(root, options);
}

UiWriter OptionsExitPageLayout(const OptionsOptions& options)
{
    Piece root = Make(kForm, "form_hdnr", 0, 0, 560, 400);
    root.kids.push_back(Make(kStaticText, "static_txt_zswzxx", 10, 360, 300, 24, false));
    root.kids.push_back(Make(kStaticText, "static_txt_hdnr", 10, 20, 540, 300, false));
    return Write(root, options);
}

bool SaveOptionsAssets(const std::string& root, const OptionsOptions& options)
{
    // The second frame starts where the 64 wide first one ends and reaches x = 96, so both fit the
    // 128 x 64 image written below.
    std::vector<SheetFrame> frames(2);
    frames[0].name = "other_icon_girl1.png";
    frames[0].w = 64, frames[0].h = 64;
    frames[1].name = "other_frame_bg.png";
    frames[1].x = 64, frames[1].w = 32, frames[1].h = 32;
    if (!OptionsLayout(options).Save(root + "/ui/960X640/options.ui") ||
        !SaveBytes(root + "/ui/other.pvr", TinyImage(128, 64)) ||
        !SaveText(root + "/ui/other.plist", SheetPlist("other.pvr", frames)))
        return false;
    // Without the exit page this is a success, and an "options_hdnr.ui" from an earlier run stays
    // in place.
    return !options.exitPage || OptionsExitPageLayout(options).Save(root + "/ui/960X640/options_hdnr.ui");
}

} // namespace uiw
