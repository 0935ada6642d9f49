// The function-button row in the client: its build and rise, the insertion of a newly
// unlocked button, its taps, its idle collapse and the builds that fail or lack settings.
#include "HudRowKit.h"

#include "Eneity/Role/Role.h"
#include "Logic/Package/BackPackage.h"
#include "Utility/CGlobalInstanceMsg.h"

namespace hudtest {
namespace {

using Dax::CMainBtnsLogic;

class HudRowButtons : public HudRowTest {
protected:
    Dax::CButton* ButtonOf(int slot)
    {
        Dax::CWidgetForm* form = Row() ? Row()->GetFormByPos(slot) : nullptr;
        const char* name = uiw::RowButtonLayouts()[static_cast<size_t>(slot)].button;
        return form ? dynamic_cast<Dax::CButton*>(form->GetChild(name)) : nullptr;
    }
};



const float kRestY = uiw::kRowY + CMainBtnsLogic::kRise;

TEST_F(HudRowButtons, OnlyTheAlwaysButtonsAndSettingsStandRightToLeftAfterTheRise)
{
    ASSERT_NO_FATAL_FAILURE(Enter({705}));
    Post(235, RowAsk(0, false));
    ASSERT_TRUE(UntilHandled(284)) << "the rise is announced one action step after the build";
    ASSERT_NE(Row(), nullptr);
    Pass(0.25f);
    const struct {
        int slot;
        float x;
    } standing[] = {{10, uiw::kRowX}, {1, uiw::kRowX - 72}, {0, uiw::kRowX - 144}};
    for (const auto& s : standing) {
        SCOPED_TRACE(s.slot);
        Dax::CWidgetForm* form = Row()->GetFormByPos(s.slot);
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(Pos(form), At(s.x, kRestY));
        EXPECT_EQ(Window(form->GetName()), form) << "registered";
    }
    for (int slot : {2, 3, 4, 5, 6, 7, 8, 9, 11})
        EXPECT_EQ(Row()->GetFormByPos(slot), nullptr) << slot;
    EXPECT_EQ(Row()->GetAnchor(), At(uiw::kRowX - 216, uiw::kRowY)) << "the cursor walked past the last button";
    // The bag flies goods to the middle of its button.
    EXPECT_EQ(Row()->GetBackpackPos(), At(uiw::kRowX - 72 + uiw::kRowSide / 2, kRestY));
    // Each button that the tutorial points at announced itself.
    EXPECT_EQ(m_ops.Take(), (std::vector<Operation>{{1030, 1}, {1034, 1}}));
}

TEST_F(HudRowButtons, WithoutSettingsTheRowStandsWhereTheSettingsLayoutWould)
{
    ASSERT_NO_FATAL_FAILURE(Enter({}));
    Post(235, RowAsk(0, false));
    ASSERT_TRUE(UntilHandled(284));
    ASSERT_NE(Row(), nullptr);
    Pass(0.25f);
    EXPECT_EQ(Row()->GetFormByPos(10), nullptr) << "no settings window is made or shown";
    EXPECT_EQ(Pos(Row()->GetFormByPos(1)), At(uiw::kRowX, kRestY));
    EXPECT_EQ(Pos(Row()->GetFormByPos(0)), At(uiw::kRowX - 72, kRestY));
}

TEST_F(HudRowButtons, UnlockingSkillsOpensAGapWhereTheBagStoodAndTheButtonLandsInIt)
{
    ASSERT_NO_FATAL_FAILURE(Enter({705}));
    ASSERT_NO_FATAL_FAILURE(RaiseRow());
    const engine::Vec2 bagAt = Pos(Row()->GetFormByPos(1));
    const engine::Vec2 characterAt = Pos(Row()->GetFormByPos(0));
    engine::Vec2 point(1.f, 1.f);
    Row()->GetNewFuncPosByType(103, point);
    EXPECT_EQ(point, engine::Vec2(bagAt.x + Px(36), bagAt.y + Px(36)));
    Pass(0.25f);
    EXPECT_EQ(Pos(Row()->GetFormByPos(1)), engine::Vec2(bagAt.x - Px(72), bagAt.y));
    EXPECT_EQ(Pos(Row()->GetFormByPos(0)), engine::Vec2(characterAt.x - Px(72), characterAt.y));

    Post(297, I32(103));
    Frames(1);
    ASSERT_NE(Row()->GetFormByPos(2), nullptr);
    EXPECT_EQ(Pos(Row()->GetFormByPos(2)), bagAt) << "between the bag and settings";
    EXPECT_TRUE(Row()->GetFormByPos(2)->isVisible());
    EXPECT_EQ(m_ops.Take(), (std::vector<Operation>{{1031, 1}}));

    // A type without a slot leaves the point as it was.
    engine::Vec2 untouched(5.f, 6.f);
    Row()->GetNewFuncPosByType(922, untouched);
    EXPECT_EQ(untouched, engine::Vec2(5.f, 6.f));
}

TEST_F(HudRowButtons, UnlockMessagesWithoutASlotOrForAnExistingButtonMakeNothingNew)
{
    ASSERT_NO_FATAL_FAILURE(Enter({705, 103}));
    ASSERT_NO_FATAL_FAILURE(RaiseRow());
    std::vector<engine::Vec2> before;
    for (int slot = 0; slot < CMainBtnsLogic::kSlotCount; ++slot)
        before.push_back(Pos(Row()->GetFormByPos(slot)));
    const size_t windows = Windows()->getChildren().size();

    Post(297, I32(922));
    Frames(1);
    EXPECT_EQ(Row()->GetLastUnlockType(), 922);
    EXPECT_EQ(Row()->MessageProc(297, I32(922).data(), 4), 1) << "still handled";
    for (int slot = 0; slot < CMainBtnsLogic::kSlotCount; ++slot)
        EXPECT_EQ(Pos(Row()->GetFormByPos(slot)), before[static_cast<size_t>(slot)]) << slot;
    EXPECT_EQ(Windows()->getChildren().size(), windows);

    // Skills exist already: the window only moves one slot right of the bag.
    Post(297, I32(103));
    Frames(1);
    EXPECT_EQ(Windows()->getChildren().size(), windows);
    EXPECT_EQ(Pos(Row()->GetFormByPos(2)), engine::Vec2(before[1].x + Px(72), before[1].y));

    // A cut-short unlock is dropped whole.
    Post(297, std::string("\x00\x67", 2));
    Frames(1);
    EXPECT_EQ(Row()->GetLastUnlockType(), 103);
}

// What each button posts, marks and tells the tutorial, and whether it counts as a use.
TEST_F(HudRowButtons, EveryButtonPostsMarksAndRaisesItsOwn)
{
    const struct {
        int slot;
        std::vector<Handled> posts;
        const char* mark;
        int operation;  // 0: none
        bool resets;
    } cases[] = {
        {0, {{48, ""}, {143, ""}}, "charic", 0, true},
        {1, {{143, B8(true)}}, "bag", 13, true},
        {2, {{207, B8(true)}}, "skill", 14, true},
        {3, {{216, ""}}, "beauty", 15, true},
        {4, {{155, I32(0) + I32(1)}}, "queststory", 19, true},
        {5, {{311, ""}}, "party", 9, true},
        {6, {{10046, ""}}, "firiend", 10, true},
        {7, {{10014, ""}}, "guild", 11, true},
        {8, {}, nullptr, 12, false},
        {9, {{169, I32(1) + I32(0)}}, nullptr, 8, true},
        {10, {{175, ""}}, nullptr, 0, true},
        {11, {{197, ""}}, nullptr, 18, false},
    };
    ASSERT_NO_FATAL_FAILURE(Enter({705, 103, 104, 105, 106, 107, 108, 110}));
    ASSERT_NO_FATAL_FAILURE(RaiseRow());
    // Ranking and god tree come only by unlock messages, after the announcement has
    // asked the row where they go (the lower buttons move aside while its icon flies).
    for (int unlocked : {706, 109}) {
        engine::Vec2 point;
        Row()->GetNewFuncPosByType(unlocked, point);
        Pass(0.25f);
        Post(297, I32(unlocked));
        Frames(1);
    }
    m_ops.Take();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        Dax::CButton* button = ButtonOf(c.slot);
        ASSERT_NE(button, nullptr);
        // Four idle seconds first, so the reset shows.
        for (int i = 0; i < 4; ++i)
            Pass(1.01f);
        ASSERT_GE(Row()->GetIdleSeconds(), 4.f);
        TakeHandled();
        Marks().clear();
        m_ops.Take();
        ASSERT_TRUE(Tap(button));
        Frames(1);
        EXPECT_EQ(TakeOf({48, 143, 207, 216, 155, 311, 10046, 10014, 169, 175, 197}), c.posts);
        EXPECT_EQ(Marks(), c.mark ? std::vector<std::string>{c.mark} : std::vector<std::string>{});
        std::vector<Operation> raised = c.operation ? std::vector<Operation>{{c.operation, 0}} : std::vector<Operation>();
        // The hub builds the skill book on 207; without its layout here the book goes at
        // once and reports its closing.
        if (c.slot == 2)
            raised.push_back({1002, 2});
        // So does the team window on 311.
        if (c.slot == 5)
            raised.push_back({1047, 2});
        // Both open the bag on 143; without its layout it closes at once and reports it.
        if (c.slot == 0 || c.slot == 1)
            raised.push_back({1001, 2});
        EXPECT_EQ(m_ops.Take(), raised);
        EXPECT_EQ(Row()->GetIdleSeconds() == 0.f, c.resets) << Row()->GetIdleSeconds();
        ASSERT_NE(Row(), nullptr);
    }
}

// Whether the client setting keeps the row: each case in a world of its own.
class HudRowIdle : public HudRowButtons, public ::testing::WithParamInterface<bool> {};

TEST_P(HudRowIdle, TheRowCollapsesAfterTwentyIdleSecondsUnlessTheSettingKeepsIt)
{
    const bool keep = GetParam();
    ASSERT_NO_FATAL_FAILURE(Enter({705}));
    Dax::CSystemSetting::GetInstance()->setClientValue(Dax::CLIENT_KEEP_MAIN_BUTTONS, keep);
    ASSERT_NO_FATAL_FAILURE(RaiseRow());
    for (int i = 0; i < 19; ++i)
        Pass(1.01f);
    EXPECT_TRUE(TakeOf({235}).empty()) << "19 idle seconds";
    Pass(1.01f);
    Frames(1);
    if (keep) {
        for (int i = 0; i < 20; ++i)
            Pass(1.01f);
        EXPECT_TRUE(TakeOf({235, 285}).empty());
        EXPECT_NE(Row(), nullptr);
        return;
    }
    EXPECT_EQ(TakeOf({235, 285}), (std::vector<Handled>{{235, RowAsk(0, false)}, {285, ""}}));
    Pass(0.25f);
    Frames(2);
    EXPECT_EQ(TakeOf({236}).size(), 1u);
    EXPECT_EQ(Row(), nullptr) << "slid away and deleted";
    EXPECT_EQ(Window("form_main_btn_player"), nullptr) << "its windows went with it";
    // The tutorial heard of the buttons it points at going.
    EXPECT_EQ(m_ops.Take(), (std::vector<Operation>{{1030, 2}, {1034, 2}}));
    // A new request builds a new row.
    Post(235, RowAsk(0, false));
    ASSERT_TRUE(UntilHandled(284));
    EXPECT_NE(Row(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Setting, HudRowIdle, ::testing::Values(false, true));

// An idle second is counted on the frame that takes the row's frame time past 1 s, and that
// frame's overshoot goes with it: a long frame (a loaded machine) is one idle second however
// long it took, and frames of 0.7 s count one second every second frame. Each case in a world
// of its own; the rise leaves about 0.28 s gathered.
struct SIdleFrames {
    float frame;
    int quiet;  // frames after which the row has not asked yet
    int asked;  // frames after which it has
};

void PrintTo(const SIdleFrames& c, std::ostream* os) { *os << c.frame << " s frames"; }

class HudRowIdleFrames : public HudRowButtons, public ::testing::WithParamInterface<SIdleFrames> {};

TEST_P(HudRowIdleFrames, EachFramePastASecondCountsOneIdleSecondAndDropsItsOvershoot)
{
    const SIdleFrames c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Enter({705}));
    ASSERT_NO_FATAL_FAILURE(RaiseRow());
    Frames(c.quiet, c.frame);
    ASSERT_NE(Row(), nullptr) << "asked and slid away early";
    EXPECT_TRUE(TakeOf({235}).empty()) << Row()->GetIdleSeconds() << " idle seconds";
    Frames(c.asked - c.quiet, c.frame);
    Frames(1);  // the request is handled in the frame after
    // The row may be gone by now: it slides away 0.2 s after it asked.
    EXPECT_EQ(TakeOf({235}), (std::vector<Handled>{{235, RowAsk(0, false)}}))
        << (Row() ? Row()->GetIdleSeconds() : -1.f) << " idle seconds";
}

INSTANTIATE_TEST_SUITE_P(Frames, HudRowIdleFrames,
                         ::testing::Values(SIdleFrames{2.5f, 19, 20},             // one idle second a frame
                                           SIdleFrames{0.7f, 39, 40},             // one every second frame
                                           SIdleFrames{0.5f, 58, 59},             // 2 frames, then 3 a second
                                           SIdleFrames{1.f / 60.f, 1150, 1230}));  // 60 or 61 frames a second

// The part of an idle second the frames have run is the row file's, not a row's: a row
// built after another goes on with it, so its first idle second can come early.
TEST_F(HudRowButtons, ANewRowGoesOnWithThePartOfASecondTheRowBeforeItRan)
{
    ASSERT_NO_FATAL_FAILURE(Enter({705}));
    // Besides the lengths given here, each row's build and the slide's end take a few
    // frames of 1/60 s.
    ASSERT_NO_FATAL_FAILURE(RaiseRow());  // 0.25 s
    Pass(0.3f);
    Post(235, RowAsk(0, false));  // sent away
    Frames(1);
    Pass(0.25f);  // it counts on while it slides: 0.8 s
    Frames(2);
    ASSERT_EQ(Row(), nullptr);
    ASSERT_NO_FATAL_FAILURE(RaiseRow());  // 1.05 s and the short frames
    EXPECT_EQ(Row()->GetIdleSeconds(), 1.f) << "the first idle second came 0.25 s after the rise";
    // That frame's overshoot went with it: the next idle second takes a whole second more.
    Pass(0.8f);
    Pass(0.19f);
    EXPECT_EQ(Row()->GetIdleSeconds(), 1.f) << "0.99 s of the next one";
    Pass(0.02f);
    EXPECT_EQ(Row()->GetIdleSeconds(), 2.f);
}

struct SShopCase {
    const char* what;
    int realm;
    bool shopFunction;
    int blocker;  // an item in the bag, 0 for none
    int tab;
};

void PrintTo(const SShopCase& c, std::ostream* os) { *os << c.what; }

class HudRowShop : public HudRowButtons, public ::testing::WithParamInterface<SShopCase> {};

TEST_P(HudRowShop, TheVipShopOpensOnItsFirstVisitTabOncePerRun)
{
    const SShopCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Enter({705, 110}));
    if (c.shopFunction)
        Dax::CGameGuide::GetInstance()->SetFunOpen(504, true);
    ServerSends(158101, I32(c.realm) + I32(0) + I32(0));
    ASSERT_TRUE(UntilHandled(158101));
    ASSERT_EQ(Hero()->GetRealmInfo().nRealmLevel, c.realm);
    if (c.blocker) {
        Dax::SBagItem item;
        item.nTemplateId = c.blocker;
        item.nCount = 1;
        item.nCell = 3;
        Dax::CBackPackage::GetInstance()->SetCellItem(item);
    }
    ASSERT_NO_FATAL_FAILURE(RaiseRow());
    ASSERT_TRUE(Tap(ButtonOf(9)));
    Frames(1);
    EXPECT_EQ(TakeOf({169}), (std::vector<Handled>{{169, I32(c.tab) + I32(0)}}));
    EXPECT_EQ(Dax::CGlobalInstanceMsg::GetInstance()->GetIsClickShopBtn(), c.tab == 4);
    // The next visit of the run opens the usual tab.
    ASSERT_TRUE(Tap(ButtonOf(9)));
    Frames(1);
    EXPECT_EQ(TakeOf({169}), (std::vector<Handled>{{169, I32(1) + I32(0)}}));
}

INSTANTIATE_TEST_SUITE_P(Cases, HudRowShop,
                         ::testing::Values(SShopCase{"first visit", 0, true, 0, 4}, SShopCase{"realm", 2, true, 0, 1},
                                           SShopCase{"function locked", 0, false, 0, 1},
                                           SShopCase{"item 18137", 0, true, 18137, 1},
                                           SShopCase{"item 9695", 0, true, 9695, 1}));

TEST_F(HudRowButtons, ACutShortRowRequestIsDropped)
{
    ASSERT_NO_FATAL_FAILURE(Enter({705}));
    for (const std::string& cut : {I32(0) + B8(true), I32(1), std::string()}) {
        SCOPED_TRACE(cut.size());
        Post(235, cut);
        Frames(3);
        EXPECT_EQ(Row(), nullptr);
        EXPECT_TRUE(TakeOf({301, 284}).empty()) << "neither the switch nor a row was asked";
    }
}

TEST_F(HudRowButtons, AFailedBuildIsRemovedSoALaterRequestBuildsAgain)
{
    m_layouts.without = {"mainUI_btn_pack_u1"};
    ASSERT_NO_FATAL_FAILURE(Enter({705}));
    Post(235, RowAsk(0, false));
    ASSERT_TRUE(UntilHandled(236)) << "the failed row asks for its removal";
    Frames(1);
    EXPECT_EQ(Row(), nullptr);
    EXPECT_EQ(Window("form_main_btn_player"), nullptr) << "its windows went with it";
    EXPECT_TRUE(TakeOf({284}).empty()) << "nothing rose";

    ASSERT_TRUE(uiw::SaveRowButtonLayout(m_assets, 1));
    Post(235, RowAsk(0, false));
    ASSERT_TRUE(UntilHandled(284));
    ASSERT_NE(Row(), nullptr);
    EXPECT_NE(Row()->GetFormByPos(1), nullptr);
}

} // namespace
} // namespace hudtest
