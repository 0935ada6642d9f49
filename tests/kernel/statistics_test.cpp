/*
 * Runs the client against a loopback HTTP server and checks how statistics records are sent,
 * encoded, retried and dropped. The port goes into the configuration before the launch, and a
 * first launch queues one record, types 1 and 16, which takes part in each test. The tests run
 * frames until the queue is empty and then look at the requests the server got.
 */
#include "KernelFixture.h"

#include "loopback/RawHttpResponder.h"

using namespace kerneltest;

namespace {

using loopback::RawHttpResponse;

class Statistics : public KernelTest {
protected:
    CMainLogic* LaunchWithServer()
    {
        WriteStatisticsServer(m_http.port());
        return Launch();
    }
    std::vector<std::string> Targets() const
    {
        std::vector<std::string> out;
        for (const auto& request : m_http.requests())
            out.push_back(request.target);
        return out;
    }
    loopback::RawHttpResponder m_http;
};

TEST_F(Statistics, FirstRunReportsStartUpAndTheEchoRemovesIt)
{
    m_http.setDefault(RawHttpResponse::Ok("mainType=1&subType=16&ok"));
    CMainLogic* logic = LaunchWithServer();
    ASSERT_EQ(logic->GetStatisticsCount(), 1u);
    ASSERT_TRUE(FramesUntil([&] { return logic->GetStatisticsCount() == 0; }));
    ASSERT_EQ(m_http.requestCount(), 1u);
    const std::string target = m_http.requests()[0].target;
    EXPECT_EQ(target.find("/Game-Statistics/statistics/add-statisticsinfo.do?gid=1&os=2&imei="), 0u) << target;
    EXPECT_NE(target.find("&mainType=1&subType=16&value="), std::string::npos) << target;
    EXPECT_NE(target.find("&mark=" + logic->GetRunMark()), std::string::npos) << target;

    // A later run of the installation queues nothing at start-up.
    valto_shutdown();
    ResetEngine();
    logic = LaunchWithServer();
    Frames(20);
    EXPECT_EQ(logic->GetStatisticsCount(), 0u);
    EXPECT_EQ(m_http.requestCount(), 1u);
}

TEST_F(Statistics, ValuesArePercentEncodedAfterBlanksBecomeUnderscores)
{
    // The names in the reply do not count, only the two numbers: this one removes the record of
    // types 1 and 16 just as a reply with mainType and subType does.
    m_http.setDefault(RawHttpResponse::Ok("x=1&y=16"));
    CMainLogic* logic = LaunchWithServer();
    ASSERT_TRUE(FramesUntil([&] { return logic->GetStatisticsCount() == 0; }));
    logic->AddStatisticsData(9, 96, "Fox&mainType=3#x\nHost: y;男 z");
    m_http.setDefault(RawHttpResponse::Ok("x=9&y=96"));
    ASSERT_TRUE(FramesUntil([&] { return logic->GetStatisticsCount() == 0; }));
    ASSERT_EQ(m_http.requestCount(), 2u);
    const std::string target = m_http.requests()[1].target;
    // A raw & or = would add a second mainType parameter and a raw # would cut off the rest. The
    // blanks are replaced first, so they show up as _ and not as %20; 男 goes out as its three
    // UTF-8 bytes.
    EXPECT_NE(target.find("&value=Fox%26mainType%3D3%23x%0AHost%3A_y%3B%E7%94%B7_z&mark="), std::string::npos)
        << target;
    EXPECT_EQ(target.find('#'), std::string::npos);
}

TEST_F(Statistics, RecordsGoOneAtATimeAndUnansweredOnesAreDroppedAfterTwoTries)
{
    // Replies naming other types remove nothing.
    m_http.setDefault(RawHttpResponse::Ok("mainType=5&subType=55"));
    CMainLogic* logic = LaunchWithServer();
    logic->AddStatisticsData(2, 21, "1.0");
    ASSERT_TRUE(FramesUntil([&] { return logic->GetStatisticsCount() == 0; }));
    Frames(10);
    std::vector<std::string> targets = Targets();
    // Two records with two tries each make four requests; their order shows that the second record
    // waits until the first is dropped.
    ASSERT_EQ(targets.size(), 4u);
    for (size_t i = 0; i < 2; ++i)
        EXPECT_NE(targets[i].find("mainType=1&subType=16"), std::string::npos) << targets[i];
    for (size_t i = 2; i < 4; ++i)
        EXPECT_NE(targets[i].find("mainType=2&subType=21"), std::string::npos) << targets[i];
}

TEST_F(Statistics, MismatchedTypesAreNeverSent)
{
    m_http.setDefault(RawHttpResponse::Ok("mainType=1&subType=16"));
    CMainLogic* logic = LaunchWithServer();
    ASSERT_TRUE(FramesUntil([&] { return logic->GetStatisticsCount() == 0; }));
    // The records that do get sent have their main type as the tens digit of the subtype: 1/16,
    // 2/21, 9/96. 41 under 3 breaks this.
    logic->AddStatisticsData(3, 41, "v");
    // The drop happens off the main thread; wait for it rather than for a number of frames.
    EXPECT_TRUE(FramesUntil([&] { return logic->GetStatisticsCount() == 0; }));
    Frames(5);
    EXPECT_EQ(m_http.requestCount(), 1u);
}

TEST_F(Statistics, FailedRequestsAreTriedTwice)
{
    m_http.setDefault(RawHttpResponse::Hangup());
    CMainLogic* logic = LaunchWithServer();
    ASSERT_TRUE(FramesUntil([&] { return logic->GetStatisticsCount() == 0; }));
    // A closed connection uses up a try just as a reply with other types does.
    EXPECT_EQ(m_http.requestCount(), 2u);
}

}  // namespace
