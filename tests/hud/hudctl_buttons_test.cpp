// The auto-fight, meditate and mount buttons in the game world: taps on water, the
// switch both ways, the double tap, the settings flag, the formation's mark, the tap
// sound, sitting down and standing up, the mount request and its refusals, and the
// mount button's wait for its function.
#include "HudControlKit.h"
#include "Eneity/PlayHorseInfo.h"
#include "Engine/AudioEngine.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/zone/MeiHuaXuanWu.h"
#include "Logic/zone/ZoneManager.h"
#include "ShowObject/GameGuide.h"
#include "Utility/Utility.h"

namespace hudtest {
namespace {

// Drives the auto-fight, meditate and mount buttons by taps and checks what each tap causes. A
// test enters the world, finds its button, taps it, lets time or frames pass and then compares the
// hero's state, the handled messages, the reports and operator events in m_events, and what
// arrived at the server. These records add up within a test, so a step that must count only its
// own results first clears or takes what came before. Anything that shapes the world, such as
// m_water or m_omit, is set before Enter.
const int kHeroX = 10, kHeroY = 10;

// Adds to the shared HUD fixture a map that can have water under the hero, taps that are sure to
// count as single ones, and counters for the settings message and the tap sound.
class ButtonsTest : public HudControlTest {
protected:
    // Changes one tile of the base fixture's first map when m_water is set. It is the tile at 10,
    // 10, the same coordinates the water tests hand to Enter, so the hero stands on it.
    std::vector<mapw::MapEntry> Maps() const override
    {
        std::vector<mapw::MapEntry> maps = HudTest::Maps();
        if (m_water)
            maps[0].grid.at(kHeroX, kHeroY).e = 1;
        return maps;
    }
    // A tap the toolkit reports as a single one: nothing follows within the double-tap gap.
    void SingleTap(Dax::CWidget* widget)
    {
        // A failed assertion returns only from this helper, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_TRUE(Tap(widget));
        // Half a second outlasts the double-tap gap. Without it a following tap could join this
        // one and be taken for a double tap.
        Pass(0.5f);
        Frames(1);  // what the tap posted is handled
    }
    // Null while the button object does not exist, so the call itself needs no check beforehand.
    Dax::CWidget* PlugIcon() { return Plug() ? reinterpret_cast<Dax::CWidget*>(Plug()->GetIcon()) : nullptr; }
    // 1 shown, 0 hidden, -1 for a widget its layout did not give, so the check fails.
    static int Shown(const Dax::CWidget* widget) { return widget ? (widget->isVisible() ? 1 : 0) : -1; }
    // Takes the messages it counts out of the record, so each call counts from the previous take:
    // 1 after turning on, then 0 after turning off.
    int SettingsOpened() { return static_cast<int>(TakeHandledOf({MsgId::kPlugSetOpen}).size()); }
    // Counts the effects in the engine's list that carry the tap sound's path. Nothing here
    // empties that list, so a test compares with a count taken earlier instead of with a fixed
    // number.
    size_t TapSounds()
    {
        const std::string path = Dax::CSystemSetting::GetInstance()->GetAudioPath(Dax::CPlugBtnLogic::kAudioType);
        size_t n = 0;
        for (const engine::AudioEngine::Effect& e : engine::AudioEngine::getInstance()->effects())
            n += e.path == path ? 1 : 0;
        return n;
    }
    // Read by Maps(), so it has an effect only when set before Enter.
    bool m_water = false;
};

TEST_F(ButtonsTest, TheButtonsStandAtTheirHomeAndTheSlidesAreUnused)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    for (const char* name : {"form_guajibtn", "form_dazuobtn", "form_horse"})
        EXPECT_NE(Window(name), nullptr) << name;
    ASSERT_NE(Plug(), nullptr);
    ASSERT_NE(Plug()->GetWindow(), nullptr);
    // The home position is kept as the measure for both halves of the test: the messages must not
    // leave it, and the slide must come back to it.
    const engine::Vec2 plugHome = Plug()->GetWindow()->getPosition();
    Post(293);
    // Time for a slide to become visible, were 293 to start one. The same wait follows 294.
    Pass(0.3f);
    Post(294);
    Pass(0.3f);
    EXPECT_EQ(Plug()->GetWindow()->getPosition(), plugHome) << "293 and 294 move nothing";
    EXPECT_EQ(Shown(Plug()->GetWindow()), 1);

