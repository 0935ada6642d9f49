// How the login module routes connection results, platform-login messages and
// the list-read event: status texts, the enter button and the login reset.

#include "LoginFixture.h"

#include <algorithm>

#include "Engine/Log.h"
#include "Message/MsgIds.h"
#include "Message/MsgRoute.h"

using namespace logintest;

namespace {

// One message id and the state expected after it is delivered to a login prepared by Arrange.
struct RouteCase
{
    unsigned int id;
    const char* text;  // the status line afterwards
    bool shown;        // the status line's visibility afterwards (it starts hidden)
    bool rearmed;      // enter button enabled and visible afterwards
    bool reset;        // account name, selection and request time cleared
};

// Lets GoogleTest name a failing row by its id instead of dumping the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const RouteCase& c) { return out << "id " << c.id; }

// Serves both the table test and the plain tests below. GetParam may be called only in the TEST_P
// body, since the TEST_F tests have no parameter.
class Routing : public LoginTest, public ::testing::WithParamInterface<RouteCase>
{
protected:
    // Puts each checked value into a state that a reset or a rearmed button would change: hidden
    // line, disabled and hidden button, non-zero selection and time. A message that does nothing
    // is then told apart from one that resets.
    void Arrange()
    {
        AttachAccountWindow();
        m_status->SetText("before");
        m_status->setVisible(false);
        m_enter->SetIsEnable(false);
        m_enter->setVisible(false);
        m_login->m_accountName = "acc";
        m_login->m_selServerId = 3;
        m_login->m_selLabelTag = 0x10003;
        m_login->m_lastSdkLoginTime = 5;
    }
};

TEST_P(Routing, StatusButtonAndReset)
{
    const RouteCase& c = GetParam();
    Arrange();
    // No payload is given, which is enough for these ids; only the login reply would need one to
    // count as a refusal.
    Deliver(c.id);
    EXPECT_EQ(m_status->GetText(), c.text);
    EXPECT_EQ(m_status->isVisible(), c.shown);
    EXPECT_EQ(m_enter->GetIsEnable() && m_enter->isVisible(), c.rearmed);
    EXPECT_EQ(m_login->m_accountName.empty(), c.reset);
    // Both selection values must be zero for a reset. If the row expects none, it is enough that
    // one of them survived.
    EXPECT_EQ(m_login->m_selServerId == 0 && m_login->m_selLabelTag == 0, c.reset);
    // Cancelling clears the request time but keeps the account and the selection, so the reset
    // column does not fit it. Its own test further down checks the time.
    if (c.id != MsgId::kCancelLogin) {
        EXPECT_EQ(m_login->m_lastSdkLoginTime == 0, c.reset);
    }
}

// The four failed or lost connections reset the login and rearm the button, cancelling only rearms
// it, and the other two rows do neither.
INSTANTIATE_TEST_SUITE_P(
    Ids, Routing,
    ::testing::Values(RouteCase{MsgId::kGameConnectFailed, "t106620053", true, true, true},
                      // The lost game server leaves the line's visibility alone.
                      RouteCase{MsgId::kGameDisconnected, "t106620052", false, true, true},
                      RouteCase{MsgId::kLoginConnectFailed, "t106620058", true, true, true},
                      RouteCase{MsgId::kLoginDisconnected, "t106620056", true, true, true},
                      // A dropped (empty) reply is no refusal: nothing changes.
                      RouteCase{MsgId::kLoginReply, "before", false, false, false},
                      // 530 and 532 change the text without showing it.
                      RouteCase{MsgId::kSdkLogin, "t106620031", false, false, false},
                      RouteCase{MsgId::kCancelLogin, "t106620034", false, true, false}));

TEST_F(Routing, GameServerConnectedSavesTheRememberStateAndSignsIn)
{
    Arrange();
    m_login->m_remember = true;
    m_data->m_strAccountName = "acc";
    Deliver(MsgId::kGameConnected);
    EXPECT_EQ(m_status->GetText(), "t106620054");
    EXPECT_TRUE(m_status->isVisible());
    // The remember state goes to the windows when the game server connects, not when the player
    // ticks the box.
    EXPECT_EQ(m_windows.calls, (std::vector<std::string>{"remember:1"}));
    ASSERT_EQ(m_sent.size(), 1u);
    // The id leads the message as four bytes, high byte first: 0x00018770 is 100208. The explicit
    // length 4 is needed because the leading zero byte would otherwise end the string at once.
    EXPECT_EQ(m_sent[0].substr(0, 4), std::string("\x00\x01\x87\x70", 4)); // 100208
}

TEST_F(Routing, GameServerConnectFailedForgetsThePasswordPlaceholderAndFreesTheBoxes)
{
    Arrange();
    // Both boxes are disabled first, so that their being enabled afterwards is the work of the
    // message.
    m_accountEdit->SetIsEnable(false);
    m_passwordEdit->SetIsEnable(false);
    Deliver(MsgId::kGameConnectFailed);
    EXPECT_TRUE(m_accountEdit->GetIsEnable());
    EXPECT_TRUE(m_passwordEdit->GetIsEnable());
    EXPECT_EQ(m_windows.calls, (std::vector<std::string>{"remember:0"}));
}

// Without an account the same message that writes t106620056 in the table keeps the old text, yet
// still makes the line visible.
TEST_F(Routing, LoginServerLostWithoutAnAccountShowsTheTextItHad)
{
    Arrange();
    m_login->m_accountName.clear();
    Deliver(MsgId::kLoginDisconnected);
    EXPECT_EQ(m_status->GetText(), "before");
    EXPECT_TRUE(m_status->isVisible());
}

TEST_F(Routing, GameServerLostWithOnlyTheNewRoleWindowWritesItsStatusLine)
{
    // Only the new-role window is attached here. The text goes to that window's line, and the
    // account name stays, whereas with the account window the same message clears it.
    AttachNewRoleWindow();
    m_roleStatus->SetText("before");
    m_roleStatus->setVisible(false);
    m_login->m_accountName = "acc";
    Deliver(MsgId::kGameDisconnected);
    EXPECT_EQ(m_roleStatus->GetText(), "t106620052");
    EXPECT_FALSE(m_roleStatus->isVisible());
    EXPECT_EQ(m_login->m_accountName, "acc");
}

TEST_F(Routing, LoginServerConnectedSignsInOrSaysThereIsNoAccount)
{
    Arrange();
    // The connection counts as established even without an account, but no sign-in is sent.
    m_login->m_accountName.clear();
    Deliver(MsgId::kLoginConnected);
    EXPECT_TRUE(m_login->IsLoginServerConnected());
    EXPECT_EQ(m_status->GetText(), "t106620039");
    EXPECT_TRUE(m_sent.empty());

    // The same login object gets the message a second time, now with the account name set in the
    // login and in the shared data.
    m_login->m_accountName = "acc";
    m_data->m_strAccountName = "acc";
    Deliver(MsgId::kLoginConnected);
    EXPECT_EQ(m_status->GetText(), "t106620057");
    ASSERT_EQ(m_sent.size(), 1u);
    // 0x2713 is 10003, again with the high byte first.
    EXPECT_EQ(m_sent[0].substr(0, 4), std::string("\x00\x00\x27\x13", 4)); // 10003
}

TEST_F(Routing, CancelledPlatformLoginNeedsTheButtonAndItsDecoration)
{
    Arrange();
    // With the decoration missing the whole message is ignored, including the text and the request
    // time, although the button itself is there.
    m_login->m_pLoginButtonDeco = nullptr;
    Deliver(MsgId::kCancelLogin);
    EXPECT_EQ(m_status->GetText(), "before");
    EXPECT_EQ(m_login->m_lastSdkLoginTime, 5);
    m_login->m_pLoginButtonDeco = m_deco;
    // Hidden first, so that the check below shows that the message made it visible.
    m_deco->setVisible(false);
    Deliver(MsgId::kCancelLogin);
    EXPECT_TRUE(m_deco->isVisible());
    EXPECT_EQ(m_login->m_lastSdkLoginTime, 0);
}

TEST_F(Routing, WindowMessagesReachTheWindows)
{
    Deliver(MsgId::kReopenLogin);
    AttachNewRoleWindow();
    m_roleForm->setVisible(false);
    // Showing the new-role form sets its visibility directly and leaves no entry in the recorded
    // calls.
    Deliver(MsgId::kShowNewRole);
    EXPECT_TRUE(m_roleForm->isVisible());
    Deliver(MsgId::kLeaveNewRole);
    // The order counts. The first entry comes from reopening the login; leaving the new-role
    // window then closes it before the account window and the server selection are opened.
    EXPECT_EQ(m_windows.calls, (std::vector<std::string>{"openAccount", "closeNewRole", "openAccount", "openServers"}));
    // The login lets go of both pointers, so later messages cannot write into the closed window.
    EXPECT_EQ(m_login->m_pNewRoleForm, nullptr);
    EXPECT_EQ(m_login->m_pRoleStatusText, nullptr);
}

TEST_F(Routing, NewRoleIdAndDeletedRoleChangeNothing)
{
    Arrange();
    // Entries of earlier tests are dropped, so a matching line can only come from this delivery.
    engine::Log::clearEntries();
    Dax::CDataBuff id;
    id.PushInt(77);
    Deliver(MsgId::kNewRoleId, Bytes(id));
    const std::vector<engine::Log::Entry> lines = engine::Log::entries();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const engine::Log::Entry& e) { return e.text == "new role ID = 77"; }));
    Dax::CDataBuff role;
    role.PushUInt64(9);
    Deliver(MsgId::kRoleDeleted, Bytes(role));
    // A four-byte length of 2, then the text. The count 6 keeps the zero bytes. Another text must
    // not begin with a hex digit, because the escape before it would swallow that character.
    Deliver(MsgId::kLoggedInElsewhere, std::string("\x00\x00\x00\x02hi", 6));
    EXPECT_EQ(m_status->GetText(), "before");
    EXPECT_EQ(m_login->m_accountName, "acc");
    EXPECT_TRUE(m_sent.empty());
    EXPECT_TRUE(Posted().empty());
    EXPECT_TRUE(m_windows.calls.empty());
}

