// The account window: what it shows when built, which widgets it cannot do without,
// the remembered account in the stored settings ("passwrd" never holds a password)
// and the input area's motion with the keyboard.

#include "Engine/Log.h"
#include "LoginWindowsFixture.h"
#include "Logic/Login/CAccountUI.h"
#include "SDK/core/CLog.h"

namespace {

using logintest::Text;

// Builds the account window on the test layout and reads back its widgets, the stored settings and
// the log. A test starts with a CAccountUI that has its hooks but no window; Build() makes the
// window, after which the test calls the input handlers directly or taps through the registry. The
// hooks write into m_enters and m_remembered, and these two show what the window reports to its
// owner. A test that wants another layout calls WriteAssets before Build().
class AccountWindowTest : public logintest::LoginWindowsTest
{
protected:
    void SetUp() override
    {
        // The base comes first: the registry, the text table and the settings cache have to exist
        // before Build() is called.
        LoginWindowsTest::SetUp();
        m_ui.reset(new Dax::CAccountUI());
        Dax::CAccountUI::Hooks hooks;
        hooks.enter = [this](Dax::CWidget*) { ++m_enters; };
        hooks.rememberChanged = [this](bool r) { m_remembered.push_back(r); };
        // The account that gets saved comes from this hook and not from the edit box: the password
        // test types "typed_account" and still finds "player_01" in the store.
        hooks.accountName = [] { return std::string("player_01"); };
        m_ui->SetHooks(hooks);
    }
    void TearDown() override
    {
        // The window goes while the registry, the texts and the store are still there; the base
        // teardown takes them away.
        m_ui.reset();
        LoginWindowsTest::TearDown();
    }
    bool Build() { return m_ui->_InitAccountUI(Dax::CAccountUI::kLayout, "1.2.3"); }
    template <class T>
    T* Find(const char* name) const
    {
        // Without a form the result is null, and so it is when the child of that name has another
        // type than T.
        Dax::CWidgetForm* form = m_ui->GetForm();
        return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
    }

