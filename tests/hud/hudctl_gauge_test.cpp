// The shield and jump buttons in the game world: the internal-force limit of the
// shield, its requests and glow after the server's word, the gauges' texts, the jump
// mode and what a map tap does with it.
#include <cmath>

#include "HudControlKit.h"
#include "SDK/gui/CProgressUI.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/Utility.h"

namespace hudtest {
namespace {

// Both gauges built from their layouts; one missing (a file withheld) fails the test here.
void GaugesBuilt()
{
    // The objects are checked before their windows, as the later lines go through them. A failure
    // returns only from this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    ASSERT_NE(Dax::CNeiLiDunLogic::GetInstance(), nullptr);
    ASSERT_NE(Dax::CTiaoyueLogic::GetInstance(), nullptr);
    ASSERT_NE(Dax::CNeiLiDunLogic::GetInstance()->Gauge().GetWindow(), nullptr);
    ASSERT_NE(Dax::CTiaoyueLogic::GetInstance()->Gauge().GetWindow(), nullptr);
}

TEST(GaugeText, ValuesAboveTenThousandAreWrittenInTenThousands)
{
    // The current value picks the form for both numbers: 5000/20000 stays plain, while 10000/5000
    // gives 1W/0.5W. The short form starts at 10000 itself. Decimals are cut, not rounded, so
    // 67890 becomes 6.7W, and a zero decimal is dropped, so 10999 becomes 1W.
    const struct {
        int current, maximum;
        const char* text;
    } cases[] = {
        {9999, 20000, "9999/20000"}, {10000, 20000, "1W/2W"},     {10999, 20000, "1W/2W"},
        {12345, 67890, "1.2W/6.7W"}, {5000, 20000, "5000/20000"}, {0, 0, "0/0"},
        {10000, 5000, "1W/0.5W"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Dax::hudctl::CombineNumsToStr(c.current, c.maximum), c.text) << c.current << "/" << c.maximum;
}

TEST(GaugeText, AMaximumOfZeroGivesAnEmptyGaugeNotANaN)
{
    // A maximum of zero or below gives 0 percent, whatever the current value. 7 of 0 would
    // otherwise be infinite and 0 of 0 not a number.
    const struct {
        int current, maximum;
        float percent;
    } cases[] = {{50, 100, 50.f}, {0, 100, 0.f}, {7, 0, 0.f}, {0, 0, 0.f}, {5, -3, 0.f}, {100, 100, 100.f}};
    for (const auto& c : cases) {
        const float p = Dax::hudctl::GaugePercent(c.current, c.maximum);
        EXPECT_FALSE(std::isnan(p)) << c.current << "/" << c.maximum;
        EXPECT_FLOAT_EQ(p, c.percent) << c.current << "/" << c.maximum;
    }
}

// Enters with an internal force that each test can choose, and plays the server's part in raising
// and dropping the shield.
class ShieldTest : public HudControlTest {
protected:
    // The pairs are attribute number and value. 9 and 6 are the maximum and current value on the
    // shield's gauge, 10 and 7 those on the jump gauge.
    void HeroRecord(fixtures::HeroEnterRecord& record) override
    {
        record.attributes = {{9, 1005}, {6, m_mp}, {10, 200}, {7, 150}};
    }
    Dax::CWidget* ShieldButton() { return Shield()->Gauge().GetButton(); }
    // The server reports the hero's shield up (101113) or down (101114).
    void ServerShield(unsigned int id)
    {
        // Older messages are taken first, so the wait ends with the one sent here.
        TakeHandled();
        ServerSends(id, HeroIdBytes());
        ASSERT_TRUE(UntilHandled(id));
    }
    // Set it before Enter, which is when the hero's record is used. The default of 100 is exactly
    // enough to raise the shield with a maximum of 1005.
    int32_t m_mp = 100;
};

TEST_F(ShieldTest, ATenthOfTheMaximumMayRaiseTheShieldAndOneLessDoesNothing)
{
    // A tenth of 1005 is 100.5, and the limit used is 100, so 99 is the highest value that must
    // fail.
    m_mp = 99;
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(GaugesBuilt());
    ASSERT_NE(Shield(), nullptr);
    ASSERT_NE(Window("form_neilidun"), nullptr);
    EXPECT_EQ(Shield()->Gauge().GetNumber()->GetText(), "99/1005");

    ASSERT_TRUE(Tap(ShieldButton()));
    EXPECT_TRUE(AtServer(MsgId::kShieldUp).empty()) << "99 of 1005 is below the limit of 100";
    EXPECT_TRUE(m_events->operators.empty());
    EXPECT_TRUE(m_events->reports.empty()) << "no word of it";

    // The call adds to the value: 99 and 1 make 100, which reaches the limit without entering the
    // world again.
    Hero()->_ChangeAttr(Dax::EPA_MP, 1);
    EXPECT_EQ(Shield()->Gauge().GetNumber()->GetText(), "100/1005");
    ASSERT_TRUE(Tap(ShieldButton()));
    EXPECT_EQ(ServerPayloads(MsgId::kShieldUp, 1), std::vector<std::string>{""}) << "the id alone";
    EXPECT_EQ(m_events->Operations(), std::vector<int>{6});
    // The tap only sends the request. State and glow both wait for the server, so neither may have
    // changed yet.
    EXPECT_FALSE(Shield()->GetIsNeiLiDun()) << "the server's answer raises it";
    EXPECT_EQ(Shield()->Gauge().GetGlow(), nullptr);
}

TEST_F(ShieldTest, WithTheShieldUpATapDropsItWhateverTheMP)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(GaugesBuilt());
    ASSERT_NO_FATAL_FAILURE(ServerShield(MsgId::kPlayerBlockStart));
    ASSERT_TRUE(Shield()->GetIsNeiLiDun());
    COneAnimationShow* glow = Shield()->Gauge().GetGlow();
    ASSERT_NE(glow, nullptr) << "the blue glow plays while the shield is up";
    // The glow hangs on the gauge widget, not on the window.
    EXPECT_EQ(glow->getParent(), Shield()->Gauge().GetGauge());
    EXPECT_FLOAT_EQ(glow->getScaleX(), static_cast<float>(kBlueScale)) << "the effect entry's scale";

    // The parameter is unsigned, so the minus is passed as its wrapped 64-bit value. Added to 100
    // it comes out at 0, below the limit for raising.
    Hero()->_ChangeAttr(Dax::EPA_MP, static_cast<unsigned long long>(-100));
    ASSERT_EQ(Hero()->GetMP(), 0);
    // The hero holds its shield stance; the tap does not look at it.
    ASSERT_EQ(Dax::hudctl::HeadActivityType(*Hero()), static_cast<int>(Dax::EActivity_NeiLiDun));
    ASSERT_TRUE(Tap(ShieldButton()));
    EXPECT_EQ(AtServer(MsgId::kShieldDownRequest, 1).size(), 1u);
    // Shows that the tap took the way down: with no force left, a raise would have been stopped by
    // the limit in any case.
    EXPECT_TRUE(AtServer(MsgId::kShieldUp).empty());
    EXPECT_EQ(m_events->Operations(), std::vector<int>{6});
    EXPECT_TRUE(Shield()->GetIsNeiLiDun()) << "it stays up until the server says otherwise";

    // Only now, with the server's stop message, do the state and the glow go.
    ASSERT_NO_FATAL_FAILURE(ServerShield(MsgId::kPlayerBlockStop));
    EXPECT_FALSE(Shield()->GetIsNeiLiDun());
    EXPECT_EQ(Shield()->Gauge().GetGlow(), nullptr);
}

TEST_F(ShieldTest, WhileTheHeroJumpsOrMountsATapDoesNothingAtAll)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(GaugesBuilt());
    for (Dax::Activity_Type type : {Dax::EActivity_RoleJump, Dax::EActivity_HorseUp}) {
        SCOPED_TRACE(type);
        // The flag tells whether the tap cancelled the held action. Here it must stay false,
        // because the tap is dropped before anything else happens.
        const std::shared_ptr<bool> cancelled = HoldHero(type);
        ASSERT_TRUE(Tap(ShieldButton()));
        EXPECT_FALSE(*cancelled) << "the hero's actions stay";
        EXPECT_TRUE(AtServer(MsgId::kShieldUp).empty());
        EXPECT_TRUE(m_events->operators.empty()) << "not even the operator event";
    }
    // Any other action is cancelled for the shield.
    const std::shared_ptr<bool> cancelled = HoldHero(Dax::EActivity_Collect);
    // The force of 100 meets the limit in this test, so only the held action decides what the tap
    // does.
    ASSERT_TRUE(Tap(ShieldButton()));
    EXPECT_TRUE(*cancelled);
    EXPECT_EQ(AtServer(MsgId::kShieldUp, 1).size(), 1u);
}

TEST_F(ShieldTest, TheStanceCancelledTakesTheGlowAwayAndDropsTheShieldOnce)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(GaugesBuilt());
    ASSERT_NO_FATAL_FAILURE(ServerShield(MsgId::kPlayerBlockStart));
    ASSERT_NE(Shield()->Gauge().GetGlow(), nullptr);
    // Posted inside the client, as when the stance ends on its own side. It does not come from the
    // server.
    Post(MsgId::kShieldDown);
    ASSERT_TRUE(UntilHandled(MsgId::kShieldDown));
    EXPECT_EQ(Shield()->Gauge().GetGlow(), nullptr) << "at once";
    EXPECT_FALSE(Shield()->GetIsNeiLiDun());
    // Unlike a tap, this clears the state at once and sends the request as well, without waiting
    // for an answer.
    EXPECT_EQ(AtServer(MsgId::kShieldDownRequest, 1).size(), 1u);

