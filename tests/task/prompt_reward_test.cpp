// The finished-task reward prompt in the running client: the reward lines of a conquer
// template or a daily reward row (the low text and the amount up to 10000, the high text
// filled with ten thousands above), the extra line after the rewards, the picture, a
// second prompt dropped while one is open, OK going on with the next task and opening
// the window on its page, and prompts without a template, a line or a whole payload.

#include "DialogKit.h"

#include "Activity/TaskUI/TaoFaPrompt.h"
#include "Message/MsgIds.h"

namespace {

using namespace dialogtest;
using Dax::CTaoFaPrompt;

// Opens the finished-task prompt with a payload of kind, id, extra line and picture, then compares
// its texts, picture and button with what the tables hold. Enter() puts the texts, templates and
// the daily reward row in place before a test delivers the prompt message. Prompt() and Window()
// are kept apart because the prompt can exist without a window, after a short payload or a missing
// layout. While a prompt exists a further one is dropped, so tests that show several close each in
// between.
const char* const kPrompt = "m_pTaoFaPrompt";
// Conquer templates told apart by which rewards are above zero and on which side of 10000 they
// lie; Enter() sets the amounts.
const int kCoinOnly = 501, kAllThree = 502, kLow = 503, kHigh = 504, kExpZq = 505;
// A daily prompt carries the id of the reward row, not of the task; the task template serves the
// test of the OK button.
const int kDailyTask = 7601, kDailyReward = 88;

// Fixture shared by the suites below. The two derived ones change which widgets or layouts can be
// found.
class RewardPrompt : public DialogTest {
protected:
    void Enter()
    {
        Word(CTaoFaPrompt::kExpLow, "经验+");
        Word(CTaoFaPrompt::kCoinLow, "金币+");
        Word(CTaoFaPrompt::kZqLow, "真气+");
        // The high texts are table data: the real value is filled only in its own kind.
        Word(CTaoFaPrompt::kExpHigh, "经验+%.4f万");
        // 25000 becomes 2.5 here. The trailing %n must stay plain text: handed to a printf-style
        // call it would make the call write through an argument that was never passed.
        Word(CTaoFaPrompt::kCoinHigh, "金币+%.1f万%n");
        // A %s does not take a real number, so this text must be shown as written.
        Word(CTaoFaPrompt::kZqHigh, "真气+%s万");
        // The amounts are experience, coin and zhenqi, in the order in which the prompt writes
        // them.
        Conquer(kCoinOnly, 0, 500, 0);
        Conquer(kAllThree, 300, 400, 50);
        Conquer(kLow, 10000, 0, 0);
        Conquer(kHigh, 10001, 25000, 30000);
        Conquer(kExpZq, 7, 0, 9);
        DailyReward(kDailyReward, 1200, 0, 0);
        Daily(kDailyTask, 4);
        ASSERT_NO_FATAL_FAILURE(DialogTest::Enter(
            {CTaoFaPrompt::kConquerTitle, CTaoFaPrompt::kDailyTitle, CTaoFaPrompt::kOkCaption}));
        TakeHandled();
    }
    CTaoFaPrompt* Prompt() { return Panel<CTaoFaPrompt>(kPrompt); }
    // Null both when there is no prompt and when the prompt has no window.
    Dax::CWidgetForm* Window() { return Prompt() ? Prompt()->GetWindow() : nullptr; }
    // The picture an image widget shows, or "<none>" when the window has no such image.
    static std::string ImageOf(Dax::CWidgetForm* window, const char* name)
    {
        Dax::CStaticImage* image = Child<Dax::CStaticImage>(window, name);
        return image ? image->GetStrImage() : std::string("<none>");
    }
    // The three lines shared by the rewards and the extra text. A line the prompt never touched
    // still reads "layout" and its widget name, which tells it from a line that was cleared.
    std::vector<std::string> Lines()
    {
        return {Text(Window(), "static_txt1"), Text(Window(), "static_txt2"), Text(Window(), "static_txt3")};
    }
    void Close()
    {
        Deliver(MsgId::kTaskRewardPromptClose);
        // Checked here because a prompt left open would swallow the next one and the following
        // case would read old widgets.
        ASSERT_EQ(Prompt(), nullptr);
    }
};

TEST_F(RewardPrompt, ShowsThePresentRewardsInOrderThenTheExtraLine)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    struct Case {
        const char* what;
        int task;
        std::string extra;
        std::vector<std::string> lines;
    } cases[] = {
        {"coin only, then the extra line", kCoinOnly, "铁剑",
         {"金币+500", "铁剑", "layout static_txt3"}},
        // A reward of 0 clears the line it would have taken.
        {"no extra line", kCoinOnly, "", {"金币+500", "", "layout static_txt3"}},
        {"experience and zhenqi", kExpZq, "铁剑", {"经验+7", "真气+9", "铁剑"}},
        {"all three: no room for the extra line", kAllThree, "铁剑", {"经验+300", "金币+400", "真气+50"}},
        {"exactly 10000 is written whole", kLow, "", {"经验+10000", "", "layout static_txt3"}},
        // 10001 / 10000 in single precision; a high text whose conversion is not a real
        // one keeps it as written.
        {"above 10000 in ten thousands", kHigh, "", {"经验+1.0001万", "金币+2.5万%n", "真气+%s万"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Deliver(MsgId::kTaskRewardPrompt, PromptPayload(true, c.task, c.extra, "task_frame_taofa8.png"));
        ASSERT_NE(Window(), nullptr);
        EXPECT_EQ(hudtest::HudTest::Window("task_taofa_reward"), Window());
        EXPECT_EQ(Lines(), c.lines);
        EXPECT_EQ(Text(Window(), "static_txt4"), "t101410082");
        Dax::CButton* ok = Child<Dax::CButton>(Window(), "currency_btn_long_u1");
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->GetText(), "t101410089");
        // A conquer prompt recolours the caption; the daily test below checks that a daily one
        // does not.
        EXPECT_EQ(ok->GetColor().r, 245);
        EXPECT_EQ(ImageOf(Window(), "task_frame_taofa11"), "task_frame_taofa8.png");
        ASSERT_NO_FATAL_FAILURE(Close());
    }
}

TEST_F(RewardPrompt, ALineLongerThanItsBufferIsCutAtAWholeCharacter)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    std::string low;
    for (int i = 0; i < 60; ++i)
        low += "金";  // three bytes each
    // 500 is under the limit, so the low text is used and the high one may be empty.
    const std::string line = CTaoFaPrompt::RewardLine(500, low, "");
    EXPECT_LE(line.size(), CTaoFaPrompt::kLineBytes);
    EXPECT_EQ(line.size() % 3, 0u) << "no character cut in half";
    // 126 bytes are 42 whole characters of three bytes. The text alone overfills the line, so the
    // amount after it is lost entirely.
    EXPECT_EQ(line, low.substr(0, 126));
}