    int m_enters = 0;
    // One entry for each rememberChanged call, in order, so a test sees the number of reports as
    // well as their values.
    std::vector<bool> m_remembered;
    std::unique_ptr<Dax::CAccountUI> m_ui;
};

TEST_F(AccountWindowTest, BuiltWindowWaitsForTheServerList)
{
    ASSERT_TRUE(Build());
    ASSERT_EQ(Window("widget_loginUI"), m_ui->GetForm());
    EXPECT_EQ(Find<Dax::CStaticText>("static_txt_dangqianbanben")->GetText(), Text(106620035) + "1.2.3");
    EXPECT_EQ(m_ui->GetStatusText()->GetText(), Text(106620032));
    EXPECT_TRUE(m_ui->GetStatusText()->isVisible());
    EXPECT_FALSE(m_ui->GetLoginButton()->isVisible());
    EXPECT_FALSE(m_ui->GetLoginButtonDeco()->isVisible());
    EXPECT_FALSE(m_ui->GetInputArea()->isVisible());
    for (const char* hidden : {"form_fuwuqi", "enter_btn_fhdl_u1", "enter_btn_jinruyoux1"})
        EXPECT_FALSE(Find<Dax::CWidget>(hidden)->isVisible()) << hidden;
    EXPECT_EQ(Find<Dax::CStaticText>("static_txt_tsfwq")->GetText(), Text(106620018));
    EXPECT_EQ(Find<Dax::CStaticText>("static_txt1")->GetText(), "选择服务器");
    EXPECT_TRUE(m_ui->GetPasswordEdit()->GetIsHideContent());
    EXPECT_FALSE(m_ui->GetAccountEdit()->GetIsHideContent());
    EXPECT_EQ(m_ui->GetPasswordEdit()->GetMaxTextNum(), 20u);
    EXPECT_EQ(m_ui->GetAccountEdit()->GetMaxTextNum(), 120u);

    // A freshly built window hides this button, so it is shown before the tap; the count of 1
    // proves that one tap reaches the enter hook once.
    m_ui->GetLoginButton()->setVisible(true);
    ASSERT_TRUE(Tap(m_ui->GetLoginButton()));
    EXPECT_EQ(m_enters, 1);
}

TEST_F(AccountWindowTest, MissingRequiredWidgetBuildsNothing)
{
    // The options are new in each round, so exactly one widget is absent at a time and a failure
    // points at that widget.
    for (const char* missing : {"loginButton", "enter_frame_anniuhuawen1", "staticEditBox", "registerButton",
                                "accountEdit", "passwrdEdit", "memoryCheckbox", "form_shuruqu"}) {
        uiw::LoginLayoutOptions options;
        options.without.insert(missing);
        WriteAssets(options);
        EXPECT_FALSE(Build()) << missing;
        // A refused build leaves neither the built state nor a registered window behind, and the
        // same object can try again in the next round.
        EXPECT_FALSE(m_ui->IsBuilt()) << missing;
        EXPECT_EQ(Window("widget_loginUI"), nullptr) << missing;
    }
    EXPECT_FALSE(m_ui->_InitAccountUI(nullptr, "1"));
    // Optional widgets may go.
    uiw::LoginLayoutOptions options;
    // All five go at once. The first is the version line that the test above reads, so Build() has
    // to cope without a place to write the version.
    options.without = {"static_txt_dangqianbanben", "flip_area2", "enter_backdrop_shuruzhanghao1", "enter_frame_sc1",
                       "static_txt_sjjr"};
    WriteAssets(options);
    EXPECT_TRUE(Build());
}

// A layout without a widget the window needs leaves it inert with one log line that
// names the widget, so a broken asset can be told from a login that never started.
TEST_F(AccountWindowTest, MissingRequiredWidgetLeavesOneLineNamingIt)
{
    for (const char* missing : {"loginButton", "enter_frame_anniuhuawen1", "staticEditBox", "registerButton",
                                "accountEdit", "passwrdEdit", "memoryCheckbox", "form_shuruqu"}) {
        uiw::LoginLayoutOptions options;
        options.without.insert(missing);
        WriteAssets(options);
        // Cleared after the assets are written, so the count below covers only what Build() logs.
        engine::Log::clearEntries();
        ASSERT_FALSE(Build()) << missing;
        int naming = 0;
        for (const auto& entry : engine::Log::entries()) {
            if (entry.text.find(missing) != std::string::npos)
                ++naming;
        }
        // Entries are counted, not occurrences: a line that names the widget twice still counts as
        // one. Silence (0) and a repeated report (2) both fail.
        EXPECT_EQ(naming, 1) << missing;
    }
    // A complete layout says nothing of missing widgets.
    WriteAssets();
    engine::Log::clearEntries();
    ASSERT_TRUE(Build());
    for (const auto& entry : engine::Log::entries())
        EXPECT_EQ(entry.text.find("missing"), std::string::npos) << entry.text;
}

TEST_F(AccountWindowTest, PasswrdHoldsThePlaceholderOrNullNeverTheTypedPassword)
{
    // Cleared before anything is typed, so the scan at the end covers building, typing and all
    // four saves.
    engine::Log::clearEntries();
    ASSERT_TRUE(Build());
    const std::string typed = "Secret_991";
    // The password is put into the edit box and also passed to the input handler, so it is present
    // on both ways by which it could reach the store or the log.
    m_ui->GetPasswordEdit()->SetText(typed);
    m_ui->OnPasswordInput(typed);
    m_ui->GetAccountEdit()->SetText("typed_account");
    m_ui->OnAccountInput("typed_account");
    // "passwrd" depends on both flags, "memory" on the box alone. With the box on and the
    // connection failed, the save gets false: "passwrd" becomes "null" while "memory" stays 1.
    struct Case {
        bool remember;     // the remember box
        bool connected;    // the game server was reached (else it failed)
        const char* passwrd;
        int memory;
    } cases[] = {{true, true, Dax::CAccountUI::kPasswordHolder, 1},
                 {true, false, "null", 1},
                 {false, true, "null", 0},
                 {false, false, "null", 0}};
    for (const Case& c : cases) {
        m_ui->SetRemember(c.remember);
        // The login flow saves with the remember state after a connection, with false after a failure.
        m_ui->OnMemoryAccountAndPassword(c.connected ? c.remember : false);
        CUserDefaultManager* store = CUserDefaultManager::GetInstance();
        EXPECT_EQ(store->getStringForKey("passwrd", ""), c.passwrd);
        // The fallback -1 is no expected value, so a key that was never written fails here instead
        // of passing as 0.
        EXPECT_EQ(store->getIntegerForKey("memory", -1), c.memory);
        EXPECT_EQ(store->getStringForKey("account", ""), "player_01");
    }
    const std::string holder = Dax::CAccountUI::kPasswordHolder;
    // The placeholder is six characters long and has digits only, so it cannot equal the typed
    // password, which has letters.
    EXPECT_EQ(holder.size(), 6u);
    EXPECT_EQ(holder.find_first_not_of("0123456789"), std::string::npos);
    for (const auto& entry : engine::Log::entries())
        EXPECT_EQ(entry.text.find(typed), std::string::npos) << entry.text;
}

TEST_F(AccountWindowTest, MemoryIsReadAtBuildAndTheBoxTogglesIt)
{
    // The values tell "greater than zero" from "not zero": 5 reads as on, but -3 reads as off.
    struct Case {
        int stored;
        bool remember;
    } cases[] = {{1, true}, {0, false}, {5, true}, {-3, false}};
    for (const Case& c : cases) {
        CUserDefaultManager::GetInstance()->setIntegerForKey("memory", c.stored);
        m_remembered.clear();
        // In the first round nothing is built yet, so closing has to accept that too. In later
        // rounds it makes Build() read the new stored value.
        m_ui->CLoseAccUI();
        ASSERT_TRUE(Build());
        EXPECT_EQ(m_ui->GetRemember(), c.remember) << c.stored;
        // Building reports the state it has read exactly once, also when that state is off.
        ASSERT_EQ(m_remembered, std::vector<bool>{c.remember});
    }
    // The last round stored -3 and left the box off with one false recorded. Two toggles add true
    // and then false, which gives the three entries below.
    m_ui->OnMermoryPassword(nullptr);
    EXPECT_TRUE(m_ui->GetRemember());
    m_ui->OnMermoryPassword(nullptr);
    EXPECT_FALSE(m_ui->GetRemember());
    EXPECT_EQ(m_remembered, (std::vector<bool>{false, true, false}));
}

TEST_F(AccountWindowTest, InputAreaRisesWithTheKeyboardAndComesBack)
{
    ASSERT_TRUE(Build());
    Dax::CWidgetForm* area = m_ui->GetInputArea();
    // Kept by value, because the area itself moves and the end position is compared with this one.
    const engine::Vec2 start = area->getPosition();
    m_ui->OnPassWordBeginInput(nullptr);
    advance(300);
    EXPECT_FLOAT_EQ(area->getPositionX(), start.x);
    // The lift is 60 layout pixels, converted to physical units as the window's own coordinates
    // are; x stays as it was.
    EXPECT_FLOAT_EQ(area->getPositionY(), start.y + PixelToPhysical(60));
    m_ui->OnPassWordEndInput(nullptr);
    advance(300);
    EXPECT_FLOAT_EQ(area->getPositionY(), start.y);
}

TEST_F(AccountWindowTest, TypingHidesTheStatusLine)
{
    ASSERT_TRUE(Build());
    m_ui->OnAccountInput("a");
    EXPECT_FALSE(m_ui->GetStatusText()->isVisible());
    // Shown again by hand, so that the password handler is checked on its own and not on what the
    // account handler has hidden.
    m_ui->GetStatusText()->setVisible(true);
    m_ui->OnPasswordInput("b");
    EXPECT_FALSE(m_ui->GetStatusText()->isVisible());
}

TEST_F(AccountWindowTest, ClosingRemovesTheWindow)
{
    ASSERT_TRUE(Build());
    m_ui->CLoseAccUI();
    EXPECT_EQ(Window("widget_loginUI"), nullptr);
    EXPECT_FALSE(m_ui->IsBuilt());
    // After closing, the getters return null instead of pointers to removed widgets, and the last
    // line shows that the same object can build again.
    EXPECT_EQ(m_ui->GetLoginButton(), nullptr);
    EXPECT_EQ(m_ui->GetStatusText(), nullptr);
    EXPECT_TRUE(Build());
}

} // namespace
