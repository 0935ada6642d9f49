/*
 * Checks the settings object: its client and server switch words, the music and sound they
 * control, the scale and file paths it yields, and the list of exchangeable UI files. The Settings
 * fixture holds a settings object beside a store and catches what would be sent to the server, so
 * one change can be followed into the word, the store and the request. Tests reach the object
 * directly, through DataInit, or through a game-world message. Several things it touches are
 * shared by the whole process, such as the send hook, the alert history and the button sound flag,
 * so tests put them back.
 */
#include "KernelFixture.h"

#include "SDK/gui/CButton.h"

#include "Config/UserDefaultManager.h"
#include "Logic/Setting/CExchangeFileMgr.h"
#include "World/CGameWorld.h"

using namespace kerneltest;
using Dax::CSystemSetting;

namespace {

// A settings object with the stored-settings cache and a sender that records
// what would go to the game server.
class Settings : public KernelTest {
protected:
    void SetUp() override
    {
        KernelTest::SetUp();
        // The settings object is not handed the store, yet its saved words are read back from
        // here, so the store is created first and in TearDown goes last.
        m_store.reset(new CUserDefaultManager());
        m_settings.reset(new CSystemSetting());
        Dax::SetSendToServerHook([this](const char* data, unsigned int length) {
            // Built from pointer and length because the packed integers contain zero bytes, at
            // which a plain C string would end.
            m_sent.emplace_back(data, length);
            return 0;
        });
    }
    void TearDown() override
    {
        // The hook captures this fixture, so it goes first; a request sent later would otherwise
        // be written into a fixture that no longer exists.
        Dax::SetSendToServerHook(nullptr);
        m_settings.reset();
        m_store.reset();
        KernelTest::TearDown();
    }
    // The exact bytes a report must have: the number 125202, the client word, then the server
    // word. Comparing whole strings catches a wrong order or length as well as a wrong value.
    static std::string Request(unsigned client, unsigned server)
    {
        Dax::CDataBuff b;
        b.PushInt(125202);
        b.PushInt(static_cast<int>(client));
        b.PushInt(static_cast<int>(server));
        return std::string(b.GetData(), static_cast<size_t>(b.GetLength()));
    }

