#ifndef VALTO_TOOLS_UI_SCRIPTPANELLAYOUTS_H
#define VALTO_TOOLS_UI_SCRIPTPANELLAYOUTS_H

// Layouts of the script panels built from panel XML: the custom form "ui/giftbox.ui"
// (close button, title text, one action button) and the element-tree panel
// "ui/hintmap_huadong.ui" (an empty form that takes its size from the element).
// `cuts` leaves widgets out, so a test can build the broken window it needs.

#include <string>

#include "ui/LayoutTree.h"

namespace uiw {

const char* const kGiftBoxLayout = "ui/giftbox.ui";
const char* const kScriptPanelLayout = "ui/hintmap_huadong.ui";
// The attribute-to-one window: close "currency_btn_close_u1", action "currency_btn411",
// icons "icon1" to "icon11" (the eleventh the picked piece), texts "static_txt1" to
// "static_txt20" (the twentieth its name).
const char* const kAttrToOneLayout = "ui/qh_fujiasx.ui";
// The mount strengthening window: the four slot icons "icon1" to "icon4" and the picked
// piece "icon5", captions "static_txt1" to "static_txt3" and the piece's text
// "static_txt4", start "currency_labelframe111", close "currency_btn_close_u21".
const char* const kHorseQHLayout = "ui/qh_horseqh.ui";

// Design rectangle of the custom form.
const float kGiftBoxX = 230.f, kGiftBoxY = 120.f, kGiftBoxW = 500.f, kGiftBoxH = 400.f;

UiWriter WriteGiftBoxLayout(const LayoutCuts& cuts = LayoutCuts());
UiWriter WriteScriptPanelLayout();
UiWriter WriteAttrToOneLayout(const LayoutCuts& cuts = LayoutCuts());
UiWriter WriteHorseQHLayout(const LayoutCuts& cuts = LayoutCuts());
// The sheet "ui/qh.plist" of the fixed script windows (their selection frame
// "currency_btn2.png"), with its image, under a package folder.
bool SaveScriptWindowSheet(const std::string& folder);

}  // namespace uiw

#endif
