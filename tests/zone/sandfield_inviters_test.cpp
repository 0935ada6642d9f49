// Invitations to support another player in the running client: the invitation button on
// the first 175104, the list it opens with the newest invitation on top and selected,
// the supporter's reward of the selected battle, withdrawals (175107) and agreeing
// (175205 with answer 1).

#include <gtest/gtest.h>

#include "SandFieldKit.h"
#include "Logic/zone/ShaChangBaiZhan/ScbzInviterList.h"

namespace {

using namespace sandfield;
using fixtures::ByteWriter;

// Plays the server's side through Server and the player's through Tap or Client, then compares the
// list kept by the logic, the windows on screen and the requests that reached the server. The
// first invitation creates the list without a window, and opening it adds the rows, which are
// rebuilt as invitations come and go. List() turns null again once the list closes, so each test
// checks both the list and its window. Requests are counted before a tap, so that an earlier
// answer cannot pass for a new one.
const char* const kInviters = "form_country_shachang_zhiyuan";

class SandFieldInviters : public SandFieldTest {
protected:
    void SetUp() override
    {
        SandFieldTest::SetUp();
        Words({111300038, 111300039, 111300040, 111300041, 111300042, 111300043, 111300044, 111300045, 111300046});
        // The %d takes the helps left, the third argument of ScbzInfoMessage: 4 gives "还可援助4次".
        Word(111300047, "还可援助%d次");
    }
    void Invite(int zone, unsigned long long who, const std::string& name)
    {
        // A fatal assertion leaves only the function it stands in, so the tests wrap their calls
        // to Invite in the same macro. The last two arguments are the same for each invitation;
        // only zone, inviter and name tell them apart.
        ASSERT_NO_FATAL_FAILURE(Server(MsgId::kScbzInvite, fixtures::ScbzInviteMessage(zone, who, name, 11, 22)));
    }
    // Asks the logic anew on every call, because closing the list makes an earlier pointer
    // useless.
    Dax::CScbzInviterList* List() { return Logic()->GetInviterList(); }
};

TEST_F(SandFieldInviters, TheFirstInvitationShowsTheButtonWhichOpensTheListNewestOnTop)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // Sent before the list opens, so that the 4 helps left are there for the window's text.
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kScbzInfo, fixtures::ScbzInfoMessage(5003, 1, 4, {}, {})));
    ASSERT_NO_FATAL_FAILURE(Invite(5002, 31, "甲"));
    ASSERT_TRUE(UntilHandled(MsgId::kScbzInviterBtnOpen));
    Frames(1);
    ASSERT_NE(Window(kHelpButton), nullptr);
    ASSERT_NE(List(), nullptr);
    EXPECT_EQ(List()->GetWindow(), nullptr) << "stored until the list is opened";
    ASSERT_NO_FATAL_FAILURE(Invite(5002, 31, "甲"));
    // Zone and inviter together identify an invitation: 5002/31 sent twice is kept once, while
    // 5004/31 and 5003/32 are entries of their own, so four messages leave three.
    ASSERT_NO_FATAL_FAILURE(Invite(5004, 31, "甲"));
    ASSERT_NO_FATAL_FAILURE(Invite(5003, 32, "乙"));
    EXPECT_EQ(List()->GetInviters().size(), 3u) << "the same invitation once, the same inviter twice";

    // The button opens the list and goes.
    TakeHandled();
    Tap(dynamic_cast<Dax::CWidget*>(Window(kHelpButton)));
    ASSERT_TRUE(UntilHandled(MsgId::kScbzInviterBtnClose));
    Frames(2);
    EXPECT_EQ(Window(kHelpButton), nullptr);
    Dax::CWidgetForm* window = Window(kInviters);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Logic()->IsInviterListOpen());
    EXPECT_EQ(Text(window, "static_txt14"), "还可援助4次");
    // This reference is used only until the next invitation, which rebuilds the rows.
    const Dax::SInviterItemInfo& newest = List()->GetInviters().front();
    ASSERT_NE(newest.pRow, nullptr);
    EXPECT_EQ(Text(newest.pRow, "static_txt1"), "乙");
    EXPECT_EQ(Text(newest.pRow, "static_txt4"), "4");
    const float h = newest.pRow->getContentSize().height;
    // Positions grow upward, so three rows of height h stand at 0, h and 2h, and the top one is at
    // 2h.
    EXPECT_FLOAT_EQ(newest.pRow->getPositionY(), 2 * h) << "the newest on top";
    EXPECT_EQ(List()->GetSelectRoleID(), 32u);
    EXPECT_EQ(List()->GetSelectZoneID(), 5003);
    // The 4 joined to the text of word 111300042 is the same number the row shows for zone 5003.
    EXPECT_EQ(Text(window, "static_txt5"), "t1113000424\n\nt111300043\n奖品7:3\n");

    // Another invitation while the list is open: no button.
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(Invite(5005, 33, "丙"));
    Frames(2);
    EXPECT_EQ(HandledCount(MsgId::kScbzInviterBtnOpen), 0u);
    EXPECT_EQ(List()->GetSelectRoleID(), 33u) << "a rebuild selects the newest";

    // Withdrawing the selected one selects the newest left; agreeing answers it.
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kScbzInviteCancel, fixtures::ScbzInviteCancelMessage(5005, 33)));
    // With 33 gone, 32 is again the newest of the three left.
    EXPECT_EQ(List()->GetSelectRoleID(), 32u);
    const size_t answers = Requests(MsgId::kScbzInviteAnswerRequest).size();
    Tap(dynamic_cast<Dax::CWidget*>(Window(kInviters)->GetChild("currency_btn_banner4_u1")));
    ASSERT_TRUE(UntilHandled(MsgId::kScbzInviterListClose));
    Frames(2);
    EXPECT_EQ(Window(kInviters), nullptr);
    EXPECT_EQ(List(), nullptr);
    ASSERT_TRUE(WaitAtServer(MsgId::kScbzInviteAnswerRequest, answers + 1));
    // The payload is compared without the message id: zone, inviter, then the answer byte 1.
    EXPECT_EQ(Requests(MsgId::kScbzInviteAnswerRequest).back(), Str(ByteWriter().I32(5003).U64(32).U8(1).bytes()));
}

