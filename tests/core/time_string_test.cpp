// The local date-time texts stamped on records and shown in dialogs.

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <ctime>
#include <string>

#include "Utility/TimeString.h"

namespace {

// Pins the process to UTC, because the expected texts hold fixed clock times that another zone
// would shift.
class TimeStringTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* tz = std::getenv("TZ");
        // A TZ that is set but empty differs from one that is unset, so its presence is kept apart
        // from its text.
        m_hadTz = tz != nullptr;
        if (tz)
            m_tz = tz;
        setenv("TZ", "UTC", 1);
        tzset();
    }
    void TearDown() override
    {
        if (m_hadTz)
            setenv("TZ", m_tz.c_str(), 1);
        else
            unsetenv("TZ");
        // Without tzset the C library could go on using UTC after the variable is restored.
        tzset();
    }
    bool m_hadTz = false;
    std::string m_tz;
};

TEST_F(TimeStringTest, DateAndTimeAreJoinedByTheirOwnMark)
{
    struct Case {
        long seconds;
        const char* record;  // GetTimeStringEX
        const char* shown;   // GetTimeString
    } cases[] = {
        {0, "1970-01-01-00:00:00", "1970-01-01 00:00:00"},
        {86399, "1970-01-01-23:59:59", "1970-01-01 23:59:59"},
        {1798416000L, "2026-12-28-00:00:00", "2026-12-28 00:00:00"},
    };
    for (const Case& c : cases) {
        long seconds = c.seconds;
        EXPECT_EQ(std::string(Dax::GetTimeStringEX(seconds)), c.record) << c.seconds;
        EXPECT_EQ(std::string(Dax::GetTimeString(c.seconds)), c.shown) << c.seconds;
    }
}

TEST_F(TimeStringTest, SecondsPastTheCalendarGiveAnEmptyText)
{
    // With a 64-bit long this moment falls in a year too large for the int tm_year, so there is no
    // calendar date to format.
    long far = LONG_MAX;
    EXPECT_EQ(std::string(Dax::GetTimeStringEX(far)), "");
    EXPECT_EQ(std::string(Dax::GetTimeString(LONG_MAX)), "");
}

} // namespace
