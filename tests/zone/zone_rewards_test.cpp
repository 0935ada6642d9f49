// Rewards of finished zones (one display at a time, the rest queued and fetched one by
// one), the pending sweep rewards and their to-do entry, the team-zone invitation
// relayed to the hub, and the zone-opening notices.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "Message/MsgIds.h"
#include "ZoneKit.h"

namespace {

using namespace zonetest;
using fixtures::Bytes;

class ZoneRewardsTest : public ZoneTest {
protected:
    // Posted ids without the to-do reminders the reminder check keeps in step.
    std::vector<entitytest::Posted> Shown()
    {
        // Drain() takes everything posted so far, the reminders left out below included. A second
        // call therefore returns only what was posted in between.
        std::vector<entitytest::Posted> out;
        for (entitytest::Posted& p : Drain())
            if (p.id != MsgId::kPresageAdd && p.id != MsgId::kPresageText && p.id != MsgId::kPresageDel)
                out.push_back(p);
        return out;
    }
    static Bytes Reward(int zone, uint8_t kind = 0)
    {
        // One item is enough here. The tests vary only the kind, where 1 marks a daily sweep, and
        // the zone.
        fixtures::ZoneItemRecord item;
        item.templateId = 501;
        return fixtures::ZoneRewardItemsMessage({item}, kind, zone, 2, 7);
    }
    static Bytes Int(int v) { return fixtures::ByteWriter().I32(v).bytes(); }
};

TEST_F(ZoneRewardsTest, OneDisplayAtATimeAndTheQueueFetchedOnClose)
{
    Heard<CZoneFinish> finished;
    const Bytes first = Reward(3002);
    ASSERT_TRUE(Send(MsgId::kZoneRewardItems, first));
    std::vector<entitytest::Posted> shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].id, 378u);
    // The display gets the server's message byte for byte, so whoever handles 378 reads the same
    // layout as the manager.
    EXPECT_EQ(shown[0].payload, std::vector<char>(first.begin(), first.end()));
    EXPECT_EQ(m_zones->GetRewardShowZoneID(), 3002);
    EXPECT_EQ(finished.seen.size(), 1u);

    // A second zone's rewards while the display is open: queued, nothing shown.
    ASSERT_TRUE(Send(MsgId::kZoneRewardItems, Reward(3003)));
    EXPECT_TRUE(Shown().empty());
    ASSERT_EQ(m_zones->GetPendingRewards().size(), 1u);
    EXPECT_EQ(m_zones->GetPendingRewards()[0].nZoneId, 3003);
    EXPECT_EQ(m_zones->GetPendingRewards()[0].nCount, 1);
    ASSERT_TRUE(Send(MsgId::kZoneRewardItems, Reward(3003)));
    // A second reward for the same zone raises the count of its entry from 1 to 2 and adds no
    // entry, so the queue holds one entry for 3003.
    EXPECT_EQ(m_zones->GetPendingRewards()[0].nCount, 2);

    // The display closes: the next queued reward is asked for.
    ASSERT_TRUE(Send(MsgId::kFloodZoneRewardClosed, Int(3002)));
    EXPECT_EQ(m_zones->GetRewardShowZoneID(), 0);
    ASSERT_EQ(m_sent.size(), 1u);
    EXPECT_EQ(m_sent[0].id, MsgId::kZoneRewardRequest);
    // The request is a zero byte followed by the zone as four bytes, high byte first: 0x0BBB is 11
    // * 256 + 187 = 3003, the queued zone and not the one just closed.
    EXPECT_EQ(m_sent[0].payload, (std::vector<unsigned char>{0, 0, 0, 0x0B, 0xBB}));
}

