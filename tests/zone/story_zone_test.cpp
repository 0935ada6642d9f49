// The story-zone object in the running client: entering its map opens the clock, the
// monster HUD and the countdown with the zone's id and starts auto-fight again a tenth of
// a second of frame time later; the zone record and the monster goals follow the server's
// messages, each read whole (a cut one changes nothing); the finish stops the clock and
// auto-fight; only this zone's reward display asks to leave.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Eneity/Role/Role.h"
#include "ZoneTypeKit.h"

namespace {

using namespace zonetype;
using fixtures::Bytes;
using fixtures::ZoneGoalRecord;
using fixtures::ZoneTypeCut;

// Fixture for two kinds of test. Some move the hero to the story map and check the zone object the
// client itself made, reached through Zone(). Others build their own Dax::ScenarioZone and feed it
// through Give, so each payload, cut or whole, arrives with no map change in between.
class StoryZone : public ZoneTypeTest {
protected:
    // A zone object of its own, given messages directly as the zone manager hands them.
    static int Give(Dax::ScenarioZone& zone, unsigned int id, const Bytes& payload)
    {
        // An empty payload goes in as a null pointer with size 0, because data() of an empty
        // vector need not be null. The handler's result is passed back, but the tests below judge
        // by the zone's state or by what it posted.
        return zone.MsgProc(id, payload.empty() ? nullptr : payload.data(), static_cast<unsigned int>(payload.size()));
    }
    static std::vector<std::vector<int>> Goals(const Dax::ScenarioZone& zone)
    {
        // Flattens each goal into a row of key, monster, killed and required, so a whole goal
        // table compares with one EXPECT_EQ. Rows come in the iteration order of GetGoals, and
        // expected tables must list them in that order too. The key is kept beside the monster id
        // to show that the two agree.
        std::vector<std::vector<int>> out;
        for (const auto& g : zone.GetGoals())
            out.push_back({g.first, g.second->nMonsterId, g.second->nKilled, g.second->nRequired});
        return out;
    }
};

TEST_F(StoryZone, EnteringPostsTheThreeWindowsWithTheZoneIdAndRestartsAutoFightATenthLater)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // Auto-fight has to be running before the transfer; otherwise neither the switch-off on entry
    // nor the later restart could be seen.
    Hero()->EnableAutoFight(true, 0);
    ASSERT_TRUE(Hero()->IsOpenAutoFight());
    // Drops what was handled while entering the world, so the list taken after the transfer starts
    // from here.
    TakeHandled();
    // Frames of a millisecond: the entry is known to within a few of them.
    ASSERT_NO_FATAL_FAILURE(TransferTo(kStoryMap, 0.001f));
    ASSERT_NE(Zone(), nullptr);
    EXPECT_EQ(Zone()->GetZoneID(), kZone);
    // Keeps only the three opening messages, in the order they were handled. Comparing the whole
    // vector then checks order, payload and that none was posted twice, while unrelated messages
    // of the transfer are ignored.
    std::vector<std::pair<unsigned int, std::string>> opened;
    for (const hudtest::Handled& h : TakeHandled())
        if (h.id == MsgId::kZoneClockOpen || h.id == MsgId::kStoryMonsterHudOpen || h.id == MsgId::kZoneCountdownOpen)
            opened.push_back({h.id, h.payload});
    const std::string zoneId = loopback::BE32(kZone);
    EXPECT_EQ(opened, (std::vector<std::pair<unsigned int, std::string>>{{MsgId::kZoneClockOpen, zoneId},
                                                                          {MsgId::kStoryMonsterHudOpen, zoneId},
                                                                          {MsgId::kZoneCountdownOpen, zoneId}}));
    EXPECT_FALSE(Hero()->IsOpenAutoFight()) << "entering turns the running auto-fight off";
    // The two steps bracket the delay: 0.08 s plus the few milliseconds since entry is still under
    // 0.1 s, and the next 0.03 s brings the sum to at least 0.11 s. With a coarse frame step
    // during the transfer the first check could already be past the limit.
    Frames(1, 0.08f);
    EXPECT_FALSE(Hero()->IsOpenAutoFight()) << "not before a tenth of a second";
    Frames(1, 0.03f);
    EXPECT_TRUE(Hero()->IsOpenAutoFight()) << "about a tenth of a second after entering";
    Frames(1);
    EXPECT_NE(Window(kHud), nullptr);
    EXPECT_NE(Window(kClock), nullptr);
}

