#pragma once
// What the VIP reward window and the become-VIP window share: the three grade buttons,
// the reward icons, the selected card's description, the road to buying a VIP card, and
// the countdown text. Each window passes its own log file and report line.

#include <map>
#include <string>

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/WidgetListener.h"

namespace engine {
class SpriteBatch;
}

namespace Dax {

class CItem;
class CScrollWidget;
class CStaticText;
class CWidget;
class CWidgetForm;
struct TopVipRewardData;

// A duration as the countdown shows it: days, hours and minutes when they count, then
// seconds, each number followed by its unit text.
std::string GetTime(int seconds);

namespace vipui {

const int kGrades = 3;
const float kCell = 74.f;                           // a reward icon's side, design pixels
const float kGradeStep = 150.f;                     // grade buttons' spacing
const float kFrameWidth = 150.f, kFrameHeight = 101.f;  // the selection frame

// Grade g's VIP card (index g − 1).
inline int CardOf(int index) { return 1022 - index; }

struct SWindowLog {
    const char* report;  // the report-file line
    const char* log;     // the class log file
    void operator()(const char* text) const;
};

// The three icon layers of a reward strip, added to its container.
struct SRewardLayers {
    engine::SpriteBatch* back = nullptr;
    engine::SpriteBatch* icons = nullptr;
    engine::SpriteBatch* front = nullptr;
};
bool MakeRewardLayers(CWidgetForm* container, SRewardLayers& out, const SWindowLog& fail);

// Grade button j into `list`, clicking to `target`; null (logged) when its layout or card is missing.
CWidget* MakeGradeButton(CWidgetForm* list, int j, CObjectBase* target, WidgetCallBack listener,
                         const SWindowLog& fail);

// A reward icon at index; the item (count, validity, bound) is the window's to delete.
bool AddRewardItem(CWidgetForm* container, int index, int itemId, int num, int seconds, const SRewardLayers& layers,
                   CObjectBase* target, WidgetCallBackOf listener, std::map<int, CWidget*>& icons,
                   std::map<int, CItem*>& items, const SWindowLog& fail);

// The selection frame, added to the grade form; null (reported, not fatal) without its frame.
engine::Node* MakeSelectionFrame(CWidgetForm* list, const SWindowLog& fail);

// The card's description in the scroll.
void ShowCardInfo(CScrollWidget* scroll, int index, const SWindowLog& fail);

// Buying grade index's card: 169 on platform 103; else 171 with the card, or 320 with the
// gold missing. `moneySwitch`: 320 only while the world state's not-enough-gold switch is on.
void BuyCard(int index, bool moneySwitch, const char* log);

// The recharge buttons' road: the platform payment on 101, 108, 124 and 126, else 173.
void Recharge();

// Deletes the items and forgets the icons.
void DropItems(std::map<int, CWidget*>& icons, std::map<int, CItem*>& items);

// The reward index of an icon, -1 when it is not one of them.
int IndexOf(const std::map<int, CWidget*>& icons, const CWidget* widget);

}  // namespace vipui

}  // namespace Dax
