#pragma once
// The conquer, daily and military-rank task templates: one row each of
// "res/d_task_conquer.res" (19 columns), "res/d_task_daily_cond.res" (8) and
// "res/d_task_rank.res" (10). The id is the first column of all three.

#include <string>

#include "Activity/Task/TaskBase.h"

namespace Dax {

class CConquerTask : public CTaskTempletRow {
public:
    CConquerTask();
    int ClassType() const override { return ETask_Conquer; }

    // "[text@]monster_count_map_column_row".
    std::string Get_MonseterCount() const { return Text(6); }
    int Get_RewardsExp() const { return Int(10); }
    int Get_RewardsCoin() const { return Int(11); }
    int Get_RewardsZq() const { return Int(12); }
    int Get_RewardsPrestige() const { return Int(13); }
    int Get_RewardsBindYuanBao() const { return Int(14); }
    // In thousandths.
    int Get_DevourProp() const { return Int(19); }
};

class DailyTask : public CTaskTempletRow {
public:
    DailyTask();
    int ClassType() const override { return ETask_Daily; }

    // The hero levels of the task's band.
    int Get_MinGrade() const { return Int(2); }
    int Get_MaxGrade() const { return Int(3); }
    // "item_count_map_column_row", no "@"; counts only when the kill text is empty.
    std::string Get_EndNeedGoods() const { return Text(4); }
    std::string Get_EndNeedKillMonster() const { return Text(5); }
    // In half stars.
    int Get_Hard() const { return Int(7); }
};

class CRankTask : public CTaskTempletRow {
public:
    CRankTask();
    int ClassType() const override { return ETask_Rank; }

    std::string GetName() const { return Text(2); }
    std::string GetDesc() const { return Text(3); }
    // "[[value,target]]".
    std::string GetCondition() const { return Text(5); }
    int GetRewardsRank() const { return Int(8); }
};

}  // namespace Dax
