// The team's dialogs and HUD buttons through the hub: the answer dialog (437/438), the
// confirm dialog (435/436), the invitation or application notice (461/462) with its 20
// seconds of frame time, and the in-team button (454/455), drawn from our layouts.

#include "TeamKit.h"

#include "Engine/Log.h"
#include "SDK/core/CDataBuff.h"

namespace teamtest {
namespace {

// Packs the one payload that kTeamAnswerOpen and kTeamNoticeShow both take. The push order is the
// wire order and must stay: two 64-bit ids, name, level, the id of the message that will carry the
// answer, caption. The ids return in that answer, so first 31 and second 32 come back as 31 then
// 32.
std::string Question(unsigned long long first, unsigned long long second, const std::string& name, int level,
                     int answerId, const std::string& caption)
{
    Dax::CDataBuff b;
    b.PushUInt64(first);
    b.PushUInt64(second);
    b.PushString(name);
    b.PushInt(level);
    b.PushInt(answerId);
    b.PushString(caption);
    return hudtest::Bytes(b);
}

// requestId names the message that goes out on confirmation, and playerId and flag become its
// body: the hero's id with flag 1 is sent as those eight bytes and then a 1.
std::string Confirm(int requestId, unsigned long long playerId, unsigned char flag, const std::string& text)
{
    Dax::CDataBuff b;
    b.PushInt(requestId);
    b.PushUInt64(playerId);
    b.PushChar(static_cast<char>(flag));
    b.PushString(text);
    return hudtest::Bytes(b);
}

// Names of the root forms the tests look up; a null result means the window is closed or was never
// built. The notice's name is a prefix of the in-team button's, so they must be told apart by the
// whole name.
const char* const kAnswerWindow = "form_party_appoint";
const char* const kConfirmWindow = "form_party_quit";
const char* const kNoticeWindow = "form_party_main";
const char* const kButtonWindow = "form_party_main_yizudui";

// Runs the same dialog once for each kind of answer. The last byte sent is the reverse of agree: 0
// when the hero agrees, 1 when he refuses.
TEST_F(TeamTest, TheAnswerDialogShowsTheQuestionAndAnswersIt)
{
    struct Case {
        int answerId;
        bool agree;
        std::string sent;
    } cases[] = {
        // The captaincy answer names the offer alone.
        {MsgId::kTeamCaptaincyAnswer, true, Str(fixtures::ByteWriter().U64(31).U8(0).bytes())},
        {MsgId::kTeamInvitationAnswer, false, Str(fixtures::ByteWriter().U64(31).U64(32).U8(1).bytes())},
        {MsgId::kTeamApplicationAnswer, true, Str(fixtures::ByteWriter().U64(31).U64(32).U8(0).bytes())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answerId);
        // The name holds a %s so that it has to be drawn as plain text; used as a format string it
        // would ask for an argument that nobody passes.
        Post(MsgId::kTeamAnswerOpen, Question(31, 32, "张%s三", 27, c.answerId, "问题"));
        Frames(2);
        Dax::CWidgetForm* dialog = Window(kAnswerWindow);
        ASSERT_NE(dialog, nullptr);
        // Texts 1, 3 and 6 are fixed ones from the table, while 2, 4 and 5 come from the payload.
        EXPECT_TRUE(Drawn(dialog, "static_txt_1", T(101710032)));
        EXPECT_TRUE(Drawn(dialog, "static_txt_2", "张%s三"));
        EXPECT_TRUE(Drawn(dialog, "static_txt_3", T(101710031)));
        EXPECT_TRUE(Drawn(dialog, "static_txt_4", "27"));
        EXPECT_TRUE(Drawn(dialog, "static_txt_5", "问题"));
        EXPECT_TRUE(Drawn(dialog, "static_txt_6", T(101520002)));
        EXPECT_EQ(Text(dialog, "currency_btn211"), T(101710028));
        EXPECT_EQ(Text(dialog, "currency_btn212"), T(101710027));
        Tap(Child<Dax::CButton>(dialog, c.agree ? "currency_btn211" : "currency_btn212"));
        ASSERT_TRUE(UntilHandled(MsgId::kTeamAnswerClose));
        Frames(1);
        EXPECT_EQ(Window(kAnswerWindow), nullptr) << "438 closes it";
        // The answer id given in the payload is itself the message id the server receives, so one
        // lookup serves all three cases.
        const std::vector<loopback::ReceivedFrame> sent = AtServer(static_cast<uint32_t>(c.answerId), 1);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].payload, c.sent);
        // The three cases share one running game. Moving the mark past the frames received so far
        // and emptying the handled messages keeps this case's answer and close out of the next
        // one.
        m_seen = m_game.frames().size();
        TakeHandled();
    }
}

