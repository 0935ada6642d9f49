#ifndef VALTO_TOOLS_UI_OPTIONSLAYOUTS_H
#define VALTO_TOOLS_UI_OPTIONSLAYOUTS_H
// The options panel's assets as the game reads them:
//   "ui/960X640/options.ui"       the window "form_options" (960 x 640): the eighteen
//                                 switch boxes, the six buttons, the page tabs "lable_xx"
//                                 (boxes "currency_btn503" and "currency_btn504", the
//                                 latter's page holding the five introduction texts), the
//                                 picture "icon_mrtp", the scroll area "flip_area_tcyx"
//                                 and the labels of both switch groups
//   "ui/960X640/options_hdnr.ui"  the exit-game page "form_hdnr" with "static_txt_zswzxx"
//   "ui/other.plist", "ui/other.pvr" the sheet the panel loads ("other_icon_girl1.png")
// Every text widget carries LayoutText(its name), so a test sees what was relabelled.
// Widgets sit at least 100 design pixels apart: a tap reaches exactly one.

#include <set>
#include <string>
#include <vector>

#include "ui/UiWriter.h"

namespace uiw {

struct OptionsOptions {
    std::set<std::string> without;  // widgets (or labels) left out of the layouts
    std::set<std::string> asText;   // written as a plain static text instead of their kind
    bool exitPage = true;           // write "options_hdnr.ui"
};

std::string LayoutText(const std::string& name);

// Names of the layout's parts, in layout order.
const std::vector<std::string>& OptionsSwitchBoxes();   // group 1, then group 2
const std::vector<std::string>& OptionsLabels();        // the options form's labels
const std::vector<std::string>& OptionsIntroTexts();

UiWriter OptionsLayout(const OptionsOptions& options = OptionsOptions());
UiWriter OptionsExitPageLayout(const OptionsOptions& options = OptionsOptions());

// Writes the files above under root; false on the first that cannot be written.
bool SaveOptionsAssets(const std::string& root, const OptionsOptions& options = OptionsOptions());

} // namespace uiw

#endif