TEST_F(RewardPrompt, ADailyPromptReadsItsRewardRowAndKeepsTheLayoutsCaptionColour)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Deliver(MsgId::kTaskRewardPrompt, PromptPayload(false, kDailyReward, "", "task_frame_taofa1.png"));
    ASSERT_NE(Window(), nullptr);
    EXPECT_FALSE(Prompt()->IsConquer());
    EXPECT_EQ(Text(Window(), "static_txt4"), "t101410090");
    // The row holds experience alone, and the low text is used since 1200 is under 10000.
    EXPECT_EQ(Lines()[0], "经验+1200");
    Dax::CButton* ok = Child<Dax::CButton>(Window(), "currency_btn_long_u1");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->GetText(), "t101410089");
    EXPECT_NE(ok->GetColor().r, 245) << "the colour stays the layout's";
}

TEST_F(RewardPrompt, WithoutTheTemplateTheLinesStayButTheExtraLineAndPictureApply)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // No template has the id 999. Title and rewards are skipped without clearing a line, so the
    // extra text finds the first line free; picture and button caption do not depend on the
    // template.
    Deliver(MsgId::kTaskRewardPrompt, PromptPayload(true, 999, "铁剑", "task_frame_taofa16.png"));
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Text(Window(), "static_txt4"), "layout static_txt4");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"铁剑", "layout static_txt2", "layout static_txt3"}));
    EXPECT_EQ(ImageOf(Window(), "task_frame_taofa11"), "task_frame_taofa16.png");
    Dax::CButton* ok = Child<Dax::CButton>(Window(), "currency_btn_long_u1");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->GetText(), "t101410089");
}

