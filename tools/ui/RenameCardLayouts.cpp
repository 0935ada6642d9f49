/*
 * Builds the rename windows as trees of layout pieces in memory, then writes each tree to its own
 * .ui file. The tree functions settle names and geometry alone; cuts come in later, when a save
 * function hands the tree to WriteLayoutTree. A child's position is relative to its form, with y
 * growing upwards.
 */
#include "ui/RenameCardLayouts.h"

#include "ui/CharacterLayouts.h"

namespace uiw {

namespace {

void Add(LayoutPiece& to, uint8_t kind, const std::string& name, float x, float y, float w = 120, float h = 30)
{
    to.kids.push_back(CharacterPiece(kind, name, x, y, w, h));
}

} // namespace

LayoutPiece RenameDialogTree()
{
    LayoutPiece root = MakePiece(kForm, kRenameDialogForm, 280, 170, 400, 300, true);
    Add(root, kStaticText, "static_txt1", 20, 250, 360, 30);
    Add(root, kStaticText, "static_txt2", 20, 200, 360, 30);
    LayoutPiece name = MakePiece(kEditbox, "static_txt3", 20, 140, 360, 40, true);
    root.kids.push_back(name);
    Add(root, kStaticText, "static_txt4", 20, 90, 360, 30);
    Add(root, kButton, "currency_btn_banner4_d1", 140, 20, 120, 44);
    Add(root, kButton, "currency_btn_close_u21", 356, 256, 40, 40);
    return root;
}

LayoutPiece RenameCardTree()
{
    LayoutPiece root = MakePiece(kForm, kRenameCardForm, 260, 120, 440, 360, true);
    Add(root, kStaticText, "static_txt1", 20, 310, 300, 30);
    Add(root, kStaticText, "static_txt2", 20, 270, 300, 30);
    Add(root, kStaticText, "static_txt3", 20, 20, 300, 30);
    // The area is as wide as a row, and its height of 200 shows six whole rows of 30 plus 20 units
    // of a seventh.
    root.kids.push_back(MakePiece(kScroll, "flip_area1", 20, 60, kRenameRowWidth, kRenameListHeight, true));
    Add(root, kButton, "currency_btn_close_u21", 396, 316, 40, 40);
    return root;
}

LayoutPiece RenameCardRowTree()
{
    LayoutPiece root = MakePiece(kForm, "gaimingka_main_text", 0, 0, kRenameRowWidth, kRenameRowHeight, true);
    Add(root, kStaticText, "static_txt1", 0, 0, kRenameRowWidth, kRenameRowHeight);
    return root;
}

// The first failed save ends the chain, so false can leave earlier files written. The row takes no
// cuts: a caller can thin out just the dialog and the panel.
bool SaveRenameCardAssets(const std::string& root, const LayoutCuts& dialogCuts, const LayoutCuts& panelCuts)
{
    const std::string ui = root + "/ui/960X640/";
    return WriteLayoutTree(RenameDialogTree(), dialogCuts).Save(ui + "gaimingka.ui") &&
           WriteLayoutTree(RenameCardTree(), panelCuts).Save(ui + "gaimingka_main.ui") &&
           WriteLayoutTree(RenameCardRowTree(), LayoutCuts()).Save(ui + "gaimingka_main_text.ui");
}

// Writes without looking for an existing itemsbar.ui, a file name other windows' containers share.
bool SaveRenameListContainer(const std::string& root)
{
    return WriteLayoutTree(MakePiece(kForm, "form_itemsbar", 0, 0, kRenameRowWidth, kRenameRowHeight, true),
                           LayoutCuts())
        .Save(root + "/ui/960X640/itemsbar.ui");
}

} // namespace uiw
