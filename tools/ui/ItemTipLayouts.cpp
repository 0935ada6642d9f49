/*
 * Describes each tip window as a tree of pieces, a form with its widgets as direct children, and
 * turns it into a UiWriter. The layout functions build the tree with Make or Rows and end in
 * Write, which passes the caller's cuts on to WriteLayoutTree. Nothing reaches the disk until
 * WriteItemTipAssets calls Save on each result. Child positions count from the form's lower left
 * corner, so a form can be placed elsewhere without touching its children.
 */
#include "ui/ItemTipLayouts.h"

namespace uiw {

namespace {

// Sets the marker text on pieces of every kind, forms and images included, after MakePiece has
// run, so it replaces a text set there. "buy_btn" gets "layout:buy_btn".
LayoutPiece Make(uint8_t kind, const std::string& name, float x, float y, float w, float h, bool enable = false)
{
    LayoutPiece p = MakePiece(kind, name, x, y, w, h, enable);
    p.text = "layout:" + name;
    return p;
}

// Hands over only the two name sets; options.y is not among the cuts, and ItemTipLayout applies it
// itself before coming here.
UiWriter Write(const LayoutPiece& root, const ItemTipLayoutOptions& options, int32_t z = 0)
{
    LayoutCuts cuts;
    cuts.without = options.without;
    cuts.asText = options.asText;
    return WriteLayoutTree(root, cuts, z);
}

// A form of numbered texts "static_txt1" to "static_txt<n>", top down.
LayoutPiece Rows(const std::string& name, float width, int n, float rowHeight)
{
    LayoutPiece root = Make(kForm, name, 0, 0, width, rowHeight * static_cast<float>(n), true);
    // Names count from the top while y grows upward, hence n - i: with 8 rows of 25, "static_txt1"
    // sits at 175 and "static_txt8" at 0, filling the form's 200 exactly.
    for (int i = 1; i <= n; ++i)
        root.kids.push_back(Make(kStaticText, "static_txt" + std::to_string(i), 0,
                                 rowHeight * static_cast<float>(n - i), width, rowHeight));
    return root;
}

} // namespace

UiWriter ItemTipLayout(const ItemTipLayoutOptions& options)
{
    LayoutPiece root = Make(kForm, "form_itemtips", 0, 0, kItemTipWidth, kItemTipHeight, true);
    root.kids.push_back(Make(kStaticImage, "currency_frame_91", 0, 0, kItemTipWidth, kItemTipHeight));
    root.kids.push_back(Make(kButton, "currency_btn_banner2_u1", 20, 10, 80, 40, true));
    root.kids.push_back(Make(kButton, "currency_btn_banner2_u2", 110, 10, 80, 40, true));
    root.kids.push_back(Make(kButton, "buy_btn", 200, 10, 80, 40, true));
    root.kids.push_back(Make(kScroll, "flip_area", 20, 60, 260, kItemTipFlipHeight, true));
    // Both marks stand at the view's right edge, 20 + 260. This one ends at 160, the view's top,
    // and the next starts at 60, its bottom; changing the view's place or height means moving them
    // too.
    root.kids.push_back(Make(kStaticImage, "currency_icon_u1", 280, 150, 10, 10));
    root.kids.push_back(Make(kStaticImage, "currency_icon_d1", 280, 60, 10, 10));
    // The text rows start 30 apart from here up, from 170 to 320, and most are 24 high, which
    // leaves a gap of 6.
    root.kids.push_back(Make(kStaticText, "limittime_txt", 20, kItemTipLimitY, 100, 24));
    root.kids.push_back(Make(kStaticText, "limittimenumber_txt", 120, kItemTipLimitY, 170, 24));
    root.kids.push_back(Make(kStaticText, "sellprice_txt", 20, kItemTipSellY, 100, 24));
    root.kids.push_back(Make(kStaticImage, "currency_icon_money11", 120, kItemTipSellY, 24, 24));
    root.kids.push_back(Make(kStaticText, "sellpricenumber_txt", 150, kItemTipSellY, 130, 24));
    root.kids.push_back(Make(kStaticText, "buymessage_txt", 20, kItemTipBuyY, 260, 24));
    root.kids.push_back(Make(kStaticText, "uselevle_txt", 20, kItemTipLevelY, 100, 24));
    root.kids.push_back(Make(kStaticText, "uselevlenumber_txt", 120, kItemTipLevelY, 60, 24));
    root.kids.push_back(Make(kStaticText, "use_txt", 110, kItemTipUseTextY, 170, 24));
    root.kids.push_back(Make(kStaticText, "itemname_txt", 110, kItemTipNameY, 170, 30));
    // Picture, grid and quality frame share one square, 20 to 100 across and 290 to 370 up, so the
    // texts beside it start at x 110.
    root.kids.push_back(Make(kStaticImage, "item", kItemTipGridX, kItemTipPictureY, kItemTipGridSide, kItemTipGridSide));
    root.kids.push_back(
        Make(kStaticImage, "currency_grid_11", kItemTipGridX, kItemTipPictureY, kItemTipGridSide, kItemTipGridSide));
    root.kids.push_back(
        Make(kStaticImage, "tips_frame_yellow1", kItemTipGridX, kItemTipPictureY, kItemTipGridSide, kItemTipGridSide));
    // Covers the top right corner of that square: 80 to 100 across, 350 to 370 up.
    root.kids.push_back(Make(kStaticImage, "tips_print_yibangding1", 80, kItemTipBindY, 20, 20));
    root.kids.push_back(Make(kButton, "currency_btn_show_u1", 200, kItemTipShowY, 40, 30, true));
    root.kids.push_back(Make(kButton, "currency_btn_close_u1", 250, kItemTipShowY, 40, 30, true));
    // Runs before Write so the moved places are the ones written, and by reference so the change
    // stays in the tree. Only direct children named in the map move, and only in y: moving
    // "flip_area" leaves its edge marks behind.
    for (LayoutPiece& kid : root.kids) {
        const auto moved = options.y.find(kid.c.name);
        if (moved != options.y.end())
            kid.c.y = moved->second;
    }
    return Write(root, options, kItemTipZ);
}

UiWriter ItemMessageLayout(const ItemTipLayoutOptions& options)
{
    // As wide and high as the item tip's "flip_area", 260 x 100, so the content fills the view
    // exactly.
    LayoutPiece root = Make(kForm, "form_item_message", 0, 0, 260, kItemTipMessageHeight, true);
    root.kids.push_back(Make(kStaticText, "static_txt", 0, 0, 260, kItemTipMessageHeight));
    return Write(root, options);
}

UiWriter FragTipLayout(const ItemTipLayoutOptions& options)
{
    LayoutPiece root = Rows("form_collect_itemtips", 300, 8, 30);
    // Rows made the form 240 high for its eight rows; the extra 100 above them holds the two
    // buttons, and the rows keep their places.
    root.c.height = 340;
    root.kids.push_back(Make(kButton, "currency_btn_close_d21", 250, 300, 40, 30, true));
    root.kids.push_back(Make(kButton, "currency_btn211", 100, 250, 100, 40, true));
    return Write(root, options);
}

UiWriter StoneTipLayout(const ItemTipLayoutOptions& options)
{
    LayoutPiece root = Make(kForm, "form_crystalball_tips", 0, 0, 300, 400, true);
    root.kids.push_back(Make(kButton, "currency_btn_close_u1", 250, 360, 40, 30, true));
    root.kids.push_back(Make(kButton, "buy_btn", 110, 10, 80, 40, true));
    root.kids.push_back(Make(kStaticImage, "item", 20, 290, 80, 80));
    root.kids.push_back(Make(kStaticImage, "tips_print_yibangding1", 80, 350, 20, 20));
    root.kids.push_back(Make(kStaticText, "itemname_txt", 110, 330, 170, 30));
    root.kids.push_back(Make(kStaticText, "uselevle_txt", 110, 300, 80, 24));
    root.kids.push_back(Make(kStaticText, "uselevlenumber_txt", 190, 300, 80, 24));
    root.kids.push_back(Make(kStaticText, "sellprice_txt", 20, 260, 100, 24));
    root.kids.push_back(Make(kStaticText, "sellpricenumber_txt", 120, 260, 100, 24));
    root.kids.push_back(Make(kStaticText, "limittime_txt", 20, 230, 100, 24));
    root.kids.push_back(Make(kStaticText, "limittimenumber_txt", 120, 230, 100, 24));
    // Ends at 220, just below the expiry row at 230.
    root.kids.push_back(Make(kScroll, "flip_area", 20, 60, 260, 160, true));
    return Write(root, options);
}

UiWriter StoneFlipLayout(const ItemTipLayoutOptions& options)
{
    // Eight rows of 25 make 200, which is 40 more than the stone window's view is high.
    return Write(Rows("form_crystalball_tips_flip", 260, 8, 25), options);
}

UiWriter RenownTipLayout(const ItemTipLayoutOptions& options)
{
    LayoutPiece root = Make(kForm, "form_shengwang_tips", kRenownTipX, kRenownTipY, kRenownTipWidth, kRenownTipHeight, true);
    // Numbered from the bottom up, the reverse of Rows: "static_txt1" is the lowest text and
    // "static_txt3" the highest.
    root.kids.push_back(Make(kStaticText, "static_txt1", 10, 10, 240, 40));
    root.kids.push_back(Make(kStaticText, "static_txt2", 10, 60, 240, 40));
    root.kids.push_back(Make(kStaticText, "static_txt3", 10, 110, 240, 40));
    return Write(root, options);
}

UiWriter HelpTipLayout(const ItemTipLayoutOptions& options)
{
    LayoutPiece root = Make(kForm, "form_help_sys", kHelpTipX, kHelpTipY, kHelpTipWidth, kHelpTipHeight, true);
    root.kids.push_back(Make(kStaticText, "static_txt1", 100, 260, 200, 30));
    root.kids.push_back(Make(kButton, "currency_btn_close_d21", 350, 260, 40, 30, true));
    // Reaches from 20 to 240, which keeps it clear of the title and close button at 260.
    root.kids.push_back(Make(kScroll, "flip_area1", 20, 20, 360, kHelpFlipHeight, true));
    return Write(root, options);
}

UiWriter HelpFlipLayout(const ItemTipLayoutOptions& options)
{
    // Matches the 360 width of "flip_area1"; the height of 50 is well below the view's 220.
    LayoutPiece root = Make(kForm, "form_help_sys_flip", 0, 0, 360, 50, true);
    root.kids.push_back(Make(kStaticText, "static_txt1", 0, 0, 360, 50));
    return Write(root, options);
}

std::string ItemTipLayoutPath(const std::string& root, const std::string& name, const std::string& resolution)
{
    return root + "/ui/" + resolution + "/" + name;
}

bool WriteItemTipAssets(const std::string& root, const std::string& resolution)
{
    // Pairs each file name with its builder; a new layout has to be entered here to be written
    // with the rest.
    const struct {
        const char* name;
        UiWriter (*layout)(const ItemTipLayoutOptions&);
    } files[] = {
        {"item.ui", &ItemTipLayout},
        {"item_message.ui", &ItemMessageLayout},
        {"collect_itemtips.ui", &FragTipLayout},
        {"crystalball_tips.ui", &StoneTipLayout},
        {"crystalball_tips_flip.ui", &StoneFlipLayout},
        {"shengwang_tips.ui", &RenownTipLayout},
        {"help_sys.ui", &HelpTipLayout},
        {"help_sys_flip.ui", &HelpFlipLayout},
    };
    // Default arguments don't apply through a function pointer, so the empty options are passed
    // explicitly. The first failed save ends the loop, and files written before it stay on disk.
    for (const auto& file : files)
        if (!file.layout(ItemTipLayoutOptions()).Save(ItemTipLayoutPath(root, file.name, resolution)))
            return false;
    return true;
}

} // namespace uiw
