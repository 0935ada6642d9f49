#pragma once
// The game server's side of the VIP windows: it answers the VIP state request (147202)
// with the hero's state (147101), and a claim of the daily (147201) or the top-VIP reward
// (147203) by closing that reward and sending the state again. Only what the client asks
// is answered; each answer is printed on a line.

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace loopback {
struct ReceivedFrame;
}

namespace devserver {

class VipResponder {
public:
    struct State {
        int32_t vipType = 0;
        int32_t leftSeconds = 0;
        int32_t dailyState = 0;
        uint8_t topState = 0;
    };

    // 147101 as the server writes it.
    static std::string StatePayload(const State& s);

    void SetState(const State& s);
    State GetState();
    // The answer frames to a VIP request; "" for other requests.
    std::string answer(const loopback::ReceivedFrame& frame);
    std::string Answer(uint32_t id);
    // The ids of the VIP requests taken, in order.
    std::vector<uint32_t> taken();

private:
    std::mutex m_mutex;
    State m_state;
    std::vector<uint32_t> m_taken;
};

}  // namespace devserver