TEST_F(StoryZone, OnlyThisZonesRewardDisplaySendsTheLeaveRequestOnce)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(TransferTo(kStoryMap));
    // The foreign id goes first and differs by one. If it were accepted, its request would already
    // be on the way before the matching one, and the count below would not be 1.
    ASSERT_NO_FATAL_FAILURE(Client(MsgId::kFloodZoneRewardClosed, loopback::BE32(kZone + 1)));
    ASSERT_NO_FATAL_FAILURE(Client(MsgId::kFloodZoneRewardClosed, loopback::BE32(kZone)));
    const std::vector<loopback::ReceivedFrame> leaves = AtServer(MsgId::kLeaveZoneRequest, 1);
    ASSERT_EQ(leaves.size(), 1u) << "another zone's id sends nothing";
    EXPECT_TRUE(leaves[0].payload.empty()) << "the id alone";
}

TEST_F(StoryZone, LeavingClosesTheWindowsItOpenedInOrder)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(TransferTo(kStoryMap));
    Frames(2);
    TakeHandled();
    // Switched on again after entry, so that finding it off at the end is the work of leaving the
    // map.
    Hero()->EnableAutoFight(true, 0);
    ServerSends(MsgId::kHeroTransferStart, std::string("\x01", 1) + loopback::BE32(hudtest::kMapId));
    ServerSends(MsgId::kHeroTransferEnd, Str(fixtures::ByteWriter().I32(1).I16(300).I16(300).bytes()));
    // The countdown's close is the last of the four expected below, so once it has been handled
    // the other three must have been as well.
    ASSERT_TRUE(FramesUntil([&] { return HandledCount(MsgId::kZoneCountdownClose) > 0; }));
    // Four closes answer three opens: the reward cards are closed on leaving too, although entry
    // does not open them.
    EXPECT_EQ(TakeHandledOf({MsgId::kZoneClockClose, MsgId::kStoryMonsterHudClose, MsgId::kZoneRewardCardsClose,
                             MsgId::kZoneCountdownClose}),
              (std::vector<unsigned int>{MsgId::kZoneClockClose, MsgId::kStoryMonsterHudClose,
                                         MsgId::kZoneRewardCardsClose, MsgId::kZoneCountdownClose}));
    EXPECT_FALSE(Hero()->IsOpenAutoFight());
    // The windows are looked up one frame after the close messages were handled.
    Frames(1);
    EXPECT_EQ(Window(kHud), nullptr);
    EXPECT_EQ(Window(kClock), nullptr);
}