    ASSERT_NO_FATAL_FAILURE(ServerShield(MsgId::kPlayerBlockStop));
    Post(MsgId::kShieldDown);
    ASSERT_TRUE(UntilHandled(MsgId::kShieldDown));
    // The server's record keeps the first request, so a count that stays at 1 means no second one
    // was sent.
    EXPECT_EQ(AtServer(MsgId::kShieldDownRequest).size(), 1u) << "a shield already down is not dropped again";
    EXPECT_EQ(Shield()->Gauge().GetGlow(), nullptr);
}

TEST_F(ShieldTest, OnWaterOrWhenForbiddenTheTapSaysWhy)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(GaugesBuilt());
    // True forbids the shield. The force is sufficient, so the refusal can come only from this
    // ban.
    Hero()->Enable(Dax::EOperateSign_NeiLiDun, true);
    ASSERT_TRUE(Tap(ShieldButton()));
    ASSERT_EQ(m_events->reports.size(), 1u);
    EXPECT_EQ(m_events->reports[0], std::make_pair(std::string("t109410126"), 0));
    EXPECT_TRUE(AtServer(MsgId::kShieldUp).empty());
    // A refused tap stops before the operator event is raised.
    EXPECT_TRUE(m_events->operators.empty());
}

// Lets each test choose the hero's attributes for both gauges before entering.
class GaugeWorldTest : public HudControlTest {
protected:
    void HeroRecord(fixtures::HeroEnterRecord& record) override { record.attributes = m_attributes; }
    // The shield's value of 9999 is one below the change to the short form, and the jump value of
    // 12345 is already above it, so the two gauges start in different forms.
    std::vector<std::pair<int32_t, int32_t> > m_attributes = {{9, 20000}, {6, 9999}, {10, 20000}, {7, 12345}};
};

