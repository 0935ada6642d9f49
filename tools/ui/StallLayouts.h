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

} // namespace uiw

#endif
