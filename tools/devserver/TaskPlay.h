#pragma once
// The game server's side of the task demo, the road of one main task on the two-map
// demo: after each entry of the hero (100204) the login snapshot (120101) holds the main
// task in hand, a kill task whose goal point lies on the second map; two goal monsters
// stand there once the client has loaded that map (101207). Each attack (102201) on a
// living goal monster kills it (114108) and counts the kill in the task (120104). The
// hand-in (120202) of the task in hand once its goal is met is answered with the
// completion (120102 kind 0) and the next main task (120104), whose monsters stand on
// the second map again; after the last task the first comes back. Each talk request
// (140201) is printed with the NPC it names, so the run shows the hero reaching the
// hand-in NPC before its dialog's hand-in. The base package gets
// the main-task table, the tracker's layout and pictures; the texts go to the text table.
//
// The paid task actions: with the snapshot come two conquer tasks (120109) and a daily
// task with 15 accepted today (120105). A combine (120208) of a held conquer task removes
// the other one (120107) and updates the kept one (120106); a fast finish (120213) of a
// held one finishes it (120102 kind 1); a difficulty change (120203 harder, 120204 easier)
// gives the daily task of the next or previous difficulty (120105); a paid finish
// (120206 {id, 2}) finishes the daily task and gives the next one, a finish of all
// (120206 {id, 1}) does so until 20 are accepted; a paid military-rank finish (120214)
// finishes that rank task (120116). Requests for tasks not held are not answered. The
// package also gets the conquer, daily and daily-reward tables and the dialogs' layouts.

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace loopback {
class ProtocolServer;
}

namespace devserver {

class TaskPlay {
public:
    enum { kFirstTask = 9001, kLastTask = 9003, kGoalMonster = 7001, kKills = 2, kHandInNpc = 30101 };
    // The first task of the next chapter, which a debug command can jump to; a kill task of the
    // same kind, handed in like the road's.
    enum { kChapterTwoTask = 10011 };
    enum { kFirstMonsterId = 6401 };
    // The conquer tasks of the snapshot: templates and instances.
    enum { kConquerA = 8101, kConquerB = 8102 };
    static constexpr uint64_t kConquerInstanceA = 50001, kConquerInstanceB = 50002;
    // The daily templates, one per difficulty from kDailyEasiest (0 half stars) up, and
    // their reward row.
    enum { kDailyEasiest = 7100, kDailyHardest = 7110, kDailyStart = 7104, kDailyReward = 71, kDailyAccepted = 15 };
    enum { kDailyLimit = 20 };
    // The goal point on the goal map, and where the two monsters stand beside it.
    static const int kGoalX = 20, kGoalY = 15;

    explicit TaskPlay(int goalMapId);

    // Every pass of the game loop with the map the hero is on.
    void Tick(loopback::ProtocolServer& game, int heroMapId);

    // The main-task rows of the road: each a kill of kKills kGoalMonster at the goal point,
    // handed in at kHandInNpc; into "res/d_task_main.res", with the tracker's assets.
    static bool WriteContent(const std::string& dir, int goalMapId);
    static void AddTexts(std::vector<std::pair<int, std::string> >& texts);
    // The kill text of the road's tasks.
    static std::string KillText(int goalMapId);

    // A debug command's jump: a new snapshot (120101) holds the given main task, its kills not
    // yet made.
    void JumpTo(loopback::ProtocolServer& game, int heroMapId, int taskId);

    int TaskId() const { return m_nTaskId; }
    const std::vector<uint64_t>& Conquers() const { return m_conquers; }
    int DailyTaskId() const { return m_nDailyTask; }
    int DailyAccepted() const { return m_nDailyAccepted; }
    bool DailyDone() const { return m_bDailyDone; }
    int Kills() const { return m_nKills; }
    // Every kill of a goal monster since the start, whatever task it counted for.
    size_t KillsMade() const { return m_nKillsMade; }
    int HandIns() const { return m_nHandIns; }
    // The talk requests (140201) read, and the NPC instance the last one named.
    size_t Talks() const { return m_nTalksRead; }
    uint64_t LastTalkNpc() const { return m_nLastTalkNpc; }
    // The instance ids of the current task's monsters not yet killed.
    const std::set<uint64_t>& Living() const { return m_living; }

private:
    void _NewMonsters();
    void _ShowMonsters(loopback::ProtocolServer& game);
    std::string _MainUpdateFrame() const;
    void _PaidActions(loopback::ProtocolServer& game);
    void _SendDaily(loopback::ProtocolServer& game) const;
    void _FinishDaily(loopback::ProtocolServer& game);
    // The frames of an id not yet read.
    static std::vector<std::string> _Unread(loopback::ProtocolServer& game, uint32_t id, size_t& read);

    int m_nGoalMap;
    int m_nTaskId = kFirstTask;
    int m_nKills = 0;
    size_t m_nKillsMade = 0;
    int m_nHandIns = 0;
    uint64_t m_nNextMonsterId = kFirstMonsterId;
    std::set<uint64_t> m_living;
    size_t m_nEntries = 0;
    size_t m_nAttacksRead = 0;
    size_t m_nHandInsRead = 0;
    size_t m_nTalksRead = 0;
    uint64_t m_nLastTalkNpc = 0;
    // The monsters show once per arrival on the goal map, after its load.
    bool m_bArmed = false;
    bool m_bShown = false;
    size_t m_nLoadsBefore = 0;
    std::vector<uint64_t> m_conquers;
    int m_nDailyTask = kDailyStart;
    int m_nDailyAccepted = kDailyAccepted;
    bool m_bDailyDone = false;  // every daily task of the day finished
    size_t m_nCombinesRead = 0, m_nFastRead = 0, m_nHarderRead = 0, m_nEasierRead = 0, m_nPaidRead = 0,
           m_nRankRead = 0;
};

}  // namespace devserver
