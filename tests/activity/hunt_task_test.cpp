// The board's right-hand side and its news: the hunt task form from the task events, its
// button that hands in or pays through the consume confirmation, the finished task's news,
// and the four news rows that 143106 fills by cell kind.

#include "HuntBoardKit.h"

#include <climits>

#include "SDK/core/CDataParse.h"
#include "Activity/Task/RoleTask.h"
#include "SDK/gui/CButton.h"
#include "Utility/SkillBuffInfo.h"

namespace hunttest {
namespace {

// At 10000 both forms print the plain number; the W form starts above it. Beyond that they part:
// 25999 divided by 1000 as an integer is 25, so the task form shows 2.5W, while the news rounds
// 2.5999 up to 2.6W. The two functions are therefore not interchangeable.
TEST(HuntAmounts, TaskFormDividesFirstNewsKeepsOneDecimal) {
    // One amount with its expected text in both forms, so a change to either rule shows up beside
    // the other.
    struct Case {
        int amount;
        const char* task;
        const char* news;
    } cases[] = {{0, "0", "0"},          {10000, "10000", "10000"}, {10001, "1W", "1.0W"},
                 {20000, "2W", "2.0W"},  {25000, "2.5W", "2.5W"},   {25999, "2.5W", "2.6W"},
                 {123456, "12.3W", "12.3W"},
                 // Six significant digits in the task form, one decimal in the news.
                 {1000001000, "100000W", "100000.1W"}, {2147483647, "214748W", "214748.4W"}};
    for (const Case& c : cases) {
        EXPECT_EQ(CEpalaceHuntUI::TaskAmountText(c.amount), c.task) << c.amount;
        EXPECT_EQ(CEpalaceHuntUI::NewsAmountText(c.amount), c.news) << c.amount;
    }
}

// Drives the board from two sides: rewards arrive as server messages through Reward, while the
// task's life is raised on the public dispatcher as the task logic would do it. A test opens the
// board first, since these helpers look for widgets and news on an open one.
class HuntTask : public HuntTest {
protected:
    void Reward(int kind, const std::vector<loopback::HuntReward>& rewards = {}, int buff = 0)
    {
        // A fatal failure inside a helper ends just the helper, so callers wrap Reward in
        // ASSERT_NO_FATAL_FAILURE again to stop the test itself.
        ASSERT_NO_FATAL_FAILURE(Send(143106, loopback::HuntRewardPayload(kind, rewards, buff)));
    }
    // Past the news delay: the rows show the list.
    void ShowNews() { Seconds(1.2f, 0.1f); }
    // The newest entry's text and flag.
    std::string Newest() { return News().empty() ? std::string("<none>") : News().front()->strDescription; }
    // The hunt task added as the task logic raises it, the form 1.5 s later.
    void AddTask(int task)
    {
        // The event carries the id alone. The tests call GiveHuntTask before this, so that the
        // hero already holds the task whose name, progress and amounts the form is checked for.
        CEpalaceHuntTaskAdd added;
        added.palaceTaskId = task;
        Dax::CPublicDispatcher::GetInstance()->DispatchEvent(added);
        // 1.7 s in steps of 0.1 s takes the clock past the form's 1.5 s delay with a little to
        // spare.
        Seconds(1.7f, 0.1f);
    }
    // Looks the button up afresh on each call, so no pointer is kept over a change of form.
    Dax::CButton* TaskButton() { return Child<Dax::CButton>("btn_renwu"); }
};

// The cell is worth two throws, held at twelve: 10 becomes 12 with the text for two, 11 becomes 12
// with the text for one, and 12 stays with an empty text. Even the cell that gives nothing adds a
// news entry with its picture.
TEST_F(HuntTask, AFreeThrowsCellAddsTwoUpToTwelve) {
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(OpenWith(10));
    // The countdown label does not follow from the final count, which is 12 in every row: it is
    // expected to show just where both throws were gained.
    struct Case {
        int throwsBefore;
        int throwsAfter;
        const char* text;
        bool countdownShown;
    } cases[] = {{10, 12, "t103920009", true}, {11, 12, "t103920010", false}, {12, 12, "", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.throwsBefore);
        // Sets the count the reward starts from. Without it the second and third rows would begin
        // at the 12 left by the row before.
        ASSERT_NO_FATAL_FAILURE(Send(143102, loopback::HuntThrowPayload(1, static_cast<uint8_t>(c.throwsBefore), 0)));
        ASSERT_NO_FATAL_FAILURE(Reward(1002));
        EXPECT_EQ(Board()->GetThrowsLeft(), c.throwsAfter);
        EXPECT_EQ(Newest(), c.text);
        EXPECT_EQ(News().front()->strPicture, "dgxb_min_1002.png");
        EXPECT_EQ(News().front()->cColor[1], 97);
        EXPECT_EQ(TextOf("static_jinri_cisu"), "t103920011" + std::to_string(c.throwsAfter));
        ASSERT_NE(Child<Dax::CStaticText>("static_zhengjiacisu"), nullptr);
        EXPECT_EQ(Child<Dax::CStaticText>("static_zhengjiacisu")->isVisible(), c.countdownShown);
    }
    ShowNews();
    // The newest of these three entries is found on row 2, whereas the newest of four in the next
    // test is on row 1. The flag is drawn even though the text behind it is empty.
    EXPECT_EQ(TextOf("static_news_2"), "[NEW]") << "the third entry on the second row, an empty text";
}

// The list holds four entries, so the fifth reward pushes out the first. The older ones must also
// lose their flag when a newer entry comes in, which is why rows 2 to 4 are compared without
// [NEW].
TEST_F(HuntTask, FiveRewardsKeepFourAndOnlyTheNewestIsNew) {
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(OpenWith(12));
    // The amount doubles as a serial number, which lets the row texts tell which of the five
    // rewards they came from.
    for (int i = 1; i <= 5; ++i)
        ASSERT_NO_FATAL_FAILURE(Reward(1004, {{0, -1, i}}));
    ASSERT_EQ(News().size(), 4u);
    ShowNews();
    // Newest on the first row; the first reward (1) is gone.
    EXPECT_EQ(TextOf("static_news_1"), "[NEW]t1039200135t103920001");
    // Reads as text id t103920013, then the amount 4, then text id t103920001. The digits run
    // together because the ids and amounts are joined without a separator.
    EXPECT_EQ(TextOf("static_news_2"), "t1039200134t103920001");
    EXPECT_EQ(TextOf("static_news_3"), "t1039200133t103920001");
    EXPECT_EQ(TextOf("static_news_4"), "t1039200132t103920001");
    std::map<std::string, int> drawn;
    // Sprites are counted from what a frame really drew, so one frame has to pass before the draw
    // list is read.
    Frames(1);
    for (const engine::DrawOp& op : DrawnIn(Board()->GetBoardWindow()))
        if (op.kind == "sprite")
            ++drawn[op.detail];
    // A picture that was never drawn reads as 0 here, because operator[] on the map adds a zero
    // for a missing name; the check then fails instead of throwing.
    EXPECT_EQ(drawn["dgxb_min_1004.png"], 4) << "each row's picture";
}

// One reward holds every kind at once, so the test also fixes the order: records in the order
// sent, the buff last. Kinds and items that are unknown drop out with their amount and leave no
// gap.
TEST_F(HuntTask, TheRewardStringNamesEachKindItemAndBuff) {
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(OpenWith(12));
    std::vector<loopback::HuntReward> rewards;
    // Kind -k carries the amount 10k, so each number in the expected text points back to its kind.
    // The text ids do not simply count along: 30 (kind -3) is followed by t103920004 and 40 (kind
    // -4) by t103920003.
    for (int kind = -1; kind >= -8; --kind)
        rewards.push_back({0, kind, -kind * 10, {}});
    rewards.push_back({0, 0, 5, {}});           // nothing
    rewards.push_back({0, -9, 5, {}});          // nothing
    rewards.push_back({0, kItem, 3, {{1, 7}}});  // the item's name and a space
    rewards.push_back({0, 9999, 3, {}});        // no such item: nothing
    // Kind 1005 opens the text with t103920014, where 1004 uses t103920013 and 1003 uses
    // t103920012.
    ASSERT_NO_FATAL_FAILURE(Reward(1005, rewards, kBuff));
    EXPECT_EQ(Newest(), "t103920014"
                        "10t10392000120t10392000230t10392000440t10392000350t103920005"
                        "60t10392000670t10392000780t103920008"
                        "3宝珠 狂暴BUFF");
    EXPECT_EQ(News().front()->cColor[0], 65);
    // Kind -4 alone confirms the crossed pair above: amount 9 is followed by t103920003.
    ASSERT_NO_FATAL_FAILURE(Reward(1003, {{0, -4, 9}}, 4242));
    EXPECT_EQ(Newest(), "t1039200129t103920003") << "an unknown buff adds nothing";
}

// A message must be read whole before the list is touched. With four entries already present, a
// premature insert would push out the oldest and clear the newest flag, so the test watches both
// ends of the list.
TEST_F(HuntTask, ACutOrUnknownRewardKeepsTheNewsAndItsFlags) {
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(OpenWith(12));
    for (int i = 1; i <= 4; ++i)
        ASSERT_NO_FATAL_FAILURE(Reward(1004, {{0, -1, i}}));
    // The amount 9 appears in none of the four entries, so a reward that slipped through would be
    // recognised at once.
    const std::string whole = loopback::HuntRewardPayload(1003, {{0, -1, 9}}, 0);
    // The cuts fall one byte before the end, at 10 bytes and at 3 bytes, so reading runs out at
    // different depths of the message.
    for (size_t cut : {whole.size() - 1, size_t(10), size_t(3)}) {
        ASSERT_NO_FATAL_FAILURE(Send(143106, whole.substr(0, cut)));
        ASSERT_EQ(News().size(), 4u);
        EXPECT_EQ(Newest(), "t1039200134t103920001") << cut;
        EXPECT_TRUE(News().front()->bNew);
        EXPECT_EQ(News().back()->strDescription, "t1039200131t103920001") << "the oldest stays";
    }
    // This message is complete and well formed; the kind 1009 is the sole reason to refuse it.
    ASSERT_NO_FATAL_FAILURE(Reward(1009, {{0, -1, 9}}));
    ASSERT_EQ(News().size(), 4u);
    EXPECT_TRUE(News().front()->bNew) << "an unknown kind clears no flag";
    EXPECT_EQ(News().back()->strDescription, "t1039200131t103920001");
    // A count that promises more records than the bytes hold.
    ASSERT_NO_FATAL_FAILURE(Send(143106, loopback::HuntRewardPayload(1003, {{0, -1, 9}}, 0, 3)));
    EXPECT_EQ(News().size(), 4u);
    EXPECT_EQ(Newest(), "t1039200134t103920001");
}

// Follows one task through its whole life: added, progressing, reached, handed in, and recorded as
// news. The steps build on one another, so the order of the events matters.
TEST_F(HuntTask, TheTaskFormFollowsTheHuntTaskAndTheNewsRecordsItsEnd) {
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(OpenWith(12));
    // Gives the hero the task with one kill, the source of the (1/4) on the form.
    ASSERT_NO_FATAL_FAILURE(GiveHuntTask(kTask, 1));
    AddTask(kTask);
    ASSERT_NE(Child<Dax::CWidgetForm>("form_renwu"), nullptr);
    EXPECT_TRUE(Child<Dax::CWidgetForm>("form_renwu")->isVisible()) << "task mode";
    ASSERT_NE(Child<Dax::CWidgetForm>("form_saizi"), nullptr);
    EXPECT_FALSE(Child<Dax::CWidgetForm>("form_saizi")->isVisible());
    ASSERT_NE(Child<Dax::CStaticImage>("dgxb_font_rwjxz"), nullptr);
    EXPECT_TRUE(Child<Dax::CStaticImage>("dgxb_font_rwjxz")->isVisible());
    EXPECT_EQ(Board()->GetCurrentTask(), kTask);
    EXPECT_EQ(TextOf("static_mbgw_mc"), "石像");
    EXPECT_EQ(TextOf("static_mbgs_jisu"), "(1/4)");
    EXPECT_EQ(TextOf("static_jy_sz"), "1W") << "10001: integer division first";
    EXPECT_EQ(TextOf("static_zq_sz"), "2.5W");
    EXPECT_EQ(TextOf("btn_renwu"), "t103920022");
    // The key holds what a tap will do: 1 offers to pay while kills are missing, 0 hands in once
    // they are reached. The same two values come back as the first byte of message 143203.
    EXPECT_EQ(TaskButton()->getKey(), 1);

    CEpalaceHuntTaskChange change;
    // The form shows the event's own progress text. The hero's task still stands at one kill here,
    // so a form that counted for itself would not show (3/4).
    change.palaceTaskId = kTask;
    change.progressText = "(3/4)";
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(change);
    EXPECT_EQ(TextOf("static_mbgs_jisu"), "(3/4)");
    CEpalaceHuntTaskFinish finish;
    finish.palaceTaskId = kTask;
    finish.progressText = "(4/4)";
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(finish);
    EXPECT_EQ(TextOf("static_mbgs_jisu"), "(4/4)");
    EXPECT_EQ(TextOf("btn_renwu"), "t103920021");
    EXPECT_EQ(TaskButton()->getKey(), 0);

    // Handing in goes straight to the server, unlike paying, which has to pass a confirmation
    // first.
    Tap(TaskButton());
    const std::vector<loopback::ReceivedFrame> handIn = AtServer(143203, 1);
    ASSERT_EQ(handIn.size(), 1u);
    Dax::CDataParse in(handIn[0].payload.data(), static_cast<unsigned int>(handIn[0].payload.size()));
    EXPECT_EQ(in.ReadUINT8(), 0) << "hand in";
    EXPECT_EQ(in.ReadINT(), kTask);

    // No id is set on this event, so the board has to know by itself which task ended.
    CEpalaceHuntTaskFinishRes done;
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(done);
    ASSERT_NE(Child<Dax::CWidgetForm>("form_saizi"), nullptr);
    EXPECT_TRUE(Child<Dax::CWidgetForm>("form_saizi")->isVisible()) << "dice mode";
    EXPECT_EQ(Board()->GetCurrentTask(), -1);
    // The same amounts as on the form, now in the news form: 10001 was 1W there and is 1.0W here,
    // while 25000 is 2.5W in both. The entry looks like one of kind 1003, picture included.
    EXPECT_EQ(Newest(), "t1039200121.0Wt1039200032.5Wt103920004300t103920001");
    EXPECT_EQ(News().front()->strPicture, "dgxb_min_1003.png");
}

// Which form is visible and which task is current are separate states. A reward switches back to
// the die, but the task stays current until it is finished.
TEST_F(HuntTask, AGoldCellInTaskModeReturnsToTheDieAndKeepsTheTask) {
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(OpenWith(12));
    ASSERT_NO_FATAL_FAILURE(GiveHuntTask(kTask, 1));
    AddTask(kTask);
    ASSERT_NE(Child<Dax::CWidgetForm>("form_renwu"), nullptr);
    ASSERT_TRUE(Child<Dax::CWidgetForm>("form_renwu")->isVisible());
    ASSERT_NO_FATAL_FAILURE(Reward(1003, {{0, -2, 1}}));
    ASSERT_NE(Child<Dax::CWidgetForm>("form_saizi"), nullptr);
    EXPECT_TRUE(Child<Dax::CWidgetForm>("form_saizi")->isVisible());
    ASSERT_NE(Child<Dax::CWidgetForm>("form_renwu"), nullptr);
    EXPECT_FALSE(Child<Dax::CWidgetForm>("form_renwu")->isVisible());
    EXPECT_EQ(Board()->GetCurrentTask(), kTask);
}

// The task button before the kills are reached offers to pay: reputation first (ten times
// the price), then gold, else the not-enough-gold dialog for what is missing.
struct Pay {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    int reputation;
    int gold;
    unsigned int message;
    // For message 491 the price in the chosen currency; for 320 the gold that is missing.
    int amount;
    bool inReputation;
    // Has a default so that the ordinary rows can leave it out; the two dear rows name their own
    // task.
    int task = kTask;
};

class HuntTaskPay : public HuntTask, public ::testing::WithParamInterface<Pay> {};

// The reputation and gold are set by server messages before the board opens. The test then reads
// what the tap posted, not what a dialog shows, and the server must have received nothing yet.
TEST_P(HuntTaskPay, OffersTheCheapestWayItCan) {
    const Pay& p = GetParam();
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Send(104116, IntsPayload({p.reputation})));
    ASSERT_NO_FATAL_FAILURE(Send(104106, IntsPayload({p.gold})));
    ASSERT_NO_FATAL_FAILURE(OpenWith(12));
    ASSERT_NO_FATAL_FAILURE(GiveHuntTask(p.task, 1));
    AddTask(p.task);
    ASSERT_NE(TaskButton(), nullptr);
    ASSERT_EQ(TaskButton()->getKey(), 1);
    // Empties the record of handled messages, so the single message expected below can come from
    // nothing but the tap.
    TakeHandled();
    Tap(TaskButton());
    Frames(2);
    const std::vector<std::string> posted = HandledOf(p.message);
    ASSERT_EQ(posted.size(), 1u);
    Dax::CDataParse in(posted[0].data(), static_cast<unsigned int>(posted[0].size()));
    // The confirmation carries the later server message inside it: its id 143203, followed by the
    // action, the task and the currency. Its fields must be read in exactly this order.
    if (p.message == 491) {
        EXPECT_EQ(in.ReadINT(), 0) << "the treasure hunt's kind";
        EXPECT_EQ(in.ReadINT(), p.amount);
        EXPECT_EQ(in.ReadINT(), 143203);
        EXPECT_EQ(in.ReadUINT8(), 1) << "pay";
        EXPECT_EQ(in.ReadINT(), p.task);
        EXPECT_EQ(in.ReadBOOL(), p.inReputation);
    } else {
        EXPECT_EQ(in.ReadINT(), p.amount);
    }
    // Together these two checks fix the length: a payload that is too short fails the reads, and
    // one with extra bytes is not at its end.
    EXPECT_FALSE(in.Failed());
    EXPECT_TRUE(in.End());
    EXPECT_TRUE(AtServer(143203).empty()) << "nothing goes before the confirmation";
}

// The usual price is 40 gold or 400 reputation. 500 reputation pays; 300 does not, so 50 gold
// pays; 30 gold leaves 10 missing. Ten times 300000000 is 3000000000, above INT_MAX, so the
// product does not fit an int and even the largest reputation falls short. With gold at INT_MIN
// the gap would be 2147483688, hence the hold at INT_MAX.
INSTANTIATE_TEST_SUITE_P(Cases, HuntTaskPay,
                         ::testing::Values(Pay{"reputation", 500, 0, 491, 400, true},
                                           Pay{"gold", 300, 50, 491, 40, false},
                                           Pay{"short", 300, 30, 320, 10, false},
                                           // Ten times a dear price is past any reputation.
                                           Pay{"dearInGold", INT_MAX, 300000000, 491, 300000000, false, kDearTask},
                                           Pay{"dearShort", INT_MAX, 0, 320, 300000000, false, kDearTask},
                                           // What a negative gold misses is held at the largest amount.
                                           Pay{"negativeGold", 0, INT_MIN, 320, INT_MAX, false}),
                         [](const ::testing::TestParamInfo<Pay>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hunttest

namespace hunttest {
namespace {

// Covers boards opened with a task already named, and the add event before its delay has run out,
// so it does without the waiting helpers of HuntTask.
class HuntTaskOpen : public HuntTest {};

// The task comes with the board's own data and no add event is raised, so the form has to be right
// as soon as the board is built, with no 1.5 s wait.
TEST_F(HuntTaskOpen, ABoardThatNamesATaskOpensOnItsForm) {
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // Four kills of four, so the button must start in the hand-in state without any finish event.
    ASSERT_NO_FATAL_FAILURE(GiveHuntTask(kSmallTask, 4));
    loopback::HuntBoard b;
    b.task = kSmallTask;
    ASSERT_NO_FATAL_FAILURE(Open(b));
    ASSERT_NE(Board(), nullptr);
    ASSERT_NE(Board(), nullptr);
    ASSERT_TRUE(Board()->IsBuilt());
    ASSERT_NE(Child<Dax::CWidgetForm>("form_renwu"), nullptr);
    EXPECT_TRUE(Child<Dax::CWidgetForm>("form_renwu")->isVisible());
    ASSERT_NE(Child<Dax::CWidgetForm>("form_shuoming"), nullptr);
    EXPECT_FALSE(Child<Dax::CWidgetForm>("form_shuoming")->isVisible());
    EXPECT_EQ(TextOf("static_mbgs_jisu"), "(4/4)");
    ASSERT_NE(Child<Dax::CButton>("btn_renwu"), nullptr);
    EXPECT_EQ(Child<Dax::CButton>("btn_renwu")->getKey(), 0) << "reached: hand in";
    EXPECT_EQ(TextOf("static_jy_sz"), "10000");
    EXPECT_EQ(TextOf("static_zq_sz"), "2W");

    // A VIP buff coming and going swaps the find-path button's pictures.
    CVipChangeEvt vip;
    // The event is raised on the hero, not on the public dispatcher, and the pictures must follow
    // it in both directions.
    vip.nFlag = 1;
    Hero()->DispatchEvent(vip);
    ASSERT_NE(Child<Dax::CButton>("xunlu"), nullptr);
    EXPECT_EQ(Child<Dax::CButton>("xunlu")->GetStrImage(), "currency_btn_vipchuansong_d.png");
    EXPECT_EQ(Child<Dax::CButton>("xunlu")->GetTouchImg(), "currency_btn_vipchuansong_u.png");
    vip.nFlag = 0;
    Hero()->DispatchEvent(vip);
    ASSERT_NE(Child<Dax::CButton>("xunlu"), nullptr);
    EXPECT_EQ(Child<Dax::CButton>("xunlu")->GetStrImage(), "dgxb_btn_xunlu_d.png");
    EXPECT_EQ(Child<Dax::CButton>("xunlu")->GetTouchImg(), "dgxb_btn_xunlu_u.png");
}

TEST_F(HuntTaskOpen, TheFindPathButtonWalksTheHeroOrFliesAVipOneToTheMonster) {
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(GiveHuntTask(kTask, 1));
    loopback::HuntBoard b;
    b.task = kTask;
    ASSERT_NO_FATAL_FAILURE(Open(b));
    ASSERT_NE(Board(), nullptr);
    ASSERT_TRUE(Board()->IsBuilt());
    Dax::CButton* findPath = Child<Dax::CButton>("xunlu");
    ASSERT_NE(findPath, nullptr);
    Dax::CRoleTask* tasks = Dax::CRoleTask::GetInstance();
    ASSERT_NE(tasks, nullptr);
    // Makes sure the later equality proves something: the monster must not be the target before
    // the tap.
    ASSERT_NE(tasks->GetAutoFightMonsterId(), kMonster);
    // Not a VIP: the hero sets off on foot to the monster's map (12, tile 7, 7), to fight
    // the monster once there.
    Tap(findPath);
    EXPECT_EQ(tasks->GetAutoFightMonsterId(), kMonster);
    EXPECT_FALSE(tasks->IsResetPending());
    EXPECT_TRUE(AtServer(120212).empty()) << "on foot: no flight asked";

    // A VIP asks the server to fly it there.
    Dax::SBuffInfo buff;
    buff.llInstanceId = 5;
    buff.nBuffId = 1403;
    // The buff is what makes the hero a VIP, as the check below confirms; nothing else changes
    // between the two taps.
    Hero()->AddBuff(buff);
    ASSERT_TRUE(Hero()->IsVip());
    Tap(findPath);
    const std::vector<loopback::ReceivedFrame> fly = AtServer(120212, 1);
    ASSERT_EQ(fly.size(), 1u);
    Dax::CDataParse in(fly[0].payload.data(), static_cast<unsigned int>(fly[0].payload.size()));
    EXPECT_EQ(in.ReadINT_64(), 0u) << "the hunt task's instance";
    EXPECT_EQ(in.ReadINT(), 12);
    EXPECT_EQ(in.ReadINT(), 7);
    EXPECT_EQ(in.ReadINT(), 7);
    // Read but not compared. Leaving it out would not fail the test, but the read lets Failed()
    // show that the fourth int is present.
    in.ReadINT();
    EXPECT_FALSE(in.Failed());
    EXPECT_TRUE(tasks->IsResetPending()) << "the fight starts after the flight";
}

// Checks the moment between the event and the form: the reminder is out within two frames while
// the form is still hidden.
TEST_F(HuntTaskOpen, AnAddedTaskRemindsOfItsMonster) {
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(OpenWith(12));
    // Drops what entering and opening left behind, so that exactly one text is counted below.
    TakeHandled();
    CEpalaceHuntTaskAdd added;
    added.palaceTaskId = kTask;
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(added);
    Frames(2);
    std::vector<std::string> texts;
    for (const hudtest::Handled& h : TakeHandled())
        if (h.id == 411 || h.id == 412)
            texts.push_back(h.payload);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find("去猎杀石像于石像"), std::string::npos) << "the second piece, the name twice";
    ASSERT_NE(Child<Dax::CWidgetForm>("form_renwu"), nullptr);
    EXPECT_FALSE(Child<Dax::CWidgetForm>("form_renwu")->isVisible()) << "the form waits 1.5 s";
}

class HuntHint : public HuntTest {
protected:
    void SetUp() override
    {
        HuntTest::SetUp();
        // Set before the test enters the world and opens the board, so the hint level is in place
        // when the die is built.
        m_hintLevel = 50;  // above the hero's 40
    }
};

// Both openings use the same hero and the same level limit. Just the throws differ, 3 and then 0,
// so the missing effect the second time is due to the throws.
TEST_F(HuntHint, ALowHeroWithThrowsSeesTheDieHinted) {
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(OpenWith(3));
    ASSERT_NE(Child<Dax::CIcon>("icon_touzi"), nullptr);
    EXPECT_NE(Child<Dax::CIcon>("icon_touzi")->GetHintEffect(), nullptr);
    Post(308);
    Frames(2);
    ASSERT_NO_FATAL_FAILURE(OpenWith(0));
    ASSERT_NE(Child<Dax::CIcon>("icon_touzi"), nullptr);
    EXPECT_EQ(Child<Dax::CIcon>("icon_touzi")->GetHintEffect(), nullptr) << "no throws, no hint";
}

}  // namespace
}  // namespace hunttest
