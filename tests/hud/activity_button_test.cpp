// The activity button in the game world: its ring, its taps (each reopens the hub and
// asks the server for the challenge information), the slide with the HUD collapse,
// the zone and contest-island guard, and 441 / 442.
#include "ActivityKit.h"

#include "Logic/MainLogicUI/HideBtnLogic.h"
#include "Logic/zone/ZoneBase.h"
#include "Logic/zone/ZoneManager.h"

namespace hudtest {
namespace {

using Dax::CActivityBtnUILogic;

// Helpers for reading where the button stands and whether it shows. Form and Shown cope with a
// missing button, Base and Away don't, so the tests assert on ActivityButton() first.
class ActivityButtonTest : public ActivityTest {
protected:
    Dax::CWidgetForm* Form() { return ActivityButton() ? ActivityButton()->GetForm() : nullptr; }
    // 1 shown, 0 hidden, -1 without a form (a layout that did not load), so the check fails.
    int Shown()
    {
        Dax::CWidgetForm* form = Form();
        return form ? (form->isVisible() ? 1 : 0) : -1;
    }
    engine::Vec2 Base() { return ActivityButton()->GetBasePoint(); }
    // Only y differs from the base, so the slide is purely vertical.
    engine::Vec2 Away() { return engine::Vec2(Base().x, Base().y + CActivityBtnUILogic::kAway); }
    // Runs frame time with the wall clock (engine actions move with the frames).
    void Run(float seconds)
    {
        // Adding 0.5 rounds to the nearest frame: 0.2 seconds gives 12.5, cut to 12. Without it a
        // product just under 12 would be cut to 11 and the slide might not finish.
        for (int i = 0; i < static_cast<int>(seconds * 60.f + 0.5f); ++i)
            Pass(1.f / 60.f);
    }
};

// The ASSERT returns only from this helper: a null form fails the test, but the calling test goes
// on.
void ExpectAt(Dax::CWidgetForm* form, engine::Vec2 at)
{
    ASSERT_NE(form, nullptr);
    EXPECT_NEAR(form->getPositionX(), at.x, 0.01f);
    EXPECT_NEAR(form->getPositionY(), at.y, 0.01f);
}

TEST_F(ActivityButtonTest, TheButtonStandsWithItsRing)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NE(ActivityButton(), nullptr);
    ASSERT_NE(Window("main_activity"), nullptr);
    COneAnimationShow* ring = ActivityButton()->GetRing();
    ASSERT_NE(ring, nullptr);
    // The ring hangs on the button itself, which is why the glow test can count the button's
    // children.
    EXPECT_EQ(ring->getParent(), ActivityButton()->GetButton());
    EXPECT_EQ(ring->getZOrder(), 0);
    ASSERT_NE(ring->GetAnimation(), nullptr);
    EXPECT_EQ(ring->GetAnimation()->GetCurAniId(), kRingAction) << "the record under the folder's own key";
    EXPECT_FLOAT_EQ(ring->getScale(), static_cast<float>(kRingScale));
    EXPECT_EQ(Shown(), 1);
}

TEST_F(ActivityButtonTest, TwoTapsReopenTheHubTwiceAndAskTheServerTwice)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NE(ActivityButton(), nullptr);
    ASSERT_TRUE(Tap(ActivityButton()->GetButton()));
    EXPECT_EQ(ActivityButton()->GetRing(), nullptr) << "the first tap takes the ring";
    // The hub is looked at only after a frame has run, so that the posted message has been
    // handled.
    Frames(1);
    ASSERT_NE(ActivityHub(), nullptr);
    ASSERT_TRUE(ActivityHub()->IsOpen());
    // The hub's window now covers the screen's middle, not the button.
    ASSERT_TRUE(Tap(ActivityButton()->GetButton()));
    Frames(1);
    ASSERT_NE(ActivityHub(), nullptr);
    EXPECT_TRUE(ActivityHub()->IsOpen()) << "309 with 0 closes and opens afresh";
    const std::vector<Handled> opens = TakeHandledWith({309});
    ASSERT_EQ(opens.size(), 2u);
    for (const Handled& h : opens)
        EXPECT_EQ(h.payload, Int32(0));
    EXPECT_EQ(AtServer(144201, 2).size(), 2u);
    for (const loopback::ReceivedFrame& f : AtServer(144201))
        EXPECT_TRUE(f.payload.empty()) << "the id alone";
    // The whole list is compared: one mark for each tap and nothing besides.
    EXPECT_EQ(TakeMarks(), (std::vector<std::string>{"eventmain", "eventmain"}));
    EXPECT_EQ(ActivityButton()->GetRing(), nullptr);
}

