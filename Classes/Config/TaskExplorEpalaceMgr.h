#pragma once
// Palace treasure-hunt tables: the board cells, the hunt tasks with their kill
// requirement, and the rewards.

#include <memory>
#include <string>
#include <vector>

#include "SDK/core/Singleton.h"

namespace Dax {

struct SExplorEpalaceMap {
    int nId = 0;          // 1: board cell 1..36
    int nKept[4] = {};    // 2-5
    int nKind = 0;        // 6: 1002..1005 have a picture
};

struct STaskExplorEpalace {
    int nId = 0;              // 1
    int nKept3 = 0;           // 3 (column 2 is dropped)
    std::string strKill;      // 4: "monster_second_map_x_y@..."
    int nReward1 = 0, nReward2 = 0, nReward3 = 0;  // 5-7
    int nKept8 = 0, nKept9 = 0;
    int nGold = 0;            // 10
};

struct SExplorEpalaceKill {
    int nMonsterId = 0;
    int nSecond = 0;
    int nMapId = 0;
    int nTileX = 0;
    int nTileY = 0;
};

struct SExplorEpalaceRewards {
    int nId = 0;            // 1
    int nKept2to5[4] = {};
    std::string strKept6;
    int nKept7to12[6] = {};
};

class CTaskExplorEpalaceMapMgr : public CSingleton<CTaskExplorEpalaceMapMgr> {
public:
    CTaskExplorEpalaceMapMgr();
    ~CTaskExplorEpalaceMapMgr();
    int _Init();
    void _Clear();
    SExplorEpalaceMap* GetInfoByID(int cellId) const;

private:
    std::vector<std::unique_ptr<SExplorEpalaceMap>> m_vecData;
};

class CTaskExplorEpalaceMgr : public CSingleton<CTaskExplorEpalaceMgr> {
public:
    CTaskExplorEpalaceMgr();
    ~CTaskExplorEpalaceMgr();
    int _Init();
    void _Clear();
    STaskExplorEpalace* GetInfoByID(int taskId) const;
    // A new record the caller deletes, or null when the task or its requirement is missing.
    SExplorEpalaceKill* GetKillData(int taskId) const;
    static SExplorEpalaceKill* _FormatKillData(std::string text);

private:
    std::vector<std::unique_ptr<STaskExplorEpalace>> m_vecData;
};

class CTaskExplorEpalaceRewardsMgr : public CSingleton<CTaskExplorEpalaceRewardsMgr> {
public:
    CTaskExplorEpalaceRewardsMgr();
    ~CTaskExplorEpalaceRewardsMgr();
    int _Init();
    void _Clear();
    SExplorEpalaceRewards* GetRewardByID(int rewardId) const;

private:
    std::vector<std::unique_ptr<SExplorEpalaceRewards>> m_vecData;
};

}  // namespace Dax
