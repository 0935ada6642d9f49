// The dev game server's answer to walk reports: only a walk that ends on a transfer
// point of the map the hero is on (or within its range) is answered, once, and
// later reports are read on the point's target map.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devserver/TransferPlay.h"
#include "fixtures/TransferWorld.h"
#include "loopback/ProtocolServer.h"

namespace {

std::string BE16(int v)
{
    std::string s(2, '\0');
    s[0] = static_cast<char>((v >> 8) & 0xFF);
    s[1] = static_cast<char>(v & 0xFF);
    return s;
}

// A walk report from a tile with runs of (server direction, tiles).
loopback::ReceivedFrame Walk(int x, int y, const std::vector<std::pair<int, int> >& runs)
{
    loopback::ReceivedFrame f;
    f.messageId = 101201;
    f.payload = BE16(x * 25 + 12) + BE16(y * 25 + 12) + BE16(static_cast<int>(runs.size()));
    for (const auto& r : runs)
        f.payload += static_cast<char>(r.first << 5 | r.second);
    f.payload += std::string(4, '\0');
    return f;
}

std::vector<fixtures::TransferRowSpec> Points()
{
    std::vector<fixtures::TransferRowSpec> points(2);
    points[0].id = 1, points[0].mapId = 10, points[0].x = 20, points[0].y = 10, points[0].range = 1;
    points[0].targetMap = 11, points[0].ax = 3, points[0].ay = 4;
    points[1].id = 2, points[1].mapId = 11, points[1].x = 5, points[1].y = 5;
    points[1].targetMap = 10, points[1].ax = 19, points[1].ay = 12;
    return points;
}

TEST(TransferResponder, AnswersOnlyAWalkEndingOnAPointOfTheHerosMap)
{
    struct Case {
        const char* what;
        loopback::ReceivedFrame walk;
        bool answered;
    };
    loopback::ReceivedFrame cut = Walk(10, 10, {{2, 10}});
    cut.payload.resize(6);  // the count says one run, none is there
    const Case cases[] = {
        {"onto the point", Walk(10, 10, {{2, 10}}), true},
        {"diagonal runs onto the point", Walk(16, 6, {{3, 4}}), true},
        {"within its range", Walk(10, 11, {{2, 9}}), true},
        {"short of it", Walk(10, 10, {{2, 8}}), false},
        {"onto the other map's point", Walk(0, 5, {{2, 5}}), false},
        {"a cut report", cut, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        devserver::TransferResponder responder(Points(), 10);
        const std::vector<std::string> answer = responder.Answer({c.walk});
        ASSERT_EQ(answer.size(), c.answered ? 2u : 0u);
        EXPECT_EQ(responder.MapId(), c.answered ? 11 : 10);
        if (c.answered) {
            EXPECT_EQ(answer[0], fixtures::TransferStartFrame(11));
            EXPECT_EQ(answer[1], fixtures::TransferEndFrame(1, 3 * 25 + 12, 4 * 25 + 12));
        }
    }
}

TEST(TransferResponder, ReadsEachReportOnceAndLaterOnesOnTheNewMap)
{
    devserver::TransferResponder responder(Points(), 10);
    std::vector<loopback::ReceivedFrame> walks = {Walk(10, 10, {{2, 10}})};
    ASSERT_EQ(responder.Answer(walks).size(), 2u);
    EXPECT_EQ(responder.AnsweredWalkTiles(), 10);
    EXPECT_EQ(responder.AnsweredEndX(), 20);
    EXPECT_EQ(responder.AnsweredEndY(), 10);
    EXPECT_TRUE(responder.Answer(walks).empty()) << "a report is answered once";
    // The same walk again is on map 11 now: no point there.
    walks.push_back(Walk(10, 10, {{2, 10}}));
    EXPECT_TRUE(responder.Answer(walks).empty());
    walks.push_back(Walk(3, 4, {{2, 1}, {3, 1}}));
    const std::vector<std::string> back = responder.Answer(walks);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0], fixtures::TransferStartFrame(10));
    EXPECT_EQ(responder.MapId(), 10);
    EXPECT_EQ(responder.Answered(), 2u);
}

}  // namespace
