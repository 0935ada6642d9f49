/*
 * Builds the seven friend windows and saves them by file name. Each window has a function that
 * returns its complete tree, and Layouts() maps the file names to these functions. Both the list
 * of files and the saving read that one table, so a new window needs its builder and one entry
 * there. SaveFriendLayout looks up the builder, runs it and lets WriteLayoutTree leave out the
 * omitted widgets; SaveFriendAssets does this for the whole table with nothing omitted.
 */
#include "ui/FriendLayouts.h"

#include <functional>
#include <map>

#include "ui/LayoutTree.h"

namespace uiw {

namespace {

LayoutPiece Piece(uint8_t kind, const std::string& name, float x, float y, float w, float h)
{
    // Texts and images are disabled. Edit boxes, scroll areas and images also get no text, as the
    // test below names only three kinds.
    LayoutPiece p = MakePiece(kind, name, x, y, w, h, kind != kStaticText && kind != kStaticImage);
    if (kind == kStaticText || kind == kButton || kind == kCheckbox)
        p.text = "layout " + name;
    return p;
}

LayoutPiece Main()
{
    LayoutPiece root = Piece(kForm, "form_haoyou_main", 180, 40, 600, 560);
    // This assignment replaces the whole list of children, so it has to come before the push_back
    // calls.
    root.kids = {
        Piece(kStaticText, "static_name", 20, 520, 200, 24),
        Piece(kStaticText, "static_txt3", 230, 520, 200, 24),
        Piece(kStaticText, "static_dengji", 440, 520, 140, 24),
        Piece(kScroll, "form_liebiao", 20, 80, 334, 420),
    };
    LayoutPiece group = Piece(kRadioGroup, "group", 370, 200, 210, 300);
    // The boxes get their full names here, currency_labelframe111 to 114, at y = 228, 156, 84 and
    // 12. The group is copied into the root afterwards, so its boxes must be in place first.
    for (int d = 1; d <= 4; ++d)
        group.kids.push_back(Piece(kCheckbox, "currency_labelframe11" + std::to_string(d), 0, 300 - 72.f * d, 200, 64));
    root.kids.push_back(group);
    for (LayoutPiece p : {Piece(kButton, "currency_btn_close_u1", 550, 510, 44, 44),
                          Piece(kCheckbox, "currency_checkbox_grid11", 370, 140, 40, 40),
                          Piece(kCheckbox, "currency_checkbox_grid12", 370, 90, 40, 40),
                          Piece(kButton, "currency_btn411", 400, 20, 140, 50),
                          Piece(kStaticText, "static_txt1", 420, 150, 160, 24),
                          Piece(kStaticText, "static_txt4", 420, 100, 160, 24),
                          Piece(kStaticText, "static_txt2", 20, 40, 334, 24)})
        root.kids.push_back(p);
    return root;
}

LayoutPiece Row()
{
    LayoutPiece root = Piece(kForm, "form_haoyou_row", 0, 0, 334, 60);
    // The texts are 78 wide and 80 apart, starting at x = 8, so the fourth ends at 326 inside the
    // row's 334. That width is also the one of form_liebiao in the main window.
    for (int i = 1; i <= 4; ++i)
        root.kids.push_back(Piece(kStaticText, "static_txt" + std::to_string(i), 8 + 80.f * (i - 1), 18, 78, 24));
    return root;
}

// Starts with a height of 0 and no children, as wide as one friend row.
LayoutPiece Rows() { return Piece(kForm, "form_itemsbar", 0, 0, 334, 0); }

LayoutPiece Search()
{
    LayoutPiece root = Piece(kForm, "form_haoyou_chazhao", 160, 40, 640, 560);
    root.kids = {
        Piece(kButton, "currency_btn_close_u1", 590, 510, 44, 44),
        Piece(kButton, "currency_btn211", 480, 450, 140, 50),
        Piece(kButton, "currency_btn411", 500, 330, 120, 50),
        Piece(kButton, "currency_btn412", 500, 270, 120, 50),
        Piece(kButton, "currency_btn212", 500, 210, 120, 50),
        Piece(kButton, "currency_btn213", 500, 150, 120, 50),
        Piece(kScroll, "flip_area", 20, 20, 480, 420),
        Piece(kEditbox, "edit_box", 120, 455, 340, 40),
        Piece(kStaticText, "static_txt", 20, 460, 100, 24),
        Piece(kStaticText, "static_txt1", 20, 510, 200, 24),
        Piece(kStaticText, "static_txt2", 240, 510, 200, 24),
    };
    // The marks lie just outside the two ends of flip_area, which spans y = 20 to 440: one starts
    // at 440, the other ends at 8 + 12 = 20. If the area is moved, they must move with it.
    LayoutPiece up = Piece(kStaticImage, "currency_icon_u11", 240, 440, 20, 12);
    LayoutPiece down = Piece(kStaticImage, "currency_icon_d11", 240, 8, 20, 12);
    root.kids.push_back(up);
    root.kids.push_back(down);
    return root;
}

LayoutPiece Found()
{
    // As wide as flip_area in the search panel, 480.
    LayoutPiece root = Piece(kForm, "form_chazhao_row", 0, 0, 480, 60);
    root.kids = {Piece(kStaticText, "static_txt", 10, 18, 220, 24), Piece(kStaticText, "static_txt2", 240, 18, 220, 24)};
    return root;
}

LayoutPiece Notice()
{
    LayoutPiece root = Piece(kForm, "form_haoyou_xiaoxi", 860, 480, 64, 64);
    root.kids = {Piece(kButton, "xiaoxi_btn", 0, 0, 64, 64), Piece(kStaticText, "static_txt", 40, 40, 24, 20)};
    return root;
}

LayoutPiece Answer()
{
    LayoutPiece root = Piece(kForm, "form_haoyou_yaoqing", 260, 180, 440, 280);
    // The texts go down from y = 218 to 58 in steps of 32.
    for (int i = 1; i <= 6; ++i)
        root.kids.push_back(Piece(kStaticText, "static_txt" + std::to_string(i), 20, 250 - 32.f * i, 400, 24));
    root.kids.push_back(Piece(kButton, "currency_btn211", 20, 16, 130, 44));
    root.kids.push_back(Piece(kButton, "currency_btn212", 155, 16, 130, 44));
    root.kids.push_back(Piece(kButton, "currency_btn213", 290, 16, 130, 44));
    return root;
}

const std::map<std::string, std::function<LayoutPiece()>>& Layouts()
{
    // Built on the first call and then shared. It stores functions, not trees, so each save starts
    // from an unaltered tree.
    static const std::map<std::string, std::function<LayoutPiece()>> layouts = {
        {kFriendMainLayout, Main},     {kFriendRowLayout, Row},       {kFriendRowsLayout, Rows},
        {kFriendSearchLayout, Search}, {kFriendFoundLayout, Found},   {kFriendNoticeLayout, Notice},
        {kFriendAnswerLayout, Answer},
    };
    return layouts;
}

} // namespace

std::vector<std::string> FriendLayoutFiles()
{
    // The order is that of the map, sorted by name: haoyou_chazhao.ui comes first and itemsbar.ui
    // last.
    std::vector<std::string> files;
    for (const auto& l : Layouts())
        files.push_back(l.first);
    return files;
}

bool SaveFriendLayout(const std::string& root, const std::string& file, const std::set<std::string>& omit)
{
    // An unknown name ends here before anything is written. Both calls return the same static map,
    // which makes the iterators comparable.
    const auto it = Layouts().find(file);
    if (it == Layouts().end())
        return false;
    LayoutCuts cuts;
    cuts.without = omit;
    return WriteLayoutTree(it->second(), cuts).Save(root + "/ui/960X640/" + file);
}

bool SaveFriendAssets(const std::string& root)
{
    // Stops at the first file that fails; those already saved remain.
    for (const std::string& file : FriendLayoutFiles())
        if (!SaveFriendLayout(root, file))
            return false;
    return true;
}

} // namespace uiw
