/*
 * Builds the bag window and its cell grid as LayoutPiece trees and saves them under an asset root
 * together with the sprite sheets they draw from. SaveBagWindowAssets is the widest entry: it
 * calls SaveBagWindowLayouts for the window's own files, then adds the bag's frames to three
 * shared sheets. The window's own sheet is written whole by Sheet, while shared ones go through
 * SharedSheet, which extends a sheet instead of replacing it. The saves are chained with &&, so
 * the first failure skips the rest and leaves the files already written in place.
 */
#include "ui/BagWindowLayouts.h"

#include "ui/ImageFixture.h"

namespace uiw {

namespace {

// Sets the text from the name whatever the kind, so a text the window has not filled in yet can be
// told apart: "money_txt" starts as "layout:money_txt".
LayoutPiece Make(uint8_t kind, const std::string& name, float x, float y, float w, float h, bool enable = false)
{
    LayoutPiece p = MakePiece(kind, name, x, y, w, h, enable);
    p.text = "layout:" + name;
    return p;
}

// Writes square frames in one row, image first and property list second. Six names at side 16 ask
// for a 96 x 16 image; an empty list still asks for one pixel of width, so the image never has
// width 0.
bool Sheet(const std::string& root, const std::string& folder, const std::string& image,
           const std::vector<std::string>& names, int side)
{
    const std::vector<SheetFrame> frames = FrameStrip(names, side, side);
    const int x = side * static_cast<int>(names.size());
    const std::string plist = image.substr(0, image.find('.')) + ".plist";
    return SaveBytes(root + "/" + folder + image, TinyImage(static_cast<uint32_t>(x > 0 ? x : 1), side)) &&
           SaveText(root + "/" + folder + plist, SheetPlist(image, frames));
}

// The common sheets every window draws from: the bag's frames join what is there.
bool SharedSheet(const std::string& root, const std::string& folder, const std::string& image,
                 const std::vector<std::string>& names, int side)
{
    // The cut is at the first dot, so a double ending goes as a whole: "icon_01.pvr.ccz" becomes
    // "icon_01.plist".
    const std::string plist = image.substr(0, image.find('.')) + ".plist";
    return ExtendSheet(root + "/" + folder + plist, image, FrameStrip(names, side, side),
                       side * static_cast<int>(names.size()), side);
}

} // namespace

UiWriter BagWindowLayout(const BagWindowLayoutOptions& options)
{
    LayoutPiece root = Make(kForm, "form_package", 400, 40, 520, 560, true);
    root.kids.push_back(Make(kStaticText, "packagename_txt", 200, 520, 120, 30));
    root.kids.push_back(Make(kButton, "btn_close_u1", 470, 510, 40, 40, true));
    root.kids.push_back(Make(kStaticText, "name_txt", 110, 400, 300, 30));
    // The area's size and the 60-unit cell fix the page: 300 / 60 = 5 cells across and 240 / 60 =
    // 4 down. Change these constants together.
    root.kids.push_back(Make(kScroll, "flip_area", kBagAreaX, kBagAreaY, kBagAreaW, kBagAreaH, true));
    root.kids.push_back(Make(kStaticImage, "currency_icon_left1", 80, 260, 20, 20));
    root.kids.push_back(Make(kStaticImage, "currency_icon_right1", 420, 260, 20, 20));
    root.kids.push_back(Make(kStaticText, "packgagenum_txt", 110, 120, 100, 24));
    root.kids.push_back(Make(kStaticText, "money_txt", 20, 80, 140, 24));
    root.kids.push_back(Make(kStaticText, "gold_txt", 180, 80, 140, 24));
    root.kids.push_back(Make(kStaticText, "gift_txt", 340, 80, 140, 24));
    root.kids.push_back(Make(kStaticImage, "StaticImage25", 20, 50, 24, 24));
    root.kids.push_back(Make(kStaticText, "shengwang_txt1", 50, 50, 140, 24));
    root.kids.push_back(Make(kButton, "btn_shengwan_bangzhu", 200, 50, 30, 30, true));
    root.kids.push_back(Make(kButton, "currency_btn211", 20, 10, 90, 36, true));
    root.kids.push_back(Make(kButton, "selfshop_btn", 120, 10, 90, 36, true));
    root.kids.push_back(Make(kButton, "shop_btn", 220, 10, 90, 36, true));
    root.kids.push_back(Make(kButton, "arranged_btn", 320, 10, 90, 36, true));
    root.kids.push_back(Make(kIcon, "quicksell", 430, 10, 60, 36, true));
    root.kids.push_back(Make(kButton, "currency_btn_go_u1", 430, 80, 80, 30, true));
    LayoutCuts cuts;
    cuts.without = options.without;
    cuts.asText = options.asText;
    return WriteLayoutTree(root, cuts);
}

UiWriter BagGridLayout()
{
    // The grid form is as large as "flip_area" and has no children of its own.
    LayoutPiece root = Make(kForm, "form_itemsbar", 0, 0, kBagAreaW, kBagAreaH, true);
    return WriteLayoutTree(root, LayoutCuts());
}

std::vector<std::string> BagMarkFrames()
{
    std::vector<std::string> names = {"currency_icon_lock2.png", "currency_item_lock.png",  "currency_item_wron.png",
                                      "currency_item_yellow.png", "currency_item_blue.png", "currency_icon_plus.png",
                                      "currency_icon_minus.png"};
    for (int d = 0; d <= 9; ++d)
        names.push_back("currency_num_" + std::to_string(d) + ".png");
    return names;
}

bool SaveBagWindowLayouts(const std::string& root, const BagWindowLayoutOptions& options)
{
    const std::vector<std::string> bag = {"currency_btn2.png",      "currency_grid_mask.png",  "currency_warning.png",
                                          "currency_warning2.png",  "bag_btn_quicksell_d.png", "bag_btn_quicksell_u.png"};
    return BagWindowLayout(options).Save(root + "/ui/960X640/package.ui") &&
           BagGridLayout().Save(root + "/ui/960X640/itemsbar.ui") && Sheet(root, "ui/", "bag.pvr", bag, 16);
}

bool SaveBagWindowAssets(const std::string& root, const std::vector<int>& pictureIds,
                         const BagWindowLayoutOptions& options)
{
    // An id given twice yields two frames of the same name, and an empty list adds a strip of
    // width 0.
    std::vector<std::string> pictures;
    for (int id : pictureIds)
        pictures.push_back("item_" + std::to_string(id) + ".png");
    return SaveBagWindowLayouts(root, options) &&
           SharedSheet(root, "ui/", "currency2.pvr", {"currency_grid_min.png"}, 20) &&
           SharedSheet(root, "ui/", "currency1.pvr", BagMarkFrames(), 12) &&
           SharedSheet(root, "icon/", "icon_01.pvr.ccz", pictures, 16);
}

} // namespace uiw
