// Asio's handler fences are not modelled by ThreadSanitizer; GCC warns about each one.
#if defined(__SANITIZE_THREAD__)
#pragma GCC diagnostic ignored "-Wtsan"
#endif
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <boost/asio/post.hpp>

#include "NetTestSupport.h"
#include "OS/Clock.h"
#include "SDK/core/CLoging.h"
#include "SDK/net/CCommunicationC.h"
#include "SDK/net/CDorvanAnalyticPacket.h"
#include "SDK/net/CDorvanAnalyticPacket_IDCode.h"
#include "loopback/ProtocolServer.h"

using loopback::BE32;
using loopback::ClientFraming;
using loopback::EncodeServerFrame;
using loopback::EncodeServerHeader;
using loopback::ProtocolServer;
using nettest::Eventually;
using nettest::Gate;
using nettest::ClosedPort;
using nettest::Ms;

namespace {

// Records what the connection reports; can hold the parse thread inside a callback.
class Listener : public CObjectBase {
public:
    // Runs on a thread of the connection. The result is stored under the lock, but the heartbeat
    // is started after the lock is released, so that no call goes into the connection while it is
    // held. A test may therefore see the connect a moment before the interval is set.
    void OnConnect(CCommunicationC* conn, int result)
    {
        {
            std::lock_guard<std::mutex> hold(m_lock);
            m_connects.push_back(result);
        }
        if (result == 0 && m_heartbeat.count() > 0) conn->SetActiveTime(m_heartbeat);
    }
    // The reason and the time are stored under one lock, so a test that has seen the reason can
    // rely on DisconnectAt. Until then DisconnectAt gives a default time point.
    void OnDisconnect(CCommunicationC*, int reason)
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_disconnects.push_back(reason);
        m_disconnectAt = std::chrono::steady_clock::now();
    }
    // Copies the bytes into the list first, then holds the thread if a test asked for it. Taking
    // m_holdFirst and clearing it under the lock makes one request hold exactly one message. The
    // wait happens outside the lock, since otherwise Messages would block for as long as the
    // thread is held.
    void OnRecv(CCommunicationC*, char* data, unsigned length)
    {
        Gate* hold = nullptr;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_messages.emplace_back(data, length);
            if (m_holdFirst != nullptr) {
                hold = m_holdFirst;
                m_holdFirst = nullptr;
            }
        }
        if (hold != nullptr) {
            // The message is in the list before m_held opens, so after WaitHeld a test can count
            // on it being recorded. The bound of 10 s lets the thread go on even when a failed
            // test leaves the gate closed.
            m_held.Open();
            hold->Wait(Ms(10000));
        }
    }

    void Attach(CCommunicationC& conn)
    {
        // The connection calls back into this object, so the listener has to outlive it. Attach
        // before Connect, or the result of the connect may go unrecorded.
        conn.SetConnectHandle(this, static_cast<CCommunicationC::ConnectHandle>(&Listener::OnConnect));
        conn.SeDistConnectHandle(this, static_cast<CCommunicationC::DisconnectHandle>(&Listener::OnDisconnect));
        conn.SetRecvHandle(this, static_cast<CCommunicationC::RecvHandle>(&Listener::OnRecv));
    }

    // Call before connecting, as OnConnect reads the value without the lock. It is applied at each
    // successful connect, and zero leaves the heartbeat setting alone.
    void HeartbeatOnConnect(Ms interval) { m_heartbeat = interval; }
    // The next received message blocks the parse thread until release opens.
    void HoldNextMessage(Gate* release)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_holdFirst = release;
    }
    bool WaitHeld() { return m_held.Wait(Ms(5000)); }

    std::vector<int> Connects()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_connects;
    }
    std::vector<int> Disconnects()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_disconnects;
    }
    std::vector<std::string> Messages()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_messages;
    }
    std::vector<std::string> MessagesWithout(uint32_t id)
    {
        std::vector<std::string> out;
        for (const auto& m : Messages())
            if (m.compare(0, 4, BE32(id)) != 0) out.push_back(m);
        return out;
    }
    std::chrono::steady_clock::time_point DisconnectAt()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_disconnectAt;
    }

private:
    std::mutex m_lock;
    std::vector<int> m_connects;
    std::vector<int> m_disconnects;
    std::vector<std::string> m_messages;
    std::chrono::steady_clock::time_point m_disconnectAt;
    Ms m_heartbeat{0};
    Gate* m_holdFirst = nullptr;
    // A Gate cannot be closed again, so WaitHeld can tell the first hold of a listener but no
    // later one.
    Gate m_held;
};

// Blocks the send thread after its first write until released, and records write sizes.
// The state is shared with the observer, which may outlive the latch.
class WriteLatch {
public:
    // The observer captures the shared state and not the latch, because the connection may call it
    // after the latch is gone. The first write is recorded before the thread is blocked, so its
    // size is in Writes by the time WaitBlocked returns true. Later writes are recorded and pass
    // through.
    explicit WriteLatch(CCommunicationC& conn) : m_state(std::make_shared<State>())
    {
        std::shared_ptr<State> state = m_state;
        conn.SetWriteObserver([state](int bytes) {
            bool first;
            {
                std::lock_guard<std::mutex> hold(state->lock);
                state->writes.push_back(bytes);
                first = state->writes.size() == 1;
            }
            if (first) {
                state->blocked.Open();
                state->release.Wait(Ms(20000));
            }
        });
    }
    // Opens the gate also when a failed assertion leaves the test early. Otherwise the send thread
    // could sit in the observer for up to 20 s while the connection is being torn down.
    ~WriteLatch() { Release(); }
    bool WaitBlocked() { return m_state->blocked.Wait(Ms(5000)); }
    void Release() { m_state->release.Open(); }
    std::vector<int> Writes()
    {
        std::lock_guard<std::mutex> hold(m_state->lock);
        return m_state->writes;
    }

private:
    struct State {
        std::mutex lock;
        std::vector<int> writes;
        Gate blocked;
        Gate release;
    };
    std::shared_ptr<State> m_state;
};

