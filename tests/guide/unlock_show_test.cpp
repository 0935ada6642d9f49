// The unlock announcement: the panel, the click that opens the function's window, the
// flight of the icon, the landing that completes the unlock, message 283 that closes
// the panel, and the unlocks that wait their turn.
#include "GuideKit.h"

#include <algorithm>
#include <cstdio>

#include "SDK/gui/CIcon.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "Utility/Utility.h"

namespace guidetest {
namespace {

// Plays the unlock announcement from level-up to closing message. Each test fills m_unlocks before
// Enter, because the rows belong to the world being entered, then LevelBy(1) starts the first show
// and queues the rest. Click presses the panel's button, UntilOpened lets time pass until m_bus
// records the unlock event, and a few more frames let message 283 take the panel down and the next
// id take its turn. Gate() exposes the current id, the waiting list, the panel and the flying
// icon; TakeHandled empties the record of handled messages, so where it is called decides which
// messages a later check sees.
UnlockRow Shown(int id, int panel, const std::string& moveTo = "0,0", const std::string& root = "",
                const std::string& effect = "")
{
    UnlockRow r;
    r.id = id;
    r.level = 2;
    r.showPanel = panel;
    r.moveTo = moveTo;
    r.rootUI = root;
    r.effect = effect;
    r.img = "item_1.png";
    r.info = "新功能开启";
    return r;
}

class ShowTest : public GuideTest {
protected:
    // The records need no task: any main task is past task 0.
    void Enter()
    {
        // The qualified name runs the base version; a plain Enter() here would call this method
        // again without end. If entering fails, the macro returns before MainTask touches a world
        // that is not there.
        ASSERT_NO_FATAL_FAILURE(GuideTest::Enter());
        MainTask(1);
    }
    void Click()
    {
        // The ASSERT macros leave only this helper, not the test, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop as well. Both kinds of panel are clicked through the
        // same child name.
        Dax::CWidgetForm* panel = Gate().GetPanel();
        ASSERT_NE(panel, nullptr);
        Dax::CWidget* button = panel->GetChild("help_newsys_u1");
        ASSERT_NE(button, nullptr);
        const engine::Size& size = button->getContentSize();
        // Half the size is the button's centre in its own space, for example (50, 20) for a 100 by
        // 40 button. It is turned into world space because the touch goes in at a screen position,
        // not to the widget.
        TouchAt(button->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    }
    // Frames of 0.1 s until the unlock event of the id, at most `most` seconds.
    bool UntilOpened(int id, float most)
    {
        // The check comes before the frame, so an event already recorded returns true with no time
        // passed. The added 0.001 absorbs the rounding of the summed 0.1 steps, which could
        // otherwise drop the last one.
        for (float t = 0.f; t <= most + 0.001f; t += 0.1f) {
            if (std::count(m_bus.opened.begin(), m_bus.opened.end(), id))
                return true;
            Pass(0.1f);
        }
        // Looks once more, since the loop's last frame runs after its last check.
        return std::count(m_bus.opened.begin(), m_bus.opened.end(), id) != 0;
    }
};

TEST_F(ShowTest, TwoUnlocksOfOneLevelUpShowOneAfterTheOther)
{
    m_unlocks = {Shown(103, 1, "0,0", "mainui_on"), Shown(105, 1, "0,0", "mainui_on")};
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(LevelBy(1));
    EXPECT_EQ(Gate().GetCurrentId(), 103);
    EXPECT_EQ(Gate().GetWaiting(), (std::list<int>{105}));
    ASSERT_NE(Gate().GetPanel(), nullptr);
    EXPECT_TRUE(Gate().GetPanel()->isVisible());
    EXPECT_EQ(Window("help_newsys"), Gate().GetPanel()) << "registered with the windows";
    EXPECT_EQ(m_bus.operators, (std::vector<std::pair<int, int>>{{1035, 1}}));
    EXPECT_FALSE(G().GetFunIsOpen(103)) << "open only when the show is over";
    // Drops what the level-up and the opening caused, so that the list taken after the click
    // starts with the click's own messages.
    TakeHandled();

    ASSERT_NO_FATAL_FAILURE(Click());
    ASSERT_TRUE(UntilOpened(103, 2.f));
    EXPECT_TRUE(G().GetFunIsOpen(103));
    ASSERT_NE(Gate().GetFlyIcon(), nullptr);
    // The unlock event comes before the panel is closed: 283 still has to be handled, and 105
    // starts only after that.
    Frames(2);
    // The click's 235 comes first (the row answers the unfolding with its own), then 283.
    const std::vector<hudtest::Handled> handled = TakeHandled();
    auto unfold = std::find_if(handled.begin(), handled.end(), [](const hudtest::Handled& h) { return h.id == 235; });
    auto close = std::find_if(handled.begin(), handled.end(), [](const hudtest::Handled& h) { return h.id == 283; });
    ASSERT_NE(unfold, handled.end());
    ASSERT_NE(close, handled.end());
    // Both iterators point into the same vector, so their distances from begin() are positions and
    // the smaller one was handled first.
    EXPECT_LT(unfold - handled.begin(), close - handled.begin());
    // The length is given because the payload begins with a zero byte, where a plain C string
    // would end at once. The seven bytes are four for the Int, one for the Bool and two for the
    // Short.
    EXPECT_EQ(unfold->payload, std::string("\0\0\0\0\1\0\0", 7)) << "Int 0, Bool true, Short 0";
    EXPECT_EQ(Gate().GetCurrentId(), 105) << "the next waits for the frame after the show";
    EXPECT_TRUE(Gate().GetWaiting().empty());
    EXPECT_EQ(m_bus.opened, (std::vector<int>{103}));
}

TEST_F(ShowTest, AnIdUnlockingAgainDuringAShowIsQueuedOnce)
{
    m_unlocks = {Shown(103, 1), Shown(105, 1)};
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(LevelBy(1));
    ASSERT_NO_FATAL_FAILURE(LevelBy(1));
    const std::list<int>& waiting = Gate().GetWaiting();
    // The first level-up already queued 105. A count of 1 catches both a second entry and a lost
    // one.
    EXPECT_EQ(std::count(waiting.begin(), waiting.end(), 105), 1);
    EXPECT_EQ(Gate().GetCurrentId(), 103);
}

TEST_F(ShowTest, TheFlightTakesItsTimeOnlyTowardsATarget)
{
    struct Case {
        const char* moveTo;
        float before, by;  // not opened before, opened by (seconds after the click)
    } cases[] = {{"0,0", 0.f, 0.6f}, {"100,50", 0.6f, 1.2f}};
    // The queue keeps the order of the rows, so the first round of the loop plays cases[0] on id
    // 103 and the second plays cases[1] on 105.
    m_unlocks = {Shown(103, 1, cases[0].moveTo), Shown(105, 1, cases[1].moveTo)};
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(LevelBy(1));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moveTo);
        const int id = Gate().GetCurrentId();
        ASSERT_NO_FATAL_FAILURE(Click());
        // Only the row with a target has a lower bound. For "0,0" the bound is zero and there is
        // nothing to rule out.
        if (c.before > 0.f) {
            EXPECT_FALSE(UntilOpened(id, c.before));
        }
        ASSERT_TRUE(UntilOpened(id, c.by));
        if (std::string(c.moveTo) != "0,0") {
            ASSERT_FALSE(m_bus.iconAt.empty());
            // The row holds design pixels and the icon's position is physical, so the expected
            // value goes through the same conversion.
            EXPECT_FLOAT_EQ(m_bus.iconAt.back().x, PixelToPhysical(100)) << "landed on the target";
            EXPECT_FLOAT_EQ(m_bus.iconAt.back().y, PixelToPhysical(50));
        }
        // Gives the closing message and the next opening time to run; the next round reads its id
        // from GetCurrentId and needs a panel to click.
        Frames(3);
    }
    EXPECT_EQ(m_bus.opened, (std::vector<int>{103, 105}));
}

TEST_F(ShowTest, AKindTwoClickOpensTheWindowAndLandsWithoutFlight)
{
    // Its effect folder is not shipped: the landing completes as for no effect.
    m_unlocks = {Shown(401, 2, "100,50", "", "fx_missing")};
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(LevelBy(1));
    ASSERT_NE(Gate().GetPanel(), nullptr);
    EXPECT_EQ(Window("help_newsys2"), Gate().GetPanel());
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(Click());
    EXPECT_EQ(m_bus.opened, (std::vector<int>{401})) << "at the click, no flight";
    Frames(2);
    // The comparison is ordered: the window's 143 has to be handled before 283 closes the panel.
    EXPECT_EQ(TakeHandledOf({143, 283}), (std::vector<unsigned int>{143, 283}));
    EXPECT_EQ(Gate().GetCurrentId(), -1);
    EXPECT_EQ(Gate().GetPanel(), nullptr);
    ASSERT_FALSE(m_bus.operators.empty());
    // Operator 1035 goes out with 1 when a panel opens, as the first test checks, and its last
    // call carries 2 once the panel is gone.
    EXPECT_EQ(m_bus.operators.back(), std::make_pair(1035, 2));
}

TEST_F(ShowTest, AQueuedRecordWithoutAnnouncementIsOpenAndNeverShown)
{
    // A showPanel of 0 gives 106 no announcement, yet it is listed behind 103 so that its turn
    // comes after a real show.
    m_unlocks = {Shown(103, 1), Shown(106, 0)};
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(LevelBy(1));
    EXPECT_TRUE(G().GetFunIsOpen(106)) << "deleted at once";
    ASSERT_NO_FATAL_FAILURE(Click());
    ASSERT_TRUE(UntilOpened(103, 1.f));
    // Enough frames for 103 to close and for 106 to be taken from the queue; checked earlier, an
    // idle gate would prove nothing about 106.
    Frames(4);
    EXPECT_EQ(Gate().GetCurrentId(), -1) << "106's turn shows nothing";
    EXPECT_EQ(m_bus.opened, (std::vector<int>{103}));
}

TEST_F(ShowTest, TheFlyingIconsClickIsNoSecondClick)
{
    m_unlocks = {Shown(103, 1, "100,50")};
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(LevelBy(1));
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(Click());
    // The icon's tap listener is the panel's: it is called during the pause and the flight.
    for (int i = 0; i < 5; ++i) {
        // Five steps make 0.5 s, within the 0.6 s in which the flight test sees no landing for the
        // same target, so the icon has to exist in every round.
        Pass(0.1f);
        ASSERT_NE(Gate().GetFlyIcon(), nullptr);
        CActivationSystem::On_Click_Panel(Gate().GetFlyIcon());
    }
    ASSERT_TRUE(UntilOpened(103, 1.f));
    Frames(3);
    // The row answers the unfolding with a 235 of its own; the click's carries Int 0, Bool true, Short 0.
    const std::string unfold("\0\0\0\0\1\0\0", 7);
    int unfolds = 0, closes = 0;
    for (const hudtest::Handled& h : TakeHandled()) {
        // The comparisons bind tighter than && and +=, so each message adds 0 or 1. The payload is
        // part of the test because the row's own 235 must not be counted.
        unfolds += h.id == 235 && h.payload == unfold;
        closes += h.id == 283;
    }
    EXPECT_EQ(unfolds, 1) << "one window message";
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(m_bus.opened, (std::vector<int>{103}));
    // A repeated landing would leave a second position here even if the unlock event came once.
    ASSERT_EQ(m_bus.iconAt.size(), 1u);
    EXPECT_FLOAT_EQ(m_bus.iconAt[0].x, PixelToPhysical(100)) << "the flight was not restarted";
    EXPECT_FLOAT_EQ(m_bus.iconAt[0].y, PixelToPhysical(50));
}

// Counts the forms of a name directly under the widget manager. A lookup by name could not tell
// one darkened screen from two stacked ones.
int RegisteredNamed(const std::string& name)
{
    int n = 0;
    for (engine::Node* child : Dax::CWidgetMgr::GetInstance()->getChildren()) {
        Dax::CWidgetForm* form = dynamic_cast<Dax::CWidgetForm*>(child);
        if (form && form->GetName() == name)
            ++n;
    }
    return n;
}

TEST_F(ShowTest, TheNextShowWaitsForTheLastOnesClosingMessage)
{
    // The two kinds use differently named panels, help_newsys2 and then help_newsys, so the counts
    // below can tell the first show's panel from the second's.
    m_unlocks = {Shown(103, 2), Shown(105, 1)};
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(LevelBy(1));
    ASSERT_EQ(Gate().GetCurrentId(), 103);
    ASSERT_NE(Gate().GetBack(), nullptr);
    // The name is copied while the screen exists, since it is used after both shows have ended.
    const std::string back = Gate().GetBack()->GetName();
    // A frame that ends its message handling early (an end-of-frame marker, or the
    // handling budget spent) leaves the click's 283 for a later frame.
    ::SendMsg(MsgId::kEndFrame, nullptr, 0);
    ASSERT_NO_FATAL_FAILURE(Click());
    EXPECT_EQ(m_bus.opened, (std::vector<int>{103})) << "kind 2 completes at the click";
    Frames(3);
    EXPECT_EQ(Gate().GetCurrentId(), 105);
    ASSERT_NE(Gate().GetPanel(), nullptr) << "the first show's 283 closed the second";
    EXPECT_TRUE(Gate().GetPanel()->isVisible());
    EXPECT_EQ(RegisteredNamed("help_newsys2"), 0) << "the first panel is taken down";
    // The second show needs its own darkened screen. Two would mean the first was left behind,
    // none that the late 283 removed the wrong one.
    EXPECT_EQ(RegisteredNamed(back), 1);

    ASSERT_NO_FATAL_FAILURE(Click());
    ASSERT_TRUE(UntilOpened(105, 1.f));
    Frames(3);
    EXPECT_EQ(Gate().GetCurrentId(), -1);
    EXPECT_EQ(RegisteredNamed("help_newsys"), 0);
    EXPECT_EQ(RegisteredNamed(back), 0) << "no darkened screen is left behind";
    EXPECT_EQ(m_bus.opened, (std::vector<int>{103, 105}));
}

class ShowNoPanelTest : public ShowTest {
protected:
    // Without this layout a panel of kind 1 cannot be loaded. The result of remove is ignored,
    // because a file that was never there leaves the same state.
    void GuideAssets() override { std::remove(Asset("ui/960X640/help_newsys.ui").c_str()); }
};

TEST_F(ShowNoPanelTest, AShowThatCannotBeBuiltStillUnlocksAndFreesTheWay)
{
    // Both rows are of kind 1, so both shows fail to build and the second is tried only if the
    // first gave up its place.
    m_unlocks = {Shown(103, 1), Shown(105, 1)};
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(LevelBy(1));
    // 103 completes at once, so 105 of the same level-up finds the way free.
    EXPECT_EQ(m_bus.opened, (std::vector<int>{103, 105}));
    EXPECT_EQ(Gate().GetCurrentId(), -1);
    EXPECT_TRUE(G().GetFunIsOpen(103));
    EXPECT_TRUE(G().GetFunIsOpen(105));
    EXPECT_EQ(Gate().PendingCount(), 0u);
    EXPECT_EQ(Gate().GetPanel(), nullptr);
    EXPECT_EQ(Gate().GetBack(), nullptr) << "what was built is taken down";
}

} // namespace
} // namespace guidetest
