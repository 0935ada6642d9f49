// The amulet in the whole client against a loopback game server: the hero's entry asks
// for the record, the game world hands the amulet messages to the logic, a whole record
// reaches the hero's look and a cut one nothing, and the appraisal answer reaches the hub.
#include "../hud/HudFixture.h"
#include "Logic/Marriage/MarriageRecords.h"
#include "Logic/ProtectLection/ProtectLectionLogic.h"
#include "Message/MsgIds.h"
#include "devserver/AmuletPlay.h"
#include "fixtures/AmuletRecords.h"
#include "loopback/ProtocolServer.h"

namespace amulettest {
namespace {

std::string Str(const fixtures::Bytes& b) { return std::string(b.begin(), b.end()); }

uint32_t Be32(const std::string& s, size_t at)
{
    uint32_t v = 0;
    for (size_t i = at; i < at + 4; ++i)
        v = (v << 8) | static_cast<unsigned char>(s[i]);
    return v;
}

class AmuletWorldTest : public hudtest::HudTest {
protected:
    void WriteAssets() override {
        fixtures::AmuletTables tables;
        for (int id : {10, 11, 12, 20, 21}) {
            fixtures::AmuletStageRow r;
            r.id = id, r.layer = id / 10, r.star = id % 10, r.maxStar = 3;
            tables.stages.push_back(r);
        }
        ASSERT_TRUE(tables.Write(m_assets));
    }
    static Dax::CProtectLectionLogic* Logic() { return Dax::CProtectLectionLogic::GetInstance(); }
};

TEST_F(AmuletWorldTest, TheRecordComesFromTheServerAndACutOneIsDropped) {
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NE(Logic(), nullptr);
    ASSERT_NE(Logic()->GetTempletAmulet(21), nullptr) << "the tables were read as the hero entered";
    // Asked for as the hero entered.
    std::vector<loopback::ReceivedFrame> all = m_game.frames();
    bool asked = false;
    for (const loopback::ReceivedFrame& f : all) asked = asked || f.messageId == MsgId::kAmuletQuery;
    EXPECT_TRUE(asked);

    fixtures::AmuletRecordMsg record;
    record.amuletId = 21, record.fqAmuletId = 11, record.blessValue = 100;
    record.skills = {{1, 501, 1}};
    ServerSends(MsgId::kAmuletRecord, Str(record.Encode()));
    ASSERT_TRUE(UntilHandled(MsgId::kAmuletRecord));
    Frames(1);
    EXPECT_EQ(Logic()->GetAmuletInfo()->amulet_id, 21);
    EXPECT_EQ(Hero()->GetAmuletID(), 21);
    EXPECT_EQ(Hero()->GetFQAmuletID(), 11);
    EXPECT_EQ(Logic()->GetNextAmulet(), 22);

    fixtures::AmuletRecordMsg next = record;
    next.amuletId = 12;
    std::string cut = Str(next.Encode());
    cut.resize(cut.size() - 3);
    TakeHandled();
    ServerSends(MsgId::kAmuletRecord, cut);
    ASSERT_TRUE(UntilHandled(MsgId::kAmuletRecord));
    Frames(1);
    EXPECT_EQ(Logic()->GetAmuletInfo()->amulet_id, 21);
    EXPECT_EQ(Logic()->GetAmuletInfo()->skills.size(), 1u);
    EXPECT_EQ(Hero()->GetAmuletID(), 21);
}

TEST_F(AmuletWorldTest, TheAppraisalAnswerReachesTheHubAsItsResultMessage) {
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ServerSends(MsgId::kAmuletAppraisalAnswer, Str(fixtures::AmuletAppraisalMsg(1, 9269, 9269)));
    ASSERT_TRUE(UntilHandled(MsgId::kAmuletAppraisalResult));
    EXPECT_EQ(HandledOf(MsgId::kAmuletAppraisalResult), std::vector<std::string>({IntsPayload({3, 9269, 9269})}));
}

// The demo server's stage-up: result 2 twice, then 1 with the record of the next stage.
TEST(AmuletPlayTest, TheDemoServerAdvancesOnTheThirdStageUp) {
    devserver::AmuletResponder server;
    loopback::ReceivedFrame ask;
    ask.messageId = MsgId::kAmuletQuery;
    fixtures::AmuletRecordMsg first;
    first.amuletId = 10;
    first.skills = {{1, 501, 1}};
    EXPECT_EQ(server.answer(ask), loopback::EncodeServerFrame(MsgId::kAmuletRecord, Str(first.Encode())));

    loopback::ReceivedFrame up;
    up.messageId = MsgId::kAmuletStageUp;
    up.payload = std::string(1, '\1');
    std::vector<int> results;
    std::string last;
    for (int i = 0; i < 3; ++i) {
        last = server.answer(up);
        ASSERT_GE(last.size(), 9u);
        results.push_back(static_cast<unsigned char>(last[8]));  // after the frame header and the id
    }
    EXPECT_EQ(results, std::vector<int>({2, 2, 1}));
    fixtures::AmuletRecordMsg second = first;
    second.amuletId = 11;
    const std::string record = loopback::EncodeServerFrame(MsgId::kAmuletRecord, Str(second.Encode()));
    ASSERT_GE(last.size(), record.size());
    EXPECT_EQ(last.substr(last.size() - record.size()), record);
    // The feast page's list: one whole 163108 of no weddings, which the marriage reader takes
    // (an empty payload it drops as cut, and the feast list never fills).
    loopback::ReceivedFrame weddings;
    weddings.messageId = MsgId::kWeddingListQuery;
    const std::string list = server.answer(weddings);
    ASSERT_GE(list.size(), 8u);
    EXPECT_EQ(Be32(list, 0), list.size() - 4) << "one frame";
    EXPECT_EQ(Be32(list, 4), static_cast<uint32_t>(MsgId::kWeddingList));
    const std::string payload = list.substr(8);
    std::vector<Dax::SMarriageWeddingInfo> read(1);
    EXPECT_TRUE(Dax::ReadWeddingList(payload.data(), static_cast<unsigned int>(payload.size()), read));
    EXPECT_TRUE(read.empty()) << "the list replaced by none";
    loopback::ReceivedFrame other;
    other.messageId = MsgId::kAmuletStudy + 100;
    EXPECT_TRUE(server.answer(other).empty());
}

}  // namespace
}  // namespace amulettest
