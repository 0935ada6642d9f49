#pragma once
// The game server's side of the stall market and of face-to-face trade in the demo: the
// other players. The market holds eight sellers' stalls (the demo map's two players
// first) and the hero's own: the list request (123201) and the sorted pages (123203) are
// answered with a page of the list (123101), the search (123208) with the whole result
// (123101, kind 3), a player's stall (123202) with that stall (123102), a purchase (123204)
// of goods at the prices shown by the bag's 104102 and the seller's shorter stall, the
// put-on-shelf (123205) by the bag's 104104 and the own stall, take-off (123207) and
// re-price (123206) likewise, the log (123209) with 123109, a new stall name (123211) with
// 123110. The earnings the hero's stall holds are reported (122110) with the list and
// collected (122213) to 0.
//
// The trade partner (the demo's first player) asks the hero to trade (122101, sent by
// whoever plays the server a while after the market opened) or takes the hero's own
// request (122201). Once the trade opens (122103) he offers two items and copper and locks;
// the hero's item and amount requests are answered for the hero's side, the hero's lock
// with the partner's confirmation, the hero's confirmation with the success (122109),
// after which the two offers change bags. A cancel (122204) during a trade ends it (122102).
// A cut or refused request is not answered; each answer is printed on a line.

#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "fixtures/StallMessages.h"

namespace loopback {
class ProtocolServer;
struct ReceivedFrame;
}

namespace devserver {

class BagResponder;

class StallResponder {
public:
    static constexpr uint64_t kPartnerId = 910;
    static const char* const kPartnerName;
    static constexpr int32_t kPartnerLevel = 30;
    // The partner's offer: two items (instances kPartnerItem, kPartnerItem + 1) and copper.
    static constexpr uint64_t kPartnerItem = 9101;
    static constexpr int32_t kPartnerCopper = 300;
    // What the hero's stall has earned before the entry.
    static constexpr int32_t kStartEarnings = 120;
    enum { kPageSize = 6 };

    // Goods and offers are of `goodsTemplate`; the hero's items come out of and go into `bag`.
    StallResponder(uint64_t heroId, const std::string& heroName, BagResponder* bag, int32_t goodsTemplate);

    // The answer frames to a stall or trade request; "" for other requests and cut ones.
    std::string answer(const loopback::ReceivedFrame& frame);
    std::string Answer(uint32_t id, const std::string& payload);

    // The partner's request to trade (122101), with a new request id, which the hero's accept
    // (122202) must name.
    std::string PartnerRequestFrame();

    // The market's stalls in the server's default order (the hero's own not among them), and
    // the hero's own.
    std::vector<fixtures::WholeStallMsg> stalls();
    fixtures::WholeStallMsg ownStall();
    int32_t earnings();
    // The ids of the requests taken, in order.
    std::vector<uint32_t> taken();
    bool trading();

    static StallResponder& Shared();

private:
    struct Seller {
        fixtures::WholeStallMsg stall;
        uint16_t level = 1;
    };
    std::string _Market(uint32_t id, const std::string& payload);
    std::string _Trade(uint32_t id, const std::string& payload);
    std::string _Page(int8_t kind, int32_t start, int32_t end) const;
    std::string _Found(const std::vector<const Seller*>& found) const;
    std::string _Stall(const fixtures::WholeStallMsg& stall) const;
    std::string _StartTrade();
    std::string _Finish();
    fixtures::StallEntry _Entry(const Seller& s) const;
    Seller* _Seller(uint64_t id);
    void _Log(int8_t kind, const std::string& name, uint64_t id, const fixtures::StallGoods& goods);

    std::mutex m_mutex;
    uint64_t m_heroId;
    BagResponder* m_bag;
    int32_t m_template;
    std::vector<Seller> m_sellers;
    fixtures::WholeStallMsg m_own;
    std::vector<fixtures::StallLogEntry> m_log;
    int32_t m_earnings = kStartEarnings;
    uint64_t m_nextInstance = 9501;
    int32_t m_clock = 1767225600;  // the log's times, a minute apart
    std::vector<uint32_t> m_taken;

    // The trade.
    uint64_t m_requestId = 0;  // the partner's request waiting for an answer, 0 none
    uint64_t m_nextRequest = 41;
    bool m_trading = false;
    bool m_heroLocked = false;
    std::vector<fixtures::WaitingItemRecord> m_heroOffer;
};

// The partner's request, a while after the client's first market list request (123201).
class TradePartnerVisit {
public:
    explicit TradePartnerVisit(std::chrono::milliseconds after) : m_after(after) {}
    void tick(loopback::ProtocolServer& game, StallResponder& stall);

private:
    std::chrono::milliseconds m_after;
    bool m_triggered = false;
    bool m_sent = false;
    std::chrono::steady_clock::time_point m_since;
};

}  // namespace devserver
