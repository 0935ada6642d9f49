#ifndef VALTO_TOOLS_UI_BATCHUSELAYOUTS_H
#define VALTO_TOOLS_UI_BATCHUSELAYOUTS_H
// The batch-use dialog's layout, as the game reads it ("ui/960X640/batch.ui"): the form
// "form_batch" (400 x 300 at (280, 170)) with the buttons "batch_btn_use_u1",
// "batch_btn_add_u1", "batch_btn_reduce_u1", "currency_btn711" (maximum) and
// "currency_btn_close_u1", the name text "static_txt_mc", the count box "static_txt_sz"
// (an edit box) and the icon mark "currency_grid_11" (80 x 80 at (40, 160)). Every text
// widget carries "layout:" + its name.

#include <set>
#include <string>

#include "ui/LayoutTree.h"
#include "ui/UiWriter.h"

namespace uiw {

struct BatchUseLayoutOptions {
    std::set<std::string> without;  // widgets left out
    std::set<std::string> asText;   // written as plain texts instead of their kind
};

UiWriter BatchUseLayout(const BatchUseLayoutOptions& options = BatchUseLayoutOptions());
bool SaveBatchUseLayout(const std::string& root, const BatchUseLayoutOptions& options = BatchUseLayoutOptions());

} // namespace uiw

#endif
