// The login module's start-up from its configuration file and its end with
// the login world.

#include "LoginFixture.h"

#include "Engine/AudioEngine.h"
#include "fixtures/PlistWriter.h"

using namespace logintest;

namespace {

class LoginStartup : public LoginTest
{
protected:
    void SetUp() override
    {
        LoginTest::SetUp();
        engine::AudioEngine::getInstance()->stopBackgroundMusic();
    }
};

TEST_F(LoginStartup, ConfigurationGivesTheLoginServerAndTheWindowOpens)
{
    fixtures::PlistWriter plist;
    plist.Section("config").SetString("LoginServerIP", "login.example").SetInteger("LoginServerPort", 12345);
    saveText("Config/database/loginConfig.xml", plist.Xml());
    EXPECT_TRUE(m_login->Initialize("1.0"));
    EXPECT_EQ(m_login->m_loginServerIp, "login.example");
    EXPECT_EQ(m_login->m_loginServerPort, 12345);
    EXPECT_EQ(m_windows.calls, (std::vector<std::string>{"openAccount"}));
}

TEST_F(LoginStartup, TheLoginMusicEndsWithTheLogin)
{
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    audio->playBackgroundMusic("music/login.mp3", true);
    delete m_login;
    m_login = nullptr;
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
}

} // namespace
