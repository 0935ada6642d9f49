// The zone manager's records and its dispatch: zone and team-zone records, the
// first-reward flags, the script text, what goes on to the zone object, and every
// message cut short or garbled changing nothing.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "ZoneKit.h"

namespace {

using namespace zonetest;
using fixtures::Bytes;

// A zone object that keeps what reaches it.
class KeepingZone : public Dax::CZoneBase {
public:
    // Type 0 stands for a zone with no handling of its own in these tests, and type 4 is the one
    // that scene object messages get through to.
    explicit KeepingZone(int type) : CZoneBase(type) {}
    int MsgProc(unsigned int id, const void* payload, unsigned int length) override
    {
        // The bytes are copied out at once, so a test can compare them after Send has returned and
        // whatever held the payload has gone.
        const char* p = static_cast<const char*>(payload);
        got.push_back({id, std::vector<char>(p, p + length)});
        return 0;
    }
    std::vector<entitytest::Posted> got;
};

fixtures::RaidZoneRecord Raid(int zone, int clear, int used, int stars)
{
    // used and stars are narrowed to a signed byte, so callers have to stay within -128 to 127.
    // The best time is fixed at 95, which the first test checks after the record has been read.
    fixtures::RaidZoneRecord r;
    r.zoneId = zone;
    r.clearCount = clear;
    r.used = static_cast<int8_t>(used);
    r.stars = static_cast<int8_t>(stars);
    r.bestTime = 95;
    return r;
}

class ZoneRecordsTest : public ZoneTest {};

TEST_F(ZoneRecordsTest, ZoneRecordsReplaceTheirOwnAndBuildTheFirstRewardFlagsOnce)
{
    Heard<CzoneChanged> changed;
    ASSERT_TRUE(Send(MsgId::kZoneRecords, fixtures::ZoneRecordsMessage({Raid(1003, 2, 1, 3), Raid(3002, 0, 0, 0)})));
    // Zone records post two ids, 469 and 386. Team records, further down, post 469 alone.
    EXPECT_EQ(PostedIds(), (std::vector<unsigned int>{469, 386}));
    EXPECT_EQ(changed.seen.size(), 1u);
    const Dax::RaidZoneInfo* r = m_zones->GetZoneBaseInfo(1003);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->nClearCount, 2);
    EXPECT_EQ(r->cUsed, 1);
    EXPECT_EQ(r->cStars, 3);
    EXPECT_EQ(r->nBestTime, 95);
    // Cleared with stars: no first reward to show; not cleared yet: one to show.
    EXPECT_FALSE(m_zones->GetFirstReward(1003));
    EXPECT_TRUE(m_zones->GetFirstReward(3002));

    // A later message replaces only the zones it names and builds no flags.
    ASSERT_TRUE(Send(MsgId::kZoneRecords, fixtures::ZoneRecordsMessage({Raid(3002, 1, 1, 2), Raid(3003, 0, 0, 0)})));
    // Zone 1003 is not named in the second message, so its three stars from the first one must
    // survive.
    EXPECT_EQ(m_zones->GetZoneBaseInfo(1003)->cStars, 3);
    EXPECT_EQ(m_zones->GetZoneBaseInfo(3002)->cStars, 2);
    // The record of 3002 now has a clear and two stars, which would give false if the flags were
    // built again. True shows that the flag still comes from the first message.
    EXPECT_TRUE(m_zones->GetFirstReward(3002));
    // Zone 3003 arrives uncleared, just as 3002 did in the first message, but the flags are
    // already built and it gets none.
    EXPECT_FALSE(m_zones->GetFirstReward(3003));
    EXPECT_EQ(changed.seen.size(), 2u);
}

TEST_F(ZoneRecordsTest, AnEmptyFirstMessageStillMarksTheFlagsBuilt)
{
    // The rule is that the first message builds the flags, not the first record. With no zones in
    // it the built set is empty, and later records do not fill it.
    ASSERT_TRUE(Send(MsgId::kZoneRecords, fixtures::ZoneRecordsMessage({})));
    EXPECT_EQ(PostedIds(), (std::vector<unsigned int>{469, 386}));
    ASSERT_TRUE(Send(MsgId::kZoneRecords, fixtures::ZoneRecordsMessage({Raid(3002, 0, 0, 0)})));
    EXPECT_FALSE(m_zones->GetFirstReward(3002));
    // The setter works apart from that one build, so a flag can still be raised for a zone the
    // first message did not name.
    m_zones->SetFirstReward(3002, true);
    EXPECT_TRUE(m_zones->GetFirstReward(3002));
}

