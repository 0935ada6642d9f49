#ifndef VALTO_TOOLS_UI_STALLDIALOGLAYOUTS_H
#define VALTO_TOOLS_UI_STALLDIALOGLAYOUTS_H

// The stall's dialogs, written from the toolkit's format with the widget names they look
// up: put on shelf "ui/baitan_shangjia.ui", re-price "ui/baitan_tiaozheng.ui" and the
// purchase confirmation "ui/baitan_goumai.ui". The copper row stands above the gold row,
// and the re-price dialog's price label on a line of its own. `cuts` leaves widgets out.

#include <string>

#include "ui/LayoutTree.h"

namespace uiw {

LayoutPiece StallOnShelfTree();
LayoutPiece StallRepriceTree();
LayoutPiece StallConfirmBuyTree();

struct StallDialogCuts {
    LayoutCuts onShelf;
    LayoutCuts reprice;
    LayoutCuts confirmBuy;
};

bool SaveStallDialogAssets(const std::string& root, const StallDialogCuts& cuts = StallDialogCuts());

} // namespace uiw

#endif
