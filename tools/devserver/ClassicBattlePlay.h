#pragma once
// The game server's side of the classic battle. ClassicBattleResponder answers the
// information request (165201) at once with the battle information (165101): two layers
// passed of eight, each with a boss of the demo's monster table and a first-pass reward
// (the demo item on even layers, the skill book on odd ones). The hub asks once at its
// start and the activity button's battle entry asks again, so the main window opens.

#include <string>

namespace loopback {
struct ReceivedFrame;
}

namespace devserver {

class ClassicBattleResponder {
public:
    enum { kLayersPassed = 2 };

    // Reply bytes (server frames) to a frame of the game server; empty for other ids.
    std::string answer(const loopback::ReceivedFrame& frame) const;

    // The boss template of every layer and the reward item.
    ClassicBattleResponder(int monsterTemplate, int itemTemplate);

    static ClassicBattleResponder& Shared();

private:
    int m_nMonster;
    int m_nItem;
};

}  // namespace devserver
