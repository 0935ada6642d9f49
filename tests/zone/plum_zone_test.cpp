// The plum-blossom formation zone and its info HUD in the running client: the windows the
// zone's entry and leave open and close through the hub, the information text of 103130
// kept and raised (a cut message dropped whole), and the HUD's figures, countdown, boss
// search and the auto-fight it stops when monsters appear.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DeepJson.h"
#include "PlumKit.h"

namespace {

using namespace plum;
using zonetype::Str;

// The formation texts raised on the public bus.
struct InfoRecord : public CObjectBase {
    // Filled in arrival order and not emptied here, so a test compares its size before and after a
    // message to see whether a text was raised.
    std::vector<std::string> texts;
    CListenerSet listeners;
    // Listening begins here and not on construction, so a text raised before Start() is not
    // recorded.
    void Start() { listeners.Listen(Dax::CPublicDispatcher::GetInstance(), this, &InfoRecord::On); }
    void On(CMeihuaZoneInfo& e) { texts.push_back(e.strText); }
};

// Fixture for tests that read the HUD the hub made. Its text helpers go through m_hud, so they
// need InZone() or a fresh Window(kHud) first.
class PlumZone : public PlumTest {
protected:
    // A failed ASSERT only returns from this helper, not from the test that called it. Callers
    // therefore wrap it in ASSERT_NO_FATAL_FAILURE, or they would go on with a null m_hud.
    void InZone()
    {
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        ASSERT_NO_FATAL_FAILURE(EnterFormation());
        m_hud = Window(kHud);
        ASSERT_NE(m_hud, nullptr) << "the entry made the HUD through the hub";
    }
    std::string HudText(const char* name) { return Text(m_hud, name); }
    // False for a hidden widget and also for one the layout lacks, so only a true result proves
    // that the widget exists.
    bool Shown(const char* name)
    {
        Dax::CStaticText* t = Child<Dax::CStaticText>(m_hud, name);
        return t && t->isVisible();
    }

    // Looked up once, not tracked: after the HUD closes, the pointer must be fetched again before
    // HudText() or Shown() is used.
    Dax::CWidgetForm* m_hud = nullptr;
};

TEST_F(PlumZone, EnteringOpensTheHudAndTheMapButtonAndLeavingClosesThemWithTheMap)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // Drops what entering the world had handled, so the list below holds only what the formation
    // caused.
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(EnterFormation());
    Frames(2);
    // The three close messages are in the filter although none is expected: a stray close on entry
    // would then show up as an extra element. The vector comparison also fixes the order, HUD
    // before button.
    EXPECT_EQ(TakeHandledOf({MsgId::kFormationHudOpen, MsgId::kFormationButtonToggle, MsgId::kFormationHudClose,
                             MsgId::kFormationMapClose, MsgId::kFormationButtonClose}),
              (std::vector<unsigned int>{MsgId::kFormationHudOpen, MsgId::kFormationButtonToggle}));
    EXPECT_EQ(Formation()->Type(), 11);
    EXPECT_EQ(Formation()->GetIsGuaJI(), 0);
    EXPECT_EQ(Formation()->GetShowInfo(), "");
    EXPECT_NE(Window(kHud), nullptr);
    EXPECT_NE(Window(kButton), nullptr);

    ASSERT_NO_FATAL_FAILURE(TransferTo(zonetype::kStoryMap));
    Frames(2);
    // The two opens from the entry must not appear again here, which holds because the earlier
    // take emptied the record. The map's close is expected even though this test never opened the
    // map.
    EXPECT_EQ(TakeHandledOf({MsgId::kFormationHudOpen, MsgId::kFormationButtonToggle, MsgId::kFormationHudClose,
                             MsgId::kFormationMapClose, MsgId::kFormationButtonClose}),
              (std::vector<unsigned int>{MsgId::kFormationHudClose, MsgId::kFormationMapClose,
                                         MsgId::kFormationButtonClose}));
    EXPECT_EQ(Window(kHud), nullptr);
    EXPECT_EQ(Window(kButton), nullptr);
}

