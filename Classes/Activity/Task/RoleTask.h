#pragma once
// The hero's task book: every task the hero has, as the game server last described it
// (main, daily, conquer and palace-hunt tasks, the waiting package items, the target
// monsters per line, the military-rank tasks), the counters that come with them, and
// the automatic doing of the tasks. The task messages fill it; every panel only reads.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Activity/Task/ItemInfo.h"
#include "Activity/Task/TaskRecords.h"
#include "Eneity/PathSeek.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"

class Event;

namespace Dax {

class CDataParse;

class CRoleTask : public CObjectBase, public CSingleton<CRoleTask> {
public:
    enum { kNoMainTaskText = 101410106 };
    enum { kDailyTaskLimit = 20, kConquerPerDay = 10 };
    // The reminder sub types the book keeps up to date.
    enum { kPresageMain = 14, kPresageDaily = 15, kPresageConquer = 16, kPresageRank = 19 };
    // Main-task ids at or below these get no main reminder: after the login snapshot,
    // and after an update that brings the task following a finished one.
    enum { kMainPresageAfterLogin = 10529, kMainPresageAfterUpdate = 10539 };

    CRoleTask();
    ~CRoleTask() override;

    // Listens for reminder taps on the public bus.
    void Init();
    // Removes that listener and frees every task list.
    void Destroy();
    // The task messages (117101-117103, 120101-120118) and client message 192; true
    // for the ids the book handles. A message shorter than its fields is logged and
    // dropped whole: the book, the events and the posts stay as they were.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);

    // ---- automatic task doing: travel to a task's goal, fight there, hand in ----
    enum { kAutoKindMain = 0, kAutoKindDaily = 2, kAutoKindConquer = 3 };
    // The draw that picks one of a goal's points; an empty function restores the task
    // book's own generator, seeded once and never from the wall clock.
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
    // A tap on a task entry of the to-do list opens the task window or the rank panel.
    void PresageClick(Event& event);
    // The listener Init registers.
    void OnPresageClick(Event& event);
    int GetPresageClicks() const { return m_nPresageClicks; }
    // A fly request went out: the hero's next move or arrival arms the auto-fight.
    bool IsResetPending() const { return m_bAutoFightPending; }
    void ArmResetAutoFight() { m_bAutoFightPending = true; }
    int GetAutoTaskKind() const { return m_nAutoTaskKind; }
    int GetAutoFightMonsterId() const { return m_nAutoFightMonsterId; }
    // The task id AutoMainTask was last asked for, -1 before any.
    int GetLastAutoMainTask() const { return m_nLastAutoMainTask; }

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

    // ---- the task book ----
    // Which kind of task the tracker follows.
    enum TRACKTYPE { kTrackMain = 0, kTrackMainWaitLevel = 1, kTrackDaily = 2, kTrackConquer = 3 };
    template <class T>
    using List = std::vector<std::unique_ptr<T>>;

    // The list builders: each reads an Int16 count and that many records, then empties
    // its list and fills it; a short or garbled list leaves the list as it was and
    // returns false. The main list's rebuild raises "MainTaskChange" with flag 1.
    bool CreateDailyTaskData(CDataParse& in);
    bool CreateConqueryTaskData(CDataParse& in);
    bool CreateMainTaskData(CDataParse& in);
    bool CreateTreasureHuntTaskData(CDataParse& in);
    // Appends to the package items (the list is not emptied); posts 259 for a count above 0.
    bool CreateAbleActData(CDataParse& in);
    void DestroyDaily();
    void DestroyConquery();
    void DestroyMain();
    void DestroyTreasureHunt();
    void DestroyAbleAct();
    void DestroyRankTask();

    // The current main task (the first of the main list) or null.
    MainTaskInfo* GetMainTask() const { return m_mainList.empty() ? nullptr : m_mainList.front().get(); }
    // False without a current main task (the outputs then stay as they were).
    bool GetMainTaskID(int& id, unsigned char& state) const;
    // The current daily task or null.
    DailyTaskInfo* GetDailyTaskInfo() const { return m_dailyList.empty() ? nullptr : m_dailyList.front().get(); }
    const List<DailyTaskInfo>& GetDailyList() const { return m_dailyList; }
    const List<MainTaskInfo>& GetMainList() const { return m_mainList; }
    // The conquer list; newly read tasks stand at its front.
    const List<ConquerTaskInfo>& GetConquerTask() const { return m_conquerList; }
    ConquerTaskInfo* GetConquerTaskInfo(unsigned long long instanceId) const;
    void DeleteConquerTask(unsigned long long instanceId);
    bool HasTaFaTask() const { return !m_conquerList.empty(); }
    const List<TreasureHuntTaskInfo>& GetTreasureHuntList() const { return m_treasureHuntList; }
    TreasureHuntTaskInfo* GetTreasureHuntTaskInfo(int palaceTaskId) const;
    void DelTreasureHuntTask() { DestroyTreasureHunt(); }
    bool HasTreasureHuntTask() const { return !m_treasureHuntList.empty(); }
    // The first palace-hunt task whose kills are reached, else the first one; 0 for none.
    int GetFinishHuntTask() const;
    // A daily task is left today: under 20 accepted, or the 20th while its goal is open.
    bool HasRiChangTask() const;
    // The status stored under monster id * 1000 + line, or null.
    TargetMonsterInfo* GetMonsterInfo(unsigned long long key) const;
    // Every status of a monster, in key order (the list is emptied first).
    void GetMonsterInfo(unsigned int monsterId, std::vector<TargetMonsterInfo*>& out) const;
    static unsigned long long MonsterKey(int monsterId, int lineNum);
    // The monster template's type (1 normal, 2 elite, 3 boss); 1 without the template.
    static int GetMonsterType(int monsterId);
    // The monster template's name ("" without it); withKind adds the elite or boss text.
    static std::string GetMonsterName(int monsterId, bool withKind);
    void SetSelectTaFaID(unsigned long long id) { m_llSelectedConquerId = id; }
    unsigned long long GetSelectTaFaID() const { return m_llSelectedConquerId; }
    void SetTrackTaskType(TRACKTYPE type) { m_eTrackTaskType = type; }
    TRACKTYPE GetTrackTaskType() const { return m_eTrackTaskType; }
    void setOneKeyFinish(bool on) { m_bOneKeyFinish = on; }
    bool GetOneKeyFinish() const { return m_bOneKeyFinish; }
    int GetDaylyTaskacceptcount() const { return m_nDailyAcceptCount; }
    int GetConquerTaskAcceptCount() const { return m_nConquerAcceptCount; }
    int GetdevourCount() const { return m_nDevourCount; }
    int GetRankLevel() const { return m_rankInfo.rankLevel; }
    int GetRankExp() const { return m_rankInfo.rankExp; }
    int GetDayRankExp() const { return m_nDayRankExp; }
    const List<RankTaskInfo>& GetRankTaskList() const { return m_rankTaskList; }
    const std::vector<int>& GetCompleteTaskList() const { return m_completeRankTaskList; }
    // The waiting items of the provisional package, owned here.
    const std::vector<ItemInfo*>& GetAbleActList() const { return m_ableActList; }

