// The character panel's mount-weapon page: its tab button behind the function gate and
// the unlocks that reveal the gated buttons and the realm icon, the page filled from the
// mount-weapon logic by the hero's stage, the window replaced on each visit, a form that
// cannot be made ending the switch, a layout without the page's widgets, and the page's
// state dropped on closing.

#include "CharacterKit.h"

#include "Logic/HorseWeapon/HorseWeaponLogic.h"
#include "SDK/gui/CRadioGroup.h"
#include "ShowObject/Guide/GameGuide.h"
#include "loopback/HorseWeaponMessages.h"

namespace charactertest {
namespace {

// Tags by which the tests find the page's two children: 121 is compared with the logic's
// GetUnActForm() and 111 with its GetChildForm(). Both must agree with the tags the page gives
// them, or Tagged returns null.
const int kUnActTag = 121;
const int kWindowTag = 111;

// Shared steps for the page's tests. The order matters: set the layout cuts, enter with the
// function open or locked, give the stage, then open the panel and choose tab 6. Open() toggles,
// so a second call closes the panel.
class CharacterHorseWeapon : public CharacterTest {
protected:
    void SetUp() override
    {
        CharacterTest::SetUp();
        Words({100220017, 100220018, 100220019, 100220020, 100220021, 108210034, 108220015, 200020021,
               100710018, 108210038, 108210009, 108210042, 108210043, 108210044});
    }
    void ExtraAssets() override
    {
        {
            const std::vector<fixtures::Column> cols = fixtures::HorseWeaponTableColumns();
            fixtures::TableWriter t(cols);
            // Only ranks 1 to 3 get a row, with column 8 at 10, 20 and 30. A worn rank of 0
            // therefore matches no row, which the stage-up counts below depend on.
            for (int rank = 1; rank <= 3; ++rank)
                t.AddRow(fixtures::LayoutRow(cols, {{1, rank}, {2, "神兵" + std::to_string(rank)}, {8, 10 * rank},
                                                    {10, 100}, {11, 3021}, {12, 2}, {19, 50}, {25, 40}}));
            ASSERT_TRUE(t.WriteFile(Asset("res/d_horseweapon.res")));
        }
        {
            const std::vector<fixtures::Column> cols = fixtures::HorseWeaponSkillTableColumns();
            fixtures::TableWriter t(cols);
            // Six slots, whose column 3 holds the text "25001" to "25006".
            for (int slot = 1; slot <= 6; ++slot)
                t.AddRow(fixtures::LayoutRow(
                    cols, {{1, slot}, {2, 2}, {3, std::to_string(25000 + slot)}, {4, 1}, {5, 1}}));
            ASSERT_TRUE(t.WriteFile(Asset("res/d_horseweapon_skill.res")));
        }
        // An empty name writes no cut layouts. The test bodies set the name after SetUp and before
        // entering, so a cut set any later would miss the assets.
        if (!m_weaponCut.empty()) {
            ASSERT_TRUE(uiw::SaveHorseWeaponLayouts(m_assets, m_weaponCut, m_weaponCuts));
        }
    }

    // Enters with the mount-weapon function as given.
    void EnterWith(bool weaponOpen)
    {
        // A fatal assertion leaves only the function it stands in, so callers wrap this helper in
        // ASSERT_NO_FATAL_FAILURE again to stop the test itself.
        ASSERT_NO_FATAL_FAILURE(Enter());
        Dax::CGameGuide::GetInstance()->SetFunOpen(Dax::CHorseWeaponLogic::kFunction, weaponOpen);
    }
    // The hero's mount-weapon record from the server.
    void GiveStage(int stage, int wornRank)
    {
        loopback::HorseWeaponRecord r;
        r.roleId = hudtest::kHeroId;
        r.stage = static_cast<int16_t>(stage);
        r.wornRank = static_cast<int16_t>(wornRank);
        r.secondsLeft = 3600;
        ASSERT_NO_FATAL_FAILURE(ServerSends(MsgId::kHorseWeaponInfo, loopback::HorseWeaponInfoPayload(r)));
        ASSERT_TRUE(UntilHandled(MsgId::kHorseWeaponInfo));
        // Reads the stage back from the logic, so a test cannot go on with the stage of an earlier
        // record.
        ASSERT_EQ(Dax::CHorseWeaponLogic::GetInstance()->GetRoleHorseWeaponInfo().info.stage, stage);
    }
    // Dispatches the event directly, and callers check the result without running a frame. It does
    // not touch the guide's own open flag, so a function locked by EnterWith stays locked there
    // and the next panel is built behind the same gate.
    static void Unlock(int function)
    {
        COpenFunEvent open;
        open.nFunId = function;
        Dax::CPublicDispatcher::GetInstance()->DispatchEvent(open);
    }
    Dax::CWidgetForm* Page() { return W<Dax::CWidgetForm>("horseweapon_form"); }
    // Looks among the page's direct children and gives null when the page itself is missing. It
    // returns a single node, so it cannot reveal a duplicate; CountTagged does that.
    engine::Node* Tagged(int tag)
    {
        Dax::CWidgetForm* page = Page();
        return page ? page->getChildByTag(tag) : nullptr;
    }
    size_t CountTagged(int tag)
    {
        size_t n = 0;
        if (Dax::CWidgetForm* page = Page())
            for (engine::Node* child : page->getChildren())
                n += child->getTag() == tag ? 1 : 0;
        return n;
    }
    // The request is posted as a message, so frames must run before the switch's results can be
    // read. Tab 5 is the gem page and tab 6 the mount-weapon page.
    void ChooseTab(int tab)
    {
        Post(MsgId::kCharacterPanelPage, TabPayload(tab));
        Frames(2);
    }
    std::string Selected()
    {
        Dax::CTab* tab = W<Dax::CTab>("lable");
        // A missing tab control gives a text that matches no box name, so the comparison fails
        // readably instead of dereferencing null.
        return tab ? tab->GetSelectedButton() : std::string("<no tab>");
    }