TEST_F(PlumZone, TheInformationTextIsKeptAndRaisedAndACutMessageChangesNothing)
{
    ASSERT_NO_FATAL_FAILURE(InZone());
    InfoRecord raised;
    raised.Start();
    const std::string text = "{\"hitnum\":300}";
    ASSERT_NO_FATAL_FAILURE(Info(text));
    EXPECT_EQ(Formation()->GetShowInfo(), text);
    ASSERT_EQ(raised.texts, std::vector<std::string>{text});
    EXPECT_EQ(HudText("StaticText1"), "p27") << "the HUD heard it";

    // The same text again is raised again.
    ASSERT_NO_FATAL_FAILURE(Info(text));
    EXPECT_EQ(raised.texts.size(), 2u);

    // 900 hits would read p81 (900 / 100 * 9), so if any of the payloads below got through, the
    // p27 left by 300 hits would visibly change.
    const fixtures::Bytes whole = fixtures::PlumZoneTextMessage("{\"hitnum\":900}");
    const struct {
        const char* what;
        fixtures::Bytes payload;
    } ignored[] = {
        {"another sub kind", fixtures::PlumZoneTextMessage("{\"hitnum\":900}", 4011, 2)},
        {"another kind", fixtures::ByteWriter().I32(4009).I32(1).String32("{\"hitnum\":900}").bytes()},
        {"kind alone", fixtures::ZoneTypeCut(whole, 4)},
        {"no string", fixtures::ZoneTypeCut(whole, 8)},
        {"string length cut", fixtures::ZoneTypeCut(whole, 10)},
        {"text cut", fixtures::ZoneTypeCut(whole, whole.size() - 1)},
    };
    // The cuts follow the layout: 4 bytes end after the kind, 8 after the sub kind, 10 inside the
    // string's length, and size - 1 loses the last character. After each one the kept text, the
    // raised count and the HUD are checked separately, since a partial read could alter just one
    // of them.
    for (const auto& c : ignored) {
        ASSERT_NO_FATAL_FAILURE(Server(MsgId::kZoneText, c.payload)) << c.what;
        EXPECT_EQ(Formation()->GetShowInfo(), text) << c.what;
        EXPECT_EQ(raised.texts.size(), 2u) << c.what;
        EXPECT_EQ(HudText("StaticText1"), "p27") << c.what;
    }
    // The end of a reward display reaches the zone and changes nothing, cut or whole.
    EXPECT_EQ(Formation()->MsgProc(MsgId::kFloodZoneRewardClosed, "\0\0", 2), 0);
    EXPECT_EQ(Formation()->MsgProc(MsgId::kFloodZoneRewardClosed, "\0\0\0\1", 4), 0);
    EXPECT_EQ(Formation()->GetShowInfo(), text);
    EXPECT_EQ(raised.texts.size(), 2u);
}