TEST_F(ZoneRewardsTest, RewardMessagesAndWhatTheyCause)
{
    const struct {
        const char* name;
        int zoneType;  // -1: no zone object
        unsigned int id;
        Bytes payload;
        std::vector<unsigned int> posted;
        std::vector<unsigned int> sent;
        // The zone whose display is open after the message, or 0 for none. The loop also uses it
        // to decide whether there is a display to close.
        int showing;
    } cases[] = {
        {"a seven-warrior zone shows no cards", 0, MsgId::kZoneRewardItems, Reward(4003), {380}, {128214}, 4003},
        {"a daily sweep reward shows nothing", 0, MsgId::kZoneRewardItems, Reward(1002, 1), {}, {}, 0},
        {"a daily zone's own reward shows", -1, MsgId::kZoneRewardItems, Reward(1002, 0), {378}, {}, 1002},
        {"the invitation goes to the hub", 0, MsgId::kZoneTeamInviteServ,
         fixtures::ZoneTeamInviteMessage(77, "张飞", 3002, 30, 60), {475}, {}, 0},
        {"an answer goes to the hub", 0, MsgId::kZoneTeamAnswerServ, fixtures::ZoneTeamAnswerMessage(1, 78, 3002),
         {477}, {}, 0},
        {"an opened zone is announced", 0, MsgId::kZoneOpened, fixtures::ZoneOpenedMessage(3002), {526, 528, 529},
         {}, 0},
        {"an unknown zone is not", 0, MsgId::kZoneOpened, fixtures::ZoneOpenedMessage(4242), {}, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_zones->SetCurZoneObj(c.zoneType < 0 ? nullptr : new Dax::CZoneBase(c.zoneType));
        // Emptied only after the zone object is set, so that neither the change of object nor the
        // previous row counts towards this one.
        Drain();
        m_sent.clear();
        ASSERT_TRUE(Send(c.id, c.payload));
        std::vector<entitytest::Posted> shown = Shown();
        EXPECT_EQ(entitytest::PostedIds(shown), c.posted);
        EXPECT_EQ(SentIds(), c.sent);
        EXPECT_EQ(m_zones->GetRewardShowZoneID(), c.showing);
        // The relayed messages carry the server's bytes unchanged.
        if (c.id == MsgId::kZoneTeamInviteServ || c.id == MsgId::kZoneTeamAnswerServ) {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].payload, std::vector<char>(c.payload.begin(), c.payload.end()));
        }
        if (c.showing != 0) {
            // An open display would make the next rewards queue up. Were 4003 left open by the
            // first row, the reward of 1002 in the third would post no 378.
            ASSERT_TRUE(Send(MsgId::kFloodZoneRewardClosed, Int(c.showing)));
        }
        // Closing can cause posts of its own, which must not run into the next row.
        Drain();
    }
}

TEST_F(ZoneRewardsTest, ASweepRewardEndsARunningCountdown)
{
    ASSERT_TRUE(Send(MsgId::kZoneAutoBegin, fixtures::ZoneAutoBeginMessage(30, 3002)));
    // The countdown belongs to 3002 and the sweep reward to 1002, so the kind of the reward ends
    // it, not a matching zone.
    ASSERT_TRUE(Send(MsgId::kZoneRewardItems, Reward(1002, 1)));
    EXPECT_EQ(m_zones->GetChallengeID(), 0);
    EXPECT_EQ(m_zones->GetChallengeTime(), 0);
    EXPECT_EQ(m_zones->GetRewardShowZoneID(), 0);
}

TEST_F(ZoneRewardsTest, PendingSweepRewardsKeepTheirToDoEntry)
{
    Heard<CzoneOrdinarySaoDang> ordinary;
    m_zones->SetCurZoneObj(new Dax::CCommonMap());
    ASSERT_TRUE(Send(MsgId::kZonePendingRewards, fixtures::ZonePendingRewardsMessage({{1003, 2}, {1005, 1}})));
    std::vector<entitytest::Posted> posted = Drain();
    ASSERT_FALSE(posted.empty());
    EXPECT_EQ(posted[0].id, MsgId::kPresageAdd);
    EXPECT_EQ(ReadInt(posted[0].payload), 34);
    // The first four bytes are the entry's id, 34, and the text starts at byte 8. The 3 in it is
    // the total over both zones, 2 + 1, not the number of zones.
    EXPECT_EQ(std::string(posted[0].payload.begin() + 8, posted[0].payload.end()), "扫荡奖励3份");
    EXPECT_EQ(m_zones->GetRewardCount(), 3);
    ASSERT_EQ(ordinary.seen.size(), 1u);
    EXPECT_EQ(ordinary.seen[0].cNothing, 0);
    EXPECT_EQ(ordinary.seen[0].nRewardCount, 3);
    EXPECT_TRUE(m_zones->GetPendingRewards().empty()) << "daily zones are counted apart";

    // Inside a zone the entry goes.
    m_zones->SetCurZoneObj(new Dax::CZoneBase(5));
    Dax::CRole::SetRoleLinks(Dax::HeroFeatureLinks());
    // The same rewards as before, so the different outcome comes from the map alone: the entry is
    // removed and cNothing turns to 1.
    ASSERT_TRUE(Send(MsgId::kZonePendingRewards, fixtures::ZonePendingRewardsMessage({{1003, 2}, {1005, 1}})));
    posted = Drain();
    ASSERT_FALSE(posted.empty());
    EXPECT_EQ(posted[0].id, MsgId::kPresageDel);
    // Removing an entry takes only its id, again as four bytes with the high byte first.
    EXPECT_EQ(posted[0].payload, (std::vector<char>{0, 0, 0, 34}));
    EXPECT_EQ(ordinary.seen.back().cNothing, 1);

    // A pending zone outside the daily ones is fetched when no display is open.
    m_sent.clear();
    ASSERT_TRUE(Send(MsgId::kZonePendingRewards, fixtures::ZonePendingRewardsMessage({{3003, 1}})));
    // No display is open, so the zone does not wait for one to close: its reward is requested
    // straight away.
    EXPECT_EQ(SentIds(), std::vector<unsigned int>{MsgId::kZoneRewardRequest});
}

