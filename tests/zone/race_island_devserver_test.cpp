// The dev server's contest island against the running client: the entry window's enter
// request is answered with the island's state and the move onto map 42123, where the
// arrival opens the info and leave windows; the leave button's request brings the hero
// back and the ordinary map closes them.

#include "RaceIslandKit.h"

#include "devserver/RaceIslandPlay.h"
#include "loopback/ProtocolServer.h"

namespace raceisland {
namespace {

using devserver::RaceIslandResponder;

class RaceIslandPlayRun : public RaceIslandTest {
protected:
    // The server's answer to the newest 157201, sent as the dev server's chain does.
    void Answer(RaceIslandResponder& responder, size_t requests)
    {
        const std::vector<loopback::ReceivedFrame> asked = AtServer(MsgId::kRaceIslandEnter, requests);
        ASSERT_EQ(asked.size(), requests);
        const std::string reply = responder.answer(asked.back());
        ASSERT_FALSE(reply.empty());
        ASSERT_TRUE(m_game.send(reply));
    }
    void Tap(Dax::CWidgetForm* form, const char* name)
    {
        ASSERT_NE(form, nullptr) << name;
        HudTest::Tap(dynamic_cast<Dax::CWidget*>(form->GetChild(name)));
        Frames(2, 0.f);
    }
};

TEST_F(RaceIslandPlayRun, TheEnterButtonTakesTheHeroOntoTheIslandAndLeaveBringsItBack)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Align());
    RaceIslandResponder responder(hudtest::kMapId, 10, 10);
    PostNow(MsgId::kPresageRaceIsland);
    ASSERT_NO_FATAL_FAILURE(Tap(Entry(), "currency_btn411"));
    ASSERT_NO_FATAL_FAILURE(Answer(responder, 1));
    ASSERT_TRUE(Until([&] { return Hero()->GetMapID() == kIsland && Info() != nullptr; }))
        << "arriving on map 42123 opens the info window";
    Frames(2, 0.f);
    EXPECT_EQ(Entry(), nullptr);
    EXPECT_NE(LeaveWindow(), nullptr);
    EXPECT_EQ(TextOf(Info(), "static_txt2"), RaceIslandResponder::kHolder);
    EXPECT_EQ(TextOf(Info(), "static_txt20"), "t10502000500:30:00");
    EXPECT_EQ(Hero()->GetTileX(), RaceIslandResponder::kArrivalX);
    EXPECT_EQ(Island()->GetData().nRate, 30) << "the arrival tile's rate";

    ASSERT_NO_FATAL_FAILURE(Tap(LeaveWindow(), "currency_btn_carmine_u1"));
    ASSERT_NO_FATAL_FAILURE(Answer(responder, 2));
    ASSERT_TRUE(Until([&] { return Hero()->GetMapID() == hudtest::kMapId && Info() == nullptr; }));
    Frames(2, 0.f);
    EXPECT_EQ(LeaveWindow(), nullptr);
    EXPECT_EQ(Hero()->GetTileX(), 10);
}

TEST_F(RaceIslandPlayRun, OnlyAWholeEnterOrLeaveRequestIsAnswered)
{
    RaceIslandResponder responder(hudtest::kMapId, 10, 10);
    const struct {
        uint32_t id;
        std::string payload;
        bool answered;
    } cases[] = {{157201, loopback::BE32(0), true},     {157201, loopback::BE32(1), true},
                 {157201, loopback::BE32(2), false},    {157201, std::string("\0\0\0", 3), false},
                 {157202, loopback::BE32(0), false}};
    for (const auto& c : cases) {
        loopback::ReceivedFrame f;
        f.messageId = c.id;
        f.payload = c.payload;
        EXPECT_EQ(!responder.answer(f).empty(), c.answered) << c.id << " of " << c.payload.size() << " bytes";
    }
}

} // namespace
} // namespace raceisland