TEST_F(PlumZone, TheHudShowsProgressHitsExperienceComboAndTheBossesLostHealth)
{
    ASSERT_NO_FATAL_FAILURE(InZone());
    // The labels come from the text table.
    EXPECT_EQ(HudText("StaticText2"), "t111200002");
    EXPECT_EQ(HudText("StaticText4"), "t111200004");
    EXPECT_EQ(HudText("StaticText6"), "t111200006");

    // Progress is 9 for each full hundred hits, with the division cut toward zero: 99 gives 0, 250
    // gives 2 * 9 = 18, and -150 gives -1 * 9 = -9 where rounding down would give -18.
    const struct {
        int hits;
        const char* progress;
    } progress[] = {{99, "p0"}, {100, "p9"}, {250, "p18"}, {1000, "p90"}, {-150, "p-9"}};
    for (const auto& c : progress) {
        ASSERT_NO_FATAL_FAILURE(Info("{\"hitnum\":" + std::to_string(c.hits) + "}"));
        EXPECT_EQ(HudText("StaticText1"), c.progress) << c.hits;
        EXPECT_EQ(HudText("StaticText3"), "v" + std::to_string(c.hits));
        EXPECT_TRUE(Shown("StaticText3"));
        EXPECT_TRUE(Shown("StaticText2"));
    }

    // bosshp is the health left out of 10000 and the line shows the percentage lost, so 2500 left
    // reads 75. For 4200 and 7100 the expected figures are 57 and 28, one below the exact 58 and
    // 29; a change to the arithmetic or its rounding shows here first.
    const struct {
        int left;
        const char* shown;
    } boss[] = {{10000, "b0"}, {2500, "b75"}, {0, "b100"}, {4200, "b57"}, {7100, "b28"}};
    for (const auto& c : boss) {
        ASSERT_NO_FATAL_FAILURE(Info("{\"bosshp\":" + std::to_string(c.left) + "}"));
        EXPECT_EQ(HudText("StaticText8"), c.shown) << c.left;
        EXPECT_TRUE(Shown("StaticText8"));
    }

    // A message replaces the whole set of figures instead of merging into it. This one carries
    // only exp and curcombo, so the hits and boss health of the loops above must be gone.
    ASSERT_NO_FATAL_FAILURE(Info("{\"exp\":4500,\"curcombo\":10}"));
    EXPECT_EQ(HudText("StaticText5"), "v4500");
    EXPECT_TRUE(Shown("StaticText5") && Shown("StaticText4"));
    EXPECT_EQ(HudText("StaticText7"), "v10");
    EXPECT_TRUE(Shown("StaticText7") && Shown("StaticText6"));
    // Without their keys the lines hide, and the boss line too.
    EXPECT_FALSE(Shown("StaticText3") || Shown("StaticText2")) << "no hitnum";
    EXPECT_FALSE(Shown("StaticText8")) << "no bosshp";
    // The progress line has no hidden state for a missing hitnum: it falls back to zero hits.
    EXPECT_EQ(HudText("StaticText1"), "p0");

    // 24 becomes the highest and is then shown as 0; a lower one after it shows.
    ASSERT_NO_FATAL_FAILURE(Info("{\"curcombo\":24}"));
    EXPECT_EQ(HudText("StaticText7"), "v0");
    ASSERT_NO_FATAL_FAILURE(Info("{\"curcombo\":5}"));
    // 5 can only show because reaching 24 also put the highest back to 0. Had 24 or the earlier 10
    // been kept, 5 would not have replaced it.
    EXPECT_EQ(HudText("StaticText7"), "v5");
    ASSERT_NO_FATAL_FAILURE(Info("{\"curcombo\":3}"));
    EXPECT_EQ(HudText("StaticText7"), "v5") << "the highest stays";
    ASSERT_NO_FATAL_FAILURE(Info("{}"));
    EXPECT_FALSE(Shown("StaticText7") || Shown("StaticText6") || Shown("StaticText5") || Shown("StaticText4"));
    // The combo line is hidden by the empty object, but its highest value is not cleared: 4 is
    // below the kept 5, so 5 returns.
    ASSERT_NO_FATAL_FAILURE(Info("{\"curcombo\":4}"));
    EXPECT_EQ(HudText("StaticText7"), "v5") << "an absent combo kept the highest";

    // What is drawn, one glyph per character.
    ASSERT_NO_FATAL_FAILURE(Info("{\"hitnum\":1000,\"exp\":77,\"curcombo\":12,\"bosshp\":2500}"));
    // The checks above read the widgets' stored text; the ones below look at what was drawn, which
    // needs a frame after the message.
    Frames(1);
    const struct {
        const char* widget;
        const char* text;
    } drawn[] = {{"StaticText1", "p90"},        {"StaticText2", "t111200002"}, {"StaticText3", "v1000"},
                 {"StaticText4", "t111200004"}, {"StaticText5", "v77"},        {"StaticText6", "t111200006"},
                 {"StaticText7", "v12"},        {"StaticText8", "b75"}};
    for (const auto& d : drawn)
        EXPECT_TRUE(DrawnText(m_hud, d.widget, d.text)) << d.widget;
}

