// The daily check-in page: the calendar's arithmetic, the month the server describes,
// the marks of signed days and today, the reward tabs with their receive button, the
// requests of its buttons, and the 152101 reader's limits.

#include "RoomKit.h"

#include <climits>

#include "Config/CItem.h"
#include "Eneity/Role/Role.h"
#include "Logic/Package/CItemIconBox.h"
#include "Utility/Utility.h"

namespace hudtest {
namespace {

using Dax::CActivityRoomUI;

// Checks the daily check-in page from its date helpers up to its drawn widgets. The helpers are
// tested alone; the other cases open the room, feed it 152101 answers made by SignInfo(), and read
// back cells, marks, tabs and buttons, or the frames and messages a tap causes. Answer() returns
// after the client has handled the payload, so the checks see the finished page. Marks of earlier
// answers stay on the page, so the order of answers within a test matters.
TEST(RoomCalendar, FirstWeekdayAndMonthLengths)
{
    const struct {
        const char* date;
        int weekday;  // 0 Monday .. 6 Sunday
    } weeks[] = {{"2024-1-1", 0}, {"2024-1-25", 0}, {"2023-10-1", 6}, {"2024-2-10", 3}, {"2000-3-1", 2},
                 {"1900-1-1", 0}, {"2024-1", -1}, {"", -1}};
    for (const auto& c : weeks) {
        SCOPED_TRACE(c.date);
        EXPECT_EQ(CActivityRoomUI::_GetFirstDayWeek(c.date), c.weekday);
    }
    const struct {
        int year, month, days;
    } months[] = {{2000, 2, 29}, {2024, 2, 29}, {1900, 2, 28}, {2023, 2, 28}, {2023, 1, 31}, {2023, 4, 30},
                  {2023, 12, 31}, {2023, 0, -1}, {2023, 13, -1}, {-1, 5, -1}};
    for (const auto& c : months) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month));
        EXPECT_EQ(CActivityRoomUI::_GetMonthDayCount(c.year, c.month), c.days);
    }
}

class RoomDaily : public RoomTest {
protected:
    void SetUp() override
    {
        Words({102820002, 102820003, 102820027, 102820028});
        RoomTest::SetUp();
    }
    // Waits for the message to be handled before returning, then clears the handled list so that
    // the next answer is waited for afresh.
    void Answer(const std::string& payload)
    {
        ServerSends(152101, payload);
        ASSERT_TRUE(UntilHandled(152101));
        TakeHandled();
    }
    // The button's key is the number of days its current tab asks for, and the same number is sent
    // to the server when it is tapped.
    Dax::CButton* Receive() const { return Daily<Dax::CButton>("receive_btn"); }
    Dax::CButton* Sign() const { return Daily<Dax::CButton>("sign_btn"); }
    // The checked stamp hangs on this form and not on a day's cell, so it can appear even when
    // today has no cell.
    Dax::CWidgetForm* Box() const { return Main<Dax::CWidgetForm>("dailycheck_form"); }
};

class RoomDailyIcons : public RoomDaily {
protected:
    void SetUp() override
    {
        m_itemIds = {5001, 5002};
        // 7777 has no template.
        m_firstLists[5] = "5001,2;7777,1;5002,3";
        // Lists are written "id,count" with semicolons between entries. The first list fills the
        // upper row and this one the lower, both for the tab that asks for 5 days, and they must
        // be set before the base SetUp.
        m_secondLists[5] = "5002,1";
        RoomDaily::SetUp();
    }
    // Keeps the order of the form's children, which the tests rely on when they count the upper
    // row as 0 to 2 and the lower row as 3.
    std::vector<Dax::CItemIconBox*> Boxes(Dax::CWidgetForm* form)
    {
        std::vector<Dax::CItemIconBox*> out;
        for (engine::Node* child : form->getChildren())
            if (Dax::CItemIconBox* box = dynamic_cast<Dax::CItemIconBox*>(child))
                out.push_back(box);
        return out;
    }
};

