// The dev server's fruit tree against the client's: the window's own tree comes from the
// play, and a tap on water reaches the play as one watering per dry fruit once the
// animations have ended, each answered with the watered fruit.

#include "GodTreeKit.h"

#include "devserver/GodTreePlay.h"

namespace godtreetest {
namespace {

class GodTreeDevServer : public GodTreeTest {
protected:
    void SetUp() override
    {
        GodTreeTest::SetUp();
        m_game.setReplyHandler([this](const loopback::ReceivedFrame& f) { return m_server.answer(f); });
    }
    void TearDown() override
    {
        m_game.setReplyHandler(nullptr);
        GodTreeTest::TearDown();
    }
    devserver::GodTreeResponder m_server;
};

TEST_F(GodTreeDevServer, WaterOnTheTwoDryFruitsReachesThePlayAfterTheAnimations)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // The hub's tree asked at its start: the eight fruits are there before the window opens.
    ASSERT_TRUE(FramesUntil([&] { return Tree()->GetManFruitInfo().vecFruit.size() == 8u; }));
    EXPECT_TRUE(Tree()->IsHaveNeedWater());
    EXPECT_TRUE(Tree()->IsHaveCanPick());
    ASSERT_NO_FATAL_FAILURE(Open());
    Tap(Tree()->GetMineTreeForm()->GetChild("tree_pot_d1"));
    Frames(1);
    for (int i = 0; i < 12; ++i)
        Pass(0.1f);
    EXPECT_TRUE(m_server.actions().empty()) << "nothing before the animations end";
    for (int i = 0; i < 5; ++i)
        Pass(0.1f);
    ASSERT_TRUE(FramesUntil([&] { return m_server.actions().size() == 2u; }));
    EXPECT_EQ(m_server.actions(), (std::vector<std::pair<int, int64_t>>{{1, 8002}, {1, 8005}}));
    // The answers come back as the watered fruits.
    ASSERT_TRUE(FramesUntil([&] { return !Tree()->IsHaveNeedWater(); }));
    EXPECT_EQ(Tree()->GetSelectIndex(), 4) << "the last watered fruit is selected";
}

TEST_F(GodTreeDevServer, ACutOrUnknownRequestIsNotAnswered)
{
    devserver::GodTreeResponder play;
    const struct {
        const char* what;
        uint32_t id;
        std::string payload;
    } cases[] = {
        {"cut", 133202, std::string("\1\0\0", 3)},
        {"unknown fruit", 133202, std::string("\1\0\0\0\0\0\0\0\7", 9)},
        {"another module", 133203, std::string(8, '\0')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(play.Answer(c.id, c.payload).empty());
    }
    EXPECT_TRUE(play.actions().empty());
    EXPECT_FALSE(play.Answer(133204, "").empty());
}

}  // namespace
}  // namespace godtreetest
