// The options panel's switches: the boxes show the words, a tap changes its own
// switch at once, the words go to the server and the store only when the panel goes,
// and server words that arrive while it is open are kept out.

#include "SettingsPanelFixture.h"

#include "Engine/AudioEngine.h"
#include "Engine/Settings.h"
#include "Engine/SpriteFrameCache.h"

using namespace settingstest;
using Dax::CSystemSetting;

namespace {

// Checks the sound switch in both directions of meaning: the bit says "music off", so a ticked box
// means silence and unticking it has to start playback. The panel is destroyed last because only
// its destruction sends the words.
TEST_F(SettingsPanelTest, MusicBoxShowsTheSwitchAndUntickingStartsTheMapMusic)
{
    // Set before Open, because the boxes take their ticks from the words as they stand when the
    // panel is built.
    Words(Dax::CLIENT_MUSIC_OFF, 0);
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    // Without this the later check for playing music would prove nothing, since a track left
    // running would pass it too.
    ASSERT_FALSE(audio->isBackgroundMusicPlaying());
    Open();
    Dax::CCheckbox* music = Box("currency_checkbox_grid11");
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->GetIsSelected());
    ASSERT_NE(Box("currency_checkbox_grid12"), nullptr);
    EXPECT_FALSE(Box("currency_checkbox_grid12")->GetIsSelected());

    ASSERT_TRUE(Tap(music));
    EXPECT_FALSE(music->GetIsSelected());
    EXPECT_FALSE(m_settings->getClientValue(Dax::CLIENT_MUSIC_OFF));
    ASSERT_TRUE(audio->isBackgroundMusicPlaying()) << "unticking plays at once";
    EXPECT_EQ(audio->getBackgroundMusic(), m_settings->GetAudioPath(Dax::AUDIO_MAP_MUSIC));
    EXPECT_TRUE(audio->isBackgroundMusicLooping());
    // The tap has already changed the word and the audio here, so an empty list shows that the
    // report does not hang on the tap.
    EXPECT_TRUE(m_sent.empty()) << "nothing is reported while the panel is open";

    m_panel.reset();
    ASSERT_EQ(m_sent.size(), 1u);
    // The bit for this box is 8 and was the only one set, so clearing it leaves 8 & ~8 = 0 in the
    // client word.
    EXPECT_EQ(m_sent[0], WordsRequest(0, 0));
}

// No box is tapped, so what is sent and stored must be exactly what was set up. This shows that
// the panel reports on closing without asking whether anything changed, and that it gives back the
// lock, the form and the picture sheet.
TEST_F(SettingsPanelTest, ClosingUntouchedReportsAndStoresBothWords)
{
    // Client word 2 | 1024 = 1026 ticks grid13 and grid111; server word 4 ticks grid114. One box
    // is picked per bit below, plus grid112, whose server bit 1 is clear.
    Words(Dax::CLIENT_HIDE_NAME | Dax::CLIENT_SWITCH_1024, Dax::SERVER_SWITCH_4);
    Open();
    EXPECT_TRUE(m_settings->isLocked());
    ASSERT_NE(Box("currency_checkbox_grid13"), nullptr);
    EXPECT_TRUE(Box("currency_checkbox_grid13")->GetIsSelected());
    ASSERT_NE(Box("currency_checkbox_grid111"), nullptr);
    EXPECT_TRUE(Box("currency_checkbox_grid111")->GetIsSelected());
    ASSERT_NE(Box("currency_checkbox_grid114"), nullptr);
    EXPECT_TRUE(Box("currency_checkbox_grid114")->GetIsSelected());
    ASSERT_NE(Box("currency_checkbox_grid112"), nullptr);
    EXPECT_FALSE(Box("currency_checkbox_grid112")->GetIsSelected());
    ASSERT_EQ(m_mgr->getChildren().size(), 1u) << "the form is on screen";
    // Needed as the counterpart of the last check: a frame that was never loaded would also be
    // absent after closing.
    EXPECT_NE(engine::SpriteFrameCache::getInstance()->spriteFrameByName(Dax::CSettingUI::kPictureFrame), nullptr);

    m_panel.reset();
    ASSERT_EQ(m_sent.size(), 1u);
    EXPECT_EQ(m_sent[0], WordsRequest(2 | 1024, 4));
    // The default of -1 tells a key that was never written from a stored word of 0.
    EXPECT_EQ(m_store->getIntegerForKey("ClientSetting", -1), 2 | 1024);
    EXPECT_EQ(m_store->getIntegerForKey("ServerSetting", -1), 4);
    EXPECT_EQ(engine::Settings::getInstance()->getIntegerForKey("ServerSetting", -1), 4) << "saved through";
    EXPECT_FALSE(m_settings->isLocked());
    EXPECT_TRUE(m_mgr->getChildren().empty());
    EXPECT_EQ(engine::SpriteFrameCache::getInstance()->spriteFrameByName(Dax::CSettingUI::kPictureFrame), nullptr)
        << "the panel's sheet goes with it";
}