TEST_F(GaugeWorldTest, TheGaugesShowTheirPairOfAttributesOnly)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(GaugesBuilt());
    ASSERT_NE(Shield(), nullptr);
    ASSERT_NE(Jump(), nullptr);
    EXPECT_EQ(Shield()->Gauge().GetNumber()->GetText(), "9999/20000");
    // 9999 of 20000 is 49.995 percent. The fill uses the real values, not the shortened text.
    EXPECT_FLOAT_EQ(Shield()->Gauge().GetGauge()->GetPercentage(), 9999.f / 20000.f * 100.f);
    EXPECT_EQ(Jump()->Gauge().GetNumber()->GetText(), "1.2W/2W");
    for (const char* mark : {"mainUI_print_lankedu20", "mainUI_print_lankedu40", "mainUI_print_lankedu60",
                             "mainUI_print_lankedu80"})
        EXPECT_FALSE(Shield()->Gauge().GetWindow()->GetChild(mark)->isVisible()) << mark;

    // One more makes 10000, and the text changes its form. The jump gauge must keep its own text.
    Hero()->_ChangeAttr(Dax::EPA_MP, 1);
    EXPECT_EQ(Shield()->Gauge().GetNumber()->GetText(), "1W/2W");
    EXPECT_EQ(Jump()->Gauge().GetNumber()->GetText(), "1.2W/2W");
    // 12345 less 2346 is 9999, which brings the jump gauge back to plain numbers. The negative
    // change is again passed as an unsigned value.
    Hero()->_ChangeAttr(Dax::EPA_SP, static_cast<unsigned long long>(-2346));
    EXPECT_EQ(Jump()->Gauge().GetNumber()->GetText(), "9999/20000");
    // Changes also add to the maximum: 20000 and 5000 make 25000.
    Hero()->_ChangeAttr(Dax::EPA_MAXSP, 5000);
    EXPECT_EQ(Jump()->Gauge().GetNumber()->GetText(), "9999/25000");
    // HP is neither gauge's.
    Hero()->_SetSp(1);
    // The jump value was just set to 1 directly. If the HP event refreshed this gauge, the text
    // would read 1/25000, so the old text proves that it did not.
    Hero()->_ChangeAttr(Dax::EPA_HP, 1);
    EXPECT_EQ(Jump()->Gauge().GetNumber()->GetText(), "9999/25000");
}

