// The interaction menu beside the other player's panel: its buttons and texts, what each
// sends to the loopback server or posts, its two function gates, a record without name or
// id, and a layout short of a button.

#include "OtherPlayerKit.h"

#include "GuildFeed.h"
#include "Logic/Guild/CGuildManager.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/Events.h"
#include "ShowObject/Guide/GameGuide.h"

namespace otherplayertest {
namespace {

// An id wider than 32 bits whose eight bytes all differ, so a payload that cuts the id short or
// changes its byte order cannot compare equal.
const unsigned long long kOther = 0x1122334455667788ULL;

// Collects report events from its construction on, so a test has to create it before the tap whose
// report it wants to see. Each event is kept as its type and text, in order of arrival.
class ReportLog : public CObjectBase {
public:
    ReportLog() { m_set.Listen(Dax::CPublicDispatcher::GetInstance(), this, &ReportLog::On); }
    void On(CReportMessageEvent& e) { seen.push_back({e.nType, e.strText}); }
    std::vector<std::pair<int, std::string>> seen;

private:
    CListenerSet m_set;
};

class OtherPlayerMenu : public OtherPlayerTest {
protected:
    static void Gate(int id, bool open) { Dax::CGameGuide::GetInstance()->SetFunOpen(id, open); }
    Dax::CButton* Button(int n)
    {
        // Without a panel, a menu, a child of that name or a child that is a button the result is
        // null, so a test can assert on it before use.
        Dax::CWidgetForm* menu = View() ? View()->GetMenuWindow() : nullptr;
        return menu ? dynamic_cast<Dax::CButton*>(menu->GetChild("btn" + std::to_string(n))) : nullptr;
    }
    // Shows a player and insists that the menu came up with the panel, so it does not suit a test
    // that expects no menu. Its assertions end only this helper; a caller needs
    // ASSERT_NO_FATAL_FAILURE around it to stop as well.
    void ShowOther(const std::string& name = "张三", unsigned long long id = kOther)
    {
        fixtures::OtherPlayerRecord record = Player(name);
        record.id = static_cast<int64_t>(id);
        ASSERT_NO_FATAL_FAILURE(Show(record));
        ASSERT_NE(View(), nullptr);
        ASSERT_NE(View()->GetMenuWindow(), nullptr);
    }
    static std::string Id(unsigned long long v)
    {
        // Byte order and width come from CDataBuff, so the expected payloads below do not spell
        // them out by hand.
        Dax::CDataBuff b;
        b.PushUInt64(v);
        return hudtest::Bytes(b);
    }
};

TEST_F(OtherPlayerMenu, SevenButtonsWithTheirTextsAndTheMarriageOneHidden)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(ShowOther());
    ASSERT_NE(Window(uiw::kOtherPlayerMenuForm), nullptr);
    // Indexed by button number less one: btn1 carries t107620009 and btn7 t107620003. The text
    // numbers do not run in button order.
    const char* const texts[7] = {"t107620009", "t107620007", "t107620008", "t107620010",
                                  "t107620006", "t107620002", "t107620003"};
    for (int i = 1; i <= 7; ++i) {
        ASSERT_NE(Button(i), nullptr) << i;
        EXPECT_EQ(Button(i)->GetText(), texts[i - 1]) << i;
        EXPECT_EQ(Button(i)->isVisible(), i != 7) << i;
    }
    // Viewing the next player keeps the one menu.
    Dax::CWidgetForm* menu = View()->GetMenuWindow();
    ASSERT_NO_FATAL_FAILURE(ShowOther("李四", 9));
    EXPECT_EQ(View()->GetMenuWindow(), menu);
    Post(MsgId::kOtherPlayerClose);
    Frames(2);
    EXPECT_EQ(Window(uiw::kOtherPlayerMenuForm), nullptr);
}

TEST_F(OtherPlayerMenu, TheRequestsReachTheServerWithTheViewedPlayersId)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Button 2 asks for a team only while function 106 is open; with the gate shut it shows a
    // notice and sends nothing.
    Gate(106, true);
    ASSERT_NO_FATAL_FAILURE(ShowOther());
    // The payloads are compared byte for byte, so field order counts: the team invite is the
    // player's id and then an int 0, the guild invite has the guild id before the player's id, and
    // 122201 carries the player's id alone.
    struct Case {
        int button;
        uint32_t request;
        std::string payload;
    } cases[] = {
        {2, MsgId::kTeamInvite, Id(kOther) + IntsPayload({0})},
        // No client check: without a guild the guild id is 0.
        {3, MsgId::kGuildInvite, Id(0) + Id(kOther)},
        {6, 122201, Id(kOther)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_NO_FATAL_FAILURE(Tap(Button(c.button)));
        Frames(1);
        const std::vector<loopback::ReceivedFrame> got = AtServer(c.request, 1);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].payload, c.payload);
        // Marks the frames received so far as seen. The guild invite is sent a second time below
        // and has to count as one frame there, not two.
        m_seen = m_game.frames().size();
    }
    // With the hero in guild 77 the same button has to send 77 where it sent 0 before.
    guildfeed::HeroGuild(*Dax::CGuildManager::GetInstance(), 77, "g");
    ASSERT_NO_FATAL_FAILURE(Tap(Button(3)));
    Frames(1);
    const std::vector<loopback::ReceivedFrame> got = AtServer(MsgId::kGuildInvite, 1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].payload, Id(77) + Id(kOther));
    m_seen = m_game.frames().size();
    // The friend request goes through the friend feature.
    ASSERT_NO_FATAL_FAILURE(Tap(Button(4)));
    Frames(1);
    const std::vector<loopback::ReceivedFrame> friendAsk = AtServer(119202, 1);
    ASSERT_EQ(friendAsk.size(), 1u);
    EXPECT_EQ(friendAsk[0].payload, std::string(1, '\x01') + Id(kOther));
}

