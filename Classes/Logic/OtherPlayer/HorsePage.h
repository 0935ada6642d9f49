#pragma once
// What the other player's mount tab and the compare view's mount page share: the page's
// widgets, the look, name and stage pictures, the grade, the eight bonus values and the
// skill grid. Both pages show plain values by the same rules, one from the other
// player's mount record, the other from the hero's.

#include <cstddef>
#include <vector>

#include "Logic/CharacterPanel/HorseSkillShow.h"
#include "SDK/gui/WidgetListener.h"

class CObjectBase;

namespace engine {
class Node;
}

namespace Dax {

class CEquipment;
class CIcon;
class CProgressUI;
class CScrollWidget;
class CStaticImage;
class CStaticText;
class CWidgetForm;
struct SHorseAdd;
struct SHorseSkillInfo;

const int kHorseAttrs = 8;    // EHorseAttr: HP, MP, SP, crit, dodge, move speed, attack, defence
const int kHorseSlots = 4;    // mount equipment, kinds 20 to 23

// The widgets of one mount page (the tab's "form_zq", or "ui/player2_form3.ui").
struct SHorsePage {
    CIcon* pShow = nullptr;   // "icon_zqzs"
    CIcon* pName = nullptr;   // "icon_zqmc"
    CIcon* pRank = nullptr;   // "icon_zqjj"
    CProgressUI* pGradeBar = nullptr;
    CStaticText* pGradeText = nullptr;
    CStaticText* pPotenText = nullptr;
    CStaticImage* pPotenFrame = nullptr;  // "mounts_frame_qlwz1", never shown
    CStaticText* pNoHorseText = nullptr;
    CStaticText* pValue[kHorseAttrs] = {};
    CStaticText* pLabel[kHorseAttrs] = {};
    CStaticText* pHint[2] = {};  // "static_txt_ts01", "static_txt_ts02"
    CStaticImage* pSlot[kHorseSlots] = {};

    // Every widget found in page; false (the missing ones null) otherwise.
    bool Find(CWidgetForm* page);
    // The labels' and hints' texts.
    void SetCaptions() const;
    // Shows or hides the labels, the hints and the values together.
    void ShowRows(bool shown) const;
};

// The look picture's number: 24 above 99 bone forgings, 23 above 49, else base - 1.
int HorseLookNumber(int boneForging, int base);
// The look, name and stage pictures; the look falls back to picture 0 without its file.
void SetHorsePictures(const SHorsePage& page, int lookNumber, int stage);
// "level/cap" and the bar; the level shown is the smaller of the two.
void SetHorseGrade(const SHorsePage& page, int level, int cap);
// The eight values from the equipment sums, the addition record and the bone-forging
// factor (move speed unscaled), each as "+" and the number.
void SetHorseValues(const SHorsePage& page, const std::vector<CEquipment*>& pieces, const SHorseAdd& add,
                    int boneForging);
// The mount addition record of a stage at a shown level, or null.
const SHorseAdd* HorseAddition(int stage, int level);

// The skill grid: the cells of pages of four by two from the one-cell layout, on a
// frame batch and a picture batch; null when the layout or a batch cannot be made.
// A listener, when given, answers taps on every cell icon.
CWidgetForm* CreateHorseSkillGrid(unsigned int cells, std::vector<SHorseSkillShow>& entries, engine::Node*& pictures,
                                  CObjectBase* listener, WidgetCallBackOf tap);
// Cells for n skill records, rounded up to whole pages of eight.
unsigned int HorseSkillCells(unsigned int records);
// The three special skills in cells 0 to 2, each with its effect; the cell after them.
std::size_t ShowSpecialHorseSkills(std::vector<SHorseSkillShow>& entries, engine::Node* pictures);
// The regular skills from cell `first`: stops at the first whose show stage is above the
// grade; a skill without a record leaves its cell empty. `nextText` is the green hint of
// a skill that opens at the next stage.
void ShowHorseSkills(std::vector<SHorseSkillShow>& entries, engine::Node* pictures, std::size_t first,
                     const std::vector<SHorseSkillInfo>& skills, int stage, int grade, int nextText);
// The tip of a cell's skill; nothing for an empty cell.
void ShowHorseSkillTip(const std::vector<SHorseSkillShow>& entries, CWidget* widget);

} // namespace Dax
