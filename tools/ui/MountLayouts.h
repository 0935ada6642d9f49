#ifndef VALTO_TOOLS_UI_MOUNTLAYOUTS_H
#define VALTO_TOOLS_UI_MOUNTLAYOUTS_H

// Layouts of the mount windows, written from the toolkit's format with the widget names
// the panels look up: the daily hint "ui/huodongtishi.ui" (close, look-for button, title
// and content texts), the advancement window "ui/player_mounts_zqjj.ui" (three pictures,
// four cost texts, the bless bar with its digit placeholder, close, try-once, automatic and
// stop) and its bless warning "ui/player_mounts_zqjjts.ui"; the sheet "ui/mounts.plist"
// with the stage names, stage levels, bless digits, signs and notice digits. Shared by the tests and the dev server's assets; `cuts` leaves
// widgets out or writes them as plain texts.

#include <string>
#include <vector>

#include "ui/LayoutTree.h"

namespace uiw {

const char* const kHorseNoticeLayout = "ui/huodongtishi.ui";
const char* const kHorseNoticeForm = "huodongtishi";

const char* const kHorseLayerUpLayout = "ui/player_mounts_zqjj.ui";
const char* const kHorseLayerUpForm = "player_mounts_zqjj";
const char* const kHorseBlessNoticeLayout = "ui/player_mounts_zqjjts.ui";
const char* const kHorseBlessNoticeForm = "player_mounts_zqjjts";
const char* const kMountSheet = "ui/mounts.plist";

LayoutPiece HorseNoticeTree();
LayoutPiece HorseLayerUpTree();
LayoutPiece HorseBlessNoticeTree();
bool WriteHorseLayerUpLayout(const std::string& path, const LayoutCuts& cuts = LayoutCuts());
bool WriteHorseBlessNoticeLayout(const std::string& path, const LayoutCuts& cuts = LayoutCuts());
// The frames of "ui/mounts.plist".
std::vector<std::string> MountSheetFrames();
bool WriteMountSheet(const std::string& root);
bool WriteHorseNoticeLayout(const std::string& path, const LayoutCuts& cuts = LayoutCuts());
// The mount layouts under an asset root ("ui/960X640/…").
bool SaveMountAssets(const std::string& root);

} // namespace uiw

#endif
