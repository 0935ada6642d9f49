// Zone objects over map changes: the class of each map, the zone id of each map, the
// hidden and restored HUD, the auto-play mode kept and put back, loading, and an
// object left before it was entered.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Logic/MainLogicUI/HideBtnLogic.h"
#include "Logic/zone/FloodZone.h"
#include "Logic/zone/MiGong.h"
#include "Logic/zone/SevenWarrior.h"
#include "Logic/zone/ShaChangeBaiZhanLogic.h"
#include "Message/MsgIds.h"
#include "ZoneKit.h"

namespace {

using namespace zonetest;

// Message ids posted on entering (kHidden) and on leaving (kShown) a zone that changes the HUD.
// Tests compare whole sequences, so the order counts, and the two lists are not mirror images: 22
// ids against 12.
const std::vector<unsigned int> kHidden = {371, 291, 442, 265, 272, 274, 270, 396, 10101, 10103, 453,
                                           408, 424, 324, 10128, 426, 428, 33, 370, 468, 125, 126};
const std::vector<unsigned int> kShown = {372, 292, 441, 266, 271, 273, 269, 325, 10129, 127, 425, 427};
// A zone that runs the base's enter and leave, after closing the story panel (370) and
// its own HUD (433).
const int kBaGuaMap = 42001;
// 370 occurs again inside kHidden, so entering this map posts it twice.
const std::vector<unsigned int> kBaGuaEnter = {370};
const std::vector<unsigned int> kBaGuaLeave = {433};

// The first list is taken by value, so the shared constants stay unchanged and calls can be
// nested.
std::vector<unsigned int> Join(std::vector<unsigned int> a, const std::vector<unsigned int>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class ZoneObjectsTest : public ZoneTest {
protected:
    // Adds zone 5001 to the base's records, with map 60000 in its map list. The lookup of that map
    // in ZoneIdsOfMaps depends on this record.
    std::vector<fixtures::ZoneActivitySpec> Zones() const override
    {
        std::vector<fixtures::ZoneActivitySpec> zones = ZoneTest::Zones();
        fixtures::ZoneActivitySpec sand = Zone(5001, "沙场", "[*][*][*][*][00:00-23:59]", 1);
        sand.more.push_back({3, "[60000]"});
        zones.push_back(sand);
        return zones;
    }
    // The auto-play modes the server was sent (131201), in order.
    std::vector<int> SentModes() const
    {
        std::vector<int> modes;
        // The mode is the fourteenth byte of the payload. Shorter messages are skipped rather than
        // read past their end, so one would show up as a missing mode.
        for (const herotest::Sent& s : m_sent)
            if (s.id == MsgId::kAutomationRulesSave && s.payload.size() > 13)
                modes.push_back(s.payload[13]);
        return modes;
    }
};

TEST_F(ZoneObjectsTest, EachMapGetsItsClass)
{
    // Several pairs probe the ends of a run of maps, such as 41101 and 41120 for type 10. 42134 is
    // still type 12 while 42135 falls back to the ordinary type 0.
    const struct {
        int map;
        int type;
    } cases[] = {{20017, 2}, {30005, 3}, {30007, 4}, {30013, 4}, {41101, 10}, {41120, 10}, {42001, 6},
                 {42008, 6}, {42101, 5}, {42111, 7}, {42121, 11}, {42122, 8}, {42124, 9}, {42127, 12},
                 {42134, 12}, {43001, 1}, {43010, 1}, {60000, 13}, {20003, 0}, {42135, 0}, {1, 0}};
    for (const auto& c : cases) {
        // The caller owns the object it gets, hence the unique_ptr. Made this way it has no zone
        // id yet, and its saved auto mode starts at 1.
        std::unique_ptr<Dax::CZoneBase> zone(Dax::CZoneManager::CreateZoneObj(c.map));
        ASSERT_NE(zone, nullptr) << c.map;
        EXPECT_EQ(zone->Type(), c.type) << c.map;
        EXPECT_EQ(zone->GetZoneID(), 0) << c.map;
        EXPECT_EQ(zone->GetSavedAutoMode(), 1) << c.map;
    }
    // Map 0 is the one value here that gives no object; an ordinary map such as 1 still gets one
    // of type 0.
    EXPECT_EQ(Dax::CZoneManager::CreateZoneObj(0), nullptr);
    std::unique_ptr<Dax::CZoneBase> maze(Dax::CZoneManager::CreateZoneObj(41105));
    EXPECT_NE(dynamic_cast<Dax::CMiGong*>(maze.get()), nullptr);
}

TEST_F(ZoneObjectsTest, ZoneIdsOfMaps)
{
    // 3000 is the beginning of 30008, so a plain text search in the map list would find it; the
    // lookup has to compare whole elements.
    const struct {
        int map;
        int zone;
    } cases[] = {
        {20003, 1000}, {20006, 1003}, {20008, 1004}, {20010, 1006}, {20009, 0},
        {30007, 4001},  // fixed, before the records
        {30009, 4002},  // from the records' map list
        {3000, 0},      // not an element of "[30008,30009]"
        {41120, 7},     // looked up as 41101
        {42124, 3005}, {42130, 4009}, {42111, 3003},
        {60000, 5001},  // no sand-field controller: the records
        {12345, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Dax::CZoneManager::MapIdToZoneID(c.map), c.zone) << c.map;
}

TEST_F(ZoneObjectsTest, EnteringHidesTheHudAndForcesModeTwoLeavingPutsBothBack)
{
    Transfer(42111);
    Dax::CZoneBase* zone = m_zones->GetCurZoneObj();
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->Type(), 7);
    EXPECT_EQ(zone->GetZoneID(), 3003);
    // This map posts its own two messages, 383 and 413, after the common hiding ones.
    EXPECT_EQ(PostedIds(), Join(kHidden, {383, 413}));
    EXPECT_EQ(SentModes(), std::vector<int>{2});
    EXPECT_EQ(m_rules->GetAutoMachineType(), Dax::EAutoPlug_WholeMap);

    // The player changes the mode inside; leaving still puts back the one from before.
    m_rules->SetAutoMachineType(Dax::EAutoPlug_AttackRange);
    // Cleared so that the check after the transfer sees only the mode that leaving sends.
    m_sent.clear();
    Transfer(20003);
    EXPECT_EQ(PostedIds(), Join(Join(kShown, {379, 384}), {}));
    // Mode 1, the one in force before entering, and not the attack range chosen inside: the mode
    // is saved on entering and not updated afterwards.
    EXPECT_EQ(SentModes(), std::vector<int>{1});
    EXPECT_EQ(m_rules->GetAutoMachineType(), Dax::EAutoPlug_ViewSize);
    ASSERT_NE(m_zones->GetCurZoneObj(), nullptr);
    EXPECT_EQ(m_zones->GetCurZoneObj()->Type(), 0);
    EXPECT_EQ(m_zones->GetCurZoneObj()->GetZoneID(), 1000);

    // An ordinary map touches neither.
    m_sent.clear();
    // Both maps are of type 0, so neither the leaving nor the entering side posts or sends
    // anything.
    Transfer(20004);
    EXPECT_TRUE(PostedIds().empty());
    EXPECT_TRUE(m_sent.empty());
}

TEST_F(ZoneObjectsTest, LeavingWithTheCollapseSwitchOpenAlsoBringsBackTheReminderAndTracker)
{
    // Not used again by name: being alive during the transfers is what adds 395, 452 and 32 to the
    // leaving messages, and the activity list request to what is sent. Without it, leaving this
    // map ends with kShown.
    Dax::CHideBtnLogic collapse;
    Transfer(kBaGuaMap);
    Drain();
    m_sent.clear();
    Transfer(20003);
    EXPECT_EQ(PostedIds(), Join(kBaGuaLeave, Join(kShown, {395, 452, 32})));
    EXPECT_EQ(SentIds(), (std::vector<unsigned int>{MsgId::kActivityListRequest, MsgId::kAutomationRulesSave}));
}

TEST_F(ZoneObjectsTest, TheFloodZoneDropsTheZoneReminderAfterEntering)
{
    Transfer(42124);
    // The full messages are kept, as the payload of the last one is read below; that makes 413
    // coming last part of the check.
    std::vector<entitytest::Posted> posted = Drain();
    std::vector<unsigned int> ids = entitytest::PostedIds(posted);
    EXPECT_EQ(ids, Join(kHidden, {390, 394, 413}));
    EXPECT_EQ(ReadInt(posted.back().payload), 20);
    EXPECT_EQ(m_zones->GetCurZoneObj()->GetZoneID(), 3005);
    EXPECT_NE(dynamic_cast<Dax::CFloodZone*>(m_zones->GetCurZoneObj()), nullptr);

    // A story zone whose zone id is not a timed one posts nothing more.
    Transfer(43001);
    ids = PostedIds();
    // Only 413 is counted, because this batch also holds what leaving the flood zone posted.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 413u), 0);
}

TEST_F(ZoneObjectsTest, EnteringHappensOncePerObject)
{
    // The events are dispatched one by one here, to see what each causes: the start of the change
    // makes the object and posts nothing, the hero's placement enters it, and the end or a second
    // placement adds nothing.
    m_hero->SetMapID(kBaGuaMap);
    CCMapChanged start;
    start.nPhase = 1;
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(start);
    EXPECT_TRUE(PostedIds().empty());
    CRoleEnterMap placed;
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(placed);
    EXPECT_EQ(PostedIds(), Join(kBaGuaEnter, kHidden));
    CCMapChanged end;
    end.nPhase = 2;
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(end);
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(placed);
    EXPECT_TRUE(PostedIds().empty());
    // One entry over the whole sequence: the repeated placement did not force the mode again.
    EXPECT_EQ(SentModes(), std::vector<int>{2});
}

TEST_F(ZoneObjectsTest, LoadingAsksForTheZoneStateAndAnObjectNeverEnteredKeepsThePlayersMode)
{
    // Loading takes the map from the event and makes the zone object, but does not enter it.
    CLoginBeginLoadingGameWorld loading;
    loading.nMapId = 42111;
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(loading);
    EXPECT_EQ(SentIds(), (std::vector<unsigned int>{MsgId::kDungeonActivitySpend, MsgId::kChallengeInfoAsk}));
    ASSERT_NE(m_zones->GetCurZoneObj(), nullptr);
    EXPECT_EQ(m_zones->GetCurZoneObj()->Type(), 7);
    m_sent.clear();

    // Left before it was entered: the show messages go, the mode is not touched.
    m_rules->SetAutoMachineType(Dax::EAutoPlug_AttackRange);
    m_hero->SetMapID(20003);
    CCMapChanged start;
    start.nPhase = 1;
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(start);
    // The show messages do not depend on having entered, but restoring the mode does: none was
    // saved, so the attack range set above must survive.
    EXPECT_EQ(PostedIds(), Join(kShown, {379, 384}));
    EXPECT_TRUE(SentModes().empty());
    EXPECT_EQ(m_rules->GetAutoMachineType(), Dax::EAutoPlug_AttackRange);

    // Map 0 makes no object: loading sends nothing.
    m_sent.clear();
    loading.nMapId = 0;
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(loading);
    EXPECT_TRUE(m_sent.empty());
    EXPECT_EQ(m_zones->GetCurZoneObj(), nullptr);
}

TEST_F(ZoneObjectsTest, WithoutAutoPlayRulesOnlyTheHudChanges)
{
    // Removed before the first transfer, so both entering and leaving run without rules. The HUD
    // messages must be the same as with them.
    m_rules.reset();
    Transfer(kBaGuaMap);
    EXPECT_EQ(PostedIds(), Join(kBaGuaEnter, kHidden));
    Transfer(20003);
    EXPECT_EQ(PostedIds(), Join(kBaGuaLeave, kShown));
    EXPECT_TRUE(SentModes().empty());
}

TEST_F(ZoneObjectsTest, ClearLeavesAnEnteredObjectOnly)
{
    Transfer(kBaGuaMap);
    Drain();
    // Runs the same leaving messages as moving to another map, then drops the object without
    // making a new one.
    m_zones->Clear();
    EXPECT_EQ(PostedIds(), Join(kBaGuaLeave, kShown));
    EXPECT_EQ(m_zones->GetCurZoneObj(), nullptr);
}

}  // namespace

namespace {

TEST_F(ZoneObjectsTest, TheSwordFormationTurnsItsProgressTextsIntoItsEvent)
{
    Heard<CsxjzInfo> progress;
    // The zone of this map has to be the current one, as it is what turns the texts into events.
    // The listener above exists before any text is sent.
    Transfer(42111);
    Drain();
    // Only kind 4010 with sub 1 raises the event. Broken JSON still raises it, with zeros, so
    // listeners cannot tell it from a real count of 0 out of 0.
    const struct {
        int kind, sub;
        const char* json;
        bool raised;
        int kill, max;
    } cases[] = {
        {4010, 1, "{\"kill\":37,\"loop\":2,\"max\":120,\"nextloop\":3,\"zonemodelid\":9}", true, 37, 120},
        {4010, 1, "{\"kill\":", true, 0, 0},  // does not parse: raised with zeros
        {4010, 2, "{\"kill\":1}", false, 0, 0},
        {4011, 1, "{\"kill\":1}", false, 0, 0},
    };
    for (const auto& c : cases) {
        const std::size_t before = progress.seen.size();
        ASSERT_TRUE(Send(MsgId::kZoneText, fixtures::ZoneTextMessage(c.kind, c.sub, c.json)));
        // An ASSERT, so that back() below is not read from an empty list when the event is
        // missing.
        ASSERT_EQ(progress.seen.size(), before + (c.raised ? 1 : 0)) << c.json;
        if (c.raised) {
            EXPECT_EQ(progress.seen.back().nKill, c.kill);
            EXPECT_EQ(progress.seen.back().nMax, c.max);
        }
    }
    // Entry 0 is the event of the first case, the only one whose text carries loop values.
    EXPECT_EQ(progress.seen[0].nLoop, 2);
    EXPECT_EQ(progress.seen[0].nNextLoop, 3);
    EXPECT_EQ(progress.seen[0].nZoneModelId, 9);
}

}  // namespace