std::string Payload(uint32_t id, const std::string& rest) { return BE32(id) + rest; }

class Connection : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_listener.Attach(m_conn);
        m_conn.SetAnalyticPacketEx(&m_plain);
    }
    void TearDown() override { m_conn.Destroy(); }

    // Connects and waits for both ends. Connect returning 0 says only that the attempt has
    // started; its result comes through OnConnect. The counts are taken before the attempt, so the
    // helper also works for a further connection within a test, when the lists already hold older
    // results.
    bool ConnectTo(const ProtocolServer& server)
    {
        const size_t before = m_listener.Connects().size();
        const size_t accepted = server.connectionCount();
        if (m_conn.Connect("127.0.0.1", server.port()) != 0) return false;
        if (!Eventually([&] { return m_listener.Connects().size() > before; })) return false;
        // The server side must have accepted too before a test makes it send.
        return m_listener.Connects().back() == 0 && server.waitForConnections(accepted + 1, Ms(5000));
    }
    // Connected, with the send thread held after writing prime.
    bool ConnectAndBlockSending(const ProtocolServer& server, WriteLatch& latch, const std::string& prime)
    {
        // The order matters: prime has to be the first write, the one the latch stops after. Once
        // this returns true, later sends pile up in the send ring until the latch is released.
        return ConnectTo(server) && SendPayload(prime) && latch.WaitBlocked();
    }
    // True means that the frame was queued, not that it was written; the send thread does that
    // later.
    bool SendPayload(const std::string& payload)
    {
        return m_conn.Send(payload.data(), unsigned(payload.size())) == 0;
    }

    // Members are destroyed in reverse order, so m_conn goes before the listener and the codecs it
    // was given pointers to. Keep it last.
    Listener m_listener;
    CDorvanAnalyticPacket m_plain;
    CDorvanAnalyticPacket_IDCode m_identified;
    CCommunicationC m_conn;
};

// --- connecting ---------------------------------------------------------------------

TEST_F(Connection, SendBeforeConnectAndEmptySendAreRefused)
{
    const std::string payload = Payload(10003, "x");
    // Without a connection the answer is -2; an empty or null payload gives -1. The latter two are
    // tried while connected, so the state cannot be what refuses them.
    EXPECT_EQ(-2, m_conn.Send(payload.data(), unsigned(payload.size())));
    ProtocolServer server(ClientFraming::Plain);
    ASSERT_TRUE(ConnectTo(server));
    EXPECT_EQ(-1, m_conn.Send(payload.data(), 0));
    EXPECT_EQ(-1, m_conn.Send(nullptr, 4));
}

TEST_F(Connection, ConnectsSendsPlainFramesAndRefusesASecondConnect)
{
    ProtocolServer server(ClientFraming::Plain);
    ProtocolServer other(ClientFraming::Plain);
    ASSERT_TRUE(ConnectTo(server));
    EXPECT_EQ(CCommunicationC::STATE_CONNECTED, m_conn.GetState());
    // While connected, 1 stands for the same address and port and 2 for a different one. A pending
    // connect answers the same two cases with 3 and 4.
    EXPECT_EQ(1, m_conn.Connect("127.0.0.1", server.port()));
    EXPECT_EQ(2, m_conn.Connect("127.0.0.1", other.port()));
    ASSERT_TRUE(SendPayload(Payload(10003, "account")));
    ASSERT_TRUE(server.waitForFrames(1, Ms(5000)));
    const auto frame = server.frames()[0];
    EXPECT_EQ(BE32(11) + BE32(10003) + "account", frame.raw);
    EXPECT_EQ(1u, server.connectionCount());
    EXPECT_EQ(0u, other.connectionCount());
}

TEST_F(Connection, PendingConnectRefusesOthersAndCloseReportsItAsFailed)
{
    ProtocolServer server(ClientFraming::Plain);
    ProtocolServer other(ClientFraming::Plain);
    // The loop has to be running for the posted handler to be called, and this test calls Connect
    // only after that.
    ASSERT_EQ(1, CCommunicationC::StartCommnication());
    // Hold the network thread so that the connect stays pending.
    Gate release;
    Gate holding;
    // While this handler waits, the network thread cannot run another one, so the completion of
    // the connect has to stay queued.
    boost::asio::post(CCommunicationC::S_io_service, [&] {
        holding.Open();
        release.Wait(Ms(10000));
    });
    ASSERT_TRUE(holding.Wait(Ms(5000)));
    EXPECT_EQ(0, m_conn.Connect("127.0.0.1", server.port()));
    EXPECT_EQ(CCommunicationC::STATE_CONNECTING, m_conn.GetState());
    EXPECT_EQ(3, m_conn.Connect("127.0.0.1", server.port()));
    EXPECT_EQ(4, m_conn.Connect("127.0.0.1", other.port()));
    // Closing before the release makes sure that the connect completes after it was given up. The
    // callback still comes, with 1, and the state returns to idle.
    m_conn.Close();
    release.Open();
    ASSERT_TRUE(Eventually([&] { return !m_listener.Connects().empty(); }));
    EXPECT_EQ(std::vector<int>{1}, m_listener.Connects());
    EXPECT_EQ(CCommunicationC::STATE_IDLE, m_conn.GetState());
}

