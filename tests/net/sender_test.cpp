/*
 * Runs the one-shot sender against a loopback server and a closed port. SendData answers 1 for bad
 * arguments and 0 once it has taken the frame, so a 0 does not mean delivery: a connection that
 * fails later appears only in the report file. The connection stays open for the linger time after
 * sending, and the sender's destructor waits for that, which is why the tests put the sender in an
 * inner scope and check the outcome after it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "NetTestSupport.h"
#include "SDK/core/CLoging.h"
#include "SDK/net/CSendDataUsingSocket.h"
#include "loopback/ProtocolServer.h"

using loopback::BE32;
using loopback::ClientFraming;
using loopback::ProtocolServer;
using nettest::ClosedPort;
using nettest::Ms;
using nettest::ReadFile;

namespace {

// The length counts the id and the rest but not itself: "report-1" gives 4 + 8 = 12, in a frame of
// 16 bytes.
std::string PlainFrame(uint32_t id, const std::string& rest)
{
    const std::string payload = BE32(id) + rest;
    return BE32(uint32_t(payload.size())) + payload;
}


TEST(OneShotSender, RefusesMissingFrameHostOrPort)
{
    char frame[8] = {0};
    struct Case {
        const char* what;
        void* data;
        unsigned length;
        const char* host;
        int port;
    } cases[] = {
        {"null frame", nullptr, 8, "127.0.0.1", 9000},
        {"zero length", frame, 0, "127.0.0.1", 9000},
        {"empty host", frame, 8, "", 9000},
        {"port 0", frame, 8, "127.0.0.1", 0},
        {"negative port", frame, 8, "127.0.0.1", -5},
    };
    CSendDataUsingSocket sender;
    // One sender takes all the cases, and what tells them apart in a failure is the text after the
    // check.
    for (const Case& c : cases) EXPECT_EQ(1, sender.SendData(c.data, c.length, c.host, c.port)) << c.what;
}

TEST(OneShotSender, EachCallDeliversItsFrameOnItsOwnConnection)
{
    ProtocolServer server(ClientFraming::Plain);
    std::string first = PlainFrame(10005, "report-1");
    const std::string second = PlainFrame(10005, "report-2");
    {
        CSendDataUsingSocket sender;
        sender.SetLinger(Ms(50));
        ASSERT_EQ(0, sender.SendData(&first[0], unsigned(first.size()), "127.0.0.1", server.port()));
        // Overwriting the caller's buffer right after the call would show up as X bytes at the
        // server if the sender still read from it.
        first.assign(first.size(), 'X');  // the sender works on its own copy
        ASSERT_EQ(0, sender.SendData(const_cast<char*>(second.data()), unsigned(second.size()), "localhost",
                                     server.port()));
        ASSERT_TRUE(server.waitForFrames(2, Ms(5000)));
    }
    ASSERT_EQ(2u, server.connectionCount());
    auto frames = server.frames();
    ASSERT_EQ(2u, frames.size());
    // The two connections may arrive in either order, so the frames are sorted before they are
    // compared with the expected ones.
    EXPECT_NE(frames[0].connection, frames[1].connection);
    std::vector<std::string> raws = {frames[0].raw, frames[1].raw};
    std::sort(raws.begin(), raws.end());
    EXPECT_EQ(PlainFrame(10005, "report-1"), raws[0]);
    EXPECT_EQ(second, raws[1]);
    EXPECT_TRUE(server.waitForClientClose(0, Ms(3000)));
    EXPECT_TRUE(server.waitForClientClose(1, Ms(3000)));
}

TEST(OneShotSender, DestructionWaitsForTheLinger)
{
    ProtocolServer server(ClientFraming::Plain);
    const std::string frame = PlainFrame(10005, "linger");
    const auto start = std::chrono::steady_clock::now();
    {
        CSendDataUsingSocket sender;
        sender.SetLinger(Ms(800));
        ASSERT_EQ(0, sender.SendData(const_cast<char*>(frame.data()), unsigned(frame.size()), "127.0.0.1",
                                     server.port()));
        ASSERT_TRUE(server.waitForFrames(1, Ms(5000)));
        // The probe of 50 ms is far shorter than the linger of 800 ms, so the connection must
        // still be open when it ends.
        EXPECT_FALSE(server.waitForClientClose(0, Ms(50)));  // still lingering
    }
    // The clock started before the sender existed, so the time covers the whole linger; 790 leaves
    // 10 ms of tolerance.
    EXPECT_GE(std::chrono::duration_cast<Ms>(std::chrono::steady_clock::now() - start).count(), 790);
    EXPECT_TRUE(server.waitForClientClose(0, Ms(1000)));
}

TEST(OneShotSender, FailedConnectionIsReportedOnce)
{
    const unsigned short port = ClosedPort();
    const std::string frame = PlainFrame(10005, "lost");
    // A refused connection, and a dotted address the address check lets through but that is
    // no address: neither frame goes out, and each says so once.
    for (const char* host : {"127.0.0.1", "127.1.1.1x"}) {
        {
            CSendDataUsingSocket sender;
            // The call still answers 0, as the arguments are acceptable. Leaving the block
            // destroys the sender, and the report is read only after that.
            ASSERT_EQ(0, sender.SendData(const_cast<char*>(frame.data()), unsigned(frame.size()), host, port));
        }
        const std::string report = ReadFile(CLoging::Inst().GetRootPath() + "/Report.zip");
        const std::string where = std::string("[") + host + " : " + std::to_string(port) + "]";
        ASSERT_NE(std::string::npos, report.find(where)) << host << "\n" << report;
        // The first and the last match being the same place means exactly one. The host is part of
        // the text, so the report of the earlier round does not count.
        EXPECT_EQ(report.find(where), report.rfind(where)) << host;  // one report
    }
}

}  // namespace
