/*
 * Builds the warehouse window as one widget tree, turns the caller's options into layout cuts, and
 * writes it with its grid container and the sheet list its cells need. The widgets stand in nested
 * forms, so a position counts from the direct parent and not from the window.
 */
#include "ui/StorageLayouts.h"

#include <vector>

#include "ui/HubLayouts.h"
#include "ui/ImageFixture.h"

namespace uiw {

namespace {

// Widgets are disabled unless the caller asks otherwise. Checkboxes get a name text here too, as
// well as texts and buttons.
LayoutPiece Make(uint8_t kind, const std::string& name, float x, float y, float w, float h, bool enable = false)
{
    LayoutPiece p = MakePiece(kind, name, x, y, w, h, enable);
    if (kind == kStaticText || kind == kButton || kind == kCheckbox)
        p.text = "layout:" + name;
    return p;
}

} // namespace

UiWriter StorageLayout(const StorageLayoutOptions& options)
{
    LayoutPiece root = Make(kForm, "storage", 100, 60, 760, 520, true);
    LayoutPiece top = Make(kForm, "form_shang", 0, 460, 760, 60, true);
    top.kids.push_back(Make(kStaticText, "static_txt_biaoti", 300, 10, 160, 40));
    // Lies in the top form, which starts at y 460, so its place in the window is y 470.
    top.kids.push_back(Make(kButton, "currency_btn_close_u1", 700, 10, 50, 40, true));
    root.kids.push_back(top);
    LayoutPiece group = Make(kRadioGroup, "radiogroup", 20, 420, 600, 40, true);
    for (int i = 0; i < 5; ++i)
        group.kids.push_back(Make(kCheckbox, "currency_btn50" + std::to_string(i + 1), 110.f * static_cast<float>(i), 0,
                                  100, 40, true));
    root.kids.push_back(group);
    root.kids.push_back(Make(kScroll, "flip_area1", 20, 100, options.scrollWidth, 320, true));
    root.kids.push_back(Make(kStaticImage, "currency_icon_left1", 0, 240, 20, 40));
    // Fixed at 520, where a scroller of the default width ends (20 + 500). Another `scrollWidth`
    // does not move this mark.
    root.kids.push_back(Make(kStaticImage, "currency_icon_right1", 520, 240, 20, 40));
    root.kids.push_back(Make(kStaticText, "static_txt_gezi", 560, 380, 80, 30));
    root.kids.push_back(Make(kStaticText, "static_txt_gezikongjian", 640, 380, 100, 30));
    root.kids.push_back(Make(kStaticText, "static_txt_tishi01", 560, 300, 180, 30));
    root.kids.push_back(Make(kStaticText, "static_txt_tishi02", 560, 260, 180, 30));
    root.kids.push_back(Make(kButton, "currency_btn411", 560, 40, 80, 50, true));
    root.kids.push_back(Make(kButton, "currency_btn412", 660, 40, 80, 50, true));
    LayoutCuts cuts;
    cuts.without = options.without;
    cuts.asText = options.asText;
    return WriteLayoutTree(root, cuts);
}

UiWriter StorageGridLayout()
{
    // Keeps 500 x 320 whatever width the options give the scroller.
    return WriteLayoutTree(Make(kForm, "form_itemsbar", 0, 0, 500, 320, true), LayoutCuts());
}

bool SaveStorageAssets(const std::string& root, const StorageLayoutOptions& options)
{
    // The frames lie side by side: the second covers 30 to 54 and the third 54 to 64. Widening one
    // means moving those after it.
    std::vector<SheetFrame> frames(3);
    frames[0].name = "currency_btn2.png";
    frames[0].w = 30;
    frames[0].h = 30;
    frames[1].name = "currency_grid_mask.png";
    frames[1].x = 30;
    frames[1].w = 24;
    frames[1].h = 24;
    frames[2].name = "currency_icon_lock2.png";
    frames[2].x = 54;
    frames[2].w = 10;
    frames[2].h = 10;
    return StorageLayout(options).Save(root + "/ui/960X640/storage.ui") &&
           StorageGridLayout().Save(root + "/ui/960X640/itemsbar.ui") && SaveRewardIconSheets(root) &&
           SaveText(root + "/ui/storage.plist", SheetPlist("currency1.pvr", frames));
}

} // namespace uiw
