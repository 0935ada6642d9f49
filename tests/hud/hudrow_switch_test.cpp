// The collapse switch in the client: the collapse and expand message sets, in and out
// of a zone, 301 while expanded, and the unlock announcement's request while collapsed.
#include "HudRowKit.h"

#include "Logic/zone/ZoneManager.h"

namespace hudtest {
namespace {

// Drives the switch by tapping its button or posting a message in an entered world, then compares
// the handled messages, with payloads and order, and the recorded operations against exact lists.
// HudSwitch narrows the record to the ids of interest and builds the expected operations, and
// HudSwitchSets repeats one collapse and expansion per zone case. What came before the step under
// test is drained first where it would spoil an exact comparison.
class HudSwitch : public HudRowTest {
protected:
    Dax::CButton* Button() { return Switch() ? Switch()->GetButton() : nullptr; }

    // The ids the switch's sets are made of.
    std::vector<Handled> TakeSets()
    {
        return TakeOf({293, 294, 159, 408, 424, 33, 234, 452, 395, 10100, 10101, 10102, 10103, 32, 235, 301});
    }

    static std::vector<Operation> PieceOperations(int kind)
    {
        // Nine operations, 1037 to 1045, carry the kind, 2 for a collapse and 1 for an expansion;
        // the tenth, 54, comes last with 0 either way.
        std::vector<Operation> ops;
        for (int op = 1037; op <= 1045; ++op)
            ops.push_back({op, kind});
        ops.push_back({54, 0});
        return ops;
    }
};

// Message 159 carries true here and false in the expansion outside a zone.
const std::vector<Handled> kCollapseSet = {{293, ""}, {159, B8(true)}, {408, ""}, {424, ""}, {33, ""}, {234, ""}};

struct SZoneCase {
    const char* what;
    bool inZone;
};

void PrintTo(const SZoneCase& c, std::ostream* os) { *os << c.what; }

class HudSwitchSets : public HudSwitch, public ::testing::WithParamInterface<SZoneCase> {};

TEST_P(HudSwitchSets, ACollapseAndAnExpandPostTheirSetsInOrder)
{
    const SZoneCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Enter({}));
    ASSERT_NE(Button(), nullptr);
    if (c.inZone)
        Dax::CZoneManager::GetInstance()->SetCurZoneObj(new Dax::CZoneBase(5));
    ASSERT_EQ(Hero()->IsInZone(), c.inZone);
    // Drops what entering posted, so the exact lists below hold the tap's messages alone.
    TakeHandled();

    ASSERT_TRUE(Tap(Button()));
    EXPECT_TRUE(Switch()->GetCurHideFlag());
    Frames(2);
    EXPECT_EQ(TakeSets(), kCollapseSet);
    EXPECT_EQ(m_ops.Take(), PieceOperations(2));
    EXPECT_EQ(Button()->GetStrImage(), "mainUI_btn_xianshi_u.png");
    EXPECT_EQ(Button()->GetTouchImg(), "mainUI_btn_xianshi_d.png");