    // Names the mount-weapon layout to cut, with m_weaponCuts saying what to leave out. These are
    // separate from m_cuts, which cuts the panel's own layout.
    std::string m_weaponCut;
    uiw::LayoutCuts m_weaponCuts;
};

class CharacterHorseWeaponGate : public CharacterHorseWeapon, public ::testing::WithParamInterface<bool> {};

TEST_P(CharacterHorseWeaponGate, TheButtonCarriesItsTextAndColourAndHidesWhileTheFunctionIsLocked)
{
    const bool open = GetParam();
    ASSERT_NO_FATAL_FAILURE(EnterWith(open));
    Open();
    Dax::CCheckbox* box = W<Dax::CCheckbox>("horseweapon");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetText(), "t108210034");
    const engine::Color3B colour = box->GetColor();
    // The colour parts are widened to int so that a mismatch prints as numbers.
    EXPECT_EQ(std::vector<int>({colour.r, colour.g, colour.b}), std::vector<int>({245, 222, 179}));
    EXPECT_EQ(box->isVisible(), open);
    // The operators seen serve as the mark of a finished build: the layout tests at the end expect
    // none when the build stops early.
    EXPECT_FALSE(m_operators.seen.empty()) << "the panel built to its end";
}

INSTANTIATE_TEST_SUITE_P(Gate, CharacterHorseWeaponGate, ::testing::Bool());

// Each case uses a fresh panel. The button is hidden by hand first, because only the mount-weapon
// function is locked here and the other buttons may already be showing; a visible button
// afterwards is then the unlock's doing.
TEST_F(CharacterHorseWeapon, AnUnlockShowsAndChoosesItsTabButtonWhileTheGateWasClosed)
{
    ASSERT_NO_FATAL_FAILURE(EnterWith(false));
    struct Case {
        int function;
        const char* box;
    } cases[] = {{209, "horseweapon"}, {202, "mounts_btn_bqzq_u1"}, {204, "gem"}, {203, "qh"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.function);
        Open();
        ASSERT_NE(Panel(), nullptr);
        Dax::CCheckbox* box = W<Dax::CCheckbox>(c.box);
        ASSERT_NE(box, nullptr);
        box->setVisible(false);
        Unlock(205);  // a function without a tab
        EXPECT_FALSE(box->isVisible());
        EXPECT_EQ(Panel()->GetCurTabName(), "");
        Unlock(c.function);
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(Selected(), c.box);
        EXPECT_EQ(Panel()->GetCurTabName(), c.box) << "choosing the box ran the tab switch";
        Open();
        ASSERT_EQ(Panel(), nullptr);
    }
    // The panel gone, an unlock reaches nothing.
    Unlock(209);
    Frames(1);
    EXPECT_EQ(Panel(), nullptr);
}

// One panel stays open through both cases. Realm 0 has to come first, since it sends no record and
// relies on the hero's starting state; realm 8 then arrives from the server.
TEST_F(CharacterHorseWeapon, TheRealmUnlockShowsTheRealmIconWithItsEffectOrThePlainPicture)
{
    ASSERT_NO_FATAL_FAILURE(EnterWith(false));
    Open();
    ASSERT_NE(Panel(), nullptr);
    Dax::CIcon* icon = W<Dax::CIcon>("icon1_wuxuejingjie");
    ASSERT_NE(icon, nullptr);
    ASSERT_FALSE(icon->isVisible()) << "a hero below fifty has no realm icon";
    struct Case {
        int realm;
        bool effect;
    } cases[] = {{0, false}, {8, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.realm);
        if (c.realm) {
            ServerSends(MsgId::kRealmFirst, IntsPayload({c.realm, 0, 0}));
            ASSERT_TRUE(UntilHandled(MsgId::kRealmFirst));
            Frames(1);
        }
        ASSERT_EQ(Hero()->GetRealmInfo().nRealmLevel, c.realm);
        // Hidden after the realm record has been handled, so that the icon's visibility can only
        // come from the unlock that follows.
        icon->setVisible(false);
        Unlock(504);
        EXPECT_TRUE(icon->isVisible());
        EXPECT_EQ(Panel()->GetRealmEffect() != nullptr, c.effect);
        if (!c.effect) {
            ASSERT_NE(icon->GetForeImage(), nullptr) << "the plain realm picture";
            EXPECT_EQ(icon->GetForeImage()->getFrameName(), "player_btn_chu_u.png");
        }
    }
}

// The counterpart of the closed gate: the same unlock of 209 that reveals and chooses the button
// there must leave a hand-hidden button alone here.
TEST_F(CharacterHorseWeapon, WithTheFunctionOpenNoUnlockListenerStands)
{
    ASSERT_NO_FATAL_FAILURE(EnterWith(true));
    Open();
    Dax::CCheckbox* box = W<Dax::CCheckbox>("horseweapon");
    ASSERT_NE(box, nullptr);
    box->setVisible(false);
    Unlock(209);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(Panel()->GetCurTabName(), "");
}

// Stage and worn rank vary separately. Stage 7 with rank 1 gives two stage-up requests, one from
// the window and one from the page; with rank 0 the window finds no row, leaving the page's one.
// Stage 8 with rank 0 gives none.
TEST_F(CharacterHorseWeapon, ThePageShowsTheNotActivatedFormOrTheWindowByTheHerosStage)
{
    ASSERT_NO_FATAL_FAILURE(EnterWith(true));
    // The window asks for the stage-up show itself when it draws a rank of the table;
    // the page asks once more for a stage of 1 to 7.
    struct Case {
        int stage;
        int wornRank;
        bool unActShown;
        bool windowShown;
        size_t stageUpShows;
    } cases[] = {
        {0, 0, true, false, 0},
        {1, 1, false, true, 2},
        {3, 3, false, true, 2},
        {7, 1, false, true, 2},
        {7, 0, false, true, 1},
        // A stage beyond the ranks changes neither form: they stay as they were made.
        {8, 0, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        ASSERT_NO_FATAL_FAILURE(GiveStage(c.stage, c.wornRank));
        Open();
        ASSERT_NE(Panel(), nullptr);
        // Drops what entering and opening have produced, so the counts below cover the tab switch
        // alone.
        TakeHandled();
        ChooseTab(6);
        EXPECT_EQ(Panel()->GetCurTabName(), "horseweapon");
        EXPECT_EQ(Text("static_txt"), "");
        engine::Node* unAct = Tagged(kUnActTag);
        engine::Node* window = Tagged(kWindowTag);
        ASSERT_NE(unAct, nullptr);
        ASSERT_NE(window, nullptr);
        // The nodes found by tag must be the very ones the logic holds, not merely nodes with the
        // same tags.
        EXPECT_EQ(unAct, Dax::CHorseWeaponLogic::GetInstance()->GetUnActForm());
        EXPECT_EQ(window, Dax::CHorseWeaponLogic::GetInstance()->GetChildForm());
        EXPECT_EQ(unAct->isVisible(), c.unActShown);
        EXPECT_EQ(window->isVisible(), c.windowShown);
        EXPECT_EQ(HandledCount(MsgId::kStageUpShowOpen), c.stageUpShows);
        Dax::CButton* help = W<Dax::CButton>("currency_btn_bangzhu_d1");
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->isVisible());
        EXPECT_EQ(help->getTag(), 103220057);
        // The rest of the switch ran: the gem and strengthen windows were told to close.
        EXPECT_EQ(PostedOf({MsgId::kFirstGemClose, MsgId::kStrengthPreviewClose}),
                  (std::vector<unsigned int>{MsgId::kFirstGemClose, MsgId::kStrengthPreviewClose}));
        Open();
        ASSERT_EQ(Panel(), nullptr);
        EXPECT_EQ(Dax::CHorseWeaponLogic::GetInstance()->GetChildForm(), nullptr)
            << "closing the panel drops the logic's page state";
    }
}

// The not-activated form is compared by address because it must survive the second visit. The
// window is checked by count and against the logic's pointer instead, since a new node could reuse
// a freed one's address.
TEST_F(CharacterHorseWeapon, EachVisitReplacesTheWindowAndKeepsTheNotActivatedForm)
{
    ASSERT_NO_FATAL_FAILURE(EnterWith(true));
    ASSERT_NO_FATAL_FAILURE(GiveStage(2, 2));
    Open();
    ChooseTab(6);
    engine::Node* unAct = Tagged(kUnActTag);
    ASSERT_NE(unAct, nullptr);
    ASSERT_NE(Tagged(kWindowTag), nullptr);
    ChooseTab(5);
    ASSERT_EQ(Panel()->GetCurTabName(), "gem");
    // Clears the first visit's two stage-up requests; without this the count at the end would be 4
    // instead of 2.
    TakeHandled();
    ChooseTab(6);
    EXPECT_EQ(Panel()->GetCurTabName(), "horseweapon");
    EXPECT_EQ(Tagged(kUnActTag), unAct);
    EXPECT_EQ(CountTagged(kUnActTag), 1u);
    EXPECT_EQ(CountTagged(kWindowTag), 1u) << "the old window left the page";
    EXPECT_EQ(Tagged(kWindowTag), Dax::CHorseWeaponLogic::GetInstance()->GetChildForm());
    EXPECT_EQ(HandledCount(MsgId::kStageUpShowOpen), 2u) << "the new window's and the page's";
}

// One widget left out of one mount-weapon layout. The not-activated form is made before the
// window, so unActMade is false when its own layout is cut and true when only the window's is.
struct FormCut {
    const char* layout;
    const char* widget;
    bool unActMade;
};

class CharacterHorseWeaponCut : public CharacterHorseWeapon,
                                public ::testing::WithParamInterface<FormCut> {};

TEST_P(CharacterHorseWeaponCut, AFormThatCannotBeMadeEndsTheSwitch)
{
    m_weaponCut = GetParam().layout;
    m_weaponCuts.without = {GetParam().widget};
    ASSERT_NO_FATAL_FAILURE(EnterWith(true));
    ASSERT_NO_FATAL_FAILURE(GiveStage(2, 2));
    Open();
    ASSERT_NE(Panel(), nullptr);
    TakeHandled();
    ChooseTab(6);
    // The tab's name is already set by the time the forms are made, so it changes even though the
    // switch ends early.
    EXPECT_EQ(Panel()->GetCurTabName(), "horseweapon");
    EXPECT_EQ(Tagged(kUnActTag) != nullptr, GetParam().unActMade);
    EXPECT_EQ(Tagged(kWindowTag), nullptr);
    EXPECT_EQ(Dax::CHorseWeaponLogic::GetInstance()->GetChildForm(), nullptr);
    Dax::CButton* help = W<Dax::CButton>("currency_btn_bangzhu_d1");
    ASSERT_NE(help, nullptr);
    EXPECT_FALSE(help->isVisible());
    // A completed switch shows the help button with this tag, so its absence shows that the later
    // steps were not reached.
    EXPECT_NE(help->getTag(), 103220057);
    // A completed switch empties this title, as the stage test checks; here it keeps the text it
    // had before.
    EXPECT_EQ(Text("static_txt"), "t100220017") << "the title is not rewritten";
    EXPECT_EQ(PostedOf({MsgId::kFirstGemClose, MsgId::kStrengthPreviewClose, MsgId::kStageUpShowOpen,
                        MsgId::kRoleAttrItemClose}),
              std::vector<unsigned int>{MsgId::kRoleAttrItemClose})
        << "only the switch's first steps ran";
}

INSTANTIATE_TEST_SUITE_P(Forms, CharacterHorseWeaponCut,
                         ::testing::Values(FormCut{uiw::kHorseWeaponUnActLayout, "currency_btn211", false},
                                           FormCut{uiw::kHorseWeaponLayout, "icon_weapon", true}));

// Cuts the panel's own layout rather than a mount-weapon one, so the failure comes while the panel
// is being built, before any tab is chosen.
class CharacterHorseWeaponLayout : public CharacterHorseWeapon, public ::testing::WithParamInterface<const char*> {};

TEST_P(CharacterHorseWeaponLayout, APanelLayoutWithoutThePageOrItsButtonStopsTheBuild)
{
    m_cuts.without = {GetParam()};
    ASSERT_NO_FATAL_FAILURE(EnterWith(true));
    Open();
    ASSERT_NE(Panel(), nullptr);
    EXPECT_NE(Window(uiw::kCharacterPanelForm), nullptr) << "what was built stays";
    EXPECT_TRUE(m_operators.seen.empty());
    // A label only the fixed labels write (the gem page empties its own before this page).
    EXPECT_EQ(Text("static_txt_ts02"), "layout static_txt_ts02") << "the fixed labels come after the page";
    // A panel whose build stopped halfway must still close through the same toggle.
    Open();
    EXPECT_EQ(Panel(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cuts, CharacterHorseWeaponLayout, ::testing::Values("horseweapon", "horseweapon_form"));

} // namespace
} // namespace charactertest
