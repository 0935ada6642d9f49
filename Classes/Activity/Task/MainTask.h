#pragma once
// A main (story) task template: one row of "res/d_task_main.res", 43 columns.

#include <string>

#include "Activity/Task/TaskBase.h"

namespace Dax {

class CMainTask : public CTaskTempletRow {
public:
    static const int kColumns = 43;

    CMainTask();
    int ClassType() const override { return ETask_Main; }

    // Chapters are numbered from 0.
    int Get_Chapter() const { return Int(1); }
    std::string Get_Name() const { return Text(4); }
    // 1: handed in by request, without walking to the NPC.
    int Get_FinshType() const { return Int(5); }
    std::string Get_TaskDesc() const { return Text(7); }
    std::string Get_TaskDesc2() const { return Text(9); }
    // The NPC template at which the task is handed in.
    int Get_EndNpc() const { return Int(10); }
    // Goal texts: an optional text up to "@", then numbers joined by "_".
    std::string Get_EndNeedGoogs() const { return Text(11); }
    std::string Get_EndNeedKillMonster() const { return Text(12); }
    int Get_AcceptNeedMinGrade() const { return Int(16); }
    int Get_RewardsExp() const { return Int(18); }
    int Get_RewardsCoin() const { return Int(19); }
    int Get_RewardsZq() const { return Int(20); }
    int Get_RewardsBindYuangBao() const { return Int(23); }
    // "%d_%d" entries (item, count) joined by ";".
    std::string Get_RewardsGoods() const { return Text(24); }
};

}  // namespace Dax