TEST_F(RewardPrompt, ASecondPromptWhileOneIsOpenShowsNothingNew)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Deliver(MsgId::kTaskRewardPrompt, PromptPayload(true, kCoinOnly, "铁剑", "task_frame_taofa8.png"));
    Dax::CWidgetForm* first = Window();
    ASSERT_NE(first, nullptr);
    Deliver(MsgId::kTaskRewardPrompt, PromptPayload(false, kDailyReward, "", "task_frame_taofa1.png"));
    // The same window, kind and first line show that the second payload was neither displayed nor
    // stored over the first.
    EXPECT_EQ(Window(), first);
    EXPECT_TRUE(Prompt()->IsConquer());
    EXPECT_EQ(Lines()[0], "金币+500");
}

TEST_F(RewardPrompt, OkGoesOnWithTheNextTaskThenOpensItsPageThenCloses)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Payload that opens the task window: the page, 1 for conquer and 2 for daily, followed by a
    // 0.
    const std::string conquerPage = [] {
        Dax::CDataBuff b;
        b.PushInt(1);
        b.PushInt(0);
        return hudtest::Bytes(b);
    }();
    const std::string dailyPage = [] {
        Dax::CDataBuff b;
        b.PushInt(2);
        b.PushInt(0);
        return hudtest::Bytes(b);
    }();

    // Conquer: the selected task is taken up.
    ASSERT_NO_FATAL_FAILURE(SetConquer(77, kCoinOnly));
    // Makes sure the kind is not already set, or the check after the press would prove nothing.
    ASSERT_NE(Book()->GetAutoTaskKind(), Dax::CRoleTask::kAutoKindConquer);
    Deliver(MsgId::kTaskRewardPrompt, PromptPayload(true, kCoinOnly, "", "task_frame_taofa8.png"));
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(Press(Window(), "currency_btn_long_u1"));
    // Checked before a frame runs: the next task is taken up during the press, while opening the
    // page and closing the prompt wait for the hub.
    EXPECT_EQ(Book()->GetAutoTaskKind(), Dax::CRoleTask::kAutoKindConquer);
    Frames(1);
    std::vector<hudtest::Handled> taken = TakeHandled();
    std::vector<std::pair<unsigned int, std::string>> seen;
    for (const hudtest::Handled& h : taken)
        if (h.id == MsgId::kRowTaskTap || h.id == MsgId::kTaskRewardPromptClose)
            seen.push_back({h.id, h.payload});
    // The page must be asked for before the close.
    EXPECT_EQ(seen, (std::vector<std::pair<unsigned int, std::string>>{
                        {MsgId::kRowTaskTap, conquerPage}, {MsgId::kTaskRewardPromptClose, std::string()}}));
    EXPECT_EQ(Prompt(), nullptr);

    // Daily: a goods task is taken up by opening the shop, before the window.
    ASSERT_NO_FATAL_FAILURE(SetDaily(kDailyTask, kDailyReward, 3));
    Dax::DailyTaskInfo* daily = Book()->GetDailyTaskInfo();
    // Turned into a goods task, whose next step is buying, so taking it up posts the shop message.
    // That message must come ahead of the page and the close.
    daily->isKillTask = 0;
    daily->goodsSpec.targetId = 51001;
    Deliver(MsgId::kTaskRewardPrompt, PromptPayload(false, kDailyReward, "", "task_frame_taofa1.png"));
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(Press(Window(), "currency_btn_long_u1"));
    Frames(1);
    seen.clear();
    for (const hudtest::Handled& h : TakeHandled())
        if (h.id == MsgId::kNpcShopOpen || h.id == MsgId::kRowTaskTap || h.id == MsgId::kTaskRewardPromptClose)
            seen.push_back({h.id, h.id == MsgId::kNpcShopOpen ? std::string() : h.payload});
    EXPECT_EQ(seen, (std::vector<std::pair<unsigned int, std::string>>{{MsgId::kNpcShopOpen, std::string()},
                                                                       {MsgId::kRowTaskTap, dailyPage},
                                                                       {MsgId::kTaskRewardPromptClose, std::string()}}));
    EXPECT_EQ(Prompt(), nullptr);
}