TEST_F(PlumZone, KeysOfAnotherKindCountAsMissingAndATextThatIsNoObjectChangesNothing)
{
    ASSERT_NO_FATAL_FAILURE(InZone());
    ASSERT_NO_FATAL_FAILURE(Info("{\"hitnum\":500,\"exp\":9,\"curcombo\":7,\"bosshp\":5000,\"remaintime\":30}"));
    // FindPanel hands back an untyped const pointer, so this cast is unchecked: the name passed
    // must belong to a CMeihuaUI.
    Dax::CMeihuaUI* hud = static_cast<Dax::CMeihuaUI*>(const_cast<void*>(Hub().FindPanel("m_pMeihuaUI")));
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->GetRemainTime(), 30);
    // Both broken JSON and well-formed JSON whose top level is an array, number, string or null
    // belong here. The deeply nested texts must be turned away the same way, without bringing the
    // client down.
    const std::string unchanged[] = {"not json", "{\"hitnum\":", "[1,2,3]",        "12",
                                     "\"text\"",   "null",          "",               DeepJsonArrays(),
                                     DeepJsonMember("hitnum")};
    for (const std::string& text : unchanged) {
        ASSERT_NO_FATAL_FAILURE(Info(text)) << text;
        // The figures stay those of the first message: 500 hits give 5 * 9 = 45, and 5000 of 10000
        // left is 50 lost.
        EXPECT_EQ(HudText("StaticText1"), "p45") << text;
        EXPECT_EQ(HudText("StaticText3"), "v500") << text;
        EXPECT_EQ(HudText("StaticText8"), "b50") << text;
        EXPECT_TRUE(Shown("StaticText3") && Shown("StaticText5") && Shown("StaticText7") && Shown("StaticText8"))
            << text;
        EXPECT_EQ(hud->GetRemainTime(), 30) << text;
    }
    // A string or a real where an integer belongs reads as missing, without an exception.
    ASSERT_NO_FATAL_FAILURE(Info("{\"hitnum\":\"500\",\"exp\":[1],\"curcombo\":{},\"bosshp\":2.5,"
                                 "\"remaintime\":\"9\",\"zonetime\":true}"));
    // Unlike the texts above, this one is an object, so it is taken: the wrongly typed keys reset
    // the earlier 500 hits and 30 seconds instead of leaving them.
    EXPECT_EQ(HudText("StaticText1"), "p0");
    EXPECT_FALSE(Shown("StaticText3") || Shown("StaticText5") || Shown("StaticText7") || Shown("StaticText8"));
    EXPECT_EQ(hud->GetRemainTime(), 0);
    // A boolean is not turned into a number either: true reads as 0, not 1.
    EXPECT_EQ(hud->GetZoneTime(), 0);
}

TEST_F(PlumZone, AHudMadeAfterTheTextShowsItAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(InZone());
    ASSERT_NO_FATAL_FAILURE(Info("{\"hitnum\":200,\"bosshp\":0}"));
    // Only the HUD is closed; the zone stays and still holds the text, which is where the next HUD
    // gets its figures without a new message.
    ASSERT_NO_FATAL_FAILURE(Client(MsgId::kFormationHudClose));
    EXPECT_EQ(Window(kHud), nullptr);
    ASSERT_NO_FATAL_FAILURE(Client(MsgId::kFormationHudOpen));
    m_hud = Window(kHud);
    ASSERT_NE(m_hud, nullptr);
    EXPECT_EQ(HudText("StaticText1"), "p18");
    // A bosshp of 0 is a present key and shows as all health lost, whereas a missing key would
    // hide the line.
    EXPECT_EQ(HudText("StaticText8"), "b100");
    // A second 29 keeps the HUD it has.
    ASSERT_NO_FATAL_FAILURE(Client(MsgId::kFormationHudOpen));
    EXPECT_EQ(Window(kHud), m_hud);
}

TEST_F(PlumZone, ALayoutWithoutAFigureLeavesItsLabelAlone)
{
    // Must be set before InZone(), because the HUD's layout is loaded during the entry.
    m_plumOmit[uiw::kPlumHudLayout] = {"StaticText3", "StaticText7", "StaticText8", "StaticText10"};
    ASSERT_NO_FATAL_FAILURE(InZone());
    ASSERT_NO_FATAL_FAILURE(Info("{\"exp\":5,\"remaintime\":3}"));
    // No hitnum and no combo, but their figures are missing: the labels stay shown.
    EXPECT_TRUE(Shown("StaticText2"));
    EXPECT_TRUE(Shown("StaticText6"));
    EXPECT_TRUE(Shown("StaticText4") && Shown("StaticText5"));
    EXPECT_EQ(HudText("StaticText5"), "v5");
    EXPECT_EQ(HudText("StaticText1"), "p0");
    // The countdown runs without its text.
    Dax::CMeihuaUI* hud = static_cast<Dax::CMeihuaUI*>(const_cast<void*>(Hub().FindPanel("m_pMeihuaUI")));
    ASSERT_NE(hud, nullptr);
    // The loop stops at the first change, so the value is exactly 2 and not lower. Twelve quarter
    // seconds bound the wait, more than the five frames one counted second takes from an empty
    // carry.
    for (int i = 0; i < 12 && hud->GetRemainTime() == 3; ++i)
        Pass(0.25f);
    EXPECT_EQ(hud->GetRemainTime(), 2);
}

// ---- the countdown, driven frame by frame on a HUD of the test's own ----

