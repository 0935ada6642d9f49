#pragma once
// The game server's side of equipment growth, from a kept state: the worn pieces with
// their strengthen level and bless values, the gems of each wearing position, the
// album's collections and the smelted pieces' appended attributes.
//   130204 → 130104 (every kept piece's bless values)
//   130201 / 130202 → 130101 / 130102 (the piece one level up, success)
//   132201 → 132101, 132202 → 132102, 132203 → 132103 (ten exp per level-up, a level
//   every thirty)
//   153201 / 153202 → 153101 (the page's or the item's fragments handed in)
//   154201 → 154101 (the piece's appended grades raised by ten, at most 100)

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "fixtures/HeroRecords.h"
#include "fixtures/ResWriter.h"
#include "loopback/GrowthMessages.h"

namespace loopback {
struct ReceivedFrame;
}

namespace devserver {

class BagResponder;

// The demo's growth items for the item table: the sword the hero wears (its six appended
// attributes make it smeltable) and the smelting stone in the bag, whose use opens the
// smelting panel.
void AddGrowthItems(fixtures::TableWriter& items);
// The smelting panel's texts, for the demo's text table.
void AddGrowthTexts(std::vector<std::pair<int, std::string>>& texts);
// Their pictures on the item sheet and the sword's appended ranges, after the bag's sheet.
bool WriteGrowthContent(const std::string& dir);

class GrowthResponder {
public:
    struct SPiece {
        int32_t templateId = 0;
        int level = 0;
        std::vector<std::pair<int32_t, int32_t>> attributes;  // appended (type, grade)
        loopback::StrengthBless bless;
    };

    // A piece the hero wears; its gems start at level 1, exp 0.
    void Wear(uint64_t instanceId, int32_t templateId, int level,
              std::vector<std::pair<int32_t, int32_t>> attributes = {});
    // A collection of the album (page type 1-8 = (id - 1) / 4 + 1) and its fragments
    // (item template, required count).
    void AddCollection(int32_t id, const std::vector<std::pair<int32_t, int32_t>>& fragments);

    // The demo hero's worn pieces as kept (the sword from the first call on: the record goes
    // out with every map load); the first call also puts the smelting stone into the bag,
    // whose cells the record carries.
    void FillHero(fixtures::HeroEnterRecord& hero, BagResponder& bag);

    // Reply bytes (server frames) to a frame of the game server; empty for other ids.
    std::string answer(const loopback::ReceivedFrame& frame);

    const SPiece* Find(uint64_t instanceId) const;
    // Whether the hero wears that piece here (its strengthen and stage-up are answered).
    bool Keeps(uint64_t instanceId);

    // The process's responder (the game server's reply handler runs on its thread).
    static GrowthResponder& Shared();

private:
    std::string _Strengthened(uint64_t id, bool stageUp);
    std::string _Collections(const std::vector<int32_t>& ids) const;

    std::mutex m_mutex;
    bool m_bDemoGiven = false;
    std::map<uint64_t, SPiece> m_pieces;
    std::map<uint8_t, fixtures::GemRecord> m_gems;  // by wearing position
    std::map<int32_t, std::vector<loopback::CollectItem>> m_collections;
};

}  // namespace devserver
