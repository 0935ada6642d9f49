/*
 * Checks that CUpdateHttp takes the external address from a successful reply and keeps it through
 * failed ones. Each test queues a canned reply on a loopback server, calls RequestInterIp() and
 * then drives the director's frames by hand, because a reply reaches the query during a frame and
 * not when it comes off the socket. The server counts requests and answers, which lets a test tell
 * a reply that was ignored from one that was not sent yet.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "Engine/Director.h"
#include "Engine/HttpClient.h"
#include "VerUpdate/CUpdateHttp.h"
#include "loopback/RawHttpResponder.h"

namespace {

class ExternalAddress : public ::testing::Test {
protected:
    // Runs before the members are destroyed, so m_server is still there while the client shuts
    // down.
    void TearDown() override {
        engine::HttpClient::destroyInstance();
        engine::Director::destroyInstance();
    }

    // Runs frames (replies arrive during a frame) until done() or two seconds passed.
    static bool FramesUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (std::chrono::steady_clock::now() < end) {
            engine::Director::getInstance()->frame(1.0f / 60);
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    // Meant for showing that something does not happen, where there is no condition to wait for.
    // Fifty frames with their pauses give a late reply at least 100 ms to come in.
    static void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::Director::getInstance()->frame(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    loopback::RawHttpResponder m_server;
};

TEST_F(ExternalAddress, ASuccessfulReplyBodyBecomesTheAddressAndFailuresKeepIt) {
    CUpdateHttp query(m_server.url("/getip.php"));
    EXPECT_EQ(query.get_inter_ip(), "");

    m_server.enqueue(loopback::RawHttpResponse::Ok("203.0.113.7"));
    query.RequestInterIp();
    ASSERT_TRUE(FramesUntil([&] { return query.get_inter_ip() == "203.0.113.7"; }));
    ASSERT_EQ(m_server.requestCount(), 1u);
    EXPECT_EQ(m_server.requests()[0].method, "GET");
    EXPECT_EQ(m_server.requests()[0].target, "/getip.php");

    const loopback::RawHttpResponse failures[] = {
        loopback::RawHttpResponse::Status(500, "Internal Server Error", "<html>error</html>"),
        loopback::RawHttpResponse::Hangup(),
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.status);
        // Counted before the new request, so the waits below are for this round's reply. In the
        // first round one reply has been answered, and the test waits for the second request.
        const size_t answered = m_server.answeredCount();
        m_server.enqueue(failure);
        query.RequestInterIp();
        ASSERT_TRUE(m_server.waitForRequests(answered + 1, std::chrono::seconds(2)));
        // Give the reply a few frames to arrive; it must not replace the address.
        FramesUntil([&] { return m_server.answeredCount() > answered; });
        RunFrames(50);
        EXPECT_EQ(query.get_inter_ip(), "203.0.113.7");
    }
}

TEST_F(ExternalAddress, AReplyAfterTheQueryIsGoneIsDropped) {
    // The 100 ms stall keeps the reply back until the query, which lives only in the inner block,
    // has been destroyed with its request still open.
    m_server.enqueue(loopback::RawHttpResponse::Stall(std::chrono::milliseconds(100), "198.51.100.1"));
    {
        auto query = std::make_unique<CUpdateHttp>(m_server.url("/getip.php"));
        query->RequestInterIp();
    }
    ASSERT_TRUE(m_server.waitForRequests(1, std::chrono::seconds(2)));
    // The reply reaches a frame after the query was destroyed; nothing may touch it.
    EXPECT_TRUE(FramesUntil([&] { return m_server.answeredCount() == 1; }));
    RunFrames(50);
}

}  // namespace
