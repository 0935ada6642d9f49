#ifndef VALTO_TOOLS_UI_STALLLAYOUTS_H
#define VALTO_TOOLS_UI_STALLLAYOUTS_H

// The stall earnings' windows, written from the toolkit's format with the widget names
// the earnings look up: the main-screen button "ui/baitan_mail_xiaoxi.ui" and the
// collect dialog "ui/baitan_yiyuanbao.ui". `cuts` leaves widgets out.

#include <string>

#include "ui/LayoutTree.h"

namespace uiw {

LayoutPiece StallEarningsButtonTree();
LayoutPiece StallEarningsDialogTree();

bool SaveStallEarningsAssets(const std::string& root, const LayoutCuts& dialogCuts = LayoutCuts());

// The market window "ui/baitan_main.ui" with its tab group, the browse form
// "ui/baitan_sousuo.ui" (its list area 360 high), one list row "ui/baitan_sousuo_btn.ui"
// (50 high) and the log form "ui/baitan_rizhi.ui".
// SaveStallMarketAssets writes them all with the shared item container "ui/itemsbar.ui"
// and the three icon sheets where no other window wrote them yet.
LayoutPiece StallMainTree();
LayoutPiece StallSearchTree();
LayoutPiece StallRowTree();

// The own stall tab "ui/baitan_dianpu2.ui", another player's stall "ui/baitan_dianpu.ui"
// (each with its goods scroll area, 720 x 320), one goods slot "ui/baitan_dianpu_btn.ui"
// (340 x 80) and one log row "ui/baitan_rizhi_btn.ui" (72 high). The log form's scroll
// area "flip_area1" is `logRows` rows of 72 high.
LayoutPiece StallOwnTree();
LayoutPiece StallOtherTree();
LayoutPiece StallSlotTree();
LayoutPiece StallLogRowTree();
LayoutPiece StallLogTree(float logRows);

struct StallMarketCuts {
    LayoutCuts main;
    LayoutCuts search;
    LayoutCuts row;
    LayoutCuts own;
    LayoutCuts other;
    LayoutCuts slot;
    float logRows = 4.5f;
};

bool SaveStallMarketAssets(const std::string& root, const StallMarketCuts& cuts = StallMarketCuts());

} // namespace uiw

#endif
