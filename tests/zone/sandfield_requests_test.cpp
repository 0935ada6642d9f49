// The help-request list and its minimised button through their real road: the help
// button's 34 asks the loopback server (175203), its 175103 opens the list; rows, the
// request button (175204, refused with a notice at five open requests), the countdown
// colours, the withdrawal of a run-out request (175207), closing with a countdown left
// and the minimised button that brings the list back.

#include <gtest/gtest.h>

#include "SandFieldKit.h"
#include "Engine/RefPtr.h"
#include "Logic/zone/ShaChangBaiZhan/MinRequestList.h"
#include "Logic/zone/ShaChangBaiZhan/SCBZRequestList.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CScrollWidget.h"

namespace {

using namespace sandfield;
using fixtures::ByteWriter;

// Window(kList) looks the open list up by this name. The tests read a null result as a closed
// list.
const char* const kList = "form_country_shachang_qiuyuan";

// Gathers the text of the notices dispatched while it lives. Build it after the setup steps, so
// that a notice from opening the list is not counted with those under test.
class HeardNotice : public CObjectBase {
public:
    HeardNotice() { listeners.Listen(Dax::CPublicDispatcher::GetInstance(), this, &HeardNotice::On); }
    void On(CNoticeMessageEvent& e) { texts.push_back(e.strText); }
    std::vector<std::string> texts;
    CListenerSet listeners;
};

// The tests drive the logic with client messages and server replies, and reach the rows through
// the request list's keys, which follow the candidates' order in the message from 0.
class SandFieldRequests : public SandFieldTest {
protected:
    void SetUp() override
    {
        // The words set after this have the form "t" plus their id, so a test can read back which
        // word a widget shows, as in t111300024. The two with a format are filled with numbers
        // instead.
        SandFieldTest::SetUp();
        Words({111300024, 111300026, 111300027, 111300028, 111300029, 111300030, 111300031, 111300037});
        Word(111300025, "第%d层(%d)");
        Word(111300036, "%d秒");
    }

