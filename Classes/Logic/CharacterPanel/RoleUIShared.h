#pragma once
// What the character panel's files share: its log and the missing-widget line; and what
// the hero's panel and the other player's draw alike: the worn pieces, the role tab's
// head, the marriage line and the figure with its guild banner.

#include <cstdarg>
#include <string>

namespace Dax {

class CCheckbox;
class CEquipment;
class CIcon;
class CStaticImage;
class CStaticText;

// The panel's own log file.
void RoleUILog(const char* format, ...) __attribute__((format(printf, 1, 2)));
// A panel's log line into its file, from a variadic logger's arguments.
void LogPanelLine(const char* file, const char* format, va_list args) __attribute__((format(printf, 2, 0)));
// Logs the missing widget; false, for the builder to return.
bool RoleUIMissing(const char* widget);
// Whether a sheet of the panel stands in the assets.
bool SheetExists(const char* plist);
// The sheets the hero's panel and the other player's draw from: those the assets hold
// are loaded when a panel opens; all are dropped from the caches when it goes.
void LoadRolePanelSheets();
void DropRolePanelSheets();

// Wear positions 1 to 10: the name ending of each slot's widgets.
extern const char* const kWornSlotEndings[10];
// The six widgets of one body slot.
struct SWornSlot {
    CIcon* pIcon = nullptr;
    CStaticImage* pStrengthen = nullptr;  // "currency_item_yellow_"
    CStaticImage* pFullAppend = nullptr;  // "currency_item_blue_"
    CStaticImage* pPurple = nullptr;      // "currency_item_purple_"
    CStaticImage* pAnchor = nullptr;      // "currency_item_wron_"
    CStaticImage* pBound = nullptr;       // "currency_item_lock_"
};
// The widget names of the slot of wear position index + 1, in SWornSlot's order.
void WornSlotNames(int index, std::string (&names)[6]);
// The fight power's ten digit pictures, "currency_no_2_1" ... "currency_no_2_9", "currency_no_2_0".
extern const char* const kFightPowerDigits[10];
// The realm effects of realm levels 1 to 8.
extern const char* const kRealmEffectKeys[8];

// A worn piece in its slot: picture, mask, quality colour (-1 keeps the slot's), and the
// +10, full-append and bound markers; the full-append marker takes the +10 one's place
// when that one is not shown. The hero's panel and the other player's draw slots alike.
void ShowWornPiece(CIcon* icon, CStaticImage* strengthen, CStaticImage* fullAppend, CStaticImage* bound,
                   CEquipment& piece, int colour);

// The chapter of the hero's current main-story task. False when there is none: the
// missing task state, current task or task template is written with `log` (nothing
// for a template that is not a main-story task).
bool HeroMainChapter(int& chapter, void (*log)(const char* format, ...));

// The role tab's head: the role check box's colour and text (when given) and the
// chapter icon with the chapter's picture.
void ShowRoleHead(CCheckbox* roleBox, CIcon* chapterIcon, int chapter);

// The marriage line: text 105820015 without a spouse, else text 109620072 with the
// spouse's name as a word (never read as a format), at most 255 bytes.
std::string SpouseLine(const std::string& spouse);

// Where a player's figure is drawn.
struct SFigureIcons {
    CIcon* flag;
    CStaticText* guildName;
    CIcon* body;
    CIcon* weaponMale;
    CIcon* weaponFemale;
};
// The guild's name and banner (no banner and text 105820016 when `guild` is null), the
// worn weapon's picture on the icon of the player's sex and the clothes' picture, or the
// bare figure of the sex, on the body. A picture that does not load is reported and its
// icon hidden. `hideOtherWeapon`: the other sex's weapon icon is hidden as well, for a
// panel that shows one player after another.
void ShowFigure(const SFigureIcons& icons, const std::string* guild, bool male, const CEquipment* weapon,
                const CEquipment* clothes, bool hideOtherWeapon);

} // namespace Dax
