/*
 * Builds the stall's three dialogs as widget trees and writes each to its own layout file with its
 * own set of cuts. The two dialogs that take prices share one helper for the copper and gold rows,
 * while the purchase confirmation shows its amounts as plain texts. Positions count from the
 * dialog's lower left corner, so a larger y stands higher.
 */
#include "ui/StallDialogLayouts.h"

namespace uiw {

namespace {

// Appends to the tree in place and enables every widget, plain texts and pictures included.
void Add(LayoutPiece& to, uint8_t kind, const std::string& name, float x, float y, float w = 120, float h = 30)
{
    to.kids.push_back(MakePiece(kind, name, x, y, w, h, true));
}

// The two price rows: frame, icon and edit, copper at `copperY`, gold at `goldY`.
void PriceRows(LayoutPiece& root, float copperY, float goldY)
{
    // The frame is 32 high and the icon 28, so the offset of 2 centres it. The icon ends at 178
    // and the edit runs from 182 to 322, inside the frame's right edge at 330.
    Add(root, kStaticImage, "currency_frame_93", 150, copperY, 180, 32);
    Add(root, kStaticImage, "currency_icon_money11", 150, copperY + 2, 28, 28);
    Add(root, kEditbox, "edit_box2", 182, copperY, 140, 32);
    Add(root, kStaticImage, "currency_frame_94", 150, goldY, 180, 32);
    Add(root, kStaticImage, "currency_icon_yuanbao1", 150, goldY + 2, 28, 28);
    Add(root, kEditbox, "edit_box3", 182, goldY, 140, 32);
}

} // namespace

LayoutPiece StallOnShelfTree()
{
    LayoutPiece root = MakePiece(kForm, "baitan_shangjia", 280, 100, 400, 400, true);
    Add(root, kStaticText, "static_txt5", 20, 360, 360, 30);
    Add(root, kIcon, "icon1", 20, 290, 60, 60);
    Add(root, kStaticText, "static_txt2", 90, 320, 200, 30);
    Add(root, kStaticText, "static_txt1", 90, 290, 200, 30);
    Add(root, kStaticText, "static_txt4", 20, 240, 120, 30);
    Add(root, kButton, "batch_btn_reduce_u1", 150, 240, 40, 32);
    Add(root, kEditbox, "edit_box1", 196, 240, 90, 32);
    Add(root, kButton, "batch_btn_add_u1", 292, 240, 40, 32);
    Add(root, kStaticText, "static_txt3", 20, 190, 120, 30);
    PriceRows(root, 190, 140);
    Add(root, kButton, "currency_btn211", 40, 20, 120, 44);
    Add(root, kButton, "currency_btn212", 240, 20, 120, 44);
    return root;
}

LayoutPiece StallRepriceTree()
{
    LayoutPiece root = MakePiece(kForm, "baitan_tiaozheng", 280, 100, 400, 400, true);
    Add(root, kStaticText, "static_txt5", 20, 360, 360, 30);
    Add(root, kIcon, "icon1", 20, 290, 60, 60);
    Add(root, kStaticText, "static_txt2", 90, 320, 200, 30);
    Add(root, kStaticText, "static_txt1", 90, 290, 200, 30);
    Add(root, kStaticText, "static_txt4", 20, 230, 120, 30);
    // The label above starts at 230 and the copper row ends at 212, so they do not touch. In the
    // on-shelf dialog both stand at 190.
    PriceRows(root, 180, 130);
    Add(root, kButton, "currency_btn213", 20, 20, 110, 44);
    Add(root, kButton, "currency_btn211", 145, 20, 110, 44);
    Add(root, kButton, "currency_btn212", 270, 20, 110, 44);
    return root;
}

LayoutPiece StallConfirmBuyTree()
{
    LayoutPiece root = MakePiece(kForm, "baitan_goumai", 280, 100, 400, 360, true);
    Add(root, kStaticText, "static_txt5", 20, 320, 360, 30);
    Add(root, kIcon, "icon1", 20, 250, 60, 60);
    Add(root, kStaticText, "static_txt2", 90, 270, 200, 30);
    Add(root, kStaticText, "static_txt4", 20, 200, 120, 30);
    // Despite their names the three "edit_box" widgets here are static texts, so the player cannot
    // type into them.
    Add(root, kStaticText, "edit_box1", 150, 200, 120, 30);
    Add(root, kStaticText, "static_txt3", 20, 150, 120, 30);
    Add(root, kStaticText, "edit_box2", 150, 150, 120, 30);
    Add(root, kStaticText, "edit_box3", 150, 110, 120, 30);
    Add(root, kButton, "currency_btn211", 40, 20, 120, 44);
    Add(root, kButton, "currency_btn212", 240, 20, 120, 44);
    return root;
}

bool SaveStallDialogAssets(const std::string& root, const StallDialogCuts& cuts)
{
    const std::string ui = root + "/ui/960X640/";
    // Saving stops at the first failure, leaving the dialogs already written in place.
    return WriteLayoutTree(StallOnShelfTree(), cuts.onShelf).Save(ui + "baitan_shangjia.ui") &&
           WriteLayoutTree(StallRepriceTree(), cuts.reprice).Save(ui + "baitan_tiaozheng.ui") &&
           WriteLayoutTree(StallConfirmBuyTree(), cuts.confirmBuy).Save(ui + "baitan_goumai.ui");
}

} // namespace uiw
