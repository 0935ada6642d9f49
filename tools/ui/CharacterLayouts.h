#ifndef VALTO_TOOLS_UI_CHARACTERLAYOUTS_H
#define VALTO_TOOLS_UI_CHARACTERLAYOUTS_H

// The hero's character panel "ui/player.ui" and its sheets, written from the toolkit's
// format with the widget names the panel looks up: the tab control "lable" with its six
// check boxes and pages, the role page with its sixty slot widgets and the ten digit
// placeholders, the attribute rows and the labels the other pages carry. `cuts` leaves
// widgets out or writes them as plain texts, so a test can build the broken window it needs.

#include <string>
#include <vector>

#include "ui/LayoutTree.h"

namespace uiw {

const char* const kCharacterPanelForm = "player";

// The mount page's eight value texts, in the order of the mount bonuses.
const std::vector<std::string>& CharacterMountValueTexts();

// The slot suffixes in wear-position order (1 weapon … 10 shoes).
const std::vector<std::string>& CharacterSlotSuffixes();

LayoutPiece CharacterPanelTree();

// What the hero's panel and the other player's panel share: a piece with the panel's
// defaults (touchable kinds, a placeholder text), the role page and the attributes page.
LayoutPiece CharacterPiece(uint8_t kind, const std::string& name, float x, float y, float w = 60, float h = 24);
LayoutPiece CharacterRolePage(bool otherPlayer);
LayoutPiece CharacterAttrPage();

// The frames of "ui/player_1.plist": the ten reel digits, the slot mask, the realm
// picture; the other four sheets of the panel are written empty of frames but present.
std::vector<std::string> CharacterSheetFrames(bool withDigits = true);
// The panel's frames where its batches want them: the reel and potential digits in the
// shared "ui/currency1.plist" (and not in "ui/player_1.plist"), the box grounds, the skill
// cell's ground and the selection frame in "ui/currency2.plist", the bone-forging and fire
// pictures in the item and skill sheets.
bool SaveCharacterPanelSheets(const std::string& root);

// The strengthen page's content "ui/qh_form1.ui" and the frames of "ui/qh.plist".
const char* const kStrengthenForm = "qh_form1";
LayoutPiece StrengthenFormTree();
std::vector<std::string> StrengthenSheetFrames();
// The attribute-item list "ui/player_shuxingdan.ui" (close, captions, five total lines, the
// gained line, the description, the scroll area) and its cell "ui/player_shuxingdan_btn.ui"
// (picture, name, uses), 128 x 80.
const char* const kAttrItemForm = "player_shuxingdan";
const char* const kAttrItemCellForm = "player_shuxingdan_btn";
LayoutPiece AttrItemTree();
LayoutPiece AttrItemCellTree();

// The frames of "ui/mounts.plist" the mount page shows: the stage names and levels 0-9;
// the mount feature's writer brings the whole sheet, this one stands in where it is absent.
std::vector<std::string> MountPageSheetFrames();
bool SaveMountPageSheet(const std::string& root);
// The frames of "ui/gem.plist".
std::vector<std::string> GemSheetFrames();

// "ui/960X640/player.ui", "ui/960X640/qh_form1.ui", the mount skill cell
// "ui/960X640/player_mounts_jinengtubiao.ui", the five sheets and the attribute-item list's
// two layouts under an asset root;
// `cuts` apply to the panel's two layouts, `attrItemCuts` to the list's.
bool SaveCharacterPanelAssets(const std::string& root, const LayoutCuts& cuts = LayoutCuts(),
                              const LayoutCuts& attrItemCuts = LayoutCuts());

} // namespace uiw

#endif
