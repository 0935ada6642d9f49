#pragma once
// The game server's side of the HUD's control buttons: a fight-mode request (103204:
// 32-bit mode, 32-bit 1) for a mode 0 to 3 is recorded and answered with the hero's
// new fight mode (103118: 64-bit hero id, 32-bit mode), which the button's image
// follows. A request of another mode or a short one is recorded and not answered.

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace loopback {
struct ReceivedFrame;
}

namespace devserver {

class HudControlResponder {
public:
    explicit HudControlResponder(uint64_t heroId);

    // Reply bytes (server frames) to a frame of the game server; empty for the ids
    // this responder does not answer.
    std::string answer(const loopback::ReceivedFrame& frame);

    // The payloads after the id of every 103204 that arrived, in order.
    std::vector<std::string> modeRequests() const;

private:
    mutable std::mutex m_mutex;
    uint64_t m_heroId;
    std::vector<std::string> m_modeRequests;
};

}  // namespace devserver