TEST_F(Connection, RefusedPortReportsTwoAndLeavesTheStateIdle)
{
    // Connect itself returns 0, because the refusal is known only once the network answers. The
    // callback then gives 2, which sets it apart from the 1 for a closed attempt or a bad address.
    // No disconnect follows, since no connection was up.
    ASSERT_EQ(0, m_conn.Connect("127.0.0.1", ClosedPort()));
    ASSERT_TRUE(Eventually([&] { return !m_listener.Connects().empty(); }));
    EXPECT_EQ(std::vector<int>{2}, m_listener.Connects());
    EXPECT_EQ(CCommunicationC::STATE_IDLE, m_conn.GetState());
    EXPECT_TRUE(m_listener.Disconnects().empty());
    // The object is reusable after a failed connect.
    ProtocolServer server(ClientFraming::Plain);
    EXPECT_TRUE(ConnectTo(server));
}

TEST_F(Connection, AddressTextThatIsNoAddressFailsThroughTheCallback)
{
    ASSERT_EQ(0, m_conn.Connect("not-an-address", 80));
    ASSERT_TRUE(Eventually([&] { return !m_listener.Connects().empty(); }));
    EXPECT_EQ(std::vector<int>{1}, m_listener.Connects());
    EXPECT_EQ(CCommunicationC::STATE_IDLE, m_conn.GetState());
}

TEST_F(Connection, ConnectsByDomainName)
{
    ProtocolServer server(ClientFraming::Plain);
    const std::string port = std::to_string(server.port());
    ASSERT_EQ(0, m_conn.ConnectByDomainName("localhost", port.c_str()));
    ASSERT_TRUE(Eventually([&] { return !m_listener.Connects().empty(); }));
    EXPECT_EQ(std::vector<int>{0}, m_listener.Connects());
    EXPECT_EQ(1, m_conn.ConnectByDomainName("localhost", port.c_str()));
    ASSERT_TRUE(SendPayload(Payload(5, "byname")));
    EXPECT_TRUE(server.waitForFrames(1, Ms(5000)));
}

TEST_F(Connection, UnknownResolverErrorIsLoggedAndStartsNothing)
{
    // A service name that no services table knows: resolved locally, no name server asked.
    EXPECT_EQ(4, m_conn.ConnectByDomainName("localhost", "valto-no-such-service"));
    EXPECT_EQ(CCommunicationC::STATE_IDLE, m_conn.GetState());
    // The file is searched as plain text, whatever its extension says, for the message about an
    // unknown name resolution error.
    const std::string log = nettest::ReadFile(CLoging::Inst().GetRootPath() + "/CommunicationC.zip");
    EXPECT_NE(std::string::npos, log.find("未知的域名解析错误:[")) << log;
    // An absence cannot be waited for, so a short pause gives an unwanted callback the chance to
    // show up.
    std::this_thread::sleep_for(Ms(50));
    EXPECT_TRUE(m_listener.Connects().empty());
}

// --- receiving ----------------------------------------------------------------------

TEST_F(Connection, DeliversFramesWhateverTheReadsLookLike)
{
    ProtocolServer server(ClientFraming::Plain);
    ASSERT_TRUE(ConnectTo(server));
    const std::string big = std::string(20000 - 4, 'b');
    std::vector<std::string> expected;
    // Three frames in one write.
    ASSERT_TRUE(server.send(EncodeServerFrame(1, "one") + EncodeServerFrame(2, "two") + EncodeServerFrame(3, "three")));
    expected = {Payload(1, "one"), Payload(2, "two"), Payload(3, "three")};
    // A 20000-byte frame split inside its header, at every header offset.
    for (size_t cut = 1; cut <= 4; ++cut) {
        // Cuts 1 to 3 break the length field and 4 falls between header and body. The pause
        // between the pieces helps them arrive as separate reads. The ids run from 11 to 14.
        ASSERT_TRUE(server.sendSplit(EncodeServerFrame(uint32_t(10 + cut), big), {cut}, Ms(20)));
        expected.push_back(Payload(uint32_t(10 + cut), big));
    }
    // A flagged body, then a body that does not inflate, then a plain one.
    ASSERT_TRUE(server.send(EncodeServerFrame(20, std::string(30000, 'z'), true)));
    expected.push_back(Payload(20, std::string(30000, 'z')));
    // This body is flagged but holds plain text. It has no entry in expected: the codec drops it,
    // and the connection must stay up for frame 22.
    ASSERT_TRUE(server.send(EncodeServerHeader(1, 4 + 5) + BE32(21) + "nozip"));
    ASSERT_TRUE(server.send(EncodeServerFrame(22, "after")));
    expected.push_back(Payload(22, "after"));
    // Waiting for at least the expected count lets a surplus message reach the comparison below
    // instead of running into the timeout.
    ASSERT_TRUE(Eventually([&] { return m_listener.Messages().size() >= expected.size(); }))
        << m_listener.Messages().size() << " messages, state " << m_conn.GetState();
    EXPECT_EQ(expected, m_listener.Messages());
    EXPECT_EQ(CCommunicationC::STATE_CONNECTED, m_conn.GetState());
}

