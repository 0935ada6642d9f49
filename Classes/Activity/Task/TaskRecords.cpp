/*
 * Decodes the hero's task records from a data stream, field by field in wire order. The record
 * readers share ReadProgress for the three progress lists, and ReadList handles the counted lists.
 * Failure travels upward as false: a reader tests the stream after its plain fields and goes on to
 * the next list only if the previous one succeeded. Changing the order of two reads changes the
 * format that is accepted.
 */
#include "Activity/Task/TaskRecords.h"

#include "SDK/core/CDataParse.h"

namespace Dax {

namespace {

// An Int16 count, then that many entries; false when the data end inside the list.
template <class T, class Read>
bool ReadList(CDataParse& in, std::vector<T>& out, Read read) {
    // Clearing first lets a caller reuse a record without keeping old entries. A count of -1 skips
    // the loop and succeeds with an empty list.
    out.clear();
    const short count = in.ReadINT16();
    if (in.Failed())
        return false;
    for (short i = 0; i < count; ++i) {
        T entry;
        // An entry cut off by the end of the data is not added, but the complete ones before it
        // stay in out.
        if (!read(in, entry))
            return false;
        out.push_back(entry);
    }
    return true;
}

// Gives a plain int the same shape as the record readers, so that ReadList can take it as its
// callback.
bool ReadInt(CDataParse& in, int& out) {
    out = in.ReadINT();
    return !in.Failed();
}

bool ReadProgress(CDataParse& in, std::vector<TaskAttribute>& goods, std::vector<TaskAttribute>& kills,
                  std::vector<int>& ints) {
    // The && chain fixes the order goods, kills, ints and stops at the first list that fails,
    // leaving the later ones unread.
    return ReadList(in, goods, ReadTaskAttribute) && ReadList(in, kills, ReadTaskAttribute) &&
           ReadList(in, ints, ReadInt);
}

}  // namespace

bool ReadTaskAttribute(CDataParse& in, TaskAttribute& out) {
    out.id = in.ReadINT();
    out.count = in.ReadINT();
    // One test after both reads is enough because a failure in the first still shows here.
    return !in.Failed();
}

bool ReadMainTaskInfo(CDataParse& in, MainTaskInfo& out) {
    out.taskId = in.ReadINT();
    out.state = in.ReadUINT8();
    return !in.Failed() && ReadProgress(in, out.goodsProgress, out.killProgress, out.intList);
}

bool ReadDailyTaskInfo(CDataParse& in, DailyTaskInfo& out) {
    out.rewardId = in.ReadINT();
    out.taskId = in.ReadINT();
    out.value3 = in.ReadINT();
    return !in.Failed() && ReadProgress(in, out.goodsProgress, out.killProgress, out.intList) &&
           ReadList(in, out.rewardItems, ReadTaskItemInfo);
}

bool ReadConquerTaskInfo(CDataParse& in, ConquerTaskInfo& out) {
    out.instanceId = in.ReadINT_64();
    out.taskId = in.ReadINT();
    if (in.Failed() || !ReadProgress(in, out.goodsProgress, out.killProgress, out.intList))
        return false;
    // The five reward amounts lie between the progress lists and the item list, so they can be
    // read only once the lists, whose length varies, have been consumed.
    out.rewardExp = in.ReadINT();
    out.rewardCoin = in.ReadINT();
    out.rewardZq = in.ReadINT();
    out.rewardPrestige = in.ReadINT();
    out.rewardBindYuanBao = in.ReadINT();
    return !in.Failed() && ReadList(in, out.rewardItems, ReadTaskItemInfo);
}

bool ReadTreasureHuntTaskInfo(CDataParse& in, TreasureHuntTaskInfo& out) {
    out.instanceId = in.ReadINT_64();
    out.palaceTaskId = in.ReadINT();
    if (in.Failed() || !ReadProgress(in, out.goodsProgress, out.killProgress, out.intList))
        return false;
    // Fills the whole array in index order; its size of 5 is part of the wire format, so resizing
    // it would misplace the item list that follows.
    for (int& value : out.values) value = in.ReadINT();
    return !in.Failed() && ReadList(in, out.rewardItems, ReadTaskItemInfo);
}

bool ReadTargetMonsterInfo(CDataParse& in, TargetMonsterInfo& out) {
    out.alive = in.ReadUINT8();
    out.monsterId = in.ReadINT();
    out.value2 = in.ReadINT();
    out.lineNum = in.ReadINT();
    out.value4 = in.ReadINT();
    out.mapId = in.ReadINT();
    out.playerName = in.ReadString();
    out.time = in.ReadINT();
    out.value8 = in.ReadINT16();
    out.value9 = in.ReadINT16();
    return !in.Failed();
}

bool ReadRankTaskInfo(CDataParse& in, RankTaskInfo& out) {
    out.rankTaskId = in.ReadINT();
    return !in.Failed() && ReadList(in, out.progress, [](CDataParse& p, RankTaskAttribute& a) {
               a.value1 = p.ReadINT();
               a.progress = p.ReadINT();
               return !p.Failed();
           });
}

}  // namespace Dax