class EmptyGaugeTest : public GaugeWorldTest {};

TEST_F(EmptyGaugeTest, AHeroWithoutMaximaShowsEmptyGauges)
{
    // Without attributes both the current value and the maximum are 0, the case where a plain
    // division gives no number.
    m_attributes = {};
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(GaugesBuilt());
    EXPECT_EQ(Shield()->Gauge().GetNumber()->GetText(), "0/0");
    const float p = Shield()->Gauge().GetGauge()->GetPercentage();
    // Asked separately, so that a failure names the cause and not just an unequal value.
    EXPECT_FALSE(std::isnan(p));
    EXPECT_FLOAT_EQ(p, 0.f);
    EXPECT_FLOAT_EQ(Jump()->Gauge().GetGauge()->GetPercentage(), 0.f);
}

// Starts with a full jump gauge and sends map taps as events, so the tests see only what jump mode
// does with them.
class JumpTest : public HudControlTest {
protected:
    void HeroRecord(fixtures::HeroEnterRecord& record) override { record.attributes = {{10, 200}, {7, 200}}; }
    // Hands the tile straight to the listeners. No touch or camera position is involved, so the
    // target is exact.
    void MapTap(int x, int y)
    {
        CCMapClicked tap;
        tap.nTileX = x;
        tap.nTileY = y;
        Dax::CPublicDispatcher::GetInstance()->DispatchEvent(tap);
    }
    // The hero's queue without a move or a jump.
    void StandStill()
    {
        Hero()->CancelAllActivity();
        // A cancelled move or jump may need some frames to leave the queue. The loop waits for at
        // most 120 and then fails, so a stuck action cannot hang the test.
        for (int i = 0; i < 120; ++i) {
            if (!Hero()->HasActivity(Dax::EActivity_RoleJump) && !Hero()->HasActivity(Dax::EActivity_RoleMove))
                return;
            Frames(1);
        }
        FAIL() << "the hero does not stand still";
    }
};

TEST_F(JumpTest, TwoTapsSwitchJumpModeOnAndOffWithTheGlow)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(GaugesBuilt());
    ASSERT_NE(Jump(), nullptr);
    ASSERT_NE(Window("form_tiaoyue"), nullptr);
    Dax::CWidget* button = Jump()->Gauge().GetButton();
    ASSERT_TRUE(Tap(button));
    EXPECT_TRUE(Jump()->GetIsPreJump());
    COneAnimationShow* glow = Jump()->Gauge().GetGlow();
    ASSERT_NE(glow, nullptr);
    // As with the shield, the glow is a child of the gauge.
    EXPECT_EQ(glow->getParent(), Jump()->Gauge().GetGauge());
    ASSERT_TRUE(Tap(button));
    EXPECT_FALSE(Jump()->GetIsPreJump());
    EXPECT_EQ(Jump()->Gauge().GetGlow(), nullptr);
    EXPECT_EQ(m_events->Operations(), (std::vector<int>{5, 5}));
}

TEST_F(JumpTest, InJumpModeEveryMapTapJumpsAndAfterItTheTapWalks)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(GaugesBuilt());
    ASSERT_TRUE(Tap(Jump()->Gauge().GetButton()));
    for (int x : {14, 16}) {
        // The last jump must be over first, or the check below could find it instead of the one
        // this tap asks for.
        ASSERT_NO_FATAL_FAILURE(StandStill());
        MapTap(x, 10);
        EXPECT_TRUE(Hero()->HasActivity(Dax::EActivity_RoleJump)) << x;
        EXPECT_FALSE(Hero()->HasActivity(Dax::EActivity_RoleMove)) << x;
        EXPECT_TRUE(Jump()->GetIsPreJump()) << "the mode stays on after a jump";
    }
    // The same kind of map tap now gives a move, so the mode alone decides between jumping and
    // walking.
    ASSERT_TRUE(Tap(Jump()->Gauge().GetButton()));
    ASSERT_NO_FATAL_FAILURE(StandStill());
    MapTap(14, 12);
    EXPECT_TRUE(Hero()->HasActivity(Dax::EActivity_RoleMove));
    EXPECT_FALSE(Hero()->HasActivity(Dax::EActivity_RoleJump));
}