TEST_F(ZoneRecordsTest, TeamRecordsAndClear)
{
    fixtures::ZoneTeamRecord team;
    team.zoneId = 3002;
    team.used = 1;
    ASSERT_TRUE(Send(MsgId::kZoneTeamRecords, fixtures::ZoneTeamRecordsMessage({team})));
    EXPECT_EQ(PostedIds(), std::vector<unsigned int>{469});
    ASSERT_NE(m_zones->GetTeamZoneInfo(3002), nullptr);
    EXPECT_EQ(m_zones->GetTeamZoneInfo(3002)->nUsed, 1);
    // This is the first zone record message of the test, so it builds the flag of the uncleared
    // zone 3003. The last check after Clear() needs that flag to be there.
    ASSERT_TRUE(Send(MsgId::kZoneRecords, fixtures::ZoneRecordsMessage({Raid(3003, 0, 0, 0)})));

    m_zones->Clear();
    EXPECT_EQ(m_zones->GetTeamZoneInfo(3002), nullptr);
    EXPECT_EQ(m_zones->GetZoneBaseInfo(3003), nullptr);
    EXPECT_TRUE(m_zones->GetFirstReward(3003));  // flags stay
}

TEST_F(ZoneRecordsTest, ScriptTextsReachTheZoneObjectAndOneOpensTheFourBeastsForm)
{
    // The test hands the object to the manager and never deletes it. It keeps the plain pointer
    // only to read what arrived, and does so while the object is still the current one.
    KeepingZone* zone = new KeepingZone(0);
    m_zones->SetCurZoneObj(zone);
    const Bytes beasts = fixtures::ZoneTextMessage(9100, 101, "{\"a\":1}");
    ASSERT_TRUE(Send(MsgId::kZoneText, beasts));
    std::vector<entitytest::Posted> posted = Drain();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].id, 10147u);
    // The post carries only the text, without 9100 and 101: a four-byte length with the high byte
    // first, here 7, and then the seven characters.
    EXPECT_EQ(posted[0].payload, (std::vector<char>{0, 0, 0, 7, '{', '"', 'a', '"', ':', '1', '}'}));
    ASSERT_TRUE(Send(MsgId::kZoneText, fixtures::ZoneTextMessage(9100, 102, "x")));
    EXPECT_TRUE(Drain().empty());
    // Both texts went on to the zone object, also the one with 102 that posted nothing. The form
    // is opened in addition to passing the message on, not in place of it.
    ASSERT_EQ(zone->got.size(), 2u);
    EXPECT_EQ(zone->got[0].payload, std::vector<char>(beasts.begin(), beasts.end()));
}

TEST_F(ZoneRecordsTest, OtherMessagesGoOnToTheZoneObjectAndSceneObjectsOnlyToTheSevenWarriorZone)
{
    const Bytes any = {1, 2, 3};
    // The result of Send tells whether somebody took the message, so false here is the sign of the
    // drop.
    EXPECT_FALSE(Send(472, any));  // no zone object: dropped
    KeepingZone* plain = new KeepingZone(0);
    m_zones->SetCurZoneObj(plain);
    EXPECT_TRUE(Send(472, any));
    EXPECT_TRUE(Send(128199, any));
    EXPECT_FALSE(Send(MsgId::kSceneObjectAppear, any));
    EXPECT_FALSE(Send(MsgId::kSceneObjectLeave, any));
    // Only 472 and 128199 arrived. The two scene object messages were refused with false and left
    // no trace in a zone of type 0.
    EXPECT_EQ(plain->got.size(), 2u);

    KeepingZone* seven = new KeepingZone(4);
    m_zones->SetCurZoneObj(seven);
    EXPECT_TRUE(Send(MsgId::kSceneObjectAppear, any));
    EXPECT_TRUE(Send(MsgId::kSceneObjectLeave, any));
    EXPECT_EQ(seven->got.size(), 2u);
}

// Every message of the manager, whole; each cut at every length, and the counted ones
// with counts that do not fit, must leave records, posts, requests and the zone
// object untouched.
struct Whole {
    unsigned int id;
    Bytes bytes;
};