TEST_F(Connection, ScriptedServerGreetsAnswersAndHangsUp)
{
    ProtocolServer server(ClientFraming::Plain);
    server.playOnConnect(EncodeServerFrame(10004, "hello"));
    server.replyTo(10003, EncodeServerFrame(10006, "granted"));
    ASSERT_TRUE(ConnectTo(server));
    ASSERT_TRUE(Eventually([&] { return m_listener.Messages().size() >= 1; }));
    ASSERT_TRUE(SendPayload(Payload(10003, "account")));
    ASSERT_TRUE(Eventually([&] { return m_listener.Messages().size() >= 2; }));
    EXPECT_EQ((std::vector<std::string>{Payload(10004, "hello"), Payload(10006, "granted")}), m_listener.Messages());
    server.closeConnection();
    ASSERT_TRUE(Eventually([&] { return !m_listener.Disconnects().empty(); }));
    EXPECT_EQ(CCommunicationC::STATE_CLOSED, m_conn.GetState());
}

TEST_F(Connection, BodyLengthBelowFourClosesAtOnce)
{
    ProtocolServer server(ClientFraming::Plain);
    ASSERT_TRUE(ConnectTo(server));
    // A body of 2 bytes cannot hold an id, and the codec treats the stream as broken from there
    // on. The valid frame behind it must not be delivered, and the client ends the connection with
    // reason 1.
    ASSERT_TRUE(server.send(EncodeServerHeader(0, 2) + "\x01\x02" + EncodeServerFrame(9, "never")));
    ASSERT_TRUE(Eventually([&] { return !m_listener.Disconnects().empty(); }, Ms(3000)));
    EXPECT_EQ(std::vector<int>{1}, m_listener.Disconnects());
    EXPECT_TRUE(m_listener.Messages().empty());
    EXPECT_EQ(CCommunicationC::STATE_CLOSED, m_conn.GetState());
    EXPECT_TRUE(server.waitForClientClose(0, Ms(3000)));
}

TEST_F(Connection, NothingReadIsDeliveredAfterTheClientCloses)
{
    ProtocolServer server(ClientFraming::Plain);
    ASSERT_TRUE(ConnectTo(server));
    Gate release;
    m_listener.HoldNextMessage(&release);
    ASSERT_TRUE(server.send(EncodeServerFrame(1, "first")));
    ASSERT_TRUE(m_listener.WaitHeld());
    // Read while the parse thread is busy, so these wait in the receive ring.
    std::string rest;
    for (uint32_t id = 2; id <= 20; ++id) rest += EncodeServerFrame(id, "queued");
    ASSERT_TRUE(server.send(rest));
    // Gives the client time to read the nineteen frames into the ring. If they were still in the
    // socket, the test would not show that Close discards queued reads.
    std::this_thread::sleep_for(Ms(50));
    m_conn.Close();
    release.Open();
    std::this_thread::sleep_for(Ms(100));
    EXPECT_EQ(std::vector<std::string>{Payload(1, "first")}, m_listener.Messages());
    // A close that the client asked for itself is not reported as a disconnect.
    EXPECT_TRUE(m_listener.Disconnects().empty());
    // The next connection starts clean.
    ASSERT_TRUE(ConnectTo(server));
    ASSERT_TRUE(server.send(EncodeServerFrame(30, "next")));
    ASSERT_TRUE(Eventually([&] { return m_listener.Messages().size() == 2; }));
    EXPECT_EQ(Payload(30, "next"), m_listener.Messages()[1]);
}

TEST_F(Connection, ServerClosingIsReportedOnce)
{
    ProtocolServer server(ClientFraming::Plain);
    ASSERT_TRUE(ConnectTo(server));
    std::atomic<bool> stop{false};
    // Keep the send thread writing while the server goes away, so that both the read
    // and the write side see the loss.
    std::thread sender([&] {
        const std::string payload = Payload(77, std::string(4000, 's'));
        while (!stop.load()) {
            m_conn.Send(payload.data(), unsigned(payload.size()));
            std::this_thread::sleep_for(Ms(1));
        }
    });
    ASSERT_TRUE(server.waitForFrames(3, Ms(5000)));
    server.stop();
    ASSERT_TRUE(Eventually([&] { return !m_listener.Disconnects().empty(); }));
    // Leaves time for a second report from whichever side notices the loss later.
    std::this_thread::sleep_for(Ms(100));
    stop = true;
    sender.join();
    EXPECT_EQ(std::vector<int>{1}, m_listener.Disconnects());
    EXPECT_EQ(CCommunicationC::STATE_CLOSED, m_conn.GetState());
}

TEST_F(Connection, FullReceiveRingPausesReadingWithoutStallingALargeFrame)
{
    // Four slots are few enough for the large frame below to fill them while the parse thread is
    // held.
    ASSERT_TRUE(m_plain.SetRecvQueueLength(4));
    ProtocolServer server(ClientFraming::Plain);
    ASSERT_TRUE(ConnectTo(server));
    Gate release;
    m_listener.HoldNextMessage(&release);
    ASSERT_TRUE(server.send(EncodeServerFrame(1, "first")));
    ASSERT_TRUE(m_listener.WaitHeld());
    // Larger than four reads can hold: it only completes if reading resumes while no
    // frame is complete.
    const std::string big(200000, 'L');
    ASSERT_TRUE(server.send(EncodeServerFrame(2, big, false)));
    // Without this wait the release could come before the ring had filled, and the pause in
    // reading would go untested.
    EXPECT_TRUE(Eventually([&] { return m_plain.IsCacheFull(); }));
    release.Open();
    ASSERT_TRUE(Eventually([&] { return m_listener.Messages().size() == 2; }, Ms(10000)));
    EXPECT_EQ(Payload(2, big), m_listener.Messages()[1]);
}

