#pragma once
// The game server's side of the hero's team in the demo: the hero's team (118211) is a
// team of two, the map's teams (118212) two teams and its players (118213) five players.
// With its first map-team list it invites the hero once (118103); the client's automatic
// answer (118205) is printed. The base package gets the team's dialogs and buttons.

#include <string>

namespace loopback {
struct ReceivedFrame;
}

namespace devserver {

// The team's layouts under dir.
bool WriteTeamContent(const std::string& dir);

class TeamResponder {
public:
    explicit TeamResponder(unsigned long long heroId) : m_heroId(heroId) {}

    // Reply bytes (server frames) to a frame of the game server; empty for other ids.
    std::string answer(const loopback::ReceivedFrame& frame);
    int answersHeard() const { return m_answers; }

private:
    unsigned long long m_heroId;
    bool m_invited = false;
    int m_answers = 0;
};

}  // namespace devserver