TEST_F(SandFieldInviters, TheLastWithdrawnInvitationClosesTheListAndTheButton)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Invite(5001, 41, "甲"));
    ASSERT_TRUE(UntilHandled(MsgId::kScbzInviterBtnOpen));
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kScbzInviteCancel, fixtures::ScbzInviteCancelMessage(5001, 41)));
    ASSERT_TRUE(UntilHandled(MsgId::kScbzInviterBtnClose));
    Frames(2);
    // The close is handled once even though the list window was never opened in this test.
    EXPECT_EQ(HandledCount(MsgId::kScbzInviterListClose), 1u);
    EXPECT_EQ(List(), nullptr);
    EXPECT_EQ(Window(kHelpButton), nullptr);
    // Without a list a withdrawal is dropped; a short invitation shows nothing.
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kScbzInviteCancel, fixtures::ScbzInviteCancelMessage(5001, 41)));
    const fixtures::Bytes whole = fixtures::ScbzInviteMessage(5001, 41, "甲", 1, 2);
    // One missing byte is enough to drop the invitation, so no list is created.
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kScbzInvite, fixtures::ScbzCut(whole, whole.size() - 1)));
    Frames(2);
    EXPECT_EQ(List(), nullptr);
    EXPECT_EQ(Window(kHelpButton), nullptr);
}

TEST_F(SandFieldInviters, AgreeWithoutASelectionSendsNothing)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // Opening by the client event creates the list with no invitation in it, which leaves the
    // selected zone at -1.
    ASSERT_NO_FATAL_FAILURE(Client(MsgId::kScbzInviterListOpen));
    Frames(1);
    ASSERT_NE(Window(kInviters), nullptr);
    EXPECT_TRUE(List()->GetInviters().empty());
    EXPECT_EQ(List()->GetSelectZoneID(), -1);
    const size_t answers = Requests(MsgId::kScbzInviteAnswerRequest).size();
    Tap(dynamic_cast<Dax::CWidget*>(Window(kInviters)->GetChild("currency_btn_banner4_u1")));
    // Nothing is expected to arrive, so there is no event to wait for; a few frames pass before
    // the count is compared.
    Frames(3);
    EXPECT_EQ(Requests(MsgId::kScbzInviteAnswerRequest).size(), answers);
    EXPECT_NE(Window(kInviters), nullptr) << "nothing to agree to: the list stays";
}

// Every inviter id the server names can be agreed to, the one with all bits set too.
TEST_F(SandFieldInviters, AgreeAnswersAnInviterWithAnyRoleId)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // As a signed number this id is -1, so a role id of -1 must not be read as "nothing selected".
    const unsigned long long allBits = ~0ULL;
    ASSERT_NO_FATAL_FAILURE(Invite(5010, allBits, "甲"));
    ASSERT_TRUE(UntilHandled(MsgId::kScbzInviterBtnOpen));
    ASSERT_NO_FATAL_FAILURE(Client(MsgId::kScbzInviterListOpen));
    Frames(1);
    ASSERT_NE(Window(kInviters), nullptr);
    EXPECT_EQ(List()->GetSelectRoleID(), allBits);
    EXPECT_EQ(List()->GetSelectZoneID(), 5010);
    const size_t answers = Requests(MsgId::kScbzInviteAnswerRequest).size();
    Tap(dynamic_cast<Dax::CWidget*>(Window(kInviters)->GetChild("currency_btn_banner4_u1")));
    ASSERT_TRUE(UntilHandled(MsgId::kScbzInviterListClose));
    ASSERT_TRUE(WaitAtServer(MsgId::kScbzInviteAnswerRequest, answers + 1));
    EXPECT_EQ(Requests(MsgId::kScbzInviteAnswerRequest).back(),
              Str(ByteWriter().I32(5010).U64(allBits).U8(1).bytes()));
}

} // namespace