// Both notices are posted before a frame runs. They differ in ids, name, caption and answer
// message, so every later check can tell which of the two survived.
TEST_F(TeamTest, ASecondNoticeIsDroppedAndTheTapAsksTheFirst)
{
    Post(MsgId::kTeamNoticeShow, Question(31, 32, "第一", 10, MsgId::kTeamInvitationAnswer, "邀请"));
    Post(MsgId::kTeamNoticeShow, Question(41, 42, "第二", 11, MsgId::kTeamApplicationAnswer, "申请"));
    Frames(2);
    Dax::CWidgetForm* notice = Window(kNoticeWindow);
    ASSERT_NE(notice, nullptr);
    Dax::CButton* button = Child<Dax::CButton>(notice, "party_btn_ui_u1");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible() && notice->isVisible());
    Tap(button);
    // The tap on the notice sends no answer itself. It opens the answer dialog with the notice's
    // data, and the dialog's button then answers.
    ASSERT_TRUE(UntilHandled(MsgId::kTeamAnswerOpen));
    Frames(2);
    EXPECT_EQ(Window(kNoticeWindow), nullptr) << "the tap takes the notice away";
    Dax::CWidgetForm* dialog = Window(kAnswerWindow);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(Drawn(dialog, "static_txt_2", "第一"));
    EXPECT_TRUE(Drawn(dialog, "static_txt_5", "邀请"));
    Tap(Child<Dax::CButton>(dialog, "currency_btn211"));
    const std::vector<loopback::ReceivedFrame> sent = AtServer(MsgId::kTeamInvitationAnswer, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].payload, Str(fixtures::ByteWriter().U64(31).U64(32).U8(0).bytes()));
    EXPECT_TRUE(AtServer(MsgId::kTeamApplicationAnswer).empty()) << "the dropped application is not answered";
}

TEST_F(TeamTest, ANoticeLeftAloneGoesAfterTwentySecondsOfFrameTime)
{
    Post(MsgId::kTeamNoticeShow, Question(31, 32, "甲", 10, MsgId::kTeamInvitationAnswer, "邀请"));
    // A frame of zero length lets the window be built without using up any of its twenty seconds.
    Frames(1, 0.f);
    ASSERT_NE(Window(kNoticeWindow), nullptr);
    TakeHandled();
    // Whole seconds add up in a float without rounding, so after twenty passes the time is exactly
    // 20 and the notice must still stand: the limit has to be exceeded, not reached.
    for (int i = 0; i < 20; ++i)
        Pass(1.f);
    EXPECT_NE(Window(kNoticeWindow), nullptr) << "20 s shown is not yet over 20 s";
    EXPECT_EQ(HandledCount(MsgId::kTeamNoticeHide), 0u);
    // The first short pass brings the time to about 20.1, past the limit. The second runs with the
    // limit already passed, and the count below must still be one hide.
    Pass(0.1f);
    Pass(0.1f);
    Frames(1);
    EXPECT_EQ(Window(kNoticeWindow), nullptr);
    EXPECT_EQ(HandledCount(MsgId::kTeamNoticeHide), 1u) << "the hide goes once";
    EXPECT_TRUE(AtServer(MsgId::kTeamInvitationAnswer).empty()) << "nothing is answered";
}

