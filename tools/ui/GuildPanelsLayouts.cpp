/*
 * Builds the widget trees of the guild development tab and its dialogs in memory and writes them
 * out as .ui files. Each tree function makes one root form with MakePiece and hangs widgets on it
 * through Piece, Grid and Texts, which hold the common rules for touch, placeholder text and
 * placement. The functions share no state, so they can be called alone and in any order.
 * SaveGuildPanelLayouts calls them all, passes each tree through WriteLayoutTree with the same
 * cuts and saves the results one after another.
 */
#include "ui/GuildPanelsLayouts.h"

#include <utility>
#include <vector>

namespace uiw {

namespace {

// Derives the touch flag and the text from the kind alone, so a caller cannot choose them. A form
// made here takes touch; one that must not, such as "form_qiup", has to be made with MakePiece
// directly.
LayoutPiece Piece(uint8_t kind, const std::string& name, float x, float y, float w, float h)
{
    // Texts, pictures and icons take no touch of their own unless they are tapped.
    const bool touch = kind != kStaticText && kind != kStaticImage;
    LayoutPiece p = MakePiece(kind, name, x, y, w, h, touch);
    // A button "currency_btn211" reads "layout currency_btn211". Scroll areas, tabs, forms and
    // pictures keep whatever text MakePiece gave them.
    if (kind == kStaticText || kind == kButton || kind == kCheckbox || kind == kEditbox || kind == kIcon)
        p.text = "layout " + name;
    return p;
}

// Widgets laid out row by row in cells of the given size, so none overlaps another.
void Grid(LayoutPiece& form, const std::vector<std::pair<uint8_t, std::string> >& widgets, float x0, float y0,
          float cellW, float cellH, int columns)
{
    int i = 0;
    for (const auto& w : widgets) {
        // The index gives column and row, so `columns` must be above zero. With x0 0, y0 380,
        // cells of 110 by 40 and 8 columns, widget 9 falls in column 1 of row 1, at x 110, y 340.
        const float x = x0 + cellW * static_cast<float>(i % columns);
        const float y = y0 - cellH * static_cast<float>(i / columns);
        // Each widget is 4 units smaller than its cell both ways, which leaves the gap between
        // neighbours; a cell must therefore be larger than 4.
        form.kids.push_back(Piece(w.first, w.second, x, y, cellW - 4, cellH - 4));
        ++i;
    }
}

std::vector<std::pair<uint8_t, std::string> > Texts(std::initializer_list<const char*> names)
{
    // The order of the names is kept, because Grid turns each position in the list into a place on
    // the form.
    std::vector<std::pair<uint8_t, std::string> > out;
    for (const char* n : names)
        out.push_back({kStaticText, n});
    return out;
}

}  // namespace

LayoutPiece GuildGrowTree()
{
    LayoutPiece root = MakePiece(kForm, "faction_fazhan", 0, 0, 880, 560, true);
    // The captions first: the look-ups by name find the window's own widgets before
    // those of the forms added inside it later (the tips, the chooser).
    Grid(root,
         Texts({"static_txt38", "static_txt37", "static_txt36", "static_txt35", "static_txt34", "static_txt33",
                "static_txt50", "static_txt49", "static_txt31", "static_txt29", "static_txt20", "static_txt19",
                "static_txt15", "static_txt13", "static_txt12", "static_txt10", "static_txt7",  "static_txt6",
                "static_txt5",  "static_txt4",  "static_txt3",  "static_txt",   "static_txt8",  "static_txt22",
                "static_txt21"}),
         0, 530, 88, 22, 10);
    // The figures of the four pages.
    Grid(root,
         Texts({"static_txt2", "static_txt14", "static_txt16", "static_txt9", "static_txt11", "static_txt27",
                "static_txt30", "static_txt40", "static_txt41", "static_txt42", "static_txt43", "static_txt39",
                "static_txt32", "static_txt44", "static_txt45", "static_txt46", "static_txt47", "static_txt48",
                "static_txt23", "static_txt25", "static_txt24", "static_txt17", "static_txt18"}),
         0, 460, 88, 22, 10);
    // Sixteen widgets in 8 columns of 110 fill the 880 width in two rows, at y 380 and 340. A
    // third row at y 300 would still clear the scroll areas, whose upper edge is 300; a fourth
    // would run into them.
    Grid(root,
         {{kButton, "currency_btn216"},  {kButton, "currency_btn412"},   {kButton, "currency_btn411"},
          {kButton, "currency_btn211"},  {kButton, "currency_btn214"},   {kButton, "currency_btn215"},
          {kButton, "currency_btn213"},  {kButton, "currency_btn212"},   {kButton, "currency_frame_96"},
          {kButton, "batch_btn_add_u1"}, {kButton, "batch_btn_reduce_u1"}, {kEditbox, "edit_box2"},
          {kIcon, "icon"},               {kIcon, "icon2"},               {kIcon, "icon3"},
          {kIcon, "icon4"}},
         0, 380, 110, 40, 8);
    // "edit_box" is a scroll area here, whatever its name says, so it gets no "layout " text.
    root.kids.push_back(Piece(kScroll, "edit_box", 0, 200, 280, 100));
    root.kids.push_back(Piece(kScroll, "flip_area", 290, 100, 280, 200));
    root.kids.push_back(Piece(kScroll, "flip_area1", 580, 100, 280, 200));
    LayoutPiece tabs = Piece(kTab, "lable", 0, 0, 880, 90);
    const char* const pages[] = {"currency_banggong", "currency_bangqiancha", "currency_bangqishengji",
                                 "currency_waijiao"};
    // The boxes stand at x 10, 130, 250 and 370, and at y 46 they clear the page forms, which are
    // 40 high.
    for (int i = 0; i < 4; ++i)
        tabs.kids.push_back(Piece(kCheckbox, pages[i], 10.f + 120.f * static_cast<float>(i), 46, 110, 40));
    // Each page form takes its box's name plus "_form", so "currency_waijiao" goes with
    // "currency_waijiao_form". Both loops follow the order of `pages`, which keeps box i and form
    // i in step. The four forms cover the same rectangle.
    for (int i = 0; i < 4; ++i)
        tabs.kids.push_back(Piece(kForm, std::string(pages[i]) + "_form", 0, 0, 880, 40));
    root.kids.push_back(tabs);
    // The tips holder takes no touch: the buttons under it stay tappable.
    root.kids.push_back(MakePiece(kForm, "form_qiup", 600, 320, 260, 200, false));
    return root;
}

LayoutPiece GuildNoticeTree()
{
    LayoutPiece root = MakePiece(kForm, "faction_fazhan_gonggao", 0, 0, 280, 160, true);
    // An edit box that fills the whole form, though its name is that of a text.
    root.kids.push_back(Piece(kEditbox, "static_txt1", 0, 0, 280, 160));
    return root;
}

LayoutPiece GuildChoiceTree()
{
    LayoutPiece root = MakePiece(kForm, "faction_fazhan_shangjiao", 300, 300, 320, 80, true);
    // The first icon has no number, so the names run "icon", "icon2" ... "icon5". The last starts
    // at x 240 and ends at 296, inside the form's 320.
    for (int i = 0; i < 5; ++i)
        root.kids.push_back(Piece(kIcon, i == 0 ? std::string("icon") : "icon" + std::to_string(i + 1),
                                  60.f * static_cast<float>(i), 10, 56, 56));
    return root;
}

LayoutPiece GuildFlagTipsTree()
{
    LayoutPiece root = MakePiece(kForm, "faction_qi_tips", 0, 0, 260, 200, true);
    std::vector<std::string> names;
    // The numbers have gaps and are not sorted; their order here decides where each text stands.
    for (int n : {2, 4, 6, 8, 10, 12, 13, 14, 15, 16, 17, 20, 32, 7, 9, 11, 18, 19, 31})
        names.push_back("static_txt" + std::to_string(n));
    int i = 0;
    for (const std::string& n : names) {
        // Two columns, filled left then right. The 19th name, "static_txt31", has i = 18 and lands
        // at x 0, y 180 - 18 * 9 = 18, so the list still fits above the form's lower edge.
        root.kids.push_back(Piece(kStaticText, n, 130.f * static_cast<float>(i % 2), 180.f - 18.f * static_cast<float>(i / 2), 126, 16));
        ++i;
    }
    return root;
}

LayoutPiece GuildFlagRowTree()
{
    LayoutPiece root = MakePiece(kForm, "faction_fazhan_bangqiancha_btn", 0, 0, 280, 40, true);
    // Four cells of 70 use up the 280 width; a fifth text would wrap to a row at y -32, outside
    // the form.
    Grid(root, Texts({"static_txt", "static_txt2", "static_txt3", "static_txt4"}), 0, 4, 70, 36, 4);
    return root;
}

LayoutPiece GuildRelationRowTree()
{
    LayoutPiece root = MakePiece(kForm, "faction_fazhan_waijiao_btn", 0, 0, 280, 36, true);
    Grid(root, Texts({"static_txt", "static_txt2", "static_txt3", "static_txt4", "static_txt5"}), 0, 2, 56, 32, 5);
    return root;
}

LayoutPiece GuildRequestTree()
{
    LayoutPiece root = MakePiece(kForm, "faction_waijiao", 230, 140, 500, 360, true);
    std::vector<std::pair<uint8_t, std::string> > texts;
    // Fourteen texts in two columns make seven rows, from y 320 to y 140, which stay clear of the
    // buttons that end at y 70.
    for (int n = 1; n <= 14; ++n)
        texts.push_back({kStaticText, "static_txt" + std::to_string(n)});
    Grid(root, texts, 10, 320, 240, 30, 2);
    root.kids.push_back(Piece(kButton, "currency_btn211", 40, 20, 160, 50));
    root.kids.push_back(Piece(kButton, "currency_btn212", 300, 20, 160, 50));
    return root;
}

LayoutPiece GuildFindTree()
{
    LayoutPiece root = MakePiece(kForm, "faction_chazhao", 180, 80, 600, 480, true);
    root.kids.push_back(Piece(kStaticText, "static_txt", 10, 440, 200, 30));
    root.kids.push_back(Piece(kEditbox, "edit_box", 220, 440, 200, 30));
    root.kids.push_back(Piece(kButton, "currency_btn211", 430, 436, 100, 40));
    root.kids.push_back(Piece(kButton, "currency_btn_close_u1", 540, 430, 50, 50));
    root.kids.push_back(Piece(kButton, "faction_paixu_u1", 10, 390, 140, 40));
    root.kids.push_back(Piece(kButton, "faction_paixu_u2", 160, 390, 140, 40));
    root.kids.push_back(Piece(kStaticImage, "currency_icon_u11", 560, 360, 20, 20));
    root.kids.push_back(Piece(kStaticImage, "currency_icon_d11", 560, 90, 20, 20));
    // The 540 width equals that of the form GuildFindRowTree builds; change the two together.
    root.kids.push_back(Piece(kScroll, "flip_area", 10, 90, 540, 290));
    root.kids.push_back(Piece(kButton, "currency_btn413", 10, 20, 100, 50));
    root.kids.push_back(Piece(kStaticText, "static_txt3", 120, 30, 80, 30));
    root.kids.push_back(Piece(kButton, "currency_btn414", 210, 20, 100, 50));
    root.kids.push_back(Piece(kButton, "currency_btn411", 340, 20, 110, 50));
    root.kids.push_back(Piece(kButton, "currency_btn412", 460, 20, 110, 50));
    return root;
}

LayoutPiece GuildFindRowTree()
{
    LayoutPiece root = MakePiece(kForm, "faction_chazhao_btn", 0, 0, 540, 50, true);
    root.kids.push_back(Piece(kStaticText, "static_txt", 10, 10, 250, 30));
    root.kids.push_back(Piece(kStaticText, "static_txt2", 270, 10, 250, 30));
    return root;
}

LayoutPiece GuildCreateTree()
{
    LayoutPiece root = MakePiece(kForm, "faction_jianli", 0, 0, 880, 480, true);
    root.kids.push_back(Piece(kEditbox, "edit_box_bangname", 300, 400, 300, 40));
    root.kids.push_back(Piece(kEditbox, "edit_box_qiname", 300, 340, 300, 40));
    // Three rows at y 280, 250 and 220, below the name boxes and above the button. Unnumbered
    // "static_txt" comes last, at x 580, y 220.
    Grid(root,
         Texts({"static_txt4", "static_txt5", "static_txt6", "static_txt7", "static_txt8", "static_txt9",
                "static_txt3", "static_txt2", "static_txt"}),
         20, 280, 280, 30, 3);
    root.kids.push_back(Piece(kButton, "currency_btn211", 360, 40, 160, 56));
    return root;
}

bool SaveGuildPanelLayouts(const std::string& root, const LayoutCuts& cuts)
{
    // All ten trees are built before the first file is written. Each file name is the name of the
    // tree's root form plus ".ui".
    const std::pair<const char*, LayoutPiece> layouts[] = {
        {"faction_fazhan.ui", GuildGrowTree()},
        {"faction_fazhan_gonggao.ui", GuildNoticeTree()},
        {"faction_fazhan_shangjiao.ui", GuildChoiceTree()},
        {"faction_qi_tips.ui", GuildFlagTipsTree()},
        {"faction_fazhan_bangqiancha_btn.ui", GuildFlagRowTree()},
        {"faction_fazhan_waijiao_btn.ui", GuildRelationRowTree()},
        {"faction_waijiao.ui", GuildRequestTree()},
        {"faction_chazhao.ui", GuildFindTree()},
        {"faction_chazhao_btn.ui", GuildFindRowTree()},
        {"faction_jianli.ui", GuildCreateTree()},
    };
    // Stops at the first layout that fails to save; those written before it stay on disk.
    for (const auto& l : layouts)
        if (!WriteLayoutTree(l.second, cuts).Save(root + "/ui/960X640/" + l.first))
            return false;
    return true;
}

}  // namespace uiw
