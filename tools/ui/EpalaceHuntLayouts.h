#ifndef VALTO_TOOLS_UI_EPALACEHUNTLAYOUTS_H
#define VALTO_TOOLS_UI_EPALACEHUNTLAYOUTS_H

// The palace treasure-hunt board "ui/digongxunbao.ui": the close button, the 36 cells
// "icon1".."icon36" in a ring, the throw counter and countdown, the four news rows, the
// explanation form "form_shuoming", the task form "form_renwu", the die form "form_saizi"
// and the window's labels; and the fork wheel "ui/dgxb_zzlp.ui" with its five sectors and
// needle. The sheet "ui/dgxb.plist" holds the cell, news, die, arrow and button pictures.

#include <string>
#include <vector>

#include "ui/LayoutTree.h"

namespace uiw {

LayoutPiece EpalaceHuntTree();
LayoutPiece EpalaceForkTree();
// The pictures the board and the wheel set.
std::vector<std::string> EpalaceHuntSheetFrames();
bool SaveEpalaceHuntSheet(const std::string& root);
// The layouts under an asset root; a cut applies to both.
bool SaveEpalaceHuntLayouts(const std::string& root, const LayoutCuts& cuts = LayoutCuts());

} // namespace uiw

#endif
