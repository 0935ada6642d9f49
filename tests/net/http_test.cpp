#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "NetTestSupport.h"
#include "SDK/net/CHttpCommunication.h"
#include "loopback/RawHttpResponder.h"

using loopback::RawHttpResponder;
using loopback::RawHttpResponse;
using nettest::Eventually;
using nettest::Ms;

namespace {

struct Result {
    int code;
    std::string body;
    int length;
    std::string tag;
};

class Collector : public CObjectBase {
public:
    void OnResult(int code, char* body, int length, char* tag)
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_results.push_back({code, body != nullptr ? std::string(body, size_t(length)) : std::string(), length,
                             tag != nullptr ? tag : ""});
        if (body == nullptr) m_nullBodies.push_back(code);
    }
    std::vector<Result> Results()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_results;
    }
    bool WaitFor(size_t n) { return Eventually([&] { return Results().size() >= n; }, Ms(10000)); }

    void Request(const char* path, const char* tag, unsigned short port, const char* host = "127.0.0.1")
    {
        CHttpCommunication::RequestAsyn(path, host, tag, this,
                                        static_cast<CHttpCommunication::HttpCallback>(&Collector::OnResult), port);
    }

private:
    std::mutex m_lock;
    std::vector<Result> m_results;
    std::vector<int> m_nullBodies;
};

RawHttpResponse Raw(const std::string& text)
{
    RawHttpResponse r;
    r.raw = text;
    return r;
}

RawHttpResponse WithLength(const std::string& body, long length)
{
    RawHttpResponse r = RawHttpResponse::Ok(body);
    r.contentLength = length;
    return r;
}

RawHttpResponse WithoutLength(const std::string& body)
{
    RawHttpResponse r = RawHttpResponse::Ok(body);
    r.sendContentLength = false;
    return r;
}

TEST(HttpClient, ResultCodesFollowTheReplyInQueueOrder)
{
    struct Case {
        const char* what;
        RawHttpResponse response;
        int code;
        std::string body;
    };
    const std::vector<Case> cases = {
        {"not found", RawHttpResponse::Status(404, "Not Found", "missing"), 404, ""},
        {"server error", RawHttpResponse::Status(500, "Oops"), 500, ""},
        {"exact length", WithLength("hello", 5), 0, "hello"},
        {"longer than its length", WithLength("helloworld", 5), 6, ""},
        {"no length, short body", WithoutLength(std::string(100, 'a')), 0, std::string(100, 'a')},
        {"no length, too long", WithoutLength(std::string(3000, 'b')), 6, ""},
        {"zero length", WithLength("", 0), 0, ""},
        {"length beyond the default buffer", WithLength(std::string(3000, 'c'), 3000), 0, std::string(3000, 'c')},
        {"more than the client holds", WithLength(std::string(5000, 'd'), 5000), 6, ""},
        {"negative length", Raw("HTTP/1.0 200 OK\r\nContent-Length: -1\r\n\r\nabc"), 0, "abc"},
        {"huge length", Raw("HTTP/1.0 200 OK\r\nContent-Length: 99999999999999\r\n\r\nabc"), 0, "abc"},
        {"length far beyond the body", Raw("HTTP/1.0 200 OK\r\nContent-Length: 4000000000\r\n\r\nxyz"), 0, "xyz"},
        {"largest 32-bit length", Raw("HTTP/1.0 200 OK\r\nContent-Length: 4294967295\r\n\r\nxyz"), 0, "xyz"},
        {"no space in the first line", Raw("garbage\r\n\r\n"), 1, ""},
        {"status is no number", Raw("HTTP/1.0 OK\r\n\r\nbody"), 1, ""},
        // A status beyond 32 bits is no status, not whatever its low bits say (here 200).
        {"status beyond 32 bits", Raw("HTTP/1.0 4294967496 OK\r\nContent-Length: 2\r\n\r\nok"), 1, ""},
        {"status beyond 64 bits", Raw("HTTP/1.0 99999999999999999999 OK\r\n\r\nok"), 1, ""},
        {"negative status", Raw("HTTP/1.0 -404 Bad\r\n\r\n"), -404, ""},
        {"header never ends", Raw("HTTP/1.0 200 OK\r\n" + std::string(1500, 'h')), 3, ""},
        {"header and body sent apart", [] {
             RawHttpResponse r = RawHttpResponse::Ok("later");
             r.delayBeforeBody = Ms(100);
             return r;
         }(), 0, "later"},
    };
    RawHttpResponder responder;
    for (const Case& c : cases) responder.enqueue(c.response);
    Collector collector;
    for (const Case& c : cases) collector.Request("/Game-Statistics/statistics/add-statisticsinfo.do?gid=1", c.what,
                                                  responder.port());
    ASSERT_TRUE(collector.WaitFor(cases.size()));
    const auto results = collector.Results();
    ASSERT_EQ(cases.size(), results.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(cases[i].what, results[i].tag);
        EXPECT_EQ(cases[i].code, results[i].code) << cases[i].what;
        EXPECT_EQ(cases[i].body, results[i].body) << cases[i].what;
        EXPECT_EQ(int(cases[i].body.size()), results[i].length) << cases[i].what;
    }
}

