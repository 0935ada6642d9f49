// The members tab's office dialog and confirmation, the expulsion, the recruiting window
// with its nearby and searched players, and the banner panel beside the list.

#include "GuildMembersKit.h"
#include "Engine/NinePatch.h"
#include "Logic/WorldSearch/WorldSearch.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/gui/CEditbox.h"

namespace guildtest {
namespace {

// Writes an id as the eight bytes the server receives, highest first. For example 21 becomes seven
// zero bytes and 0x15. The tests join such pieces to compare whole request bodies.
std::string Id64(uint64_t v)
{
    std::string out;
    for (int shift = 56; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((v >> shift) & 0xff));
    return out;
}

class GuildOfficesTest : public GuildMembersTest {
protected:
    // The hero (of an office) and two members on the open page.
    void Ready(int office = 1)
    {
        ASSERT_NO_FATAL_FAILURE(InGuild(office));
        ASSERT_NO_FATAL_FAILURE(SendMembers({HeroMember(static_cast<uint8_t>(office)), Member(21, "甲"), Member(22, "乙")}));
        ASSERT_NO_FATAL_FAILURE(OpenPage());
    }
    // The button inside a member's row that opens the office dialog, or null when that member has
    // no row.
    static Dax::CWidget* OfficeButton(uint64_t id)
    {
        Dax::CWidgetForm* row = RowOf(id);
        return row ? row->GetChild("currency_frame_91") : nullptr;
    }
    // The numbers in the widget names are the office codes plus 10: box 11 is sent as code 1 and
    // box 12 as code 2. Null while no dialog is open.
    static Dax::CWidget* Box(int n)
    {
        Dax::CWidgetForm* form = Members().GetOfficeForm();
        const std::string name = "currency_checkbox_grid" + std::to_string(n);
        return form ? form->GetChild(name) : nullptr;
    }
    // Chooses an office in the open dialog and applies it; the posted closes and opens run.
    void Apply(int box)
    {
        ASSERT_NE(Box(box), nullptr);
        Members().onClickZhiWei(Box(box));
        Members().OnClickModify(nullptr);
        Frames(3);
    }
    std::vector<std::string> Appointments(size_t n = 0) { return Sent(121210, n); }
};

TEST_F(GuildOfficesTest, APlainMemberOpensNoOfficeDialog)
{
    // Office 6 is a plain member here. The click must neither open the dialog nor leave a member
    // selected.
    ASSERT_NO_FATAL_FAILURE(Ready(6));
    Members().OnClickMemberFun(OfficeButton(21));
    EXPECT_EQ(Members().GetOfficeForm(), nullptr);
    EXPECT_EQ(Members().GetSelectedMemberId(), 0u);
}

TEST_F(GuildOfficesTest, TheLeadersOwnRowGivesANoticeOnly)
{
    ASSERT_NO_FATAL_FAILURE(Ready());
    Members().OnClickMemberFun(OfficeButton(hudtest::kHeroId));
    EXPECT_EQ(Members().GetOfficeForm(), nullptr);
    // No selection may remain after the refusal, since a later expulsion acts on the selected
    // member.
    EXPECT_EQ(Members().GetSelectedMemberId(), 0u);
    EXPECT_EQ(NoticesAfter(), (std::vector<std::pair<int, std::string> >{{2, "t101720045"}}));
}

TEST_F(GuildOfficesTest, TheViceLeadersOfficeGoesAtOnceAndTheLeadersAfterTheQuestion)
{
    ASSERT_NO_FATAL_FAILURE(Ready());
    Members().OnClickMemberFun(OfficeButton(21));
    ASSERT_NE(Members().GetOfficeForm(), nullptr);
    EXPECT_EQ(Members().GetSelectedMemberId(), 21u);
    ASSERT_NO_FATAL_FAILURE(Apply(12));
    EXPECT_EQ(Members().GetOfficeForm(), nullptr);
    EXPECT_EQ(Members().GetConfirmForm(), nullptr);
    const std::vector<std::string> sent = Appointments(1);
    ASSERT_EQ(sent.size(), 1u);
    // The body is 17 bytes: the guild id, the member id and one byte of office code, here 2 for
    // box 12.
    EXPECT_EQ(sent[0], Id64(kOwnGuild) + Id64(21) + std::string(1, '\x02'));

    // The leader's office asks first; only its yes sends code 1.
    Members().OnClickMemberFun(OfficeButton(22));
    ASSERT_NO_FATAL_FAILURE(Apply(11));
    Dax::CWidgetForm* confirm = Members().GetConfirmForm();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(Text("static_txt3", confirm), "t101720038乙");
    // Three pieces run together: the text 101720037, the number 10 and the text 101520007.
    EXPECT_EQ(Text("static_txt4", confirm), "t10172003710t101520007");
    EXPECT_TRUE(Red(W<Dax::CStaticText>("static_txt", confirm)));
    EXPECT_TRUE(Green(W<Dax::CStaticText>("static_txt3", confirm)));
    Frames(3);
    // Still the one appointment from before. Applying box 11 only opened the question, and waiting
    // some frames sends nothing either.
    EXPECT_EQ(Appointments().size(), 1u) << "nothing before the answer";
    Members().OnQueDingOK(W<Dax::CWidget>("currency_btn211", confirm));
    Frames(3);
    EXPECT_EQ(Members().GetConfirmForm(), nullptr);
    const std::vector<std::string> both = Appointments(2);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[1], Id64(kOwnGuild) + Id64(22) + std::string(1, '\x01'));
}

TEST_F(GuildOfficesTest, ApplyingWithoutAChoiceClosesAndSendsNothing)
{
    ASSERT_NO_FATAL_FAILURE(Ready());
    Members().OnClickMemberFun(OfficeButton(21));
    ASSERT_NE(Members().GetOfficeForm(), nullptr);
    // The dialog is open but no box was chosen, so the chosen office is 0. Applying then only
    // closes the dialog.
    Members().OnClickModify(nullptr);
    Frames(3);
    EXPECT_EQ(Members().GetOfficeForm(), nullptr);
    EXPECT_EQ(Members().GetConfirmForm(), nullptr);
    EXPECT_TRUE(Appointments().empty());
}

TEST_F(GuildOfficesTest, AnotherRowRetargetsTheOpenDialogAndTheSameBoxKeepsItsChoice)
{
    ASSERT_NO_FATAL_FAILURE(Ready());
    Members().OnClickMemberFun(OfficeButton(21));
    Dax::CWidgetForm* dialog = Members().GetOfficeForm();
    ASSERT_NE(dialog, nullptr);
    Members().onClickZhiWei(Box(13));
    ASSERT_EQ(Members().GetChosenOffice(), 13);
    // A click on another row keeps the same dialog object and only changes its target. The choice
    // made for member 21 is reset to 0, so it cannot be applied to member 22 by accident.
    Members().OnClickMemberFun(OfficeButton(22));
    EXPECT_EQ(Members().GetOfficeForm(), dialog);
    EXPECT_EQ(Members().GetSelectedMemberId(), 22u);
    EXPECT_EQ(Members().GetChosenOffice(), 0);

    // Choosing a box clears the one chosen before; the same box twice keeps the choice.
    Dax::CButton* first = dynamic_cast<Dax::CButton*>(Box(14));
    Dax::CButton* second = dynamic_cast<Dax::CButton*>(Box(15));
    ASSERT_TRUE(first && second);
    // Tapped like a player would, instead of calling the handler as elsewhere, because the
    // button's own selected state is part of what is checked.
    Tap(first);
    ASSERT_TRUE(first->GetIsSelected());
    Tap(second);
    EXPECT_FALSE(first->GetIsSelected());
    EXPECT_EQ(Members().GetChosenOffice(), 15);
    // The second tap on box 15 turns its mark off while the stored choice stays 15. The two states
    // can differ, and GetChosenOffice() tells which office is chosen.
    Tap(second);
    EXPECT_FALSE(second->GetIsSelected()) << "the box's own state toggles";
    EXPECT_EQ(Members().GetChosenOffice(), 15);
}

TEST_F(GuildOfficesTest, AMemberGoneBeforeTheQuestionGivesANoticeAndNoQuestion)
{
    ASSERT_NO_FATAL_FAILURE(Ready());
    Members().OnClickMemberFun(OfficeButton(21));
    Members().onClickZhiWei(Box(11));
    // Member 21 is selected with the leader's office chosen, and then the new member list no
    // longer holds it. The question needs that member's data, so applying has to look it up again
    // and cope with not finding it.
    ASSERT_NO_FATAL_FAILURE(SendMembers({HeroMember(1), Member(22, "乙")}));
    // Clears what the new list caused, so that Notices() below shows only the notice from
    // applying.
    TakeHandled();
    Members().OnClickModify(nullptr);
    Frames(3);
    EXPECT_EQ(Members().GetConfirmForm(), nullptr);
    EXPECT_EQ(Notices(), (std::vector<std::pair<int, std::string> >{{1, "t101720041"}}));
    EXPECT_TRUE(Appointments().empty());
}

TEST_F(GuildOfficesTest, ExpelSendsOnlyForAnotherSelectedMember)
{
    ASSERT_NO_FATAL_FAILURE(Ready());
    Dax::CWidget* expel = InPage<Dax::CWidget>("currency_btn213");
    ASSERT_NE(expel, nullptr);
    EXPECT_TRUE(expel->isVisible());
    // Tried first with nobody selected and then with the hero's own row. Neither may send, which
    // is checked before the valid case so that a request from them cannot be mistaken for it.
    Members().OnTickUser(expel);
    Members().onClickLineForm(RowOf(hudtest::kHeroId));
    Members().OnTickUser(expel);
    Frames(3);
    EXPECT_TRUE(Sent(121211).empty());
    Members().onClickLineForm(RowOf(22));
    Members().OnTickUser(expel);
    const std::vector<std::string> sent = Sent(121211, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], Id64(kOwnGuild) + Id64(22));
    // The selection is forgotten after sending, so a second tap has no target.
    EXPECT_EQ(Members().GetSelectedMemberId(), 0u);
}

