#pragma once
// The game server's side of the hero's relation lists in the demo: the list request
// (119201) is answered with six friends (two of them offline) and an enemy, and a delete
// (119203) with its removal (119103). The base package gets the friend windows.

#include <string>

namespace loopback {
struct ReceivedFrame;
}

namespace devserver {

// The friend windows' layouts under dir (the rows' container comes with the other lists).
bool WriteFriendContent(const std::string& dir);

class FriendResponder {
public:
    explicit FriendResponder(unsigned long long heroId) : m_heroId(heroId) {}

    // Reply bytes (server frames) to a frame of the game server; empty for other ids.
    std::string answer(const loopback::ReceivedFrame& frame);

private:
    unsigned long long m_heroId;
};

}  // namespace devserver
