// The area batch 101125: which single messages it becomes, in which order at
// the head of the main queue, that each has the single-message layout, and that
// a batch cut short or lying about its counts posts only its whole records.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordsFixture.h"
#include "Utility/SendMsg.h"

namespace recordstest {

namespace {

using fixtures::Bytes;

// Posted payloads are vectors of char, so the expected bytes are converted to the same type to be
// compared directly.
std::vector<char> Chars(const Bytes& b) { return std::vector<char>(b.begin(), b.end()); }

// The single message expected of each record: (id, payload).
struct Expected {
    unsigned int id;
    Bytes payload;
};

// The single 101129: the batch record with its last byte widened to 16 bits.
Bytes NpcMessage(const fixtures::NpcAppearRecord& npc) {
    // The zero goes in just before the last byte, so a record ending in 05 ends in 00 05, the same
    // value in 16 bits with the high byte first. The record must not be empty.
    Bytes b = npc.Encode();
    b.insert(b.end() - 1, 0x00);
    return b;
}

}  // namespace

class AreaBatchTest : public RecordsTest {
protected:
    // Returns everything in the queue, so a message queued before the batch is part of the result
    // too.
    std::vector<entitytest::Posted> Split(const Bytes& batch) {
        Deliver(MsgId::kAreaBatch, batch);
        return Drain();
    }

