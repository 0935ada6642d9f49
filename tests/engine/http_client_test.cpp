/*
 * Exercises the HTTP client against a loopback server whose answers the tests queue beforehand. A
 * request is sent from the test thread, and its reply reaches the handler only while the director
 * runs a frame, so a test sends, pumps frames until the handler has run, and then checks what it
 * recorded. The client and the director are process-wide singletons, so they are destroyed after
 * each test, the client first. Several tests also read the receiver's retain count, to show that a
 * pending request holds its target and lets go of it afterwards.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "Engine/Director.h"
#include "Engine/HttpClient.h"
#include "Engine/Log.h"
#include "Engine/HttpRequest.h"
#include "Engine/HttpResponse.h"
#include "Engine/Log.h"
#include "Engine/Object.h"
#include "loopback/RawHttpResponder.h"

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using loopback::RawHttpResponder;
using loopback::RawHttpResponse;
using namespace std::chrono_literals;

namespace {

// A reply target as the game's objects are: an engine object with a member handler.
class Receiver : public engine::Object {
public:
    // Copies the fields out because the tests read them after the frame has returned, without
    // holding the reply. A null reply still counts as a call but leaves the earlier values in
    // place.
    void OnReply(engine::Object* sender, HttpResponse* reply) {
        ++calls;
        this->sender = sender;
        thread = std::this_thread::get_id();
        if (!reply) return;
        succeed = reply->isSucceed();
        code = reply->getResponseCode();
        error = reply->getErrorBuffer();
        body = reply->getResponseText();
        tag = reply->getHttpRequest() ? reply->getHttpRequest()->getTag() : "";
    }

    // Doubles as the stop signal of PumpUntilReply. A test that loops over cases must set it back
    // to 0, or the pump returns at once and the checks read the previous case.
    int calls = 0;
    engine::Object* sender = nullptr;
    std::thread::id thread;
    bool succeed = false;
    // Starts at -1 because 0 is a real result here: a transfer that ended without a status.
    long code = -1;
    std::string error;
    std::string body;
    std::string tag;
};

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The fixture holds this one reference until TearDown, so a retain count of 1 means that
        // no request or delivery holds the receiver any more.
        m_receiver = new Receiver();
        // Set again for each test, as TearDown destroys the client that held them. Together they
        // come to 7 s, below the 10 s of PumpUntilReply, so a hanging transfer shows up as a
        // failed reply and not as a missing one.
        HttpClient::getInstance()->setTimeoutForConnectMs(2000);
        HttpClient::getInstance()->setTimeoutForReadMs(5000);
    }
    void TearDown() override {
        // The client's worker hands replies to the director, so it has to stop first. The receiver
        // goes last because requests and queued deliveries may still hold it as their target.
        HttpClient::destroyInstance();
        engine::Director::destroyInstance();
        m_receiver->release();
    }

    // Sends a GET for url with the receiver's member as handler.
    void Get(const std::string& url, const std::string& tag = "tag", size_t maxBody = 0) {
        auto* request = new HttpRequest();
        // With 0 the setter is skipped and the request keeps its default limit.
        if (maxBody) request->setMaxBodyBytes(maxBody);
        request->setRequestType(HttpRequest::Type::GET);
        request->setUrl(url);
        request->setTag(tag);
        request->setResponseCallback(m_receiver, &Receiver::OnReply);
        HttpClient::getInstance()->send(request);
        // Drops the creator's reference right after send; from here the request lives on what the
        // client holds.
        request->release();
    }

    // Runs frames until the receiver has been called (or the time is up).
    bool PumpUntilReply(std::chrono::milliseconds limit = 10s) {
        // The time limit turns a lost reply into a false result instead of an endless loop. The
        // steady clock keeps it independent of changes to the system time.
        auto end = std::chrono::steady_clock::now() + limit;
        while (m_receiver->calls == 0 && std::chrono::steady_clock::now() < end) {
            engine::Director::getInstance()->frame(1.f / 60);
            std::this_thread::sleep_for(2ms);
        }
        return m_receiver->calls > 0;
    }

    // Members are destroyed after TearDown, so the server is still there while the client stops
    // its worker.
    RawHttpResponder m_server;
    Receiver* m_receiver = nullptr;
};

}  // namespace

TEST_F(HttpClientTest, ReplyArrivesOnTheMainThreadDuringAFrame) {
    m_server.enqueue(RawHttpResponse::Ok("ios_config=1"));
    Get(m_server.url("/switch?a=1"), "12345");
    EXPECT_EQ(m_receiver->calls, 0);  // never inside send
    ASSERT_TRUE(m_server.waitForRequests(1, 5s));
    // The server has the request by now. The pause gives the worker time to finish, so a reply
    // delivered without a frame would show in the next check.
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(m_receiver->calls, 0);  // not before a frame runs
    ASSERT_TRUE(PumpUntilReply());
    EXPECT_EQ(m_receiver->calls, 1);
    EXPECT_EQ(m_receiver->thread, std::this_thread::get_id());
    // For a member handler the sender is the target object itself; a plain function gets null, as
    // the ordering test below checks.
    EXPECT_EQ(m_receiver->sender, m_receiver);
    EXPECT_TRUE(m_receiver->succeed);
    EXPECT_EQ(m_receiver->code, 200);
    EXPECT_EQ(m_receiver->body, "ios_config=1");
    EXPECT_EQ(m_receiver->tag, "12345");

    std::vector<loopback::RawHttpRequest> seen = m_server.requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_EQ(seen[0].target, "/switch?a=1");
}

TEST_F(HttpClientTest, FailedTransfersReportFailure) {
    struct Case {
        const char* name;
        RawHttpResponse response;
        long code;
    };
    // Announces 100 bytes but carries the 5 of "short". The status line arrives intact, so the
    // reply keeps code 200 and must still count as failed.
    RawHttpResponse lying = RawHttpResponse::Ok("short");
    lying.contentLength = 100;
    // The code is the server's status when one arrived and 0 when the connection closed before any
    // did. Complete 404 and 500 answers count as failures too, with an error text.
    const Case cases[] = {
        {"not found", RawHttpResponse::Status(404, "Not Found", "gone"), 404},
        {"server error", RawHttpResponse::Status(500, "Internal Server Error"), 500},
        {"closed without answer", RawHttpResponse::Hangup(), 0},
        {"content-length longer than the body", lying, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_receiver->calls = 0;
        m_server.enqueue(c.response);
        Get(m_server.url("/x"));
        ASSERT_TRUE(PumpUntilReply());
        EXPECT_FALSE(m_receiver->succeed);
        EXPECT_EQ(m_receiver->code, c.code);
        EXPECT_FALSE(m_receiver->error.empty());
    }
}

TEST_F(HttpClientTest, ABodyOverItsRequestsLimitIsAFailedReplyWithoutTheBody) {
    struct Case {
        const char* name;
        size_t limit;  // 0: the default
        size_t bodyBytes;
        bool lengthSent;
        bool succeed;
    };
    // The limit is inclusive: 65536 bytes pass and 65537 fail, and with a limit of 10 a body of 10
    // passes and 11 fails. Without a length header the size can't be known in advance, so the last
    // two cases need the bytes counted as they arrive.
    const Case cases[] = {
        {"the default limit exactly", 0, 64 * 1024, true, true},
        {"one byte over the default", 0, 64 * 1024 + 1, true, false},
        {"a small limit exactly", 10, 10, true, true},
        {"over a small limit", 10, 11, true, false},
        {"over it without a length", 10, 5000, false, false},
        {"over the default without a length", 0, 200 * 1024, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_receiver->calls = 0;
        RawHttpResponse response = RawHttpResponse::Ok(std::string(c.bodyBytes, 'x'));
        response.sendContentLength = c.lengthSent;
        m_server.enqueue(response);
        // Cleared for each case because several share a limit: an old "body over 10 bytes" entry
        // would otherwise satisfy the search below.
        engine::Log::clearEntries();
        // The query may carry a phone number and a code: the log names the path only.
        Get(m_server.url("/big?phone=13800138000&code=4321"), "tag", c.limit);
        ASSERT_TRUE(PumpUntilReply());
        EXPECT_EQ(m_receiver->succeed, c.succeed);
        const std::string limit = std::to_string(c.limit ? c.limit : HttpRequest::kDefaultMaxBodyBytes);
        if (c.succeed) {
            EXPECT_EQ(m_receiver->body.size(), c.bodyBytes);
            continue;
        }
        EXPECT_EQ(m_receiver->error, "body over " + limit + " bytes");
        EXPECT_TRUE(m_receiver->body.empty());
        // Entries about other things are skipped, so a log without the message would pass the loop
        // unnoticed; this flag catches that.
        bool logged = false;
        for (const auto& e : engine::Log::entries()) {
            if (e.text.find("body over " + limit + " bytes") == std::string::npos) continue;
            logged = true;
            // The colon straight after the path shows that the query was cut off.
            EXPECT_NE(e.text.find("/big: "), std::string::npos) << e.text;
            EXPECT_EQ(e.text.find("13800138000"), std::string::npos) << e.text;
            EXPECT_EQ(e.text.find("4321"), std::string::npos) << e.text;
        }
        EXPECT_TRUE(logged);
    }
}

TEST_F(HttpClientTest, BodiesWithoutALengthEndAtTheClose) {
    struct Case {
        const char* name;
        RawHttpResponse response;
        const char* body;
    };
    RawHttpResponse raw;
    // Sent as it stands, with neither a length nor chunking, so only the closing of the connection
    // marks the end of the body.
    raw.raw = "HTTP/1.0 200 OK\r\nX-Kind: raw\r\n\r\nclose-delimited";
    RawHttpResponse noLength = RawHttpResponse::Ok("no length header");
    noLength.sendContentLength = false;
    RawHttpResponse slowBody = RawHttpResponse::Ok("after a pause");
    // Well under the 5000 ms read time-out from SetUp, so the pause must not end the transfer.
    slowBody.delayBeforeBody = 200ms;
    const Case cases[] = {
        {"verbatim", raw, "close-delimited"},
        {"no content-length", noLength, "no length header"},
        {"body after a pause", slowBody, "after a pause"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_receiver->calls = 0;
        m_server.enqueue(c.response);
        Get(m_server.url("/b"));
        ASSERT_TRUE(PumpUntilReply());
        EXPECT_TRUE(m_receiver->succeed);
        EXPECT_EQ(m_receiver->body, c.body);
    }
}

TEST_F(HttpClientTest, ReadTimeOutEndsAStalledTransfer) {
    HttpClient::getInstance()->setTimeoutForReadMs(300);
    m_server.enqueue(RawHttpResponse::Stall(3000ms, "late"));
    auto start = std::chrono::steady_clock::now();
    Get(m_server.url("/slow"));
    ASSERT_TRUE(PumpUntilReply());
    auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(m_receiver->succeed);
    EXPECT_FALSE(m_receiver->error.empty());
    // Lies between the 300 ms time-out and the 3000 ms stall: ending sooner than the server
    // answers proves that the time-out ended the transfer, with room for a slow machine.
    EXPECT_LT(elapsed, 2500ms);
}

TEST_F(HttpClientTest, TimeOutsAreKeptInSecondsAndMilliseconds) {
    HttpClient* client = HttpClient::getInstance();
    // The setters take seconds and the same value reads back in both units: 30 gives 30 and 30000.
    client->setTimeoutForRead(30);
    client->setTimeoutForConnect(10);
    EXPECT_EQ(client->getTimeoutForRead(), 30);
    EXPECT_EQ(client->getTimeoutForReadMs(), 30000);
    EXPECT_EQ(client->getTimeoutForConnect(), 10);
}

TEST_F(HttpClientTest, RefusedUrlsNeverReachTheNetwork) {
    const std::string base = m_server.url("/a");
    // Covers line breaks that would start a new header, an embedded NUL, schemes other than HTTP,
    // and an empty URL. The NUL case passes its length of 5, since a plain literal would end at
    // the NUL and add nothing.
    const std::string cases[] = {
        base + "\r\nX-Injected: 1",
        base + "\nHost: evil",
        base + std::string("\0tail", 5),
        "file:///etc/passwd",
        "ftp://127.0.0.1/x",
        "",
    };
    for (const std::string& url : cases) {
        SCOPED_TRACE(url);
        m_receiver->calls = 0;
        Get(url);
        // Even a refusal found at once is reported through a frame, so a caller's handler never
        // runs inside its own send.
        EXPECT_EQ(m_receiver->calls, 0);
        ASSERT_TRUE(PumpUntilReply());
        EXPECT_FALSE(m_receiver->succeed);
        EXPECT_FALSE(m_receiver->error.empty());
    }
    EXPECT_EQ(m_server.requestCount(), 0u);
    // The scheme is matched without regard to case.
    EXPECT_TRUE(HttpClient::isAcceptableUrl("HTTP://127.0.0.1/ok"));
    EXPECT_TRUE(HttpClient::isAcceptableUrl("https://127.0.0.1/ok"));
}

TEST_F(HttpClientTest, ConnectionRefusedIsAFailure) {
    // The inner block destroys the responder before the request is sent, which leaves a port
    // number with no listener behind it.
    unsigned short port;
    {
        RawHttpResponder closed;
        port = closed.port();
    }
    Get("http://127.0.0.1:" + std::to_string(port) + "/");
    ASSERT_TRUE(PumpUntilReply());
    EXPECT_FALSE(m_receiver->succeed);
    EXPECT_EQ(m_receiver->code, 0);
}

TEST_F(HttpClientTest, TargetIsHeldUntilItsReplyWasDelivered) {
    m_server.enqueue(RawHttpResponse::Ok("x"));
    unsigned before = m_receiver->retainCount();
    Get(m_server.url("/hold"));
    // Checks only for more than before, so the test doesn't depend on how many references a
    // pending request takes.
    EXPECT_GT(m_receiver->retainCount(), before);
    ASSERT_TRUE(PumpUntilReply());
    engine::Director::getInstance()->frame(1.f / 60);  // drains what the delivery autoreleased
    EXPECT_EQ(m_receiver->retainCount(), before);
}

TEST_F(HttpClientTest, RequestsAreAnsweredInOrderWithTheirOwnTags) {
    std::vector<std::string> order;
    for (int i = 0; i < 3; ++i) {
        m_server.enqueue(RawHttpResponse::Ok("body" + std::to_string(i)));
        auto* request = new HttpRequest();
        request->setRequestType(HttpRequest::Type::GET);
        request->setUrl(m_server.url("/n" + std::to_string(i)));
        request->setTag("t" + std::to_string(i));
        // The handler runs inside the frames pumped below, on this thread, so the local vector
        // needs no lock.
        request->setResponseCallback([&order](engine::Object* sender, HttpResponse* reply) {
            EXPECT_EQ(sender, nullptr);
            order.push_back(reply->getHttpRequest()->getTag() + "=" + reply->getResponseText());
        });
        HttpClient::getInstance()->send(request);
        request->release();
    }
    // PumpUntilReply would not do here: it watches the receiver, which these requests don't use,
    // and it stops at the first reply.
    auto end = std::chrono::steady_clock::now() + 10s;
    while (order.size() < 3 && std::chrono::steady_clock::now() < end) {
        engine::Director::getInstance()->frame(1.f / 60);
        std::this_thread::sleep_for(2ms);
    }
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0], "t0=body0");
    EXPECT_EQ(order[1], "t1=body1");
    EXPECT_EQ(order[2], "t2=body2");
}

TEST_F(HttpClientTest, DestroyingTheClientAbortsAStalledTransfer) {
    m_server.enqueue(RawHttpResponse::Stall(20s));
    Get(m_server.url("/stall"));
    // Makes sure the transfer is under way; otherwise the test might only drop a request that had
    // not started.
    ASSERT_TRUE(m_server.waitForRequests(1, 5s));
    auto start = std::chrono::steady_clock::now();
    HttpClient::destroyInstance();
    // Shorter than both the 5 s read time-out and the 20 s stall, so only an abort can meet it.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
    // Would run a delivery still queued in the director, if the client had left one.
    engine::Director::getInstance()->frame(1.f / 60);
    EXPECT_EQ(m_receiver->calls, 0);
    EXPECT_EQ(m_receiver->retainCount(), 1u);  // the dropped request let go of its target
}

TEST_F(HttpClientTest, ReplyDroppedWithTheDirectorLetsGoOfItsTarget) {
    m_server.enqueue(RawHttpResponse::Ok("x"));
    Get(m_server.url("/late"));
    ASSERT_TRUE(m_server.waitForRequests(1, 5s));
    auto end = std::chrono::steady_clock::now() + 5s;
    while (m_server.answeredCount() == 0 && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(2ms);
    std::this_thread::sleep_for(100ms);  // the worker hands the reply over
    HttpClient::destroyInstance();          // the client goes first, as at shutdown
    engine::Director::destroyInstance();    // drops the queued delivery unrun
    EXPECT_EQ(m_receiver->calls, 0);
    EXPECT_EQ(m_receiver->retainCount(), 1u);
}
