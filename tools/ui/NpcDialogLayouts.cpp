/*
 * Builds the widget trees of the two NPC dialogs and the interaction menu and writes each one as a
 * layout file. A tree function puts a form at the root and hangs a flat list of widgets on it. The
 * Write functions build a fresh tree, pass it with the caller's cuts to WriteLayoutTree and save
 * the result. The name lists are read off the same trees, so they follow the layouts without a
 * second table to keep in step.
 */
#include "ui/NpcDialogLayouts.h"

namespace uiw {

namespace {

LayoutPiece Piece(uint8_t kind, const std::string& name, float x, float y, float w, float h)
{
    // Buttons and icons are made enabled, the other kinds not. Texts and buttons then get a text
    // that shows their name; icons and images keep what MakePiece gave them.
    LayoutPiece p = MakePiece(kind, name, x, y, w, h, kind == kButton || kind == kIcon);
    if (kind == kStaticText || kind == kButton)
        p.text = "layout " + name;
    return p;
}

LayoutPiece Root(const std::string& name, float x, float y, float w, float h)
{
    LayoutPiece root = MakePiece(kForm, name, x, y, w, h, true);
    return root;
}

std::vector<std::string> Names(const LayoutPiece& root)
{
    // Takes the root's direct children in the order they were pushed; the form's own name is not
    // in the list.
    std::vector<std::string> names;
    for (const LayoutPiece& k : root.kids)
        names.push_back(k.c.name);
    return names;
}

} // namespace

LayoutPiece TaskNpcTree()
{
    LayoutPiece root = Root(kTaskNpcForm, kNpcDialogX, kNpcDialogY, kNpcDialogW, kNpcDialogH);
    root.kids.push_back(Piece(kButton, "currency_btn_close_u1", 560, 360, 36, 36));
    root.kids.push_back(Piece(kButton, "currency_btn_banner_u1", 420, 20, 150, 44));
    root.kids.push_back(Piece(kStaticText, "static_txt_mingcheng", 200, 370, 200, 24));
    root.kids.push_back(Piece(kStaticText, "static_txt_04", 30, 330, 200, 24));
    root.kids.push_back(Piece(kStaticText, "static_txt_01", 30, 300, 300, 24));
    root.kids.push_back(Piece(kStaticText, "static_txt_02", 30, 270, 200, 24));
    root.kids.push_back(Piece(kStaticText, "static_txt_03", 30, 190, 400, 80));
    root.kids.push_back(Piece(kStaticText, "static_txt_05", 30, 160, 200, 24));
    // The count texts are numbered 2, 3, 4, 5, 1 along the slots.
    const char* const counts[5] = {"static_txt_shuzi_2", "static_txt_shuzi_3", "static_txt_shuzi_4",
                                   "static_txt_shuzi_5", "static_txt_shuzi_1"};
    // The boxes are 64 wide and 76 apart: slot 1 starts at x = 30 and slot 5 at 334, ending at
    // 398, short of the banner button at 420.
    for (int k = 1; k <= 5; ++k) {
        const float x = 30.f + (k - 1) * 76.f, y = 80.f;
        const std::string n = std::to_string(k);
        root.kids.push_back(Piece(kStaticImage, "currency_grid_61" + n, x, y, 64, 64));
        root.kids.push_back(Piece(kIcon, "icon_" + n, x, y, 64, 64));
        root.kids.push_back(Piece(kStaticImage, "currency_item_lock" + n, x, y + 44, 20, 20));
        root.kids.push_back(Piece(kStaticImage, "currency_item_wron" + n, x + 44, y + 44, 20, 20));
        root.kids.push_back(Piece(kStaticImage, "currency_item_yellow" + n, x, y, 64, 64));
        root.kids.push_back(Piece(kStaticImage, "currency_item_blue" + n, x, y, 64, 64));
        root.kids.push_back(Piece(kStaticText, counts[k - 1], x + 30, y, 34, 16));
        // These captions end in one digit, so "static_txt_1" here and "static_txt_01" above are
        // two different widgets.
        root.kids.push_back(Piece(kStaticText, "static_txt_" + n, x, y - 20, 64, 18));
    }
    return root;
}

LayoutPiece FuncNpcTree()
{
    LayoutPiece root = Root(kFuncNpcForm, kNpcDialogX, kNpcDialogY, kNpcDialogW, kNpcDialogH);
    root.kids.push_back(Piece(kButton, "currency_btn_close_u1", 560, 360, 36, 36));
    root.kids.push_back(Piece(kButton, "currency_btn_long_u1", 420, 20, 150, 44));
    root.kids.push_back(Piece(kButton, "currency_btn_long_u2", 250, 20, 150, 44));
    root.kids.push_back(Piece(kStaticText, "static_txt_mingcheng", 200, 370, 200, 24));
    root.kids.push_back(Piece(kStaticText, "static_txt_01", 160, 320, 200, 24));
    root.kids.push_back(Piece(kStaticText, "static_txt_02", 160, 290, 200, 24));
    root.kids.push_back(Piece(kStaticText, "static_txt_03", 160, 120, 400, 160));
    // The head spans x 30 to 130, which is why the three texts beside it start at 160.
    root.kids.push_back(Piece(kIcon, "icon_01", kHeadAnchorX, kHeadAnchorY, 100, 100));
    return root;
}

LayoutPiece InteractMenuTree()
{
    LayoutPiece root = Root(kInteractMenuForm, 0, 0, kMenuW, kMenuH);
    for (int i = 0; i < 14; ++i) {
        // y is counted from the bottom edge, so row 0 gets the highest value. For i = 0 the button
        // is at (5, 105); for i = 13, row 2 and column 3, it is at (305, 5).
        const int row = i / 5, col = i % 5;
        const float x = col * kMenuColumnW + 5.f;
        const float y = kMenuH - (row + 1) * kMenuRowH + 5.f;
        root.kids.push_back(Piece(kButton, "btn" + std::to_string(i + 1), x, y, kMenuButtonW, kMenuButtonH));
    }
    return root;
}

std::vector<std::string> TaskNpcWidgets() { return Names(TaskNpcTree()); }
std::vector<std::string> FuncNpcWidgets() { return Names(FuncNpcTree()); }

bool WriteTaskNpcLayout(const std::string& path, const LayoutCuts& cuts)
{
    return WriteLayoutTree(TaskNpcTree(), cuts).Save(path);
}

bool WriteFuncNpcLayout(const std::string& path, const LayoutCuts& cuts)
{
    return WriteLayoutTree(FuncNpcTree(), cuts).Save(path);
}

bool WriteInteractMenuLayout(const std::string& path, const LayoutCuts& cuts)
{
    return WriteLayoutTree(InteractMenuTree(), cuts).Save(path);
}

bool SaveNpcDialogAssets(const std::string& root)
{
    // The file names are added without the "ui/" that the layout constants carry. The chain stops
    // at the first save that fails, and files written before it stay.
    const std::string ui = root + "/ui/960X640/";
    return WriteTaskNpcLayout(ui + "npc_renwu.ui") && WriteFuncNpcLayout(ui + "npc_gongneng.ui") &&
           WriteInteractMenuLayout(ui + "main_jiaohu2.ui");
}

} // namespace uiw