TEST(HttpClient, SendsAMinimalHttp10Request)
{
    RawHttpResponder responder;
    Collector collector;
    collector.Request("/active/put.php?a=1&b=2", "t", responder.port());
    ASSERT_TRUE(collector.WaitFor(1));
    ASSERT_EQ(1u, responder.requestCount());
    EXPECT_EQ("GET /active/put.php?a=1&b=2 HTTP/1.0\r\nHost: 127.0.0.1\r\nAccept: */*\r\nConnection: close\r\n\r\n",
              responder.requests()[0].raw);
    EXPECT_EQ(0, collector.Results()[0].code);
}

TEST(HttpClient, LineBreaksInHostOrPathAreRefusedBeforeAnythingIsSent)
{
    RawHttpResponder responder;
    Collector collector;
    collector.Request("/a HTTP/1.0\r\nX-Injected: 1\r\n\r\nGET /b", "path", responder.port());
    collector.Request("/ok", "host", responder.port(), "127.0.0.1\r\nX-Injected: 1");
    collector.Request("/ok\n", "lf", responder.port());
    ASSERT_TRUE(collector.WaitFor(3));
    for (const Result& r : collector.Results()) EXPECT_EQ(1, r.code) << r.tag;
    std::this_thread::sleep_for(Ms(50));
    EXPECT_EQ(0u, responder.requestCount());
}

TEST(HttpClient, RequestsWithoutPathOrCallbackAndUnreachableServers)
{
    RawHttpResponder responder;
    Collector collector;
    collector.Request(nullptr, "no path", responder.port());
    CHttpCommunication::RequestAsyn("/silent", "127.0.0.1", "none", nullptr, nullptr, responder.port());
    collector.Request("/refused", "refused", nettest::ClosedPort());
    ASSERT_TRUE(collector.WaitFor(2));
    const auto results = collector.Results();
    EXPECT_EQ(10, results[0].code);
    EXPECT_EQ("refused", results[1].tag);
    EXPECT_EQ(1, results[1].code);
    EXPECT_EQ(1u, responder.requestCount());  // the request without a callback was still made
    EXPECT_EQ("/silent", responder.requests()[0].target);
}

TEST(HttpClient, ExitStopsAStalledRequestAndANewRequestRestartsTheWorker)
{
    RawHttpResponder responder;
    responder.enqueue(RawHttpResponse::Stall(Ms(20000), "late"));
    Collector collector;
    collector.Request("/stall", "stalled", responder.port());
    ASSERT_TRUE(responder.waitForRequests(1, Ms(5000)));
    const auto start = std::chrono::steady_clock::now();
    CHttpCommunication::Exit();
    EXPECT_LT(std::chrono::duration_cast<Ms>(std::chrono::steady_clock::now() - start).count(), 5000);
    EXPECT_EQ(nullptr, CHttpCommunication::s_pRequestThread);
    ASSERT_TRUE(collector.WaitFor(1));
    EXPECT_NE(0, collector.Results()[0].code);
    responder.setDefault(RawHttpResponse::Ok("again"));
    collector.Request("/next", "next", responder.port());
    ASSERT_TRUE(collector.WaitFor(2));
    EXPECT_EQ(0, collector.Results()[1].code);
    EXPECT_EQ("again", collector.Results()[1].body);
}

TEST(HttpClient, IdleWorkerWakesForEachRequestAndExitsFromItsWait)
{
    RawHttpResponder responder;
    responder.setDefault(RawHttpResponse::Ok("pong"));
    Collector collector;
    // One request at a time, each after the last was answered: every one finds the worker
    // waiting on an empty queue.
    for (size_t i = 1; i <= 20; ++i) {
        collector.Request("/ping", "ping", responder.port());
        ASSERT_TRUE(collector.WaitFor(i)) << i;
        EXPECT_EQ(0, collector.Results().back().code);
        EXPECT_EQ("pong", collector.Results().back().body);
    }
    EXPECT_TRUE(nettest::FinishesWithin(Ms(5000), [] { CHttpCommunication::Exit(); }));
    EXPECT_EQ(nullptr, CHttpCommunication::s_pRequestThread);
    EXPECT_EQ(20u, responder.requestCount());
}

}  // namespace