TEST_F(JumpTest, JumpModeStaysOnWhileJumpsAreForbiddenAndAMapTapIsRefusedNotWalked)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(GaugesBuilt());
    ASSERT_TRUE(Tap(Jump()->Gauge().GetButton()));
    ASSERT_TRUE(Jump()->GetIsPreJump());
    ASSERT_NO_FATAL_FAILURE(StandStill());
    // Sets the ban after the mode was switched on, the reverse of the next test, where the ban is
    // there first.
    Hero()->Enable(Dax::EOperateSign_Jump, true);
    EXPECT_TRUE(Jump()->GetIsPreJump()) << "only the button turns the mode off";
    // Clears older notices, so the 109101 waited for below belongs to this tap.
    TakeHandled();
    MapTap(14, 10);
    EXPECT_FALSE(Hero()->HasActivity(Dax::EActivity_RoleMove)) << "the tap asks for a jump, the hero refuses it";
    EXPECT_FALSE(Hero()->HasActivity(Dax::EActivity_RoleJump));
    ASSERT_TRUE(UntilHandled(109101)) << "the hero's refusal notice";
    // The button is not touched again. The next map tap jumps because the mode outlived the ban.
    Hero()->Enable(Dax::EOperateSign_Jump, false);
    MapTap(14, 10);
    EXPECT_TRUE(Hero()->HasActivity(Dax::EActivity_RoleJump)) << "still in jump mode once allowed again";
}

TEST_F(JumpTest, AForbiddenJumpModeOnlyPostsTheNotice)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(GaugesBuilt());
    Hero()->Enable(Dax::EOperateSign_Jump, true);
    TakeHandled();
    ASSERT_TRUE(Tap(Jump()->Gauge().GetButton()));
    // With the ban in place the button does not switch the mode on, so no glow appears either.
    EXPECT_FALSE(Jump()->GetIsPreJump());
    EXPECT_EQ(Jump()->Gauge().GetGlow(), nullptr);
    // The operator event is raised even though the mode is refused. The shield and meditate
    // buttons raise none in that case.
    EXPECT_EQ(m_events->Operations(), std::vector<int>{5});
    ASSERT_TRUE(UntilHandled(109101));
}

TEST_F(JumpTest, TheRowRaisesBothButtonsAndLowersThemHome)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(GaugesBuilt());
    // Both home positions are read before the first message, as each later check is measured from
    // them.
    const engine::Vec2 jumpHome = Jump()->Gauge().GetWindow()->getPosition();
    const engine::Vec2 shieldHome = Shield()->Gauge().GetWindow()->getPosition();
    Post(MsgId::kHudRaise);
    ASSERT_TRUE(UntilHandled(MsgId::kHudRaise));
    // Fifteen frames of 0.02 s make 0.3 s, enough for the slide to finish.
    for (int i = 0; i < 15; ++i)
        Frames(1, 0.02f);
    // The row rises by 66 layout pixels, converted to physical units. Both buttons move by the
    // same amount, and x stays.
    EXPECT_FLOAT_EQ(Jump()->Gauge().GetWindow()->getPositionY(), jumpHome.y + PixelToPhysical(66.f));
    EXPECT_FLOAT_EQ(Shield()->Gauge().GetWindow()->getPositionY(), shieldHome.y + PixelToPhysical(66.f));
    EXPECT_FLOAT_EQ(Jump()->Gauge().GetWindow()->getPositionX(), jumpHome.x);
    Post(MsgId::kHudLower);
    ASSERT_TRUE(UntilHandled(MsgId::kHudLower));
    for (int i = 0; i < 15; ++i)
        Frames(1, 0.02f);
    // Compared exactly, so that raising and lowering again and again cannot shift the buttons.
    EXPECT_EQ(Jump()->Gauge().GetWindow()->getPosition(), jumpHome);
    EXPECT_EQ(Shield()->Gauge().GetWindow()->getPosition(), shieldHome);

    // The HUD's collapse and expansion leave both where they are.
    Post(293);
    Post(294);
    // The same 0.3 s as for the real slides, so a move started by 293 or 294 would be seen.
    for (int i = 0; i < 15; ++i)
        Frames(1, 0.02f);
    EXPECT_EQ(Jump()->Gauge().GetWindow()->getPosition(), jumpHome);
    EXPECT_EQ(Shield()->Gauge().GetWindow()->getPosition(), shieldHome);
    EXPECT_TRUE(Jump()->Gauge().GetWindow()->isVisible());
    EXPECT_TRUE(Shield()->Gauge().GetWindow()->isVisible());
}

} // namespace
} // namespace hudtest
