// The hero's skills, shortcut bar and buff list as the server sends them.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "HeroFightFixture.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/Events.h"
#include "fixtures/HeroSkillRecords.h"

using namespace herotest;
using Dax::CDataParse;
using Dax::CRole;

namespace {

// A pointer to a member such as &CRole::_OnAddSkill converts to this type, with the hero as its
// first argument. That lets Feed() and the case tables hold handlers side by side as plain values.
typedef std::function<void(CRole&, CDataParse&)> Reader;

// Builds a record with no pairs set; tests that need pairs or a false pair count fill them in
// afterwards.
fixtures::SkillRecord Skill(uint64_t instance, int32_t id, int32_t level = 1) {
    fixtures::SkillRecord s;
    s.instanceId = instance;
    s.skillId = id;
    s.level = level;
    return s;
}

// The object instance id is id + 1000, so it differs from both the shortcut id and the object id,
// and a handler that mixed the fields up would show. The default kind 2 is the one the bar keeps;
// the list test passes kind 1 to have an entry given back.
fixtures::ShortCutRecord Entry(uint64_t id, int32_t slot, int32_t objectId, int32_t kind = 2) {
    fixtures::ShortCutRecord e;
    e.shortCutId = id;
    e.kind = kind;
    e.objectInstId = id + 1000;
    e.objectId = objectId;
    e.slot = slot;
    return e;
}

// The single pair gives the record a variable part, so cutting the message at each byte also cuts
// inside a pair.
fixtures::BuffRecord Buff(uint64_t instance, int32_t id) {
    fixtures::BuffRecord b;
    b.instanceId = instance;
    b.buffId = id;
    b.pairs = {{1, 5}};
    return b;
}

// Reads the first four bytes with the highest first: 00 00 03 EB gives 1003. The bytes go through
// unsigned char because a plain char of 0x80 or more could be sign-extended and spoil the higher
// bits. A payload under four bytes gives -1, which none of the expected rows contain.
int32_t Int(const std::vector<char>& p) {
    if (p.size() < 4) return -1;
    const unsigned char* b = reinterpret_cast<const unsigned char*>(p.data());
    return static_cast<int32_t>((unsigned(b[0]) << 24) | (unsigned(b[1]) << 16) | (unsigned(b[2]) << 8) | b[3]);
}

// Same byte order as Int(), over at most eight bytes. A shorter payload gives the number its bytes
// form and a longer one is read only up to the eighth, so the size has to be checked separately.
uint64_t U64(const std::vector<unsigned char>& p) {
    uint64_t v = 0;
    for (size_t i = 0; i < 8 && i < p.size(); ++i) v = (v << 8) | p[i];
    return v;
}

// Feed() pushes a message body through one handler, and the tests then compare what the hero holds
// with what it announced, sent and posted. The recorded lists grow during a test, so a test that
// prepares the hero first clears them before the step it checks.
class HeroSkills : public HeroFightTest {
protected:
    void SetUp() override {
        HeroFightTest::SetUp();
        // AddBuff has no branch in the callback below; it is listened to so that m_events can
        // count it by name.
        for (const char* name : {"AddSkill", "LevUpSkill", "SkillInfoChangeEvent", "ShortCut", "AddBuff"})
            m_hero->AddEventListener(name, &m_events, &entitytest::BusRecorder::OnEvent);
        // The name decides which event class the reference is cast to. The casts are unchecked, so
        // a new branch must pair a name with exactly the class that is sent under it. The fields
        // are copied out, and the tests read the copies after the handler has returned.
        m_events.onEvent = [this](Event& e) {
            if (e.name == "ShortCut") {
                CShortCut& s = static_cast<CShortCut&>(e);
                m_shortCuts.push_back({s.nObjectId, s.nSlot, s.bAdd});
            } else if (e.name == "LevUpSkill") {
                CLevUpSkill& l = static_cast<CLevUpSkill&>(e);
                m_levelUps.push_back({l.nSkillId, l.nLevel, l.bSuccess});
            } else if (e.name == "SkillInfoChangeEvent") {
                CSkillInfoChangeEvent& c = static_cast<CSkillInfoChangeEvent&>(e);
                // The 64-bit instance id is narrowed to int to fit a row of ints; the ids used in
                // these tests are small enough to survive that.
                m_changes.push_back({static_cast<int>(c.llInstId), c.nSkillId, c.nLevel});
            } else if (e.name == "AddSkill") {
                m_added.push_back(static_cast<CAddSkill&>(e).nSkillId);
            }
        };
    }