    // A batch with something in every section, and what each section gives.
    static fixtures::AreaBatch Full(std::vector<Expected>& expected, std::vector<size_t>& ends) {
        // Fills two parallel lists: message i is expected once the batch has been read up to
        // ends[i]. Both must be empty on entry, since entries are only appended. The sections are
        // walked in batch order, because the offsets add up as they go.
        fixtures::AreaBatch b;
        b.players = {Player(701), Player(702)};
        b.players[1].record.buffs.resize(1);
        // The nested lists of the second player have entries, so the cut test also cuts inside a
        // record's variable parts.
        b.players[1].record.buffs[0].pairs = {{1, 2}, {3, 4}};
        b.players[1].record.beasts = {"1_2", "3_4"};
        b.players[1].record.ids = {11, 12};
        b.players[1].record.runs = {fixtures::Run(2, 3)};
        b.playerRemovals = {801, 802};
        b.monsters = {Monster(5001)};
        b.monsters[0].name = "狼王";
        b.monsters[0].buffs.resize(2);
        b.monsterRemovals = {5002};
        b.goods = {Goods(7001), Goods(7002, kDropSoundGoods)};
        b.goodsRemovals = {7003};
        b.pets = {Pet(6001)};
        b.pets[0].runs = {1, 2, 3};
        b.petRemovals = {6002, 6003};
        b.npcs = {Npc(4001)};
        b.npcs[0].ignored9 = 0x05;
        b.npcRemovals = {4002};
        fixtures::SceneObjectRecord zoneObject;
        zoneObject.entityId = 9001;
        fixtures::SceneObjectRecord effect;
        effect.entityId = 9002;
        effect.kind = 25027;
        b.sceneObjects = {zoneObject, effect};
        b.sceneRemovals = {9003};

        // Each message and the batch offset at which its record is complete.
        size_t at = 0;
        // A section of records starts with a 16-bit count, which moves the offset by two bytes
        // even when no record follows.
        auto count = [&at]() { at += 2; };
        // The record size is passed apart from the payload because the two differ for an NPC,
        // whose message is one byte longer than its record in the batch.
        auto add = [&](unsigned int id, const Bytes& payload, size_t recordSize) {
            at += recordSize;
            expected.push_back({id, payload});
            ends.push_back(at);
        };
        // The list already contains its own count, so no separate count step comes before it. An
        // empty list still takes up its bytes but gives no message.
        auto removals = [&](unsigned int id, const std::vector<uint64_t>& ids) {
            const Bytes list = fixtures::RemovalList(ids);
            at += list.size();
            if (!ids.empty()) {
                expected.push_back({id, list});
                ends.push_back(at);
            }
        };
        count();
        for (const fixtures::PlayerEntry& p : b.players) {
            const Bytes m = fixtures::PlayerAppearMessage(p.id, p.record);
            add(MsgId::kPlayerAppear, m, m.size());
        }
        removals(MsgId::kPlayerLeave, b.playerRemovals);
        count();
        for (const auto& m : b.monsters) add(MsgId::kMonsterAppear, m.Encode(), m.Encode().size());
        removals(MsgId::kMonsterLeave, b.monsterRemovals);
        count();
        for (const auto& g : b.goods) add(MsgId::kGoodsAppear, g.Encode(), g.Encode().size());
        removals(MsgId::kGoodsLeave, b.goodsRemovals);
        count();
        for (const auto& p : b.pets) add(MsgId::kPetAppear, p.Encode(), p.Encode().size());
        removals(MsgId::kPetLeave, b.petRemovals);
        count();
        // The payload is the widened message, but the offset advances by the size of the record as
        // it stands in the batch.
        for (const auto& n : b.npcs) add(MsgId::kNpcAppear, NpcMessage(n), n.Encode().size());
        removals(MsgId::kNpcLeave, b.npcRemovals);
        count();
        // Only the zone's kind 154 becomes a message; the effect is read and dropped.
        add(MsgId::kSceneObjectAppear, zoneObject.Encode(), zoneObject.Encode().size());
        // The dropped effect still takes up space. Without this step the end of the removal list
        // after it would be computed too early.
        at += effect.Encode().size();
        removals(MsgId::kSceneObjectLeave, b.sceneRemovals);
        return b;
    }
};

TEST_F(AreaBatchTest, PlayersAndAMonsterWaitAtTheHeadInBatchOrderWithoutAnEmptyRemoval) {
    // Message 42 is first in the queue but is expected last, which shows that the split messages
    // go in front of what already waits, keeping their own order. The players' empty removal list
    // gives no message between the players and the monster.
    SendMsg(42, nullptr, 0);  // queued before the batch arrives
    fixtures::AreaBatch b;
    b.players = {Player(701), Player(702)};
    b.monsters = {Monster(5001)};
    const std::vector<entitytest::Posted> posted = Split(b.Encode());
    EXPECT_EQ(Ids(posted), (std::vector<unsigned int>{MsgId::kPlayerAppear, MsgId::kPlayerAppear,
                                                      MsgId::kMonsterAppear, 42}));
}

TEST_F(AreaBatchTest, EverySectionBecomesItsSingleMessages) {
    std::vector<Expected> expected;
    std::vector<size_t> ends;
    const Bytes batch = Full(expected, ends).Encode();
    // Holds only because the batch ends with a removal list that has an entry, so the last message
    // is complete exactly at the last byte. It guards the offsets that the cut test relies on.
    ASSERT_EQ(ends.back() + 0, batch.size()) << "the expected offsets must cover the whole batch";
    const std::vector<entitytest::Posted> posted = Split(batch);
    // Must stop the test on a mismatch, since the loop below indexes both lists with the same
    // range.
    ASSERT_EQ(posted.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(posted[i].id, expected[i].id) << "message " << i;
        EXPECT_EQ(posted[i].payload, Chars(expected[i].payload)) << "message " << i << " (" << expected[i].id << ")";
    }
}

TEST_F(AreaBatchTest, TheNpcsLastByteBecomesASixteenBitField) {
    fixtures::AreaBatch b;
    b.npcs = {Npc(4001)};
    // A value other than zero in the last byte tells the two halves of the widened field apart.
    b.npcs[0].ignored9 = 0x05;
    const std::vector<entitytest::Posted> posted = Split(b.Encode());
    ASSERT_EQ(Ids(posted), (std::vector<unsigned int>{MsgId::kNpcAppear}));
    const std::vector<char>& p = posted[0].payload;
    ASSERT_EQ(p.size(), b.npcs[0].Encode().size() + 1);
    EXPECT_EQ(p[p.size() - 2], 0x00);
    EXPECT_EQ(p[p.size() - 1], 0x05);
}

TEST_F(AreaBatchTest, SceneObjectsOtherThanTheZonesAreDropped) {
    struct Case {
        unsigned int kind;
        // Tells whether the appear message is expected. Kind 153 sits directly beside the accepted
        // 154, and 0 covers a record with no kind set.
        bool posted;
    } cases[] = {{154, true}, {25027, false}, {25208, false}, {25107, false}, {153, false}, {0, false}};
    for (const Case& c : cases) {
        fixtures::AreaBatch b;
        fixtures::SceneObjectRecord object;
        object.kind = c.kind;
        b.sceneObjects = {object};
        // A removal list holds ids and no kinds, so it is passed on in each case. It also shows
        // that the reader stays in step after a dropped record.
        b.sceneRemovals = {77};
        const std::vector<unsigned int> ids = Ids(Split(b.Encode()));
        std::vector<unsigned int> want;
        if (c.posted) want.push_back(MsgId::kSceneObjectAppear);
        want.push_back(MsgId::kSceneObjectLeave);
        EXPECT_EQ(ids, want) << "kind " << c.kind;
    }
}

TEST_F(AreaBatchTest, ACutBatchPostsOnlyTheWholeRecordsBeforeTheCut) {
    std::vector<Expected> expected;
    std::vector<size_t> ends;
    const Bytes batch = Full(expected, ends).Encode();
    // Tries each length from nothing to one byte short of the whole batch, so the cut falls inside
    // counts, records, nested lists and removal lists in turn.
    for (size_t cut = 0; cut < batch.size(); ++cut) {
        const Bytes part(batch.begin(), batch.begin() + static_cast<long>(cut));
        const std::vector<entitytest::Posted> posted = Split(part);
        // The offsets rise, so this counts the messages whose last byte lies before the cut. A cut
        // at ends[0] expects one message, and a cut one byte earlier expects none. A removal list
        // counts as one unit: a cut inside it expects no message, even for the ids that are
        // complete.
        size_t whole = 0;
        while (whole < ends.size() && ends[whole] <= cut) ++whole;
        ASSERT_EQ(posted.size(), whole) << "cut at " << cut;
        for (size_t i = 0; i < whole; ++i) {
            ASSERT_EQ(posted[i].id, expected[i].id) << "cut at " << cut;
            ASSERT_EQ(posted[i].payload, Chars(expected[i].payload)) << "cut at " << cut << ", message " << i;
        }
    }
}

TEST_F(AreaBatchTest, CountsBeyondTheDataStopAtTheEndOfTheBatch) {
    // Every section up to the lying one holds one item; those after it are empty.
    const unsigned int sectionIds[fixtures::AreaBatch::kSections] = {
        MsgId::kPlayerAppear, MsgId::kPlayerLeave, MsgId::kMonsterAppear, MsgId::kMonsterLeave,
        MsgId::kGoodsAppear,  MsgId::kGoodsLeave,  MsgId::kPetAppear,     MsgId::kPetLeave,
        MsgId::kNpcAppear,    MsgId::kNpcLeave,    MsgId::kSceneObjectAppear, MsgId::kSceneObjectLeave};
    // The ids are listed in the order of the batch sections, so the section number indexes this
    // table, the counts and the switch below alike.
    for (int lying = 0; lying < fixtures::AreaBatch::kSections; ++lying) {
        // Even sections hold records and odd ones hold removal lists.
        const bool records = lying % 2 == 0;
        // A removal list claiming two ids could find its second among the empty
        // sections' zero counts, so lists lie by the most.
        for (int count : records ? std::vector<int>{2, 65535} : std::vector<int>{65535}) {
            fixtures::AreaBatch b;
            for (int s = 0; s <= lying; ++s) {
                switch (s) {
                    case fixtures::AreaBatch::kPlayers: b.players = {Player(701)}; break;
                    case fixtures::AreaBatch::kPlayerRemovals: b.playerRemovals = {801}; break;
                    case fixtures::AreaBatch::kMonsters: b.monsters = {Monster(5001)}; break;
                    case fixtures::AreaBatch::kMonsterRemovals: b.monsterRemovals = {5002}; break;
                    case fixtures::AreaBatch::kGoods: b.goods = {Goods(7001)}; break;
                    case fixtures::AreaBatch::kGoodsRemovals: b.goodsRemovals = {7002}; break;
                    case fixtures::AreaBatch::kPets: b.pets = {Pet(6001)}; break;
                    case fixtures::AreaBatch::kPetRemovals: b.petRemovals = {6002}; break;
                    case fixtures::AreaBatch::kNpcs: b.npcs = {Npc(4001)}; break;
                    case fixtures::AreaBatch::kNpcRemovals: b.npcRemovals = {4002}; break;
                    case fixtures::AreaBatch::kSceneObjects: b.sceneObjects = {fixtures::SceneObjectRecord()}; break;
                    case fixtures::AreaBatch::kSceneRemovals: b.sceneRemovals = {9002}; break;
                }
            }
            // Replaces the count that is written for this section, while the section still holds
            // its single item.
            b.counts[lying] = count;
            // The sections before the lying one give one message each. A lying record section
            // still gives its one real record, but a lying removal list gives nothing. Section 2
            // expects player appear, player leave and monster appear, and section 3 expects the
            // same three without a monster removal.
            std::vector<unsigned int> want(sectionIds, sectionIds + lying);
            if (records) want.push_back(sectionIds[lying]);
            EXPECT_EQ(Ids(Split(b.Encode())), want) << "section " << lying << " claiming " << count;
        }
    }
}

TEST_F(AreaBatchTest, AnEmptyOrMissingBatchPostsNothing) {
    // Three ways to be empty: no bytes at all, a batch whose sections are all empty, and a null
    // payload that claims 64 bytes, where the length alone must not lead to a read.
    EXPECT_TRUE(Split(Bytes()).empty());
    EXPECT_TRUE(Split(fixtures::AreaBatch().Encode()).empty());
    m_world->MessageProc(MsgId::kAreaBatch, nullptr, 64);
    EXPECT_TRUE(Drain().empty());
}

TEST_F(AreaBatchTest, TheSplitMessagesBuildTheView) {
    fixtures::AreaBatch b;
    b.players = {Player(701)};
    b.monsters = {Monster(5001)};
    b.goods = {Goods(7001)};
    b.pets = {Pet(6001)};
    b.npcs = {Npc(4001)};
    Deliver(MsgId::kAreaBatch, b.Encode());
    // Delivering the batch only queues the single messages; the entities exist once those have
    // been delivered as well.
    DeliverPosted();
    EXPECT_NE(Get<Dax::CPlayer>(701), nullptr);
    EXPECT_NE(Get<Dax::CMonster>(5001), nullptr);
    EXPECT_NE(Get<Dax::CSceneItem>(7001), nullptr);
    EXPECT_NE(Get<Dax::CPet>(6001), nullptr);
    EXPECT_NE(Get<Dax::CNpc>(4001), nullptr);

    fixtures::AreaBatch leave;
    leave.playerRemovals = {701};
    leave.monsterRemovals = {5001};
    leave.goodsRemovals = {7001};
    leave.petRemovals = {6001};
    leave.npcRemovals = {4001};
    Deliver(MsgId::kAreaBatch, leave.Encode());
    DeliverPosted();
    // Five entities were added beside the hero, so a count of one means that each section's
    // removal list took effect.
    EXPECT_EQ(EntityCount(), 1u) << "only the hero is left";
    EXPECT_EQ(m_registry->GetEntity(kHeroId), m_heroEntity);
}

}  // namespace recordstest
