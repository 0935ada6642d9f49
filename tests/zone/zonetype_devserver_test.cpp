// The dev server's story-zone play against the running client: after the entry of zone
// 1000 the zone's map report brings the record, the goal and its monster; the strike that
// kills it finishes the zone; the reward display's close makes the client ask to leave,
// which ends the server's record of the run. Answers that are not the run's stay empty.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZoneTypeKit.h"
#include "devserver/StoryZonePlay.h"
#include "devserver/ZoneTypePlay.h"
#include "loopback/ProtocolServer.h"

namespace {

using devserver::ZoneTypeResponder;
using namespace zonetype;

class ZoneTypePlayRun : public ZoneTypeTest {
protected:
    void Request(uint32_t id, const fixtures::Bytes& body)
    {
        Dax::CDataBuff b;
        b.PushInt(static_cast<int>(id));
        if (!body.empty())
            b.PushData(body.data(), static_cast<int>(body.size()));
        ASSERT_GE(SendMsgToServer(b.GetData(), static_cast<unsigned int>(b.GetLength())), 0);
    }
    // The run's requests the server got, in order.
    std::vector<uint32_t> Record() const
    {
        std::vector<uint32_t> out;
        for (const loopback::ReceivedFrame& f : m_game.frames())
            for (uint32_t id : {128202u, 101207u, 102201u, 128204u})
                if (f.messageId == id)
                    out.push_back(id);
        return out;
    }

    ZoneTypeResponder m_play;
};

TEST_F(ZoneTypePlayRun, AStoryZoneRunFromItsEntryToTheLeaveRequest)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    m_game.setReplyHandler([this](const loopback::ReceivedFrame& f) { return m_play.answer(f); });
    const size_t loads = m_game.framesWithId(MsgId::kMapLoadedReport).size();
    ASSERT_NO_FATAL_FAILURE(Request(MsgId::kZoneEnterRequest, fixtures::ByteWriter().I32(kZone).I8(0).bytes()));
    ASSERT_TRUE(WaitAtServer(MsgId::kZoneEnterRequest, 1));
    // The story play's transfer onto the zone's map.
    ASSERT_NO_FATAL_FAILURE(TransferTo(ZoneTypeResponder::kStoryMap));
    ASSERT_TRUE(FramesUntil([&] { return m_game.framesWithId(MsgId::kMapLoadedReport).size() > loads; }));
    ASSERT_TRUE(FramesUntil([&] {
        return Zone() && Zone()->GetZoneMonstrInfo(ZoneTypeResponder::kMonster) && Zone()->GetZoneRecord() &&
               Registry()->GetEntity(ZoneTypeResponder::kMonsterEntity);
    })) << "the zone's record, goal and monster arrive";
    EXPECT_TRUE(m_play.InZone());
    EXPECT_EQ(Zone()->GetZoneRecord()->nZoneId, kZone);

    Dax::CWidgetForm* hud = Window(kHud);
    ASSERT_NE(hud, nullptr);
    Pick(ZoneTypeResponder::kMonsterEntity);
    EXPECT_EQ(Text(hud, "static_txt_sl"), "0/1");

    // A strike at another entity is no kill; the goal monster's is, and it ends the zone.
    ASSERT_NO_FATAL_FAILURE(Request(MsgId::kAttackMonster, fixtures::ByteWriter().I32(1).I32(0).U64(77).bytes()));
    ASSERT_NO_FATAL_FAILURE(Request(MsgId::kAttackMonster, fixtures::ByteWriter()
                                                               .I32(1)
                                                               .I32(0)
                                                               .U64(ZoneTypeResponder::kMonsterEntity)
                                                               .bytes()));
    ASSERT_TRUE(UntilHandled(MsgId::kZoneRewardItems)) << "the kill finishes the zone";
    EXPECT_EQ(HandledCount(MsgId::kZoneRewardItems), 1u);
    EXPECT_EQ(Zone()->GetZoneMonstrInfo(ZoneTypeResponder::kMonster)->nKilled, 1);
    ASSERT_TRUE(UntilHandled(MsgId::kZoneRewardCards)) << "the rewards are shown";

    // The reward display closes: the zone asks to leave.
    ASSERT_NO_FATAL_FAILURE(Client(MsgId::kZoneRewardCardsClose));
    ASSERT_TRUE(WaitAtServer(MsgId::kLeaveZoneRequest, 1));
    Frames(2);
    const std::vector<uint32_t> record = Record();
    ASSERT_FALSE(record.empty());
    EXPECT_EQ(record.back(), 128204u) << "the run's record ends with the leave request";
    EXPECT_EQ(m_game.framesWithId(MsgId::kLeaveZoneRequest).size(), 1u);
    EXPECT_FALSE(m_play.InZone());
}

TEST(ZoneTypePlay, AnswersOnlyTheRunsOwnFrames)
{
    ZoneTypeResponder play;
    auto asked = [](uint32_t id, const fixtures::Bytes& body) {
        loopback::ReceivedFrame f;
        f.messageId = id;
        f.payload.assign(body.begin(), body.end());
        return f;
    };
    const fixtures::Bytes strike =
        fixtures::ByteWriter().I32(1).I32(0).U64(ZoneTypeResponder::kMonsterEntity).bytes();
    // No entry yet: a map report and a strike are someone else's.
    EXPECT_TRUE(play.answer(asked(101207, fixtures::ByteWriter().I32(960).I32(640).bytes())).empty());
    EXPECT_TRUE(play.answer(asked(102201, strike)).empty());
    // A one-zone sweep and a zone that is no story zone (a sand-field battle) are no entry.
    EXPECT_TRUE(play.answer(asked(128202, fixtures::ByteWriter().I32(1000).I8(1).bytes())).empty());
    EXPECT_TRUE(play.answer(asked(128202, fixtures::ByteWriter().I32(5000).I8(0).bytes())).empty());
    EXPECT_TRUE(play.answer(asked(101207, fixtures::Bytes())).empty());
    EXPECT_TRUE(play.answer(asked(128202, fixtures::ByteWriter().I32(1000).I8(0).bytes())).empty());
    const std::string first = play.answer(asked(101207, fixtures::Bytes()));
    EXPECT_FALSE(first.empty());
    EXPECT_TRUE(play.InZone());
    // A strike too short to name its target is not answered.
    EXPECT_TRUE(play.answer(asked(102201, fixtures::ZoneTypeCut(strike, 15))).empty());
    EXPECT_FALSE(play.answer(asked(102201, strike)).empty());
    EXPECT_TRUE(play.answer(asked(102201, strike)).empty()) << "a dead monster dies once";
    EXPECT_TRUE(play.answer(asked(128204, fixtures::Bytes())).empty());
    EXPECT_FALSE(play.InZone());
    // Each listed story zone plays as itself: its record and its monster's map are its own.
    EXPECT_TRUE(play.answer(asked(128202, fixtures::ByteWriter().I32(1002).I8(0).bytes())).empty());
    const std::string other = play.answer(asked(101207, fixtures::Bytes()));
    EXPECT_FALSE(other.empty());
    EXPECT_NE(other, first);
    EXPECT_NE(other.find(loopback::BE32(1002)), std::string::npos) << "the record names zone 1002";
    EXPECT_NE(other.find(loopback::BE32(static_cast<uint32_t>(devserver::StoryZonePlay::MapOf(1002)))), std::string::npos)
        << "the monster stands on the zone's own map";
    EXPECT_EQ(devserver::StoryZonePlay::MapOf(1002), 43003);
}

} // namespace
