#ifndef VALTO_TOOLS_UI_STAGEUPLAYOUTS_H
#define VALTO_TOOLS_UI_STAGEUPLAYOUTS_H

// Layouts of the mount weapon's stage-up windows, with the widget names the windows look
// up: the show window "ui/horseweapon_preview.ui" (close, stage-up button, the rank icons,
// level text and bar, potential, eight values with captions and the added-values form),
// the stage-up window "ui/horseweapon_lvup.ui" (close, start, auto, stop, the material,
// count and money texts, the bless text and bar, the rank icons) and the added value
// "ui/horseweapon_lvupadd.ui". SaveStageUpLayouts writes them with the shared need-materials
// and notice layouts of the growth windows.

#include <string>

#include "ui/LayoutTree.h"

namespace uiw {

const char* const kStageUpShowForm = "horseweapon_preview";
const char* const kStageUpForm = "horseweapon_lvup";
const char* const kStageUpNeedForm = "stage_up_need_form";
const char* const kStageUpNoticeForm = "horseweapon_cancletip";

LayoutPiece StageUpShowTree();
LayoutPiece StageUpTree();
LayoutPiece StageUpAddedTree();
// The quick-buy dialog's layout with the ways-to-obtain frame and the four row stars.
LayoutPiece StageUpNeedTree();
// The strengthen bless warning's layout with its bar drawn from the mount sheet.
LayoutPiece StageUpNoticeTree();
// Under an asset root ("ui/960X640/…"); `cutLayout` (a file name such as
// "horseweapon_lvup.ui") is written with `cuts`.
bool SaveStageUpLayouts(const std::string& root, const std::string& cutLayout = std::string(),
                        const LayoutCuts& cuts = LayoutCuts());

} // namespace uiw

#endif
