#pragma once
// The hero's task state. What stands here so far: the singleton the hero's
// enter data creates, the reminder-tap listener, the main-task questions (no
// task lists arrive yet, so there is no main task) and the reset of automatic
// fighting after a transfer (client message 192).

#include <functional>
#include <vector>

#include <map>
#include <memory>

#include "Activity/Task/ItemInfo.h"
#include "Activity/Task/TaskRecords.h"
#include "Eneity/PathSeek.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"

class Event;

namespace Dax {

class CDataParse;

// A task record of the hero; its first field is the task id.
struct STaskInfo {
    int nTaskId = 0;
    int nState = 0;
};

class CRoleTask : public CObjectBase, public CSingleton<CRoleTask> {
public:
    enum { kTransferEnded = 192, kNoMainTaskText = 101410106 };
    enum { kTaskList = 120101 };
    enum { kDailyTaskLimit = 20 };

    CRoleTask();
    ~CRoleTask() override;

    // Listens for reminder taps on the public bus.
    void Init();
    // Frees every task list and the listeners.
    void Destroy();
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);
    // After a pending reset: cancels the hero's actions and starts automatic combat again.
    void isResetAutoFight();
    bool IsResetPending() const { return m_bResetPending; }
    // A fly request went out: its arrival resets the automatic combat.
    void ArmResetAutoFight() { m_bResetPending = true; }

    // Starts the automatic play of the main task (0 allowed); without an accepted
    // main task shows UI text 101410106.
    void AutoMainTask(int mainTaskId);
    // The main task handed to AutoMainTask last, -1 before any.
    int GetLastAutoMainTask() const { return m_nLastAutoMainTask; }
    // The task messages set the accepted main task and whether all its goals are met.
    void SetMainTask(const STaskInfo& task, bool finished);
    void ClearMainTask();
    STaskInfo* GetMainTask();
    // False when there is no main task; the outputs then stay as they were.
    bool GetMainTaskID(int& id, int& state);
    bool MainTaskIsFinish();
    // The hero's conquer task; null while there is none.
    STaskInfo* GetConquerTask() { return m_bHasConquerTask ? &m_conquerTask : nullptr; }
    void SetConquerTask(const STaskInfo& task);
    void ClearConquerTask() { m_bHasConquerTask = false; }
    // How many conquer tasks the hero has accepted (the task messages set it).
    int GetConquerTaskAcceptCount() const { return m_nConquerAccepted; }
    void SetConquerTaskAcceptCount(int count) { m_nConquerAccepted = count; }
    // Daily tasks: how many were accepted today and whether the last accepted is still
    // open. One can still be done under 20 accepted, or while the 20th is open.
    int GetDaylyTaskacceptcount() const { return m_nDailyAccepted; }
    void SetDailyTaskState(int acceptedToday, bool lastStillOpen);
    bool HasRiChangTask() const;
    int GetRankLevel() const { return m_nRankLevel; }
    void SetRankLevel(int level) { m_nRankLevel = level; }
    // There is a current main task and the hero's level reaches its accept level.
    bool IsAccept();
    // Resumes automatic doing: by the tracked kind (the tracker's button, true) or by
    // the kind the last automatic run served (false).
    void GoOnTrackTask(bool byTrackedKind);
    // Hands in a finish-type-1 main task that the hero's new level allows.
    void OnRoleLevelChanged();
    // A walkable tile two tiles from the NPC on the side facing the hero.
    void GetNpcPos(PathSeek::Position& tile, int interaction);

    // What the open-server feature knows: whether its activity runs and how many
    // recurring activities there are. Without an answer there is neither.
    struct SOpenServerQuery {
        std::function<bool()> hasOpenServer;
        std::function<int()> cycleCount;
    };
    static void SetOpenServerQuery(const SOpenServerQuery& query);
    // Outside zones and the contest island: posts 10102 or 10103 (the open-server
    // button shown or dropped), then 10100 or 10101 (the recurring-activity button).
    void createOpenServerActivity();

    void OnPresageClick(Event& event);
    int GetPresageClicks() const { return m_nPresageClicks; }

    // ---- the task book, as the server last described it ----
    // Which kind of task the tracker follows.
    enum TRACKTYPE { kTrackMain = 0, kTrackMainWaitLevel = 1, kTrackDaily = 2, kTrackConquer = 3 };
    template <class T>
    using List = std::vector<std::unique_ptr<T>>;

    // The list builders: each reads an Int16 count and that many records; a short or
    // garbled list leaves the book's list as it was and returns false.
    bool CreateDailyTaskData(CDataParse& in);
    bool CreateConqueryTaskData(CDataParse& in);
    bool CreateMainTaskData(CDataParse& in);
    bool CreateTreasureHuntTaskData(CDataParse& in);
    void DestroyDaily();
    void DestroyConquery();
    void DestroyMain();
    void DestroyTreasureHunt();
    void DestroyRankTask();

