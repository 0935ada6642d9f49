// The four relation switches of 119250: their defaults, a whole message replacing all four,
// and a short one changing none.

#include <gtest/gtest.h>

#include <string>

#include "Logic/Friend/FriendManager.h"

namespace {

TEST(FriendFlags, TheFourthFlagFollowsEachWholeMessage)
{
    Dax::CFriendManager flags;
    EXPECT_TRUE(flags.GetIsAutoAccpetBangJoin()) << "on before any 119250";
    struct Case {
        std::string bytes;
        bool first, second, third, fourth;
    } cases[] = {
        {std::string("\x01\x01\x01\x00", 4), true, true, true, false},
        {std::string("\x00\x00\x00\x05", 4), false, false, false, true},
        {std::string("\x02\x00\x07\x00\x09", 5), true, false, true, false},
        // Fewer than four bytes: the flags stay as the last whole message left them.
        {std::string("\x01\x01", 2), true, false, true, false},
        {std::string("\x01\x01\x01", 3), true, false, true, false},
        {std::string(), true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.size());
        EXPECT_TRUE(flags.MessageProc(119250, c.bytes.empty() ? nullptr : c.bytes.data(),
                                      static_cast<unsigned int>(c.bytes.size())));
        EXPECT_EQ(flags.GetConfig().bFirst, c.first);
        EXPECT_EQ(flags.GetConfig().bSecond, c.second);
        EXPECT_EQ(flags.GetConfig().bThird, c.third);
        EXPECT_EQ(flags.GetIsAutoAccpetBangJoin(), c.fourth);
    }
    // The map's player list passes by.
    const std::string players("\x00\x00", 2);
    EXPECT_FALSE(flags.MessageProc(118109, players.data(), 2));
    flags.SetIsAutoAccpetBangJoin(true);
    EXPECT_TRUE(flags.GetIsAutoAccpetBangJoin());
}

}  // namespace