class PlumCountdown : public PlumZone {
protected:
    // Two HUDs stand in these tests: the hub's own and m_own, which the tests feed and step
    // directly. The carry is static and so shared by both and by successive tests, hence the reset
    // at the end.
    void SetUp() override
    {
        PlumZone::SetUp();
        ASSERT_NO_FATAL_FAILURE(InZone());
        m_own.reset(new Dax::CMeihuaUI());
        m_own->Init();
        ASSERT_NE(m_own->GetForm(), nullptr);
        Dax::CMeihuaUI::SetCountdownCarry(0.f);
    }
    // gtest runs this even when SetUp() stopped early, so m_own may still be null. The HUD is
    // destroyed before the base fixture is torn down.
    void TearDown() override
    {
        if (m_own)
            m_own->Destroy();
        m_own.reset();
        PlumZone::TearDown();
    }
    // Reads from m_own's form, not from m_hud as HudText() does. A missing widget gives "(none)",
    // so it can't be mistaken for an empty text.
    std::string Countdown() const
    {
        Dax::CStaticText* t = dynamic_cast<Dax::CStaticText*>(m_own->GetForm()->GetChild("StaticText10"));
        return t ? t->GetText() : "(none)";
    }
    bool CountdownShown() const
    {
        Dax::CStaticText* t = dynamic_cast<Dax::CStaticText*>(m_own->GetForm()->GetChild("StaticText10"));
        return t && t->isVisible();
    }
    std::string Progress() const
    {
        Dax::CStaticText* t = dynamic_cast<Dax::CStaticText*>(m_own->GetForm()->GetChild("StaticText1"));
        return t ? t->GetText() : "(none)";
    }

    std::unique_ptr<Dax::CMeihuaUI> m_own;
};

TEST_F(PlumCountdown, TheRemainingTimeLosesASecondInTheFrameAfterASecondHasGathered)
{
    m_own->UpdateInfo("{\"remaintime\":3725}");
    const std::string before = Countdown();
    // Four quarters bring the carry to exactly 1, but the check for a full second comes before the
    // adding, so only the fifth frame takes it. 3725 s then becomes 3724, which is 1 h 2 min 4 s.
    for (int i = 0; i < 4; ++i) {
        m_own->Update(0.25f);
        EXPECT_EQ(Countdown(), before) << "frame " << i << " only gathers";
    }
    m_own->Update(0.25f);
    EXPECT_EQ(Countdown(), "r1:2:4") << "3724 s";
    EXPECT_TRUE(CountdownShown());
    EXPECT_EQ(m_own->GetRemainTime(), 3724);
    EXPECT_FLOAT_EQ(Dax::CMeihuaUI::CountdownCarry(), 0.f) << "the frame that takes the second adds nothing";
    // Since the taking frame adds nothing, the next second again needs four gathering frames and a
    // fifth.
    for (int i = 0; i < 4; ++i)
        m_own->Update(0.25f);
    m_own->Update(0.25f);
    EXPECT_EQ(Countdown(), "r1:2:3");
}

TEST_F(PlumCountdown, TheCarryOutlivesTheHudAndNewInformation)
{
    m_own->UpdateInfo("{\"remaintime\":10}");
    m_own->Update(0.5f);
    m_own->Update(0.25f);
    m_own->UpdateInfo("{\"remaintime\":20}");
    EXPECT_FLOAT_EQ(Dax::CMeihuaUI::CountdownCarry(), 0.75f) << "new information keeps it";
    m_own->Destroy();
    m_own.reset(new Dax::CMeihuaUI());
    m_own->Init();
    m_own->UpdateInfo("{\"remaintime\":20}");
    // 0.75 from the destroyed HUD plus 0.25 makes a full second, which this frame only gathers;
    // the next one takes it.
    m_own->Update(0.25f);
    EXPECT_EQ(m_own->GetRemainTime(), 20);
    m_own->Update(0.25f);
    EXPECT_EQ(m_own->GetRemainTime(), 19) << "a new HUD counts on from the old carry";
    EXPECT_EQ(Countdown(), "r0:0:19");
}

