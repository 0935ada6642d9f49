// The hero singleton and its enter data (103107): what the record fills, the
// feature singletons it creates once, the requests in send order, the creation
// report, the bag's next-cell query, skipped and cut-short equipment, and the
// fight power with its announcement and the dragon-source sums.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Config/CEquipment.h"
#include "Config/CommonLevelUpDataMgr.h"
#include "Config/LYXinFaDataMgr.h"
#include "Config/SkillDataMgr.h"
#include "HeroFixture.h"
#include "Logic/HiddenWeapon/HiddenWeaponsLogic.h"
#include "Logic/ProtectLection/ProtectLectionLogic.h"
#include "Logic/RoleArrow/RoleArrowLogic.h"
#include "Message/MsgIds.h"
#include "SDK/core/Events.h"
#include "World/GameMap.h"
#include "fixtures/TableLayouts.h"

namespace herotest {
namespace {

using Dax::CRole;

// Requests every enter data ends with, in order.
const std::vector<unsigned int> kClosingRequests = {MsgId::kTeamListQuery, MsgId::kTeamPlayersQuery, MsgId::kGuideQuery,
                                                    MsgId::kHeroDataQuery, MsgId::kLongYuanQuery,
                                                    MsgId::kHeroVipBuffReport};
// Sent only when the feature singletons are created, so they belong to a hero's first enter data;
// ALaterEnterDataKeepsTheFeaturesAndAddsNothingTwice expects none of them on the second.
const std::vector<unsigned int> kFeatureRequests = {MsgId::kHiddenWeaponQuery, MsgId::kArrowQuery,
                                                    MsgId::kAmuletQuery};

// Joins the groups in the order given. An empty group adds nothing, which lets a table of cases
// pass {} where no extra request is expected.
std::vector<unsigned int> Concat(std::vector<std::vector<unsigned int>> parts) {
    std::vector<unsigned int> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Adds nothing to the shared fixture; it only gives these tests their suite name. Each test starts
// with a hero that exists but has no id.
class HeroEnter : public HeroTest {};

// The hero object and a ready hero are two different states: GetInstance() answers as soon as the
// object is built, GetReadyInstance() stays null until an enter data has supplied the id.
// Registration waits for the id as well.
TEST_F(HeroEnter, TheGameWorldBuildsTheHeroBeforeItsEnterData) {
    EXPECT_EQ(CRole::GetInstance(), m_hero);
    EXPECT_EQ(CRole::GetReadyInstance(), nullptr);  // no hero id yet
    EXPECT_EQ(CRole::HeroLink()->GetHeroID(), 0u);
    EXPECT_EQ(m_hero->ClassType(), Dax::ECT_ROLE);
    EXPECT_TRUE(m_hero->Isa(Dax::ECT_PLAYER));
    EXPECT_TRUE(m_hero->Isa(Dax::ECT_DEFFENDER));
    EXPECT_FALSE(m_hero->Isa(Dax::ECT_MONSTER));
    EXPECT_EQ(m_hero->GetFightState(), 1);
    EXPECT_EQ(m_hero->GetFightPowerTimer(), CRole::kFightPowerIdle);
    EXPECT_EQ(m_hero->GetSkillNotifyKind(), 1);
    EXPECT_EQ(m_hero->GetMarryInfo().nValue1, -1);
    EXPECT_EQ(m_hero->GetMarryInfo().nValue2, -1);
    EXPECT_FALSE(Registered());
}

TEST_F(HeroEnter, FillsTheHeroAsTheFieldsSay) {
    fixtures::HeroEnterRecord r = Record();
    r.country = 3;
    r.name = "[s1]阿明";
    // 0x102 is 258, so a reader that kept the whole number would not give the 2 checked below.
    r.sex = 0x102;  // the low byte is the sex
    r.level = 7;
    // The two coordinates are chosen to fall in different tiles, 313 in tile 12 and 338 in tile
    // 13, so a swap of x and y shows in the tile checks as well as in the pixel checks.
    r.pixelX = 313;
    r.pixelY = 338;
    r.pkMode = 2;
    r.experience = 123456789012ULL;
    r.zhenqi = 55;
    r.reputation = 9;
    // The record carries the direction in the server's numbering, so the test converts it first;
    // the hero must convert it back for GetDirection() to give Left again.
    r.direction = static_cast<uint8_t>(Dax::GameMap::DirectC2S(PathSeek::EDirection_Left));
    r.portrait = 12;
    r.attributes = {{Dax::EPA_MAXHP, 800}, {Dax::EPA_ATTACK, 40}, {Dax::EPA_HP, 600}};
    r.equipment = {Equipment(71, kHeroArmour), Equipment(72, kHeroWeapon, 3)};
    r.openCells = 60;
    // Two stacks of one template, 5 and 2, with their own cells. GetItemNum(2001) must add them up
    // to 7, so a second stack that overwrote the first would give 2.
    fixtures::BagItemRecord potion;
    potion.templateId = 2001;
    potion.count = 5;
    potion.cell = 3;
    potion.attributes = {{1, 2}};
    fixtures::BagItemRecord second = potion;
    second.instanceId = 2;
    second.cell = 9;
    second.count = 2;
    r.items = {potion, second};
    r.money = 1000;
    r.gold = 30;
    r.bindGold = 7;
    r.hiddenWeapon = 4;
    r.gemGroups = {{1, {{5, 1, 2, 3, 4, 5, 6}}, -1}};
    r.longYuanLevel = 2;
    r.longYuanCount = 3;
    r.valuePairs = {{1, 2}, {3, 4}};
    r.cloak = 9;
    r.starArray = 11;
    r.ignored47 = "unused";

    EXPECT_TRUE(Enter(r));

    EXPECT_EQ(m_hero->GetEntityID(), kHeroId);
    EXPECT_EQ(CRole::GetReadyInstance(), m_hero);
    EXPECT_EQ(m_hero->GetCountryID(), 3);
    EXPECT_EQ(m_hero->GetName(), "[s1]阿明");
    EXPECT_EQ(m_hero->GetSex(), 2);
    EXPECT_EQ(m_hero->GetLevel(), 7);
    EXPECT_EQ(m_hero->GetTileX(), 12);
    EXPECT_EQ(m_hero->GetTileY(), 13);
    EXPECT_FLOAT_EQ(m_hero->GetPixelX(), 313.f);
    EXPECT_FLOAT_EQ(m_hero->GetPixelY(), 338.f);
    EXPECT_EQ(m_hero->GetPKState(), 2);
    EXPECT_EQ(m_hero->GetExperience(), 123456789012ULL);
    EXPECT_EQ(m_hero->GetZhenQi(), 55);
    EXPECT_EQ(m_hero->GetReputation(), 9);
    EXPECT_EQ(m_hero->GetDirection(), PathSeek::EDirection_Left);
    EXPECT_EQ(m_hero->GetPortraitID(), 12);
    EXPECT_EQ(m_hero->GetMaxpHP(), 800);
    EXPECT_EQ(m_hero->GetAttack(), 40);
    EXPECT_EQ(m_hero->GetArmorID(), kHeroArmour);
    EXPECT_EQ(m_hero->GetWeaponID(), kHeroWeapon);
    // Position 1 holds the weapon, the piece built with intensify level 3. The ASSERT stops the
    // test before the next line would use a null pointer.
    ASSERT_NE(m_hero->GetEquipByPositon(1), nullptr);
    EXPECT_EQ(m_hero->GetEquipByPositon(1)->GetIntensifyLV(), 3);
    EXPECT_EQ(m_bag->GetOpenedSpace(), 60);
    EXPECT_EQ(m_bag->GetItemNum(2001), 7);
    EXPECT_EQ(m_bag->GetMoney(), 1000);
    EXPECT_EQ(m_bag->GetGold(), 30);
    EXPECT_EQ(m_bag->GetBindGold(), 7);
    EXPECT_EQ(m_hero->GetHiddenWeapon(), 4);
    EXPECT_EQ(m_hero->GetLongYuanLevel(), 2);
    EXPECT_EQ(m_hero->GetLongYuanNum(), 3);
    EXPECT_EQ(m_hero->GetCloakModelID(), 9);
    EXPECT_EQ(m_hero->GetStarArrayID(), 11);

    // Registered, on the map and standing.
    EXPECT_TRUE(Registered());
    EXPECT_TRUE(m_hero->IsInMap());
    EXPECT_EQ(m_hero->GetActionID(), Dax::EActionID_Stand);
    EXPECT_EQ(CRole::HeroLink()->GetHeroID(), kHeroId);

    // The features the hero owns, created and started.
    ASSERT_NE(Dax::CRoleTask::GetInstance(), nullptr);
    ASSERT_NE(Dax::CHiddenWeaponsLogic::GetInstance(), nullptr);
    EXPECT_TRUE(Dax::CHiddenWeaponsLogic::GetInstance()->IsInitialised());
    EXPECT_NE(Dax::CRoleArrowLogic::GetInstance(), nullptr);
    ASSERT_NE(Dax::CProtectLectionLogic::GetInstance(), nullptr);
    EXPECT_TRUE(Dax::CProtectLectionLogic::GetInstance()->IsInitialised());

    // The first level runs the level handling (104217); facing left after facing down,
    // the hero reports its turn as it takes the direction.
    EXPECT_EQ(SentIds(), Concat({kFeatureRequests, {MsgId::kHeroLevelReport, MsgId::kHeroDirectionRequest,
                                                    MsgId::kCellTimeQuery},
                                 kClosingRequests}));
    // The ready message is posted, not sent, so it is looked for in the drained queue. It has to
    // be the last one there: whoever receives it may then count on the hero being complete.
    const std::vector<playertest::Posted> posted = Drain();
    ASSERT_FALSE(posted.empty());
    EXPECT_EQ(posted.back().id, MsgId::kHeroReady);
    EXPECT_TRUE(posted.back().payload.empty());
}

// An empty string still takes four bytes, the zero length in front of no characters. A query sent
// with no payload at all would fail here.
TEST_F(HeroEnter, TheTwoTeamQueriesCarryOneEmptyString) {
    EXPECT_TRUE(Enter(Record()));
    int seen = 0;
    for (const Sent& s : m_sent) {
        if (s.id != MsgId::kTeamListQuery && s.id != MsgId::kTeamPlayersQuery) continue;
        ++seen;
        EXPECT_EQ(s.payload, std::vector<unsigned char>(4, 0)) << s.id;
    }
    // Without this count the loop would also pass when neither query was sent.
    EXPECT_EQ(seen, 2);
}

// The optional requests have a fixed place: after the cell query and before the closing ones, with
// the mount weapon ahead of the team when both apply. The four cases cover each combination of the
// two.
TEST_F(HeroEnter, MountWeaponAndTeamAddTheirRequestsInPlace) {
    struct Case {
        short horseWeapon;
        unsigned long long team;
        std::vector<unsigned int> middle;
    } cases[] = {
        {0, 0, {}},
        {playertest::kHorseWeapon, 0, {MsgId::kHorseWeaponQuery}},
        {0, 77, {MsgId::kTeamInfoQuery}},
        {playertest::kHorseWeapon, 77, {MsgId::kHorseWeaponQuery, MsgId::kTeamInfoQuery}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mount weapon " << c.horseWeapon << " team " << c.team);
        // Each case needs a new hero. With the old one the feature singletons would already exist
        // and the level would be unchanged, so the feature requests and the level report would be
        // missing from the expected list.
        TearDown();
        SetUp();
        // The team is set on the hero itself and not in the record. It has to be there before
        // Enter(), because the team request is sent while the enter data is handled.
        m_hero->_SetTroopID(c.team);
        fixtures::HeroEnterRecord r = Record();
        r.horseWeapon = c.horseWeapon;
        EXPECT_TRUE(Enter(r));
        EXPECT_EQ(SentIds(), Concat({kFeatureRequests, {MsgId::kHeroLevelReport, MsgId::kCellTimeQuery}, c.middle,
                                     kClosingRequests}));
        EXPECT_EQ(m_hero->GetHorseWeapon(), c.horseWeapon);
    }
}

// Enter data can reach a hero that has already entered. The second pass must reuse the singletons,
// compared here by address, and set values without adding to them: reputation 5 stays 5 and does
// not become 10.
TEST_F(HeroEnter, ALaterEnterDataKeepsTheFeaturesAndAddsNothingTwice) {
    fixtures::HeroEnterRecord r = Record();
    r.level = 10;
    r.attributes = {{Dax::EPA_ATTACK, 40}};
    r.reputation = 5;
    EXPECT_TRUE(Enter(r));
    Dax::CRoleTask* tasks = Dax::CRoleTask::GetInstance();
    Dax::CHiddenWeaponsLogic* hidden = Dax::CHiddenWeaponsLogic::GetInstance();
    // Drops the requests of the first pass, so that the comparison below sees the second pass
    // alone.
    m_sent.clear();

    EXPECT_TRUE(Enter(r));
    EXPECT_EQ(Dax::CRoleTask::GetInstance(), tasks);
    EXPECT_EQ(Dax::CHiddenWeaponsLogic::GetInstance(), hidden);
    // No feature is created again, so none is asked for again; the unchanged level
    // runs no level handling, so no level report either.
    EXPECT_EQ(SentIds(), Concat({{MsgId::kCellTimeQuery}, kClosingRequests}));
    // Absolute values: the same record leaves the same hero.
    EXPECT_EQ(m_hero->GetLevel(), 10);
    EXPECT_EQ(m_hero->GetAttack(), 40);
    EXPECT_EQ(m_hero->GetReputation(), 5);
    EXPECT_TRUE(Registered());
}

// While the card is in use, the whole record is passed over: no id, no singletons, no requests, no
// posted messages, no open cells. Enter() still returns true, so the message counts as handled.
TEST_F(HeroEnter, ATransformationCardReadsNothing) {
    m_itemUse->SetUseBianXinKa(true);
    EXPECT_TRUE(Enter(Record()));
    EXPECT_EQ(m_hero->GetEntityID(), 0u);
    EXPECT_FALSE(Registered());
    EXPECT_TRUE(m_sent.empty());
    EXPECT_TRUE(Drain().empty());
    EXPECT_EQ(Dax::CRoleTask::GetInstance(), nullptr);
    EXPECT_EQ(Dax::CHiddenWeaponsLogic::GetInstance(), nullptr);
    EXPECT_EQ(m_bag->GetOpenedSpace(), 0);
}

// The name is compared from just after its first "]" with the stored creation name, and a match
// clears the stored name. For "a]b]c" the compared part is "b]c"; the last case, storing "c",
// would match only if the cut were made at the last bracket.
TEST_F(HeroEnter, TheCreationReportNeedsTheNameAfterTheBracket) {
    struct Case {
        const char* name;
        const char* stored;
        bool reported;  // the stored creation name is used up
    } cases[] = {
        {"[s1]阿明", "阿明", true},
        {"阿明", "阿明", true},          // no "]": the whole name
        {"[s1]阿明", "别人", false},
        {"[s1]", "x", false},            // an empty remainder never reports
        {"[s1]", "", false},
        {"a]b]c", "b]c", true},          // up to the first "]"
        {"a]b]c", "c", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Has to be stored before Enter(), since the comparison is made while the record is
        // handled.
        m_settings->SetCreateUserName(c.stored);
        fixtures::HeroEnterRecord r = Record();
        r.name = c.name;
        EXPECT_TRUE(Enter(r));
        // The report is seen through its side effect: the stored name is emptied after a match and
        // left as it was otherwise.
        EXPECT_EQ(m_settings->GetCreateUserName(), c.reported ? std::string() : std::string(c.stored));
    }
}

// The query names the cell after the last open one, so 40 open cells ask for 41. 139 is the last
// count that asks, for cell 140; at 140 and above nothing is sent.
TEST_F(HeroEnter, TheNextCellIsAskedForUntilTheBagIsFull) {
    struct Case {
        uint16_t open;
        int asked;  // 0: no query
    } cases[] = {{0, 1}, {40, 41}, {139, 140}, {140, 0}, {200, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.open);
        TearDown();
        SetUp();
        fixtures::HeroEnterRecord r = Record();
        r.openCells = c.open;
        EXPECT_TRUE(Enter(r));
        // Collects every cell query, so the comparison fails on a repeated query as well as on a
        // wrong cell number.
        std::vector<int> asked;
        for (const Sent& s : m_sent)
            if (s.id == MsgId::kCellTimeQuery) {
                // The size is checked before the four bytes are indexed. They are put together
                // with the highest byte first: 0, 0, 0, 140 gives 140.
                ASSERT_EQ(s.payload.size(), 4u);
                asked.push_back((s.payload[0] << 24) | (s.payload[1] << 16) | (s.payload[2] << 8) | s.payload[3]);
            }
        EXPECT_EQ(asked, c.asked ? std::vector<int>{c.asked} : std::vector<int>());
    }
}

// The unknown entry has to be consumed to its last byte even though it is not worn. If its extras
// were left unread, the armour after it and then the money and the star array would be taken from
// the wrong bytes, which is why all three are checked.
TEST_F(HeroEnter, AnUnknownEquipmentTemplateIsSkippedAndTheRecordGoesOn) {
    fixtures::HeroEnterRecord r = Record();
    fixtures::EquipmentRecord unknown = Equipment(70, kUnknownTemplate, 5);
    unknown.extras = {{1, 2}, {3, 4}};  // read whole, extras included
    r.equipment = {unknown, Equipment(71, kHeroArmour)};
    r.money = 321;
    r.starArray = 6;
    EXPECT_TRUE(Enter(r));
    EXPECT_TRUE(Registered());
    EXPECT_EQ(m_hero->GetArmorID(), kHeroArmour);
    EXPECT_EQ(m_bag->GetMoney(), 321);
    EXPECT_EQ(m_hero->GetStarArrayID(), 6);
    EXPECT_EQ(SentIds(),
              Concat({kFeatureRequests, {MsgId::kHeroLevelReport, MsgId::kCellTimeQuery}, kClosingRequests}));
}

// Cut at a field boundary: what came before is applied, the hero still registers.
TEST_F(HeroEnter, AShortRecordRegistersTheHeroWithWhatWasRead) {
    // The name has exactly four letters because the offsets below count on it, and the pieces of
    // equipment have no extras, so both entries have the size of an empty EquipmentRecord.
    fixtures::HeroEnterRecord r = Record();
    r.name = "hero";
    r.level = 3;
    r.equipment = {Equipment(71, kHeroArmour), Equipment(72, kHeroWeapon)};
    r.money = 500;
    const size_t full = r.Encode().size();
    // 28 bytes: 8 for the id, 4 + 4 for the length and the letters of "hero", and 4 for each of
    // the other three fields, the level being the last. A change of the record's layout or of the
    // name must be carried over here.
    const size_t afterLevel = 8 + 4 + (4 + 4) + 4 + 4;
    const size_t firstEquip = fixtures::EquipmentRecord().Encode().size();
    // Fields 6 to 19 (no attributes, no pairs), then the equipment count.
    const size_t equipStart = afterLevel + 4 + 2 + 2 + 1 + 4 + 4 + 4 + 8 + 4 + 4 + 1 + 4 + 2 + 2 + 2;
    // equipStart is 28 + 48 = 76, the first byte after the equipment count. The cases cut before,
    // inside and after an entry. The cut at full - 1 loses only the last byte, so the money, read
    // earlier, is still 500.
    struct Case {
        size_t size;
        bool registered;
        int level;
        bool armour, weapon;
        int money;
    } cases[] = {
        {0, false, 0, false, false, 0},                     // no id: no hero
        {4, false, 0, false, false, 0},
        {8, true, 0, false, false, 0},                      // the id alone
        {afterLevel, true, 3, false, false, 0},
        {equipStart + firstEquip, true, 3, true, false, 0},  // the second entry is cut off
        {equipStart + firstEquip + 5, true, 3, true, false, 0},
        {full - 1, true, 3, true, true, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        TearDown();
        SetUp();
        // Enter() is expected to return true for each size, even for 0 bytes: a short record is
        // not reported as a failure. Whether a hero came out of it shows in Registered().
        EXPECT_TRUE(Enter(r.Encode(c.size)));
        EXPECT_EQ(Registered(), c.registered);
        EXPECT_EQ(m_hero->GetLevel(), c.level);
        EXPECT_EQ(m_hero->GetArmorID() == kHeroArmour, c.armour);
        EXPECT_EQ(m_hero->GetWeaponID() == kHeroWeapon, c.weapon);
        EXPECT_EQ(m_bag->GetMoney(), c.money);
    }
}

// Each case makes one count promise more entries than the record holds. The reader must stop
// there: the level, which stands before all the counts, is applied, while the star array behind
// them is not.
TEST_F(HeroEnter, CountsBeyondTheDataStopTheRecord) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, as the lambdas capture nothing. Each one changes a
        // single count in an otherwise correct record, so a failure points at one loop of the
        // reader.
        void (*lie)(fixtures::HeroEnterRecord&);
    } cases[] = {
        {"attributes", [](fixtures::HeroEnterRecord& r) { r.attributeCount = 5000; }},
        {"unused pairs", [](fixtures::HeroEnterRecord& r) { r.unusedPairCount = 60000; }},
        {"equipment", [](fixtures::HeroEnterRecord& r) { r.equipmentCount = 40; }},
        {"bag items", [](fixtures::HeroEnterRecord& r) { r.itemCount = 900; }},
        {"gem groups", [](fixtures::HeroEnterRecord& r) { r.gemGroupCount = 70; }},
        {"gems", [](fixtures::HeroEnterRecord& r) { r.gemGroups = {{1, {}, 3000}}; }},
        {"value pairs", [](fixtures::HeroEnterRecord& r) { r.valuePairCount = 9000; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        fixtures::HeroEnterRecord r = Record();
        r.level = 4;
        r.attributes = {{Dax::EPA_ATTACK, 40}};
        r.starArray = 8;
        c.lie(r);
        EXPECT_TRUE(Enter(r));
        EXPECT_TRUE(Registered());
        EXPECT_EQ(m_hero->GetLevel(), 4);
        EXPECT_NE(m_hero->GetStarArrayID(), 8);  // the rest of the record is not applied
    }
}

// The hero owns the four feature singletons, so deleting it must also clear their instance
// pointers. A pointer left behind would be taken for a live feature by the next hero, which
// creates them only once.
TEST_F(HeroEnter, TheHeroTakesItsFeaturesAlongWhenItGoes) {
    EXPECT_TRUE(Enter(Record()));
    ASSERT_NE(Dax::CRoleTask::GetInstance(), nullptr);
    m_registry.reset();  // deletes the hero
    // The registry has just deleted the object, so the fixture's pointer must not be kept for the
    // teardown.
    m_hero = nullptr;
    EXPECT_EQ(CRole::GetInstance(), nullptr);
    EXPECT_EQ(Dax::CRoleTask::GetInstance(), nullptr);
    EXPECT_EQ(Dax::CHiddenWeaponsLogic::GetInstance(), nullptr);
    EXPECT_EQ(Dax::CRoleArrowLogic::GetInstance(), nullptr);
    EXPECT_EQ(Dax::CProtectLectionLogic::GetInstance(), nullptr);
    // Leaves the fixture with a registry again before its teardown runs.
    m_registry.reset(new Dax::CEntityManager());
}

// ---- fight power ----

class HeroFightPower : public HeroTest {
protected:
    // The ASSERT ends only this helper, not the test that calls it; the test goes on with the
    // failure recorded.
    void EnterWithAttack(int attack) {
        fixtures::HeroEnterRecord r = Record();
        r.attributes = {{Dax::EPA_ATTACK, attack}};
        ASSERT_TRUE(Enter(r));
    }
    // Hands the hero the message directly, with the value as one four-byte integer, the whole
    // payload of 127201.
    void ServerPower(int value) {
        fixtures::ByteWriter w;
        w.I32(value);
        m_hero->MessageProc(MsgId::kServerFightPower, w.bytes().data(), static_cast<unsigned int>(w.size()));
    }
    int Announced() {
        return m_announced;
    }
    // Called after the hero has entered, so that announcements belonging to the enter data are not
    // counted.
    void ListenAnnouncements() {
        m_listener.onEvent = [this](Event& e) {
            if (e.name == CRoleFightPowerChgEvt::EventName) ++m_announced;
        };
        m_hero->AddEventListener(CRoleFightPowerChgEvt::EventName, &m_listener, &entitytest::BusRecorder::OnEvent);
    }
    // The hero holds the address of m_listener, so the listener is taken off while both still
    // exist, before the base class tears the world down. This also runs in tests that never
    // registered it.
    void TearDown() override {
        if (m_hero) m_hero->RemoveEventListener(&m_listener);
        HeroTest::TearDown();
    }
    entitytest::BusRecorder m_listener;
    int m_announced = 0;
};

TEST_F(HeroFightPower, IsComputedOnceAndThenCached) {
    EnterWithAttack(40);
    const int computed = m_hero->GetAttrFightPower() + m_hero->GetSkillFightPower();
    ASSERT_GT(computed, 0);
    EXPECT_EQ(m_hero->GetFightPower(), computed);
    // A new attack changes the parts at once but not the total, which was cached by the
    // GetFightPower() call above.
    m_hero->_ChangeAttr(Dax::EPA_ATTACK, 100);
    EXPECT_NE(m_hero->GetAttrFightPower() + m_hero->GetSkillFightPower(), computed);
    EXPECT_EQ(m_hero->GetFightPower(), computed);
}

// The two halves are summed in 64 bits and held within int: an attack that brings the
// attribute part near the top of int, with a skill of the table on top, gives the top of int.
TEST_F(HeroFightPower, TheComputedSumIsHeldWithinInt) {
    // The table is written before the manager is built. The row is keyed "7001_1", skill id and
    // level, and its 500 is the power that the skill adds.
    const std::vector<fixtures::Column> columns = fixtures::SkillModelTableColumns();
    fixtures::TableWriter table(columns);
    table.AddRow(fixtures::LayoutRow(columns, {{1, "7001_1"}, {2, 7001}, {67, 500}}));
    ASSERT_TRUE(table.WriteFile(m_root + "/res/d_skill_model.res"));
    Dax::CSkillDataMgr skillTable;
    EnterWithAttack(0);
    // The power of the hero without attack, which the next line takes off the target before
    // working out the attack.
    const long long base = m_hero->GetAttrFightPower();
    // Each attack point is worth 14 / 10 of power, so the target INT_MAX - 100 is turned back into
    // points by x 10 / 14. The attribute part lands just below that target, and the skill's 500
    // takes the sum about 400 past INT_MAX. 100LL makes the calculation 64-bit; the x 10 would
    // overflow an int.
    m_hero->_ChangeAttr(Dax::EPA_ATTACK, static_cast<unsigned long long>((INT_MAX - 100LL - base) * 10 / 14));
    Dax::SSkillInfo skill;
    skill.llInstanceId = 1;
    skill.nSkillId = 7001;
    skill.nLevel = 1;
    m_hero->AddSkill(skill);
    ASSERT_EQ(m_hero->GetSkillFightPower(), 500);
    // Confirms that the two parts really add up to more than INT_MAX; otherwise the last check
    // would prove nothing about the limit.
    ASSERT_GT(m_hero->GetAttrFightPower(), INT_MAX - 500);
    // This is the test's first call of GetFightPower(). An earlier one would have cached a total
    // without the large attack and the skill.
    EXPECT_EQ(m_hero->GetFightPower(), INT_MAX);
}

TEST_F(HeroFightPower, TheServersValueReplacesTheCacheEvenWhenSmaller) {
    EnterWithAttack(40);
    const int computed = m_hero->GetFightPower();
    // Falls back to 1 when the computed power is 100 or less, so the server's value stays positive
    // and the test does not depend on the exact formula.
    ServerPower(computed - 100 > 0 ? computed - 100 : 1);
    EXPECT_EQ(m_hero->GetFightPower(), computed - 100 > 0 ? computed - 100 : 1);
    ServerPower(computed + 5000);
    EXPECT_EQ(m_hero->GetFightPower(), computed + 5000);
}

TEST_F(HeroFightPower, The127201AnnouncementComesFourTenthsOfASecondLater) {
    EnterWithAttack(40);
    ListenAnnouncements();
    ServerPower(5000);
    EXPECT_FLOAT_EQ(m_hero->GetFightPowerTimer(), 0.4f);
    // The steps add up to 0.25, 0.35 and 0.41 seconds, so only the third passes 0.4. After that
    // the timer must rest: the full second that follows announces nothing.
    m_hero->Update(0.25f);
    EXPECT_EQ(Announced(), 0);
    m_hero->Update(0.1f);
    EXPECT_EQ(Announced(), 0);
    m_hero->Update(0.06f);
    EXPECT_EQ(Announced(), 1);
    EXPECT_EQ(m_hero->GetLastFightPower(), 5000);
    m_hero->Update(1.0f);
    EXPECT_EQ(Announced(), 1);  // one announcement per server value
    ServerPower(6000);
    // A single step longer than the whole delay also gives just one announcement.
    m_hero->Update(0.5f);
    EXPECT_EQ(Announced(), 2);
}

// Three bytes cannot hold the four-byte value, so neither the cached power nor the timer may move.
TEST_F(HeroFightPower, AShort127201ChangesNothing) {
    EnterWithAttack(40);
    const int computed = m_hero->GetFightPower();
    const unsigned char three[3] = {0, 0, 9};
    m_hero->MessageProc(MsgId::kServerFightPower, three, 3);
    EXPECT_EQ(m_hero->GetFightPower(), computed);
    EXPECT_EQ(m_hero->GetFightPowerTimer(), CRole::kFightPowerIdle);
}

// Dragon-source records "p_j" with attack j and defence p, for p up to 11, so a
// wrong key, a sum taken before the per-record division or a level past the
// points table shows in the total.
class HeroLongYuan : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        // Writes 12 x 25 = 300 records. Column 4 is the key "p_j", 24 the attack and 25 the
        // defence; the other bonuses are zero, so Share() gives a record's whole power. The base
        // SetUp() must come first, as it provides m_root, and the manager is built after the file
        // is written.
        const std::vector<fixtures::Column> columns = fixtures::LongyuanTableColumns();
        fixtures::TableWriter table(columns);
        for (int p = 1; p <= 12; ++p)
            for (int j = 1; j <= 25; ++j)
                table.AddRow(fixtures::LayoutRow(columns, {{4, std::to_string(p) + "_" + std::to_string(j)},
                                                           {24, j}, {25, p}, {26, 0}, {27, 0}, {28, 0}, {29, 0},
                                                           {30, 0}, {31, 0}, {32, 0}, {33, 0}}));
        ASSERT_TRUE(table.WriteFile(m_root + "/res/d_longyuan.res"));
        m_stars.reset(new Dax::CLYXinFaDataMgr());
    }
    void TearDown() override {
        m_stars.reset();
        HeroTest::TearDown();
    }
    // One record's share: (attack x 14 + defence x 10) / 10, truncated per record.
    static int Share(int p, int j) { return (j * 14 + p * 10) / 10; }
    // Held by pointer so that a test can replace the manager after writing another table, or drop
    // it to have no records at all.
    std::unique_ptr<Dax::CLYXinFaDataMgr> m_stars;
};

TEST_F(HeroLongYuan, SumsTheCompletedLevelsAndTheLitPoints) {
    // Level 2 with no lit points means that level 1 is complete, with all its 15 points.
    int level2Count0 = 0;
    for (int j = 1; j <= 15; ++j) level2Count0 += Share(1, j);
    int bounded = 0;  // levels 1-9 complete; 10 and 11 add nothing
    // Points in a completed level, indexed by level; entry 0 is unused. The table stops at level
    // 9, although the file has records for 10, 11 and 12.
    const int points[] = {0, 15, 15, 15, 20, 20, 20, 25, 25, 25};
    for (int p = 1; p <= 9; ++p)
        for (int j = 1; j <= points[p]; ++j) bounded += Share(p, j);
    // Level 1 with 3 points shows the rounding: the shares are 24 / 10 = 2, 38 / 10 = 3 and 52 /
    // 10 = 5, together 10, while dividing the whole sum of 114 once would give 11. Level 12 with 1
    // point adds Share(12, 1) = 13, so the current level's points still count beyond the points
    // table.
    struct Case {
        uint8_t level, count;
        int expected;
    } cases[] = {
        {0, 0, 0},
        {1, 3, Share(1, 1) + Share(1, 2) + Share(1, 3)},
        {2, 0, level2Count0},
        {2, 2, level2Count0 + Share(2, 1) + Share(2, 2)},
        {12, 0, bounded},
        {12, 1, bounded + Share(12, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << int(c.level) << " count " << int(c.count));
        fixtures::HeroEnterRecord r = Record();
        r.longYuanLevel = c.level;
        r.longYuanCount = c.count;
        // The same hero enters again for each case, so a power that was added up instead of worked
        // out anew would fail from the third case on.
        ASSERT_TRUE(Enter(r));
        EXPECT_EQ(m_hero->GetLYXinFaFightPower(), c.expected);
    }
}

// Records whose bonuses stand at the top of int (a damaged table) give the top of int,
// never a wrapped, negative power.
TEST_F(HeroLongYuan, HugeRecordsAreHeldWithinInt) {
    const std::vector<fixtures::Column> columns = fixtures::LongyuanTableColumns();
    fixtures::TableWriter table(columns);
    for (int j = 1; j <= 2; ++j)
        table.AddRow(fixtures::LayoutRow(columns, {{4, "1_" + std::to_string(j)}, {24, INT_MAX}, {25, INT_MAX},
                                                   {26, 0}, {27, 0}, {28, 0}, {29, 0}, {30, 0}, {31, 0},
                                                   {32, 0}, {33, 0}}));
    ASSERT_TRUE(table.WriteFile(m_root + "/res/d_longyuan.res"));
    m_stars.reset(new Dax::CLYXinFaDataMgr());
    // One record is already too much: INT_MAX x 24 / 10 is about 5.15 thousand million. The count
    // of 2 also covers adding a second such share to the total.
    for (uint8_t count : {1, 2}) {
        SCOPED_TRACE(int(count));
        fixtures::HeroEnterRecord r = Record();
        r.longYuanLevel = 1;
        r.longYuanCount = count;
        ASSERT_TRUE(Enter(r));
        EXPECT_EQ(m_hero->GetLYXinFaFightPower(), INT_MAX);
    }
}

TEST_F(HeroLongYuan, MissingRecordsAddNothing) {
    // Takes away the manager itself, not just its rows. Level 3 with 4 points would need 15 + 15 +
    // 4 = 34 records, and each missing one must count as zero without stopping the enter data.
    m_stars.reset();
    fixtures::HeroEnterRecord r = Record();
    r.longYuanLevel = 3;
    r.longYuanCount = 4;
    ASSERT_TRUE(Enter(r));
    EXPECT_EQ(m_hero->GetLYXinFaFightPower(), 0);
}

}  // namespace
}  // namespace herotest

namespace herotest {
namespace {

// The tables' stand-in sources, as the world installs them, read the hero and its bag.
TEST_F(HeroEnter, TheTablesReadTheHerosSexAndTheBagsCounts) {
    // Connects the table code to the hero and the bag; the held counts and the choice by sex
    // checked below are read through these links.
    Dax::InstallLayerHooks();
    Dax::CRole::SetRoleLinks(Dax::HeroFeatureLinks());
    fixtures::HeroEnterRecord r = Record();
    r.sex = 2;
    fixtures::BagItemRecord stones;
    stones.templateId = 1007;
    stones.count = 3;
    stones.cell = 5;
    // Stones of the same kind whose time ran out are not held for a level-up.
    os::SetWallClockForTest([] { return int64_t(2000000) * 1000; });
    fixtures::BagItemRecord expired = stones;
    // Same template as the first stack but past its time: the clock is fixed at 2000000 x 1000 and
    // the expiry is 1000000. Fixing the clock keeps the result the same on any day.
    expired.instanceId = 2;
    expired.count = 4;
    expired.cell = 6;
    expired.expiry = 1000000;
    r.items = {stones, expired};
    ASSERT_TRUE(Enter(r));

    Dax::CCommonLevelUpDataMgr levels;
    std::vector<Dax::SItemCond> conds;
    // Each pair is a template and the number needed. For 1007 the held number must be 3, not 3 + 4
    // = 7, and for 2001, which the bag does not have, the entry is kept with 0.
    levels.ParseNeedItems("[[1007,5],[2001,1]]", conds);
    ASSERT_EQ(conds.size(), 2u);
    EXPECT_EQ(conds[0].nHaveNum, 3);
    EXPECT_EQ(conds[1].nHaveNum, 0);

    // A reward text of entries by sex: only the hero's (sex 2) applies.
    Dax::ITemplet* armour = m_templates->GetTempletObj(Dax::ECT_ITEM, kHeroArmour);
    ASSERT_NE(armour, nullptr);
    Dax::CEquipment equipment;
    // Two entries parted by ";", both for the same armour. The third number is the sex and the
    // fourth the intensify level, so sex 1 would give level 3 and the hero's sex 2 gives level 5.
    equipment.SetInstanceData(armour, std::to_string(kHeroArmour) + "_1_1_3;" + std::to_string(kHeroArmour) + "_1_2_5");
    EXPECT_EQ(equipment.GetIntensifyLV(), 5);
}

}  // namespace
}  // namespace herotest