    // The current main task (the first of the main list) or null.
    MainTaskInfo* GetMainTaskInfo() const { return m_mainList.empty() ? nullptr : m_mainList.front().get(); }
    // The current daily task or null.
    DailyTaskInfo* GetDailyTaskInfo() const { return m_dailyList.empty() ? nullptr : m_dailyList.front().get(); }
    const List<DailyTaskInfo>& GetDailyList() const { return m_dailyList; }
    const List<MainTaskInfo>& GetMainList() const { return m_mainList; }
    const List<ConquerTaskInfo>& GetConquerList() const { return m_conquerList; }
    ConquerTaskInfo* GetConquerTaskInfo(unsigned long long instanceId) const;
    void DeleteConquerTask(unsigned long long instanceId);
    bool HasTaFaTask() const { return !m_conquerList.empty(); }
    const List<TreasureHuntTaskInfo>& GetTreasureHuntList() const { return m_treasureHuntList; }
    TreasureHuntTaskInfo* GetTreasureHuntTaskInfo(int palaceTaskId) const;
    void DelTreasureHuntTask() { DestroyTreasureHunt(); }
    bool HasTreasureHuntTask() const { return !m_treasureHuntList.empty(); }
    int GetFinishHuntTask() const;
    // The monster template's type (2 elite, 3 boss); 1 without the template.
    int GetMonsterType(int monsterId) const;
    TargetMonsterInfo* GetMonsterInfo(unsigned long long key) const;
    void GetMonsterInfo(unsigned int monsterId, std::vector<TargetMonsterInfo*>& out) const;
    void SetSelectTaFaID(unsigned long long id) { m_llSelectedConquerId = id; }
    unsigned long long GetSelectTaFaID() const { return m_llSelectedConquerId; }
    void SetTrackTaskType(TRACKTYPE type) { m_eTrackTaskType = type; }
    TRACKTYPE GetTrackTaskType() const { return m_eTrackTaskType; }
    void setOneKeyFinish(bool on) { m_bOneKeyFinish = on; }
    bool GetOneKeyFinish() const { return m_bOneKeyFinish; }
    int GetdevourCount() const { return m_nDevourCount; }
    int GetRankExp() const { return m_rankInfo.rankExp; }
    int GetDayRankExp() const { return m_nDayRankExp; }
    const List<RankTaskInfo>& GetRankTaskList() const { return m_rankTaskList; }
    const std::vector<int>& GetCompleteTaskList() const { return m_completeRankTaskList; }

    // ---- the waiting items of the provisional package ----
    // The hero's waiting item records, owned here; 120103 replaces them (and posts 259),
    // its count 0 and 120108 post 261.
    const std::vector<ItemInfo*>& GetAbleActList() const { return m_ableActList; }
    void DestroyAbleAct();

private:
    CRoleTask(const CRoleTask&) = delete;
    CRoleTask& operator=(const CRoleTask&) = delete;

    STaskInfo* m_pMainTask = nullptr;
    bool m_bMainTaskFinished = false;
    int m_nLastAutoMainTask = -1;
    int m_nRankLevel = 0;
    STaskInfo m_conquerTask;
    bool m_bHasConquerTask = false;
    int m_nConquerAccepted = 0;
    int m_nDailyAccepted = 0;
    bool m_bLastDailyOpen = false;
    bool m_bResetPending = false;
    int m_nPresageClicks = 0;
    CListenerSet m_listeners;

    // A complete 120103 only: a short or garbled one leaves the list as it was.
    void _OnAbleActList(const void* payload, unsigned int length);
    std::vector<ItemInfo*> m_ableActList;

    int m_nConquerExtraCount = 0;
    int m_nDevourCount = 0;
    List<DailyTaskInfo> m_dailyList;
    List<ConquerTaskInfo> m_conquerList;
    List<MainTaskInfo> m_mainList;
    List<TreasureHuntTaskInfo> m_treasureHuntList;
    int m_nLoginExtraValue = 0;
    bool m_bMainFinishedFlag = false;
    bool m_bMainReferStarted = false;
    bool m_bDailyFinishedFlag = false;
    bool m_bConquerCombinedFlag = false;
    bool m_bOneKeyFinish = false;
    unsigned long long m_llSelectedConquerId = 0;
    // Key: monster id * 1000 + line.
    std::map<unsigned long long, std::unique_ptr<TargetMonsterInfo>> m_monsterInfos;
    TRACKTYPE m_eTrackTaskType = kTrackMain;
    List<RankTaskInfo> m_rankTaskList;
    std::vector<int> m_completeRankTaskList;
    Rankinfo m_rankInfo;
    int m_nDayRankExp = 0;
    int m_nRankChangeValue = 0;
};

}  // namespace Dax
