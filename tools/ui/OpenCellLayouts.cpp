/*
 * Builds the cell-opening dialog, the provisional package window and its container form as layout
 * trees, and saves them under an asset root. The public layout functions return the writer, and
 * the Save functions put that writer into a file. Options travel from the caller through Write,
 * which turns them into the cuts that WriteLayoutTree applies.
 */
#include "ui/OpenCellLayouts.h"

#include "ui/HubLayouts.h"
#include "ui/LayoutTree.h"

namespace uiw {

namespace {

LayoutPiece Make(uint8_t kind, const std::string& name, float x, float y, float w, float h, bool enable = false)
{
    LayoutPiece p = MakePiece(kind, name, x, y, w, h, enable);
    // Set on each piece whatever its kind, so forms, images and the scroll area carry a text as
    // well.
    p.text = "layout:" + name;
    return p;
}

UiWriter Write(const LayoutPiece& root, const OpenCellLayoutOptions& options)
{
    LayoutCuts cuts;
    cuts.without = options.without;
    cuts.asText = options.asText;
    return WriteLayoutTree(root, cuts);
}

bool SaveLayout(const std::string& root, const std::string& name, const UiWriter& w)
{
    return w.Save(root + "/ui/960X640/" + name);
}

} // namespace

UiWriter OpenGridLayout(const OpenCellLayoutOptions& options)
{
    LayoutPiece root = Make(kForm, "form_open_grid", 270, 170, 420, 300, true);
    // The rows are 30 apart from y = 225 down to 75. Texts 04 and 05 share the row at 135, one
    // ending at x = 200 and the other starting at 210.
    root.kids.push_back(Make(kStaticText, "static_txt_biaoti", 110, 260, 200, 30));
    root.kids.push_back(Make(kStaticText, "static_txt_tsxx01", 20, 225, 380, 25));
    root.kids.push_back(Make(kStaticText, "static_txt_tsxx02", 20, 195, 380, 25));
    root.kids.push_back(Make(kStaticText, "static_txt_tsxx03", 20, 165, 380, 25));
    root.kids.push_back(Make(kStaticText, "static_txt_tsxx04", 20, 135, 180, 25));
    root.kids.push_back(Make(kStaticText, "static_txt_tsxx05", 210, 135, 190, 25));
    root.kids.push_back(Make(kStaticText, "static_txt_tsxx06", 20, 105, 380, 25));
    root.kids.push_back(Make(kStaticText, "static_txt_tsxx07", 20, 75, 380, 25));
    root.kids.push_back(Make(kButton, "currency_btn212", 40, 15, 130, 45, true));
    root.kids.push_back(Make(kButton, "currency_btn211", 250, 15, 130, 45, true));
    return Write(root, options);
}

UiWriter ProPackageLayout(const OpenCellLayoutOptions& options)
{
    LayoutPiece root = Make(kForm, "form_bag_numenbag", 200, 170, 560, 300, true);
    root.kids.push_back(Make(kStaticText, "static_txt_biaotou", 180, 260, 200, 30));
    root.kids.push_back(Make(kStaticText, "static_txt_anwz", 20, 220, 520, 25));
    root.kids.push_back(Make(kStaticText, "static_txt_tishi01", 20, 75, 520, 20));
    root.kids.push_back(Make(kStaticText, "static_txt_tishi02", 20, 50, 520, 20));
    root.kids.push_back(Make(kStaticImage, "currency_icon_left1", 20, 137, 30, 40));
    // 444 is six cells of 74. The strip runs from x = 58 to 502, which leaves 8 to the mark on
    // each side.
    root.kids.push_back(Make(kScroll, "flip_area_huodong", 58, 120, 444, 74, true));
    root.kids.push_back(Make(kStaticImage, "currency_icon_right1", 510, 137, 30, 40));
    root.kids.push_back(Make(kButton, "currency_btn_long_u1", 200, 5, 160, 40, true));
    return Write(root, options);
}

UiWriter ProPackageContainerLayout()
{
    // The form has no size and no children, and it takes no options, so nothing can be cut from
    // it.
    return WriteLayoutTree(Make(kForm, "form_itemsbar", 0, 0, 0, 0, true), LayoutCuts());
}

bool SaveOpenGridLayout(const std::string& root, const OpenCellLayoutOptions& options)
{
    return SaveLayout(root, "open_grid.ui", OpenGridLayout(options));
}

bool SaveProPackageAssets(const std::string& root, const OpenCellLayoutOptions& options)
{
    // The options reach the window alone. A failed save ends the chain, so the icon sheets are
    // written last and just when both layouts were saved.
    return SaveLayout(root, "bag_numenbag.ui", ProPackageLayout(options)) &&
           SaveLayout(root, "itemsbar.ui", ProPackageContainerLayout()) && SaveRewardIconSheets(root);
}

} // namespace uiw
