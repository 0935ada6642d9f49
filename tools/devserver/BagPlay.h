#pragma once
// The game server's side of the demo hero's bag: it keeps the hero's cells, money and
// gold and answers the bag's requests with the bag messages, as the live server does -
// the item list (104201 -> 104101), moves and split moves (104202 -> 104103, or 104103
// and 104102 for a split onto an empty cell), uses (104203 -> 104103 or 104104, then
// 104107; a use of an equipment piece is its wear, left to the role panel's play),
// sorting (104205 -> a full, compacted 104101), cells for gold (104207 -> 104110 and
// 104106), the cell time (104208 -> 104109), discarding (104209 -> 104104), the
// opening by time (104213 -> 104110) and selling (105202 -> 104104 and 104105). A request
// it cannot honour (an unknown instance, a cell out of range) gets no answer.

#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "fixtures/HeroRecords.h"

namespace loopback {
struct ReceivedFrame;
}

namespace devserver {

class BagResponder {
public:
    // Seconds every closed cell waits; gold each cell opened for gold costs; money each
    // sold item brings.
    static const int32_t kCellSeconds = 30, kGoldPerCell = 2, kSellPrice = 10;

    // Items of the `equipment` templates carry their instance data as change data.
    BagResponder(int openCells, std::vector<fixtures::BagItemRecord> items, int32_t money, int32_t gold,
                 std::set<int32_t> equipment = {});

    // The bag the hero enters with.
    void FillHero(fixtures::HeroEnterRecord& hero) const;
    // Reply bytes (server frames) to a frame of the game server; empty for the ids this
    // responder does not answer and for requests it refuses.
    std::string answer(const loopback::ReceivedFrame& frame);

    int openCells() const;
    std::vector<fixtures::BagItemRecord> items() const;

    // The warehouse's moves (StorePlay): takes the item of a cell out (false for an empty
    // one), or puts one into the lowest free cell (false, nothing changed, when full);
    // each also gives the bag message that tells the client (104104, 104102).
    bool TakeOut(int32_t cell, fixtures::BagItemRecord& item, std::string& reply);
    bool PutIn(fixtures::BagItemRecord item, std::string& reply);
    // The wear (RolePanelPlay): takes out the equipment piece of that instance (false, nothing
    // changed, for an unknown instance or an item that is no piece), with its 104104.
    bool TakeOutPiece(uint64_t instanceId, fixtures::BagItemRecord& item, std::string& reply);
    // Items of this template are equipment pieces from now on.
    void AddEquipment(int32_t templateId);
    // A payment in gold (VipHuntPlay's paid task end): false, nothing taken, when the hero
    // holds less; else the gold left and its message (104106).
    bool TakeGold(int32_t gold, std::string& reply);
    int32_t gold() const;

    // The demo hero's bag: 40 cells, a few stacks of the demo item, which the dev
    // server's game connection asks.
    static BagResponder& Shared();

private:
    fixtures::BagItemRecord* _Find(uint64_t instanceId);
    fixtures::BagItemRecord* _At(int32_t cell);
    std::string _List() const;
    std::string _Changed(const fixtures::BagItemRecord& item) const;

    mutable std::mutex m_mutex;
    int m_openCells;
    std::vector<fixtures::BagItemRecord> m_items;
    int32_t m_money;
    int32_t m_gold;
    std::set<int32_t> m_equipment;
    uint64_t m_nextInstance = 5000;
};

}  // namespace devserver