TEST_F(Routing, AfterClosingTheWindowsNoLoginEventReachesTheKernel)
{
    EventLog events;
    ListenEvents(events);
    AttachAccountWindow();
    // An account is held, so the silence checked below does not come from a missing one.
    m_login->m_accountName = "acc";
    Deliver(MsgId::kCloseLogin);
    EXPECT_EQ(m_login->m_pAccountForm, nullptr);
    EXPECT_EQ(m_login->m_pStatusText, nullptr);
    Dax::CDataBuff map;
    map.PushInt(1001);
    // Normally this message and GoToLoginServer would lead on to events; once the windows are
    // closed neither may raise one.
    Deliver(MsgId::kEnterAccepted, Bytes(map));
    m_login->GoToLoginServer();
    EXPECT_TRUE(events.names.empty());
    EXPECT_EQ(m_windows.calls, (std::vector<std::string>{"closeAccount"}));
}

TEST_F(Routing, EveryIdHasOneRow)
{
    EXPECT_TRUE(Dax::CLogin::Routes().Check().empty());
}

// ---- the list-read event and the enter button ----

TEST_F(Routing, ReadListStartsThePlatformLoginWithoutATap)
{
    AttachAccountWindow();
    m_enter->SetIsEnable(false);
    ListRead(true);
    EXPECT_EQ(m_login->m_listState, 2);
    EXPECT_EQ(m_login->m_listFailed, 0);
    EXPECT_TRUE(m_enter->GetIsEnable());
    EXPECT_TRUE(m_status->isVisible());
    // Reading the list is itself enough to ask for the platform login, and the time of that
    // request is noted as if the button had been pressed.
    EXPECT_EQ(entitytest::PostedIds(Posted()), (std::vector<unsigned int>{MsgId::kSdkLogin}));
    EXPECT_EQ(m_login->m_lastSdkLoginTime, s_now);
}