TEST_F(OtherPlayerMenu, ChatAndStallPostTheNameAndIdInTheirOrders)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Gate(405, true);
    ASSERT_NO_FATAL_FAILURE(ShowOther());
    // Drops what was handled while the panel opened, so the list below holds just what the two
    // taps posted.
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(Tap(Button(1)));
    ASSERT_NO_FATAL_FAILURE(Tap(Button(5)));
    Frames(2);
    std::vector<std::pair<unsigned int, std::string>> posted;
    for (const hudtest::Handled& h : TakeHandled())
        if (h.id == MsgId::kPrivateChatOpen || h.id == MsgId::kStallView)
            posted.push_back({h.id, h.payload});
    // The two messages carry the same fields in opposite order: the chat takes the name first, the
    // stall the id first. The comparison also fixes that the chat message comes before the stall
    // one, as the buttons were tapped.
    Dax::CDataBuff chat;
    chat.PushString("张三");
    chat.PushUInt64(kOther);
    Dax::CDataBuff stall;
    stall.PushUInt64(kOther);
    stall.PushString("张三");
    EXPECT_EQ(posted, (std::vector<std::pair<unsigned int, std::string>>{
                          {MsgId::kPrivateChatOpen, hudtest::Bytes(chat)}, {MsgId::kStallView, hudtest::Bytes(stall)}}));
}

TEST_F(OtherPlayerMenu, ARecordWithoutNameOrIdOpensNoChat)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Each case lacks one field and has the other, so a missing name and a zero id are each shown
    // to be enough to stop the chat.
    for (const auto& c : std::vector<std::pair<std::string, unsigned long long>>{{"", kOther}, {"张三", 0}}) {
        ASSERT_NO_FATAL_FAILURE(ShowOther(c.first, c.second));
        TakeHandled();
        ASSERT_NO_FATAL_FAILURE(Tap(Button(1)));
        Frames(2);
        EXPECT_TRUE(TakeHandledOf({MsgId::kPrivateChatOpen}).empty()) << c.first << " " << c.second;
    }
}

TEST_F(OtherPlayerMenu, LockedTeamAndStallShowTheirNoticesAndSendNothing)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Both gates are shut explicitly, so the test does not depend on the state the guide starts
    // with.
    Gate(106, false);
    Gate(405, false);
    ASSERT_NO_FATAL_FAILURE(ShowOther());
    // Created before the first tap, so the check that the team button reports nothing covers that
    // tap.
    ReportLog reports;
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(Tap(Button(2)));
    Frames(2);
    // The notice is of type 1 with its text.
    Dax::CDataBuff notice;
    notice.PushChar(1);
    notice.PushString("t107620013");
    notice.PushShort(0);
    std::vector<std::pair<unsigned int, std::string>> posted;
    for (const hudtest::Handled& h : TakeHandled())
        if (h.id == 109101 || h.id == MsgId::kStallView)
            posted.push_back({h.id, h.payload});
    // The two locked buttons speak up in different ways: the team button through message 109101,
    // the stall button through a report event of type 0. Each way is checked to stay silent for
    // the team tap where it does not apply.
    EXPECT_EQ(posted, (std::vector<std::pair<unsigned int, std::string>>{{109101, hudtest::Bytes(notice)}}));
    EXPECT_TRUE(reports.seen.empty());
    ASSERT_NO_FATAL_FAILURE(Tap(Button(5)));
    Frames(2);
    EXPECT_TRUE(TakeHandledOf({MsgId::kStallView}).empty());
    EXPECT_EQ(reports.seen, (std::vector<std::pair<int, std::string>>{{0, "t107620012"}}));
    EXPECT_TRUE(AtServer(MsgId::kTeamInvite).empty());
}

TEST_F(OtherPlayerMenu, ALayoutWithoutAButtonShowsNoMenuAndThePanelStillWorks)
{
    m_menuCuts.without = {"btn6"};
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Show is called directly because ShowOther would fail on the missing menu, which is the very
    // result expected here.
    ASSERT_NO_FATAL_FAILURE(Show(Player("王五")));
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(View()->GetMenuWindow(), nullptr);
    EXPECT_EQ(Window(uiw::kOtherPlayerMenuForm), nullptr);
    EXPECT_EQ(OText("static_txt1"), "王五");
}

} // namespace
} // namespace otherplayertest
