// Friend requests through the hub: 119104 queues a request and shows the notice button
// with the number waiting, a tap takes the newest into the answer dialog, whose buttons
// add the requester back, dismiss the request or view him.

#include "FriendKit.h"
#include "LogLines.h"

#include "Logic/Friend/FriendNotice.h"
#include "Logic/GameUI/CGameUILogic.h"

namespace friendtest {
namespace {

// Each test sends request frames from the loopback server, waits until the client has handled
// them, and then works the widgets: a tap on the notice takes one request off the pending queue
// and fills the answer dialog. The result is judged by the texts drawn, by the notice's pending
// queue and by the payloads that reach the server. A running count in the fixture ties each wait
// to its own request. The parameterized suite damages the dialog's layout before the shared setup
// and checks what is logged and what is left in the queue.
const char* const kNotice = "form_haoyou_xiaoxi";
const char* const kAnswer = "form_haoyou_yaoqing";

class FriendRequests : public FriendTest {
protected:
    void Request(uint8_t listByte, uint64_t id, const std::string& name, int32_t level)
    {
        ServerSends(MsgId::kFriendRequested, loopback::FriendRequestPayload(listByte, id, name, level));
        // The count passed is the running total of requests sent, so an earlier request cannot
        // satisfy the wait. A test that sent this message without the helper would put the total
        // out of step.
        ASSERT_TRUE(UntilHandled(MsgId::kFriendRequested, ++m_requests));
        Frames(1);
    }
    // A fatal assertion in here leaves only this helper, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well. The tap needs the notice on screen, hence
    // at least one waiting request.
    void TapNotice()
    {
        Dax::CWidgetForm* notice = Window(kNotice);
        ASSERT_NE(notice, nullptr);
        Tap(Child<Dax::CButton>(notice, "xiaoxi_btn"));
        Frames(2);
    }
    // FindPanel gives an untyped pointer and the cast checks nothing, so the member name and the
    // class named here have to match.
    Dax::CFriendNotice* Notice()
    {
        return static_cast<Dax::CFriendNotice*>(const_cast<void*>(Hub().FindPanel("m_pFriendNotice")));
    }
    size_t m_requests = 0;
};

TEST_F(FriendRequests, TheNoticeCountsTheWaitingAndTheTapTakesTheNewest)
{
    Request(1, 501, "甲", 10);
    Request(1, 502, "乙", 20);
    Request(2, 503, "丙", 30);
    Dax::CWidgetForm* notice = Window(kNotice);
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(Drawn(notice, "static_txt", "3"));

    // The order is the reverse of arrival: 503 is taken first and leaves 2, 501 is taken last and
    // leaves none. List byte 2 on the wire shows as kind 1, list byte 1 as kind 0.
    const struct {
        const char* name;
        const char* level;
        int kind;
        const char* left;  // null: the notice is gone
    } taps[] = {{"丙", "30", 1, "2"}, {"乙", "20", 0, "1"}, {"甲", "10", 0, nullptr}};
    for (const auto& t : taps) {
        SCOPED_TRACE(t.name);
        ASSERT_NO_FATAL_FAILURE(TapNotice());
        Dax::CWidgetForm* answer = Window(kAnswer);
        ASSERT_NE(answer, nullptr);
        EXPECT_TRUE(Drawn(answer, "static_txt2", t.name));
        EXPECT_TRUE(Drawn(answer, "static_txt4", t.level));
        // The kind's own texts replace the generic wording of these three.
        const int tail = t.kind == 1 ? 101620015 : 101620012;
        // The three texts have consecutive ids: 101620015 to 101620017 for kind 1, 101620012 to
        // 101620014 for kind 0.
        EXPECT_TRUE(Drawn(answer, "static_txt5", T(tail)));
        EXPECT_EQ(Text(answer, "static_txt6"), T(tail + 1));
        EXPECT_EQ(Text(answer, "currency_btn211"), T(tail + 2));
        EXPECT_EQ(Text(answer, "currency_btn212"), T(101610033));
        EXPECT_EQ(Text(answer, "currency_btn213"), T(101610032));
        EXPECT_EQ(Text(answer, "static_txt3"), T(101610037));
        EXPECT_EQ(Text(answer, "static_txt1"), T(101610038));
        if (t.left)
            EXPECT_TRUE(Drawn(Window(kNotice), "static_txt", t.left));
        else
            EXPECT_EQ(Window(kNotice), nullptr) << "the last tap hides the notice";
    }
}

TEST_F(FriendRequests, AcceptingAddsBackToTheRequestsListAndDismissingSendsNothing)
{
    Request(2, 601, "仇", 40);
    Request(1, 602, "友", 41);
    ASSERT_NO_FATAL_FAILURE(TapNotice());  // the friend request, newest
    Dax::CWidgetForm* answer = Window(kAnswer);
    ASSERT_NE(answer, nullptr);
    Tap(Child<Dax::CButton>(answer, "currency_btn212"));
    ASSERT_TRUE(UntilHandled(MsgId::kFriendConfirmClose));
    Frames(1);
    EXPECT_EQ(Window(kAnswer), nullptr);
    EXPECT_TRUE(AtServer(MsgId::kFriendAdd).empty()) << "dismissing tells the server nothing";

    ASSERT_NO_FATAL_FAILURE(TapNotice());  // the enemy request, in a new dialog
    answer = Window(kAnswer);
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(Text(answer, "static_txt2"), "仇");
    Tap(Child<Dax::CButton>(answer, "currency_btn213"));
    // One tap on this button sends two requests for the player, alike but for the last byte, which
    // is 0 and then 1.
    const std::vector<loopback::ReceivedFrame> views = AtServer(MsgId::kPlayerRecordRequest, 2);
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views[0].payload, Str(fixtures::ByteWriter().U64(601).U8(0).bytes()));
    EXPECT_EQ(views[1].payload, Str(fixtures::ByteWriter().U64(601).U8(1).bytes()));
    Frames(2);
    ASSERT_NE(Window(kAnswer), nullptr) << "viewing keeps the dialog";
    Tap(Child<Dax::CButton>(Window(kAnswer), "currency_btn211"));
    const std::vector<loopback::ReceivedFrame> added = AtServer(MsgId::kFriendAdd, 1);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].payload, Str(fixtures::ByteWriter().U8(2).U64(601).bytes())) << "back onto the enemy list";
    // The count is 2 because the dismissal above already raised this message once.
    ASSERT_TRUE(UntilHandled(MsgId::kFriendConfirmClose, 2));
    Frames(1);
    EXPECT_EQ(Window(kAnswer), nullptr);
}

