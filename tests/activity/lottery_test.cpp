// The platform lottery: its periods and reward list from the settings, the button by the
// server clock and the hide and show messages, the code request's address at a raw
// responder (filled only from a template of the expected form, the user name escaped),
// the reply and what the panel shows of it, and the panel's buttons.

#include "DeepJson.h"
#include "LotteryKit.h"

#include "Engine/Log.h"

namespace lotterytest {
namespace {

using Dax::CPlatformActivity;

// Entries are trimmed and read as numbers, so " 7" gives 7 and "x" gives 0 while keeping its place
// in the list. Periods are keyed by their start, which is why a second one with the same start
// replaces the end instead of adding a window.
TEST_F(LotteryTest, PeriodsAndRewardsComeFromTheSettings)
{
    // A null report means that the row does not look at the log; otherwise its text must appear
    // there.
    struct Case {
        const char* what;
        std::string items, times;
        std::vector<int> rewards;
        std::map<int, int> windows;
        const char* report;
    } cases[] = {
        {"two periods", "501, 7,x", "2026/12/1 10:00:00,2026/12/31 22:00:00|2027/1/2 0:0:0,2027/1/3 0:0:0",
         {501, 7, 0},
         {{LocalSeconds(2026, 12, 1, 10, 0, 0), LocalSeconds(2026, 12, 31, 22, 0, 0)},
          {LocalSeconds(2027, 1, 2, 0, 0, 0), LocalSeconds(2027, 1, 3, 0, 0, 0)}},
         nullptr},
        {"a later period of the same start replaces the end", "501",
         "2026/12/1 10:00:00,2026/12/2 0:0:0|2026/12/1 10:00:00,2026/12/9 0:0:0",
         {501},
         {{LocalSeconds(2026, 12, 1, 10, 0, 0), LocalSeconds(2026, 12, 9, 0, 0, 0)}},
         nullptr},
        {"no reward list: the periods are never read", "", kPeriod, {}, {}, "奖励物品列表为空"},
        {"no periods", "501", "", {501}, {}, "活动时间为空"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Builds a new activity for each row, so no list or window carries over from the one
        // before.
        Make(KeyTemplate(), c.items, c.times);
        EXPECT_EQ(m_activity->GetRewardItems(), c.rewards);
        EXPECT_EQ(m_activity->GetTimes(), c.windows);
        if (c.report) {
            EXPECT_NE(ReportText().find(c.report), std::string::npos);
        }
    }
}

// The settings come from outside: a year or month at the bottom of int has nothing below
// it to count from, and must neither overflow nor spoil the periods after it.
TEST_F(LotteryTest, PeriodNumbersAtTheLimitOfIntAreReadWithoutOverflow)
{
    // Three periods: the first has a bad start, the second a bad end, and the third is sound. All
    // three must remain in the map, which shows that a bad number does not end the reading.
    Make(KeyTemplate(), "501",
         "-2147483648/-2147483648/1 0:0:0,2026/1/1 0:0:0|2026/12/1 10:00:00,-2147483648/-2147483648/1 0:0:0|"
         "2026/12/2 10:00:00,2026/12/31 22:00:00");
    const std::map<int, int>& times = m_activity->GetTimes();
    EXPECT_EQ(times.size(), 3u);
    const auto good = times.find(LocalSeconds(2026, 12, 2, 10, 0, 0));
    ASSERT_NE(good, times.end());
    EXPECT_EQ(good->second, LocalSeconds(2026, 12, 31, 22, 0, 0));
    const auto cut = times.find(LocalSeconds(2026, 12, 1, 10, 0, 0));
    ASSERT_NE(cut, times.end());
    // The value of a bad end is left open; it must merely not be the end of the sound period that
    // follows it.
    EXPECT_NE(cut->second, LocalSeconds(2026, 12, 31, 22, 0, 0));
    // The key of the first period depends on how its bad start was read, so the period is searched
    // for by its end instead.
    bool earlyEnd = false;
    for (const auto& period : times)
        earlyEnd = earlyEnd || period.second == LocalSeconds(2026, 1, 1, 0, 0, 0);
    EXPECT_TRUE(earlyEnd) << "the period with the bad start keeps its end";
    // 15 December lies between the sound period's 2 and 31 December, so the lottery must count as
    // open in spite of its neighbours.
    ServerNow() = static_cast<unsigned long long>(LocalSeconds(2026, 12, 15, 12, 0, 0));
    EXPECT_TRUE(m_activity->IsActivityOpen());
}

// Two conditions decide whether the button shows: the clock must be strictly between start and
// end, and no 126 may be in force. The hidden state outlives frames and ends with 127.
TEST_F(LotteryTest, TheButtonShowsStrictlyInsideAPeriodUnlessHidden)
{
    Make(KeyTemplate());
    Dax::CWidgetForm* button = m_activity->GetButtonWindow();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isVisible()) << "built hidden";
    const unsigned long long start = static_cast<unsigned long long>(LocalSeconds(2026, 12, 1, 10, 0, 0));
    const unsigned long long end = static_cast<unsigned long long>(LocalSeconds(2026, 12, 31, 22, 0, 0));
    // Both edges are tried with one second on either side: start and end themselves count as
    // closed, start + 1 and end - 1 as open.
    struct Case {
        unsigned long long now;
        bool shown;
    } cases[] = {{start - 1, false}, {start, false}, {start + 1, true}, {end - 1, true}, {end, false}};
    for (const Case& c : cases) {
        // Just a label for the failure text. The subtraction is unsigned, so the first row prints
        // a huge number instead of -1.
        SCOPED_TRACE(c.now - start);
        ServerNow() = c.now;
        // The clock alone changes nothing on screen; the button takes its new state when Update
        // runs.
        m_activity->Update(0.f);
        EXPECT_EQ(button->isVisible(), c.shown);
        EXPECT_EQ(m_activity->IsActivityOpen(), c.shown);
    }
    // 126 outside a period, then 127: still hidden until a period opens.
    ServerNow() = start;
    // The return value 1 says that the message was known. The 127 lifts the hiding but cannot show
    // the button here, since the clock stands exactly at the start.
    EXPECT_EQ(m_activity->MessageProc(126, nullptr, 0), 1);
    EXPECT_EQ(m_activity->MessageProc(127, nullptr, 0), 1);
    m_activity->Update(0.f);
    EXPECT_FALSE(button->isVisible());
    ServerNow() = start + 5;
    m_activity->Update(0.f);
    EXPECT_TRUE(button->isVisible());
    // 126 inside one keeps it hidden frame after frame.
    m_activity->MessageProc(126, nullptr, 0);
    // An Update that looked at the clock alone would bring the button back in this frame.
    m_activity->Update(0.f);
    EXPECT_FALSE(button->isVisible());
    EXPECT_TRUE(m_activity->IsHidden());
    m_activity->MessageProc(127, nullptr, 0);
    // No Update lies between 127 and this check: inside a period the message itself must show the
    // button.
    EXPECT_TRUE(button->isVisible());
    // An unknown type is answered with 0 and reported with its number.
    EXPECT_EQ(m_activity->MessageProc(300, nullptr, 0), 0);
    EXPECT_NE(ReportText().find("消息类型错误:300"), std::string::npos);
}

// The other tests call MessageProc directly. Here the messages go in by Send, so the test fails if
// the activity is not reached from the hub, even when its own handling is right.
TEST_F(LotteryTest, TheHubHandsItsMessagesToTheLottery)
{
    Make(KeyTemplate());
    Dax::CWidgetForm* button = m_activity->GetButtonWindow();
    ASSERT_NE(button, nullptr);
    // The button is built hidden, so it needs one Update inside the period before hiding it can
    // prove anything.
    m_activity->Update(0.f);
    ASSERT_TRUE(button->isVisible());
    Send(126);
    EXPECT_FALSE(button->isVisible());
    EXPECT_TRUE(m_activity->IsHidden());
    Send(127);
    EXPECT_TRUE(button->isVisible());
    ASSERT_TRUE(m_activity->InitActivityFormUI());
    Send(125);
    EXPECT_EQ(Panel(), nullptr);
}

// Message 293 slides the button out and 294 slides it back. The end points are what counts:
// interrupted slides must not add up, or the button would wander from its place with every tap.
TEST_F(LotteryTest, TheCollapseSlidesTheButtonOutAndBack)
{
    Make(KeyTemplate());
    Dax::CWidgetForm* button = m_activity->GetButtonWindow();
    ASSERT_NE(button, nullptr);
    button->onEnter();  // as a shown window: its actions run
    // The place is taken before any slide; everything later is measured against it.
    const float homeX = button->getPositionX();
    const float homeY = button->getPositionY();
    // Steps the action manager by hand, 0.02 s at a time, so the slide advances without real time
    // passing.
    auto run = [](float seconds) {
        for (float t = 0; t < seconds; t += 0.02f)
            engine::Director::getInstance()->getActionManager()->update(0.02f);
    };
    m_activity->MessageProc(293, nullptr, 0);
    run(0.12f);
    // 0.12 s is enough for a whole slide. The distance is given in pixels and has to be converted
    // to the units of the button's position.
    EXPECT_FLOAT_EQ(button->getPositionX(), homeX + PixelToPhysical(CPlatformActivity::kSlide));
    EXPECT_FLOAT_EQ(button->getPositionY(), homeY);
    // Back from half way: the slide starts where the button stopped.
    m_activity->MessageProc(294, nullptr, 0);
    // Stops part of the way home. The two opposite messages that follow come with no step between
    // them, so the last one must win and still end exactly at homeX.
    run(0.04f);
    m_activity->MessageProc(293, nullptr, 0);
    m_activity->MessageProc(294, nullptr, 0);
    run(0.12f);
    EXPECT_FLOAT_EQ(button->getPositionX(), homeX);
    button->onExit();
}

// Follows a request from the tap to the open panel: the address is filled in, the reply parsed,
// the labels set and the reward boxes built.
TEST_F(LotteryTest, TheTapAsksTheResponderWithTheNamesEscapedAndOpensThePanel)
{
    Make(KeyTemplate());
    // The reply is queued before the tap, so the server has it ready when the request arrives.
    m_server.enqueue(loopback::RawHttpResponse::Ok("{\"key\":\"R-1\",\"point\":\"42\",\"key2\":\"A-2\"}"));
    m_activity->OnActivityBtnClicked(nullptr);
    // Remembers that a reply is awaited for the panel. It has to be cleared once the panel is
    // open, which is checked below.
    EXPECT_TRUE(m_activity->WillOPenUI());
    Pump(1);
    const std::vector<loopback::RawHttpRequest> seen = m_server.requests();
    ASSERT_EQ(seen.size(), 1u);
    // The escaping keeps the names inside their own parameters: the & of "a&b" becomes %26, as a
    // bare one would start a new parameter, and the space of "agent x" becomes %20.
    EXPECT_EQ(seen[0].target, "/key?u=a%26b&r=90000000001&p=7&a=agent%20x&z=7");
    ASSERT_NE(Panel(), nullptr);
    EXPECT_FALSE(m_activity->WillOPenUI());
    EXPECT_EQ(Text("static_txt3"), "R-1");
    EXPECT_EQ(Text("static_txt10"), "A-2");
    EXPECT_EQ(Text("static_txt5"), "42");
    EXPECT_EQ(Text("static_txt8"), "pc.example/lottery");
    EXPECT_EQ(Text("static_txt1"), T(111010001));
    ASSERT_NE(In<Dax::CButton>(Panel(), "currency_btn_banner4_d1"), nullptr);
    EXPECT_EQ(In<Dax::CButton>(Panel(), "currency_btn_banner4_d1")->GetText(), T(111010008));
    EXPECT_TRUE(In<Dax::CButton>(Panel(), "currency_btn_banner4_d1")->GetIsEnable());
    // 502 has no template: icons 1 and 3 get boxes, 2 stays empty.
    EXPECT_EQ(Boxes(), std::vector<int>({501, 503}));
    EXPECT_NE(ReportText().find("物品找不到：502"), std::string::npos);

    // The close button posts 125, which closes the panel.
    Posted();
    // The tap merely posts 125. The panel goes when that message is handled, which the test does
    // by hand below.
    ASSERT_TRUE(Tap(In<Dax::CButton>(Panel(), "currency_btn_close_u21")));
    EXPECT_EQ(Posted(), std::vector<unsigned int>({125}));
    m_activity->MessageProc(125, nullptr, 0);
    EXPECT_EQ(Panel(), nullptr);
}

// The template comes from the settings and is filled with five fixed values, so its conversions
// must match them in number, kind and order. A wrong one would make printf-style formatting read
// arguments that are not there or, with %n, write to memory.
TEST_F(LotteryTest, OnlyATemplateOfTheFiveExpectedConversionsIsSent)
{
    const std::string base = m_server.url("/key");
    // In turn: too few conversions, a %n, a sixth conversion, and a %d where the user name's %s
    // belongs.
    for (const std::string& pattern : {base + "?a=%s%d", base + "?a=%n", base + "?u=%s&r=%s&p=%d&a=%s&z=%d&x=%s",
                                       base + "?u=%d&r=%s&p=%d&a=%s&z=%d"}) {
        SCOPED_TRACE(pattern);
        Make(pattern);
        m_activity->OnActivityBtnClicked(nullptr);
        // Twenty frames give a request sent by mistake the time to arrive before the count is
        // taken as zero.
        for (int i = 0; i < 20; ++i)
            Frame();
        EXPECT_EQ(m_server.requestCount(), 0u);
        EXPECT_EQ(Panel(), nullptr);
    }
    // "%%" stays a percent sign; the address is cut at 1023 bytes.
    EXPECT_EQ(CPlatformActivity::FillAddress("h?%%u=%s&r=%s&p=%d&a=%s&z=%d", "x y", 5, 1, "", 2), "h?%u=x%20y&r=5&p=1&a=&z=2");
    // The name alone is 3000 bytes, so the cut falls inside it and the values after it are lost;
    // the limit holds for the whole address.
    EXPECT_EQ(CPlatformActivity::FillAddress("h?%s%s%d%s%d", std::string(3000, 'u'), 1, 1, "a", 1).size(), 1023u);
}

// A failed reply still opens the panel but must not touch the stored codes. One good reply comes
// first, so that there is something to keep.
TEST_F(LotteryTest, AFailedRequestStillOpensThePanelWithTheLastGoodCodes)
{
    Make(KeyTemplate());
    m_server.enqueue(loopback::RawHttpResponse::Ok("{\"key\":\"R-1\",\"point\":\"3\",\"key2\":\"\"}"));
    m_activity->OnActivityBtnClicked(nullptr);
    Pump(1);
    ASSERT_NE(Panel(), nullptr);
    ASSERT_NE(In<Dax::CButton>(Panel(), "currency_btn_banner4_d2"), nullptr);
    // The empty key2 disables the copy button, and the label shows the missing-code text instead
    // of a blank.
    EXPECT_FALSE(In<Dax::CButton>(Panel(), "currency_btn_banner4_d2")->GetIsEnable()) << "no account code";
    EXPECT_EQ(Text("static_txt10"), T(111010003));
    // Each reply fails at another stage: the HTTP status, the size of the body (over 70 KB), the
    // kind of the JSON value, and the parsing. Two of them carry a key of their own, which must
    // not replace R-1.
    struct Case {
        const char* what;
        loopback::RawHttpResponse reply;
    } cases[] = {
        {"server error", loopback::RawHttpResponse::Status(500, "Internal Server Error", "{\"key\":\"X\"}")},
        {"a body over the limit", loopback::RawHttpResponse::Ok("{\"key\":\"" + std::string(70 * 1024, 'x') + "\"}")},
        {"an array", loopback::RawHttpResponse::Ok("[\"key\",\"X\"]")},
        {"not JSON", loopback::RawHttpResponse::Ok("key=X")},
    };
    // Starts at 1 because Pump is given the total number of replies so far, and the good one has
    // already been counted.
    size_t answered = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Closes the panel of the previous round; otherwise the check for an open panel would pass
        // without a new one.
        m_activity->MessageProc(125, nullptr, 0);
        m_server.enqueue(c.reply);
        engine::Log::clearEntries();
        m_activity->OnActivityBtnClicked(nullptr);
        Pump(++answered);
        ASSERT_NE(Panel(), nullptr);
        EXPECT_EQ(m_activity->GetRoleKey(), "R-1");
        EXPECT_EQ(Text("static_txt3"), "R-1");
        EXPECT_EQ(Text("static_txt5"), "3");
    }
}

// Tells two outcomes apart: an object replaces all three values, with missing members read as
// empty or 0, while anything that is not a readable object leaves them as they were.
TEST_F(LotteryTest, TheReplyIsReadOnlyAsTextMembersOfAnObject)
{
    Make(KeyTemplate());
    // The rows share one activity and run in order, so each expectation depends on the rows above.
    // The deep reply, for example, expects the k, k2 and 12 of the first row. Moving a row means
    // working out the others again.
    struct Case {
        const char* what;
        std::string body;
        std::string key, key2;
        int point;
    } cases[] = {
        {"all three", "{\"key\":\"k\",\"point\":\"12\",\"key2\":\"k2\"}", "k", "k2", 12},
        {"nesting too deep keeps them", DeepJsonMember("key"), "k", "k2", 12},
        {"no point reads 0", "{\"key\":\"k\",\"key2\":\"k2\"}", "k", "k2", 0},
        {"members of another kind are missing", "{\"key\":5,\"point\":12,\"key2\":[\"x\"]}", "", "", 0},
        {"an array keeps them", "[1,2]", "", "", 0},
        {"a number keeps them", "17", "", "", 0},
        {"broken JSON keeps them", "{\"key\":", "", "", 0},
        {"empty keeps them", "", "", "", 0},
        {"back again", "{\"key\":\"z\",\"point\":\"-1\"}", "z", "", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_activity->ParseInfoRet(c.body);
        EXPECT_EQ(m_activity->GetRoleKey(), c.key);
        EXPECT_EQ(m_activity->GetAccountKey(), c.key2);
        EXPECT_EQ(m_activity->GetPoint(), c.point);
    }
    // Read once after the loop, so it holds the reports of all the rows together.
    const std::string report = ReportText();
    EXPECT_NE(report.find("Json解析失败：{\"key\":"), std::string::npos);
    EXPECT_NE(report.find("Json解析失败：{\"key\":[[["), std::string::npos) << "the deep reply is reported as broken";
    EXPECT_NE(report.find("请求Key失败！"), std::string::npos);
}

// A second tap is not held back while the first reply is pending. The first reply opens the panel
// and ends the waiting; the second finds nothing waiting, so the stored code becomes "second"
// while the label keeps "first".
TEST_F(LotteryTest, TwoTapsSendTwoRequestsAndOnlyTheFirstReplyOpensThePanel)
{
    Make(KeyTemplate());
    m_server.enqueue(loopback::RawHttpResponse::Ok("{\"key\":\"first\",\"point\":\"1\"}"));
    m_server.enqueue(loopback::RawHttpResponse::Ok("{\"key\":\"second\",\"point\":\"2\"}"));
    m_activity->OnActivityBtnClicked(nullptr);
    m_activity->OnActivityBtnClicked(nullptr);
    Pump(2);
    EXPECT_EQ(m_server.requestCount(), 2u);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(m_activity->GetRoleKey(), "second");
    EXPECT_EQ(Text("static_txt3"), "first") << "the second reply only updates the codes";
}

TEST_F(LotteryTest, AnEmptyTemplateSendsAnEmptyAddressAndTheReplyReachesOnlyTheRegisteredActivity)
{
    Make("");
    m_activity->OnActivityBtnClicked(nullptr);
    EXPECT_NE(ReportText().find("请求key地址未正确配置！！！"), std::string::npos);
    // Waits up to 30 frames for the refused request to come back as a failure, and stops as soon
    // as the panel is there.
    for (int i = 0; i < 30 && !Panel(); ++i)
        Frame();
    ASSERT_NE(Panel(), nullptr) << "the refused address is a failed reply";
    // No good reply has ever come, so there are no earlier codes to fall back on, and the point
    // label shows the missing-code text too.
    EXPECT_EQ(Text("static_txt3"), T(111010003));
    EXPECT_EQ(Text("static_txt5"), T(111010003));

    // A reply after the activity is gone does nothing.
    Make(KeyTemplate());
    // The reply is held back for 100 ms so that the activity can be destroyed while its request is
    // still under way.
    m_server.enqueue(loopback::RawHttpResponse::Stall(std::chrono::milliseconds(100), "{\"key\":\"k\"}"));
    m_activity->OnActivityBtnClicked(nullptr);
    m_activity.reset();
    Pump(1);
    // The activity is no longer registered, so the late reply finds no one to hand its codes to.
    EXPECT_EQ(CPlatformActivity::GetInstance(), nullptr);
}

// Both addresses are empty. Each of the two taps must give its own notice, of kind 1, instead of
// opening an empty page.
TEST_F(LotteryTest, RulesAndGoWithoutAnAddressGiveTheNotice)
{
    Make(KeyTemplate(), "501", kPeriod, "", "");
    m_activity->ParseInfoRet("{\"key\":\"k\"}");
    ASSERT_TRUE(m_activity->InitActivityFormUI());
    Posted();
    ASSERT_TRUE(Tap(In<Dax::CButton>(Panel(), "currency_btn_banner4_u1")));
    ASSERT_TRUE(Tap(In<Dax::CButton>(Panel(), "currency_btn211")));
    EXPECT_EQ(Notices(), (std::vector<std::pair<int, std::string>>{{1, T(111010005)}, {1, T(111010005)}}));
}

TEST_F(LotteryTest, AMissingButtonStopsThePanelWithItsReport)
{
    // Saves the layout again without the rules button. This has to come before the panel is built,
    // since the panel looks for its controls then.
    ASSERT_TRUE(uiw::SaveLotteryAssets(m_root, uiw::LayoutCuts{{"currency_btn_banner4_u1"}, {}}));
    Make(KeyTemplate());
    EXPECT_FALSE(m_activity->InitActivityFormUI());
    EXPECT_NE(ReportText().find("控件获取失败:currency_btn_banner4_u1"), std::string::npos);
    // Shows the order of building: the buttons come before the rewards, so the failure leaves no
    // boxes behind.
    EXPECT_TRUE(Boxes().empty()) << "the rewards were never reached";
}

} // namespace
} // namespace lotterytest