    std::unique_ptr<CUserDefaultManager> m_store;
    std::unique_ptr<CSystemSetting> m_settings;
    std::vector<std::string> m_sent;
};

TEST_F(Settings, SavaDataReportsAndStoresBothWords)
{
    m_settings->setClientValue(Dax::CLIENT_SWITCH_1024, true);
    m_settings->setClientValue(Dax::CLIENT_HIDE_NAME, true);
    m_settings->setServerValue(Dax::SERVER_SWITCH_4, true);
    m_settings->SavaData();
    ASSERT_EQ(m_sent.size(), 1u);
    EXPECT_EQ(m_sent[0], Request(1026, 4));
    // Switches 1024 and 2 add up to 1026. The default of -5 is returned only for a missing key, so
    // it cannot be mistaken for a stored word.
    EXPECT_EQ(m_store->getIntegerForKey("ClientSetting", -5), 1026);
    EXPECT_EQ(m_store->getIntegerForKey("ServerSetting", -5), 4);
    // Written through to the engine's store.
    EXPECT_EQ(engine::Settings::getInstance()->getIntegerForKey("ClientSetting", -5), 1026);
}

struct DataInitCase {
    const char* name;
    unsigned heldClient, heldServer;
    bool locked;
    int client, server;
    // Requests expected, 0 or 1. It also decides the expected store: with 0 the key must still be
    // missing, so reading it yields the default -7.
    size_t sent;
    unsigned wordAfter;
    bool musicStarts;  // switch 8 clear after the call and the switches re-applied
};

class DataInit : public Settings, public ::testing::WithParamInterface<DataInitCase> {};

TEST_P(DataInit, TakesChangedWordsUnlessLocked)
{
    const DataInitCase& c = GetParam();
    // Visits all 15 client switches, 1 to 16384, and clears those not in heldClient, so the word
    // held before the call is exactly the one in the case. The server loop does the same for its
    // four switches.
    for (unsigned bit = 1; bit <= 16384; bit <<= 1)
        m_settings->setClientValue(static_cast<Dax::CLIENT_VALUE>(bit), (c.heldClient & bit) != 0);
    for (unsigned bit = 1; bit <= 8; bit <<= 1)
        m_settings->setServerValue(static_cast<Dax::SERVER_VALUE>(bit), (c.heldServer & bit) != 0);
    m_settings->setLocked(c.locked);
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    // Clearing switch 8 in the loop above can itself start the login music. It is silenced here so
    // that music heard afterwards can only come from DataInit.
    audio->stopBackgroundMusic();
    m_settings->DataInit(c.client, c.server);
    EXPECT_EQ(m_sent.size(), c.sent);
    EXPECT_EQ(m_settings->GetClientWord(), c.wordAfter);
    // Stored only with a change; the re-application runs unless locked, changed or not.
    EXPECT_EQ(m_store->getIntegerForKey("ClientSetting", -7), c.sent ? static_cast<int>(c.wordAfter) : -7);
    EXPECT_EQ(audio->isBackgroundMusicPlaying(), c.musicStarts);
    // The sound paths are formed on every call, the lock notwithstanding.
    EXPECT_NE(std::string(m_settings->GetAudioPath(Dax::AUDIO_DROP)).find("music/other/diaoluo.mp3.bt"),
              std::string::npos);
}

// SameWords holds 8|256 = 264 and receives 264, so nothing is sent, and switch 8 keeps the music
// off. NewServerWord keeps client word 4, but the server word goes from 0 to 1, which is enough
// for one request. LockedKeepsWords receives 64 and 8, yet the word stays 1, nothing is sent and
// no music starts.
INSTANTIATE_TEST_SUITE_P(Words, DataInit,
                         ::testing::Values(DataInitCase{"FirstStartWithZeros", 0, 0, false, 0, 0, 0, 0, true},
                                           DataInitCase{"SameWords", 8 | 256, 2, false, 8 | 256, 2, 0, 8 | 256, false},
                                           DataInitCase{"SameWordsMusicOn", 256, 2, false, 256, 2, 0, 256, true},
                                           DataInitCase{"NewClientWord", 0, 0, false, 8 | 16, 0, 1, 8 | 16, false},
                                           DataInitCase{"NewServerWord", 4, 0, false, 4, 1, 1, 4, true},
                                           DataInitCase{"LockedKeepsWords", 1, 0, true, 64, 8, 0, 1, false}),
                         [](const ::testing::TestParamInfo<DataInitCase>& info) { return std::string(info.param.name); });

TEST_F(Settings, ServerMessageUpdatesTheWordsThroughTheGameWorld)
{
    Dax::CGameWorld* world = Dax::CGameWorld::CreateWithoutStart();
    ASSERT_NE(world, nullptr);
    Dax::CDataBuff payload;
    // The client word comes first, 2048|1 = 2049, then the server word 8. The request expected
    // below repeats the two in the same order.
    payload.PushInt(2048 | 1);
    payload.PushInt(8);
    world->MessageProc(125101, payload.GetData(), static_cast<unsigned>(payload.GetLength()));
    EXPECT_TRUE(m_settings->getClientValue(Dax::CLIENT_NO_EQUIP_PROMPT));
    EXPECT_TRUE(m_settings->getClientValue(Dax::CLIENT_HIDE_PLAYER));
    EXPECT_TRUE(m_settings->getServerValue(Dax::SERVER_SWITCH_8));
    ASSERT_EQ(m_sent.size(), 1u);
    EXPECT_EQ(m_sent[0], Request(2049, 8));
    EXPECT_EQ(m_store->getIntegerForKey("ServerSetting", -1), 8);

    // A short message changes nothing.
    world->MessageProc(125101, payload.GetData(), 4);
    // Four bytes carry the first integer and nothing of the second, so the count stays at the one
    // request made before.
    EXPECT_EQ(m_sent.size(), 1u);
    // Destroy does not free the object, so the delete must follow it.
    world->Destroy();
    delete world;
}

// A second object shows the box and still becomes the instance.
TEST_F(Settings, ASecondObjectReportsAndBecomesTheInstance)
{
    // The history is shared by the process, so it is emptied first and the count of 1 below covers
    // this construction alone.
    engine::Alert::clearHistory();
    std::unique_ptr<CSystemSetting> second(new CSystemSetting());
    const auto boxes = engine::Alert::history();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Assert error");
    // The text is checked only up to "line:", so the number after it may move when the source is
    // edited.
    EXPECT_NE(boxes[0].text.find("CSystemSetting.cpp function:CSystemSetting line:"), std::string::npos)
        << boxes[0].text;
    EXPECT_EQ(CSystemSetting::GetInstance(), second.get());
    engine::Alert::clearHistory();
}

TEST_F(Settings, SwitchBitsAndMasks)
{
    m_settings->setClientValue(Dax::CLIENT_HIDE_NAME, true);
    // A mask of several switches is true if any of them is set: the word is 2, and 2 & 3 is not
    // zero. Once switch 2 is cleared, the same mask gives false.
    EXPECT_TRUE(m_settings->getClientValue(static_cast<Dax::CLIENT_VALUE>(3)));
    EXPECT_FALSE(m_settings->getClientValue(Dax::CLIENT_HIDE_PLAYER));
    m_settings->setClientValue(Dax::CLIENT_HIDE_NAME, false);
    EXPECT_FALSE(m_settings->getClientValue(static_cast<Dax::CLIENT_VALUE>(3)));
    EXPECT_EQ(m_settings->GetClientWord(), 0u);
}

TEST_F(Settings, MusicSwitchStopsAndStartsTheLoginMusic)
{
    // The login music is played from a formed path, so the paths must exist before the switch is
    // touched.
    m_settings->InitAudioPath();
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    m_settings->setClientValue(Dax::CLIENT_MUSIC_OFF, false);
    ASSERT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(audio->getBackgroundMusic(), m_settings->GetAudioPath(Dax::AUDIO_LOGIN_MUSIC));
    EXPECT_TRUE(audio->isBackgroundMusicLooping());

    // Music already playing is left as it is.
    audio->playBackgroundMusic("other.mp3", false);
    // A restart that did not ask whether something is playing would replace other.mp3 with the
    // login music.
    m_settings->setClientValue(Dax::CLIENT_MUSIC_OFF, false);
    EXPECT_EQ(audio->getBackgroundMusic(), "other.mp3");

    m_settings->setClientValue(Dax::CLIENT_MUSIC_OFF, true);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    // Re-applying the stored words keeps it off.
    m_settings->DataInit(static_cast<int>(m_settings->GetClientWord()), 0);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    // The switch is also checked inside PlayLoginMusic, so a direct call stays silent too.
    m_settings->PlayLoginMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
}

TEST_F(Settings, SoundSwitchSilencesButtons)
{
    // The flag is a static member shared by all buttons, so its old value is kept and put back for
    // later tests.
    const bool before = Dax::CButton::m_bPlayAudio;
    m_settings->setClientValue(Dax::CLIENT_SOUND_OFF, true);
    EXPECT_FALSE(Dax::CButton::m_bPlayAudio);
    m_settings->setClientValue(Dax::CLIENT_SOUND_OFF, false);
    EXPECT_TRUE(Dax::CButton::m_bPlayAudio);
    m_settings->DataInit(Dax::CLIENT_SOUND_OFF, 0);
    EXPECT_FALSE(Dax::CButton::m_bPlayAudio) << "the stored word is applied";
    Dax::CButton::m_bPlayAudio = before;
}

TEST_F(Settings, AudioAndSkillSoundPaths)
{
    m_settings->InitAudioPath();
    const std::string drop = m_settings->GetAudioPath(Dax::AUDIO_DROP);
    // The index 11 and AUDIO_DROP must name the same path, so the numbering of the sounds cannot
    // shift unnoticed.
    EXPECT_EQ(std::string(m_settings->GetAudioPath(11)), drop);
    EXPECT_NE(std::string(m_settings->GetAudioPath(Dax::AUDIO_LOGIN_MUSIC)).find("music/bgm/login.mp3.bt"),
              std::string::npos);
    std::string first = m_settings->getSkillSound("1001");
    EXPECT_NE(first.find("music/skill/1001.mp3.bt"), std::string::npos);
    // With the asset root moved, a path formed anew would start with the new folder; getting the
    // first one back shows that the cache answered.
    engine::Files::getInstance()->setAssetRoot(m_root + "/elsewhere");
    EXPECT_EQ(m_settings->getSkillSound("1001"), first) << "formed once, then cached";
}

TEST_F(Settings, AutoBuyAndFlags)
{
    EXPECT_FALSE(m_settings->getAutoBuyItem(5));
    m_settings->setAutoBuyItem(5, true);
    m_settings->setAutoBuyItem(6, false);
    EXPECT_TRUE(m_settings->getAutoBuyItem(5));
    // An item set to false reads the same as one never set, as item 5 did at the start.
    EXPECT_FALSE(m_settings->getAutoBuyItem(6));
    m_settings->ClearAutoBuy();
    EXPECT_FALSE(m_settings->getAutoBuyItem(5));
    EXPECT_TRUE(m_settings->GetFirstShowDownloadUI());
    EXPECT_TRUE(m_settings->getSellNotice());
    EXPECT_FALSE(m_settings->GetHideUpdate());
}

struct ScaleCase {
    float w, h, scale;
};

class Scale : public Settings, public ::testing::WithParamInterface<ScaleCase> {};

// The scale is the smaller of width/960 and height/640. For 960 x 576 the ratios are 1.0 and 0.9,
// giving 0.9; for 1136 x 640 they are about 1.18 and 1.0, giving 1.0.
TEST_P(Scale, SmallerOfTheTwoRatios)
{
    // Must be asked before the resolution is set, as the folder changes with that call. Afterwards
    // it is 960X640 for each size in the suite, 1024 x 768 included.
    EXPECT_EQ(Dax::ConvertUIFile("ui/options.ui"), "ui/1024X768/options.ui");
    m_settings->setResolutionSize(engine::Size(GetParam().w, GetParam().h));
    EXPECT_FLOAT_EQ(m_settings->GetScale(), GetParam().scale);
    EXPECT_EQ(Dax::ConvertUIFile("ui/options.ui"), "ui/960X640/options.ui");
    EXPECT_EQ(Dax::ConvertUIFile("ui/sub/a.ui"), "ui/960X640/sub/a.ui");
    // A path without a slash has nothing after its first folder, so the result is the bare
    // resolution folder.
    EXPECT_EQ(Dax::ConvertUIFile("options.ui"), "ui/960X640");
    // A width of zero is ignored; taken as a ratio it would be the smaller one and bring the scale
    // to 0.
    m_settings->SetScale(0, 640);
    EXPECT_FLOAT_EQ(m_settings->GetScale(), GetParam().scale);
}

INSTANTIATE_TEST_SUITE_P(Sizes, Scale,
                         ::testing::Values(ScaleCase{960, 576, 0.9f}, ScaleCase{1024, 768, 1024.0f / 960.0f},
                                           ScaleCase{1136, 640, 1.0f}, ScaleCase{1024.8f, 576, 0.9f}));

class ExchangeList : public KernelTest {
protected:
    // Writes the list before Init reads it and uses a new manager each time, so no names carry
    // over from one call to the next.
    bool Listed(const std::string& list, const std::string& path)
    {
        WriteText(Asset("Config/database/exchange_ui_file.csv"), list);
        Dax::CExchangeFileMgr manager;
        manager.Init();
        return manager.IsExchangeFile(path);
    }
};

TEST_F(ExchangeList, NamesAfterUiFolder)
{
    EXPECT_TRUE(Listed("options.ui\r\nbag.ui\r\n", "ui/options.ui"));
    EXPECT_TRUE(Listed("options.ui\r\nbag.ui", "ui/bag.ui"));
    // The name compared is everything after "ui/", here "960X640/options.ui", which is not in the
    // list. Paths must therefore be looked up before the resolution folder is put in.
    EXPECT_FALSE(Listed("options.ui\nbag.ui", "ui/960X640/options.ui"));
    EXPECT_FALSE(Listed("options.ui\nbag.ui", "options.ui"));
    // An empty line lists the empty name, which every path outside "ui/" has.
    EXPECT_TRUE(Listed("options.ui\n\nbag.ui", "layouts/x.ui"));
    // Three bytes or fewer: the list stays empty.
    EXPECT_FALSE(Listed("a\n\n", "layouts/x.ui"));
}

}  // namespace
