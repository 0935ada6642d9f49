#pragma once
// The game server's side of the demo hero's warehouse: it keeps the warehouse's cells
// (20 of 200 open, two stacks of the demo item) and answers the warehouse's requests as
// the live server does - opening (112200 -> 112100 and 112105), moves and split moves
// (112201 -> 112102, or 112102 and 112101 for a split onto an empty cell), sorting
// (112202 -> a compacted 112100), cells for gold (112203 -> 112106), the next cell's time
// (112204 -> 112105), the opening by time (104213 with kind 1 -> 112106), putting a bag
// item in (112206 -> 104104 and 112101) and taking a stack out (112207 -> 112103 and
// 104102), the bag side through the bag's responder. A request it cannot honour gets no
// answer.

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "fixtures/HeroRecords.h"

namespace loopback {
struct ReceivedFrame;
}

namespace devserver {

class BagResponder;

class StoreResponder {
public:
    static const int32_t kMaxCells = 200, kCellSeconds = 60;

    StoreResponder(int openCells, std::vector<fixtures::BagItemRecord> items, BagResponder* bag);

    // Reply bytes (server frames) to a frame of the game server; empty for the ids this
    // responder does not answer and for requests it refuses.
    std::string answer(const loopback::ReceivedFrame& frame);

    int openCells() const;
    std::vector<fixtures::BagItemRecord> items() const;

    // The demo hero's warehouse, beside the demo bag.
    static StoreResponder& Shared();

private:
    fixtures::BagItemRecord* _Find(uint64_t instanceId);
    fixtures::BagItemRecord* _At(int32_t cell);
    int32_t _FreeCell() const;
    std::string _Content() const;
    std::string _NextCell() const;

    mutable std::mutex m_mutex;
    int m_openCells;
    std::vector<fixtures::BagItemRecord> m_items;
    BagResponder* m_bag;
    uint64_t m_nextInstance = 9000;
};

}  // namespace devserver