// ---- recruiting ----

class GuildRecruitTest : public GuildMembersTest {
protected:
    // The hero alone is in the guild and leads it. The players to recruit are added by each test,
    // before or after the window is opened.
    void Ready()
    {
        ASSERT_NO_FATAL_FAILURE(InGuild());
        ASSERT_NO_FATAL_FAILURE(SendMembers({HeroMember(1)}));
        ASSERT_NO_FATAL_FAILURE(OpenPage());
    }
    void OpenRecruit()
    {
        ASSERT_NO_FATAL_FAILURE(TapPage("currency_btn211"));
        ASSERT_NE(Members().GetRecruitForm(), nullptr);
    }
    static Dax::CWidgetForm* Form() { return Members().GetRecruitForm(); }
    static std::vector<std::string> Rows() { return Names(Members().GetRecruitRows()); }
    // Read from top to bottom, in the same order as Rows() lists the names, so both vectors can be
    // compared with one sorted list.
    static std::vector<std::string> Levels()
    {
        std::vector<std::string> out;
        for (Dax::CWidgetForm* r : TopDown(Members().GetRecruitRows()))
            out.push_back(RowText(r, "static_txt2"));
        return out;
    }
    static Dax::CEditbox* Edit() { return Form() ? dynamic_cast<Dax::CEditbox*>(Form()->GetChild("edit_box")) : nullptr; }
    // Calls a handler of the member list directly, with the named child of the recruiting window
    // as the clicked widget, or null where no name is given. The three frames let the list be
    // rebuilt before the rows are read.
    void Redraw(void (Dax::CGuildMemberList::*handler)(Dax::CWidget*), const char* widget = nullptr)
    {
        (Members().*handler)(widget && Form() ? Form()->GetChild(widget) : nullptr);
        Frames(3);
    }
    // The world search's answer (118111) for a panel type.
    void SearchAnswer(int panel, const std::vector<std::pair<uint64_t, std::string> >& players)
    {
        // The body is a count, then for each player an id, a short, a name and a byte, and last
        // the panel. With no players it is just the count 0 and the panel byte.
        Dax::CDataBuff b;
        b.PushShort(static_cast<short>(players.size()));
        for (const auto& p : players) {
            b.PushUInt64(p.first);
            b.PushShort(20);
            b.PushString(p.second);
            b.PushChar(1);
        }
        // The panel travels as its number plus one. Panel 2 is sent as 3, the same value the
        // recruiting window puts into its own search request.
        b.PushChar(static_cast<char>(panel + 1));
        TakeHandled();
        ServerSends(118111, b);
        ASSERT_TRUE(UntilHandled(118111));
        Frames(3);
    }
};