TEST_F(RoomDailyIcons, ARewardThatCannotBeMadeLeavesItsOwnIconUnboundAndTheOthersInPlace)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    Dax::CWidgetForm* form = Daily<Dax::CWidgetForm>("5times_form");
    ASSERT_NE(form, nullptr);
    const std::vector<Dax::CItemIconBox*> boxes = Boxes(form);
    ASSERT_EQ(boxes.size(), 4u) << "three in the first row, one in the second";
    // The tab's items come from both rows: two of the three upper entries and the single lower
    // one.
    ASSERT_EQ(Room()->GetTabItems(1).size(), 3u) << "the entry without a template makes no item";
    // One entry per icon. Slot 1 stays unbound, so 5002 with count 3 must be in slot 2; if items
    // were bound by their own index it would slip into slot 1.
    const struct {
        int templateId;  // 0: unbound
        int count;
    } want[] = {{5001, 2}, {0, 0}, {5002, 3}, {5002, 1}};
    for (size_t i = 0; i < boxes.size(); ++i) {
        SCOPED_TRACE(i);
        Dax::CItem* item = boxes[i]->GetBindingItem();
        if (want[i].templateId == 0) {
            EXPECT_EQ(item, nullptr);
            // An unbound icon has no item to read, so the checks below are left out for it.
            continue;
        }
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetTempleteId(), static_cast<unsigned>(want[i].templateId));
        EXPECT_EQ(item->GetItemCurrentNum(), want[i].count);
    }
    const float w = boxes[0]->getContentSize().width;
    const float h = boxes[0]->getContentSize().height;
    // The upper row hangs from the form's top edge: form height less box height, moved up by 22
    // layout units.
    const float top = form->getContentSize().height - h + PixelToPhysical(22);
    for (size_t i = 0; i < 3; ++i) {
        // Each place is a box width plus a gap of 20 further on, counted by slot, so the third
        // icon stands at 40 + 2 * (w + 20) even though the second is empty.
        EXPECT_FLOAT_EQ(boxes[i]->getPositionX(), PixelToPhysical(40) + static_cast<float>(i) * (w + PixelToPhysical(20)));
        EXPECT_FLOAT_EQ(boxes[i]->getPositionY(), top);
    }
    EXPECT_FLOAT_EQ(boxes[3]->getPositionX(), PixelToPhysical(40));
    EXPECT_FLOAT_EQ(boxes[3]->getPositionY(), PixelToPhysical(40));
}

TEST_F(RoomDailyIcons, EveryRewardIconDrawsItsCellAtItsPlaceAndItsMaskUnderThePicture)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    Dax::CWidgetForm* form = Daily<Dax::CWidgetForm>("5times_form");
    ASSERT_NE(form, nullptr);
    const std::vector<Dax::CItemIconBox*> boxes = Boxes(form);
    ASSERT_EQ(boxes.size(), 4u);
    for (size_t i = 0; i < boxes.size(); ++i) {
        SCOPED_TRACE(i);
        Dax::CItemIconBox* box = boxes[i];
        // The cell picture is a sprite with a position of its own, so it can be wrong while the
        // box itself is placed correctly.
        engine::Sprite* grid = box->GetGridSprite();
        ASSERT_NE(grid, nullptr);
        // The empty cell of an entry without an item stands at its place too.
        EXPECT_FLOAT_EQ(grid->getPositionX(), box->getPositionX());
        EXPECT_FLOAT_EQ(grid->getPositionY(), box->getPositionY());
        EXPECT_EQ(box->GetBackImage(), nullptr) << "the mask is the box's background frame, not a picture over it";
        if (!box->GetBindingItem())
            continue;
        engine::Sprite* mask = box->GetMaskSprite();
        // Not fatal, so that the other boxes are still checked; the test of the pointer then keeps
        // a missing mask from being read.
        EXPECT_NE(mask, nullptr);
        if (!mask)
            continue;
        EXPECT_EQ(mask->getFrameName(), "currency_grid_mask.png");
        EXPECT_EQ(mask->getParent(), grid->getParent()) << "in the background layer, under the item's picture";
    }
}

