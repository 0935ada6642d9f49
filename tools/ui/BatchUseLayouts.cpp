/*
 * Builds the batch-use dialog as one form with eight direct children and saves it as "batch.ui"
 * under an asset root. BatchUseLayout applies the caller's cuts while the tree is turned into a
 * writer, and SaveBatchUseLayout only adds the path and the save.
 */
#include "ui/BatchUseLayouts.h"

namespace uiw {

namespace {

LayoutPiece Make(uint8_t kind, const std::string& name, float x, float y, float w, float h, bool enable = false)
{
    LayoutPiece p = MakePiece(kind, name, x, y, w, h, enable);
    p.text = "layout:" + name;
    return p;
}

} // namespace

UiWriter BatchUseLayout(const BatchUseLayoutOptions& options)
{
    LayoutPiece root = Make(kForm, "form_batch", 280, 170, 400, 300, true);
    root.kids.push_back(Make(kStaticImage, "currency_grid_11", 40, 160, 80, 80));
    root.kids.push_back(Make(kStaticText, "static_txt_mc", 140, 200, 200, 30));
    root.kids.push_back(Make(kButton, "batch_btn_reduce_u1", 40, 100, 50, 40, true));
    // The count box is enabled like the buttons, since the player types into it; the name text and
    // the icon mark keep the default of false.
    root.kids.push_back(Make(kEditbox, "static_txt_sz", 110, 100, 120, 40, true));
    root.kids.push_back(Make(kButton, "batch_btn_add_u1", 250, 100, 50, 40, true));
    root.kids.push_back(Make(kButton, "currency_btn711", 320, 100, 60, 40, true));
    root.kids.push_back(Make(kButton, "batch_btn_use_u1", 140, 20, 120, 50, true));
    root.kids.push_back(Make(kButton, "currency_btn_close_u1", 350, 250, 40, 40, true));
    LayoutCuts cuts;
    cuts.without = options.without;
    cuts.asText = options.asText;
    return WriteLayoutTree(root, cuts);
}

bool SaveBatchUseLayout(const std::string& root, const BatchUseLayoutOptions& options)
{
    return BatchUseLayout(options).Save(root + "/ui/960X640/batch.ui");
}

} // namespace uiw
