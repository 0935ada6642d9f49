#pragma once
// The treasure-hunt board's server messages of module 143, each read whole or not at
// all: a reader returns false, and leaves nothing behind, when the payload ends inside
// its fields.

#include <vector>

#include "Logic/TreasureHunt/EpalaceHuntUI.h"

namespace Dax {

struct SFruitRewardinfo;

// 143103: seconds since the last free throw, the task, the cell, the throws left, the look.
struct SHuntBoardInfo {
    int nElapsed = 0;
    int nTask = 0;
    unsigned char cCell = 0;
    unsigned char cThrows = 0;
    SPlayerAppearanceInfo look;
};
bool ReadHuntBoard(const void* payload, unsigned int length, SHuntBoardInfo& out);

// 143102: the number thrown, the throws left, the seconds since the last free throw.
struct SHuntThrow {
    unsigned char cNumber = 0;
    unsigned char cThrows = 0;
    int nElapsed = 0;
};
bool ReadHuntThrow(const void* payload, unsigned int length, SHuntThrow& out);

// 143101: one step.
struct SHuntStep {
    signed char cDirection = 0;
    unsigned char cCell = 0;
    int nValue = 0;
    signed char cFollow = 0;
};
bool ReadHuntStep(const void* payload, unsigned int length, SHuntStep& out);

// 143105: the fork and the direction the server chose.
struct SHuntFork {
    unsigned char cForkId = 0;
    signed char cDirection = 0;
};
bool ReadHuntFork(const void* payload, unsigned int length, SHuntFork& out);

// 143106: the cell kind, its reward records (the caller frees them with ClearFruitInfo)
// and the buff id. On false `records` is as it was.
struct SHuntReward {
    int nKind = 0;
    std::vector<SFruitRewardinfo*> records;
    int nBuffId = 0;
};
bool ReadHuntReward(const void* payload, unsigned int length, SHuntReward& out);

} // namespace Dax