TEST_F(RoomDaily, TheMonthIsDrawnFromItsFirstWeekday)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(Answer(SignInfo(2024, 1, 15, {}, {})));
    // January 2024 begins on a Monday, yet day 1 is in cell 2: the cell is day + weekday + 1, with
    // Monday as 0. That gives 1 + 0 + 1 = 2 for the first day and 31 + 0 + 1 = 32 for the last.
    std::map<int, std::string> cells = ShownCells();
    ASSERT_EQ(cells.size(), 31u);
    EXPECT_EQ(cells.begin()->first, 2);
    EXPECT_EQ(cells.begin()->second, "1");
    EXPECT_EQ(cells.rbegin()->first, 32);
    EXPECT_EQ(cells.rbegin()->second, "31");

    ASSERT_NO_FATAL_FAILURE(Answer(SignInfo(2023, 10, 3, {}, {})));
    cells = ShownCells();
    ASSERT_EQ(cells.size(), 31u);
    // October 2023 begins on a Sunday, weekday 6, so the month runs from cell 1 + 6 + 1 = 8 to
    // cell 31 + 7 = 38.
    EXPECT_EQ(cells.begin()->first, 8);
    EXPECT_EQ(cells.begin()->second, "1");
    EXPECT_EQ(cells.rbegin()->first, 38);
    EXPECT_EQ(cells.rbegin()->second, "31");
    EXPECT_EQ(Daily<Dax::CStaticText>("static_txt1")->GetText(), "10t102820003");
    // The caption's word is followed by the number of signed days, here 0, which is why the text
    // ends in an extra digit.
    EXPECT_EQ(Daily<Dax::CStaticText>("static_txt2")->GetText(), "t1028200020");

    // These follow a month of 31 days, so the counts also show that cells left over from the
    // longer month are hidden. 1900 is no leap year, being divisible by 100 but not by 400.
    const struct {
        int year, month;
        size_t days;
    } februaries[] = {{2000, 2, 29}, {2024, 2, 29}, {1900, 2, 28}, {2023, 2, 28}};
    for (const auto& c : februaries) {
        SCOPED_TRACE(c.year);
        ASSERT_NO_FATAL_FAILURE(Answer(SignInfo(c.year, c.month, 1, {}, {})));
        EXPECT_EQ(ShownCells().size(), c.days);
    }

    // An impossible month draws nothing and leaves the cells as they were.
    const std::map<int, std::string> before = ShownCells();
    ASSERT_NO_FATAL_FAILURE(Answer(SignInfo(2023, 13, 1, {}, {})));
    EXPECT_EQ(ShownCells(), before);
}

TEST_F(RoomDaily, SignedDaysGetOneTickAndTodayItsStampsHoweverOftenTheServerRepeats)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    // Before any answer the page knows of no signed day, so signing is open.
    EXPECT_TRUE(Sign()->GetIsEnable());
    // 2023-10: day d sits in cell d + 7.
    const std::string answer = SignInfo(2023, 10, 5, {1, 5, 31, 40, 0}, {});
    // The same answer is handled three times; a mark added without looking for an existing one
    // would be counted twice in the second round.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_NO_FATAL_FAILURE(Answer(answer));
        for (int day : {1, 5, 31})
            EXPECT_EQ(Tagged(Daily<Dax::CIcon>(std::to_string(day + 7)), CActivityRoomUI::kTickTag), 1) << day;
        for (int day : {2, 4, 30})
            EXPECT_EQ(Tagged(Daily<Dax::CIcon>(std::to_string(day + 7)), CActivityRoomUI::kTickTag), 0) << day;
        // Today is day 5, so its stamp belongs in cell 5 + 7 = 12.
        EXPECT_EQ(Tagged(Daily<Dax::CIcon>("12"), CActivityRoomUI::kTodayTag), 1);
        EXPECT_EQ(Tagged(Box(), CActivityRoomUI::kCheckedTag), 1);
        EXPECT_FALSE(Sign()->GetIsEnable());
        // The count is that of the days as sent, 5, including 40 and 0, which mark no cell.
        EXPECT_EQ(Daily<Dax::CStaticText>("static_txt2")->GetText(), "t1028200025");
    }
    // Marks of an earlier answer stay.
    ASSERT_NO_FATAL_FAILURE(Answer(SignInfo(2023, 10, 6, {}, {})));
    // Cell 8 is day 1, ticked by the answer before. The new answer signs no day, so ticks are
    // added but not taken away.
    EXPECT_EQ(Tagged(Daily<Dax::CIcon>("8"), CActivityRoomUI::kTickTag), 1);
    EXPECT_EQ(Tagged(Daily<Dax::CIcon>("13"), CActivityRoomUI::kTodayTag), 1);
}

