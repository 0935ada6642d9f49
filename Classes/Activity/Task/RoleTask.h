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

    // ---- automatic task doing: travel to a task's goal, fight there, hand in ----
    enum { kAutoKindMain = 0, kAutoKindDaily = 2, kAutoKindConquer = 3 };
    // The draw that picks one of a goal's points; an empty function draws from the
    // process-wide generator without ever reseeding it.
    typedef std::function<long()> RandomSource;
    static void SetGoalPointRandom(RandomSource source);

    // The main task (0: the current one): hands it in when its goals are met, else goes
    // for them. Without an accepted main task reports UI text 101410106.
    void AutoMainTask(int taskId);
    // Goes for the goods or kill goal of the main task, and hands in goods already met.
    void AutoDoMainTask(int taskId);
    // Finish type 1: asks the server (120202); else walks to the hand-in NPC and talks.
    void AutoReferMainTask(int taskId);
    // The current main task's goals are met (a task with none is met at once).
    bool MainTaskIsFinish();
    // A current main task whose accept level the hero has reached.
    bool IsAccept();
    // Replaces an NPC's tile by a passable tile two tiles away, on the hero's side when
    // it can; the NPC's own tile when none of the eight is passable.
    void GetNpcPos(PathSeek::Position& tile, int interaction);
    // Hands in a finish-type-1 main task that the hero's new level allows.
    void OnRoleLevelChanged();
    void AutoDoTaoFaTask(unsigned long long taskInstanceId);
    void AutoDoRiChangTask();
    // A palace treasure-hunt task (0: the first one).
    void AutoTreasureHuntTask(int taskId);
    void AutoDoTreasureTask(int taskId);
    // The hero's auto-fight on a monster template (0: any), 0.1 s after the queued actions.
    void AutoFight(int monsterTemplateId);
    // After a fly request: the server moved the hero (101128) or a transfer ended (192).
    void isResetAutoFight();
    // The tracker's go button (true: the tracked kind) or the resumption after a jump
    // (false: the kind served last).
    void GoOnTrackTask(bool byTrackedKind);
    // A daily task is left today: under 20 accepted, or the 20th with its goal unmet.
    bool HasRiChangTask() const;
    // A tap on a task entry of the to-do list opens the task window or the rank panel.
    void PresageClick(Event& event);
    // The listener Init registers.
    void OnPresageClick(Event& event) { PresageClick(event); }
    // A fly request went out: the hero's next move or arrival arms the auto-fight.
    bool IsResetPending() const { return m_bAutoFightPending; }
    void ArmResetAutoFight() { m_bAutoFightPending = true; }
    int GetAutoTaskKind() const { return m_nAutoTaskKind; }
    int GetAutoFightMonsterId() const { return m_nAutoFightMonsterId; }
    // The task id AutoMainTask was last asked for, -1 before any.
    int GetLastAutoMainTask() const { return m_nLastAutoMainTask; }

    // The task messages set the accepted main task and whether all its goals are met.
    void SetMainTask(const STaskInfo& task, bool finished);
    void ClearMainTask();
    STaskInfo* GetMainTask();
    // False when there is no main task; the outputs then stay as they were.
    bool GetMainTaskID(int& id, int& state);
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
    int GetRankLevel() const { return m_nRankLevel; }
    void SetRankLevel(int level) { m_nRankLevel = level; }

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
    CListenerSet m_listeners;

    // The automatic doing's state: the kind served last, a fly request waiting for the
    // hero's arrival, and the monster the next armed auto-fight prefers (the pending
    // wait reads it when its time comes).
    int m_nAutoTaskKind = kAutoKindMain;
    bool m_bAutoFightPending = false;
    int m_nAutoFightMonsterId = 0;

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
