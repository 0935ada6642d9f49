#include "ui/GuildLayouts.h"

namespace uiw {

namespace {

LayoutPiece Piece(uint8_t kind, const std::string& name, float x, float y, float w, float h)
{
    // Texts and pictures take no touch; everything else does.
    LayoutPiece p = MakePiece(kind, name, x, y, w, h, kind != kStaticText && kind != kStaticImage);
    if (kind == kStaticText || kind == kButton || kind == kCheckbox)
        p.text = "layout " + name;
    return p;
}

} // namespace

LayoutPiece GuildMainTree()
{
    LayoutPiece root = MakePiece(kForm, "faction_main", 27, 10, 800, 460, true);
    root.kids = {
        Piece(kStaticText, "static_txt", 320, 425, 160, 30),
        Piece(kButton, "currency_btn_close_u1", 740, 410, 50, 50),
        Piece(kCheckbox, "currency_checkbox_grid11", 560, 380, 40, 40),
        Piece(kStaticText, "static_txt2", 605, 388, 150, 24),
        Piece(kStaticText, "static_txt3", 20, 5, 200, 24),
        Piece(kStaticText, "static_txt5", 240, 5, 200, 24),
        Piece(kStaticText, "static_txt6", 460, 5, 200, 24),
    };
    // The header before the tab strip: its texts are found by name before those of the
    // members page that the first tab's page holds.
    LayoutPiece header = Piece(kForm, "form_chengyuan", 0, 376, 540, 40);
    header.kids = {
        Piece(kCheckbox, "currency_checkbox_grid12", 5, 0, 40, 40),
        Piece(kStaticText, "static_txt4", 50, 8, 200, 24),
        Piece(kStaticText, "static_txt7", 260, 8, 200, 24),
    };
    root.kids.push_back(header);
    // Boxes first, then their pages in the same order: the strip pairs them by position.
    LayoutPiece tabs = Piece(kTab, "lable", 0, 30, 800, 340);
    for (int n = 1; n <= 4; ++n)
        tabs.kids.push_back(Piece(kCheckbox, "currency_" + std::to_string(n), 20.f + 130.f * static_cast<float>(n - 1), 290, 120, 44));
    for (int n = 1; n <= 4; ++n)
        tabs.kids.push_back(Piece(kForm, "form_" + std::to_string(n), 0, 0, 800, 280));
    root.kids.push_back(tabs);
    return root;
}

LayoutPiece GuildAnswerTree()
{
    LayoutPiece root = MakePiece(kForm, "faction_yaoqing", 260, 180, 440, 280, true);
    for (int i = 1; i <= 6; ++i)
        root.kids.push_back(Piece(kStaticText, "static_txt" + std::to_string(i), 20, 250 - 32.f * static_cast<float>(i), 400, 24));
    root.kids.push_back(Piece(kButton, "currency_btn211", 20, 16, 130, 44));
    root.kids.push_back(Piece(kButton, "currency_btn212", 155, 16, 130, 44));
    root.kids.push_back(Piece(kButton, "currency_btn213", 290, 16, 130, 44));
    return root;
}

bool SaveGuildLayouts(const std::string& root, const LayoutCuts& cuts)
{
    return WriteLayoutTree(GuildMainTree(), cuts).Save(root + "/ui/960X640/faction_main.ui") &&
           WriteLayoutTree(GuildAnswerTree(), cuts).Save(root + "/ui/960X640/faction_yaoqing.ui");
}

} // namespace uiw
