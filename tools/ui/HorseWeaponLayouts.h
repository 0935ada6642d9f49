#ifndef VALTO_TOOLS_UI_HORSEWEAPONLAYOUTS_H
#define VALTO_TOOLS_UI_HORSEWEAPONLAYOUTS_H

// Layouts of the mount-weapon windows with the widget names the logic looks up: the
// not-activated form "ui/horseweapon_form.ui", the window "ui/horseweapon.ui" (rank name
// and badge, level bar and text, eight attribute labels and values, wear and browse buttons,
// the expiry texts and warning button, six skill slots with locks, level texts and plus
// marks, the weapon picture), the expiry warning "ui/horseweapon_warning.ui" and the group-
// skill window "ui/horseweapon_skill.ui"; the sheet "ui/horseweapon.plist" with the rank
// names, level badges and skill icons; the weapon pictures of the ranks. `cuts` leaves
// widgets out or writes them as plain texts.

#include <string>
#include <vector>

#include "ui/LayoutTree.h"

namespace uiw {

const char* const kHorseWeaponUnActLayout = "ui/horseweapon_form.ui";
const char* const kHorseWeaponLayout = "ui/horseweapon.ui";
const char* const kHorseWeaponWarningLayout = "ui/horseweapon_warning.ui";
const char* const kHorseWeaponSkillLayout = "ui/horseweapon_skill.ui";
const char* const kHorseWeaponSheet = "ui/horseweapon.plist";

LayoutPiece HorseWeaponUnActTree();
LayoutPiece HorseWeaponTree();
LayoutPiece HorseWeaponWarningTree();
LayoutPiece HorseWeaponSkillTree();
// Frames of "ui/horseweapon.plist": ranks 1 to `ranks`, badges 0 to `ranks`, and the
// skill icons named.
std::vector<std::string> HorseWeaponSheetFrames(int ranks, const std::vector<int>& skills);
bool WriteHorseWeaponSheet(const std::string& root, int ranks, const std::vector<int>& skills);
// "horseweapon/horseweapon_<rank>.pvr.ccz" for each rank given.
bool WriteHorseWeaponPictures(const std::string& root, const std::vector<int>& ranks);
// The four layouts under an asset root ("ui/960X640/…"); a cut applies to the layout it names.
bool SaveHorseWeaponLayouts(const std::string& root, const std::string& cutLayout = std::string(),
                            const LayoutCuts& cuts = LayoutCuts());
// Layouts, sheet (ranks 1-8, the group skills and the fixed skills 25001-25008, 25206)
// and the pictures of ranks 1-7.
bool SaveHorseWeaponAssets(const std::string& root);

} // namespace uiw

#endif
