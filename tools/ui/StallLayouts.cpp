#include "ui/StallLayouts.h"

namespace uiw {

namespace {

void Add(LayoutPiece& to, uint8_t kind, const std::string& name, float x, float y, float w = 120, float h = 30)
{
    to.kids.push_back(MakePiece(kind, name, x, y, w, h, true));
}

} // namespace

LayoutPiece StallEarningsButtonTree()
{
    LayoutPiece root = MakePiece(kForm, "baitan_mail_xiaoxi", 620, 300, 64, 64, true);
    Add(root, kButton, "bagmail_icon201", 0, 0, 64, 64);
    return root;
}

LayoutPiece StallEarningsDialogTree()
{
    LayoutPiece root = MakePiece(kForm, "baitan_yiyuanbao", 280, 150, 400, 320, true);
    Add(root, kStaticText, "static_txt6", 20, 280, 360, 30);
    Add(root, kStaticText, "static_txt4", 20, 240, 120, 30);
    Add(root, kStaticText, "static_txt5", 150, 240, 120, 30);
    Add(root, kStaticText, "static_txt3", 20, 200, 360, 30);
    Add(root, kStaticText, "static_txt2", 20, 160, 360, 30);
    Add(root, kStaticText, "static_txt1", 20, 120, 360, 30);
    Add(root, kButton, "currency_btn212", 40, 20, 120, 44);
    Add(root, kButton, "currency_btn211", 240, 20, 120, 44);
    Add(root, kButton, "currency_btn_close_u21", 356, 276, 40, 40);
    return root;
}

bool SaveStallEarningsAssets(const std::string& root, const LayoutCuts& dialogCuts)
{
    const std::string ui = root + "/ui/960X640/";
    return WriteLayoutTree(StallEarningsButtonTree(), LayoutCuts()).Save(ui + "baitan_mail_xiaoxi.ui") &&
           WriteLayoutTree(StallEarningsDialogTree(), dialogCuts).Save(ui + "baitan_yiyuanbao.ui");
}

} // namespace uiw
