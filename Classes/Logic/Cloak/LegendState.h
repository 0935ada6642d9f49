#pragma once
// What the star array's, the cloak's and the hidden weapon's logic share: the counted lists
// of their state messages, the answer to a break-through attempt, another player's look
// handed on, the VIP shop's purchase that opens the window on the feature's tab, the
// countdowns and the expiry test, the item test of a level-up step and the to-do entries
// of a break-through and of the bless countdown.

#include <cstddef>
#include <string>
#include <vector>

#include "SDK/core/CDataParse.h"

class Event;

namespace Dax {

class CGlobalInstanceMsg;
class CBackPackage;
struct SLevelUpData;

// A counted list of a state message: int16 n (0 to most), then n entries of entryBytes
// each, taken by read (false: the entry cannot be a state's). False when the list cannot
// be whole; what read took by then is the caller's to drop.
template <class Read>
bool ReadLegendList(CDataParse& in, unsigned int length, int most, unsigned int entryBytes, Read read) {
    const short n = in.ReadINT16();
    if (n < 0 || n > most) return false;
    if (in.GetLength() + static_cast<unsigned int>(n) * entryBytes > length) return false;
    for (short i = 0; i < n; ++i)
        if (!read(in)) return false;
    return true;
}

// Set stones: uint8 grid (1 to grids), int32 stone.
template <class Stone>
bool ReadLegendStones(CDataParse& in, unsigned int length, int grids, unsigned char Stone::*grid, int Stone::*stone,
                      std::vector<Stone>& out) {
    return ReadLegendList(in, length, grids, 5, [&](CDataParse& at) {
        Stone s;
        s.*grid = at.ReadUINT8();
        s.*stone = at.ReadINT();
        if (s.*grid < 1 || s.*grid > grids) return false;
        out.push_back(s);
        return true;
    });
}

// The answer to a break-through attempt (170102, 173102): uint8 result, int32 bless,
// bless gained, experience gained, bless seconds.
struct SLegendLevelUp {
    char result = 0;
    int bless = 0, blessAdd = 0, expAdd = 0, blessSeconds = 0;
};
// The state's bless value and countdown take the answer's; false (nothing changed) when it is short.
template <class State>
bool TakeLegendLevelUp(State& state, const void* payload, unsigned int length, SLegendLevelUp& out) {
    CDataParse in(payload, length, true);
    SLegendLevelUp answer;
    answer.result = static_cast<char>(in.ReadUINT8());
    answer.bless = in.ReadINT();
    answer.blessAdd = in.ReadINT();
    answer.expAdd = in.ReadINT();
    answer.blessSeconds = in.ReadINT();
    if (in.Failed()) return false;
    state.nBless = answer.bless;
    state.fBlessTime = static_cast<float>(answer.blessSeconds);
    out = answer;
    return true;
}

// Another player's look (int64 player first): the whole message to that player's handler
// when the id is a player on the map.
void HandLegendLookOn(unsigned int id, const void* payload, unsigned int length);

// After a whole state: when the shop's purchase flag is set, the shop closes (170), the
// legend-weapon window opens on the tab and the flag is cleared.
void OpenLegendOnPurchase(bool (CGlobalInstanceMsg::*isSet)() const, void (CGlobalInstanceMsg::*clear)(bool),
                          int tab);

// One frame of a countdown; it stops at 0, so a time that runs out in a frame is over.
template <class T>
void CountLegendDown(T& left, float dt) {
    if (left > 0) {
        left -= dt;
        if (left < 0) left = 0;
    }
}
// A time within the single-precision 1e-5 of 0.
bool LegendTimeOver(double left);

// The item test of a level-up step: every entry of its item list held in the bag, item
// 20516 counted as well from record 40 on; an element that is no pair of integers is
// skipped. The out values name the first entry short, or the last one read (untouched for
// an empty list).
bool LegendStepItemsHeld(SLevelUpData& step, int record, CBackPackage& bag, int& item, int& need);

// The break-through entry: its format filled with the next step's name, held to bytes.
void PostLegendStageUpReminder(int sub, const std::string& name, std::size_t bytes);
// The bless entry: while bless is at least 1 and a whole second is left, its format filled
// with the hours, minutes and seconds left; otherwise the entry goes.
void PostLegendBlessReminder(int sub, int bless, float seconds);
// A click on one of a feature's two entries.
bool LegendReminderClicked(Event& event, int stageUp, int bless);

}  // namespace Dax
