// The main-screen clock in the game world: the local time it shows and its colour by
// the double hour, and when it refreshes.
#include "ActivityKit.h"

#include <ctime>

#include "SDK/gui/CStaticText.h"

namespace hudtest {
namespace {

using Dax::CSystemTimeUI;

// The wall clock in milliseconds at a local time of a summer day.
int64_t LocalMs(int hour, int minute, int second = 0)
{
    // The tm fields count years from 1900 and months from 0, so 5 is June. With tm_isdst at -1,
    // mktime works out daylight saving itself, and the result fits the machine's own time zone.
    struct tm local = {};
    local.tm_year = 2026 - 1900;
    local.tm_mon = 5;
    local.tm_mday = 15;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    // mktime gives seconds. The cast comes before the multiplication, so the product is computed
    // in 64 bits.
    return static_cast<int64_t>(std::mktime(&local)) * 1000;
}

struct SClockCase {
    int hour, minute;
    const char* text;
    bool yellow;
};

std::ostream& operator<<(std::ostream& os, const SClockCase& c) { return os << c.text; }

// 18:59 and 19:00 sit on the two sides of the change from yellow to white.
const SClockCase kClockCases[] = {
    {23, 5, "23:05", false}, {0, 30, "00:30", false}, {7, 0, "07:00", true},
    {18, 59, "18:59", true}, {19, 0, "19:00", false}, {4, 59, "04:59", false},
    {12, 1, "12:01", true},
};

class ClockTest : public ActivityTest {
protected:
    CSystemTimeUI* Clock()
    {
        // FindPanel gives an untyped const pointer, so the compiler cannot check this cast; the
        // name must be that of the clock panel.
        return static_cast<CSystemTimeUI*>(const_cast<void*>(Hub().FindPanel("m_pSystemTimeUI")));
    }
    Dax::CStaticText* Label() { return Clock() ? Clock()->GetLabel() : nullptr; }
};

class ClockAt : public ClockTest, public ::testing::WithParamInterface<SClockCase> {};

TEST_P(ClockAt, ShowsTheLocalTimeInTheDoubleHoursColour)
{
    const SClockCase& c = GetParam();
    // The time is set before the entry, so the first text is already right. The 30 seconds must
    // not change the minute shown.
    m_nowMs = LocalMs(c.hour, c.minute, 30);
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NE(Label(), nullptr);
    EXPECT_EQ(Label()->GetText(), c.text);
    const engine::Color3B colour = Label()->GetColor();
    EXPECT_EQ(colour.r, 255);
    EXPECT_EQ(colour.g, 255);
    // Red and green are 255 in both colours; blue alone tells yellow (0) from white (255).
    EXPECT_EQ(colour.b, c.yellow ? 0 : 255);
    Frames(1);
    size_t glyphs = 0;
    for (const engine::DrawOp& op : DrawnIn(Label()))
        glyphs += op.kind == "sprite" ? 1 : 0;
    EXPECT_EQ(glyphs, 5u) << "the clock draws its five characters";
}

INSTANTIATE_TEST_SUITE_P(Times, ClockAt, ::testing::ValuesIn(kClockCases));

TEST_F(ClockTest, TheDoubleHoursRunFromTheOddHour)
{
    // The values follow ((h + 1) / 2) % 12: hour 22 gives 11, and hour 23 gives 12, which wraps to
    // 0 and shares its index with midnight.
    const int want[24] = {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 0};
    for (int h = 0; h < 24; ++h)
        EXPECT_EQ(CSystemTimeUI::HourIndex(h), want[h]) << h;
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_EQ(Clock()->GetTable().size(), 12u);
    EXPECT_EQ(Clock()->GetTable()[0].strName, "子时");
    EXPECT_EQ(Clock()->GetTable()[4].strName, "辰时");
    EXPECT_EQ(Clock()->GetTable()[11].strName, "亥时");
}

TEST_F(ClockTest, ALongFrameRefreshesOnTheNextOne)
{
    m_nowMs = LocalMs(10, 0);
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NE(Label(), nullptr);
    // Start from a refresh: whatever gathered during the entry goes with these two.
    Pass(6.f);
    Frames(1);
    m_nowMs = LocalMs(10, 7);
    // The time gathered is tested before the new frame is added, so a long frame takes effect one
    // frame later.
    Pass(6.f);
    EXPECT_EQ(Label()->GetText(), "10:00") << "the 6 s frame only gathers";
    Frames(1);
    EXPECT_EQ(Label()->GetText(), "10:07");
    m_nowMs = LocalMs(19, 30);
    // Single frames add up to five seconds, which is still not over the limit. The three frames
    // after them pass it and allow the refresh.
    for (int i = 0; i < 60 * 5; ++i)
        Frames(1);
    EXPECT_EQ(Label()->GetText(), "10:07") << "five seconds of frames are not more than five";
    Frames(3);
    EXPECT_EQ(Label()->GetText(), "19:30");
    EXPECT_EQ(Label()->GetColor().b, 255);
}

TEST_F(ClockTest, WithoutItsLabelTheClockStaysInert)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The layout is rewritten after the entry, so the world's own clock is already built and just
    // the separate one below meets the missing label.
    ASSERT_TRUE(uiw::WriteTimeLayout(Asset("ui/960X640/time.ui"), {CSystemTimeUI::kLabel}));
    CSystemTimeUI clock;
    clock.Inti();
    EXPECT_EQ(clock.GetLabel(), nullptr);
    EXPECT_TRUE(clock.GetTable().empty());
    // The first call gathers more than five seconds and the second would refresh, so together they
    // reach the code that would use the label.
    clock.update(6.f);
    clock.update(0.1f);
    clock.Destroy();
    EXPECT_EQ(clock.GetLabel(), nullptr);
}

} // namespace
} // namespace hudtest