    // The help button's road: 34, the candidates from the server, the list open.
    void OpenList(const std::vector<fixtures::ScbzCandidate>& who)
    {
        // Counted before the ask, so that a second opening in the same test waits for its own
        // request and not for the one already received.
        const size_t asked = Requests(MsgId::kSandFieldHelpList).size();
        ASSERT_NO_FATAL_FAILURE(Client(MsgId::kScbzHelpListAsk));
        // A fatal assertion leaves just this helper. That is why callers wrap OpenList in
        // ASSERT_NO_FATAL_FAILURE, which stops the test as well.
        ASSERT_TRUE(WaitAtServer(MsgId::kSandFieldHelpList, asked + 1));
        ASSERT_NO_FATAL_FAILURE(Server(MsgId::kScbzInviteList, fixtures::ScbzInviteListMessage(1, who)));
        ASSERT_NE(Window(kList), nullptr);
    }
    // The row pointer is null while the list window is closed, even though the entry itself may
    // remain, so look the row up again after opening or closing.
    Dax::CWidgetForm* Row(int key) { return Logic()->GetRequestList()[key].pRow; }
    // A row button sits in the scroll area, which hands the tap on after its click delay.
    void TapRow(int key)
    {
        Tap(Button(key));
        Pass(0.4f);
        Frames(2);
    }
    Dax::CButton* Button(int key)
    {
        // Null comes back for a missing row, a missing child or a child of another type, so one
        // check by the caller covers the three cases.
        Dax::CWidgetForm* row = Row(key);
        return row ? dynamic_cast<Dax::CButton*>(row->GetChild("currency_btn_carmine_u1")) : nullptr;
    }
    // Runs the clock in half seconds until one second event is heard, for at most ten steps or 5
    // seconds. It gives up without a failure, so the checks after it must be ones that a missing
    // tick would break.
    void Tick()
    {
        HeardTick heard;
        for (int i = 0; i < 10 && heard.heard == 0; ++i)
            Pass(0.5f);
    }
    // Counts the second events and ignores their content. Tick builds a new one on each call, so a
    // tick from before the call does not end the wait.
    class HeardTick : public CObjectBase {
    public:
        HeardTick() { listeners.Listen(Dax::CPublicDispatcher::GetInstance(), this, &HeardTick::On); }
        void On(Cscbjtime&) { ++heard; }
        int heard = 0;
        CListenerSet listeners;
    };
};

// Battle ids start at 5000, so 5004 is written as number 5 in both places of the caption. Rows are
// placed upwards from y = 0, which puts the last candidate highest.
TEST_F(SandFieldRequests, ThreeCandidatesStackWithTheLastOnTop)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Logic()->SetSelectZoneID(5004);
    // The waits for the server run frames, as many as a loaded machine needs: hold the shared
    // second back meanwhile, so the rows are seen before their first tick.
    Dax::CShaChangeBaiZhanLogic::SecondAccumulator() = -1000.f;
    // The third of the trailing numbers is the one read back from static_txt4 further down: 9 for
    // the candidate with id 73.
    ASSERT_NO_FATAL_FAILURE(OpenList({{71, "甲", 1, 2, 3}, {72, "乙", 4, 5, 6}, {73, "丙", 7, 8, 9}}));
    EXPECT_EQ(Requests(MsgId::kSandFieldHelpList).back(), Str(ByteWriter().I32(5004).bytes()));
    Dax::CWidgetForm* list = Window(kList);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Text(list, "static_txt9"), "第5层(5)");
    EXPECT_EQ(Text(list, "static_txt8"), "t111300024");
    ASSERT_EQ(Logic()->GetRequestList().size(), 3u);
    ASSERT_NE(Row(0), nullptr);
    ASSERT_NE(Row(1), nullptr);
    ASSERT_NE(Row(2), nullptr);
    // The rows share one height, so the stack is checked in multiples of it: 0, h and 2h.
    const float h = Row(0)->getContentSize().height;
    EXPECT_FLOAT_EQ(Row(0)->getPositionY(), 0.f);
    EXPECT_FLOAT_EQ(Row(1)->getPositionY(), h);
    EXPECT_FLOAT_EQ(Row(2)->getPositionY(), 2 * h) << "the third player on top";
    EXPECT_EQ(Text(Row(2), "static_txt1"), "丙");
    EXPECT_EQ(Text(Row(2), "static_txt4"), "9");
    Dax::CScrollWidget* area = dynamic_cast<Dax::CScrollWidget*>(list->GetChild("flip_area1"));
    ASSERT_NE(area, nullptr);
    ASSERT_NE(area->GetContainer(), nullptr);
    // The offset lines the top of the stack up with the top of the area. With rows of 50 in an
    // area of 200 it would be 200 - 150 = 50.
    EXPECT_FLOAT_EQ(area->GetContainer()->getPositionY(), area->getContentSize().height - 3 * h);
    // The buttons show from the first tick on.
    ASSERT_NE(Button(0), nullptr);
    EXPECT_FALSE(Button(0)->isVisible());
    // Ends the hold set before opening. Left at -1000, the accumulator would not reach a full
    // second within the 5 seconds that Tick waits.
    Dax::CShaChangeBaiZhanLogic::SecondAccumulator() = 0.f;
    Tick();
    Frames(1);
    ASSERT_NE(Button(0), nullptr);
    EXPECT_TRUE(Button(0)->isVisible());
    EXPECT_TRUE(Drawn(Row(2), "static_txt1"));
}

