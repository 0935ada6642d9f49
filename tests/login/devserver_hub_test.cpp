// The dev server's answers to the UI hub: the start requests are recorded and left
// unanswered, the reward state is the highest claimed stage, a claim moves it only
// forward and only when it can be read.

#include <gtest/gtest.h>

#include <string>

#include "devserver/HubPlay.h"
#include "loopback/ProtocolServer.h"

namespace {

loopback::ReceivedFrame Frame(uint32_t id, const std::string& payload = std::string())
{
    loopback::ReceivedFrame f;
    f.messageId = id;
    f.payload = payload;
    return f;
}

// The 32-bit value a 138104 frame carries (flag, 24-bit length, id, value); -1 for
// anything else.
long long StateOf(const std::string& frames)
{
    if (frames.size() != 12)
        return -1;
    uint32_t id = 0, value = 0;
    for (int i = 4; i < 8; ++i)
        id = (id << 8) | static_cast<uint8_t>(frames[i]);
    for (int i = 8; i < 12; ++i)
        value = (value << 8) | static_cast<uint8_t>(frames[i]);
    return id == 138104 ? static_cast<int32_t>(value) : -1;
}

TEST(DevServerHub, StartRequestsAreRecordedAndClaimsMoveTheStateForward)
{
    struct Step {
        const char* what;
        uint32_t id;
        std::string payload;
        long long answer;  // the state a 138104 carries, -1: no reply
        int claimed;       // afterwards
    };
    const Step steps[] = {
        {"the guild state", 149201, "", -1, 1},
        {"the recharge state", 199201, "", -1, 1},
        {"the state before any claim", 138205, "", 1, 1},
        {"a claim of stage 2", 138204, loopback::BE32(2), -1, 2},
        {"the state after it", 138205, "", 2, 2},
        {"a claim of stage 1, taken already", 138204, loopback::BE32(1), -1, 2},
        {"a short claim", 138204, std::string("\0\0\3", 3), -1, 2},
        {"a long claim", 138204, loopback::BE32(4) + "x", -1, 2},
        {"an id the hub does not send", 138206, "", -1, 2},
    };
    devserver::HubResponder hub;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        const std::string reply = hub.answer(Frame(s.id, s.payload));
        if (s.answer < 0)
            EXPECT_TRUE(reply.empty());
        else
            EXPECT_EQ(StateOf(reply), s.answer);
        EXPECT_EQ(hub.claimed(), s.claimed);
    }
    EXPECT_EQ(hub.guildRequests(), 1);
    EXPECT_EQ(hub.rechargeRequests(), 1);
}

} // namespace
