#ifndef VALTO_TOOLS_UI_OTHERPLAYERLAYOUTS_H
#define VALTO_TOOLS_UI_OTHERPLAYERLAYOUTS_H

// The other player's panel "ui/otherplayer.ui", written from the toolkit's format with the
// widget names the panel looks up: the close and compare buttons, the realm picture, the
// tab control "lable" with its three check boxes and pages (the role page with its sixty
// slot widgets and ten digit pictures, the attribute rows, the mount page). `cuts` leaves
// widgets out or writes them as plain texts.

#include <string>

#include "ui/LayoutTree.h"

namespace uiw {

const char* const kOtherPlayerForm = "otherplayer";

LayoutPiece OtherPlayerTree();

// "ui/960X640/otherplayer.ui" under an asset root (the sheets are the character panel's).
bool SaveOtherPlayerAssets(const std::string& root, const LayoutCuts& cuts = LayoutCuts());

// The mount page's widgets, the tab's "form_zq" and the compare view's "player2_form3".
LayoutPiece OtherMountPage(const std::string& name);

// The compare view "ui/player2.ui" (its close button and host "maxform") and its three
// pages "ui/player2_form1.ui" (role), "_form2" (attributes), "_form3" (mount).
const char* const kCompareForm = "player2";
LayoutPiece CompareWindowTree();
bool SaveCompareAssets(const std::string& root, const LayoutCuts& cuts = LayoutCuts());

// The textures the mount page's batches draw on and the one-cell skill layout, each
// written only where the root has none.
bool SaveOtherPlayerSheets(const std::string& root);

// The guild-flag tip "ui/player_qi_tips.ui": its close button, the ten value texts and
// the twelve labels.
// The interaction menu "ui/main_jiaohu3.ui": "btn1" to "btn7".
const char* const kOtherPlayerMenuForm = "main_jiaohu3";
LayoutPiece OtherPlayerMenuTree();
bool SaveOtherPlayerMenuAssets(const std::string& root, const LayoutCuts& cuts = LayoutCuts());

const char* const kGuildFlagTipForm = "player_qi_tips";
LayoutPiece GuildFlagTipTree();
bool SaveGuildFlagTipAssets(const std::string& root, const LayoutCuts& cuts = LayoutCuts());

} // namespace uiw

#endif