// Sends a request, lets the server confirm it, then sets the remaining seconds by hand, so that
// the colour change and the end are reached in a few ticks instead of the full countdown.
TEST_F(SandFieldRequests, ARequestCountsDownGreenThenRedAndIsWithdrawnWhenItRunsOut)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Logic()->SetSelectZoneID(5002);
    ASSERT_NO_FATAL_FAILURE(OpenList({{71, "甲", 1, 2, 3}, {72, "乙", 4, 5, 6}}));
    // The request buttons are hidden until a first tick, so the tap needs this one before it.
    Tick();
    const size_t asked = Requests(MsgId::kScbzAskHelpRequest).size();
    TapRow(1);
    ASSERT_TRUE(WaitAtServer(MsgId::kScbzAskHelpRequest, asked + 1));
    // The request holds the battle as 32 bits followed by the candidate's id as 64 bits. The
    // withdrawal below has the same layout.
    EXPECT_EQ(Requests(MsgId::kScbzAskHelpRequest).back(), Str(ByteWriter().I32(5002).U64(72).bytes()));
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kScbzInviteToSelf, fixtures::ScbzInviteToSelfMessage(5002, 72, 0)));
    ASSERT_NE(Button(1), nullptr);
    EXPECT_FALSE(Button(1)->isVisible());
    EXPECT_EQ(Logic()->GetMaxRequestNum(), 1);
    // A tap on a waiting request sends nothing.
    TapRow(1);
    Frames(2);
    EXPECT_EQ(Requests(MsgId::kScbzAskHelpRequest).size(), asked + 1);

    // A reference into the list, so that writing nSeconds changes the entry which the tick counts
    // down.
    auto& item = Logic()->GetRequestList()[1];
    ASSERT_NE(Row(1), nullptr);
    // Held: it is read after the ticks' frames.
    const engine::RefPtr<Dax::CStaticText> seconds = dynamic_cast<Dax::CStaticText*>(Row(1)->GetChild("static_txt5"));
    ASSERT_NE(seconds.get(), nullptr);
    // One tick takes 11 to 10 and the next takes it to 9, the two sides of the colour limit: 10 is
    // still green, 9 is red.
    item.nSeconds = 11;
    Tick();
    EXPECT_EQ(seconds->GetText(), "10秒");
    EXPECT_EQ(seconds->GetColor(), engine::Color3B(0, 255, 0));
    Tick();
    EXPECT_EQ(seconds->GetText(), "9秒");
    EXPECT_EQ(seconds->GetColor(), engine::Color3B(255, 0, 0));
    // Run out: withdrawn by the list, the entry free again, the count kept.
    item.nSeconds = 1;
    const size_t cancels = Requests(MsgId::kScbzInviteCancelRequest).size();
    // Takes the last second from 1 to 0, which is what sends the withdrawal.
    Tick();
    ASSERT_TRUE(WaitAtServer(MsgId::kScbzInviteCancelRequest, cancels + 1));
    EXPECT_EQ(Requests(MsgId::kScbzInviteCancelRequest).back(), Str(ByteWriter().I32(5002).U64(72).bytes()));
    EXPECT_FALSE(Logic()->GetRequestList()[1].bPending);
    ASSERT_NE(Button(1), nullptr);
    EXPECT_TRUE(Button(1)->isVisible());
    EXPECT_EQ(Logic()->GetMaxRequestNum(), 1);
}

// The counter is set directly instead of sending five real requests. At 4 the tap goes through, at
// 5 it is answered by a notice and no request.
TEST_F(SandFieldRequests, FiveOpenRequestsRefuseASixthWithTheNotice)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Logic()->SetSelectZoneID(5000);
    ASSERT_NO_FATAL_FAILURE(OpenList({{71, "甲", 1, 2, 3}, {72, "乙", 4, 5, 6}}));
    Tick();
    HeardNotice notices;
    Logic()->SetMaxRequestNum(4);
    const size_t asked = Requests(MsgId::kScbzAskHelpRequest).size();
    TapRow(0);
    ASSERT_TRUE(WaitAtServer(MsgId::kScbzAskHelpRequest, asked + 1)) << "four open: a fifth goes";
    Logic()->SetMaxRequestNum(5);
    TapRow(1);
    // Gives a wrongly sent request a few frames to arrive before the count is compared.
    Frames(3);
    EXPECT_EQ(Requests(MsgId::kScbzAskHelpRequest).size(), asked + 1);
    ASSERT_EQ(notices.texts.size(), 1u);
    EXPECT_EQ(notices.texts[0], "t111300031");
}

