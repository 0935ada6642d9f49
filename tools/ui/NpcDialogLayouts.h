#ifndef VALTO_TOOLS_UI_NPCDIALOGLAYOUTS_H
#define VALTO_TOOLS_UI_NPCDIALOGLAYOUTS_H

// Layouts of the NPC dialogs and the player interaction menu, written from the
// toolkit's format with the widget names the pieces look up: the task-NPC dialog
// "ui/npc_renwu.ui", the function-NPC dialog "ui/npc_gongneng.ui" and the menu
// "ui/main_jiaohu2.ui" (fourteen buttons, five to a row, top row first). Shared by
// the tests and the dev server's assets; `cuts` leaves widgets out or writes them as
// plain texts, so a test can build the broken window it needs.

#include <string>
#include <vector>

#include "ui/LayoutTree.h"

namespace uiw {

const char* const kTaskNpcLayout = "ui/npc_renwu.ui";
const char* const kFuncNpcLayout = "ui/npc_gongneng.ui";
const char* const kInteractMenuLayout = "ui/main_jiaohu2.ui";
// Form names (the registry's and the exclusion table's).
const char* const kTaskNpcForm = "npc_renwu";
const char* const kFuncNpcForm = "npc_gongneng";
const char* const kInteractMenuForm = "main_jiaohu2";

// Design rectangles.
const float kNpcDialogX = 180.f, kNpcDialogY = 120.f, kNpcDialogW = 600.f, kNpcDialogH = 400.f;
const float kHeadAnchorX = 30.f, kHeadAnchorY = 250.f;
// The menu: cells kMenuColumnW × kMenuRowH, buttons kMenuButtonW × kMenuButtonH.
const float kMenuColumnW = 100.f, kMenuRowH = 50.f;
const float kMenuButtonW = 90.f, kMenuButtonH = 40.f;
const float kMenuW = 5 * kMenuColumnW, kMenuH = 3 * kMenuRowH;

// Every widget name of a window, in layout order (for tests that cut each in turn).
std::vector<std::string> TaskNpcWidgets();
std::vector<std::string> FuncNpcWidgets();

LayoutPiece TaskNpcTree();
LayoutPiece FuncNpcTree();
LayoutPiece InteractMenuTree();

bool WriteTaskNpcLayout(const std::string& path, const LayoutCuts& cuts = LayoutCuts());
bool WriteFuncNpcLayout(const std::string& path, const LayoutCuts& cuts = LayoutCuts());
bool WriteInteractMenuLayout(const std::string& path, const LayoutCuts& cuts = LayoutCuts());
// The three layouts under an asset root, where the toolkit reads them for the 960 × 640
// design ("ui/960X640/…"): the dev server's base package.
bool SaveNpcDialogAssets(const std::string& root);

} // namespace uiw

#endif
