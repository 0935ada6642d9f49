#pragma once
// The game server's side of the shop in the demo: it answers a catalogue request (105206)
// with that page's goods (105105), the rebuy-list request (105205) with the list (105104),
// a purchase (105201) by putting the goods into the hero's bag (the bag's 104102), and a
// rebuy (105204) by putting the sold entry back and sending the shorter list; the
// cumulative-recharge state (199201) with a list of three open levels (199101). Only what
// the client asks is answered; each answer is printed on a line, and the frames it took
// are kept for whoever looks.

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "fixtures/ShopMessages.h"

namespace loopback {
struct ReceivedFrame;
}

namespace devserver {

class ShopResponder {
public:
    // The demo's goods of a page: the medicine page (0, 4) holds the demo's potion, the
    // other pages one item each; an own shop (any other type) two potions.
    static std::vector<fixtures::ShopGoodsEntry> DemoGoods(int32_t shopType, int page);

    // The answer frames to a shop request; "" for other requests and for cut ones.
    std::string answer(const loopback::ReceivedFrame& frame);
    std::string Answer(uint32_t id, const std::string& payload);

    // The ids of the shop requests taken, in order.
    std::vector<uint32_t> taken();
    // Adds a sold item that 105205 lists and 105204 may buy back.
    void Sold(const fixtures::WaitingItemRecord& item);

    static ShopResponder& Shared();

private:
    std::string _RebuyList() const;
    static std::string _MultiChargeList();

    std::mutex m_mutex;
    std::vector<uint32_t> m_taken;
    std::vector<fixtures::WaitingItemRecord> m_rebuy;
    uint64_t m_nextInstance = 7001;
};

}  // namespace devserver