TEST_F(FriendRequests, RequestsOfListedPlayersOrOtherKindsAreDroppedAndDuplicatesQueue)
{
    // Player 701 is put on the list of byte 1 only, so his request is dropped with byte 1 and
    // queued with byte 2.
    Read(MsgId::kFriendsList, FriendsListPayloadOf({Friend(701, "友", 5, 1, 0)}));
    Dax::CFriendNotice* notice = Notice();
    ASSERT_NE(notice, nullptr);
    Request(1, 701, "友", 5);
    EXPECT_TRUE(notice->GetPending().empty()) << "already a friend";
    EXPECT_EQ(Window(kNotice), nullptr);
    Request(2, 701, "友", 5);
    EXPECT_EQ(notice->GetPending().size(), 1u) << "not on the enemy list";
    // The values lie just below, just above and far above the two accepted bytes, 1 and 2.
    for (uint8_t kind : {0, 3, 255})
        Request(kind, 702, "x", 1);
    EXPECT_EQ(notice->GetPending().size(), 1u);
    Request(1, 703, "重", 1);
    Request(1, 703, "重", 1);
    EXPECT_EQ(notice->GetPending().size(), 3u) << "two requests of one player both queue";
    EXPECT_TRUE(Drawn(Window(kNotice), "static_txt", "3"));
}

