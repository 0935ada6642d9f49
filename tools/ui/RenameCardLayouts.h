#ifndef VALTO_TOOLS_UI_RENAMECARDLAYOUTS_H
#define VALTO_TOOLS_UI_RENAMECARDLAYOUTS_H

// The rename card's windows, written from the toolkit's format with the widget names
// the panels look up: the rename dialog "ui/gaimingka.ui" (the name field, three texts,
// OK and close), the rename-card panel "ui/gaimingka_main.ui" (the scroll area, three
// texts, close) and its row "ui/gaimingka_main_text.ui". `cuts` leaves widgets out or
// writes them as plain texts.

#include <string>

#include "ui/LayoutTree.h"

namespace uiw {

const char* const kRenameDialogForm = "gaimingka";
const char* const kRenameCardForm = "gaimingka_main";
const float kRenameRowWidth = 400.f;
const float kRenameRowHeight = 30.f;
const float kRenameListHeight = 200.f;

LayoutPiece RenameDialogTree();
LayoutPiece RenameCardTree();
LayoutPiece RenameCardRowTree();

// The three layouts under "ui/960X640/" of an asset root.
bool SaveRenameCardAssets(const std::string& root, const LayoutCuts& dialogCuts = LayoutCuts(),
                          const LayoutCuts& panelCuts = LayoutCuts());
// An empty "ui/itemsbar.ui", the rows' container, for an asset root that has no bag grid.
bool SaveRenameListContainer(const std::string& root);

} // namespace uiw

#endif
