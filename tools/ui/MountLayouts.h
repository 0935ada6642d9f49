#ifndef VALTO_TOOLS_UI_MOUNTLAYOUTS_H
#define VALTO_TOOLS_UI_MOUNTLAYOUTS_H

// Layouts of the mount windows, written from the toolkit's format with the widget names
// the panels look up: the daily hint "ui/huodongtishi.ui" (close, look-for button, title
// and content texts), the advancement window "ui/player_mounts_zqjj.ui" (three pictures,
// four cost texts, the bless bar with its digit placeholder, close, try-once, automatic and
// stop) and its bless warning "ui/player_mounts_zqjjts.ui"; the sheet "ui/mounts.plist"
// with the stage names, stage levels, bless digits, signs, notice digits and skill pictures
// (and the texture "ui/currency1.pvr" the advancement window needs for its digits);
// the skill training window and its reel strip. Shared by the tests and the dev server's assets; `cuts` leaves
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
const char* const kHorseSkillUpLayout = "ui/player_mounts_jnsj.ui";
const char* const kHorseSkillUpForm = "player_mounts_jnsj";
const char* const kHorseSkillReelLayout = "ui/player_mounts_jnyjtb.ui";
const char* const kHorseSkillReelForm = "player_mounts_jnyjtb";
const int kHorseSkillIcons = 6;  // "icon_614" up to "icon_619"
const char* const kNextHorseLayout = "ui/player_mounts_xiajieyulan.ui";
const char* const kNextHorseForm = "player_mounts_xiajieyulan";
const char* const kNextHorseBubbleLayout = "ui/player_mounts_sxzjl.ui";
const char* const kNextHorseCellLayout = "ui/player_mounts_jinengtubiao.ui";

LayoutPiece HorseNoticeTree();
LayoutPiece HorseLayerUpTree();
LayoutPiece HorseBlessNoticeTree();
// The skill training window: captions, close, the two draws, prices, today's draws, three
// reels, the cool-down box with its clearing text and clock, six skill icons with level
// texts and the effect form; and one reel's strip of ten cells.
LayoutPiece HorseSkillUpTree();
LayoutPiece HorseSkillReelTree();
bool WriteHorseSkillUpLayout(const std::string& path, const LayoutCuts& cuts = LayoutCuts());
bool WriteHorseSkillReelLayout(const std::string& path, const LayoutCuts& cuts = LayoutCuts());
// The next-stage preview: pictures, the level bar and text, ten digit places in the digit
// form, eight attribute texts with captions, the skill list with its page marks, close and
// advance; its increase bubble and its skill cell (60 x 60, icon at (5, 5) of 50 x 50).
LayoutPiece NextHorseTree();
LayoutPiece NextHorseBubbleTree();
LayoutPiece NextHorseCellTree();
bool WriteNextHorseLayout(const std::string& path, const LayoutCuts& cuts = LayoutCuts());
bool WriteHorseLayerUpLayout(const std::string& path, const LayoutCuts& cuts = LayoutCuts());
bool WriteHorseBlessNoticeLayout(const std::string& path, const LayoutCuts& cuts = LayoutCuts());
// The frames of "ui/mounts.plist" (skill pictures "skill_60_<id>.png" for the reel fillers
// 20001-20012, the skills 101-103 and the three extra skills 25207, 25208, 40303).
std::vector<std::string> MountSheetFrames();
bool WriteMountSheet(const std::string& root);
bool WriteHorseNoticeLayout(const std::string& path, const LayoutCuts& cuts = LayoutCuts());
// The mount layouts under an asset root ("ui/960X640/…").
bool SaveMountAssets(const std::string& root);

} // namespace uiw

#endif