std::vector<Whole> WholeMessages()
{
    fixtures::ZoneItemRecord item;
    item.templateId = 501;
    // Two attributes and two equal items let the cuts fall inside an element as well as between
    // two complete ones, where a reader that trusts what it has so far would accept a shortened
    // list.
    item.attributes = {{1, 10}, {2, 20}};
    item.text = "刀";
    fixtures::ZoneTeamRecord team;
    team.zoneId = 3002;
    // The order counts, because the whole-message test compares each trace with the one left by
    // the entry before. The closing entry at the end names 3002, the zone of the reward items
    // entry further up. A new entry needs an effect that Trace() can show.
    return {
        {MsgId::kZoneRecords, fixtures::ZoneRecordsMessage({Raid(1003, 1, 1, 1), Raid(3002, 0, 0, 0)})},
        {MsgId::kZoneTeamRecords, fixtures::ZoneTeamRecordsMessage({team, team})},
        {MsgId::kZoneRewardItems, fixtures::ZoneRewardItemsMessage({item, item}, 0, 3002, 1, 2)},
        {MsgId::kZoneChosenReward, fixtures::ZoneChosenRewardMessage(item)},
        {MsgId::kZonePendingRewards, fixtures::ZonePendingRewardsMessage({{3002, 1}, {1003, 2}})},
        {MsgId::kZoneAutoBegin, fixtures::ZoneAutoBeginMessage(30, 3002)},
        {MsgId::kZoneSaodangBegin, fixtures::ZoneSaodangBeginMessage(60, 0, 2, 1)},
        {MsgId::kZoneSaodangEnd, fixtures::ZoneSaodangEndMessage(1, 1, 4)},
        {MsgId::kZoneTeamInviteServ, fixtures::ZoneTeamInviteMessage(77, "张飞", 3002, 30, 60)},
        {MsgId::kZoneTeamAnswerServ, fixtures::ZoneTeamAnswerMessage(1, 78, 3002)},
        {MsgId::kZoneOpened, fixtures::ZoneOpenedMessage(3002)},
        {MsgId::kFloodZoneApply, fixtures::FloodApplyMessage({"甲", "乙"}, {1, 2}, 2)},
        {MsgId::kZoneText, fixtures::ZoneTextMessage(9100, 101, "{}")},
        {MsgId::kFloodZoneRewardClosed, fixtures::ByteWriter().I32(3002).bytes()},
    };
}

class ZoneCutTest : public ZoneTest {
protected:
    // What a message changed: posts, requests, records, timers and rewards.
    std::string Trace()
    {
        // Each part has its own letter, so two different changes cannot add up to the same text,
        // and a failed comparison shows which part moved.
        std::string t;
        for (unsigned int id : PostedIds())
            t += "p" + std::to_string(id) + " ";
        for (unsigned int id : SentIds())
            t += "s" + std::to_string(id) + " ";
        // SentIds() leaves the list as it is. Without clearing it, the requests of one message
        // would show up again in the trace of the next.
        m_sent.clear();
        // Records appear only as present or absent. A message that merely alters a record already
        // held would leave this part the same.
        t += m_zones->GetZoneBaseInfo(1003) ? "r " : "";
        t += m_zones->GetTeamZoneInfo(3002) ? "t " : "";
        t += m_zones->GetFloodZoneAdapterInfo() ? "a " : "";
        t += "c" + std::to_string(m_zones->GetChallengeID()) + " ";
        t += "w" + std::to_string(m_zones->GetRewardShowZoneID()) + " ";
        t += "n" + std::to_string(m_zones->GetPendingRewards().size()) + " ";
        t += "k" + std::to_string(m_zones->GetZoneSaodangType()) + " ";
        t += "f" + std::to_string(m_zones->GetFloodZoneState()) + " ";
        // This count is never reset, so traces can be compared only within one test.
        t += "d" + std::to_string(m_chosen.seen.size());
        return t;
    }
    Heard<CDoAnimator> m_chosen;
};

