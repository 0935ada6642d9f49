// The dev server's side of the fight-mode button: every 103204 is recorded; a mode 0
// to 3 is answered with the hero's 103118, anything else or a short request is not.
#include <gtest/gtest.h>

#include <string>

#include "devserver/HudControlPlay.h"
#include "loopback/ProtocolServer.h"

namespace {

// Feeds hand-built frames straight into the fight-mode responder, with no socket or game client,
// and compares the reply bytes. Frame and Be64 build the input and the expected reply. One
// responder serves all the rows, so its record can be checked at the end.
loopback::ReceivedFrame Frame(uint32_t id, const std::string& payload)
{
    loopback::ReceivedFrame f;
    f.messageId = id;
    f.payload = payload;
    return f;
}

// Joins two 32-bit halves, high half first: 0x0102030405060708 becomes 01020304 followed by
// 05060708.
std::string Be64(uint64_t v)
{
    return loopback::BE32(static_cast<uint32_t>(v >> 32)) + loopback::BE32(static_cast<uint32_t>(v));
}

TEST(DevServerFightMode, AModeRequestIsRecordedAndAnsweredWithTheHerosMode)
{
    const uint64_t hero = 0x0102030405060708ull;
    devserver::HudControlResponder responder(hero);
    // Modes 0 and 3 are the two ends of the accepted range; 4 and the negative one lie just
    // outside it.
    const struct {
        const char* what;
        uint32_t id;
        std::string payload;
        std::string reply;  // empty: none
    } cases[] = {
        {"all", 103204, loopback::BE32(3) + loopback::BE32(1),
         loopback::EncodeServerFrame(103118, Be64(hero) + loopback::BE32(3))},
        {"peace", 103204, loopback::BE32(0) + loopback::BE32(1),
         loopback::EncodeServerFrame(103118, Be64(hero) + loopback::BE32(0))},
        {"no mode", 103204, loopback::BE32(4) + loopback::BE32(1), ""},
        {"a negative mode", 103204, loopback::BE32(0xffffffffu) + loopback::BE32(1), ""},
        {"short", 103204, loopback::BE32(2), ""},
        {"another id", 103205, loopback::BE32(2) + loopback::BE32(1), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(responder.answer(Frame(c.id, c.payload)), c.reply) << c.what;
    const std::vector<std::string> recorded = responder.modeRequests();
    // Six rows ran, and the one with id 103205 is not recorded.
    ASSERT_EQ(recorded.size(), 5u) << "every 103204, answered or not";
    EXPECT_EQ(recorded[0], std::string("\x00\x00\x00\x03\x00\x00\x00\x01", 8));
    // The short request is kept as it came, four bytes long.
    EXPECT_EQ(recorded[4], loopback::BE32(2));
}

} // namespace