TEST_F(GuildRecruitTest, NearbyPlayersWithoutAGuildFillFivePagesFromTheGreatestName)
{
    ASSERT_NO_FATAL_FAILURE(Ready());
    const char* const names[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"};
    for (int i = 0; i < 12; ++i)
        ASSERT_NO_FATAL_FAILURE(AddPlayer(5000 + static_cast<uint64_t>(i), names[i], 20));
    // By name this player would head the list, but a guild of 99 keeps it out. The first row is
    // therefore "l", and the page count comes from 12 players and not 13.
    ASSERT_NO_FATAL_FAILURE(AddPlayer(6000, "zguilded", 20, 99));
    ASSERT_NO_FATAL_FAILURE(OpenRecruit());
    EXPECT_EQ(Rows(), (std::vector<std::string>{"l", "k", "j", "i", "h"}));
    // Twelve players at five a page make three pages of 5, 5 and 2, with the names running
    // downwards from "l".
    EXPECT_EQ(Text("static_txt3", Form()), "1/3");
    Redraw(&Dax::CGuildMemberList::OnClickSeePlayerNext);
    Redraw(&Dax::CGuildMemberList::OnClickSeePlayerNext);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(Text("static_txt3", Form()), "3/3");
    // Already on the last page: the page must stay 3. The step back then shows page 2, which
    // proves that the extra tap was not counted.
    Redraw(&Dax::CGuildMemberList::OnClickSeePlayerNext);
    EXPECT_EQ(Members().GetRecruitPage(), 3);
    Redraw(&Dax::CGuildMemberList::OnClickSeePlayerFront);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"g", "f", "e", "d", "c"}));
}