// --- heartbeat ----------------------------------------------------------------------

TEST_F(Connection, SilentServerIsDroppedAtTheSecondTick)
{
    ProtocolServer server(ClientFraming::Plain);
    server.setAnswerHeartbeats(false);
    const Ms interval(250);
    m_listener.HeartbeatOnConnect(interval);
    // Taken before the connect, so the time to connect adds to the measurement. Two intervals of
    // 250 ms less 20 ms of tolerance give the lower bound of 480 ms.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(ConnectTo(server));
    ASSERT_TRUE(Eventually([&] { return !m_listener.Disconnects().empty(); }, Ms(5000)));
    const auto elapsed = std::chrono::duration_cast<Ms>(m_listener.DisconnectAt() - start);
    // Reason 0 marks the heartbeat timeout; a connection lost to the peer gives 1.
    EXPECT_EQ(std::vector<int>{0}, m_listener.Disconnects());
    // Timers never fire early; a late one on a busy machine is still the second tick, which
    // the single request below shows (a third tick would have sent a second one).
    EXPECT_GE(elapsed.count(), 2 * interval.count() - 20);
    EXPECT_LT(elapsed.count(), 2 * interval.count() + 3000);
    // One request left at the first tick, exactly the plain heartbeat bytes.
    ASSERT_TRUE(server.waitForFramesWithId(loopback::kHeartbeatRequestId, 1, Ms(3000)));
    EXPECT_TRUE(server.waitForClientClose(0, Ms(3000)));
    const auto beats = server.framesWithId(loopback::kHeartbeatRequestId);
    ASSERT_EQ(1u, beats.size());
    EXPECT_EQ(std::string("\x00\x00\x00\x04\x00\x01\x87\x6e", 8), beats[0].raw);
}

TEST_F(Connection, AnsweredHeartbeatsKeepTheConnection)
{
    ProtocolServer server(ClientFraming::Plain);
    // Each reply must be back within one interval: wide enough for a loaded machine.
    const Ms interval(200);
    const size_t beats = 4;
    m_listener.HeartbeatOnConnect(interval);
    ASSERT_TRUE(ConnectTo(server));
    ASSERT_TRUE(server.waitForFramesWithId(loopback::kHeartbeatRequestId, beats, Ms(10000)));
    EXPECT_TRUE(m_listener.Disconnects().empty());
    EXPECT_EQ(CCommunicationC::STATE_CONNECTED, m_conn.GetState());
    // The replies reach the receive callback too: each request after the first needed one.
    EXPECT_TRUE(Eventually([&] { return m_listener.Messages().size() >= beats - 1; }));
    // Switching the heartbeat off stops the requests.
    m_conn.SetActiveTime(0u);
    // A request sent just before the switch may still be on its way, so the count is taken after a
    // pause of more than one interval. The two intervals that follow must then add nothing.
    std::this_thread::sleep_for(interval + Ms(100));
    const size_t count = server.framesWithId(loopback::kHeartbeatRequestId).size();
    std::this_thread::sleep_for(interval * 2 + Ms(100));
    EXPECT_EQ(count, server.framesWithId(loopback::kHeartbeatRequestId).size());
}

TEST_F(Connection, SettingTheIntervalWhileConnectedRestartsTheCycle)
{
    ProtocolServer server(ClientFraming::Plain);
    // The restart comes well before the first cycle would end, even if the sleep overruns.
    const Ms interval(1000);
    const Ms beforeRestart(400);
    m_listener.HeartbeatOnConnect(interval);
    ASSERT_TRUE(ConnectTo(server));
    const auto connected = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(beforeRestart);
    m_conn.SetActiveTime(interval);  // as after loading: the next request is a full interval away
    // Read after SetActiveTime has returned, so the timer has a small head start on it. The 30 ms
    // of tolerance below cover that.
    const auto restarted = std::chrono::steady_clock::now();
    ASSERT_TRUE(server.waitForFramesWithId(loopback::kHeartbeatRequestId, 1, Ms(5000)));
    const auto first = std::chrono::steady_clock::now();
    EXPECT_GE(std::chrono::duration_cast<Ms>(first - restarted).count(), interval.count() - 30);
    // A cycle that had gone on unchanged would send about 1000 ms after the connect, while the
    // restarted one sends at 400 + 1000. The bound of 1370 ms tells the two apart.
    EXPECT_GE(std::chrono::duration_cast<Ms>(first - connected).count(), (beforeRestart + interval).count() - 30);
}