TEST_F(ActivityButtonTest, TheGlowMessageStartsOneRingAndDropsIt)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NE(ActivityButton(), nullptr);
    COneAnimationShow* first = ActivityButton()->GetRing();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(ActivityButton()->GetButton(), nullptr);
    // Counted while the ring is on, so the ring is included and switching it off must leave one
    // child fewer.
    const size_t children = ActivityButton()->GetButton()->getChildren().size();
    HubGets(528, std::string(1, '\1'));
    // The same pointer shows the ring wasn't replaced; the child count shows no other was put
    // beside it.
    EXPECT_EQ(ActivityButton()->GetRing(), first) << "a second ring never";
    EXPECT_EQ(ActivityButton()->GetButton()->getChildren().size(), children);
    HubGets(528, std::string());
    EXPECT_EQ(ActivityButton()->GetRing(), first) << "an empty 528 is dropped";
    // Built by count, because a plain "\0" literal would become an empty string and repeat the
    // dropped case above instead of switching off.
    HubGets(528, std::string(1, '\0'));
    EXPECT_EQ(ActivityButton()->GetRing(), nullptr);
    EXPECT_EQ(ActivityButton()->GetButton()->getChildren().size(), children - 1);
    HubGets(528, std::string(1, '\1'));
    EXPECT_NE(ActivityButton()->GetRing(), nullptr) << "on again";
}

// The hidden flag changes within a frame both ways, but visibility doesn't: going away it lasts
// until the slide ends, coming back it returns at the start.
TEST_F(ActivityButtonTest, TheCollapseSlidesItUpAndHidesItOnceTheSlideEnds)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NE(ActivityButton(), nullptr);
    // Taken before the collapse, so the last check compares with the place where the button really
    // began.
    const engine::Vec2 base = Base();
    ExpectAt(Form(), base);
    Post(293);
    Frames(1);
    EXPECT_TRUE(ActivityButton()->IsHidden());
    EXPECT_EQ(Shown(), 1) << "still visible while it slides";
    // Twelve frames have to cover the whole slide, since both the end position and the hiding are
    // checked right after.
    Run(0.2f);
    ExpectAt(Form(), Away());
    EXPECT_EQ(Shown(), 0);
    Post(294);
    Frames(1);
    EXPECT_FALSE(ActivityButton()->IsHidden());
    EXPECT_EQ(Shown(), 1) << "visible at once on the way back";
    Run(0.2f);
    ExpectAt(Form(), base);
}

struct SGuardCase {
    const char* what;
    bool zone;
    int map;
};

// googletest finds this through the type's namespace and prints the case's name; without it a
// failing case would show as raw bytes.
std::ostream& operator<<(std::ostream& os, const SGuardCase& c) { return os << c.what; }

// Each row meets one half of the guard alone: a zone on the ordinary map, or the island's map
// without a zone.
const SGuardCase kGuardCases[] = {
    {"in a zone", true, kMapId},
    {"on the contest island", false, 42123},
};

class ActivityButtonGuard : public ActivityButtonTest, public ::testing::WithParamInterface<SGuardCase> {
protected:
    std::vector<mapw::MapEntry> Maps() const override
    {
        mapw::MapEntry m;
        // The map must exist before the hero enters, so it comes from the case here, while the
        // zone is set once the hero is in.
        m.id = GetParam().map;
        m.name = "map" + std::to_string(m.id);
        m.grid = mapw::MapGrid(40, 30);
        return {m};
    }
};

