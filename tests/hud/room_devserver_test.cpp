// The dev server's activity room: the month and today it describes come from its clock, and
// the sign-in line names that day.

#include <ctime>

#include "RoomKit.h"
#include "devserver/HudRoomPlay.h"
#include "loopback/ProtocolServer.h"

namespace hudtest {
namespace {

using Dax::CActivityRoomUI;

// Noon local time of a day.
std::time_t Noon(int year, int month, int day)
{
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = 12;
    t.tm_isdst = -1;
    return std::mktime(&t);
}

class RoomServerDay : public RoomTest {
protected:
    void TearDown() override
    {
        devserver::HudRoomResponder::Shared().SetClock(nullptr);
        RoomTest::TearDown();
    }
    static void SetDay(int year, int month, int day)
    {
        const std::time_t at = Noon(year, month, day);
        devserver::HudRoomResponder::Shared().SetClock([at] { return at; });
    }
};

TEST_F(RoomServerDay, TheSignInLineNamesTheClocksDay)
{
    const struct {
        int day;
        const char* named;
    } days[] = {{1, "1st"},  {2, "2nd"},  {3, "3rd"},  {4, "4th"},  {11, "11th"}, {12, "12th"},
                {13, "13th"}, {21, "21st"}, {22, "22nd"}, {23, "23rd"}, {28, "28th"}, {31, "31st"}};
    for (const auto& c : days) {
        SetDay(2023, 10, c.day);
        EXPECT_EQ(devserver::HudRoomResponder::Shared().SignedLine(),
                  std::string("152206: the hero signs in on the ") + c.named + "; 152101 with today ticked");
    }
}

TEST_F(RoomServerDay, TheRoomShowsTheMonthAndTodayOfTheServersClock)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    // 2023-10 starts on a Sunday: day d sits in cell d + 7; days 1 and 4 were signed before the 5th.
    SetDay(2023, 10, 5);
    loopback::ReceivedFrame ask;
    ask.messageId = 152201;
    const std::string reply = devserver::HudRoomResponder::Shared().answer(ask);
    ASSERT_GT(reply.size(), 8u);
    ServerSends(152101, reply.substr(8));  // past the header and the message id
    ASSERT_TRUE(UntilHandled(152101));
    EXPECT_EQ(ShownCells().size(), 31u);
    EXPECT_EQ(Tagged(Daily<Dax::CIcon>("12"), CActivityRoomUI::kTodayTag), 1);
    for (int day : {1, 4})
        EXPECT_EQ(Tagged(Daily<Dax::CIcon>(std::to_string(day + 7)), CActivityRoomUI::kTickTag), 1) << day;
    for (int day : {2, 3, 28})
        EXPECT_EQ(Tagged(Daily<Dax::CIcon>(std::to_string(day + 7)), CActivityRoomUI::kTickTag), 0) << day;
}

} // namespace
} // namespace hudtest
