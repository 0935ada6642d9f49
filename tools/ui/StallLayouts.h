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
LayoutPiece StallMainTree();
LayoutPiece StallSearchTree();
LayoutPiece StallRowTree();
LayoutPiece StallLogTree();

struct StallMarketCuts {
    LayoutCuts main;
    LayoutCuts search;
    LayoutCuts row;
};

bool SaveStallMarketAssets(const std::string& root, const StallMarketCuts& cuts = StallMarketCuts());

} // namespace uiw

#endif
