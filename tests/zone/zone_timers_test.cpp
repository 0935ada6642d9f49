// Entries left, opening days and closing times on the server clock (read from the rows
// once, not on every check), the soonest-closing timed zone, and the once-a-second
// timers: the challenge countdown, the flood-zone queue, sweeps and the seven-warrior run.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "Eneity/Role/Role.h"
#include "Message/MsgIds.h"
#include "ZoneKit.h"
#include "alloc/AllocationCounter.h"

namespace {

using namespace zonetest;

fixtures::RaidZoneRecord Used(int zone, int used)
{
    fixtures::RaidZoneRecord r;
    r.zoneId = zone;
    r.used = static_cast<int8_t>(used);
    return r;
}

class ZoneTimesTest : public ZoneTest {
protected:
    std::vector<fixtures::ZoneActivitySpec> Zones() const override
    {
        return {
            Zone(3, "校场", "[*][*][*][*][18:00-20:00]", 1),
            Zone(7, "迷宫", "[*][*][*][*][18:00-20:30]", 1),
            Zone(3002, "八卦阵", "[*][*][*][*][18:00-21:00]", 2),
            Zone(3003, "剑阵", "[*][*][*][w1,w3,w5][18:00-21:00]", 2),
            Zone(3010, "早阵", "[*][*][*][*][17:00-19:00]", 2),
            Zone(3011, "整日", "[*][*][*][*][00:00-23:59]", 2),
            Zone(3012, "坏", "[*][*][*][*]", 2),
            Zone(3013, "周日", "[*][*][*][w7][18:00-21:00]", 2),
            Zone(3014, "乱w", "[*][*][*][w9,wx,w][18:00-21:00]w", 2),
            Zone(3015, "六段", "[*][*][*][w2,w7][18:00-21:00][x]", 2),
            Zone(3016, "错组", "[w3][*][*][w0,w8,w7][18:00-21:00]", 2),
            Zone(1003, "日常三", "[*][*][*][*][00:00-23:59]", 3, 1),
            Zone(3005, "不限", "[*][*][*][*][00:00-23:59]", -1),
            Zone(3004, "梅花", "[*][*][*][*][00:00-23:59]", 3),
            Zone(3017, "长夜", "[*][*][*][*][18:00-999999999:00]", 2),
        };
    }
    void Records(const std::vector<fixtures::RaidZoneRecord>& records)
    {
        ASSERT_TRUE(Send(MsgId::kZoneRecords, fixtures::ZoneRecordsMessage(records)));
        Drain();
    }
};

TEST_F(ZoneTimesTest, ClosingTimesOnTheServerClock)
{
    const struct {
        int zone;
        unsigned long long at;
        int want;
    } cases[] = {
        {3002, kSunday1800, 3 * 3600},
        {3002, kSunday1800 + 179 * kMinute, 60},  // 20:59
        {3002, kSunday1800 + 180 * kMinute, 0},   // 21:00: the closing minute counts closed
        {3002, kSunday1800 - kMinute, 0},         // 17:59
        {3003, kSunday1800, 0},                   // w1,w3,w5 on a Sunday
        {3003, kSunday1800 + 24 * 60 * kMinute, 3 * 3600},  // Monday
        {3013, kSunday1800, 3 * 3600},            // w7 is Sunday
        {3011, kSunday1800, -1},                  // the whole day
        {3012, kSunday1800, 0},                   // four parts only
        {4242, kSunday1800, -1},                  // no row
        {3017, kSunday1800, std::numeric_limits<int>::max()},  // an hour no day reaches
    };
    for (const auto& c : cases) {
        Now() = c.at;
        EXPECT_EQ(m_zones->GetEndingUTC(c.zone), c.want) << c.zone << " at " << c.at;
    }
    Now() = kSunday1800;
    EXPECT_TRUE(m_zones->IsZoneActivityOpen(3011));
    EXPECT_FALSE(m_zones->IsZoneActivityOpen(3003));
}

TEST_F(ZoneTimesTest, OpeningDaysReadOnlyTheDigitsOneToSeven)
{
    // Only a "w" with 1 to 7 in the week group of a five-group text names a day; any
    // other "w" (another group, a digit of no weekday, the text's last character) would
    // make a day that never comes or read past the text.
    const struct {
        int zone;
        bool today;
        std::vector<int> days;
    } cases[] = {
        {3003, false, {1, 3, 5}}, {3013, true, {7}}, {3002, true, {}}, {3014, true, {}},
        {3015, true, {}}, {3016, true, {7}}, {4242, true, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(m_zones->IsOpeningToday(c.zone), c.today) << c.zone;
        std::vector<int> days = {99};
        unsigned char h1 = 9, m1 = 9, h2 = 9;
        m_zones->GetOpeningTime(c.zone, days, h1, m1, h2, 0);
        if (c.zone != 4242) {
            EXPECT_EQ(days, c.days) << c.zone;
        }
    }
    std::vector<int> days;
    unsigned char h1 = 0, m1 = 0, h2 = 0;
    EXPECT_EQ(m_zones->GetOpeningTime(3002, days, h1, m1, h2, 0), 4);
    EXPECT_EQ(h1, 18);
    EXPECT_EQ(m1, 0);
    EXPECT_EQ(h2, 21);
    // The daily window is read from the last "[" whatever comes before it.
    h1 = m1 = h2 = 0;
    EXPECT_EQ(m_zones->GetOpeningTime(3014, days, h1, m1, h2, 0), 4);
    EXPECT_EQ(h1, 18);
    EXPECT_EQ(h2, 21);
    h1 = m1 = h2 = 9;
    EXPECT_EQ(m_zones->GetOpeningTime(3015, days, h1, m1, h2, 0), 0);
    EXPECT_EQ(h1, 0);
    EXPECT_EQ(m1, 0);
    EXPECT_EQ(h2, 0);
    // No row: the outputs stay as they were.
    h1 = 7;
    EXPECT_EQ(m_zones->GetOpeningTime(4242, days, h1, m1, h2, 0), 0);
    EXPECT_EQ(h1, 7);
}

TEST_F(ZoneTimesTest, TheOpeningChecksOfEveryRoundAllocateNothing)
{
    // The opening notice and the reminder round ask these again and again, for every
    // timed zone; a row whose time cannot be read is reported, which may allocate.
    const int zones[] = {3, 7, 3002, 3003, 3010, 3011, 3013, 3014, 1003, 4242};
    for (unsigned long long at : {kSunday1800, kSunday1800 + 24 * 60 * kMinute}) {
        Now() = at;
        long made = 0;
        for (int zone : zones) {
            const long before = t_allocations;
            m_zones->GetEndingUTC(zone);
            m_zones->IsOpeningToday(zone);
            made += t_allocations - before;
        }
        EXPECT_EQ(made, 0) << "at " << at;
    }
}

TEST_F(ZoneTimesTest, EntriesLeft)
{
    Dax::CZoneManager& z = *m_zones;
    EXPECT_EQ(z.GetResidualFightTimes(4242), -1);
    EXPECT_EQ(z.GetResidualFightTimes(3005), -1);  // not counted
    EXPECT_EQ(z.GetResidualFightTimes(7), 1);
    EXPECT_EQ(z.GetResidualFightTimes(3), 0);      // no challenge information yet
    EXPECT_EQ(z.GetResidualFightTimes(1003), 0);   // a daily zone without its record
    EXPECT_EQ(z.GetResidualFightTimes(3002), 0);
    Records({Used(1003, 1), Used(3002, 1), Used(3010, 5)});
    EXPECT_EQ(z.GetResidualFightTimes(1003), 2);
    EXPECT_EQ(z.GetResidualFightTimes(3002), 1);
    EXPECT_EQ(z.GetResidualFightTimes(3010), 0);
    // Zone 3004 counts its entries on the team record, whose count may be any int.
    const struct {
        int used;
        int want;
    } team[] = {{1, 2}, {3, 0}, {-2, 5}, {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}};
    for (const auto& c : team) {
        fixtures::ZoneTeamRecord r;
        r.zoneId = 3004;
        r.used = c.used;
        ASSERT_TRUE(Send(MsgId::kZoneTeamRecords, fixtures::ZoneTeamRecordsMessage({r})));
        Drain();
        EXPECT_EQ(z.GetResidualFightTimes(3004), c.want) << c.used;
    }
}

TEST_F(ZoneTimesTest, SoonestClosingTimedZone)
{
    // Zone 3 open until 20:00 without entries left and 3002 until 21:00: none.
    EXPECT_EQ(m_zones->GetWillEndCycleZoneID(1), 0);
    Records({Used(3002, 0)});
    EXPECT_EQ(m_zones->GetWillEndCycleZoneID(1), 0) << "zone 3's bound stands without its entries";
    // 3010 with entries closes at 19:00, before zone 3's bound of 20:00.
    Records({Used(3010, 0)});
    EXPECT_EQ(m_zones->GetWillEndCycleZoneID(1), 3010);
    Now() = kSunday1800 + 121 * kMinute;  // 20:01: zone 3 closed, no bound
    EXPECT_EQ(m_zones->GetWillEndCycleZoneID(1), 3002);
    Now() = kSunday1800 + 30 * kMinute;
    EXPECT_EQ(m_zones->GetWillEndCycleZoneID(2), 0);
    EXPECT_EQ(m_zones->GetWillEndCycleZoneID(0), 0) << "the daily zone is open all day";
}

class ZoneTickTest : public ZoneTest {};

TEST_F(ZoneTickTest, OneTickPerFrameAtMost)
{
    Heard<CUpdateTime> times;
    ASSERT_TRUE(Send(MsgId::kZoneAutoBegin, fixtures::ZoneAutoBeginMessage(4, 3002)));
    EXPECT_EQ(m_zones->GetChallengeID(), 3002);
    m_zones->Update(2.5f);
    ASSERT_EQ(times.seen.size(), 1u);
    EXPECT_EQ(times.seen[0].nRemaining, 3);
    EXPECT_FLOAT_EQ(times.seen[0].fPercent, 25.0f);
    m_zones->Update(0.0f);  // 1.5 s still held: the next tick
    ASSERT_EQ(times.seen.size(), 2u);
    EXPECT_FLOAT_EQ(times.seen[1].fPercent, 50.0f);
    m_zones->Update(0.4f);
    EXPECT_EQ(times.seen.size(), 2u);
}

TEST_F(ZoneTickTest, TheLastSecondClosesTheCountdownAndSkipsTheOtherTimers)
{
    Heard<CUpdateTime> times;
    Heard<CFloodZoneUpdateTime> flood;
    ASSERT_TRUE(Send(MsgId::kZoneAutoBegin, fixtures::ZoneAutoBeginMessage(1, 3002)));
    m_zones->SetRegisterFloodZoneID(1);
    Drain();
    m_zones->Update(1.01f);
    EXPECT_EQ(PostedIds(), std::vector<unsigned int>{386});
    EXPECT_TRUE(times.seen.empty());
    EXPECT_TRUE(flood.seen.empty());
    EXPECT_EQ(m_zones->GetChallengeID(), 0);
    m_zones->Update(1.01f);
    EXPECT_EQ(flood.seen.size(), 1u);
}

TEST_F(ZoneTickTest, TheFloodQueueGoesBackToNoneFiveTicksAfterAMatch)
{
    Heard<CFloodZoneUpdateTime> flood;
    m_zones->SetRegisterFloodZoneID(1);
    m_zones->Update(1.01f);
    ASSERT_EQ(flood.seen.size(), 1u);
    EXPECT_EQ(flood.seen[0].cState, 1);
    ASSERT_TRUE(Send(MsgId::kFloodZoneApply, fixtures::FloodApplyMessage({"甲"}, {3}, 2)));
    EXPECT_EQ(PostedIds(), std::vector<unsigned int>{393});
    EXPECT_EQ(m_zones->GetFloodZoneState(), 2);
    ASSERT_NE(m_zones->GetFloodZoneAdapterInfo(), nullptr);
    EXPECT_EQ(m_zones->GetFloodZoneAdapterInfo()->vecNames, std::vector<std::string>{"甲"});
    for (int tick = 1; tick <= 5; ++tick) {
        m_zones->Update(1.01f);
        EXPECT_EQ(m_zones->GetFloodZoneState(), 2) << tick;
    }
    m_zones->Update(1.01f);
    EXPECT_EQ(m_zones->GetFloodZoneState(), 0);
    EXPECT_EQ(m_zones->GetFloodZoneSeconds(), 0);
    EXPECT_EQ(flood.seen.size(), 6u);  // one queued, five matched
    EXPECT_EQ(flood.seen.back().cState, 2);
    EXPECT_EQ(flood.seen.back().nSeconds, 5);
}

TEST_F(ZoneTickTest, SweepsAndTheSevenWarriorRun)
{
    Heard<CzoneBegeinSaodang> begin;
    Heard<CzoneEndSaodang> end;
    Heard<CzoneSaodangTime> sweep;
    Heard<CQiYaoTime> run;
    Heard<CzoneAutoBegin> autoBegin;
    ASSERT_TRUE(Send(MsgId::kZoneSaodangBegin, fixtures::ZoneSaodangBeginMessage(60, 10, 3, 1)));
    std::vector<entitytest::Posted> posted = Drain();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].id, 411u);
    EXPECT_EQ(ReadInt(posted[0].payload), 34);
    EXPECT_EQ(std::string(posted[0].payload.begin() + 8, posted[0].payload.end()), "扫荡奖励3份");
    ASSERT_EQ(begin.seen.size(), 1u);
    EXPECT_EQ(begin.seen[0].cType, 1);
    EXPECT_EQ(begin.seen[0].nRewardCount, 3);
    EXPECT_EQ(m_zones->GetZoneSaodangType(), 1);

