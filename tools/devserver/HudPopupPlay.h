#pragma once
// The game server's side of the HUD's fight counters and level-up banner in the demo:
// some seconds after the hero's first entry (its 100204; in the scripted run about 15 s
// of game time, while the hero walks to the transfer point on the first map) it sends a
// monster kill streak and a boss combo (141101) and then raises the hero's level by one
// (103119), so the counters' digits and bars and the level-up banner show in the run.

#include <chrono>
#include <cstdint>
#include <string>

namespace loopback {
class ProtocolServer;
}

namespace devserver {

class HudPopupPlay {
public:
    // Seconds after the hero's first entry at which each frame goes.
    static constexpr int kStreakAfter = 10, kComboAfter = 11, kLevelUpAfter = 12;

    // The 141101 frames: type, seconds, value, count.
    static std::string StreakFrame(uint8_t type, int32_t seconds, int32_t count);
    // The 103119 frame that sets the hero's level.
    static std::string LevelFrame(uint64_t heroId, int32_t level);

    // Called on every pass of the game player, on its thread.
    void tick(loopback::ProtocolServer& game);
    int sent() const { return m_step; }

private:
    bool m_entered = false;
    std::chrono::steady_clock::time_point m_entry;
    int m_step = 0;
};

}  // namespace devserver