    // What a collapse would call: a slide to the left, hidden once it ends, and back.
    Plug()->_HadeUI();
    // Ten frames of 0.02 s make 0.2 s, enough for the slide to end and the window to be hidden.
    for (int i = 0; i < 10; ++i)
        Frames(1, 0.02f);
    // The slide is given in layout pixels and converted to physical units before it is taken from
    // the home x.
    EXPECT_FLOAT_EQ(Plug()->GetWindow()->getPositionX(), plugHome.x - PixelToPhysical(180.f));
    EXPECT_EQ(Shown(Plug()->GetWindow()), 0);
    Plug()->_ShowUI();
    for (int i = 0; i < 10; ++i)
        Frames(1, 0.02f);
    // Compared exactly: the way back has to end on the home position itself, or repeated slides
    // would let the button drift.
    EXPECT_EQ(Plug()->GetWindow()->getPosition(), plugHome);
    EXPECT_EQ(Shown(Plug()->GetWindow()), 1);
}

class AutoFightWaterTest : public ButtonsTest {};

TEST_F(AutoFightWaterTest, OnWaterTheTapSaysSoAndAutoFightStaysOff)
{
    m_water = true;
    ASSERT_NO_FATAL_FAILURE(Enter(kHeroX, kHeroY));
    ASSERT_NE(Plug(), nullptr);
    // Drops what entering the world left behind, so that SettingsOpened() counts from the tap on.
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(SingleTap(PlugIcon()));
    EXPECT_FALSE(Hero()->IsOpenAutoFight());
    ASSERT_EQ(m_events->reports.size(), 1u);
    // The report pairs a text id with a number. It is 1 here, while the refusals of the meditate
    // and mount buttons below carry 0.
    EXPECT_EQ(m_events->reports[0], std::make_pair(std::string("t102420100"), 1));
    EXPECT_EQ(SettingsOpened(), 0);
    EXPECT_EQ(Shown(Plug()->GetOffImage()), 1);
    EXPECT_EQ(Shown(Plug()->GetOnImage()), 0);

    // Switched on some other way, the same tap turns it off without any check.
    Hero()->EnableAutoFight(true, 0);
    ASSERT_TRUE(Hero()->IsOpenAutoFight());
    // The refusal from the first tap is still recorded. Cleared, an empty list proves that the
    // second tap reported nothing although the hero still stands on water.
    m_events->reports.clear();
    ASSERT_NO_FATAL_FAILURE(SingleTap(PlugIcon()));
    EXPECT_FALSE(Hero()->IsOpenAutoFight());
    EXPECT_TRUE(m_events->reports.empty());
    EXPECT_EQ(SettingsOpened(), 0) << "turning it off opens no settings";
}

TEST_F(ButtonsTest, ASingleTapSwitchesAutoFightAndTheImageFollows)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NE(Plug(), nullptr);
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(SingleTap(PlugIcon()));
    EXPECT_TRUE(Hero()->IsOpenAutoFight());
    // The image is brought in line with the hero's state as frames run, so one more frame passes
    // before it is checked.
    Frames(1);
    EXPECT_EQ(Shown(Plug()->GetOnImage()), 1);
    EXPECT_EQ(Shown(Plug()->GetOffImage()), 0);
    EXPECT_EQ(SettingsOpened(), 1) << "turning it on opens the settings";

    ASSERT_NO_FATAL_FAILURE(SingleTap(PlugIcon()));
    EXPECT_FALSE(Hero()->IsOpenAutoFight());
    Frames(1);
    EXPECT_EQ(Shown(Plug()->GetOnImage()), 0);
    EXPECT_EQ(Shown(Plug()->GetOffImage()), 1);
    EXPECT_EQ(SettingsOpened(), 0);
    // Covers both taps above, on and off. The double tap is the gesture that raises an operator
    // event.
    EXPECT_TRUE(m_events->operators.empty()) << "a single tap raises no operator event";
}