TEST_F(Routing, FailedListLeavesTheButtonToReloadIt)
{
    AttachAccountWindow();
    m_enter->setVisible(false);
    m_deco->setVisible(false);
    ListRead(false);
    EXPECT_EQ(m_login->m_listFailed, 1);
    EXPECT_EQ(m_status->GetText(), "t106620025");
    EXPECT_TRUE(m_status->isVisible());
    EXPECT_TRUE(m_enter->isVisible() && m_enter->GetIsEnable() && m_deco->isVisible());
    EXPECT_TRUE(Posted().empty());

    // After a failed read the button loads the list again instead of asking the platform, and it
    // is disabled once the reload has been requested.
    m_login->OnNetworkInit(m_enter);
    EXPECT_EQ(m_status->GetText(), "t200020001");
    EXPECT_EQ(Reloads(), 1);
    EXPECT_FALSE(m_enter->GetIsEnable());
    EXPECT_TRUE(Posted().empty());
}

// Without the account window the state still becomes 2, but the failure flag reads 1 and no
// platform login is posted, unlike the same event with the window attached.
TEST_F(Routing, ListEventWithoutTheWindowOnlyNotesTheState)
{
    ListRead(true);
    EXPECT_EQ(m_login->m_listState, 2);
    EXPECT_EQ(m_login->m_listFailed, 1);
    EXPECT_TRUE(Posted().empty());
}