    // A one-key run whose total does not exceed its elapsed seconds changes nothing.
    ASSERT_TRUE(Send(MsgId::kZoneSaodangBegin, fixtures::ZoneSaodangBeginMessage(5, 5, 0, 4)));
    EXPECT_EQ(begin.seen.size(), 1u);
    ASSERT_TRUE(Send(MsgId::kZoneAutoBegin, fixtures::ZoneAutoBeginMessage(2, 4003)));
    ASSERT_EQ(autoBegin.seen.size(), 1u);
    EXPECT_EQ(autoBegin.seen[0].cType, 4);
    EXPECT_EQ(m_zones->GetQiYaoAutoId(), 4003);
    EXPECT_EQ(m_zones->GetChallengeID(), 0);

    m_zones->Update(1.01f);
    m_zones->Update(1.01f);
    ASSERT_EQ(sweep.seen.size(), 2u);
    EXPECT_EQ(sweep.seen[1].nElapsed, 12);
    ASSERT_EQ(run.seen.size(), 2u);
    EXPECT_EQ(run.seen[0].nElapsed, 1);
    EXPECT_EQ(run.seen[1].nElapsed, 0) << "the final tick carries (0, 0)";
    EXPECT_EQ(run.seen[1].nTotal, 0);

    // Success 0 changes nothing; success ends the sweep.
    ASSERT_TRUE(Send(MsgId::kZoneSaodangEnd, fixtures::ZoneSaodangEndMessage(1, 0, 1)));
    EXPECT_TRUE(end.seen.empty());
    ASSERT_TRUE(Send(MsgId::kZoneSaodangEnd, fixtures::ZoneSaodangEndMessage(9, 1, 1)));
    ASSERT_EQ(end.seen.size(), 1u);
    EXPECT_EQ(end.seen[0].nValue, 9);
    EXPECT_EQ(m_zones->GetZoneSaodangType(), 2);
    m_zones->Update(1.01f);
    EXPECT_EQ(sweep.seen.size(), 2u);