TEST_F(ButtonsTest, ADoubleTapOnlyOpensTheSettings)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    TakeHandled();
    // The two taps follow each other with no Pass between them, so the second falls within the
    // double-tap gap.
    ASSERT_TRUE(Tap(PlugIcon()));
    ASSERT_TRUE(Tap(PlugIcon()));
    // Waits a full second in two steps, so that a single tap held back by the toolkit would have
    // come out and switched auto-fight on before the checks.
    Pass(0.5f);
    Pass(0.5f);
    EXPECT_FALSE(Hero()->IsOpenAutoFight()) << "no single tap is reported for it";
    EXPECT_EQ(SettingsOpened(), 1);
    EXPECT_EQ(m_events->Operations(), std::vector<int>{20});
    EXPECT_TRUE(m_events->reports.empty());
}

TEST_F(ButtonsTest, WithDoubleTapSettingsTurningOnOpensNothing)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // With the flag set, turning on sends 0 settings messages; with it clear, it sends 1.
    // Auto-fight itself goes on in both passes.
    for (bool doubleTapOnly : {true, false}) {
        SCOPED_TRACE(doubleTapOnly);
        Dax::CSystemSetting::GetInstance()->setClientValue(Dax::CLIENT_PLUG_DOUBLE_CLICK, doubleTapOnly);
        // The tap is a toggle, so auto-fight must be off at the start of each pass. Otherwise the
        // second pass would turn it off and prove nothing about the settings.
        Hero()->EnableAutoFight(false, 0);
        // Messages caused by the reset are handled first and then dropped by TakeHandled, so they
        // cannot be counted for the tap.
        Frames(2);
        TakeHandled();
        ASSERT_NO_FATAL_FAILURE(SingleTap(PlugIcon()));
        EXPECT_TRUE(Hero()->IsOpenAutoFight());
        EXPECT_EQ(SettingsOpened(), doubleTapOnly ? 0 : 1);
    }
}

TEST_F(ButtonsTest, TheTapSoundPlaysUnlessSoundsAreOff)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The starting count is the base for the sums below: one more after the single tap, two more
    // after the double tap.
    const size_t before = TapSounds();
    ASSERT_NO_FATAL_FAILURE(SingleTap(PlugIcon()));
    EXPECT_EQ(TapSounds(), before + 1);
    ASSERT_TRUE(Tap(PlugIcon()));
    ASSERT_TRUE(Tap(PlugIcon()));
    Pass(0.5f);
    Pass(0.5f);
    // Two touches add one sound, not two: the sound belongs to the reported gesture and not to
    // each touch.
    EXPECT_EQ(TapSounds(), before + 2) << "the double tap plays it too";
    // The button still works with sounds off; only the count has to stand still.
    Dax::CSystemSetting::GetInstance()->setClientValue(Dax::CLIENT_SOUND_OFF, true);
    ASSERT_NO_FATAL_FAILURE(SingleTap(PlugIcon()));
    EXPECT_EQ(TapSounds(), before + 2);
}

TEST_F(ButtonsTest, InThePlumBlossomFormationTheTapMarksTheZoneBothWays)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::CZoneManager* zones = Dax::CZoneManager::GetInstance();
    ASSERT_NE(zones, nullptr);
    Dax::CMeiHuaXuanWu* formation = new Dax::CMeiHuaXuanWu();
    zones->SetCurZoneObj(formation);
    // The mark starts at 0, so a 1 found later can come only from the tap.
    ASSERT_EQ(formation->GetIsGuaJI(), 0);
    ASSERT_NO_FATAL_FAILURE(SingleTap(PlugIcon()));
    ASSERT_TRUE(Hero()->IsOpenAutoFight());
    EXPECT_EQ(formation->GetIsGuaJI(), 1) << "turning on";
    // Resets the mark, so that the second tap has to write it again. Without this the 1 left from
    // turning on would pass for it.
    formation->SetGuaJi(0);
    ASSERT_NO_FATAL_FAILURE(SingleTap(PlugIcon()));
    ASSERT_FALSE(Hero()->IsOpenAutoFight());
    // Turning off also writes 1, not 0: the mark says the button was used and does not mirror the
    // auto-fight state. The formation pointer is not used after this, as the zone is replaced
    // next.
    EXPECT_EQ(formation->GetIsGuaJI(), 1) << "turning off";

    // Another zone of the same type number that is no formation is left alone.
    class NotFormation : public Dax::CZoneBase {
    public:
        // Shares the formation's type number but not its class. Code that trusted the number alone
        // would treat this object as a formation and write into fields it does not have.
        NotFormation() : Dax::CZoneBase(Dax::CMeiHuaXuanWu::kType) {}
    };
    zones->SetCurZoneObj(new NotFormation());
    ASSERT_NO_FATAL_FAILURE(SingleTap(PlugIcon()));
    EXPECT_TRUE(Hero()->IsOpenAutoFight());
    // The manager is shared through GetInstance(), so the test's zone is taken out before the test
    // ends.
    zones->SetCurZoneObj(nullptr);
}