    // Calls the handler directly, without choosing it by message id. The parser gets the exact
    // size of the vector, so a shortened vector looks like a message that ended early. The bytes
    // must stay alive until the reader returns, which the reference parameter ensures here.
    void Feed(Reader reader, const fixtures::Bytes& bytes) {
        CDataParse parse(bytes.data(), static_cast<unsigned int>(bytes.size()), true);
        reader(*m_hero, parse);
    }

    // (instance, skill id, level) of every skill in list order.
    std::vector<std::vector<int>> Skills() {
        std::vector<std::vector<int>> out;
        for (const Dax::SSkillInfo& s : m_hero->GetSkillList())
            out.push_back({static_cast<int>(s.llInstanceId), s.nSkillId, s.nLevel});
        return out;
    }
    // (shortcut id, slot, object id) of every entry in list order.
    std::vector<std::vector<int>> Bar() {
        std::vector<std::vector<int>> out;
        for (const Dax::SShortCutInfo* e : m_hero->GetShortCutList())
            out.push_back({static_cast<int>(e->llShortCutId), e->nSlot, e->nObjectId});
        return out;
    }
    // These are instance ids, not buff ids: Buff(5, 300) shows up as 5.
    std::vector<int> BuffIds() {
        std::vector<int> out;
        for (const Dax::SBuffInfo& b : m_hero->GetBuffList()) out.push_back(static_cast<int>(b.llInstanceId));
        return out;
    }
    // Takes the posted messages out of the queue, so a second call reports only what was posted in
    // between. A payload too short for an int appears as -1.
    std::vector<std::pair<unsigned int, int>> PostedInts() {
        std::vector<std::pair<unsigned int, int>> out;
        for (const playertest::Posted& p : Drain()) out.push_back({p.id, Int(p.payload)});
        return out;
    }