TEST_F(TeamTest, TheConfirmDialogSendsTheRequestOnlyWhenConfirmed)
{
    // The same request serves leaving and removing: here the hero's own id with flag 1, in the
    // later question member 905 with flag 0.
    Post(MsgId::kTeamConfirmOpen, Confirm(MsgId::kTeamRemove, hudtest::kHeroId, 1, "确定离开队伍?"));
    Frames(2);
    Dax::CWidgetForm* dialog = Window(kConfirmWindow);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(Drawn(dialog, "static_txt_xx", "确定离开队伍?"));
    EXPECT_EQ(Text(dialog, "currency_btn_banner2_d1"), T(101710046));
    EXPECT_EQ(Text(dialog, "currency_btn_banner2_d2"), T(101710045));
    // A second request while it is open is not read.
    Post(MsgId::kTeamConfirmOpen, Confirm(MsgId::kTeamRemove, 905, 0, "踢出?"));
    // Gives the second request a frame to be handled while the dialog is open. Had it replaced the
    // first, the tap would send 905 and 0 instead of the hero and 1.
    Frames(1);
    Tap(Child<Dax::CButton>(dialog, "currency_btn_banner2_d1"));
    ASSERT_TRUE(UntilHandled(MsgId::kTeamConfirmClose));
    Frames(1);
    EXPECT_EQ(Window(kConfirmWindow), nullptr);
    const std::vector<loopback::ReceivedFrame> sent = AtServer(MsgId::kTeamRemove, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].payload, Str(fixtures::ByteWriter().U64(hudtest::kHeroId).U8(1).bytes()));

    // The confirmed request above stays among the received frames, so the mark moves past it;
    // otherwise the check that cancelling sends nothing would find it.
    m_seen = m_game.frames().size();
    Post(MsgId::kTeamConfirmOpen, Confirm(MsgId::kTeamRemove, 905, 0, "踢出?"));
    Frames(2);
    ASSERT_NE(Window(kConfirmWindow), nullptr);
    Tap(Child<Dax::CButton>(Window(kConfirmWindow), "currency_btn_banner2_d2"));
    Frames(2);
    EXPECT_EQ(Window(kConfirmWindow), nullptr);
    EXPECT_TRUE(AtServer(MsgId::kTeamRemove).empty()) << "cancelling sends nothing";
}

TEST_F(TeamTest, TheInTeamButtonFollowsTheMemberCount)
{
    // No members yet: not built, and its own 455 takes it away.
    Post(MsgId::kTeamPanelOpen);
    // With no member list read, the open request must end in the button's own close message.
    Frames(3);
    EXPECT_EQ(Window(kButtonWindow), nullptr);
    EXPECT_GE(HandledCount(MsgId::kTeamPanelClose), 1u);

    Read(MsgId::kTeamMembers, loopback::TeamMembersPayload(77, {Member(905, "甲", 4), Member(hudtest::kHeroId, "我", 2)}));
    Frames(2);  // the list's 454 builds it
    Dax::CWidgetForm* button = Window(kButtonWindow);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(Drawn(button, "static_txt_sz", "2"));
    EXPECT_TRUE(Drawn(button, "static_txt_wz", T(101710044)));

    Read(MsgId::kTeamMembers, loopback::TeamMembersPayload(
                                  77, {Member(905, "甲", 4), Member(hudtest::kHeroId, "我", 2), Member(907, "丙", 3)}));
    Frames(2);
    // The same pointer as before shows that the window was kept and its text changed in place,
    // from 2 to 3.
    EXPECT_EQ(Window(kButtonWindow), button) << "454 only refreshes the count";
    EXPECT_TRUE(Drawn(button, "static_txt_sz", "3"));

    TakeHandled();
    Tap(Child<Dax::CButton>(button, "party_btn_ui_u1"));
    EXPECT_TRUE(UntilHandled(MsgId::kRowTeamTap)) << "the tap toggles the team window";

    Post(MsgId::kTeamPanelClose);
    Frames(2);
    EXPECT_EQ(Window(kButtonWindow), nullptr);
}

