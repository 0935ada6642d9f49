/*
 * Builds the guild's news page, the server's guild list, their rows and a tip as trees of pieces,
 * and saves each under its root form's name. The news page nests one tab strip inside another: the
 * outer one switches between events and ranks, the inner one between five filters of the events.
 * Since pieces are copied into their parent, the trees are filled from the inside out.
 */
#include "ui/GuildNewsLayouts.h"

namespace uiw {

namespace {

// Icons count as touchable here, since just static texts and static pictures are excluded, but
// they get no caption.
LayoutPiece Piece(uint8_t kind, const std::string& name, float x, float y, float w, float h)
{
    const bool touch = kind != kStaticText && kind != kStaticImage;
    LayoutPiece p = MakePiece(kind, name, x, y, w, h, touch);
    if (kind == kStaticText || kind == kButton || kind == kCheckbox)
        p.text = "layout " + name;
    return p;
}

// The first text goes without a number, so 1 gives "static_txt" and 2 gives "static_txt2".
std::string Numbered(int n) { return n <= 1 ? std::string("static_txt") : "static_txt" + std::to_string(n); }

}  // namespace

LayoutPiece GuildNewsTree()
{
    LayoutPiece root = MakePiece(kForm, "faction_jianwen", 0, 0, 800, 280, true);
    // Boxes first, then their pages in the same order: a strip pairs them by position.
    LayoutPiece tabs = Piece(kTab, "lable", 0, 0, 800, 280);
    // These two boxes stand in the order in which `events` and `ranks` are added below; swapping
    // one pair alone would open the wrong page.
    tabs.kids.push_back(Piece(kCheckbox, "currency_news", 10, 240, 120, 36));
    tabs.kids.push_back(Piece(kCheckbox, "currency_gongxian", 140, 240, 120, 36));

    LayoutPiece events = Piece(kForm, "form_news", 0, 0, 800, 236);
    LayoutPiece filters = Piece(kTab, "lable2", 0, 0, 800, 236);
    for (int n = 1; n <= 5; ++n)
        filters.kids.push_back(Piece(kCheckbox, "checkbox_" + std::to_string(n), 10.f + 110.f * static_cast<float>(n - 1), 200, 100, 34));
    // The first scroll area has no number, the others are "flip_area2" to "flip_area5". The ranks
    // page goes on with "flip_area6", so no area name occurs twice in this layout.
    for (int n = 1; n <= 5; ++n) {
        LayoutPiece page = Piece(kForm, "form_filter" + std::to_string(n), 0, 0, 800, 196);
        page.kids.push_back(Piece(kScroll, n == 1 ? std::string("flip_area") : "flip_area" + std::to_string(n), 0, 0, 616, 190));
        filters.kids.push_back(page);
    }
    events.kids.push_back(filters);
    // Numbers 7 to 11 keep these names apart from the ranks page's texts 1 to 6 in the same tree.
    // The column starts at 622, just past the scroll areas' right edge at 616.
    for (int n = 7; n <= 11; ++n)
        events.kids.push_back(Piece(kStaticText, Numbered(n), 622, 180.f - 30.f * static_cast<float>(n - 7), 170, 24));
    tabs.kids.push_back(events);

    LayoutPiece ranks = Piece(kForm, "form_gongxian", 0, 0, 800, 236);
    // Headers and the texts below them share the step of 125, which the rows of GuildNewsRowTree
    // use too; change all three together to keep the columns aligned.
    for (int n = 1; n <= 6; ++n)
        ranks.kids.push_back(Piece(kButton, "faction_paixu_u" + std::to_string(n), 10.f + 125.f * static_cast<float>(n - 1), 200, 120, 32));
    for (int n = 1; n <= 6; ++n)
        ranks.kids.push_back(Piece(kStaticText, Numbered(n), 10.f + 125.f * static_cast<float>(n - 1), 172, 120, 24));
    ranks.kids.push_back(Piece(kScroll, "flip_area6", 0, 0, 760, 168));
    tabs.kids.push_back(ranks);
    root.kids.push_back(tabs);
    return root;
}

// The form is as high as a filter's scroll area, 190, and its width of 600 fits within the area's
// 616.
LayoutPiece GuildNewsTextTree()
{
    LayoutPiece root = MakePiece(kForm, "faction_jianwen_txt", 0, 0, 600, 190, true);
    root.kids.push_back(Piece(kStaticText, "static_txt", 0, 0, 500, 190));
    return root;
}

// The row is as wide as "flip_area6", 760; its sixth text ends at 5 + 625 + 120 = 750.
LayoutPiece GuildNewsRowTree()
{
    LayoutPiece root = MakePiece(kForm, "faction_jianwen_btn", 0, 0, 760, 30, true);
    for (int n = 1; n <= 6; ++n)
        root.kids.push_back(Piece(kStaticText, Numbered(n), 5.f + 125.f * static_cast<float>(n - 1), 3, 120, 24));
    return root;
}

LayoutPiece GuildServerListTree()
{
    LayoutPiece root = MakePiece(kForm, "faction_liebiao", 0, 0, 800, 280, true);
    // "static_txt1" and "static_txt" are two different widgets here. The names are written out
    // because Numbered(1) would give "static_txt" for both.
    root.kids.push_back(Piece(kStaticText, "static_txt1", 10, 250, 200, 24));
    root.kids.push_back(Piece(kStaticText, "static_txt", 220, 250, 200, 24));
    root.kids.push_back(Piece(kCheckbox, "currency_checkbox_grid11", 430, 246, 32, 32));
    root.kids.push_back(Piece(kCheckbox, "currency_checkbox_grid12", 600, 246, 32, 32));
    for (int n = 1; n <= 6; ++n)
        root.kids.push_back(Piece(kButton, "faction_paixu_u" + std::to_string(n), 10.f + 125.f * static_cast<float>(n - 1), 212, 120, 32));
    root.kids.push_back(Piece(kScroll, "flip_area", 0, 44, 760, 166));
    root.kids.push_back(Piece(kButton, "currency_btn411", 10, 2, 110, 38));
    root.kids.push_back(Piece(kButton, "currency_btn412", 130, 2, 110, 38));
    root.kids.push_back(Piece(kButton, "currency_btn211", 480, 2, 100, 38));
    // The text fills the gap between the two buttons, from 590 to 670, where one ends at 580 and
    // the other starts at 680.
    root.kids.push_back(Piece(kStaticText, "static_txt2", 590, 8, 80, 24));
    root.kids.push_back(Piece(kButton, "currency_btn212", 680, 2, 100, 38));
    return root;
}

LayoutPiece GuildServerRowTree()
{
    LayoutPiece root = MakePiece(kForm, "faction_liebiao_btn", 0, 0, 760, 24, true);
    root.kids.push_back(Piece(kIcon, "icon", 0, 0, 24, 24));
    // Texts start at 30 to clear the 24 wide icon. The fourth ends at 30 + 375 + 120 = 525, before
    // the picture at 540.
    for (int n = 1; n <= 4; ++n)
        root.kids.push_back(Piece(kStaticText, Numbered(n), 30.f + 125.f * static_cast<float>(n - 1), 0, 120, 24));
    root.kids.push_back(Piece(kStaticImage, "currency_icon_chat_vip31", 540, 0, 24, 24));
    // The two pictures stand side by side, "currency_no_2_92" on the left at 380 and
    // "currency_no_2_91" at 400, so the higher number comes first.
    root.kids.push_back(Piece(kStaticImage, "currency_no_2_92", 380, 0, 20, 24));
    root.kids.push_back(Piece(kStaticImage, "currency_no_2_91", 400, 0, 20, 24));
    return root;
}

LayoutPiece GuildSealTipTree()
{
    LayoutPiece root = MakePiece(kForm, "faction_baquan_yuxi", 200, 20, 400, 260, true);
    // Nine lines step by 26 from 224 down to 16, so the last one still lies inside the form.
    for (int n = 1; n <= 9; ++n)
        root.kids.push_back(Piece(kStaticText, Numbered(n), 10, 250.f - 26.f * static_cast<float>(n), 380, 24));
    return root;
}

// Each tree is built only when its turn comes. A failed save ends the chain with false, and the
// later files are not written.
bool SaveGuildNewsLayouts(const std::string& root, const LayoutCuts& cuts)
{
    const std::string ui = root + "/ui/960X640/";
    return WriteLayoutTree(GuildNewsTree(), cuts).Save(ui + "faction_jianwen.ui") &&
           WriteLayoutTree(GuildNewsTextTree(), cuts).Save(ui + "faction_jianwen_txt.ui") &&
           WriteLayoutTree(GuildNewsRowTree(), cuts).Save(ui + "faction_jianwen_btn.ui") &&
           WriteLayoutTree(GuildServerListTree(), cuts).Save(ui + "faction_liebiao.ui") &&
           WriteLayoutTree(GuildServerRowTree(), cuts).Save(ui + "faction_liebiao_btn.ui") &&
           WriteLayoutTree(GuildSealTipTree(), cuts).Save(ui + "faction_baquan_yuxi.ui");
}

}  // namespace uiw