// Opening the panel locks the settings, so words handed over by DataInit are dropped as a whole
// until the panel is destroyed. The test gives the server different bits from those of the player,
// so that a merge would show as clearly as an overwrite.
TEST_F(SettingsPanelTest, ServerWordsWhileOpenChangeNeitherWordsNorBoxes)
{
    Words(Dax::CLIENT_HIDE_PLAYER, 0);
    Open();
    ASSERT_TRUE(Tap(Box("currency_checkbox_grid15")));
    // What 125101 hands over while the panel is open.
    m_settings->DataInit(Dax::CLIENT_SHAKE_OFF, Dax::SERVER_SWITCH_2);
    // The word was 1 and the tap on grid15 added 32, which makes 33. The refused word would have
    // been 128, or 161 if merged.
    EXPECT_EQ(m_settings->GetClientWord(), unsigned(Dax::CLIENT_HIDE_PLAYER | Dax::CLIENT_HIDE_MONSTER));
    EXPECT_EQ(m_settings->GetServerWord(), 0u);
    EXPECT_TRUE(m_sent.empty());
    // grid14 stands for a bit the refused words lack, grid18 and grid113 for the bits they carry,
    // so a refresh of the boxes in either direction is caught.
    ASSERT_NE(Box("currency_checkbox_grid14"), nullptr);
    EXPECT_TRUE(Box("currency_checkbox_grid14")->GetIsSelected());
    ASSERT_NE(Box("currency_checkbox_grid18"), nullptr);
    EXPECT_FALSE(Box("currency_checkbox_grid18")->GetIsSelected());
    ASSERT_NE(Box("currency_checkbox_grid113"), nullptr);
    EXPECT_FALSE(Box("currency_checkbox_grid113")->GetIsSelected());

    m_panel.reset();
    ASSERT_EQ(m_sent.size(), 1u);
    EXPECT_EQ(m_sent[0], WordsRequest(1 | 32, 0)) << "the words the panel leaves behind";
    // Unlocked again: the next words from the server are taken.
    m_settings->DataInit(Dax::CLIENT_SHAKE_OFF, 0);
    // DataInit replaces the word rather than adding to it: the 33 left by the panel is gone and
    // only the new bit remains.
    EXPECT_EQ(m_settings->GetClientWord(), unsigned(Dax::CLIENT_SHAKE_OFF));
}

// One row per switch box. The server flag picks the word that the bit belongs to, since both words
// use the low bits: grid14 and grid112 both carry 1, one in the client word and one in the server
// word.
struct BoxCase {
    const char* name;
    bool server;
    unsigned bit;
};

// Joins the panel fixture with a parameter, so each row of the table runs as a test of its own
// with a freshly built panel.
class SettingsBoxTest : public SettingsPanelTest, public ::testing::WithParamInterface<BoxCase>
{
};