    ASSERT_TRUE(Tap(Button()));
    EXPECT_FALSE(Switch()->GetCurHideFlag());
    Frames(2);
    std::vector<Handled> expand = {{294, ""}};
    // In a zone the expansion posts 294 alone; on an ordinary map six more messages follow it, in
    // this order.
    if (!c.inZone) {
        const std::vector<Handled> restore = {{452, ""}, {395, ""}, {10103, ""}, {10101, ""}, {159, B8(false)}, {32, ""}};
        expand.insert(expand.end(), restore.begin(), restore.end());
    }
    EXPECT_EQ(TakeSets(), expand);
    // The zone case expects one request 138202 at the server, the ordinary map none.
    EXPECT_EQ(AtServer(138202, c.inZone ? 0 : 1).size(), c.inZone ? 0u : 1u) << "the activity list is asked for";
    EXPECT_EQ(m_ops.Take(), PieceOperations(1));
    EXPECT_EQ(Button()->GetStrImage(), "mainUI_btn_yincang_u.png");
    EXPECT_EQ(Button()->GetTouchImg(), "mainUI_btn_yincang_d.png");
}

INSTANTIATE_TEST_SUITE_P(Where, HudSwitchSets,
                         ::testing::Values(SZoneCase{"on an ordinary map", false}, SZoneCase{"in a zone", true}));

TEST_F(HudSwitch, AnExpandRequestWhileExpandedOnlyAsksForTheRow)
{
    ASSERT_NO_FATAL_FAILURE(Enter({705}));
    TakeHandled();
    Post(301);
    ASSERT_TRUE(UntilHandled(284));
    // No 294 and no restoring messages: 301 leads straight to a 235 asking for the row.
    EXPECT_EQ(TakeSets(), (std::vector<Handled>{{301, ""}, {235, RowAsk(1, false)}}));
    EXPECT_EQ(m_ops.Take(), (std::vector<Operation>{{1030, 1}, {1034, 1}})) << "only the row's buttons appeared";
    EXPECT_NE(Row(), nullptr);
    // Mode 1 with the row standing leaves it standing.
    Post(301);
    Frames(3);
    EXPECT_EQ(TakeSets(), (std::vector<Handled>{{301, ""}, {235, RowAsk(1, false)}}));
    // No 285 is handled after the second 301, although the row was asked for again.
    EXPECT_TRUE(TakeOf({285}).empty());
}

TEST_F(HudSwitch, TheUnlockAnnouncementWhileCollapsedExpandsFirstThenBuildsTheRow)
{
    ASSERT_NO_FATAL_FAILURE(Enter({705}));
    ASSERT_TRUE(Tap(Button()));
    Frames(2);
    // Both records are emptied after the collapse, so what follows belongs to the announcement
    // alone.
    TakeHandled();
    m_ops.Take();

    Post(235, RowAsk(0, true));
    ASSERT_TRUE(UntilHandled(284));
    // The announcement's 235 is not answered directly: 301 runs the whole expansion, and a second
    // 235 with the arguments (1, false) then asks for the row.
    std::vector<Handled> expected = {{235, RowAsk(0, true)}, {301, ""}, {294, ""}, {452, ""}, {395, ""},
                                     {10103, ""}, {10101, ""}, {159, B8(false)}, {32, ""}, {235, RowAsk(1, false)}};
    EXPECT_EQ(TakeSets(), expected);
    EXPECT_FALSE(Switch()->GetCurHideFlag());
    ASSERT_NE(Row(), nullptr);
    // The pieces' operations must come before those of the row's two buttons.
    std::vector<Operation> ops = PieceOperations(1);
    ops.push_back({1030, 1});
    ops.push_back({1034, 1});
    EXPECT_EQ(m_ops.Take(), ops);
}

TEST_F(HudSwitch, TwoTapsInOneFrameLeaveTheHudAsItWasButPostBothSets)
{
    ASSERT_NO_FATAL_FAILURE(Enter({}));
    TakeHandled();
    ASSERT_TRUE(Tap(Button()));
    ASSERT_TRUE(Tap(Button()));
    Frames(2);
    EXPECT_FALSE(Switch()->GetCurHideFlag());
    const std::vector<Handled> sets = TakeSets();
    ASSERT_GE(sets.size(), 2u);
    // Only the first message and the single 294 are fixed, not how the rest of the two sets
    // interleave.
    EXPECT_EQ(sets.front().id, 293u);
    EXPECT_EQ(std::count_if(sets.begin(), sets.end(), [](const Handled& h) { return h.id == 294; }), 1);
}

TEST_F(HudSwitch, WithoutItsButtonTheSwitchStaysInertAndStillAsksForTheRow)
{
    // The layout is cut before entering, because the switch's window is built while the world
    // comes up.
    m_layouts.without = {"mainUI_btn_yincang_u1"};
    ASSERT_NO_FATAL_FAILURE(Enter({705}));
    ASSERT_NE(Switch(), nullptr);
    EXPECT_EQ(Switch()->GetForm(), nullptr) << "the window was released";
    EXPECT_EQ(Window("form_main_switchbtn"), nullptr);
    TakeHandled();
    Post(301);
    ASSERT_TRUE(UntilHandled(284));
    EXPECT_EQ(TakeSets(), (std::vector<Handled>{{301, ""}, {235, RowAsk(1, false)}}));
}

} // namespace
} // namespace hudtest