TEST_F(ZoneCutTest, EveryMessageCutShortChangesNothing)
{
    KeepingZone* zone = new KeepingZone(0);
    m_zones->SetCurZoneObj(zone);
    const std::string before = Trace();
    for (const Whole& m : WholeMessages()) {
        // The bound leaves out the full length, since a complete message is meant to take effect.
        // Cut 0 sends an empty payload.
        for (std::size_t cut = 0; cut < m.bytes.size(); ++cut) {
            Bytes part(m.bytes.begin(), m.bytes.begin() + static_cast<long>(cut));
            Send(m.id, part);
            // The manager is not renewed between cuts. A change that stays behind makes the later
            // comparisons fail too, so the first one reported is the one to look at.
            EXPECT_EQ(Trace(), before) << m.id << " cut at " << cut;
        }
    }
    // Trace() does not cover the zone object, so it is checked here: a cut script text must not be
    // passed on either.
    EXPECT_TRUE(zone->got.empty());
}

TEST_F(ZoneCutTest, CountsBeyondThePayloadOrNegativeAreDropped)
{
    const std::string before = Trace();
    // Two records announced, one sent.
    Bytes records = fixtures::ZoneRecordsMessage({Raid(1003, 1, 1, 1)});
    // Byte 1 is the low half of the leading count, so 1 becomes 2 while the payload still ends
    // after zone 1003. That complete first record must not be kept.
    records[1] = 2;
    Send(MsgId::kZoneRecords, records);
    EXPECT_EQ(Trace(), before);
    // An item with a negative attribute count.
    fixtures::ZoneItemRecord item;
    Bytes reward = fixtures::ZoneRewardItemsMessage({item}, 0, 3002);
    // The item count takes 2 bytes, the instance id 8 and five further fields 4 each, which puts
    // the attribute count at bytes 30 and 31. Setting both to 0xFF makes it -1. A field added
    // before it in the item would shift this offset.
    const std::size_t attrCount = 2 + 8 + 4 + 4 + 4 + 4 + 4;
    reward[attrCount] = static_cast<char>(0xFF);
    reward[attrCount + 1] = static_cast<char>(0xFF);
    Send(MsgId::kZoneRewardItems, reward);
    EXPECT_EQ(Trace(), before);
    // A negative item count.
    Bytes negative = fixtures::ZoneRewardItemsMessage({}, 0, 3002);
    // The list is empty, so the count was 0. Setting the top bit of its high byte gives 0x8000,
    // which is -32768 as a signed 16-bit number.
    negative[0] = static_cast<char>(0x80);
    Send(MsgId::kZoneRewardItems, negative);
    EXPECT_EQ(Trace(), before);
    // Two matching names announced, one sent.
    Bytes apply = fixtures::FloodApplyMessage({"甲"}, {1}, 2);
    // Bytes 0 to 3 are the leading number and bytes 4 and 5 the name count, so this raises the
    // count from 1 to 2.
    apply[5] = 2;
    Send(MsgId::kFloodZoneApply, apply);
    EXPECT_EQ(Trace(), before);
}

TEST_F(ZoneCutTest, WholeMessagesAreReadToTheEnd)
{
    // The same table, whole: each one changes something, so the cut test above is not
    // passing for want of effects.
    KeepingZone* zone = new KeepingZone(0);
    m_zones->SetCurZoneObj(zone);
    std::string last = Trace();
    for (const Whole& m : WholeMessages()) {
        Send(m.id, m.bytes);
        const std::string now = Trace();
        // The comparison is with the previous trace, not with the first, because the state builds
        // up from message to message.
        EXPECT_NE(now, last) << m.id;
        last = now;
    }
}

TEST_F(ZoneRecordsTest, ReadersKeepEveryField)
{
    fixtures::ZoneItemRecord item;
    // All eight bytes differ, so a wrong byte order or a lost half would show.
    item.instanceId = 0x1122334455667788ULL;
    item.templateId = 501;
    item.extraAttrs = 2;
    item.attributes = {{1, 10}, {2, -20}};
    item.text = "刀";
    fixtures::ByteWriter w;
    fixtures::WriteZoneItem(w, item);
    Dax::CDataParse in(w.bytes().data(), static_cast<unsigned int>(w.size()));
    // The reader returns a plain pointer that the caller has to free, hence the unique_ptr.
    std::unique_ptr<Dax::ItemInfo> read(Dax::CZoneManager::Get_ItemInfo_net(in));
    ASSERT_NE(read, nullptr);
    // Being at the end matters as much as the values: a byte left over would shift every field of
    // the next item in a list.
    EXPECT_TRUE(in.End());
    EXPECT_EQ(read->llInstanceId, item.instanceId);
    EXPECT_EQ(read->nTemplateId, 501);
    EXPECT_EQ(read->aFlags[2], 2);
    ASSERT_EQ(read->vecAttributes.size(), 2u);
    EXPECT_EQ(read->vecAttributes[1].nKind, 2);
    EXPECT_EQ(read->vecAttributes[1].nValue, -20);
    EXPECT_EQ(read->strText, "刀");

    const Bytes apply = fixtures::FloodApplyMessage({"甲", "乙"}, {7, 8}, 1);
    Dax::CDataParse a(apply.data(), static_cast<unsigned int>(apply.size()));
    std::unique_ptr<Dax::ZoneApplyDataInfo> info(Dax::CZoneManager::Get_ZoneApplyDataInfo_net(a));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->vecNames, (std::vector<std::string>{"甲", "乙"}));
    EXPECT_EQ(info->vecValues, (std::vector<int>{7, 8}));
}