    // The end of a one-key run asks for the seven-warrior reward.
    ASSERT_TRUE(Send(MsgId::kZoneSaodangBegin, fixtures::ZoneSaodangBeginMessage(30, 0, 0, 4)));
    EXPECT_EQ(m_zones->GetQiYaoOneKeyType(), 1);
    ASSERT_TRUE(Send(MsgId::kZoneSaodangEnd, fixtures::ZoneSaodangEndMessage(1, 1, 4)));
    EXPECT_EQ(m_zones->GetQiYaoOneKeyType(), 0);
    ASSERT_EQ(m_sent.size(), 1u);
    EXPECT_EQ(m_sent[0].id, MsgId::kZoneRewardAsk);
    EXPECT_EQ(m_sent[0].payload, (std::vector<unsigned char>{0, 0, 0, 4}));

    // A sweep the server starts at the largest elapsed count keeps ticking there.
    const int most = std::numeric_limits<int>::max();
    ASSERT_TRUE(Send(MsgId::kZoneSaodangBegin, fixtures::ZoneSaodangBeginMessage(most, most, 1, 1)));
    Drain();
    sweep.seen.clear();
    m_zones->Update(1.01f);
    ASSERT_EQ(sweep.seen.size(), 1u);
    EXPECT_EQ(sweep.seen[0].nElapsed, most);
}

}  // namespace