TEST_F(StoryZone, TheGoalsFollowTheServersMessages)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Dax::ScenarioZone zone;
    zone._SetZoneID(kZone);
    using fixtures::StoryZoneGoalMessage;
    using fixtures::StoryZoneGoalsMessage;
    using fixtures::StoryZoneKillMessage;
    const Bytes goals = StoryZoneGoalsMessage({{kMonster, 5}, {kBoss, 1}});
    // The steps run on one zone and build on each other, so each expected table is the state left
    // by the steps before it, and moving a row changes those after it. Dropped messages must leave
    // no partial trace: the list cut in its second goal has a complete first goal of 7, yet the
    // monster stays at 3 of 5. A goals message merges by monster: sending 6 and then 8 for one
    // monster leaves 0 of 8 and does not touch the boss.
    const struct {
        const char* what;
        unsigned int id;
        Bytes payload;
        std::vector<std::vector<int>> after;  // key, monster, killed, required
    } steps[] = {
        {"a kill before any goal", MsgId::kStoryZoneKill, StoryZoneKillMessage(kMonster, 2), {}},
        {"two goals", MsgId::kStoryZoneGoals, goals, {{kMonster, kMonster, 0, 5}, {kBoss, kBoss, 0, 1}}},
        {"a kill of a goal", MsgId::kStoryZoneKill, StoryZoneKillMessage(kMonster, 3),
         {{kMonster, kMonster, 3, 5}, {kBoss, kBoss, 0, 1}}},
        {"a kill without a goal", MsgId::kStoryZoneKill, StoryZoneKillMessage(kStranger, 9),
         {{kMonster, kMonster, 3, 5}, {kBoss, kBoss, 0, 1}}},
        {"count 0 keeps the goals", MsgId::kStoryZoneGoals, StoryZoneGoalsMessage({}),
         {{kMonster, kMonster, 3, 5}, {kBoss, kBoss, 0, 1}}},
        {"a negative count reads none", MsgId::kStoryZoneGoals, StoryZoneGoalsMessage({}, -2),
         {{kMonster, kMonster, 3, 5}, {kBoss, kBoss, 0, 1}}},
        {"a list cut in its second goal", MsgId::kStoryZoneGoals,
         ZoneTypeCut(StoryZoneGoalsMessage({{kMonster, 7}, {kStranger, 2}}), 21 + 2 + 8 + 5),
         {{kMonster, kMonster, 3, 5}, {kBoss, kBoss, 0, 1}}},
        {"a count beyond the list", MsgId::kStoryZoneGoals, StoryZoneGoalsMessage({{kStranger, 2}}, 2),
         {{kMonster, kMonster, 3, 5}, {kBoss, kBoss, 0, 1}}},
        {"a cut kill", MsgId::kStoryZoneKill, ZoneTypeCut(StoryZoneKillMessage(kBoss, 1), 24),
         {{kMonster, kMonster, 3, 5}, {kBoss, kBoss, 0, 1}}},
        {"an empty payload", MsgId::kStoryZoneGoals, Bytes(), {{kMonster, kMonster, 3, 5}, {kBoss, kBoss, 0, 1}}},
        {"the same monster twice keeps the later, killed back to 0", MsgId::kStoryZoneGoals,
         StoryZoneGoalsMessage({{kMonster, 6}, {kMonster, 8}}), {{kMonster, kMonster, 0, 8}, {kBoss, kBoss, 0, 1}}},
        {"a boss kill", MsgId::kStoryZoneKill, StoryZoneKillMessage(kBoss, 1),
         {{kMonster, kMonster, 0, 8}, {kBoss, kBoss, 1, 1}}},
        {"one goal replaces, killed back to 0", MsgId::kStoryZoneGoal, StoryZoneGoalMessage({kBoss, 2}),
         {{kMonster, kMonster, 0, 8}, {kBoss, kBoss, 0, 2}}},
        {"one new goal", MsgId::kStoryZoneGoal, StoryZoneGoalMessage({kStranger, 4}),
         {{kMonster, kMonster, 0, 8}, {kBoss, kBoss, 0, 2}, {kStranger, kStranger, 0, 4}}},
        {"a cut goal", MsgId::kStoryZoneGoal, ZoneTypeCut(StoryZoneGoalMessage({kStranger, 1}), 7),
         {{kMonster, kMonster, 0, 8}, {kBoss, kBoss, 0, 2}, {kStranger, kStranger, 0, 4}}},
    };
    for (const auto& s : steps) {
        Give(zone, s.id, s.payload);
        EXPECT_EQ(Goals(zone), s.after) << s.what;
    }
    // The lookup by monster id must agree with the table: the boss needs 2 since the single-goal
    // message replaced its 1, and an id with no goal gives null.
    ASSERT_NE(zone.GetZoneMonstrInfo(kBoss), nullptr);
    EXPECT_EQ(zone.GetZoneMonstrInfo(kBoss)->nRequired, 2);
    EXPECT_EQ(zone.GetZoneMonstrInfo(7), nullptr);
}

TEST_F(StoryZone, ASecondRecordReplacesTheFirstAndACutOneIsDropped)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Dax::ScenarioZone zone;
    fixtures::RaidZoneRecord first = fixtures::RaidZoneRecord();
    first.zoneId = kZone;
    first.bestTime = 95;
    first.stars = 2;
    fixtures::RaidZoneRecord second = first;
    // The second record differs in best time, which tells the two apart below; zone id and stars
    // are the same in both.
    second.bestTime = 61;
    second.kept = "第二";
    EXPECT_EQ(zone.GetZoneRecord(), nullptr);
    // Best time 0 can stand for no record because both records have a nonzero one. The first three
    // payloads must leave the zone without a record, even the one cut at 33 that already reaches
    // into the trailing values. The last is cut from the first record, so 61 staying in place
    // shows that it changed nothing.
    const struct {
        const char* what;
        Bytes payload;
        int bestTime;  // 0: no record
    } steps[] = {
        {"empty", Bytes(), 0},
        {"without its two trailing values", ZoneTypeCut(fixtures::StoryZoneRecordMessage(first), 29), 0},
        {"cut in its trailing values", ZoneTypeCut(fixtures::StoryZoneRecordMessage(first), 33), 0},
        {"the first", fixtures::StoryZoneRecordMessage(first), 95},
        {"the second", fixtures::StoryZoneRecordMessage(second), 61},
        {"a cut third", ZoneTypeCut(fixtures::StoryZoneRecordMessage(first), 10), 61},
    };
    for (const auto& s : steps) {
        Give(zone, MsgId::kStoryZoneRecord, s.payload);
        const Dax::RaidZoneInfo* record = zone.GetZoneRecord();
        EXPECT_EQ(record ? record->nBestTime : 0, s.bestTime) << s.what;
    }
    ASSERT_NE(zone.GetZoneRecord(), nullptr);
    EXPECT_EQ(zone.GetZoneRecord()->nZoneId, kZone);
    EXPECT_EQ(zone.GetZoneRecord()->cStars, 2);
}