TEST_F(RewardPrompt, CloseOnlyCloses)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Deliver(MsgId::kTaskRewardPrompt, PromptPayload(true, kCoinOnly, "", "task_frame_taofa8.png"));
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(Press(Window(), "currency_btn_close_u1"));
    Frames(1);
    // Without OK no page is opened; the close is the one message of the two that appears.
    EXPECT_EQ(TakeHandledOf({MsgId::kRowTaskTap, MsgId::kTaskRewardPromptClose}),
              std::vector<unsigned int>{MsgId::kTaskRewardPromptClose});
    EXPECT_EQ(Prompt(), nullptr);
    EXPECT_EQ(hudtest::HudTest::Window("task_taofa_reward"), nullptr);
}

TEST_F(RewardPrompt, APayloadShorterThanItsFieldsShowsNothing)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    const std::string whole = PromptPayload(true, kCoinOnly, "铁剑", "task_frame_taofa8.png");
    // Cuts from an empty payload up to one byte short of the end, so even the last field has to be
    // checked for its full length.
    for (size_t keep : {size_t(0), size_t(3), size_t(7), whole.size() - 1}) {
        SCOPED_TRACE("kept " + std::to_string(keep) + " bytes");
        Deliver(MsgId::kTaskRewardPrompt, whole.substr(0, keep));
        // The prompt object is made even though its payload is refused, so it still has to be
        // closed before the next length is tried.
        ASSERT_NE(Prompt(), nullptr);
        EXPECT_EQ(Window(), nullptr);
        ASSERT_NO_FATAL_FAILURE(Close());
    }
}

class RewardPromptCut : public RewardPrompt {
};

TEST_F(RewardPromptCut, AMissingLineStopsTheRewardsAtItAndTheExtraLineTakesIt)
{
    // Leaves one text widget out of the reward layout; set before Enter(), so the window is built
    // without it.
    m_omitIn = uiw::kTaoFaRewardLayout;
    m_omit = {"static_txt2"};
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Experience fills the first line; coin and zhenqi both look for the missing second
    // one, and so does the extra line.
    Deliver(MsgId::kTaskRewardPrompt, PromptPayload(true, kAllThree, "铁剑", "task_frame_taofa8.png"));
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Text(Window(), "static_txt1"), "经验+300");
    // The third line stays untouched: a missing line is not skipped, and whatever would have gone
    // there is dropped.
    EXPECT_EQ(Text(Window(), "static_txt3"), "layout static_txt3");
}

class RewardPromptNoLayout : public RewardPrompt {
};

TEST_F(RewardPromptNoLayout, StaysWithoutAWindowUntil241)
{
    // Withholds the whole layout, so the prompt is created but has no window to show.
    m_skipLayouts = {uiw::kTaoFaRewardLayout};
    ASSERT_NO_FATAL_FAILURE(Enter());
    Deliver(MsgId::kTaskRewardPrompt, PromptPayload(false, kDailyReward, "", "task_frame_taofa1.png"));
    ASSERT_NE(Prompt(), nullptr);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_FALSE(Prompt()->IsConquer()) << "the payload is read all the same";
    // A prompt without a window must still obey the close message, or it would block later
    // prompts.
    ASSERT_NO_FATAL_FAILURE(Close());
}

} // namespace