TEST_P(ActivityButtonGuard, CollapseAndExpandLeaveItAlone)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NE(ActivityButton(), nullptr);
    if (GetParam().zone)
        Dax::CZoneManager::GetInstance()->SetCurZoneObj(new Dax::CZoneBase(5));
    // Checks the setup itself. If neither held, 293 would slide the button as usual and the
    // failures below would mislead.
    ASSERT_TRUE(Hero()->IsInZone() || Hero()->IsInRaceIsland());
    const engine::Vec2 base = Base();
    Post(293);
    Frames(1);
    // As long as the full slide takes in the collapse test, so a button still at its base has
    // ignored the message and isn't merely late.
    Run(0.2f);
    EXPECT_FALSE(ActivityButton()->IsHidden());
    EXPECT_EQ(Shown(), 1);
    ExpectAt(Form(), base);
    // Off by the zone's own hide; 294 does not bring it back either.
    Post(442);
    Frames(1);
    Post(294);
    Frames(1);
    Run(0.2f);
    EXPECT_EQ(Shown(), 0);
    ExpectAt(Form(), Away());
}

// Runs the guard test once for each row, so another place needs only a row in kGuardCases.
INSTANTIATE_TEST_SUITE_P(Places, ActivityButtonGuard, ::testing::ValuesIn(kGuardCases));

TEST_F(ActivityButtonTest, SwitchedOnWhileTheHudIsCollapsedItStandsAwayUntilTheExpansion)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NE(ActivityButton(), nullptr);
    Dax::CHideBtnLogic* collapse = Dax::CHideBtnLogic::GetInstance();
    ASSERT_NE(collapse, nullptr);
    Post(442);
    Frames(1);
    EXPECT_EQ(Shown(), 0);
    EXPECT_TRUE(ActivityButton()->IsHidden());
    // No slide time has passed, only one frame: 442 puts the button away at once.
    ExpectAt(Form(), Away());

    // The handler is called in place of a tap. It is a toggle: this call sets the collapse flag,
    // the one further down clears it.
    collapse->_HideBtnClicked(nullptr);
    ASSERT_TRUE(collapse->GetCurHideFlag());
    Post(441);
    Frames(1);
    EXPECT_EQ(Shown(), 1) << "switched on";
    EXPECT_TRUE(ActivityButton()->IsHidden()) << "but the HUD is collapsed";
    ExpectAt(Form(), Away());
    // Posted by hand, this brings the button back while the collapse flag stays set, which is why
    // the next click on the toggle clears it.
    Post(294);
    Frames(1);
    Run(0.2f);
    ExpectAt(Form(), Base());
    EXPECT_EQ(Shown(), 1);

    // Switched on with the HUD shown: at the base at once.
    collapse->_HideBtnClicked(nullptr);
    ASSERT_FALSE(collapse->GetCurHideFlag());
    Post(442);
    Frames(1);
    Post(441);
    Frames(1);
    EXPECT_FALSE(ActivityButton()->IsHidden());
    ExpectAt(Form(), Base());
}

TEST_F(ActivityButtonTest, ALayoutWithoutTheButtonLeavesAnInertPiece)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Rebuilt against a layout that lacks the button.
    ASSERT_TRUE(uiw::WriteMainActivityLayout(Asset("ui/960X640/main_activity.ui"), {CActivityBtnUILogic::kButton}));
    CActivityBtnUILogic button;
    // Init returns 1 even here, so a missing layout shows in the null form, not in the result.
    EXPECT_EQ(button.Init(), 1);
    EXPECT_EQ(button.GetForm(), nullptr);
    EXPECT_EQ(button.GetRing(), nullptr);
    // 293 and 528 still answer 1 without a form, while 300 answers 0: the result tells whose
    // message it is, not whether anything was done.
    EXPECT_EQ(button.MessageProc(293, nullptr, 0), 1);
    EXPECT_EQ(button.MessageProc(528, "\1", 1), 1);
    // Neither call has a result to check; reaching the line after them, still without a ring, is
    // what counts.
    button.SetFormShow(true);
    button.update(1.f);
    EXPECT_EQ(button.GetRing(), nullptr);
    EXPECT_EQ(button.MessageProc(300, nullptr, 0), 0) << "not its message";
}

} // namespace
} // namespace hudtest
