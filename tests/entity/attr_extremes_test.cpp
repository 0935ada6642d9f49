// Attribute messages carrying the ends of their 32-bit fields (run under UBSan): the
// hero's attribute words, its attribute list and enter data, the pet's attribute
// change and appear record. Each message gets the same run of values, one after the
// other, and each field ends within its own range.

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PetFixture.h"
#include "fixtures/PlayerRecords.h"

namespace {

using fixtures::Bytes;

// The run every message gets, in this order: the state a value meets is the one the
// value before it left.
const std::vector<int> kValues = {0, 65535, 65536, INT_MAX, INT_MIN, 65535};

// Expected runs by the field's range.
const std::vector<long long> kWide = {0, 65535, 65536, INT_MAX, 0, 65535};     // 0 .. 2^31-1
const std::vector<long long> kShort = {0, 65535, 65535, 65535, 0, 65535};      // 0 .. 65535
// A fighter's 16-bit value: 0 below, its low 16 bits above.
const std::vector<long long> kLow16 = {0, 65535, 0, 65535, 0, 65535};
const std::vector<long long> kExact = {0, 65535, 65536, INT_MAX, INT_MIN, 65535};
// A level only rises, wrapping like the byte it is.
const std::vector<long long> kLevelFrom1 = {1, 255, 0, 255, 255, 255};

struct Row {
    const char* name;
    unsigned int id;
    std::function<Bytes(int)> payload;
    std::function<long long()> field;
    std::vector<long long> expected;
};

Bytes AttrList(int attr, int value)
{
    return fixtures::ByteWriter().I32(0).I32(0).I16(1).I32(attr).I32(value).bytes();
}

class AttrExtremes : public pettest::PetTest {
protected:
    bool SendHero(unsigned int id, const Bytes& payload)
    {
        return m_hero->MessageProc(id, payload.data(), static_cast<unsigned int>(payload.size()));
    }