TEST_F(GuildRecruitTest, LevelsSortAsTexts)
{
    ASSERT_NO_FATAL_FAILURE(Ready());
    ASSERT_NO_FATAL_FAILURE(AddPlayer(5001, "p9", 9));
    ASSERT_NO_FATAL_FAILURE(AddPlayer(5002, "p10", 10));
    ASSERT_NO_FATAL_FAILURE(AddPlayer(5003, "p80", 80));
    ASSERT_NO_FATAL_FAILURE(OpenRecruit());
    Redraw(&Dax::CGuildMemberList::OnClickPaiXuPlayer, "faction_paixu_u2");
    EXPECT_EQ(Members().GetRecruitSort(), 2);
    // Sorted downwards as texts, where the first character decides: "9" comes before "80" and "80"
    // before "10". As numbers the order would be 80, 10, 9.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"p9", "p80", "p10"}));
    EXPECT_EQ(Levels(), (std::vector<std::string>{"9t101520007", "80t101520007", "10t101520007"}));
}

TEST_F(GuildRecruitTest, NoPickGivesTheNoticeOfAFullOrAnEmptyList)
{
    ASSERT_NO_FATAL_FAILURE(Ready());
    ASSERT_NO_FATAL_FAILURE(OpenRecruit());
    ASSERT_TRUE(Members().GetRecruitRows().empty());
    TakeHandled();
    // Viewing and inviting are tried without a picked row, first with an empty list and then with
    // one player in it. Each button has its own notice for both situations, hence four different
    // texts.
    Members().OnClickSeePlayerMessage(nullptr);
    Members().OnClickAddUserToBang(nullptr);
    EXPECT_EQ(NoticesAfter(), (std::vector<std::pair<int, std::string> >{{1, "t101720033"}, {1, "t101720030"}}));

    ASSERT_NO_FATAL_FAILURE(AddPlayer(5001, "甲", 30));
    // The box still shows its hint, so the find button lists the nearby players again, the new one
    // included, and does not search by name.
    Redraw(&Dax::CGuildMemberList::OnClickFindUser);
    ASSERT_EQ(Members().GetRecruitRows().size(), 1u);
    TakeHandled();
    Members().OnClickSeePlayerMessage(nullptr);
    Members().OnClickAddUserToBang(nullptr);
    EXPECT_EQ(NoticesAfter(), (std::vector<std::pair<int, std::string> >{{1, "t101720032"}, {1, "t101720031"}}));
}