TEST_F(Connection, IdentifiedFramesCarryCodesAndTheServerClock)
{
    CDorvanAnalyticPacket_IDCode::SetIdentifyMask(0x01020304u);
    std::atomic<int64_t> wall{500000};
    // Mask and clock apply to the whole process and are set before the first frame is built. The
    // lambda refers to the local wall, so it has to be taken out again before the test returns.
    os::SetWallClockForTest([&] { return wall.load(); });
    m_conn.SetAnalyticPacketEx(&m_identified);
    ProtocolServer server(ClientFraming::Identified);
    server.setHeartbeatReply(777000, 1);
    ASSERT_TRUE(ConnectTo(server));
    ASSERT_TRUE(SendPayload(Payload(100208, "login")));  // before any reply: stamp 0
    ASSERT_TRUE(server.waitForFrames(1, Ms(5000)));
    // The reply must be taken before the second tick, or the connection is dropped.
    m_conn.SetActiveTime(Ms(300));
    ASSERT_TRUE(server.waitForFramesWithId(loopback::kHeartbeatRequestId, 1, Ms(5000)));
    ASSERT_TRUE(Eventually([&] { return !m_listener.Messages().empty(); }));  // the reply was taken
    // With flag 1 a further reply would tie 777000 to the new wall time. Switching the heartbeat
    // off first keeps the tie to wall time 500000, so the jump of 3400 ms below counts as 3 whole
    // seconds.
    m_conn.SetActiveTime(0u);
    wall = 503400;
    ASSERT_TRUE(SendPayload(Payload(100209, "")));
    ASSERT_TRUE(server.waitForFramesWithId(100209, 1, Ms(5000)));
    const auto frames = server.frames();
    ASSERT_GE(frames.size(), 3u);
    // counter 0: 0 ^ (5 + 8 + 4) ^ mask; the first heartbeat: 1 ^ 16 ^ mask.
    EXPECT_EQ(17u, frames[0].lengthField);
    EXPECT_EQ(0x01020315u, frames[0].identifyCode);
    EXPECT_EQ(0u, frames[0].timeStamp);
    // Offset 8 skips the length and the code. The stamp stands between the id and the text, where
    // the plain frame has nothing.
    EXPECT_EQ(Payload(100208, "").substr(0, 4) + BE32(0) + "login", frames[0].raw.substr(8));
    EXPECT_EQ(loopback::kHeartbeatRequestId, frames[1].messageId);
    // The expression takes out counter 0 and length 17 and puts in counter 1 and length 16. Since
    // 1 ^ 16 is 17, the code comes out the same as the first one.
    EXPECT_EQ(0x01020315u ^ 17u ^ 1u ^ 16u, frames[1].identifyCode);
    EXPECT_EQ(std::string("\x00\x00\x00\x10", 4), frames[1].raw.substr(0, 4));
    EXPECT_EQ(0u, frames[1].timeStamp);
    const auto last = server.framesWithId(100209);
    ASSERT_EQ(1u, last.size());
    EXPECT_EQ(780000u, last[0].timeStamp);  // 777000 + 3 whole seconds
    os::SetWallClockForTest(nullptr);
    CDorvanAnalyticPacket_IDCode::SetIdentifyMask(CDorvanAnalyticPacket_IDCode::kDefaultIdentifyMask);
}

// --- sending ------------------------------------------------------------------------

TEST_F(Connection, SmallFramesAreCoalescedAndLargeOnesSplitIntoBufferSizedWrites)
{
    ProtocolServer server(ClientFraming::Plain);
    WriteLatch latch(m_conn);
    ASSERT_TRUE(ConnectAndBlockSending(server, latch, Payload(1, "prime")));
    // Each frame is 4 bytes of length, 4 of id and 92 letters, 100 in all. With the send thread
    // held, the ten gather in the ring.
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(SendPayload(Payload(uint32_t(100 + i), std::string(92, char('a' + i)))));
    latch.Release();
    ASSERT_TRUE(server.waitForFrames(11, Ms(5000)));
    // The observer is told of a write after it was made, so the server can have the frames before
    // the size is recorded.
    ASSERT_TRUE(Eventually([&] { return latch.Writes().size() >= 2; }));
    // The prime frame takes 4 + 4 + 5 = 13 bytes. The ten waiting frames go out as one write of
    // 1000.
    EXPECT_EQ((std::vector<int>{13, 1000}), latch.Writes());
    ASSERT_TRUE(SendPayload(Payload(200, std::string(20000 - 8, 'L'))));
    ASSERT_TRUE(server.waitForFrames(12, Ms(5000)));
    ASSERT_TRUE(Eventually([&] { return latch.Writes().size() >= 5; }));
    // The frame is 20000 bytes on the wire, with 4 of length, 4 of id and 19992 letters. It leaves
    // as 8192 + 8192 + 3616.
    EXPECT_EQ((std::vector<int>{13, 1000, 8192, 8192, 3616}), latch.Writes());
    EXPECT_EQ(Payload(200, std::string(20000 - 8, 'L')), server.frames()[11].raw.substr(4));
}

TEST_F(Connection, FullSendRingRefusesTheNextFrame)
{
    ProtocolServer server(ClientFraming::Plain);
    WriteLatch latch(m_conn);
    // The prime frame has left the ring by the time the thread is blocked, so all
    // SEND_QUEUE_LENGTH slots are free for the loop, and the frame after it gets -4.
    ASSERT_TRUE(ConnectAndBlockSending(server, latch, Payload(1, "")));
    const std::string payload = Payload(2, "");
    for (int i = 0; i < CCommunicationC::SEND_QUEUE_LENGTH; ++i)
        ASSERT_EQ(0, m_conn.Send(payload.data(), unsigned(payload.size()))) << i;
    EXPECT_EQ(-4, m_conn.Send(payload.data(), unsigned(payload.size())));
    latch.Release();
    EXPECT_TRUE(server.waitForFrames(size_t(CCommunicationC::SEND_QUEUE_LENGTH) + 1, Ms(30000)));
}

