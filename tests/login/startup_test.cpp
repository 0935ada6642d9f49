// The login module's start-up from its configuration file and its end with
// the login world.

#include "LoginFixture.h"

#include "Engine/AudioEngine.h"
#include "Engine/Log.h"
#include "fixtures/PlistWriter.h"

using namespace logintest;

namespace {

class LoginStartup : public LoginTest
{
protected:
    void SetUp() override
    {
        LoginTest::SetUp();
        // The audio engine is one object for the whole process. Music left playing by an earlier
        // test would look like login music started by Initialize.
        engine::AudioEngine::getInstance()->stopBackgroundMusic();
    }
};

TEST_F(LoginStartup, ConfigurationGivesTheLoginServerAndTheWindowOpens)
{
    fixtures::PlistWriter plist;
    plist.Section("config").SetString("LoginServerIP", "login.example").SetInteger("LoginServerPort", 12345);
    // The file has to be in place before Initialize, which reads it.
    saveText("Config/database/loginConfig.xml", plist.Xml());
    EXPECT_TRUE(m_login->Initialize("1.0"));
    EXPECT_EQ(m_login->m_loginServerIp, "login.example");
    EXPECT_EQ(m_login->m_loginServerPort, 12345);
    EXPECT_EQ(m_windows.calls, (std::vector<std::string>{"openAccount"}));
}

bool EngineLogged(const std::string& text)
{
    // Compares whole texts, not parts, among the entries logged since the last clearEntries.
    for (const engine::Log::Entry& e : engine::Log::entries())
        if (e.text == text)
            return true;
    return false;
}

// The configuration file as Initialize finds it, and how far the start-up goes.
struct ConfigCase
{
    const char* name;
    bool present;      // the file exists
    const char* text;  // its content (null: a dictionary with the "config" section)
    bool result;
    size_t boxes;      // damaged-installation boxes asked for
    bool window;       // the account window opened and the login music started
    const char* engineLine; // a line the engine log must hold (null: none)
};

// GoogleTest prints a parameter through this operator, so a failing case shows its name instead of
// raw bytes.
std::ostream& operator<<(std::ostream& out, const ConfigCase& c) { return out << c.name; }

class LoginConfigFile : public LoginStartup, public ::testing::WithParamInterface<ConfigCase>
{
};

TEST_P(LoginConfigFile, DecidesHowFarTheStartGoes)
{
    const ConfigCase& c = GetParam();
    // For the missing case nothing is written, so Initialize finds no file.
    if (c.present) {
        fixtures::PlistWriter plist;
        plist.Section("config").SetString("LoginServerIP", "login.example").SetInteger("LoginServerPort", 12345);
        saveText("Config/database/loginConfig.xml", c.text ? std::string(c.text) : plist.Xml());
    }
    // Cleared so that the expected line can come only from this start.
    engine::Log::clearEntries();
    EXPECT_EQ(m_login->Initialize("1.0"), c.result);
    // Each box shows up as one true, so zero boxes means an empty list. A missing file asks for
    // one box, while a file that is no dictionary fails without any.
    EXPECT_EQ(Breaks(), std::vector<bool>(c.boxes, true));
    EXPECT_EQ(m_windows.calls, c.window ? std::vector<std::string>{"openAccount"} : std::vector<std::string>());
    EXPECT_EQ(engine::AudioEngine::getInstance()->isBackgroundMusicPlaying(), c.window);
    if (c.engineLine) {
        EXPECT_TRUE(EngineLogged(c.engineLine)) << c.engineLine;
    }
    // The version is set even when the start fails.
    EXPECT_EQ(m_login->GetVersion(), "1.0");
}

INSTANTIATE_TEST_SUITE_P(
    Files, LoginConfigFile,
    ::testing::Values(ConfigCase{"read", true, nullptr, true, 0, true, nullptr},
                      // The damaged installation ends the client: no window, no music.
                      ConfigCase{"missing", false, nullptr, false, 1, false, "找不到配置服务器列表地址文件"},
                      ConfigCase{"not a dictionary", true, "no plist here", false, 0, false, nullptr}),
    [](const ::testing::TestParamInfo<ConfigCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in a test name, so "not a
        // dictionary" becomes "not_a_dictionary".
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == ' ')
                ch = '_';
        return name;
    });

