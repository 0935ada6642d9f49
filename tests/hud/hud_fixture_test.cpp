// The fixture every HUD test stands on: the hub is up after the hero's record, the main
// loop's recorder sees client and server messages in the order they were handled, and
// the game server's record starts at the hero's entry.
#include "HudFixture.h"

namespace hudtest {
namespace {

class HudFixtureTest : public HudTest {};

TEST_F(HudFixtureTest, PostedAndServerMessagesReachTheMainLoopInOrder)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld(12, 8));
    ASSERT_NE(Hero(), nullptr);
    EXPECT_EQ(Hero()->GetMapID(), kMapId);
    EXPECT_TRUE(AtServer(103107).empty()) << "nothing of the entry is counted again";

    Post(900001, std::string("\x01\x02", 2));
    ServerSends(900002, std::string("\x03", 1));
    ASSERT_TRUE(UntilHandled(900002));
    const std::vector<Handled> handled = TakeHandled();
    std::vector<Handled> ours;
    for (const Handled& h : handled)
        if (h.id == 900001 || h.id == 900002)
            ours.push_back(h);
    ASSERT_EQ(ours.size(), 2u);
    EXPECT_EQ(ours[0].id, 900001u);
    EXPECT_EQ(ours[0].payload, std::string("\x01\x02", 2));
    EXPECT_EQ(ours[1].id, 900002u);
    EXPECT_EQ(ours[1].payload, std::string("\x03", 1));
    EXPECT_TRUE(TakeHandled().empty());
}

// A wait for a server message stands for the one just sent, not for one of the same id
// handled before it.
TEST_F(HudFixtureTest, AWaitForAServerMessageWaitsForTheOneJustSent)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld(12, 8));
    ServerSends(900003, std::string("a"));
    ASSERT_TRUE(UntilHandled(900003));
    ServerSends(900003, std::string("b"));
    ASSERT_TRUE(UntilHandled(900003));
    EXPECT_EQ(HandledOf(900003), (std::vector<std::string>{"a", "b"}));
}

} // namespace
} // namespace hudtest