TEST_F(RoomDaily, ASignedDayOutsideTheMonthThatIsTodayStillStampsTheCheckedMark)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    // February 2023 begins on a Wednesday, so day 30 would fall in cell 30 + 2 + 1 = 33, which
    // exists on the page. It must be refused by the month's length, while the stamp depends just
    // on today being among the signed days.
    ASSERT_NO_FATAL_FAILURE(Answer(SignInfo(2023, 2, 30, {30}, {})));
    EXPECT_EQ(Tagged(Box(), CActivityRoomUI::kCheckedTag), 1);
    EXPECT_FALSE(Sign()->GetIsEnable());
    int ticks = 0;
    // Goes through all 42 cells, six weeks of seven, so a tick in a wrong cell is found as well.
    for (int k = 1; k <= 42; ++k)
        ticks += Tagged(Daily<Dax::CIcon>(std::to_string(k)), CActivityRoomUI::kTickTag);
    EXPECT_EQ(ticks, 0);
}

TEST_F(RoomDaily, DaysAtTheEndsOfTheirRangeMarkNoCell)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    // 2023-10: day d sits in cell d + 7; a day or today at the ends of the 32-bit range
    // lies outside the month and names no cell.
    const int far[] = {INT_MAX, INT_MIN};
    // Adding 7 to INT_MAX overflows, which is undefined for a signed int, so a day must be checked
    // against the month before its cell is worked out.
    for (int today : far) {
        SCOPED_TRACE(today);
        ASSERT_NO_FATAL_FAILURE(Answer(SignInfo(2023, 10, today, {INT_MAX, INT_MIN, 5}, {})));
        int ticks = 0, todays = 0;
        for (int k = 1; k <= 42; ++k) {
            ticks += Tagged(Daily<Dax::CIcon>(std::to_string(k)), CActivityRoomUI::kTickTag);
            todays += Tagged(Daily<Dax::CIcon>(std::to_string(k)), CActivityRoomUI::kTodayTag);
        }
        // Day 5 is the one ordinary day in the answer and shows that the extreme values beside it
        // do not stop the marking.
        EXPECT_EQ(ticks, 1);
        EXPECT_EQ(Tagged(Daily<Dax::CIcon>("12"), CActivityRoomUI::kTickTag), 1);
        EXPECT_EQ(todays, 0);
        // Today is among the signed days: the stamp stands and signing is over.
        EXPECT_EQ(Tagged(Box(), CActivityRoomUI::kCheckedTag), 1);
        EXPECT_FALSE(Sign()->GetIsEnable());
    }
}

