// The dev server's fruit tree against the client's: the window's own tree comes from the
// play, and a tap on water reaches the play as one watering per dry fruit once the
// animations have ended, each answered with the watered fruit.

#include "GodTreeKit.h"

#include "devserver/GodTreePlay.h"
#include "SDK/core/Events.h"
#include "fixtures/ResWriter.h"
#include "loopback/ProtocolServer.h"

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

// The demo's tree: nothing to pick and the day's speed-ups used, so the to-do check only takes
// its entry away, until a ripening (the debug command's) sends the whole tree again; then the
// check lists the ripe fruit.
class GodTreeDemoDevServer : public GodTreeTest {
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
    // The reminder messages (411-413) one check posts.
    std::vector<hudtest::Handled> Check()
    {
        TakeHandled();
        CProphetNotifyCheck check;
        Tree()->ProphetNotifyCheck(check);
        Frames(2);
        std::vector<hudtest::Handled> out;
        for (const hudtest::Handled& h : TakeHandled())
            if (h.id >= 411 && h.id <= 413)
                out.push_back(h);
        return out;
    }
    devserver::GodTreeResponder m_server{false};
};

TEST_F(GodTreeDemoDevServer, ItsToDoEntryComesWithTheRipening)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Dax::CGameGuide::GetInstance()->SetFunOpen(Dax::CGodTree::kFunction, true);
    ASSERT_TRUE(FramesUntil([&] { return Tree()->GetManFruitInfo().vecFruit.size() == 8u; }));
    EXPECT_FALSE(Tree()->IsHaveCanPick());
    EXPECT_TRUE(Tree()->IsHaveNeedWater()) << "the dry fruits are the demo's as well";
    std::vector<hudtest::Handled> posted = Check();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].id, 413u) << "no entry before the ripening";
    for (int slot : {-1, 8})
        EXPECT_TRUE(m_server.Ripen(slot).empty()) << slot;
    m_game.send(m_server.Ripen(2));
    ASSERT_TRUE(FramesUntil([&] { return Tree()->IsHaveCanPick(); }));
    for (const Dax::SFruitInfo& fruit : Tree()->GetManFruitInfo().vecFruit)
        EXPECT_EQ(fruit.nRipeLeftTime < 1, fruit.llFruitID == 8003) << fruit.llFruitID;
    posted = Check();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].id, 411u);
    EXPECT_NE(posted[0].payload.find("神树果实已成熟"), std::string::npos);
    EXPECT_TRUE(m_server.actions().empty()) << "a ripening is no request of the client's";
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

// A guild fruit's water or pick is answered only for a fruit of the right list with the key
// the guild tree gave it; a watered fruit stays dry no more, a picked one leaves the tree.
TEST_F(GodTreeDevServer, GuildFruitActionsNeedTheFruitsOwnKey)
{
    auto request = [](int op, uint64_t id, uint64_t key) {
        const fixtures::Bytes b = fixtures::ByteWriter().U8(static_cast<uint8_t>(op)).U64(id).U64(key).bytes();
        return std::string(b.begin(), b.end());
    };
    const struct {
        const char* what;
        std::string payload;
        bool answered;
    } cases[] = {
        {"water on a dry fruit", request(1, 9201, 92010), true},
        {"pick of a ripe fruit", request(2, 9101, 91010), true},
        {"another fruit's key", request(1, 9202, 92010), false},
        {"water on a ripe fruit", request(1, 9102, 91020), false},
        {"pick of a dry fruit", request(2, 9202, 92020), false},
        {"unknown op", request(3, 9102, 91020), false},
        {"unknown fruit", request(1, 7, 70), false},
        {"cut before the key", request(1, 9202, 92020).substr(0, 12), false},
    };
    devserver::GodTreeResponder play;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string reply = play.Answer(133205, c.payload);
        EXPECT_EQ(!reply.empty(), c.answered);
    }
    EXPECT_EQ(play.guildActions(), (std::vector<std::pair<int, int64_t>>{{1, 9201}, {2, 9101}}));
    EXPECT_TRUE(play.actions().empty()) << "the own tree's record stays apart";
    const loopback::GuildTree after = play.guild();
    ASSERT_EQ(after.ripe.size(), 1u);
    EXPECT_EQ(after.ripe[0].id, 9102) << "the picked fruit left";
    EXPECT_EQ(after.picksUsed, 1);
    ASSERT_EQ(after.dry.size(), 2u);
    EXPECT_EQ(after.dry[0].needWater, 0);
    EXPECT_EQ(after.dry[1].needWater, 1);
    // The answer is the fruit as 133102, which the client reads into its guild tree.
    const std::string reply = devserver::GodTreeResponder().Answer(133205, request(1, 9202, 92020));
    loopback::TreeFruit watered = loopback::SampleFruit(9202, 3, 1800, false);
    EXPECT_EQ(reply, loopback::EncodeServerFrame(133102, loopback::SingleFruitPayload(watered, 1, 0, 0)));
}

}  // namespace
}  // namespace godtreetest