// Counts come from the server: the largest ones neither wrap the sweep total nor the
// queued count of a zone.
TEST_F(ZoneRewardsTest, ServerCountsAtTheirLimitDoNotWrap)
{
    const int most = std::numeric_limits<int>::max();
    m_zones->SetCurZoneObj(new Dax::CCommonMap());
    ASSERT_TRUE(Send(MsgId::kZonePendingRewards,
                     fixtures::ZonePendingRewardsMessage({{1003, most}, {1005, most}, {1007, 1}})));
    // The second zone alone would take the sum past the int range. The total stops at the largest
    // value, and the 1 of the third zone leaves it there.
    EXPECT_EQ(m_zones->GetRewardCount(), most);

    // A display is open and the server already holds the most rewards for 3003.
    ASSERT_TRUE(Send(MsgId::kZoneRewardItems, Reward(3002)));
    ASSERT_TRUE(Send(MsgId::kZonePendingRewards, fixtures::ZonePendingRewardsMessage({{3003, most}})));
    // With 3002 on display this reward is queued, which would add one to a count already at its
    // limit.
    ASSERT_TRUE(Send(MsgId::kZoneRewardItems, Reward(3003)));
    ASSERT_EQ(m_zones->GetPendingRewards().size(), 1u);
    EXPECT_EQ(m_zones->GetPendingRewards()[0].nCount, most);
}

TEST_F(ZoneRewardsTest, TheOpeningCheckAnnouncesAZoneOnceInARowAndOnlyOnOrdinaryMaps)
{
    ASSERT_TRUE(Send(MsgId::kZoneRecords, fixtures::ZoneRecordsMessage({[] {
                         fixtures::RaidZoneRecord r;
                         r.zoneId = 3002;
                         return r;
                     }()})));
    // Takes away what the record message posted, so that the checks below see only what Update()
    // causes.
    Drain();
    // The first check comes three seconds after the manager was made; none without an object.
    m_zones->Update(3.0f);
    EXPECT_TRUE(Shown().empty());
    m_zones->SetCurZoneObj(new Dax::CZoneBase(5));
    m_zones->Update(120.0f);
    // A zone of type 5 keeps the notice back without using it up: the next check, on an ordinary
    // map, still announces the zone.
    EXPECT_TRUE(Shown().empty());
    m_zones->SetCurZoneObj(new Dax::CCommonMap());
    m_zones->Update(120.0f);
    // The same three posts as for an opened zone reported by the server.
    EXPECT_EQ(entitytest::PostedIds(Shown()), (std::vector<unsigned int>{526, 528, 529}));
    m_zones->Update(120.0f);
    // The zone is still the last one announced, so another 120 seconds bring no repeat.
    EXPECT_TRUE(Shown().empty());
}

TEST_F(ZoneRewardsTest, RemindersTappedOpenTheirPanels)
{
    for (int sub : {0, 20, 9}) {
        CPresageClick tap;
        tap.nId = sub;
        Dax::CPublicDispatcher::GetInstance()->DispatchEvent(tap);
    }
    // Three taps give two posts, in the order of the taps. The id 9 has no panel here and is
    // passed over without a post.
    EXPECT_EQ(PostedIds(), (std::vector<unsigned int>{MsgId::kRankStoryDungeon, MsgId::kRankDungeonActivity}));
}

// Templates that are not the one conversion their sub type takes are never filled.
class ZoneBadTemplatesTest : public ZoneRewardsTest {
protected:
    std::vector<std::pair<int, std::string>> Templates() const override
    {
        // The filled-in value is a count. In printf terms %s would take it for a pointer and %n
        // would write through one, while the second template asks for two values where one is
        // given.
        return {{34, "扫荡%s奖励%n"}, {0, "%d%d"}};
    }
};

TEST_F(ZoneBadTemplatesTest, ABadSweepTemplatePostsNoEntry)
{
    m_zones->SetCurZoneObj(new Dax::CCommonMap());
    // Both the start of a sweep and the pending rewards normally write the entry with this
    // template, so each path is tried.
    ASSERT_TRUE(Send(MsgId::kZoneSaodangBegin, fixtures::ZoneSaodangBeginMessage(60, 0, 3, 1)));
    ASSERT_TRUE(Send(MsgId::kZonePendingRewards, fixtures::ZonePendingRewardsMessage({{1003, 2}})));
    for (unsigned int id : PostedIds())
        EXPECT_TRUE(id != MsgId::kPresageAdd && id != MsgId::kPresageText) << id;
    // The count of 1003 is stored whether or not a text can be made from it.
    EXPECT_EQ(m_zones->GetRewardCount(), 2) << "the count is still kept";
}

}  // namespace