class MeditateWaterTest : public ButtonsTest {};

TEST_F(MeditateWaterTest, OnWaterTheTapOnlySaysSo)
{
    m_water = true;
    ASSERT_NO_FATAL_FAILURE(Enter(kHeroX, kHeroY));
    ASSERT_NE(Sit(), nullptr);
    // The result is checked right after the tap, as this button has no double-tap gap to wait out.
    ASSERT_TRUE(Tap(Sit()->GetButton()));
    ASSERT_EQ(m_events->reports.size(), 1u);
    EXPECT_EQ(m_events->reports[0], std::make_pair(std::string("t104120015"), 0));
    // The refusal comes before the operator event, so a refused tap leaves no trace of an
    // operation.
    EXPECT_TRUE(m_events->operators.empty());
    EXPECT_TRUE(AtServer(MsgId::kRequestSitdown).empty());
}

TEST_F(ButtonsTest, MeditateSitsDownOrStandsUpAndSaysWhenForbidden)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NE(Sit(), nullptr);
    ASSERT_TRUE(Tap(Sit()->GetButton()));
    EXPECT_EQ(m_events->Operations(), std::vector<int>{7});
    Frames(3);  // the sit-down request action starts
    EXPECT_EQ(AtServer(MsgId::kRequestSitdown, 1).size(), 1u) << "the hero asks to sit down";

    // While meditating the tap stands the hero up.
    m_events->operators.clear();
    // Puts the hero into the sitting action. The returned flag turns true when that action is
    // cancelled, which is how the test sees the hero stand up.
    const std::shared_ptr<bool> cancelled = HoldHero(Dax::EActivity_RoleSitdown);
    // The first tap's request is still counted, so the check below compares with this number and
    // not with zero.
    const size_t requests = AtServer(MsgId::kRequestSitdown).size();
    ASSERT_TRUE(Tap(Sit()->GetButton()));
    Frames(3);
    EXPECT_TRUE(*cancelled);
    // Standing up raises the same operator event, 7, as sitting down.
    EXPECT_EQ(m_events->Operations(), std::vector<int>{7});
    EXPECT_EQ(AtServer(MsgId::kRequestSitdown).size(), requests) << "no new sit-down request";

    m_events->operators.clear();
    // True sets the ban here: the tap that follows is refused. The reports were not cleared
    // before, so the size of 1 also shows that the two earlier taps reported nothing.
    Hero()->Enable(Dax::EOperateSign_Dazuo, true);
    ASSERT_TRUE(Tap(Sit()->GetButton()));
    ASSERT_EQ(m_events->reports.size(), 1u);
    EXPECT_EQ(m_events->reports[0], std::make_pair(std::string("t109410126"), 0));
    EXPECT_TRUE(m_events->operators.empty());
}

// Adds the two things a ride request depends on: the opened mount function, which shows the
// button, and a mount record on the hero.
class MountTest : public ButtonsTest {
protected:
    // The guide is updated before the event goes out, so a listener that asks the guide during the
    // event already finds the function open.
    void OpenMount()
    {
        Dax::CGameGuide::GetInstance()->SetFunOpen(Dax::CHorseBtn::kMountFunction, true);
        COpenFunEvent open;
        open.nFunId = Dax::CHorseBtn::kMountFunction;
        Dax::CPublicDispatcher::GetInstance()->DispatchEvent(open);
    }
    // The grade given here comes back in the ride request: grade 7 shows up as the bytes 00 07.
    void GiveMount(short grade)
    {
        Dax::SPlayHorseInfo* info = new Dax::SPlayHorseInfo();
        info->nHorseGrade = grade;
        Hero()->SetHorseInfo(info);
    }
};

