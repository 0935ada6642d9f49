#pragma once
// The hero's task records as the game server sends them. Every reader stops at the end
// of its data: false when the data end inside the record (the record is then half read
// and is not to be kept). A list count of 0 or less gives an empty list.

#include <memory>
#include <string>
#include <vector>

#include "Activity/Task/ItemInfo.h"
#include "SDK/core/CDataParse.h"

namespace Dax {

// Progress toward one goal: an item template id (goods) or a monster template id (kills)
// and how many the hero has.
struct TaskAttribute {
    int id = 0;
    int count = 0;
};

// A requirement read from a template text "monster_count_map_x_y" (or item_count_...).
struct STaskSpec {
    int targetId = 0;  // monster or item template id
    int count = 0;     // kills or items required
    int mapId = 0;
    int x = 0;
    int y = 0;
};

struct MainTaskInfo {
    int taskId = 0;
    unsigned char state = 0;  // 2: finished
    std::vector<TaskAttribute> goodsProgress;
    std::vector<TaskAttribute> killProgress;
    std::vector<int> intList;
    // Not on the wire: the tracker shows the goal-met notice once per task.
    unsigned char goalNoticeShown = 0;
};

struct DailyTaskInfo {
    int rewardId = 0;
    int taskId = 0;
    int value3 = 0;
    std::vector<TaskAttribute> goodsProgress;
    std::vector<TaskAttribute> killProgress;
    std::vector<int> intList;
    std::vector<ItemInfo> rewardItems;
    // Filled from the daily template, not on the wire.
    unsigned char isKillTask = 1;
    STaskSpec killSpec;
    STaskSpec goodsSpec;
    unsigned char killReached = 0;
};

struct ConquerTaskInfo {
    unsigned long long instanceId = 0;
    int taskId = 0;
    std::vector<TaskAttribute> goodsProgress;
    std::vector<TaskAttribute> killProgress;
    std::vector<int> intList;
    int rewardExp = 0;
    int rewardCoin = 0;
    int rewardZq = 0;
    int rewardPrestige = 0;
    int rewardBindYuanBao = 0;
    std::vector<ItemInfo> rewardItems;
    // From the conquer template's monster text, not on the wire.
    STaskSpec killSpec;
    unsigned char killReached = 0;
};

struct TreasureHuntTaskInfo {
    unsigned long long instanceId = 0;
    int palaceTaskId = 0;
    std::vector<TaskAttribute> goodsProgress;
    std::vector<TaskAttribute> killProgress;
    std::vector<int> intList;
    int values[5] = {0, 0, 0, 0, 0};
    std::vector<ItemInfo> rewardItems;
    // From the palace-hunt task's kill text, not on the wire.
    STaskSpec killSpec;
    unsigned char killReached = 0;
};

struct TargetMonsterInfo {
    unsigned char alive = 0;
    int monsterId = 0;
    int value2 = 0;
    int lineNum = 0;
    int value4 = 0;
    int mapId = 0;
    std::string playerName;
    int time = 0;  // seconds since 1970
    short value8 = 0;
    short value9 = 0;
};

struct RankTaskAttribute {
    int value1 = 0;
    int progress = 0;
};

struct RankTaskInfo {
    int rankTaskId = 0;
    std::vector<RankTaskAttribute> progress;
};

struct Rankinfo {
    int rankLevel = 0;
    int rankExp = 0;
};

// The wire fields only; the requirement specs are the book's to fill.
bool ReadTaskAttribute(CDataParse& in, TaskAttribute& out);
bool ReadMainTaskInfo(CDataParse& in, MainTaskInfo& out);
bool ReadDailyTaskInfo(CDataParse& in, DailyTaskInfo& out);
bool ReadConquerTaskInfo(CDataParse& in, ConquerTaskInfo& out);
bool ReadTreasureHuntTaskInfo(CDataParse& in, TreasureHuntTaskInfo& out);
bool ReadTargetMonsterInfo(CDataParse& in, TargetMonsterInfo& out);
bool ReadRankTaskInfo(CDataParse& in, RankTaskInfo& out);

// An Int16 count and that many owned records; false when the data end inside the list
// (out then holds the records read so far, to be dropped).
template <class T, class Read>
bool ReadRecordsOf(CDataParse& in, std::vector<std::unique_ptr<T>>& out, Read read) {
    out.clear();
    const short count = in.ReadINT16();
    if (in.Failed())
        return false;
    for (short i = 0; i < count; ++i) {
        std::unique_ptr<T> record(new T());
        if (!read(in, *record))
            return false;
        out.push_back(std::move(record));
    }
    return true;
}

}  // namespace Dax
