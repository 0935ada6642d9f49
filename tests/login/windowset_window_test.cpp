// The login windows on the login module: the account window and its server area, the
// new-role window, each as the flow opens it, with the module's members, selection,
// server list and remember state shared with the windows.

#include "LoginWindowsFixture.h"

#include <algorithm>
#include "Logic/Login/CLogin.h"
#include "Logic/Login/CLoginWindowSet.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/Events.h"
#include "Utility/CLoginData.h"

namespace {

using logintest::Text;

// Listener for the module's events. It derives from CObjectBase because AddEventListener takes an
// object together with one of its member functions.
class EventLog : public CObjectBase
{
public:
    void OnEvent(Event& e)
    {
        names.push_back(e.name);
        // Only the connect event carries an address; for other events just the name is kept.
        if (CConectGameServer* c = dynamic_cast<CConectGameServer*>(&e))
            address = c->strAddress + ":" + std::to_string(c->nPort);
    }
    std::vector<std::string> names;
    std::string address;
};

class WindowSetTest : public logintest::LoginWindowsTest
{
protected:
    void SetUp() override
    {
        LoginWindowsTest::SetUp();
        m_data.reset(new Dax::CLoginData());
        // The clock below is a lambda without a capture and cannot reach a member of the test
        // object, so the time is static. Each test starts from the same value.
        s_now = 1700000000;
        Dax::CLogin::SetClock([] { return s_now; });
        Dax::SetSendToServerHook([this](const char* data, unsigned int length) {
            // Copied with its length, because a message may hold zero bytes and the buffer belongs
            // to the sender.
            m_sent.emplace_back(data, length);
            return 0;
        });
        // The login module makes the text table its own.
        m_words.release();
        m_set = new Dax::CLoginWindowSet();
        m_login = new Dax::CLogin();
        m_login->m_versionText = "1.0";
        m_login->AddEventListener(CConectGameServer::EventName, &m_events, &EventLog::OnEvent);
    }
    void TearDown() override
    {
        // The window set goes before the module whose widget pointers it fills. One test has
        // already deleted it and left null, which delete accepts.
        delete m_set;
        delete m_login;
        // The send hook captures this test object, so it is removed before the object is gone.
        Dax::SetSendToServerHook(nullptr);
        Dax::CLogin::SetClock(nullptr);
        m_data.reset();
        // The table was released from m_words in SetUp, so that pointer no longer frees it.
        Dax::CLanguageWords::DestroyInstance();
        LoginWindowsTest::TearDown();
    }
    // The server list as read, with the states the login server gave.
    void Servers(const std::vector<std::pair<int, int> >& states)
    {
        // Builds the list in its text form: entries joined by commas, fields by bars. Server 9
        // gets the name "服9" and the port 7009, so a test can tell from the address which entry
        // was used.
        std::string text;
        for (const auto& s : states)
            text += (text.empty() ? "" : ",") + std::to_string(s.first) + "|服" + std::to_string(s.first) +
                    "|10.0.0." + std::to_string(s.first) + "|" + std::to_string(7000 + s.first) + "|x|l|3";
        m_login->SetServerList(text);
        for (const auto& s : states) {
            // The status is not taken from the text but set on the parsed entry, hence the lookup
            // after SetServerList.
            Dax::ServerMess* server = m_login->GetCurrentServer(s.first);
            ASSERT_NE(server, nullptr) << s.first;
            server->m_status = s.second;
        }
    }
    void ListRead()
    {
        // Announces a successful list read over the public dispatcher, so the module gets it by
        // its own listener and not by a direct call.
        CServerListOverEvent over;
        over.bSuccess = true;
        Dax::CPublicDispatcher::GetInstance()->DispatchEvent(over);
    }