TEST_F(GuildRecruitTest, InvitingAndViewingSendForThePickedRowThenForgetIt)
{
    ASSERT_NO_FATAL_FAILURE(Ready());
    ASSERT_NO_FATAL_FAILURE(AddPlayer(5001, "甲", 30));
    ASSERT_NO_FATAL_FAILURE(OpenRecruit());
    ASSERT_EQ(Members().GetRecruitRows().size(), 1u);
    // The row is kept as a plain pointer and clicked again after the invitation. That holds only
    // as long as inviting clears the pick without rebuilding the rows.
    Dax::CWidgetForm* row = Members().GetRecruitRows()[0].get();
    Members().OnClickZhouWeiPlayer(row);
    EXPECT_EQ(Members().GetPickedPlayerId(), 5001u);
    ASSERT_NE(Members().GetRecruitHighlight(), nullptr);
    EXPECT_EQ(Members().GetRecruitHighlight()->getParent(), row);
    Members().OnClickAddUserToBang(nullptr);
    const std::vector<std::string> invites = Sent(121205, 1);
    ASSERT_EQ(invites.size(), 1u);
    EXPECT_EQ(invites[0], Id64(kOwnGuild) + Id64(5001));
    EXPECT_EQ(Members().GetRecruitHighlight(), nullptr);
    TakeHandled();
    // The first invitation cleared the pick, so this one gives the notice and the count of sent
    // invitations stays at one.
    Members().OnClickAddUserToBang(nullptr);
    EXPECT_EQ(NoticesAfter(), (std::vector<std::pair<int, std::string> >{{1, "t101720031"}}));
    EXPECT_EQ(Sent(121205).size(), 1u);

    Members().OnClickZhouWeiPlayer(row);
    Members().OnClickSeePlayerMessage(nullptr);
    // One click on viewing sends two requests for the same player, which differ in their last
    // byte: 0 and then 1.
    const std::vector<std::string> views = Sent(103203, 2);
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views[0], Id64(5001) + std::string(1, '\0'));
    EXPECT_EQ(views[1], Id64(5001) + std::string(1, '\x01'));
    EXPECT_EQ(Members().GetPickedPlayerId(), 0u);
}

TEST_F(GuildRecruitTest, TheSearchAsksTheWorldAndShowsItsAnswerForThisPanelOnly)
{
    ASSERT_NO_FATAL_FAILURE(Ready());
    ASSERT_NO_FATAL_FAILURE(AddPlayer(5001, "近人", 30));
    ASSERT_NO_FATAL_FAILURE(OpenRecruit());
    ASSERT_NE(Edit(), nullptr);
    EXPECT_EQ(Edit()->GetText(), "输入名字");
    // Clicking the box while it holds the hint empties it. The hint is ordinary text in the box,
    // so it would otherwise mix with the typed name.
    Members().OnClickFindEdit(Edit()->GetText());
    EXPECT_EQ(Edit()->GetText(), "");
    Edit()->SetText("远");
    Members().OnClickFindUser(nullptr);
    const std::vector<std::string> asked = Sent(118215, 1);
    ASSERT_EQ(asked.size(), 1u);
    Dax::CDataBuff expected;
    expected.PushChar(0);
    expected.PushChar(3);
    expected.PushString("远");
    expected.PushShort(0);
    expected.PushShort(0);
    expected.PushChar(1);
    EXPECT_EQ(asked[0], std::string(expected.GetData(), expected.GetLength()));

    // The friends' search answer leaves the list as it was.
    ASSERT_NO_FATAL_FAILURE(SearchAnswer(1, {{7001, "友人"}}));
    EXPECT_EQ(Rows(), std::vector<std::string>{"近人"});
    ASSERT_NO_FATAL_FAILURE(SearchAnswer(2, {{7002, "远人"}, {7003, "远方"}}));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"远方", "远人"}));
    // Nobody found: an empty list, the typed text stays.
    ASSERT_NO_FATAL_FAILURE(SearchAnswer(2, {}));
    EXPECT_TRUE(Members().GetRecruitRows().empty());
    EXPECT_EQ(Edit()->GetText(), "远");

    // The hint in the box again: the results go and the nearby players show.
    Members().OnClickFindPlayer(Edit());
    EXPECT_EQ(Edit()->GetText(), "远");
    Edit()->SetText("");
    Members().OnClickFindPlayer(Edit());
    ASSERT_EQ(Edit()->GetText(), "输入名字");
    // Results arrive while the hint is in the box. The find button must drop them, or they would
    // keep hiding the nearby players.
    ASSERT_NO_FATAL_FAILURE(SearchAnswer(2, {{7002, "远人"}}));
    Redraw(&Dax::CGuildMemberList::OnClickFindUser);
    EXPECT_TRUE(Members().GetSearchResults().empty());
    EXPECT_EQ(Rows(), std::vector<std::string>{"近人"});
}

