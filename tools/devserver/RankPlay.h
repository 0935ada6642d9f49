#pragma once
// The game server's side of the army window: each activity-list request (138202) is
// answered with the operational activity list (138101) holding the five military-rank
// rewards, the first collectable, the next two not yet reached and the last two taken.
// The list's writer is shared with the tests.

#include <cstddef>
#include <string>
#include <vector>

namespace loopback {
class ProtocolServer;
}

namespace devserver {

// One activity record as 138101 carries it; the rank panel reads the id, the state
// (0 taken, 1 collectable, 2 not yet reached), the item text ("template,count" pairs
// joined by ";", the 13th field) and the list of texts after the 14th.
struct SActivityRecord {
    int id = 0;
    int state = 2;
    std::string items;
    std::vector<std::string> texts;
    std::string reward;  // the 4th field, another feature's
};

// The payload of 138101: a UInt16 count, then each record in wire order.
std::string ActivityListPayload(const std::vector<SActivityRecord>& records);

// The demo's five rank rewards (ids 1000001 to 1000005).
std::vector<SActivityRecord> DemoRankRewards();

class RankPlay {
public:
    // Every pass of the game loop: answers the 138202 requests not yet answered.
    void Tick(loopback::ProtocolServer& game);
    size_t Answered() const { return m_nAnswered; }

private:
    size_t m_nAnswered = 0;
};

}  // namespace devserver