// Closes the list twice, first with no request waiting and then with one, because just the second
// close may open the minimised button.
TEST_F(SandFieldRequests, ClosingWithACountdownLeavesTheMinimisedButtonWhichBringsTheListBack)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Logic()->SetSelectZoneID(5001);
    ASSERT_NO_FATAL_FAILURE(OpenList({{71, "甲", 1, 2, 3}}));
    Tick();
    // Without a countdown only 35 {false}.
    TakeHandled();
    ASSERT_NE(Window(kList), nullptr);
    Tap(dynamic_cast<Dax::CWidget*>(Window(kList)->GetChild("currency_btn_close_u21")));
    ASSERT_TRUE(UntilHandled(MsgId::kScbzHelpListClose));
    Frames(1);
    EXPECT_EQ(HandledCount(MsgId::kScbzHelpMinOpen), 0u);
    EXPECT_EQ(Window(kList), nullptr);

    // Opened again, since the first close took the window and its rows away.
    ASSERT_NO_FATAL_FAILURE(OpenList({{71, "甲", 1, 2, 3}}));
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kScbzInviteToSelf, fixtures::ScbzInviteToSelfMessage(5001, 71, 0)));
    TakeHandled();
    ASSERT_NE(Window(kList), nullptr);
    Tap(dynamic_cast<Dax::CWidget*>(Window(kList)->GetChild("currency_btn_close_u21")));
    ASSERT_TRUE(UntilHandled(MsgId::kScbzHelpListClose));
    Frames(2);
    // Keeps the two ids in the order they were handled: the minimised button opens before the list
    // closes.
    const std::vector<unsigned int> ids = TakeHandledOf({MsgId::kScbzHelpMinOpen, MsgId::kScbzHelpListClose});
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(ids[0], static_cast<unsigned>(MsgId::kScbzHelpMinOpen));
    EXPECT_EQ(Window(kList), nullptr);
    EXPECT_TRUE(Logic()->GetRequestList()[0].bPending) << "the request stays";
    // The row belonged to the closed window, so the surviving entry must not keep a pointer to it.
    EXPECT_EQ(Logic()->GetRequestList()[0].pRow, nullptr);
    Dax::CWidgetForm* min = Window(kHelpButton);
    ASSERT_NE(min, nullptr);
    // Its tap asks for the list again, then closes.
    TakeHandled();
    Tap(dynamic_cast<Dax::CWidget*>(min->GetChild("mainUI_btn_qiuyuan1")));
    ASSERT_TRUE(UntilHandled(MsgId::kScbzHelpMinClose));
    // Asking comes before closing here too. More than two ids are allowed, as the test cares about
    // the first one and the number being at least two.
    const std::vector<unsigned int> tap = TakeHandledOf({MsgId::kScbzHelpListAsk, MsgId::kScbzHelpMinClose});
    ASSERT_GE(tap.size(), 2u);
    EXPECT_EQ(tap[0], static_cast<unsigned>(MsgId::kScbzHelpListAsk));
    Frames(2);
    EXPECT_EQ(Window(kHelpButton), nullptr);
}

TEST_F(SandFieldRequests, TheMinimisedButtonClosesItselfOnceNothingCountsDown)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    auto& requests = Logic()->GetRequestList();
    // Entered by hand as pending with 2 seconds left, no row and player 71, so the button is
    // tested without the list ever having been open.
    requests[0] = {true, 2, nullptr, 71};
    ASSERT_NO_FATAL_FAILURE(Client(MsgId::kScbzHelpMinOpen));
    Frames(1);
    ASSERT_NE(Window(kHelpButton), nullptr);
    // Leaves the loop as soon as the window is gone, with 10 seconds as the limit for a countdown
    // of 2.
    for (int i = 0; i < 20 && Window(kHelpButton); ++i)
        Pass(0.5f);
    EXPECT_EQ(Window(kHelpButton), nullptr);
    EXPECT_TRUE(requests[0].bPending) << "a run-out request waits for the list";
    // The countdown stops at 0 and does not run into negative numbers while the entry waits.
    EXPECT_EQ(requests[0].nSeconds, 0);
}

} // namespace