TEST_F(GuildRecruitTest, ClosingKeepsTheResultsAndThePageAndTheCloseButtonDropsTheSort)
{
    ASSERT_NO_FATAL_FAILURE(Ready());
    // Seven players make a second page with two rows. The same two rows are expected after
    // reopening, which shows that the page was kept.
    for (int i = 0; i < 7; ++i)
        ASSERT_NO_FATAL_FAILURE(AddPlayer(5000 + static_cast<uint64_t>(i), "p" + std::to_string(i), 20));
    ASSERT_NO_FATAL_FAILURE(OpenRecruit());
    Redraw(&Dax::CGuildMemberList::OnClickPaiXuPlayer, "faction_paixu_u2");
    Redraw(&Dax::CGuildMemberList::OnClickSeePlayerNext);
    ASSERT_EQ(Members().GetRecruitPage(), 2);
    // The close button resets the sort to 0 but not the page.
    Redraw(&Dax::CGuildMemberList::OnCloseFindUI);
    EXPECT_EQ(Members().GetRecruitForm(), nullptr);
    EXPECT_EQ(Members().GetRecruitSort(), 0);
    EXPECT_EQ(Members().GetRecruitPage(), 2);
    // Reopened, the box shows the hint and the nearby players again.
    ASSERT_NO_FATAL_FAILURE(OpenRecruit());
    EXPECT_EQ(Edit()->GetText(), "输入名字");
    EXPECT_EQ(Members().GetRecruitRows().size(), 2u);
    // The page's close takes the window with it.
    Members().CloseUI();
    EXPECT_EQ(Members().GetRecruitForm(), nullptr);
    EXPECT_TRUE(Members().GetRecruitRows().empty());
}

// ---- the banner panel ----

class GuildMemberBannerTest : public GuildMembersTest {
protected:
    // Hands the manager a finished guild record with the given banner level, leader name and
    // creation time. The members m_levels, m_lowestBannerMonster and m_withoutBannerMonster must
    // be set before this call, because it enters the world itself.
    void OpenAtLevel(int level)
    {
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        Dax::UIGuildInfo g = SampleGuild();
        g.cBannerLevel = static_cast<unsigned char>(level);
        g.nCreateTime = 1398902400;
        g.strBangZhuName = "老大";
        ASSERT_NO_FATAL_FAILURE(GiveGuild(g));
        ASSERT_NO_FATAL_FAILURE(OpenPage());
    }
    static Dax::CWidgetForm* Panel() { return Members().GetBannerForm(); }
};

TEST_F(GuildMemberBannerTest, TheBannerOfLevelOneStandsInItsHolderWithTheRecordsFigures)
{
    // A level record whose -1 leaves out "def". The two percentages are stored in hundredths and
    // shown without their fraction: 1550 gives "15%" and 1250 gives "12%".
    m_levels = {{1, "", "", 60, -1, 200, 1550, 1250, "3000"}};
    ASSERT_NO_FATAL_FAILURE(OpenAtLevel(1));
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel()->getParent(), InPage<Dax::CWidgetForm>("form_qi"));
    EXPECT_EQ(Text("static_txt2", Panel()), "龙旗");
    EXPECT_EQ(Text("static_txt4", Panel()), "老大");
    // The creation time is shown as year, month and day, with a two-digit year and no leading
    // zeros.
    EXPECT_EQ(Text("static_txt6", Panel()), "14-5-1");
    EXPECT_EQ(Text("static_txt8", Panel()), "1t101520007");
    EXPECT_EQ(Text("static_txt10", Panel()), "1000");
    EXPECT_EQ(Text("static_txt13", Panel()), "+60");
    // A record without "def" carries the configuration's own default.
    EXPECT_EQ(Text("static_txt15", Panel()), "+25");
    EXPECT_EQ(Text("static_txt17", Panel()), "+200");
    EXPECT_EQ(Text("static_txt20", Panel()), "15%");
    EXPECT_EQ(Text("static_txt32", Panel()), "12%");
    EXPECT_EQ(Text("static_txt7", Panel()), "t102510124");
    EXPECT_EQ(Text("static_txt31", Panel()), "t102510119");
}

