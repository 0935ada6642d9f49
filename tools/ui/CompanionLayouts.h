#ifndef VALTO_TOOLS_UI_COMPANIONLAYOUTS_H
#define VALTO_TOOLS_UI_COMPANIONLAYOUTS_H
// Layouts of the companion panels, written from the toolkit's format with the widget
// names the panels look up:
//  - "ui/vavoz.ui": the choice panel's title, close button and, per slot, the icon,
//    the name image, two texts, the get button and the selection frame;
//  - "ui/vavoz_signin_zq.ui": the sign-in panel (texts, two digit images, the sign
//    and claim buttons, the figure area);
//  - "ui/vavoz_buy_zz.ui": the purchase panel;
//  - "ui/vavoz_signin_zzsj.ui": the phone binding panel with its two edit boxes.
// Names in `cuts.without` are left out, names in `cuts.asText` written as plain texts.

#include <string>

#include "ui/LayoutTree.h"

namespace uiw {

// The choice panel's window and the design positions of its slots (in the window).
const float kVavozX = 100.f, kVavozY = 80.f;
const float kVavozIconX[4] = {40.f, 200.f, 360.f, 520.f};
const float kVavozIconY = 160.f, kVavozIconW = 140.f, kVavozIconH = 200.f;
const float kVavozButtonY = 40.f, kVavozFirstY = 120.f, kVavozSecondY = 100.f, kVavozNameY = 370.f;
const float kVavozNameX[4] = {60.f, 220.f, 380.f, 540.f};

// The follow-up panels' windows (design pixels).
const float kCompanionPanelX = 300.f, kCompanionPanelY = 90.f;
const float kCompanionClaimW = 120.f;

bool WriteCompanionChoiceLayout(const std::string& path, const LayoutCuts& cuts = LayoutCuts());
bool WriteCompanionSignLayout(const std::string& path, const LayoutCuts& cuts = LayoutCuts());
bool WriteCompanionBuyLayout(const std::string& path, const LayoutCuts& cuts = LayoutCuts());
bool WriteCompanionPhoneLayout(const std::string& path, const LayoutCuts& cuts = LayoutCuts());

struct CompanionCuts {
    LayoutCuts choice, sign, buy, phone;
};
// Every companion layout in the asset root's "ui/<resolution>/" folder, with the
// choice panel's sheet "ui/vavoz.plist" / "ui/vavoz.pvr".
bool SaveCompanionAssets(const std::string& root, const CompanionCuts& cuts = CompanionCuts(),
                         const std::string& resolution = "960X640");

} // namespace uiw

#endif