TEST_F(PlumCountdown, TheZoneTimeCountsWhenNoTimeRemainsAndTheBossSearchRunsBetweenSeconds)
{
    // A dead boss of a later template and a living one of an earlier: the first found lives.
    ASSERT_NO_FATAL_FAILURE(MonsterOn(801, 15003, 5, 5, 0));
    ASSERT_NO_FATAL_FAILURE(MonsterOn(802, 15002, 6, 5));
    m_own->UpdateInfo("{\"remaintime\":0,\"zonetime\":90,\"hitnum\":100}");
    ASSERT_EQ(Progress(), "p9");
    // Set again after the monster messages, so that the two half-second frames below gather
    // exactly one second and the third takes it from 90 to 89.
    Dax::CMeihuaUI::SetCountdownCarry(0.f);
    m_own->Update(0.5f);
    m_own->Update(0.5f);
    EXPECT_EQ(Progress(), "p9") << "boss 15002 lives";
    m_own->Update(0.5f);
    EXPECT_EQ(Countdown(), "z0:1:29");
    EXPECT_EQ(m_own->GetZoneTime(), 89);

    // The living one leaves: 15003 is found, dead, in the next frame between seconds only.
    ASSERT_NO_FATAL_FAILURE(Remove(802));
    m_own->UpdateInfo("{\"zonetime\":89,\"hitnum\":100}");
    // A full carry makes the very next frame one that takes a second, which separates the two
    // kinds of frame: this one counts 89 down to 88, the one after it searches for the boss.
    Dax::CMeihuaUI::SetCountdownCarry(1.f);
    m_own->Update(0.5f);
    EXPECT_EQ(Progress(), "p9") << "a frame that takes a second searches nothing";
    EXPECT_EQ(Countdown(), "z0:1:28");
    m_own->Update(0.5f);
    // A boss found dead sets progress to 100 whatever the hits say; 100 hits alone would give 9.
    EXPECT_EQ(Progress(), "p100");
}

TEST_F(PlumCountdown, WithoutEitherTimeTheCountdownHides)
{
    // The countdown is first made visible by one taken second, so that the hiding checked below is
    // a real change and not the state the window opened in.
    m_own->UpdateInfo("{\"remaintime\":2}");
    Dax::CMeihuaUI::SetCountdownCarry(1.f);
    m_own->Update(0.1f);
    ASSERT_TRUE(CountdownShown());
    m_own->UpdateInfo("{\"remaintime\":0,\"zonetime\":0}");
    m_own->Update(0.1f);
    EXPECT_FALSE(CountdownShown());
    EXPECT_FLOAT_EQ(Dax::CMeihuaUI::CountdownCarry(), 0.f) << "nothing gathers without a time";
    // A remaining time wins over the zone time.
    m_own->UpdateInfo("{\"remaintime\":5,\"zonetime\":50}");
    Dax::CMeihuaUI::SetCountdownCarry(1.f);
    m_own->Update(0.1f);
    EXPECT_EQ(Countdown(), "r0:0:4");
    // Only the time that is shown counts down; the zone time waits untouched while a remaining
    // time is left.
    EXPECT_EQ(m_own->GetZoneTime(), 50);
}

TEST(PlumBoss, TheBossTemplateOfALevel)
{
    // Below 60 the level itself comes back. From 60 on the result is level + 14941, so 80 gives
    // 15021, and it stops rising at level 100 with 15041. The pairs 59/60 and 100/101 sit on the
    // two edges.
    const int cases[][2] = {{1, 1}, {59, 59}, {60, 15001}, {80, 15021}, {100, 15041}, {101, 15041}, {300, 15041}};
    for (const auto& c : cases)
        EXPECT_EQ(Dax::CMeihuaUI::GetMonsterID(c[0]), c[1]) << c[0];
}

// ---- the auto-fight the HUD stops ----

TEST_F(PlumZone, MonsterAppearancesStopAutoFightUnlessThePlayerStartedItWithTheHudButton)
{
    ASSERT_NO_FATAL_FAILURE(InZone());
    const struct {
        int mode;
        bool stays;
    } cases[] = {{0, false}, {2, false}, {1, true}};
    // Raised before each use, so every pass brings in a monster with a new id, a fresh appearance
    // and not an update of the last one.
    unsigned long long id = 700;
    for (const auto& c : cases) {
        Formation()->SetGuaJi(c.mode);
        Hero()->EnableAutoFight(true, 0);
        // Without this check, the cases that expect auto-fight to be off would pass even if it had
        // never started.
        ASSERT_TRUE(Hero()->IsOpenAutoFight());
        ASSERT_NO_FATAL_FAILURE(MonsterOn(++id, 20103, 20, 20));
        EXPECT_EQ(Hero()->IsOpenAutoFight(), c.stays) << c.mode;
        // Stopping also clears the mode: after mode 2 it reads 0, while mode 1 is kept together
        // with the running fight.
        EXPECT_EQ(Formation()->GetIsGuaJI(), c.stays ? 1 : 0) << c.mode;
        // Mode 1 leaves the fight on, so it is switched off by hand to keep the state from
        // reaching a following case.
        Hero()->EnableAutoFight(false, 0);
    }
}

} // namespace