TEST_F(GuildMemberBannerTest, LevelFiveWithoutARecordShowsTheDefaultsOfItsTemplate)
{
    m_levels = {{1, "", "", 60, 30, 200, 1550, 1250, "3000"}};
    ASSERT_NO_FATAL_FAILURE(OpenAtLevel(5));
    ASSERT_NE(Panel(), nullptr);
    // The figure follows the template (5 - 1) x 100 + 3000 = 3400, while the attributes fall back
    // because only level 1 has a record. The panel's own default for "def" is 20, unlike the 25
    // that the configuration puts into a record without one.
    EXPECT_EQ(Text("static_txt10", Panel()), "5000");
    EXPECT_EQ(Text("static_txt13", Panel()), "+50");
    EXPECT_EQ(Text("static_txt15", Panel()), "+20");
    EXPECT_EQ(Text("static_txt17", Panel()), "+180");
    EXPECT_EQ(Text("static_txt20", Panel()), "10%");
    EXPECT_EQ(Text("static_txt32", Panel()), "10%");
}

TEST_F(GuildMemberBannerTest, LevelZeroTakesTemplate2900AndTheDefaults)
{
    // (0 - 1) x 100 + 3000: a guild of level 0 shows the banner of template 2900.
    m_lowestBannerMonster = 0;
    m_levels = {{1, "", "", 60, 30, 200, 1550, 1250, "3000"}};
    ASSERT_NO_FATAL_FAILURE(OpenAtLevel(0));
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel()->getParent(), InPage<Dax::CWidgetForm>("form_qi"));
    EXPECT_EQ(Text("static_txt8", Panel()), "0t101520007");
    EXPECT_EQ(Text("static_txt10", Panel()), "900");
    EXPECT_EQ(Text("static_txt13", Panel()), "+50");
    EXPECT_EQ(Text("static_txt20", Panel()), "10%");
}

TEST_F(GuildMemberBannerTest, WithoutItsTemplateThePanelStaysUnplacedUntilThePageCloses)
{
    m_withoutBannerMonster = true;
    ASSERT_NO_FATAL_FAILURE(OpenAtLevel(1));
    ASSERT_NE(Panel(), nullptr);
    // The panel exists but has no parent, and its texts are still those of the layout. Closing the
    // page must therefore release the panel itself and cannot count on the holder doing so.
    EXPECT_EQ(Panel()->getParent(), nullptr);
    EXPECT_EQ(Text("static_txt2", Panel()), "layout static_txt2");
    Members().CloseUI();
    EXPECT_EQ(Panel(), nullptr);
}

TEST_F(GuildMemberBannerTest, ReopeningThePageBuildsAFreshPanel)
{
    ASSERT_NO_FATAL_FAILURE(OpenAtLevel(2));
    Dax::CWidgetForm* first = Panel();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Text("static_txt10", first), "2000");
    Members().CloseUI();
    EXPECT_EQ(Panel(), nullptr);
    // The holder goes away with the page, so the panel has to be built again and put into the new
    // holder.
    EXPECT_EQ(InPage<Dax::CWidgetForm>("form_qi"), nullptr);
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel()->getParent(), InPage<Dax::CWidgetForm>("form_qi"));
    ASSERT_NE(InPage<Dax::CWidgetForm>("form_qi"), nullptr);
    // Exactly one child: neither a leftover of the first panel nor a second copy may hang in the
    // holder.
    EXPECT_EQ(InPage<Dax::CWidgetForm>("form_qi")->getChildren().size(), 1u);
}

}  // namespace
}  // namespace guildtest