TEST_F(Connection, NothingQueuedForTheOldServerReachesTheNewOne)
{
    ProtocolServer first(ClientFraming::Plain);
    ProtocolServer second(ClientFraming::Plain);
    ASSERT_TRUE(ConnectTo(first));
    WriteLatch latch(m_conn);
    ASSERT_TRUE(SendPayload(Payload(1, "hello-first")));
    ASSERT_TRUE(latch.WaitBlocked());
    // Queued behind the blocked write: a request carrying a credential for the first server.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(SendPayload(Payload(10006, "platform-credential")));
    // Bytes from the first server that are still queued when the connection changes.
    Gate release;
    m_listener.HoldNextMessage(&release);
    ASSERT_TRUE(first.send(EncodeServerFrame(31, "first-a")));
    ASSERT_TRUE(m_listener.WaitHeld());
    // Frame 33 is 5008 bytes long, but only 3000 of them are sent. The client thus holds one whole
    // frame and a partial one, and neither may run into the second server's stream.
    ASSERT_TRUE(first.send(EncodeServerFrame(32, "first-b") + EncodeServerFrame(33, std::string(5000, 'h')).substr(0, 3000)));
    std::this_thread::sleep_for(Ms(100));

    m_conn.Close();
    // The send and parse threads are still held with old work while the new connection comes up.
    // They are let go only afterwards, which is the moment when stale data could slip through.
    ASSERT_TRUE(ConnectTo(second));
    latch.Release();
    release.Open();
    ASSERT_TRUE(SendPayload(Payload(100208, "second-login")));
    ASSERT_TRUE(second.waitForFrames(1, Ms(5000)));
    ASSERT_TRUE(second.send(EncodeServerFrame(41, "second-a")));
    ASSERT_TRUE(Eventually([&] { return m_listener.Messages().size() >= 2; }));
    std::this_thread::sleep_for(Ms(200));
    ASSERT_EQ(1u, second.frames().size());
    EXPECT_EQ(Payload(100208, "second-login"), second.frames()[0].raw.substr(4));
    EXPECT_EQ((std::vector<std::string>{Payload(31, "first-a"), Payload(41, "second-a")}), m_listener.Messages());
    EXPECT_TRUE(m_listener.Disconnects().empty());
}

// The send thread is still taking the old server's frames when the new connection's
// first request comes in behind them: that request belongs to the new server.
TEST_F(Connection, ARequestQueuedWhileOldFramesAreTakenReachesTheNewServer)
{
    ProtocolServer first(ClientFraming::Plain);
    ProtocolServer second(ClientFraming::Plain);
    ASSERT_TRUE(ConnectTo(first));
    auto taken = std::make_shared<Gate>();
    auto release = std::make_shared<Gate>();
    auto once = std::make_shared<std::atomic<bool>>(false);
    m_conn.SetTakeObserver([taken, release, once] {
        // exchange returns the old value, so the first take is held and later ones pass at once.
        if (once->exchange(true)) return;
        taken->Open();
        release->Wait(Ms(10000));
    });
    ASSERT_TRUE(SendPayload(Payload(1, "for-first")));
    ASSERT_TRUE(taken->Wait(Ms(5000)));
    m_conn.Close();
    ASSERT_TRUE(ConnectTo(second));
    ASSERT_TRUE(SendPayload(Payload(100208, "second-login")));
    release->Open();
    ASSERT_TRUE(second.waitForFrames(1, Ms(5000)));
    EXPECT_EQ(Payload(100208, "second-login"), second.frames()[0].raw.substr(4));
    // The old frame was taken but not yet written when the connection changed, so it reaches
    // neither server.
    EXPECT_TRUE(first.frames().empty());
}

TEST_F(Connection, AfterAWriteErrorTheNextConnectionStillSends)
{
    auto first = std::make_unique<ProtocolServer>(ClientFraming::Plain);
    ASSERT_TRUE(ConnectTo(*first));
    first->stop();
    const std::string payload = Payload(3, std::string(1000, 'w'));
    // Polling repeats the send until the loss is reported. The result of Send is ignored, because
    // the connection may close between two rounds and then refuse the frame.
    ASSERT_TRUE(Eventually([&] {
        m_conn.Send(payload.data(), unsigned(payload.size()));
        return !m_listener.Disconnects().empty();
    }));
    EXPECT_EQ(std::vector<int>{1}, m_listener.Disconnects());
    ProtocolServer second(ClientFraming::Plain);
    ASSERT_TRUE(ConnectTo(second));
    ASSERT_TRUE(SendPayload(Payload(4, "again")));
    ASSERT_TRUE(second.waitForFrames(1, Ms(5000)));
    EXPECT_EQ(Payload(4, "again"), second.frames()[0].raw.substr(4));
}

// --- idle threads -------------------------------------------------------------------

TEST_F(Connection, IdleThreadsWakeForEverySingleFrameEachWay)
{
    ProtocolServer server(ClientFraming::Plain);
    ASSERT_TRUE(ConnectTo(server));
    // One frame at a time, each only after the last was through: every frame finds the
    // send and parse threads with nothing to do.
    for (int i = 0; i < 50; ++i) {
        SCOPED_TRACE(i);
        const std::string down = "down" + std::to_string(i);
        ASSERT_TRUE(server.send(EncodeServerFrame(uint32_t(500 + i), down)));
        // A lost wake-up would show here as a timeout, since no further frame comes along to wake
        // the parse thread. The wait on the server below does the same for the send thread.
        ASSERT_TRUE(Eventually([&] { return m_listener.Messages().size() == size_t(i + 1); }));
        EXPECT_EQ(Payload(uint32_t(500 + i), down), m_listener.Messages().back());
        ASSERT_TRUE(SendPayload(Payload(uint32_t(600 + i), "up")));
        ASSERT_TRUE(server.waitForFrames(size_t(i + 1), Ms(5000)));
        EXPECT_EQ(Payload(uint32_t(600 + i), "up"), server.frames().back().raw.substr(4));
    }
}