TEST_F(LoginStartup, MissingKeysTakeTheDefaultsAndSaySoInTheEngineLog)
{
    fixtures::PlistWriter plist;
    // The section exists but has neither of the two keys; this is what makes the defaults apply.
    plist.Section("config").SetString("PlatformAgent", "agent");
    saveText("Config/database/loginConfig.xml", plist.Xml());
    // Values that differ from the defaults, so the checks prove that Initialize wrote both
    // members.
    m_login->m_loginServerIp = "before";
    m_login->m_loginServerPort = 1;
    engine::Log::clearEntries();
    EXPECT_TRUE(m_login->Initialize("1.0"));
    EXPECT_EQ(m_login->m_loginServerIp, "127.0.0.1");
    EXPECT_EQ(m_login->m_loginServerPort, 12000);
    EXPECT_TRUE(EngineLogged("没有配置登录服务器地址"));
    EXPECT_TRUE(EngineLogged("没有设置登录服务器的端口号"));
}

TEST_F(LoginStartup, AFileWithoutSectionsKeepsAddressAndPort)
{
    // Unlike a section that lacks the keys, a dictionary without sections leaves both members as
    // they were, and neither of the two default messages is logged.
    saveText("Config/database/loginConfig.xml", fixtures::PlistWriter().Xml());
    m_login->m_loginServerIp = "before";
    m_login->m_loginServerPort = 1;
    engine::Log::clearEntries();
    EXPECT_TRUE(m_login->Initialize("1.0"));
    EXPECT_EQ(m_login->m_loginServerIp, "before");
    EXPECT_EQ(m_login->m_loginServerPort, 1);
    EXPECT_FALSE(EngineLogged("没有配置登录服务器地址"));
    EXPECT_FALSE(EngineLogged("没有设置登录服务器的端口号"));
}

TEST_F(LoginStartup, NameListsSkipEmptyNamesAndAMissingSectionIsEmpty)
{
    fixtures::PlistWriter names;
    // Splitting at the commas gives five parts, three of them empty, so two names remain.
    names.Section("0").SetString("name", ",赵,,钱,");
    names.Section("1").SetString("name", "云");
    // Section "2" has no "name" key, so its list must end up empty and lose the entry put in
    // below.
    names.Section("2").SetString("other", "月");
    saveText("Config/database/randname.xml", names.Xml());
    m_login->m_randNames[2].push_back("left from before");
    m_login->LoadConfig();
    EXPECT_EQ(m_login->m_randNames[0], (std::vector<std::string>{"赵", "钱"}));
    EXPECT_EQ(m_login->m_randNames[1], (std::vector<std::string>{"云"}));
    EXPECT_TRUE(m_login->m_randNames[2].empty());
    // A second read replaces the lists.
    m_login->LoadConfig();
    // Appending instead of replacing would give four names here.
    EXPECT_EQ(m_login->m_randNames[0].size(), 2u);
    // A null path and a missing file both give an empty string.
    EXPECT_EQ(Dax::CLogin::LoadConfigRandName(nullptr, 0), "");
    EXPECT_EQ(Dax::CLogin::LoadConfigRandName("Config/database/none.xml", 0), "");
}

TEST_F(LoginStartup, ASecondLoginModuleReportsAndTakesOver)
{
    // Only the difference counts, as boxes may have been counted before this test.
    const size_t before = assertBoxes();
    // The fixture's own module is still alive. The constructor of the second reports this with one
    // box and makes itself the instance.
    Dax::CLogin* second = new Dax::CLogin();
    EXPECT_EQ(assertBoxes(), before + 1);
    EXPECT_EQ(Dax::CLogin::GetInstance(), second);
    delete second;
}

TEST_F(LoginStartup, TheLoginMusicEndsWithTheLogin)
{
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    audio->playBackgroundMusic("music/login.mp3", true);
    delete m_login;
    // Set to null so that nothing after this point uses or deletes the module again.
    m_login = nullptr;
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
}

} // namespace
