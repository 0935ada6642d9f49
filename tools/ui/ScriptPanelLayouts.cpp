#include "ui/ScriptPanelLayouts.h"

namespace uiw {

UiWriter WriteGiftBoxLayout(const LayoutCuts& cuts)
{
    LayoutPiece root = MakePiece(kForm, "giftbox", kGiftBoxX, kGiftBoxY, kGiftBoxW, kGiftBoxH, true);
    root.kids.push_back(MakePiece(kButton, "currency_btn_close_u21", kGiftBoxW - 50, kGiftBoxH - 50, 40, 40, true));
    LayoutPiece title = MakePiece(kStaticText, "static_txt1", 150, kGiftBoxH - 40, 200, 30, true);
    title.text = "title";
    root.kids.push_back(title);
    LayoutPiece action = MakePiece(kButton, "currency_btn211", 190, 20, 120, 40, true);
    action.text = "ok";
    root.kids.push_back(action);
    return WriteLayoutTree(root, cuts);
}

UiWriter WriteScriptPanelLayout()
{
    return WriteLayoutTree(MakePiece(kForm, "hintmap_huadong", 0, 0, 10, 10, true), LayoutCuts());
}

}  // namespace uiw
