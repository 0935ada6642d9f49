#ifndef VALTO_TOOLS_UI_ADVICELAYOUTS_H
#define VALTO_TOOLS_UI_ADVICELAYOUTS_H
// Layouts of the become-stronger panel and the luck draw, written from the toolkit's
// format with the widget names the panels look up:
//  - "ui/strengthen.ui" with "ui/strengthen.plist": the headers, the enemy's texts, the
//    seven way buttons with their hint pictures (hidden as laid out), the labels and
//    numbers of the fight power, the close and more-guides buttons;
//  - "ui/pointdownlip.ui" with "ui/pointdownlip.plist": the texts, the upper form
//    "form_zhongsezi" with the total, the six frame pictures, the lower form
//    "form_xiagezi" with the count, the reward and the six icons, the four buttons; the
//    sheet holds the frame and icon pictures of the six outcomes.
// Names in `cuts.without` are left out, names in `cuts.asText` written as plain texts.

#include <string>

#include "ui/LayoutTree.h"

namespace uiw {

// Places the tests read back (design pixels, in the window).
const float kLuckDrawX = 100.f, kLuckDrawY = 60.f;
const float kLuckUpperX = 20.f, kLuckUpperY = 200.f;
// The total stands straight above the first icon's centre: that flight has no x span.
const float kLuckTotalX = 30.f, kLuckTotalY = 100.f;
const float kLuckLowerX = 20.f, kLuckLowerY = 20.f;
const float kLuckIconSide = 40.f;

bool WriteStrengthenLayout(const std::string& path, const LayoutCuts& cuts = LayoutCuts());
bool WriteLuckDrawLayout(const std::string& path, const LayoutCuts& cuts = LayoutCuts());
// Both layouts in the asset root's "ui/<resolution>/" folder and both sheets in "ui/".
bool SaveAdviceAssets(const std::string& root, const LayoutCuts& strengthenCuts = LayoutCuts(),
                      const LayoutCuts& luckCuts = LayoutCuts(), const std::string& resolution = "960X640");

} // namespace uiw

#endif
