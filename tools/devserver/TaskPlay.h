#pragma once
// The game server's side of the task demo, the road of one main task on the two-map
// demo: after each entry of the hero (100204) the login snapshot (120101) holds the main
// task in hand, a kill task whose goal point lies on the second map; two goal monsters
// stand there once the client has loaded that map (101207). Each attack (102201) on a
// living goal monster kills it (114108) and counts the kill in the task (120104). The
// hand-in (120202) of the task in hand once its goal is met is answered with the
// completion (120102 kind 0) and the next main task (120104), whose monsters stand on
// the second map again; after the last task the first comes back. The base package gets
// the main-task table, the tracker's layout and pictures; the texts go to the text table.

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
    enum { kFirstTask = 9001, kLastTask = 9003, kGoalMonster = 7001, kKills = 2, kHandInNpc = 30001 };
    enum { kFirstMonsterId = 6401 };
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

    int TaskId() const { return m_nTaskId; }
    int Kills() const { return m_nKills; }
    int HandIns() const { return m_nHandIns; }
    // The instance ids of the current task's monsters not yet killed.
    const std::set<uint64_t>& Living() const { return m_living; }

private:
    void _NewMonsters();
    void _ShowMonsters(loopback::ProtocolServer& game);
    std::string _MainUpdateFrame() const;

    int m_nGoalMap;
    int m_nTaskId = kFirstTask;
    int m_nKills = 0;
    int m_nHandIns = 0;
    uint64_t m_nNextMonsterId = kFirstMonsterId;
    std::set<uint64_t> m_living;
    size_t m_nEntries = 0;
    size_t m_nAttacksRead = 0;
    size_t m_nHandInsRead = 0;
    // The monsters show once per arrival on the goal map, after its load.
    bool m_bArmed = false;
    bool m_bShown = false;
    size_t m_nLoadsBefore = 0;
};

}  // namespace devserver
