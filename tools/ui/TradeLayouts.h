#ifndef VALTO_TOOLS_UI_TRADELAYOUTS_H
#define VALTO_TOOLS_UI_TRADELAYOUTS_H

// The face-to-face trade's windows, written from the toolkit's format with the widget
// names the trade looks up: the request icon "ui/trade_main.ui", the request dialog
// "ui/trade_launch.ui" and the trade window "ui/trade.ui" (both offer panels, six
// placeholders and name labels a side, the lock overlay, four amount edits, four
// buttons); the keyboard heights "Config/database/VirtualKeyboard.xml". `cuts` leaves
// widgets out or writes them as plain texts.

#include <string>
#include <utility>
#include <vector>

#include "ui/LayoutTree.h"

namespace uiw {

LayoutPiece TradeIconTree();
LayoutPiece TradeRequestTree();
LayoutPiece TradeMainTree();

// The three layouts under "ui/960X640/" of an asset root.
bool SaveTradeAssets(const std::string& root, const LayoutCuts& mainCuts = LayoutCuts(),
                     const LayoutCuts& requestCuts = LayoutCuts());

// "ui/trade.plist" over "ui/trade.pvr": the level digits of both windows
// ("currency_no_1_0.png" to 9, "currency_bloodnum_0.png" to 9) and the lock picture.
bool SaveTradeSheet(const std::string& root);

// Resolution text -> height, in the order given; an empty height writes the key without
// "Height".
bool SaveVirtualKeyboard(const std::string& root, const std::vector<std::pair<std::string, std::string> >& rows);

} // namespace uiw

#endif