TEST_F(FriendRequests, ARequestCutAtAnyLengthQueuesNothing)
{
    Dax::CFriendNotice* notice = Notice();
    ASSERT_NE(notice, nullptr);
    Request(1, 801, "留", 9);
    const std::string whole = loopback::FriendRequestPayload(1, 802, "切断", 12);
    for (size_t n = 0; n < whole.size(); ++n) {
        SCOPED_TRACE(n);
        // The pointer still leads to the full buffer and only the length is cut, so a read past
        // that length would find a whole request and show as a second entry. The return value is 1
        // for cut and whole alike; the queue alone tells them apart.
        EXPECT_EQ(notice->MessageProc(MsgId::kFriendRequested, n ? whole.data() : nullptr, static_cast<unsigned>(n)), 1);
        ASSERT_EQ(notice->GetPending().size(), 1u);
        EXPECT_EQ(notice->GetPending()[0].stInfo.llPlayerId, 801u);
    }
    // The uncut payload proves that the cuts were refused for their length and not for the request
    // they carry.
    EXPECT_EQ(notice->MessageProc(MsgId::kFriendRequested, whole.data(), static_cast<unsigned>(whole.size())), 1);
    EXPECT_EQ(notice->GetPending().size(), 2u) << "the whole one queues";
}

// An answer dialog that cannot be built reports its own line and nothing more: the
// notice has already handed the request over.
struct BrokenAnswer {
    const char* what;
    const char* omit;  // null: the layout file is absent
    const char* report;
};

class FriendRequestsBrokenAnswer : public FriendRequests, public ::testing::WithParamInterface<BrokenAnswer> {
protected:
    // The fault is entered before the inherited SetUp runs, so that whatever it starts already
    // meets the damaged layout.
    void SetUp() override
    {
        if (GetParam().omit)
            m_omit[uiw::kFriendAnswerLayout] = {GetParam().omit};
        else
            m_absent.insert(uiw::kFriendAnswerLayout);
        FriendRequests::SetUp();
    }
    int Reported(const std::string& line) { return testsupport::CountLogLines(m_storage + "/", "Report.zip", line); }
};

TEST_P(FriendRequestsBrokenAnswer, TheDialogReportsOnlyItsOwnLineAndStaysClosed)
{
    const char* const noticeLine = "好友提示界面有错误，请查看FriendNotice.log";
    Request(1, 901, "甲", 9);
    Request(1, 902, "乙", 9);
    // Two requests allow two taps, which shows that the failure is reported again on the second
    // one and that a failed dialog does not block the next.
    for (int tap = 1; tap <= 2; ++tap) {
        SCOPED_TRACE(tap);
        ASSERT_NO_FATAL_FAILURE(TapNotice());
        EXPECT_EQ(Window(kAnswer), nullptr);
        // Counting starts the report afresh at its next line.
        EXPECT_EQ(Reported(GetParam().report), 1);
        EXPECT_EQ(Reported(noticeLine), 0);
    }
    EXPECT_TRUE(Notice()->GetPending().empty()) << "both requests were taken";
    EXPECT_EQ(Window(kNotice), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, FriendRequestsBrokenAnswer,
    ::testing::Values(BrokenAnswer{"absent", nullptr, "根据文件[ui/haoyou_yaoqing.ui]创建Form失败"},
                      BrokenAnswer{"no level", "static_txt4", "根据名字[static_txt4]获得[CStaticText]控件失败"},
                      BrokenAnswer{"no add button", "currency_btn211", "根据名字[currency_btn211]获得[CButton]控件失败"},
                      BrokenAnswer{"no fixed caption", "static_txt1", "根据名字[static_txt1]获得[CStaticText]控件失败"}),
    [](const ::testing::TestParamInfo<BrokenAnswer>& info) {
        // gtest accepts only letters, digits and underscores in these names, so "no level" becomes
        // "no_level".
        std::string name = info.param.what;
        for (char& c : name)
            if (c == ' ')
                c = '_';
        return name;
    });

}  // namespace
}  // namespace friendtest