TEST(ConnectionIdle, StoppingWhileTheThreadsWaitIsPromptAndQuiet)
{
    // The second round also ends the network loop, which the connections of this process share.
    // The test after this one relies on Connect starting it again.
    for (const bool endLoopFirst : {false, true}) {
        SCOPED_TRACE(endLoopFirst ? "network loop ended, then destroyed" : "destroyed while the loop runs");
        ProtocolServer server(ClientFraming::Plain);
        // Shared with the stopping thread, which could outlive a failed test.
        auto listener = std::make_shared<Listener>();
        auto codec = std::make_shared<CDorvanAnalyticPacket>();
        auto conn = std::make_shared<CCommunicationC>();
        listener->Attach(*conn);
        conn->SetAnalyticPacketEx(codec.get());
        ASSERT_EQ(0, conn->Connect("127.0.0.1", server.port()));
        ASSERT_TRUE(Eventually([&] { return listener->Connects().size() == 1; }));
        ASSERT_TRUE(server.waitForConnections(1, Ms(5000)));
        // A frame each way, then nothing: both threads go back to waiting.
        ASSERT_TRUE(server.send(EncodeServerFrame(7, "hello")));
        ASSERT_TRUE(Eventually([&] { return listener->Messages().size() == 1; }));
        const std::string payload = Payload(8, "bye");
        ASSERT_EQ(0, conn->Send(payload.data(), unsigned(payload.size())));
        ASSERT_TRUE(server.waitForFrames(1, Ms(5000)));
        // The lambda owns copies of the shared pointers, so a thread that hangs in Destroy still
        // has live objects. The codec is captured although the lambda does not call it, because
        // the connection was given just a plain pointer to it.
        EXPECT_TRUE(nettest::FinishesWithin(Ms(5000), [conn, listener, codec, endLoopFirst] {
            if (endLoopFirst) CCommunicationC::EndCommnication();
            conn->Destroy();
        }));
        EXPECT_TRUE(listener->Disconnects().empty());
        EXPECT_EQ(std::vector<int>{0}, listener->Connects());
    }
}

TEST(ConnectionIdle, EndingTheLoopFreesASendThreadWaitingOnAWrite)
{
    // A peer that never reads: the kernel completes the connect, nobody accepts it.
    const int peer = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(peer, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(0, ::bind(peer, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)));
    ASSERT_EQ(0, ::listen(peer, 1));
    socklen_t length = sizeof(addr);
    // The bind left the port at 0, so the kernel chose one, and it is read back here for the
    // connect.
    ASSERT_EQ(0, ::getsockname(peer, reinterpret_cast<sockaddr*>(&addr), &length));

    auto listener = std::make_shared<Listener>();
    auto codec = std::make_shared<CDorvanAnalyticPacket>();
    auto conn = std::make_shared<CCommunicationC>();
    listener->Attach(*conn);
    conn->SetAnalyticPacketEx(codec.get());
    auto written = std::make_shared<std::atomic<long>>(0);
    conn->SetWriteObserver([written](int bytes) { written->fetch_add(bytes); });
    ASSERT_EQ(0, conn->Connect("127.0.0.1", ntohs(addr.sin_port)));
    ASSERT_TRUE(Eventually([&] { return listener->Connects() == std::vector<int>{0}; }));
    // Far more than the socket buffers take: the send thread ends up waiting on a write
    // that only the peer could finish.
    const std::string payload = Payload(9, std::string(256 * 1024, 'w'));
    for (int i = 0; i < 64; ++i) ASSERT_EQ(0, conn->Send(payload.data(), unsigned(payload.size()))) << i;
    // Waits until a write has gone through, so that the send thread is at work on the payloads
    // when the loop ends.
    ASSERT_TRUE(Eventually([&] { return written->load() > 0; }));
    EXPECT_TRUE(nettest::FinishesWithin(Ms(5000), [conn, listener, codec] {
        // Once the loop has ended, no completion handler runs for the pending write. The send
        // thread must be let go all the same, or Destroy would not return within the bound.
        CCommunicationC::EndCommnication();
        conn->Destroy();
    }));
    // Fewer bytes written than queued shows that the thread was stopped partway and had not simply
    // finished.
    EXPECT_LT(written->load(), long(64 * payload.size()));
    ::close(peer);
}

TEST(ConnectionLifetime, DestroyWhileTheNetworkLoopRunsReturns)
{
    ProtocolServer server(ClientFraming::Plain);
    Listener listener;
    CDorvanAnalyticPacket codec;
    // One listener and one codec serve three connections in turn, so each connection must be done
    // with both when it is destroyed.
    for (int i = 0; i < 3; ++i) {
        auto conn = std::make_unique<CCommunicationC>();
        listener.Attach(*conn);
        conn->SetAnalyticPacketEx(&codec);
        ASSERT_EQ(0, conn->Connect("127.0.0.1", server.port()));
        ASSERT_TRUE(Eventually([&] { return listener.Connects().size() == size_t(i + 1); }));
        const std::string payload = Payload(9, "bye");
        conn->Send(payload.data(), unsigned(payload.size()));
        conn.reset();
    }
    // Destroying a connection must leave the shared loop running for the others.
    EXPECT_TRUE(CCommunicationC::S_bStart.load());
    EXPECT_TRUE(server.waitForConnections(3, Ms(5000)));
    EXPECT_TRUE(listener.Disconnects().empty());
}

}  // namespace