TEST_F(MountTest, TheButtonWaitsForTheMountFunctionAndItsCaptionFollowsTheRide)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NE(Horse(), nullptr);
    ASSERT_NE(Window("form_horse"), nullptr);
    // Before the function opens, the button and both captions are hidden, whatever the hero rides.
    EXPECT_EQ(Shown(Horse()->GetButton()), 0);
    EXPECT_EQ(Shown(Horse()->GetMountCaption()), 0);
    EXPECT_EQ(Shown(Horse()->GetDismountCaption()), 0);

    COpenFunEvent other;
    other.nFunId = 203;
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(other);
    EXPECT_EQ(Shown(Horse()->GetButton()), 0) << "another function";

    // The hero rides before the button appears, so the caption has to be taken from the hero's
    // state and not from a ride event.
    Hero()->_SetHorseID(4);
    ASSERT_NO_FATAL_FAILURE(OpenMount());
    EXPECT_EQ(Shown(Horse()->GetButton()), 1);
    EXPECT_EQ(Shown(Horse()->GetDismountCaption()), 1) << "riding";
    EXPECT_EQ(Shown(Horse()->GetMountCaption()), 0);

    // State 0 shows the mount caption, 1 and 2 both show the dismount caption. The last row
    // returns to 0 to check the way back as well.
    const struct {
        int state;
        bool mountShown, dismountShown;
    } rides[] = {{0, true, false}, {1, false, true}, {2, false, true}, {0, true, false}};
    for (const auto& r : rides) {
        CUpOrDownEvent ride;
        ride.cState = static_cast<unsigned char>(r.state);
        Dax::CPublicDispatcher::GetInstance()->DispatchEvent(ride);
        EXPECT_EQ(Shown(Horse()->GetMountCaption()), r.mountShown ? 1 : 0) << r.state;
        EXPECT_EQ(Shown(Horse()->GetDismountCaption()), r.dismountShown ? 1 : 0) << r.state;
    }

    // The function's list says it closed again.
    Dax::CGameGuide::GetInstance()->SetFunOpen(Dax::CHorseBtn::kMountFunction, false);
    // This event is sent without a function id, so the button has to ask the guide again, which
    // now says closed.
    COpenFunInitOverEvent over;
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(over);
    EXPECT_EQ(Shown(Horse()->GetButton()), 0);
}

TEST_F(MountTest, TheServersRidingStateOfTheHeroSetsTheCaption)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NE(Horse(), nullptr);
    ASSERT_NO_FATAL_FAILURE(OpenMount());
    ASSERT_EQ(Shown(Horse()->GetMountCaption()), 1);
    // The rows build on each other. The first shows the dismount caption, and the next two must
    // leave it: one ends before the riding byte, the other names another player. The last row
    // finally turns it round, which shows that messages still get through.
    const struct {
        const char* what;
        std::string payload;
        bool dismountShown;
    } cases[] = {
        {"mounted", HeroIdBytes() + std::string("\x00\x04\x01", 3), true},
        {"cut short: nothing changes", HeroIdBytes() + std::string("\x00\x04", 2), true},
        {"another player", std::string("\x00\x00\x00\x00\x00\x00\x03\x85", 8) + std::string("\x00\x04\x00", 3), true},
        {"dismounted", HeroIdBytes() + std::string("\x00\x04\x00", 3), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TakeHandled();
        ServerSends(MsgId::kRideState, c.payload);
        ASSERT_TRUE(UntilHandled(MsgId::kRideState));
        EXPECT_EQ(Shown(Horse()->GetDismountCaption()), c.dismountShown ? 1 : 0);
        EXPECT_EQ(Shown(Horse()->GetMountCaption()), c.dismountShown ? 0 : 1);
    }
}