TEST_F(RoomDaily, TheAnswerChoosesTheRewardTabAndTheReceiveButtonFollowsIt)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    // Before any answer: "2times" evaluated with 0 signed days.
    EXPECT_FALSE(Receive()->GetIsEnable());
    // The first tab asks for 2 days, and with none signed the button is off though its key is
    // already set.
    EXPECT_EQ(Receive()->getKey(), 2);

    // The number of rewards received chooses the tab: none gives "2times", one gives "5times",
    // four or five give "26times". The button is on when the signed days reach the tab's key and
    // that key is not among the received ones, so 5 days open "5times" and 4 do not. Six entries
    // lead back to "2times" although 26 is sent twice: entries are counted, not different values.
    const struct {
        int signedDays;
        std::vector<int> received;
        const char* tab;
        bool enabled;
        int key;
    } cases[] = {
        {5, {2}, "5times", true, 5},
        {4, {2}, "5times", false, 5},
        {26, {2, 5, 10, 17, 26}, "26times", false, 26},
        {26, {2, 5, 10, 17}, "26times", true, 26},
        {3, {}, "2times", true, 2},
        {26, {2, 5, 10, 17, 26, 26}, "2times", false, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab + std::to_string(c.received.size()));
        // Signs the days from 1 up to the wanted number, so the count is what varies and not which
        // days they are.
        std::vector<int> days;
        for (int d = 1; d <= c.signedDays; ++d)
            days.push_back(d);
        ASSERT_NO_FATAL_FAILURE(Answer(SignInfo(2024, 3, 31, days, c.received)));
        EXPECT_EQ(Daily<Dax::CTab>("lable")->GetSelectedButton(), c.tab);
        EXPECT_EQ(Receive()->GetIsEnable(), c.enabled);
        EXPECT_EQ(Receive()->getKey(), c.key);
    }

    // A tab whose reward was received disables the button even with days enough.
    ASSERT_NO_FATAL_FAILURE(Answer(SignInfo(2024, 3, 31, {1, 2, 3, 4, 5, 6}, {2})));
    ASSERT_TRUE(Tap(Daily<Dax::CCheckbox>("2times")));
    EXPECT_FALSE(Receive()->GetIsEnable());
    EXPECT_EQ(Receive()->getKey(), 2);
    ASSERT_TRUE(Tap(Daily<Dax::CCheckbox>("5times")));
    // Six signed days cover the 5 this tab asks for and its reward is still open, so the button
    // comes back on.
    EXPECT_TRUE(Receive()->GetIsEnable());
    EXPECT_EQ(Receive()->getKey(), 5);

    // The receive button sends its key as one byte; the sign button asks to sign.
    ASSERT_TRUE(Tap(Receive()));
    const std::vector<loopback::ReceivedFrame> got = AtServer(152203, 1);
    ASSERT_EQ(got.size(), 1u);
    // The key of the tab tapped last travels as a single byte with no length before it.
    EXPECT_EQ(got[0].payload, std::string("\x05", 1));
}

TEST_F(RoomDaily, TheSignButtonAsksTheServerAndThePageWaitsForItsAnswer)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    // Today, the 7th, is not among the signed days, so the sign button is still on.
    ASSERT_NO_FATAL_FAILURE(Answer(SignInfo(2024, 3, 7, {1, 2}, {})));
    ASSERT_TRUE(Tap(Sign()));
    EXPECT_EQ(AtServer(152206, 1).size(), 1u);
    EXPECT_EQ(Tagged(Box(), CActivityRoomUI::kCheckedTag), 0) << "nothing changes before the answer";
    EXPECT_TRUE(Sign()->GetIsEnable());
    // The server's answer, now with the 7th in it, is what closes signing and sets the stamp.
    ASSERT_NO_FATAL_FAILURE(Answer(SignInfo(2024, 3, 7, {1, 2, 7}, {})));
    EXPECT_FALSE(Sign()->GetIsEnable());
    EXPECT_EQ(Tagged(Box(), CActivityRoomUI::kCheckedTag), 1);

    // Clears the list first, so that the 485 found below was posted by this tap.
    TakeHandled();
    ASSERT_TRUE(Tap(Daily<Dax::CButton>("payvip_btn")));
    Frames(1);
    EXPECT_EQ(TakeHandledOf({485}), std::vector<unsigned int>{485});
}