TEST_F(Routing, EnterButtonAsksThePlatformAtMostOnceInTwentySeconds)
{
    AttachAccountWindow();
    m_login->OnNetworkInit(m_enter);
    EXPECT_EQ(m_status->GetText(), "t106620032") << "the list is still being read";
    EXPECT_TRUE(Posted().empty());

    ListRead(true);
    // ListRead posts the first request and so starts the interval. Posted also empties what it
    // returns, which is why the next check can expect nothing.
    ASSERT_EQ(Posted().size(), 1u);
    // The limit is exact: 19 seconds after the request a press is ignored, at 20 it is accepted.
    // The ignored press does not start the interval anew.
    s_now += 19;
    m_login->OnNetworkInit(m_enter);
    EXPECT_TRUE(Posted().empty());
    s_now += 1;
    m_login->OnNetworkInit(m_enter);
    EXPECT_EQ(entitytest::PostedIds(Posted()), (std::vector<unsigned int>{MsgId::kSdkLogin}));
}

TEST_F(Routing, EnterButtonWithAnAccountEntersTheSelectedServer)
{
    AttachAccountWindow();
    ListRead(true);
    // Throws away the platform request that reading the list has posted, so the last check sees
    // only what the button does.
    Posted();
    m_login->m_accountName = "acc";
    m_login->m_accountKey = "7";
    // With an account but no server picked yet, the press opens nothing.
    m_login->OnNetworkInit(m_enter);
    EXPECT_TRUE(m_windows.calls.empty());
    m_login->m_selServerId = 2;
    m_login->OnNetworkInit(m_enter);
    EXPECT_EQ(m_windows.calls, (std::vector<std::string>{"enterServer"}));
    EXPECT_TRUE(Posted().empty());
}

} // namespace

namespace {

// The sink below captures nothing, so the records live in a static. They outlast a test and have
// to be cleared before use.
std::vector<int>& Records()
{
    static std::vector<int> records;
    return records;
}

// The records the enter button and the frame tick leave: one when the platform login
// is asked for, then one every ten seconds of frames while a platform account is held.
TEST_F(Routing, StatisticsOfThePlatformRequestAndTheHeldAccount)
{
    Records().clear();
    // Packs both numbers into one, so 6 and 61 would give 661. This is unambiguous only while the
    // second is below 100.
    Dax::CLogin::SetStatisticsSink([](int a, int b, const std::string&) { Records().push_back(a * 100 + b); });
    AttachAccountWindow();
    ListRead(true);
    EXPECT_EQ(Records(), (std::vector<int>{661}));
    Records().clear();

    // No account: frames leave nothing.
    for (int i = 0; i < 40; ++i)
        m_login->Update(0.5f);
    EXPECT_TRUE(Records().empty());

    m_login->m_accountName = "acc";
    // Ten seconds must be exceeded: 20 frames make exactly 10.0 and leave nothing, the 21st makes
    // 10.5 and leaves a record. The count then restarts at zero. Had the extra half second been
    // carried over, the next 20 frames would already give a second record.
    struct Step {
        int frames;   // of half a second
        size_t total; // records after them
    } steps[] = {{20, 0}, {1, 1}, {20, 1}, {1, 2}};
    for (const Step& s : steps) {
        for (int i = 0; i < s.frames; ++i)
            m_login->Update(0.5f);
        EXPECT_EQ(Records().size(), s.total) << s.frames;
    }
    EXPECT_EQ(Records(), (std::vector<int>{881, 881}));
    // The sink belongs to the class and not to this login object, so it is removed here to keep
    // later tests from writing records.
    Dax::CLogin::SetStatisticsSink(nullptr);
}

} // namespace
