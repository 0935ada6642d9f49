#pragma once
// The game server's side of the hero's character panel in the demo: a take-off request
// (106202, the worn piece's instance id) takes the piece off the hero (106102). Strengthening,
// gems and wearing from the bag are answered by the growth and bag plays. With the first
// take-off the demo's hero also reaches level 30 (103119), the level from which the activity
// hub offers its ranking entry.

#include <string>

namespace loopback {
struct ReceivedFrame;
}

namespace devserver {

class RolePanelResponder {
public:
    static const int kLevelAfterTakeOff = 30;

    explicit RolePanelResponder(unsigned long long heroId) : m_heroId(heroId) {}

    // Reply bytes (server frames) to a frame of the game server; empty for other ids.
    std::string answer(const loopback::ReceivedFrame& frame);

private:
    unsigned long long m_heroId;
    bool m_raised = false;
};

}  // namespace devserver