TEST_F(RoomDaily, AShortAnswerIsDroppedWholeAndANegativeCountReadsAsNone)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    // The state that must survive: year 2023, five signed days and one reward. The cut answer
    // below differs in all three, so a partly stored one would show.
    ASSERT_NO_FATAL_FAILURE(Answer(SignInfo(2023, 10, 5, {1, 2, 3, 4, 5}, {2})));
    const std::map<int, std::string> cells = ShownCells();
    const std::string full = SignInfo(2024, 1, 9, {1, 2, 3}, {2, 5});

    // Cut at every length shorter than the whole: each one is dropped.
    for (size_t cut = 0; cut < full.size(); ++cut) {
        SCOPED_TRACE(cut);
        ASSERT_NO_FATAL_FAILURE(Answer(full.substr(0, cut)));
        EXPECT_EQ(Room()->GetSignInfo().nYear, 2023);
        EXPECT_EQ(Room()->GetSignInfo().signedDays.size(), 5u);
        EXPECT_EQ(Room()->GetSignInfo().received, std::vector<int>{2});
    }
    EXPECT_EQ(ShownCells(), cells);

    // A count that says more than follows.
    Dax::CDataBuff liar;
    liar.PushInt(2024);
    liar.PushInt(1);
    liar.PushInt(9);
    // Announces 30000 days while a single int follows, so the reader must check each read against
    // what is left and not trust the count.
    liar.PushShort(30000);
    liar.PushInt(1);
    ASSERT_NO_FATAL_FAILURE(Answer(Bytes(liar)));
    EXPECT_EQ(Room()->GetSignInfo().nYear, 2023);

    // Negative counts: no days, no rewards.
    Dax::CDataBuff negative;
    negative.PushInt(2024);
    negative.PushInt(1);
    negative.PushInt(9);
    // Both counts are negative and no entries follow, so the second is read directly after the
    // first.
    negative.PushShort(-3);
    negative.PushShort(-1);
    ASSERT_NO_FATAL_FAILURE(Answer(Bytes(negative)));
    // The year has changed: this answer is accepted, unlike the short ones, and its lists replace
    // the earlier ones with empty ones.
    EXPECT_EQ(Room()->GetSignInfo().nYear, 2024);
    EXPECT_TRUE(Room()->GetSignInfo().signedDays.empty());
    EXPECT_TRUE(Room()->GetSignInfo().received.empty());
}

TEST_F(RoomDaily, TheVipButtonsCaptionAtBuildAndOnAChange)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    Dax::CButton* vip = Daily<Dax::CButton>("payvip_btn");
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(vip->GetText(), "t102820027") << "a hero without VIP";
    // On a change the pairing is the other way round, as the page has always had it.
    const struct {
        int flag;
        const char* caption;
    } changes[] = {{1, "t102820027"}, {0, "t102820028"}, {1, "t102820027"}};
    // The type stays 3 while the flag changes, so the caption can be following nothing but the
    // flag. Returning to 1 at the end shows that a later event is still heard.
    for (const auto& c : changes) {
        SCOPED_TRACE(c.flag);
        CVipChangeEvt change;
        change.nVipType = 3;
        change.nFlag = c.flag;
        // The event is dispatched on the hero itself, without the server, so the caption is
        // changed within this call and can be read at once.
        Hero()->DispatchEvent(change);
        EXPECT_EQ(vip->GetText(), c.caption);
    }
    // Posts the message that the room's close button sends; the frames after it let the room be
    // taken down. The button pointer from above must not be used from here on.
    Post(289);
    Frames(2);
    CVipChangeEvt late;
    late.nFlag = 1;
    // A listener left behind would write a caption to a button of the closed room, so the dispatch
    // itself is the check here.
    Hero()->DispatchEvent(late);  // no listener of a closed room is left
    EXPECT_EQ(Room(), nullptr);
}

} // namespace
} // namespace hudtest