// Each box governs its own switch and nothing else, both ways.
TEST_P(SettingsBoxTest, TapSetsOnlyItsOwnSwitch)
{
    const BoxCase& c = GetParam();
    // Some other switches set, so that a box that wrote the whole word would show.
    const unsigned client = Dax::CLIENT_HIDE_NAME | Dax::CLIENT_PLUG_DOUBLE_CLICK;
    const unsigned server = Dax::SERVER_SWITCH_8;
    // Only the tested bit is taken out of the background words. The box therefore starts unticked,
    // and the second tap has to bring back exactly the starting words. For grid13 the name bit 2
    // is cleared first; for grid11 the client word is left as it is.
    Words(c.server ? client : client & ~c.bit, c.server ? server & ~c.bit : server);
    const unsigned clientBefore = m_settings->GetClientWord();
    const unsigned serverBefore = m_settings->GetServerWord();
    Open();
    Dax::CCheckbox* box = Box(c.name);
    ASSERT_NE(box, nullptr);
    ASSERT_FALSE(box->GetIsSelected());

    ASSERT_TRUE(Tap(box));
    EXPECT_TRUE(box->GetIsSelected());
    // Both words are compared in full, so a bit written to the wrong word fails as well as a lost
    // neighbour. For grid112 the server word goes from 8 to 9 while the client word stays put.
    EXPECT_EQ(m_settings->GetClientWord(), c.server ? clientBefore : clientBefore | c.bit);
    EXPECT_EQ(m_settings->GetServerWord(), c.server ? serverBefore | c.bit : serverBefore);
    for (const std::string& other : uiw::OptionsSwitchBoxes()) {
        if (other == c.name)
            continue;
        ASSERT_NE(Box(other), nullptr);
        // Only the two boxes whose bits are in the background words may be ticked: grid13 for
        // client bit 2 and grid115 for server bit 8. The double-click bit shows on none of these
        // boxes, so its loss is caught only by the word comparison above.
        EXPECT_EQ(Box(other)->GetIsSelected(),
                  other == "currency_checkbox_grid13" || other == "currency_checkbox_grid115")
            << other << " changed";
    }
    EXPECT_TRUE(m_sent.empty()) << "nothing happens until the panel closes";
    EXPECT_TRUE(Posted().empty());

    ASSERT_TRUE(Tap(box));
    EXPECT_EQ(m_settings->GetClientWord(), clientBefore);
    EXPECT_EQ(m_settings->GetServerWord(), serverBefore);
}

// A new switch box needs a row here. The bits are plain numbers and not the enum's names, so a
// changed enum value fails the test. The name generator drops the nine characters of "currency_",
// giving names such as checkbox_grid11, which must stay unique.
INSTANTIATE_TEST_SUITE_P(
    Boxes, SettingsBoxTest,
    ::testing::Values(BoxCase{"currency_checkbox_grid11", false, 8}, BoxCase{"currency_checkbox_grid12", false, 16},
                      BoxCase{"currency_checkbox_grid13", false, 2}, BoxCase{"currency_checkbox_grid14", false, 1},
                      BoxCase{"currency_checkbox_grid15", false, 32}, BoxCase{"currency_checkbox_grid16", false, 4},
                      BoxCase{"currency_checkbox_grid17", false, 64}, BoxCase{"currency_checkbox_grid18", false, 128},
                      BoxCase{"currency_checkbox_grid19", false, 256}, BoxCase{"currency_checkbox_grid110", false, 512},
                      BoxCase{"currency_checkbox_grid111", false, 1024},
                      BoxCase{"currency_checkbox_grid118", false, 16384},
                      BoxCase{"currency_checkbox_grid112", true, 1}, BoxCase{"currency_checkbox_grid113", true, 2},
                      BoxCase{"currency_checkbox_grid114", true, 4}, BoxCase{"currency_checkbox_grid115", true, 8},
                      BoxCase{"currency_checkbox_grid116", false, 2048},
                      BoxCase{"currency_checkbox_grid117", false, 4096}),
    [](const ::testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name).substr(9); });

// At namespace scope because the sinks below are lambdas that capture nothing and so can reach
// only static storage.
std::vector<std::string> g_shown;