// A layout without one of its widgets, or no layout at all, leaves the window unbuilt: it
// writes its line to the engine's log and closes itself.
class TeamBrokenLayout : public TeamTest, public ::testing::WithParamInterface<bool> {
protected:
    // The cuts are filled in before the base set-up runs, so that the game it starts already meets
    // them. With true the four layouts are missing altogether, with false each lacks one widget.
    void SetUp() override
    {
        if (GetParam()) {
            m_absent = {uiw::kTeamAnswerLayout, uiw::kTeamConfirmLayout, uiw::kTeamNoticeLayout,
                        uiw::kTeamButtonLayout};
        } else {
            m_omit[uiw::kTeamAnswerLayout] = {"static_txt_4"};
            m_omit[uiw::kTeamConfirmLayout] = {"currency_btn_banner2_d2"};
            m_omit[uiw::kTeamNoticeLayout] = {"party_btn_ui_u1"};
            m_omit[uiw::kTeamButtonLayout] = {"static_txt_wz"};
        }
        TeamTest::SetUp();
    }
    // Counts entries whose whole text equals the given line, so the test can ask for exactly one
    // and a longer line that merely contains it does not count.
    static int Logged(const std::string& text)
    {
        int n = 0;
        for (const engine::Log::Entry& e : engine::Log::entries())
            n += e.text == text ? 1 : 0;
        return n;
    }
};

TEST_P(TeamBrokenLayout, EachWindowWithoutAWidgetOrItsLayoutLogsAndClosesItself)
{
    // One member is needed for the button's case: with an empty team the button closes itself
    // anyway, and the broken layout would not be what was tested.
    Read(MsgId::kTeamMembers, loopback::TeamMembersPayload(77, {Member(905, "甲", 4)}));
    struct Case {
        unsigned int open;
        std::string payload;
        unsigned int close;
        const char* window;
        const char* line;
    } cases[] = {
        {MsgId::kTeamAnswerOpen, Question(1, 2, "n", 3, MsgId::kTeamInvitationAnswer, "c"), MsgId::kTeamAnswerClose,
         kAnswerWindow, "同意拒绝UICTeamMainUI 有成员指针为NULL"},
        {MsgId::kTeamConfirmOpen, Confirm(MsgId::kTeamRemove, 5, 0, "x"), MsgId::kTeamConfirmClose, kConfirmWindow,
         "初始化确认取消UI数据CSureCancelFrame有指针为NULL"},
        {MsgId::kTeamNoticeShow, Question(1, 2, "n", 3, MsgId::kTeamInvitationAnswer, "c"), MsgId::kTeamNoticeHide,
         kNoticeWindow, "邀请申请接报UICTeamMainUI 有成员指针为NULL"},
        {MsgId::kTeamPanelOpen, std::string(), MsgId::kTeamPanelClose, kButtonWindow,
         "组队UICTeamMainUI 有成员指针为NULL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.open);
        TakeHandled();
        // Reading the member list also asks for the in-team button, so its line can be logged
        // during an earlier case. Clearing before each case keeps the count below at one.
        engine::Log::clearEntries();
        Post(c.open, c.payload);
        Frames(3);
        EXPECT_EQ(Window(c.window), nullptr);
        EXPECT_GE(HandledCount(c.close), 1u) << "its own close goes out";
        EXPECT_EQ(Logged(c.line), 1) << c.line;
    }
}

INSTANTIATE_TEST_SUITE_P(WidgetOrFile, TeamBrokenLayout, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             // The returned text becomes part of the test's name, where GoogleTest
                             // allows no spaces and no duplicates.
                             return info.param ? "NoLayoutFile" : "AWidgetMissing";
                         });

}  // namespace
}  // namespace teamtest