    static long long s_now;
    std::unique_ptr<Dax::CLoginData> m_data;
    Dax::CLoginWindowSet* m_set = nullptr;
    Dax::CLogin* m_login = nullptr;
    EventLog m_events;
    std::vector<std::string> m_sent;
};

long long WindowSetTest::s_now = 0;

// The two sinks below are lambdas without captures, so their records live in static storage. They
// outlast a test, and the test that uses them empties them first.
std::vector<int>& Queued() { static std::vector<int> records; return records; }
std::vector<int>& SentNow() { static std::vector<int> records; return records; }

TEST_F(WindowSetTest, AccountWindowOpensForTheFlowAndShareItsWidgets)
{
    m_login->OpenUI();
    Dax::CWidgetForm* form = Window("widget_loginUI");
    ASSERT_NE(form, nullptr);
    // The module must hold the very widgets of the open form and not copies, since it changes
    // their state through these pointers.
    EXPECT_EQ(m_login->m_pAccountForm, form);
    EXPECT_EQ(m_login->m_pLoginButton, form->GetChild("loginButton"));
    EXPECT_EQ(m_login->m_pStatusText, form->GetChild("staticEditBox"));
    EXPECT_EQ(m_login->m_pServerArea, form->GetChild("form_fuwuqi"));
    EXPECT_EQ(m_login->m_pBackButton, form->GetChild("enter_btn_fhdl_u1"));
    // The list read: the enter button is armed and the platform login asked for.
    ListRead();
    EXPECT_EQ(PostedIds(), (std::vector<unsigned>{MsgId::kSdkLogin}));
    m_login->CLoseAccUI();
    EXPECT_EQ(Window("widget_loginUI"), nullptr);
    // After closing, the pointers must be null; otherwise the module would go on using widgets of
    // a closed form.
    EXPECT_EQ(m_login->m_pServerArea, nullptr);
    EXPECT_EQ(m_login->m_pBackButton, nullptr);
}

TEST_F(WindowSetTest, ChosenServerRaisesTheConnectEventWithItsAddress)
{
    m_login->OpenUI();
    Servers({{3, 7}, {9, 5}});
    // The first recent server wins the preselection over server 3, which is recommended by its
    // status 7.
    m_login->m_recentServers = {9};
    m_set->OpenServerSelection();
    EXPECT_EQ(m_login->m_selServerId, 9);
    EXPECT_EQ(m_login->m_selLabelTag, 9 + 0x20000);
    // The enter button with a server selected enters it.
    m_login->m_listState = 2;
    // Together with the list state and the account below, this brings OnNetworkInit to the point
    // where it enters the selected server.
    m_login->m_listFailed = 0;
    m_login->m_accountName = "acc";
    m_login->m_accountKey = "1";
    m_login->OnNetworkInit(nullptr);
    EXPECT_EQ(m_events.names, (std::vector<std::string>{CConectGameServer::EventName}));
    EXPECT_EQ(m_events.address, "10.0.0.9:7009");
    // Besides raising the event, entering stores the chosen server's id and name in the login
    // data.
    EXPECT_EQ(m_data->m_nZoneId, 9);
    EXPECT_EQ(m_data->m_strZoneName, "服9");
    ASSERT_NE(m_login->m_pStatusText, nullptr);
    EXPECT_EQ(m_login->m_pStatusText->GetText(), Text(106620017));
}

TEST_F(WindowSetTest, ServerGoneFromTheListAsksForTheListAgain)
{
    m_login->OpenUI();
    Servers({{3, 7}});
    m_set->OpenServerSelection();
    // Names a server that is not in the list, which holds only 3, so LoginGameServer finds no
    // address to connect to.
    m_data->m_nZoneId = 44;
    m_login->m_accountName = "acc";
    m_set->LoginGameServer();
    EXPECT_TRUE(m_events.names.empty());
    // The account and the selection are dropped, and the login button is usable again for a new
    // attempt.
    EXPECT_TRUE(m_login->m_accountName.empty());
    EXPECT_EQ(m_login->m_selServerId, 0);
    ASSERT_NE(m_login->m_pStatusText, nullptr);
    EXPECT_EQ(m_login->m_pStatusText->GetText(), Text(106620025));
    ASSERT_NE(m_login->m_pLoginButton, nullptr);
    EXPECT_TRUE(m_login->m_pLoginButton->GetIsEnable());
}

TEST_F(WindowSetTest, BackDropsTheModulesListAndAsksForAPlatformLoginAtOnce)
{
    m_login->OpenUI();
    ListRead();
    // Takes out the login request that ListRead has posted, so the last check sees only what the
    // back button posts.
    PostedIds();
    Servers({{3, 7}});
    m_login->m_accountName = "acc";
    m_login->m_accountKey = "1";
    // The last platform login is set to the present and the clock then moves two seconds. The
    // request must still go out, so the short time since the last one does not hold it back.
    m_login->m_lastSdkLoginTime = s_now;
    m_set->OpenServerSelection();
    s_now += 2;
    Dax::CButton* back = m_login->m_pBackButton;
    ASSERT_TRUE(Tap(back));
    EXPECT_TRUE(m_login->m_servers.empty());
    EXPECT_TRUE(m_login->m_accountName.empty());
    EXPECT_EQ(m_login->m_selServerId, 0);
    EXPECT_EQ(PostedIds(), (std::vector<unsigned>{MsgId::kSdkLogin}));
}

TEST_F(WindowSetTest, NewRoleWindowSendsTheRequestAndShowsTheRefusal)
{
    // One name in each list makes the random choice certain: the first part comes from list 0 and
    // the second from list 1 for gender 1, otherwise from list 2.
    std::vector<std::string> lists[3] = {{"赵"}, {"云"}, {"月"}};
    for (int i = 0; i < 3; ++i)
        m_login->m_randNames[i] = lists[i];
    m_set->OpenNewRoleWindow();
    Dax::CWidgetForm* form = Window("widget_NewRoleUI");
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(m_login->m_pNewRoleForm, form);
    // The gender is read from the window, so the test holds for whichever one it opened with.
    const int gender = m_set->NewRole().GetGender();
    ASSERT_TRUE(Tap(m_login->m_pJoinButton));
    ASSERT_EQ(m_sent.size(), 1u);
    Dax::CDataBuff expected;
    // The message is compared byte for byte, so the order and width of the fields matter: the
    // number, the name, the gender as one byte, a zero byte and the picture name.
    expected.PushInt(100203);
    expected.PushString(gender == 1 ? "赵云" : "赵月");
    expected.PushChar(static_cast<char>(gender));
    expected.PushChar(0);
    expected.PushString("data.png");
    EXPECT_EQ(m_sent[0], std::string(expected.GetData(), static_cast<size_t>(expected.GetLength())));
    ASSERT_NE(m_login->m_pJoinButton, nullptr);
    // The button is locked after sending, so a second tap cannot send the request again before an
    // answer comes.
    EXPECT_FALSE(m_login->m_pJoinButton->GetIsEnable());

    const char code = 2;
    // The refusal is a single byte. It empties the name box, unlocks both buttons and shows the
    // status text.
    m_login->MessageProc(MsgId::kNewRoleRefused, &code, 1);
    ASSERT_NE(m_login->m_pNameEdit, nullptr);
    ASSERT_NE(m_login->m_pJoinButton, nullptr);
    ASSERT_NE(m_login->m_pReturnButton, nullptr);
    ASSERT_NE(m_login->m_pRoleStatusText, nullptr);
    EXPECT_EQ(m_login->m_pNameEdit->GetText(), "");
    EXPECT_TRUE(m_login->m_pJoinButton->GetIsEnable());
    EXPECT_TRUE(m_login->m_pReturnButton->GetIsEnable());
    EXPECT_TRUE(m_login->m_pRoleStatusText->isVisible());

    // An empty role list again opens the same window.
    m_set->OpenNewRoleWindow();
    // The same pointer proves that no second window was put on top of the first.
    EXPECT_EQ(Window("widget_NewRoleUI"), form);
    m_login->CloseCreUI();
    EXPECT_EQ(Window("widget_NewRoleUI"), nullptr);
    EXPECT_EQ(m_login->m_pNewRoleForm, nullptr);
}

TEST_F(WindowSetTest, RememberStateFollowsTheBoxIntoTheStoredSettings)
{
    m_login->OpenUI();
    m_data->m_strAccountName = "platform_acc";
    ASSERT_FALSE(m_login->m_remember);
    // Called without a sender, it turns the remember state from false to true.
    m_set->Account().OnMermoryPassword(nullptr);
    EXPECT_TRUE(m_login->m_remember);
    m_set->RememberAccount(m_login->m_remember);
    CUserDefaultManager* store = CUserDefaultManager::GetInstance();
    // What is stored under "passwrd" is the fixed holder text, and the account name comes from the
    // login data.
    EXPECT_EQ(store->getStringForKey("passwrd", ""), Dax::CAccountUI::kPasswordHolder);
    EXPECT_EQ(store->getIntegerForKey("memory", -1), 1);
    EXPECT_EQ(store->getStringForKey("account", ""), "platform_acc");
    m_set->RememberAccount(false);
    // Passing false stores the word "null" in place of the holder. The module's m_remember is
    // still true, and "memory" keeps its 1.
    EXPECT_EQ(store->getStringForKey("passwrd", ""), "null");
    EXPECT_EQ(store->getIntegerForKey("memory", -1), 1);
}

TEST_F(WindowSetTest, DeletingTheWindowsTakesThemDownAndUninstallsThem)
{
    m_login->OpenUI();
    m_set->OpenNewRoleWindow();
    // Both windows are still open here, so the destructor has to close them and clear the module's
    // pointers itself.
    delete m_set;
    // Keeps TearDown from deleting the set a second time.
    m_set = nullptr;
    EXPECT_EQ(Dax::CLogin::Windows(), nullptr);
    EXPECT_EQ(Window("widget_loginUI"), nullptr);
    EXPECT_EQ(Window("widget_NewRoleUI"), nullptr);
    EXPECT_EQ(m_login->m_pAccountForm, nullptr);
    EXPECT_EQ(m_login->m_pStatusText, nullptr);
    EXPECT_EQ(m_login->m_pNewRoleForm, nullptr);
    // The flow goes on without windows.
    m_login->OpenUI();
    EXPECT_EQ(Window("widget_loginUI"), nullptr);
}

// Entering a known server sends its record at once; the taps before it are queued.
TEST_F(WindowSetTest, EnteringAServerSendsItsRecordAtOnce)
{
    // The records are static and may hold entries from an earlier run.
    Queued().clear();
    SentNow().clear();
    Dax::CLogin::SetStatisticsSink([](int a, int b, const std::string&) { Queued().push_back(a * 100 + b); });
    Dax::CLogin::SetSendStatisticsSink([](int a, int b, const std::string&) { SentNow().push_back(a * 100 + b); });
    m_login->OpenUI();
    Servers({{3, 7}});
    m_set->OpenServerSelection();
    m_set->ServerSelect().GoToGameServer();
    // The sinks are taken out before the checks, so a failed check cannot leave them installed for
    // later tests.
    Dax::CLogin::SetStatisticsSink(nullptr);
    Dax::CLogin::SetSendStatisticsSink(nullptr);
    EXPECT_EQ(m_events.names, (std::vector<std::string>{CConectGameServer::EventName}));
    EXPECT_EQ(SentNow(), (std::vector<int>{884}));
    // 884 must be in the direct list only; sent both ways, the same entry would be recorded twice.
    EXPECT_EQ(std::find(Queued().begin(), Queued().end(), 884), Queued().end());
    EXPECT_NE(std::find(Queued().begin(), Queued().end(), 883), Queued().end());
}

} // namespace
