/*
 * Builds the members page, its rows and two dialogs as trees of pieces in memory, then writes them
 * out as layout files. The tree functions take their positions from loop counters and touch no
 * shared state, so they can be called alone and in any order. The save function pairs each tree
 * with a file named after its root form and applies the same cuts to all of them.
 */
#include "ui/GuildMembersLayouts.h"

#include <utility>

namespace uiw {

namespace {

// Gives texts, buttons and check boxes a caption made from their own name, so a caption that was
// never replaced shows which widget it belongs to. Forms, strips and scroll areas get none.
LayoutPiece Piece(uint8_t kind, const std::string& name, float x, float y, float w, float h)
{
    const bool touch = kind != kStaticText && kind != kStaticImage;
    LayoutPiece p = MakePiece(kind, name, x, y, w, h, touch);
    if (kind == kStaticText || kind == kButton || kind == kCheckbox)
        p.text = "layout " + name;
    return p;
}

// The first text has no number: 1 gives "static_txt", 3 gives "static_txt3". Any other prefix
// keeps its number even for 1. The prefix is wrapped in a string because comparing the bare
// pointers would not compare the characters.
std::string Numbered(const char* prefix, int n)
{
    return n <= 1 && std::string(prefix) == "static_txt" ? std::string(prefix) : prefix + std::to_string(n);
}

}  // namespace

LayoutPiece GuildMembersTree()
{
    LayoutPiece root = MakePiece(kForm, "faction_chengyuan", 0, 0, 800, 280, true);
    // The page's own texts first: the rows and the banner panel hold texts of the same names.
    for (int n = 1; n <= 5; ++n)
        root.kids.push_back(Piece(kStaticText, Numbered("static_txt", n), 10.f + 150.f * static_cast<float>(n - 1), 250, 140, 24));
    // The digit is appended to "currency_btn21", so 1 to 5 give "currency_btn211" to
    // "currency_btn215".
    for (int n = 1; n <= 5; ++n)
        root.kids.push_back(Piece(kButton, "currency_btn21" + std::to_string(n), 10.f + 110.f * static_cast<float>(n - 1), 2, 100, 36));
    // Boxes first, then their pages in the same order: the strip pairs them by position.
    LayoutPiece tabs = Piece(kTab, "lable", 0, 40, 560, 205);
    // Both arrays are read with the same index, so a box, its page and its scroll area belong
    // together by position; reorder them together.
    const char* const boxes[] = {"checkbox_zhiwei", "checkbox_gongxian", "checkbox_nengli"};
    const char* const areas[] = {"flip_area", "flip_area2", "flip_area3"};
    for (int i = 0; i < 3; ++i)
        tabs.kids.push_back(Piece(kCheckbox, boxes[i], 10.f + 120.f * static_cast<float>(i), 170, 110, 34));
    // Header numbers run on across the pages, four to a page: page i = 1, column c = 2 gives 4 * 1
    // + 2 + 1 = 7, "faction_paixu_u7".
    for (int i = 0; i < 3; ++i) {
        LayoutPiece page = Piece(kForm, std::string(boxes[i]) + "_form", 0, 0, 560, 168);
        for (int c = 0; c < 4; ++c)
            page.kids.push_back(Piece(kButton, "faction_paixu_u" + std::to_string(4 * i + c + 1), 135.f * static_cast<float>(c), 134, 130, 32));
        page.kids.push_back(Piece(kScroll, areas[i], 0, 0, 540, 130));
        tabs.kids.push_back(page);
    }
    // push_back stores a copy, so the strip has to be complete here; pieces added to `tabs`
    // afterwards would not reach the root.
    root.kids.push_back(tabs);
    // The banner panel's holder takes no touch of its own.
    root.kids.push_back(MakePiece(kForm, "form_qi", 570, 40, 220, 205, false));
    return root;
}

// A kind outside 1 to 3 takes the first name, which keeps the array index in range. The row is 540
// wide, like the scroll areas of the page.
LayoutPiece GuildMemberRowTree(int kind)
{
    const char* const names[] = {"faction_chengyuan_btn_zhiwei", "faction_chengyuan_btn_gongxian",
                                 "faction_chengyuan_btn_nengli"};
    LayoutPiece root = MakePiece(kForm, names[kind < 1 || kind > 3 ? 0 : kind - 1], 0, 0, 540, 30, true);
    for (int n = 1; n <= 4; ++n)
        root.kids.push_back(Piece(kStaticText, Numbered("static_txt", n), 5.f + 125.f * static_cast<float>(n - 1), 3, 120, 24));
    // The fourth text ends at 5 + 375 + 120 = 500, which leaves room for this button at 505.
    if (kind == 1)
        root.kids.push_back(Piece(kButton, "currency_frame_91", 505, 0, 30, 30));
    return root;
}

LayoutPiece GuildOfficeTree()
{
    LayoutPiece root = MakePiece(kForm, "faction_chengyuan_xiugaizhiwei", 330, 120, 300, 400, true);
    root.kids.push_back(Piece(kButton, "currency_btn_close_u21", 250, 350, 50, 50));
    for (int n = 2; n <= 14; ++n)
        root.kids.push_back(Piece(kStaticText, "static_txt" + std::to_string(n), 50, 340.f - 22.f * static_cast<float>(n - 2), 240, 20));
    // Boxes step by 44 and texts by 22, so a box starts level with every second text: box 12 and
    // "static_txt4" are both at 296.
    for (int n = 11; n <= 16; ++n)
        root.kids.push_back(Piece(kCheckbox, "currency_checkbox_grid" + std::to_string(n), 5, 340.f - 44.f * static_cast<float>(n - 11), 40, 40));
    root.kids.push_back(Piece(kButton, "currency_btn411", 90, 5, 120, 40));
    return root;
}

LayoutPiece GuildOfficeConfirmTree()
{
    LayoutPiece root = MakePiece(kForm, "faction_chengyuan_xiugaizhiwei2", 280, 160, 400, 300, true);
    // The sixth text is at 270 - 204 = 66, clear of the buttons, which reach up to 54.
    for (int n = 1; n <= 6; ++n)
        root.kids.push_back(Piece(kStaticText, Numbered("static_txt", n), 10, 270.f - 34.f * static_cast<float>(n), 380, 30));
    root.kids.push_back(Piece(kButton, "currency_btn211", 40, 10, 140, 44));
    root.kids.push_back(Piece(kButton, "currency_btn212", 220, 10, 140, 44));
    return root;
}

bool SaveGuildMembersLayouts(const std::string& root, const LayoutCuts& cuts)
{
    // All six trees are built before the first file is written. The kind passed for a row has to
    // match the file name beside it.
    const std::pair<const char*, LayoutPiece> layouts[] = {
        {"faction_chengyuan.ui", GuildMembersTree()},
        {"faction_chengyuan_btn_zhiwei.ui", GuildMemberRowTree(1)},
        {"faction_chengyuan_btn_gongxian.ui", GuildMemberRowTree(2)},
        {"faction_chengyuan_btn_nengli.ui", GuildMemberRowTree(3)},
        {"faction_chengyuan_xiugaizhiwei.ui", GuildOfficeTree()},
        {"faction_chengyuan_xiugaizhiwei2.ui", GuildOfficeConfirmTree()},
    };
    // Stops at the first file that can't be saved; those before it remain on disk.
    for (const auto& l : layouts)
        if (!WriteLayoutTree(l.second, cuts).Save(root + "/ui/960X640/" + l.first))
            return false;
    return true;
}

}  // namespace uiw