    void Run(const Row& row, const std::function<bool(unsigned int, const Bytes&)>& send)
    {
        SCOPED_TRACE(row.name);
        ASSERT_EQ(row.expected.size(), kValues.size());
        for (size_t i = 0; i < kValues.size(); ++i) {
            SCOPED_TRACE(kValues[i]);
            send(row.id, row.payload(kValues[i]));
            EXPECT_EQ(row.field(), row.expected[i]);
        }
    }
};

TEST_F(AttrExtremes, TheHerosAttributeMessagesKeepEachFieldInItsRange)
{
    Dax::CRole& h = *m_hero;
    auto own = [](int v) { return fixtures::IdAndInts(herotest::kHeroId, {v}); };
    auto ownPair = [](int v) { return fixtures::IdAndInts(herotest::kHeroId, {v, v}); };
    auto list = [](int attr) { return [attr](int v) { return AttrList(attr, v); }; };
    // Maxima out of the way of the current values first; the maximum words come last.
    ASSERT_TRUE(SendHero(MsgId::kHeroAttrList, fixtures::ByteWriter()
                                                   .I32(0).I32(0).I16(3)
                                                   .I32(Dax::EPA_MAXHP).I32(INT_MAX)
                                                   .I32(Dax::EPA_MAXMP).I32(INT_MAX)
                                                   .I32(Dax::EPA_MAXSP).I32(INT_MAX)
                                                   .bytes()));
    ASSERT_EQ(h.GetMaxpHP(), INT_MAX);
    ASSERT_EQ(h.GetLevel(), 1);
    const Row rows[] = {
        {"hp word", MsgId::kPlayerHP, own, [&] { return h.GetHP(); }, kWide},
        {"mp word", MsgId::kPlayerMP, own, [&] { return h.GetMP(); }, kWide},
        {"sp word", MsgId::kPlayerSP, own, [&] { return h.GetSP(); }, kWide},
        {"level word", MsgId::kPlayerLevel, own, [&] { return h.GetLevel(); }, kLevelFrom1},
        {"move speed word", MsgId::kPlayerMoveSpeed, own, [&] { return h.GetMoveSpeed(); }, kShort},
        {"true qi", MsgId::kHeroTrueQi, [](int v) { return fixtures::ByteWriter().I32(v).bytes(); },
         [&] { return h.GetZhenQi(); }, kExact},
        {"listed reputation", MsgId::kHeroAttrList, list(Dax::EPA_REPUTATION), [&] { return h.GetReputation(); },
         kShort},
        {"listed hp", MsgId::kHeroAttrList, list(Dax::EPA_HP), [&] { return h.GetHP(); }, kWide},
        {"listed attack", MsgId::kHeroAttrList, list(Dax::EPA_ATTACK), [&] { return h.GetAttack(); }, kWide},
        {"listed defence", MsgId::kHeroAttrList, list(Dax::EPA_DEFENCE), [&] { return h.GetDefence(); }, kWide},
        {"listed dodge", MsgId::kHeroAttrList, list(Dax::EPA_DODGE), [&] { return h.GetDodge(); }, kWide},
        {"listed crit", MsgId::kHeroAttrList, list(Dax::EPA_CRIT), [&] { return h.GetCrit(); }, kLow16},
        {"listed attack speed", MsgId::kHeroAttrList, list(Dax::EPA_ATTACKSPEED),
         [&] { return h.GetAttackSpeed(); }, kLow16},
        {"listed move speed", MsgId::kHeroAttrList, list(Dax::EPA_MOVESPEED), [&] { return h.GetMoveSpeed(); },
         kShort},
        {"listed max mp", MsgId::kHeroAttrList, list(Dax::EPA_MAXMP), [&] { return h.GetMaxMP(); }, kWide},
        {"hp and max word: max", MsgId::kPlayerHPMax, ownPair, [&] { return h.GetMaxpHP(); }, kWide},
        {"hp and max word: hp", MsgId::kPlayerHPMax, ownPair, [&] { return h.GetHP(); }, kWide},
        {"mp and max word", MsgId::kPlayerMPMax, ownPair, [&] { return h.GetMaxMP(); }, kWide},
        {"sp and max word", MsgId::kPlayerSPMax, ownPair, [&] { return h.GetSP(); }, kWide},
    };
    for (const Row& row : rows)
        Run(row, [this](unsigned int id, const Bytes& payload) { return SendHero(id, payload); });
}

TEST_F(AttrExtremes, TheHerosEnterDataKeepsReputationAndListedAttributesInRange)
{
    Dax::CRole& h = *m_hero;
    // A later enter record again, as the server sends it after an attribute list.
    const Row rows[] = {
        {"reputation", MsgId::kHeroData,
         [](int v) {
             fixtures::HeroEnterRecord r = Record();
             r.reputation = v;
             return r.Encode();
         },
         [&] { return h.GetReputation(); }, kShort},
        {"listed move speed", MsgId::kHeroData,
         [](int v) {
             fixtures::HeroEnterRecord r = Record();
             r.attributes = {{Dax::EPA_MOVESPEED, v}};
             return r.Encode();
         },
         [&] { return h.GetMoveSpeed(); }, kShort},
    };
    for (const Row& row : rows)
        Run(row, [this](unsigned int id, const Bytes& payload) {
            // Reputation from an attribute list first: the enter data meets a value of its own.
            SendHero(MsgId::kHeroAttrList, AttrList(Dax::EPA_REPUTATION, 77));
            return SendHero(id, payload);
        });
}

// Experience is 64 bits wide: a listed experience sets it whatever the record's own
// experience field set before it, the difference taken across the whole range.
TEST_F(AttrExtremes, TheEnterDatasListedExperienceSetsItFromEitherEndOfTheRange)
{
    const unsigned long long fields[] = {0, 7, static_cast<unsigned long long>(LLONG_MAX),
                                         static_cast<unsigned long long>(LLONG_MIN), ULLONG_MAX};
    for (unsigned long long field : fields) {
        for (int value : {7, INT_MAX, INT_MIN}) {
            SCOPED_TRACE(std::to_string(field) + " then " + std::to_string(value));
            fixtures::HeroEnterRecord r = Record();
            r.experience = field;
            r.attributes = {{Dax::EPA_EXP, value}};
            SendHero(MsgId::kHeroData, r.Encode());
            EXPECT_EQ(m_hero->GetExperience(), static_cast<unsigned long long>(static_cast<long long>(value)));
        }
    }
}

TEST_F(AttrExtremes, ThePetsAttributeChangeAndAppearRecordKeepEachFieldInItsRange)
{
    std::unique_ptr<Dax::CPet> pet;
    auto change = [](int kind) { return [kind](int v) { return fixtures::PetAttrRecord(pettest::kPetId, kind, v); }; };
    // The appear record starts the pet at 100 HP of 100 and speed 100, level 1.
    const Row changes[] = {
        {"hp", MsgId::kPetAttr, change(5), [&] { return pet->GetHP(); }, {0, 100, 100, 100, 0, 100}},
        {"max hp", MsgId::kPetAttr, change(8), [&] { return pet->GetMaxpHP(); }, kWide},
        {"move speed", MsgId::kPetAttr, change(16), [&] { return pet->GetMoveSpeed(); }, kShort},
        {"level", MsgId::kPetAttr, change(1), [&] { return pet->GetLevel(); }, kLevelFrom1},
    };
    for (const Row& row : changes) {
        pet.reset(Build(Appear()));
        ASSERT_TRUE(pet);
        Run(row, [&](unsigned int id, const Bytes& payload) { return Send(*pet, id, payload); });
    }

    // Each value in every field of a new pet's record (a level without fight data).
    auto record = [](int v) {
        fixtures::PetAppearRecord r = Appear();
        r.level = 5;
        r.hp = r.maxHp = r.mp = r.maxMp = r.sp = r.maxSp = r.moveSpeed = v;
        return r.Encode();
    };
    const Row appears[] = {
        {"appear hp", MsgId::kPetAppear, record, [&] { return pet->GetHP(); }, kWide},
        {"appear max hp", MsgId::kPetAppear, record, [&] { return pet->GetMaxpHP(); }, kWide},
        {"appear mp", MsgId::kPetAppear, record, [&] { return pet->GetMP(); }, kWide},
        {"appear max sp", MsgId::kPetAppear, record, [&] { return pet->GetMaxSP(); }, kWide},
        {"appear move speed", MsgId::kPetAppear, record, [&] { return pet->GetMoveSpeed(); }, kShort},
    };
    for (const Row& row : appears)
        Run(row, [&](unsigned int, const Bytes& payload) {
            pet.reset(Build(payload));
            return pet != nullptr;
        });
    ASSERT_TRUE(pet);
    EXPECT_EQ(pet->GetLevel(), 5);
}

} // namespace