    struct ShortCutSeen {
        int objectId, slot;
        bool added;
        // EXPECT_EQ on vectors of this type compares element by element and needs this operator.
        bool operator==(const ShortCutSeen& o) const {
            return objectId == o.objectId && slot == o.slot && added == o.added;
        }
    };
    entitytest::BusRecorder m_events;
    std::vector<ShortCutSeen> m_shortCuts;
    std::vector<std::vector<int>> m_levelUps;  // skill, level, success
    std::vector<std::vector<int>> m_changes;   // instance, skill, level
    std::vector<int> m_added;
};

// Gives the nested braces a type. Inside a macro the whole expression also needs its own
// parentheses, or the preprocessor would split it at the commas.
typedef std::vector<std::vector<int>> Rows;

// ---- 107101 ----

struct SkillListCase {
    const char* name;
    int32_t defaultSkill;
    std::vector<fixtures::SkillRecord> skills;
    unsigned long long expectedDefault;
};

// The default sent by the server holds only if a skill in the same list has that id. With skills 1
// and 5, a default of 5 stays and 9 becomes 1; with an empty list 5 becomes 1 as well, since
// nothing can match it.
TEST_F(HeroSkills, TheSkillListReplacesTheSkillsAndSettlesTheDefault) {
    const SkillListCase cases[] = {
        {"default 0 counts as 1", 0, {Skill(11, 1), Skill(12, 5)}, 1},
        {"a default in the list stays", 5, {Skill(11, 1), Skill(12, 5)}, 5},
        {"a default not in the list falls back to 1", 9, {Skill(11, 1), Skill(12, 5)}, 1},
        {"an empty list", 5, {}, 1},
    };
    for (const SkillListCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts in skill 7 as both content and default before each case. A handler that appended to
        // the old list, or left the old default standing, would then fail, most clearly in the
        // empty-list case.
        Feed(&CRole::_OnIniteSkillInfo, fixtures::SkillList(7, {Skill(99, 7)}));
        Feed(&CRole::_OnIniteSkillInfo, fixtures::SkillList(c.defaultSkill, c.skills));
        EXPECT_EQ(m_hero->GetDefaultSkillID(), c.expectedDefault);
        Rows expected;
        for (const fixtures::SkillRecord& s : c.skills)
            expected.push_back({static_cast<int>(s.instanceId), s.skillId, s.level});
        EXPECT_EQ(Skills(), expected);
        // A freshly listed skill starts without a cooldown.
        for (const Dax::SSkillInfo& s : m_hero->GetSkillList()) EXPECT_EQ(s.fCoolDown, 0.f);
    }
}

// The default settled by the skill list is posted when the shortcut list arrives, so the two
// messages are fed in that order. An empty shortcut list is enough to trigger it.
TEST_F(HeroSkills, TheShortCutListNamesADefaultSkillOtherThanTheFirst) {
    struct Case {
        const char* name;
        int32_t defaultSkill;
        std::vector<std::pair<unsigned int, int>> posted;
    } cases[] = {
        {"default 5 is posted", 5, {{MsgId::kHeroDefaultSkill, 5}}},
        {"a default not in the list fell back to 1: nothing", 9, {}},
        {"default 1: nothing", 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Feed(&CRole::_OnIniteSkillInfo, fixtures::SkillList(c.defaultSkill, {Skill(11, 1), Skill(12, 5)}));
        // Discards whatever the skill list itself posted, so that the comparison covers the
        // shortcut list alone.
        Drain();
        Feed(&CRole::_OnIniteShortCutInfo, fixtures::ShortCutList({}));
        EXPECT_EQ(PostedInts(), c.posted);
    }
}

// ---- 107102, 107105, 107107 ----

TEST_F(HeroSkills, ANewSkillIsAddedAnnouncedAndPosted) {
    // The three values differ so that each output can be told apart: the event and the posted
    // message both carry skill id 1003, not instance 21.
    Feed(&CRole::_OnAddSkill, Skill(21, 1003, 2).Encode());
    EXPECT_EQ(Skills(), (Rows{{21, 1003, 2}}));
    EXPECT_EQ(m_added, std::vector<int>{1003});
    EXPECT_EQ(PostedInts(), (std::vector<std::pair<unsigned int, int>>{{MsgId::kHeroSkillLearned, 1003}}));
}

TEST_F(HeroSkills, ALevelUpAnswerChangesOnlyASkillTheHeroHas) {
    Feed(&CRole::_OnIniteSkillInfo, fixtures::SkillList(1, {Skill(11, 1), Skill(12, 5, 3)}));
    // The arguments are skill id, level and success. The hero has no skill 8, so neither the list
    // nor the events change.
    Feed(&CRole::_OnLevUpSkillRet, fixtures::SkillLevelUp(8, 9, 1));
    EXPECT_EQ(Skills(), (Rows{{11, 1, 1}, {12, 5, 3}}));
    EXPECT_TRUE(m_levelUps.empty());

    // The answer finds its skill by skill id 5, not by instance 12, and raises it from level 3 to
    // 4. The answer with success 0 is announced too, with the 0 in its row, so listeners must look
    // at the flag.
    Feed(&CRole::_OnLevUpSkillRet, fixtures::SkillLevelUp(5, 4, 1));
    Feed(&CRole::_OnLevUpSkillRet, fixtures::SkillLevelUp(5, 4, 0));
    EXPECT_EQ(Skills(), (Rows{{11, 1, 1}, {12, 5, 4}}));
    EXPECT_EQ(m_levelUps, (Rows{{5, 4, 1}, {5, 4, 0}}));
}

// Here the match is by instance id, unlike the level-up answer, which goes by skill id.
TEST_F(HeroSkills, ASkillChangeReplacesItsInstanceOrAddsIt) {
    Feed(&CRole::_OnIniteSkillInfo, fixtures::SkillList(1, {Skill(11, 1), Skill(12, 5, 3), Skill(13, 6)}));
    Feed(&CRole::SkillChangeInfo, Skill(12, 5, 4).Encode());
    // The changed skill moves to the end: instance 12 leaves the middle and comes back after 13.
    // Code that remembers a position in this list would point at another skill after a change.
    EXPECT_EQ(Skills(), (Rows{{11, 1, 1}, {13, 6, 1}, {12, 5, 4}}));
    Feed(&CRole::SkillChangeInfo, Skill(40, 8, 2).Encode());
    EXPECT_EQ(Skills(), (Rows{{11, 1, 1}, {13, 6, 1}, {12, 5, 4}, {40, 8, 2}}));
    // Replacing instance 12 and adding the unknown instance 40 are announced with the same event.
    EXPECT_EQ(m_changes, (Rows{{12, 5, 4}, {40, 8, 2}}));
}

// ---- 108101, 108102, 108103 ----

TEST_F(HeroSkills, TheShortCutListKeepsBarSkillsAndGivesTheRestBack) {
    // An entry in slot 3 that the coming list does not mention; it has to be gone afterwards.
    Feed(&CRole::_OnAddShortCut, Entry(70, 3, 300).Encode());
    m_shortCuts.clear();
    m_sent.clear();
    // An entry stays if it has kind 2 and a slot from 0 to 10. Entries 1 and 4 pass, with slots 0
    // and 10 as the two ends of the range. Entry 2 fails by slot 11, entry 3 by kind 1, and entry
    // 5 by both, yet it is given back just once.
    Feed(&CRole::_OnIniteShortCutInfo, fixtures::ShortCutList({Entry(1, 0, 100), Entry(2, 11, 200), Entry(3, 4, 400, 1),
                                                               Entry(4, 10, 500), Entry(5, 12, 600, 1)}));
    EXPECT_EQ(Bar(), (Rows{{1, 0, 100}, {4, 10, 500}}));
    EXPECT_EQ(m_shortCuts, (std::vector<ShortCutSeen>{{100, 0, true}, {500, 10, true}}));
    // An ASSERT because the lines below index m_sent up to 2. The removals go out in the order of
    // the list, and the payload names the shortcut id, not the slot.
    ASSERT_EQ(SentIds(), (std::vector<unsigned int>{MsgId::kHeroShortCutRemove, MsgId::kHeroShortCutRemove,
                                                    MsgId::kHeroShortCutRemove}));
    EXPECT_EQ(U64(m_sent[0].payload), 2u);
    EXPECT_EQ(U64(m_sent[1].payload), 3u);
    EXPECT_EQ(U64(m_sent[2].payload), 5u);
    // U64() would accept a shorter or longer payload, so the size is checked on its own.
    for (const Sent& s : m_sent) EXPECT_EQ(s.payload.size(), 8u);
    EXPECT_EQ(m_hero->GetShortCutInfo(3), nullptr);
    ASSERT_NE(m_hero->GetShortCutInfo(10), nullptr);
    EXPECT_EQ(m_hero->GetShortCutInfo(10)->nObjectId, 500);
}

// Entry 3 wants slot 2, held by entry 1. Entry 1 goes and entry 3 is appended, so the bar reads 2,
// 3 and not 3, 2. The posted message carries the object id.
TEST_F(HeroSkills, AnAddedShortCutTakesTheSlotOfAnEarlierOne) {
    Feed(&CRole::_OnAddShortCut, Entry(1, 2, 100).Encode());
    Feed(&CRole::_OnAddShortCut, Entry(2, 5, 200).Encode());
    Feed(&CRole::_OnAddShortCut, Entry(3, 2, 300).Encode());
    EXPECT_EQ(Bar(), (Rows{{2, 5, 200}, {3, 2, 300}}));
    ASSERT_NE(m_hero->GetShortCutInfo(2), nullptr);
    EXPECT_EQ(m_hero->GetShortCutInfo(2)->llShortCutId, 3u);
    // The replaced entry leaves without an event.
    EXPECT_EQ(m_shortCuts, (std::vector<ShortCutSeen>{{100, 2, true}, {200, 5, true}, {300, 2, true}}));
    EXPECT_EQ(PostedInts(), (std::vector<std::pair<unsigned int, int>>{{MsgId::kHeroShortCutAdded, 100},
                                                                       {MsgId::kHeroShortCutAdded, 200},
                                                                       {MsgId::kHeroShortCutAdded, 300}}));
}

TEST_F(HeroSkills, LookupsOutsideTheBarFindNothing) {
    // 108102 keeps what it is given, slot 11 too; the lookup still answers only for 0-10.
    Feed(&CRole::_OnAddShortCut, Entry(1, 11, 100).Encode());
    // Unlike the full list, which gives slot 11 back, a single add stores slots 11 and -1 as they
    // come. The size check proves they are held, so a null lookup comes from the range check and
    // not from a missing entry.
    Feed(&CRole::_OnAddShortCut, Entry(2, -1, 200).Encode());
    Feed(&CRole::_OnAddShortCut, Entry(3, 0, 300).Encode());
    ASSERT_EQ(Bar().size(), 3u);
    EXPECT_EQ(m_hero->GetShortCutInfo(11), nullptr);
    EXPECT_EQ(m_hero->GetShortCutInfo(-1), nullptr);
    ASSERT_NE(m_hero->GetShortCutInfo(0), nullptr);
    EXPECT_EQ(m_hero->GetShortCutInfo(0)->nObjectId, 300);
    // Slot 1 is within the range but empty, which also gives null.
    EXPECT_EQ(m_hero->GetShortCutInfo(1), nullptr);
}

TEST_F(HeroSkills, TheShortCutListReplacesEntriesAddedBefore) {
    Feed(&CRole::_OnAddShortCut, Entry(1, 2, 100).Encode());
    Feed(&CRole::_OnAddShortCut, Entry(2, 3, 200).Encode());
    // Slot 3 now belongs to entry 9 and slot 2 is empty, so the old entries are dropped even where
    // the new list does not reuse their slot.
    Feed(&CRole::_OnIniteShortCutInfo, fixtures::ShortCutList({Entry(9, 3, 900)}));
    EXPECT_EQ(Bar(), (Rows{{9, 3, 900}}));
    EXPECT_EQ(m_hero->GetShortCutInfo(2), nullptr);
    // A count of zero is a valid list that clears the bar, not a message to ignore.
    Feed(&CRole::_OnIniteShortCutInfo, fixtures::ShortCutList({}));
    EXPECT_TRUE(Bar().empty());
}

TEST_F(HeroSkills, ARemovalTakesTheFirstEntryOfItsSlot) {
    Feed(&CRole::_OnAddShortCut, Entry(1, 2, 100).Encode());
    Feed(&CRole::_OnAddShortCut, Entry(2, 4, 200).Encode());
    m_shortCuts.clear();
    // Nothing occupies slot 7, so the bar stays as it is and no event is sent.
    Feed(&CRole::_OnDelShortCut, fixtures::ShortCutRemoval(7));
    EXPECT_EQ(Bar().size(), 2u);
    EXPECT_TRUE(m_shortCuts.empty());
    Feed(&CRole::_OnDelShortCut, fixtures::ShortCutRemoval(2));
    EXPECT_EQ(Bar(), (Rows{{2, 4, 200}}));
    // The event carries object id 100 of the entry that left, with the added flag false.
    EXPECT_EQ(m_shortCuts, (std::vector<ShortCutSeen>{{100, 2, false}}));
}

// ---- 113101 ----

TEST_F(HeroSkills, TheBuffListSetsTheFlagAndAddsEachBuffOnce) {
    // Buff 5 is on the hero before the list under test arrives.
    Feed(&CRole::_OnIniteBuffInfo, fixtures::BuffList(0, {Buff(5, 300)}));
    m_events.names.clear();
    // Buff 5 is already there and 6 comes twice, so only the first 6 and the 7 count as new. That
    // makes two AddBuff events for four records, while the flag is taken over as sent.
    Feed(&CRole::_OnIniteBuffInfo, fixtures::BuffList(0x2000, {Buff(5, 300), Buff(6, 301), Buff(6, 301), Buff(7, 302)}));
    EXPECT_EQ(m_hero->GetBuffFlag(), 0x2000);
    EXPECT_EQ(BuffIds(), (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(m_events.Count("AddBuff"), 2);
}

TEST_F(HeroSkills, TheBuffListUnderReviveGuardKeepsTheGuard) {
    // The guard is set before the list arrives. The new flag value and buff are both applied, but
    // neither may switch the guard off.
    m_hero->SetFuHuoBaoHuFlag(true);
    Feed(&CRole::_OnIniteBuffInfo, fixtures::BuffList(16, {Buff(8, 1032)}));
    EXPECT_TRUE(m_hero->GetFuHuoBaoHuFlag());
    EXPECT_EQ(m_hero->GetBuffFlag(), 16);
    EXPECT_EQ(BuffIds(), std::vector<int>{8});
}

// ---- records cut short or garbled ----

struct Snapshot {
    Rows skills, bar;
    std::vector<int> buffs;
    unsigned long long defaultSkill;
    int buffFlag;
    // Counts of what left the hero. They catch a handler that announced, sent or posted something
    // although it left the lists alone.
    size_t events, sent, posted;
    bool operator==(const Snapshot& o) const {
        return skills == o.skills && bar == o.bar && buffs == o.buffs && defaultSkill == o.defaultSkill &&
               buffFlag == o.buffFlag && events == o.events && sent == o.sent && posted == o.posted;
    }
};

// A handler has to read and check the whole message before it applies any of it. Several bad
// messages start with a good record, such as Skill(30, 1), which must not get in either.
TEST_F(HeroSkills, ARecordCutShortOrGarbledChangesNothing) {
    fixtures::SkillRecord paired = Skill(31, 5, 2);
    // Two pairs, so that the cuts also fall between and inside pairs.
    paired.pairs = {{1, 2}, {3, 4}};
    // "Without id" means instance id 0 for a skill. For the buff in the table it means buff id 0,
    // with a valid instance 9.
    fixtures::SkillRecord zeroId = Skill(0, 5);
    fixtures::SkillRecord lyingPairs = Skill(31, 5);
    lyingPairs.pairs = {{1, 2}};
    // Claims 300 pairs where one follows, so reading them runs past the end of the message.
    lyingPairs.pairCount = 300;
    fixtures::BuffRecord lyingBuff = Buff(9, 400);
    lyingBuff.pairCount = 200;
    // The extra last argument of the list builders replaces the true count. 40 claims more skills
    // than follow, while 0xFFFF and 0x8000 are -1 and -32768 when read as signed 16-bit numbers.
    struct Case {
        const char* name;
        Reader reader;
        fixtures::Bytes whole;
        bool cutEveryByte;  // also every shorter prefix of the whole record
    } cases[] = {
        {"107101", &CRole::_OnIniteSkillInfo, fixtures::SkillList(5, {Skill(30, 1), paired}), true},
        {"107101 lying skill count", &CRole::_OnIniteSkillInfo, fixtures::SkillList(5, {Skill(30, 1)}, 40), false},
        {"107101 negative count", &CRole::_OnIniteSkillInfo, fixtures::SkillList(5, {}, 0xFFFF), false},
        {"107101 lying pair count", &CRole::_OnIniteSkillInfo, fixtures::SkillList(5, {Skill(30, 1), lyingPairs}), false},
        {"107101 a skill without id", &CRole::_OnIniteSkillInfo, fixtures::SkillList(5, {Skill(30, 1), zeroId}), false},
        {"107102", &CRole::_OnAddSkill, paired.Encode(), true},
        {"107102 without id", &CRole::_OnAddSkill, zeroId.Encode(), false},
        {"107105", &CRole::_OnLevUpSkillRet, fixtures::SkillLevelUp(1, 9, 1), true},
        {"107107", &CRole::SkillChangeInfo, paired.Encode(), true},
        {"107107 lying pair count", &CRole::SkillChangeInfo, lyingPairs.Encode(), false},
        {"108101", &CRole::_OnIniteShortCutInfo, fixtures::ShortCutList({Entry(1, 1, 10), Entry(2, 11, 20)}), true},
        {"108101 lying count", &CRole::_OnIniteShortCutInfo, fixtures::ShortCutList({Entry(1, 1, 10)}, 9), false},
        {"108101 negative count", &CRole::_OnIniteShortCutInfo, fixtures::ShortCutList({}, 0x8000), false},
        {"108102", &CRole::_OnAddShortCut, Entry(3, 0, 10).Encode(), true},
        {"108103", &CRole::_OnDelShortCut, fixtures::ShortCutRemoval(0), true},
        {"113101", &CRole::_OnIniteBuffInfo, fixtures::BuffList(16, {Buff(8, 300), Buff(9, 301)}), true},
        {"113101 lying count", &CRole::_OnIniteBuffInfo, fixtures::BuffList(16, {Buff(8, 300)}, 5), false},
        {"113101 lying pair count", &CRole::_OnIniteBuffInfo, fixtures::BuffList(16, {Buff(8, 300), lyingBuff}), false},
        {"113101 a buff without id", &CRole::_OnIniteBuffInfo, fixtures::BuffList(16, {Buff(8, 300), Buff(9, 0)}), false},
    };
    // A hero with something of everything, so that a partial apply would show.
    Feed(&CRole::_OnIniteSkillInfo, fixtures::SkillList(1, {Skill(1, 1), Skill(2, 9, 3)}));
    // Slot 0 is filled because the add and the removal in the table both aim at it. In the same
    // way the hero has skill 1 for the level-up answer, so those messages would change something
    // if a cut one were applied.
    Feed(&CRole::_OnAddShortCut, Entry(50, 0, 500).Encode());
    Feed(&CRole::_OnIniteBuffInfo, fixtures::BuffList(1, {Buff(77, 700)}));
    Drain();
    m_sent.clear();
    // Drain() empties the queue, so posted counts what came since the previous snapshot, while
    // events and sent are running totals. The queue and m_sent were emptied just above, so both
    // start from zero.
    auto snap = [this]() {
        return Snapshot{Skills(),          Bar(), BuffIds(), m_hero->GetDefaultSkillID(), m_hero->GetBuffFlag(),
                        m_events.names.size(), m_sent.size(), Drain().size()};
    };
    const Snapshot before = snap();
    for (const Case& c : cases) {
        std::vector<size_t> sizes;
        // A 12-byte message would be tried at 0 to 11 bytes. The full length is left out because
        // it is valid and would change the hero; the garbled messages are fed whole.
        if (c.cutEveryByte)
            for (size_t n = 0; n < c.whole.size(); ++n) sizes.push_back(n);
        else
            sizes.push_back(c.whole.size());
        for (size_t n : sizes) {
            SCOPED_TRACE(std::string(c.name) + " after " + std::to_string(n) + " bytes");
            // The copy ends at the cut, so the size Feed() passes on is n. The cast is there
            // because iterator offsets are signed.
            fixtures::Bytes cut(c.whole.begin(), c.whole.begin() + static_cast<long>(n));
            Feed(c.reader, cut);
            // The hero is not rebuilt between cases. Once a message gets through, later checks may
            // fail as well, so the first failing trace is the one to follow.
            EXPECT_TRUE(snap() == before);
        }
    }
}

}  // namespace
