#pragma once
// The game server's side of marriage in the demo. The hero's proposal to a player (the
// interaction menu's 163201 {id}) is answered with that player's card as 163101; the
// proposal itself (163202 {ring, id}) with the new marriage record as 163114 and the
// concluded marriage as 163109; the spouse page's 163209 with the spouse's record as 163110
// (a record of nobody before a marriage); the gift button's 163210 with two guests' gifts as
// 163107; the flower panel's 176201 with two givers and one receiver as 176101. A cut
// request is not answered. Each answer is printed on a line.

#include <cstdint>
#include <mutex>
#include <string>

namespace loopback {
struct ReceivedFrame;
}

namespace devserver {

class MarriageResponder {
public:
    // The answer frames to a marriage request; "" for other requests or a cut one.
    std::string answer(const loopback::ReceivedFrame& frame);
    std::string Answer(uint32_t id, const std::string& payload);

    static MarriageResponder& Shared();

private:
    std::mutex m_mutex;
    uint64_t m_target = 0;
    uint64_t m_spouse = 0;
    int32_t m_ring = 0;
};

}  // namespace devserver