TEST_F(StoryZone, TheFinishStopsTheClockAndAutoFightAndTheElapsedTimeSetsIt)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    BusRecord bus;
    // Recording starts before the zone gets its first message, so bus.stops and bus.passes count
    // from zero.
    bus.Start();
    Dax::ScenarioZone zone;
    zone._SetZoneID(kZone);
    const Bytes finish = fixtures::ZoneRewardItemsMessage({}, 0, kZone);

    // Off already: the finish only stops the clock.
    ASSERT_FALSE(Hero()->IsOpenAutoFight());
    Give(zone, MsgId::kZoneRewardItems, finish);
    ASSERT_EQ(bus.stops.size(), 1u);
    EXPECT_TRUE(bus.stops[0].stop);
    EXPECT_EQ(bus.stops[0].seconds, 0);
    EXPECT_FALSE(Hero()->IsOpenAutoFight());

    // Turned on so that the empty payload has something it could wrongly switch off, and the whole
    // finish after it something to stop.
    Hero()->EnableAutoFight(true, 0);
    Give(zone, MsgId::kZoneRewardItems, Bytes());
    EXPECT_TRUE(Hero()->IsOpenAutoFight()) << "an empty payload is ignored";
    Give(zone, MsgId::kZoneRewardItems, finish);
    EXPECT_FALSE(Hero()->IsOpenAutoFight());
    // A repeated finish posts another clock stop; the empty payload between them added none.
    EXPECT_EQ(bus.stops.size(), 2u);

    // An elapsed time uses the same clock record as the finish, but with stop false and the
    // seconds filled in. The whole message adds the third entry with 125; the cut one must not add
    // a fourth.
    Give(zone, MsgId::kZoneCountdownRestart, fixtures::StoryZoneElapsedMessage(125));
    Give(zone, MsgId::kZoneCountdownRestart, ZoneTypeCut(fixtures::StoryZoneElapsedMessage(7), 6));
    ASSERT_EQ(bus.stops.size(), 3u) << "a cut elapsed time is dropped";
    EXPECT_FALSE(bus.stops[2].stop);
    EXPECT_EQ(bus.stops[2].seconds, 125);

    // Still 0 after two finishes: the finish does not count as a pass, only the message below
    // does.
    EXPECT_EQ(bus.passes, 0);
    Give(zone, MsgId::kStoryZonePassed, fixtures::ByteWriter().I32(1).bytes());
    EXPECT_EQ(bus.passes, 1);
}

TEST_F(StoryZone, TheGoalsReachTheZoneThroughTheManagerOnItsMap)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(TransferTo(kStoryMap));
    // Here the messages travel from the server to the zone the client holds for this map. The
    // goals must come before the kill, since a kill without a matching goal is ignored; 1 of 4
    // then shows that both arrived in order.
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kStoryZoneGoals, fixtures::StoryZoneGoalsMessage({{kMonster, 4}})));
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kStoryZoneKill, fixtures::StoryZoneKillMessage(kMonster, 1)));
    fixtures::RaidZoneRecord record;
    record.zoneId = kZone;
    record.bestTime = 300;
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kStoryZoneRecord, fixtures::StoryZoneRecordMessage(record)));
    ASSERT_NE(Zone(), nullptr);
    const Dax::ZoneMonstrInfo* goal = Zone()->GetZoneMonstrInfo(kMonster);
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(goal->nKilled, 1);
    EXPECT_EQ(goal->nRequired, 4);
    ASSERT_NE(Zone()->GetZoneRecord(), nullptr);
    EXPECT_EQ(Zone()->GetZoneRecord()->nBestTime, 300);
}

} // namespace