// The sinks log each call, so the order and the number of calls are checked together. The sound
// box is tapped twice, which also puts the shared button flag back to true.
TEST_F(SettingsPanelTest, SoundNameAndGuildNameBoxesTakeEffectAtOnce)
{
    g_shown.clear();
    CSystemSetting::SetNameDisplaySinks([](bool hide) { g_shown.push_back(hide ? "names hidden" : "names shown"); },
                                        [](bool hide) { g_shown.push_back(hide ? "guilds hidden" : "guilds shown"); });
    Open();
    ASSERT_TRUE(Dax::CButton::m_bPlayAudio);
    ASSERT_TRUE(Tap(Box("currency_checkbox_grid12")));
    EXPECT_FALSE(Dax::CButton::m_bPlayAudio) << "sound effects off silences the buttons at once";
    ASSERT_TRUE(Tap(Box("currency_checkbox_grid12")));
    EXPECT_TRUE(Dax::CButton::m_bPlayAudio);

    ASSERT_TRUE(Tap(Box("currency_checkbox_grid13")));
    ASSERT_TRUE(Tap(Box("currency_checkbox_grid19")));
    ASSERT_TRUE(Tap(Box("currency_checkbox_grid13")));
    // Hiding players only changes the word: the entities read it in their frame updates.
    ASSERT_TRUE(Tap(Box("currency_checkbox_grid14")));
    // Takes the sinks out before the comparison, so closing the panel can no longer write to the
    // log.
    CSystemSetting::SetNameDisplaySinks(nullptr, nullptr);
    // Three entries for four taps since the sinks were set on name boxes and grid14: the tap on
    // grid14 must add none.
    EXPECT_EQ(g_shown, (std::vector<std::string>{"names hidden", "guilds hidden", "names shown"}));
}

TEST_F(SettingsPanelTest, BoxHandlerIgnoresNullAndForeignWidgets)
{
    Open();
    m_panel->OnCheckboxClicked(nullptr);
    // A ticked widget whose name is no switch box's.
    Dax::CCheckbox* tab = Box("currency_btn504");
    ASSERT_NE(tab, nullptr);
    // Ticked on purpose: a handler that looked at the tick before the name would have something to
    // write.
    tab->SetIsSelected(true);
    m_panel->OnCheckboxClicked(tab);
    EXPECT_EQ(m_settings->GetClientWord(), 0u);
    EXPECT_EQ(m_settings->GetServerWord(), 0u);
}

TEST_F(SettingsPanelTest, PanelIsBuiltOnceAndShowsThePicture)
{
    Open();
    Dax::CWidgetForm* form = m_panel->GetForm();
    ASSERT_NE(form, nullptr);
    // A second call must keep the existing form. A rebuilt one would show as another pointer or as
    // a second child of the manager.
    m_panel->InitSettingUI();
    EXPECT_EQ(m_panel->GetForm(), form);
    EXPECT_EQ(m_mgr->getChildren().size(), 1u);
    Dax::CIcon* picture = Find<Dax::CIcon>("icon_mrtp");
    ASSERT_NE(picture, nullptr);
    EXPECT_NE(picture->GetForeImage(), nullptr) << "other_icon_girl1.png from ui/other.plist";

    Dax::CScrollWidget* scroll = Find<Dax::CScrollWidget>("flip_area_tcyx");
    ASSERT_NE(scroll, nullptr);
    ASSERT_NE(m_panel->GetExitPage(), nullptr);
    EXPECT_EQ(scroll->GetContainer(), m_panel->GetExitPage());
    EXPECT_EQ(scroll->GetDirection(), 1);
}

TEST_F(SettingsPanelTest, WithoutTheOptionsLayoutNothingShowsYetClosingReports)
{
    Open();
    // This first panel reports on closing like any other, so the list is emptied before the one
    // under test is made.
    m_panel.reset();
    m_sent.clear();
    // Overwrites the layout with an empty file, so the form cannot be built from it.
    ASSERT_TRUE(uiw::SaveBytes(asset("ui/960X640/options.ui"), uiw::Bytes()));
    m_panel.reset(new Dax::CSettingUI());
    EXPECT_TRUE(m_panel->Init());
    EXPECT_EQ(m_panel->GetForm(), nullptr);
    EXPECT_TRUE(m_mgr->getChildren().empty());
    // The lock comes with the form: a panel that shows nothing must not keep the server's words
    // out.
    EXPECT_FALSE(m_settings->isLocked());
    m_panel.reset();
    ASSERT_EQ(m_sent.size(), 1u);
    EXPECT_EQ(m_sent[0], WordsRequest(0, 0));
}

} // namespace
