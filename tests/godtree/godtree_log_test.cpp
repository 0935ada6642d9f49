// The guild tree log page in the running client: the day filters on an injected server
// clock, the lines near the view, and the text of each kind of entry.

#include "GodTreeKit.h"

#include <algorithm>
#include <ctime>

#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/Utility.h"

namespace godtreetest {
namespace {

// Shared by the tests through Now(), whose address goes to the page as a plain function pointer.
// No code resets it between tests, so each test sets it before OpenLogTab().
unsigned long long s_now = 0;
unsigned long long Now() { return s_now; }

// Seconds since 1970 of a local calendar time.
uint32_t LocalTime(int year, int month, int day, int hour, int minute)
{
    // Month and year are offsets in std::tm: June 2026 becomes tm_mon 5 and tm_year 126. The -1 in
    // tm_isdst lets mktime decide whether daylight saving applies on that date. With 0, a summer
    // time could come out an hour off in zones that use it.
    std::tm t = {};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_isdst = -1;
    return static_cast<uint32_t>(std::mktime(&t));
}

// The fixed values reappear in the expected texts: group 100 as 果100, number 4 as 第4次 and amount
// 30 as the closing 30. Changing one here means changing those strings as well.
loopback::TreeLogEntry Entry(uint32_t time, uint8_t type = 0, const std::string& name = "甲")
{
    loopback::TreeLogEntry e;
    e.time = time;
    e.group = 100;
    e.type = type;
    e.number = 4;
    e.actorName = name;
    e.rewardKind = -1;
    e.amount = 30;
    return e;
}

// Each test sets s_now, opens the tab, feeds it a log through SendLog() and reads the result back
// from the scroll container's children, whose tags are the line indexes. The helpers that assert
// return void because gtest's fatal assertions require it. Callers wrap them in
// ASSERT_NO_FATAL_FAILURE, since a fatal failure otherwise ends only the helper and the test would
// run on.
class GodTreeLog : public GodTreeTest {
protected:
    void OpenLogTab()
    {
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        // Installed before the page opens, so that everything the page does from its opening on
        // sees the test's time.
        Dax::CGodTree::SetServerClock(&Now);
        ASSERT_NO_FATAL_FAILURE(Open());
        Tap(Tree()->GetMainForm()->GetChild("message"));
        Frames(1);
        ASSERT_NE(Tree()->GetLogMainForm(), nullptr);
    }
    void TearDown() override
    {
        // The clock is static state of CGodTree and would outlive this fixture, so it is cleared
        // here and not left to the next test.
        Dax::CGodTree::SetServerClock(nullptr);
        GodTreeTest::TearDown();
    }
    void SendLog(const std::vector<loopback::TreeLogEntry>& entries)
    {
        // A test may send more than one log, so what was handled earlier is taken out before the
        // new message goes off and is waited for.
        TakeHandled();
        ServerSends(133107, loopback::TreeLogPayload(entries));
        ASSERT_TRUE(UntilHandled(133107));
    }
    Dax::CWidgetForm* Content()
    {
        Dax::CScrollWidget* scroll = Tree()->GetLogScroll();
        return scroll ? scroll->GetContainer() : nullptr;
    }
    // The lines of the list by index, "" where no line exists.
    std::vector<std::string> Lines(int n)
    {
        // Starts as n empty strings, so a missing container, tag or text widget leaves its slot at
        // "". An index that has not been created can therefore be checked like any other.
        std::vector<std::string> out(static_cast<size_t>(n));
        Dax::CWidgetForm* content = Content();
        for (int i = 0; content && i < n; ++i)
            if (Dax::CWidgetForm* line = dynamic_cast<Dax::CWidgetForm*>(content->getChildByTag(i)))
                if (Dax::CStaticText* text = dynamic_cast<Dax::CStaticText*>(line->GetChild("static_txt")))
                    out[static_cast<size_t>(i)] = text->GetText();
        return out;
    }
    int LineCount()
    {
        Dax::CWidgetForm* content = Content();
        // -1 means there is no container at all, which keeps it apart from 0, an existing but
        // empty list.
        return content ? static_cast<int>(content->getChildrenCount()) : -1;
    }
};

TEST_F(GodTreeLog, TwentyEntriesOfTodayCreateTheSeventeenLinesAtTheTopAndTheRestAsTheyScrollIn)
{
    s_now = LocalTime(2026, 6, 15, 20, 0);
    ASSERT_NO_FATAL_FAILURE(OpenLogTab());
    EXPECT_FALSE(AtServer(133206, 1).empty()) << "the log tab asks for the log";
    std::vector<loopback::TreeLogEntry> entries;
    // Entry i is stamped 08:00 plus i minutes and named 员i. Since the list runs backwards, index k
    // shows entry 19 - k: index 3 holds 员16 of 08:16.
    for (int i = 0; i < 20; ++i)
        entries.push_back(Entry(LocalTime(2026, 6, 15, 8, i), 0, "员" + std::to_string(i)));
    ASSERT_NO_FATAL_FAILURE(SendLog(entries));
    ASSERT_NE(Content(), nullptr);
    // Indexes 3 to 19 exist, which makes 17 lines. Indexes 0 to 2 lie below them and have no
    // widget yet.
    EXPECT_EQ(LineCount(), 17);
    const std::vector<std::string> lines = Lines(20);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(lines[static_cast<size_t>(i)], "") << i;
    // Index 0 is the message's last entry; index 19, its first, stands at the top.
    EXPECT_EQ(lines[19], "06/15 08:00 员0摘了果100得t10322002330");
    EXPECT_EQ(lines[3], "06/15 08:16 员16摘了果100得t10322002330");
    const float pitch = PixelToPhysical(30.f);
    // The content is sized for all 20 entries, not just the 17 created. Y grows upwards, so
    // placing its bottom at view height minus 20 pitches brings its top level with the top of the
    // view.
    EXPECT_FLOAT_EQ(Content()->getContentSize().height, 20 * pitch);
    EXPECT_FLOAT_EQ(Content()->getPositionY(), Tree()->GetLogScroll()->getContentSize().height - 20 * pitch);
    EXPECT_FLOAT_EQ(Content()->getChildByTag(19)->getPositionY(), 19 * pitch);
    // The view moves by one line: the top line leaves, line 2 comes in.
    Tree()->CallBackLogAreaScroll(19, 2);
    // The first argument is the index to remove and the second the one to create, so the count
    // stays the same.
    EXPECT_EQ(LineCount(), 17);
    EXPECT_EQ(Lines(20)[19], "");
    EXPECT_EQ(Lines(20)[2], "06/15 08:17 员17摘了果100得t10322002330");
    // Indexes outside the list touch nothing.
    Tree()->CallBackLogAreaScroll(25, -1);
    Tree()->CallBackLogAreaScroll(-1, 20);
    EXPECT_EQ(LineCount(), 17);
}

TEST_F(GodTreeLog, TheLogTabIsDrawnWithItsFiltersAndLines)
{
    s_now = LocalTime(2026, 6, 15, 20, 0);
    ASSERT_NO_FATAL_FAILURE(OpenLogTab());
    ASSERT_NO_FATAL_FAILURE(SendLog({Entry(LocalTime(2026, 6, 15, 8, 0), 3, "丙")}));
    Frames(2);
    for (const char* name : {"today", "yesterday", "else"})
        EXPECT_FALSE(DrawnIn(Tree()->GetLogMainForm()->GetChild(name)).empty()) << name;
    EXPECT_EQ(Lines(1), (std::vector<std::string>{"06/15 08:00 果100被丙催熟"}));
    EXPECT_FALSE(DrawnIn(Content()->getChildByTag(0)).empty());
    EXPECT_TRUE(DrawnIn(Tree()->GetMineTreeForm()).empty()) << "the own page is not shown on the log tab";
}

TEST_F(GodTreeLog, OnTheFirstOfAMonthYesterdayIsEmptyAndTheLastDayOfTheMonthBeforeIsAnotherDay)
{
    s_now = LocalTime(2026, 3, 1, 12, 0);
    ASSERT_NO_FATAL_FAILURE(OpenLogTab());
    ASSERT_NO_FATAL_FAILURE(SendLog({Entry(LocalTime(2026, 2, 28, 23, 30), 0, "昨"),
                                     Entry(LocalTime(2026, 3, 1, 9, 5), 0, "今")}));
    // Tag 0 holds the only entry that passes the filter: indexes count the filtered entries, not
    // those of the message.
    EXPECT_EQ(Lines(1), (std::vector<std::string>{"03/01 09:05 今摘了果100得t10322002330"}));
    Tap(Tree()->GetLogMainForm()->GetChild("yesterday"));
    Frames(1);
    EXPECT_EQ(Tree()->GetLogType(), 1);
    EXPECT_EQ(LineCount(), 0);
    EXPECT_FLOAT_EQ(Content()->getContentSize().height, 0.f);
    Tap(Tree()->GetLogMainForm()->GetChild("else"));
    Frames(1);
    EXPECT_EQ(Lines(1), (std::vector<std::string>{"02/28 23:30 昨摘了果100得t10322002330"}));
    // A new log keeps the filter chosen.
    ASSERT_NO_FATAL_FAILURE(SendLog({Entry(LocalTime(2026, 3, 1, 9, 5)), Entry(LocalTime(2025, 12, 30, 7, 0))}));
    // Of the two new entries only the one of December passes the third filter. Had the filter
    // fallen back to today, the line would read 03/01.
    EXPECT_EQ(LineCount(), 1);
    EXPECT_EQ(Lines(1)[0].substr(0, 11), "12/30 07:00");
    // Each opening starts on today's entries.
    Post(498);
    Frames(2);
    EXPECT_EQ(Tree()->GetLogType(), 0);
}

TEST_F(GodTreeLog, TheDayFiltersCompareCalendarDays)
{
    // Half past midnight separates calendar days from elapsed hours. 23:59 on the 14th is 31
    // minutes back and 00:01 on the 14th over 24 hours back, yet both are yesterday. 23:59 on the
    // 15th is still ahead and counts as today.
    s_now = LocalTime(2026, 6, 15, 0, 30);
    ASSERT_NO_FATAL_FAILURE(OpenLogTab());
    const struct {
        uint32_t time;
        bool today, yesterday, other;
    } cases[] = {
        {LocalTime(2026, 6, 15, 0, 0), true, false, false},
        {LocalTime(2026, 6, 15, 23, 59), true, false, false},
        {LocalTime(2026, 6, 14, 23, 59), false, true, false},
        {LocalTime(2026, 6, 14, 0, 1), false, true, false},
        {LocalTime(2026, 6, 13, 12, 0), false, false, true},
        {LocalTime(2025, 6, 15, 12, 0), false, false, true},
        {LocalTime(2026, 5, 15, 12, 0), false, false, true},
    };
    for (const auto& c : cases) {
        const int t = static_cast<int>(c.time);
        EXPECT_EQ(Tree()->IsTypeLog(0, t), c.today) << c.time;
        EXPECT_EQ(Tree()->IsTypeLog(1, t), c.yesterday) << c.time;
        EXPECT_EQ(Tree()->IsTypeLog(2, t), c.other) << c.time;
        // A filter number beyond 0, 1 and 2 matches no entry, whatever its day.
        EXPECT_FALSE(Tree()->IsTypeLog(3, t));
    }
}

TEST_F(GodTreeLog, EachKindOfEntryReadsItsOwnFormat)
{
    s_now = LocalTime(2026, 6, 15, 20, 0);
    ASSERT_NO_FATAL_FAILURE(OpenLogTab());
    // Month, day, hour and minute all differ, so swapped fields would show, and all are single
    // digits, so the zero padding is checked too.
    const uint32_t at = LocalTime(2026, 1, 2, 3, 4);
    auto entry = [&](uint8_t type, int32_t rewardKind, uint32_t group = 100) {
        Dax::SGuildFruitLog e;
        e.nTime = at;
        e.nGroupID = group;
        e.byLogType = type;
        e.nNumber = 4;
        e.strActorName = "乙";
        e.nRewardKind = rewardKind;
        e.nRewardAmount = 30;
        return e;
    };
    // For kinds -1 to -4 the digit before the amount runs 3, 4, 5, 6, while kind 7 prints the
    // amount alone. Type 1 adds the number as 共4. An unknown type, 4, or an unknown group, 999,
    // gives an empty text.
    const struct {
        Dax::SGuildFruitLog e;
        std::string want;
    } cases[] = {
        {entry(0, -1), "01/02 03:04 乙摘了果100得t10322002330"},
        {entry(0, -4), "01/02 03:04 乙摘了果100得t10322002630"},
        {entry(1, -2), "01/02 03:04 乙摘了果100得t10322002430共4"},
        {entry(1, -3), "01/02 03:04 乙摘了果100得t10322002530共4"},
        {entry(0, 7), "01/02 03:04 乙摘了果100得30"},
        {entry(2, -1), "01/02 03:04 乙浇了果100第4次"},
        {entry(3, -1), "01/02 03:04 果100被乙催熟"},
        {entry(4, -1), ""},
        {entry(0, -1, 999), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Tree()->ConvertLog(&c.e), c.want) << int(c.e.byLogType) << " " << c.e.nRewardKind;
    EXPECT_EQ(Tree()->ConvertLog(nullptr), "");
}

TEST_F(GodTreeLog, AnActorNameIsOnlyAnArgumentAndALongLineIsCutAtAWholeCharacter)
{
    s_now = LocalTime(2026, 6, 15, 20, 0);
    ASSERT_NO_FATAL_FAILURE(OpenLogTab());
    Dax::SGuildFruitLog e;
    e.nTime = LocalTime(2026, 6, 15, 9, 0);
    e.nGroupID = 100;
    e.byLogType = 3;
    e.strActorName = "%s%n%d";
    // The percent signs come out unchanged, which shows that the name is never read as a format
    // itself.
    EXPECT_EQ(Tree()->ConvertLog(&e), "06/15 09:00 果100被%s%n%d催熟");
    std::string longName;
    // 200 characters of three bytes make 600, more than the 511 bytes a line may have.
    for (int i = 0; i < 200; ++i)
        longName += "长";
    e.strActorName = longName;
    const std::string line = Tree()->ConvertLog(&e);
    EXPECT_LE(line.size(), 511u);
    // After the 21 bytes of "06/15 09:00 果100被" there is room for 163 whole characters, 489 bytes,
    // giving 510. The lower bound makes sure that no more than the broken character is lost.
    EXPECT_GT(line.size(), 505u);
    // Whole characters: the prefix of 18 bytes, then three-byte characters only.
    EXPECT_EQ((line.size() - std::string("06/15 09:00 果100被").size()) % 3, 0u);
}

TEST_F(GodTreeLog, SwitchingTheFilterRemovesEveryOldLineFirst)
{
    s_now = LocalTime(2026, 6, 15, 20, 0);
    ASSERT_NO_FATAL_FAILURE(OpenLogTab());
    // Two entries of today and one of yesterday give the filters different counts, so a line left
    // over from the previous filter would show as a count above 1 after the first switch.
    ASSERT_NO_FATAL_FAILURE(SendLog({Entry(LocalTime(2026, 6, 15, 8, 0)), Entry(LocalTime(2026, 6, 15, 9, 0)),
                                     Entry(LocalTime(2026, 6, 14, 9, 0), 2)}));
    EXPECT_EQ(LineCount(), 2);
    Tap(Tree()->GetLogMainForm()->GetChild("yesterday"));
    Frames(1);
    EXPECT_EQ(LineCount(), 1);
    EXPECT_EQ(Lines(1), (std::vector<std::string>{"06/14 09:00 甲浇了果100第4次"}));
    Tap(Tree()->GetLogMainForm()->GetChild("today"));
    Frames(1);
    EXPECT_EQ(LineCount(), 2);
    EXPECT_EQ(Tree()->GetLogType(), 0);
}

}  // namespace
}  // namespace godtreetest