    // The one-shot flags that tie a completion to the next update.
    bool GetMainFinishedFlag() const { return m_bMainFinishedFlag; }
    bool GetMainReferStarted() const { return m_bMainReferStarted; }
    bool GetDailyFinishedFlag() const { return m_bDailyFinishedFlag; }
    bool GetConquerCombinedFlag() const { return m_bConquerCombinedFlag; }

    // The five requirement numbers "%d_%d_%d_%d_%d" of a template text, after its first
    // "@" when cutAtSign (missing numbers 0).
    static STaskSpec ReadSpec(const std::string& text, bool cutAtSign);

private:
    CRoleTask(const CRoleTask&) = delete;
    CRoleTask& operator=(const CRoleTask&) = delete;

    // The halves of the list builders: read every record (false on a short list), then
    // replace the book's list with them.
    static bool _ReadDaily(CDataParse& in, List<DailyTaskInfo>& out);
    static bool _ReadConquer(CDataParse& in, List<ConquerTaskInfo>& out);
    static bool _ReadMain(CDataParse& in, List<MainTaskInfo>& out);
    static bool _ReadTreasureHunt(CDataParse& in, List<TreasureHuntTaskInfo>& out);
    static bool _ReadAbleAct(CDataParse& in, List<ItemInfo>& out);
    void _PutDaily(List<DailyTaskInfo>& read);
    void _PutConquer(List<ConquerTaskInfo>& read);
    void _PutMain(List<MainTaskInfo>& read);
    void _PutTreasureHunt(List<TreasureHuntTaskInfo>& read);
    void _PutAbleAct(List<ItemInfo>& read);
    // The requirement values a record takes from its template.
    static void _FillDaily(DailyTaskInfo& record);
    static void _FillConquer(ConquerTaskInfo& record);
    static void _FillTreasureHunt(TreasureHuntTaskInfo& record);

    // One handler per message; each reads the whole payload before it changes anything.
    void _OnRankInfo(CDataParse& in);
    void _OnRankChange(CDataParse& in);
    void _OnLoginSnapshot(CDataParse& in);
    void _OnTaskFinished(CDataParse& in);
    void _OnAbleActList(CDataParse& in);
    void _OnMainUpdate(CDataParse& in);
    void _OnDailyUpdate(CDataParse& in);
    void _OnConquerUpdate(CDataParse& in);
    void _OnConquerCombined(CDataParse& in);
    void _OnConquerList(CDataParse& in);
    void _OnMonsters(CDataParse& in, bool list);
    void _OnTreasureHunt(CDataParse& in);
    void _OnRankLists(CDataParse& in);
    void _OnRankProgress(CDataParse& in);
    void _OnRankFinished(CDataParse& in);
    void _SelectFirstConquer();

    // The to-do reminders.
    void _PostPresage(int sub, const std::string& text);
    void _RemovePresage(int sub);
    void _MainPresage(int threshold);
    void _DailyPresage();
    void _ConquerCountPresage();
    void _ConquerMonsterPresage();
    void _RankPresage();

    int m_nLastAutoMainTask = -1;
    int m_nPresageClicks = 0;
    CListenerSet m_listeners;

    // The automatic doing's state: the kind served last, a fly request waiting for the
    // hero's arrival, and the monster the next armed auto-fight prefers (the pending
    // wait reads it when its time comes).
    int m_nAutoTaskKind = kAutoKindMain;
    bool m_bAutoFightPending = false;
    int m_nAutoFightMonsterId = 0;

    int m_nDailyAcceptCount = 1;
    int m_nConquerAcceptCount = 0;
    int m_nConquerExtraCount = 0;
    int m_nDevourCount = 0;
    List<DailyTaskInfo> m_dailyList;
    List<ConquerTaskInfo> m_conquerList;
    List<MainTaskInfo> m_mainList;
    List<TreasureHuntTaskInfo> m_treasureHuntList;
    std::vector<ItemInfo*> m_ableActList;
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