TEST_F(ZoneRecordsTest, MatchingCountsBelowOneReadNoEntriesAndKeepTheRecord)
{
    struct Case {
        int16_t names;
        int16_t levels;
        std::vector<std::string> wantNames;
        std::vector<int> wantLevels;
    };
    // Both counts are tried below one, alone and together, down to the smallest 16-bit value. The
    // row with 1 and -2 shows that a name already read is kept when the second count is negative.
    const Case cases[] = {
        {-1, 1, {}, {5}},
        {0, 1, {}, {5}},
        {1, -2, {"甲"}, {}},
        {-5, -2, {}, {}},
        {-32768, 0, {}, {}},
    };
    for (const Case& c : cases) {
        // Entries are written only for a count above 0, as the server sends them.
        fixtures::ByteWriter w;
        w.I32(0).I16(c.names);
        // For -1 and 1 nothing is written here, and the message is 4 + 2 + 2 + 4 = 12 bytes. A
        // reader taking the count 0xFFFF as 65535 would run out of data instead of going on to the
        // levels.
        for (int16_t i = 0; i < c.names; ++i)
            w.String32("甲");
        w.I16(c.levels);
        for (int16_t i = 0; i < c.levels; ++i)
            w.I32(5);
        Dax::CDataParse in(w.bytes().data(), static_cast<unsigned int>(w.size()));
        std::unique_ptr<Dax::ZoneApplyDataInfo> info(Dax::CZoneManager::Get_ZoneApplyDataInfo_net(in));
        ASSERT_NE(info, nullptr) << c.names << "/" << c.levels;
        EXPECT_TRUE(in.End()) << c.names << "/" << c.levels;
        EXPECT_EQ(info->vecNames, c.wantNames) << c.names << "/" << c.levels;
        EXPECT_EQ(info->vecValues, c.wantLevels) << c.names << "/" << c.levels;
    }

    // Through the manager: a 128120 with no names is kept and refreshes the matching window.
    const Bytes apply = fixtures::ByteWriter().I32(0).I16(-1).I16(1).I32(9).I32(1).bytes();
    ASSERT_TRUE(Send(MsgId::kFloodZoneApply, apply));
    const Dax::ZoneApplyDataInfo* kept = m_zones->GetFloodZoneAdapterInfo();
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(kept->vecNames.empty());
    EXPECT_EQ(kept->vecValues, (std::vector<int>{9}));
    EXPECT_EQ(PostedIds(), (std::vector<unsigned int>{static_cast<unsigned int>(MsgId::kFloodZoneMatchRefresh)}));
}

TEST_F(ZoneRecordsTest, EightBitFieldsOfTheZoneRecordAreSignedBytes)
{
    fixtures::RaidZoneRecord record = Raid(1003, 1, -1, -2);
    // On the wire -1 is 0xFF and -2 is 0xFE, which would come out as 255 and 254 if read unsigned.
    // Zone 1004 adds both ends of the range, 127 and -128.
    ASSERT_TRUE(Send(MsgId::kZoneRecords, fixtures::ZoneRecordsMessage({record, Raid(1004, 1, 127, -128)})));
    const Dax::RaidZoneInfo* r = m_zones->GetZoneBaseInfo(1003);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->cUsed, -1);
    EXPECT_EQ(r->cStars, -2);
    const Dax::RaidZoneInfo* high = m_zones->GetZoneBaseInfo(1004);
    ASSERT_NE(high, nullptr);
    EXPECT_EQ(high->cUsed, 127);
    EXPECT_EQ(high->cStars, -128);
}

}  // namespace