TEST_F(MountTest, TheRequestAsksToMountWhenNotRidingAndToDismountWhenRiding)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NE(Horse(), nullptr);
    ASSERT_NO_FATAL_FAILURE(OpenMount());
    GiveMount(7);
    // Ids 0 and -2 count as not riding and ask to mount, with a last byte of 1; id 5 asks to
    // dismount, with 0. The bytes before it hold the grade of 7.
    const struct {
        short horseId;
        std::string payload;
    } cases[] = {{0, std::string("\x00\x07\x01", 3)}, {5, std::string("\x00\x07\x00", 3)},
                 {-2, std::string("\x00\x07\x01", 3)}};
    // The server's record grows with each pass, so the test waits for that many requests and looks
    // at the last one.
    size_t sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.horseId);
        Hero()->_SetHorseID(c.horseId);
        ASSERT_TRUE(Tap(Horse()->GetButton()));
        ++sent;
        const std::vector<std::string> payloads = ServerPayloads(MsgId::kRideRequest, sent);
        ASSERT_EQ(payloads.size(), sent);
        EXPECT_EQ(payloads.back(), c.payload);
    }
    EXPECT_EQ(m_events->Operations(), (std::vector<int>{27, 27, 27}));
}

TEST_F(MountTest, MountingGatheringOrNoMountStopTheRequest)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NE(Horse(), nullptr);
    ASSERT_NO_FATAL_FAILURE(OpenMount());
    // Tapped before GiveMount, as the hero must have no mount record for this case.
    ASSERT_TRUE(Tap(Horse()->GetButton()));
    EXPECT_TRUE(m_events->operators.empty()) << "no mount record: nothing at all";
    EXPECT_TRUE(m_events->reports.empty());

    GiveMount(3);
    HoldHero(Dax::EActivity_HorseUp);
    ASSERT_TRUE(Tap(Horse()->GetButton()));
    EXPECT_TRUE(m_events->operators.empty()) << "mounting already";
    EXPECT_TRUE(m_events->reports.empty());

    HoldHero(Dax::EActivity_Collect);
    ASSERT_TRUE(Tap(Horse()->GetButton()));
    ASSERT_EQ(m_events->reports.size(), 1u);
    EXPECT_EQ(m_events->reports[0], std::make_pair(std::string("t100220009"), 0));
    EXPECT_TRUE(m_events->operators.empty());
    // Nothing was cleared between the three taps, so the empty lists here speak for all of them.
    EXPECT_TRUE(AtServer(MsgId::kRideRequest).empty());
}

class ButtonsBrokenLayoutTest : public ButtonsTest {};

TEST_F(ButtonsBrokenLayoutTest, AButtonWithoutItsWidgetsIsLeftOutAndItsTapsDoNothing)
{
    // Each entry names a layout file and the widgets withheld from it. One withheld widget is
    // enough for the whole window to be left out.
    m_omit["main_guajibtn.ui"] = {"mainUI_btn_guaji_d1"};
    m_omit["main_dazuobtn.ui"] = {"mainUI_btn_dazuo_u1"};
    m_omit["main_horse.ui"] = {"mainUI_text_xm1"};
    m_omit["main_neilidun.ui"] = {"mainUI_qipao_frame"};
    m_omit["main_tiaoyue.ui"] = {"mainUI_print_tikedu60"};
    ASSERT_NO_FATAL_FAILURE(Enter());
    for (const char* name : {"form_guajibtn", "form_dazuobtn", "form_horse", "form_neilidun", "form_tiaoyue"})
        EXPECT_EQ(Window(name), nullptr) << name;
    // The objects exist even though their windows do not, so code that reaches a button through
    // its object must still expect a null icon or window.
    ASSERT_NE(Plug(), nullptr);
    EXPECT_EQ(Plug()->GetIcon(), nullptr);
    // A few frames run to show that the per-frame work copes with the absent widgets.
    Frames(3);
    EXPECT_FALSE(Hero()->IsOpenAutoFight());
    ASSERT_NE(Shield(), nullptr);
    // Called directly, without the message loop, to see the return value: false means the message
    // was not taken.
    EXPECT_FALSE(Shield()->MessageProc(MsgId::kHudRaise, nullptr, 0)) << "no window to raise";
    ASSERT_NE(Jump(), nullptr);
    EXPECT_EQ(Jump()->Gauge().GetButton(), nullptr);
    EXPECT_TRUE(Jump()->SetIsPreJump(true)) << "the mode itself still works for the map";
    // The mode is on, yet there is no gauge to carry the glow, so none is made.
    EXPECT_EQ(Jump()->Gauge().GetGlow(), nullptr);
    // Leaves jump mode off again at the end of the test.
    Jump()->SetIsPreJump(false);
}

} // namespace
} // namespace hudtest
