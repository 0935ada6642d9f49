// The dev server's line list play against the client in the world, as the demo's input
// drives it: the line button's request is answered with three lines, the second row's tap
// reaches the server's record as 101212 {2}. Other ids stay unanswered.
#include "HudMapKit.h"

#include "SDK/gui/CButton.h"
#include "devserver/HudMapPlay.h"

namespace hudtest {
namespace {

class DevServerLineMap : public HudMapTest {};

TEST_F(DevServerLineMap, TheScriptedTapsAskForTheLinesAndPickLine2)
{
    devserver::HudMapResponder responder;
    m_game.setReplyHandler([&responder](const loopback::ReceivedFrame& f) { return responder.answer(f); });
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_TRUE(Tap(Cluster()->GetLineButton()));
    ASSERT_TRUE(UntilHandled(101124));
    EXPECT_EQ(responder.listRequests(), 1);
    ASSERT_NE(Lines(), nullptr);
    ASSERT_EQ(Lines()->GetRows().size(), 3u);
    ASSERT_TRUE(Tap(Lines()->GetRows()[1]));
    ASSERT_EQ(AtServer(101212, 1).size(), 1u);
    EXPECT_EQ(responder.chosen(), std::vector<int32_t>{2});
    loopback::ReceivedFrame other;
    other.messageId = 101213;
    EXPECT_EQ(responder.answer(other), "");
}

TEST(DevServerLineTexts, EveryLineLabelIsGiven)
{
    std::vector<std::pair<int, std::string> > texts;
    devserver::AddHudMapTexts(texts);
    ASSERT_EQ(texts.size(), 21u);
    EXPECT_EQ(texts.front(), std::make_pair(104220001, std::string("1线")));
    EXPECT_EQ(texts.back(), std::make_pair(104220021, std::string("21线")));
}

} // namespace
} // namespace hudtest
