#ifndef VALTO_TOOLS_UI_SCRIPTPANELLAYOUTS_H
#define VALTO_TOOLS_UI_SCRIPTPANELLAYOUTS_H

// Layouts of the script panels built from panel XML: the custom form "ui/giftbox.ui"
// (close button, title text, one action button) and the element-tree panel
// "ui/hintmap_huadong.ui" (an empty form that takes its size from the element).
// `cuts` leaves widgets out, so a test can build the broken window it needs.

#include "ui/LayoutTree.h"

namespace uiw {

const char* const kGiftBoxLayout = "ui/giftbox.ui";
const char* const kScriptPanelLayout = "ui/hintmap_huadong.ui";

// Design rectangle of the custom form.
const float kGiftBoxX = 230.f, kGiftBoxY = 120.f, kGiftBoxW = 500.f, kGiftBoxH = 400.f;

UiWriter WriteGiftBoxLayout(const LayoutCuts& cuts = LayoutCuts());
UiWriter WriteScriptPanelLayout();

}  // namespace uiw

#endif
