#pragma once
// The hero's task state. What stands here so far: the singleton the hero's
// enter data creates, the reminder-tap listener, the main-task questions (no
// task lists arrive yet, so there is no main task) and the reset of automatic
// fighting after a transfer (client message 192).

#include <functional>
#include <vector>

#include "Activity/Task/ItemInfo.h"
#include "Eneity/PathSeek.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"

class Event;

namespace Dax {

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
};

}  // namespace Dax
