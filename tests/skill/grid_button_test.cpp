// The battle skill grid in the game world: ten buttons on five layouts, the shortcut
// skills they show, long presses asking for the swap panel, taps choosing the default
// skill, the two sets and the slide with the HUD.
#include "GridKit.h"

#include "SDK/gui/CStaticImage.h"
#include "Utility/Utility.h"

namespace skilltest {
namespace {

class GridButtonTest : public GridTest {
protected:
    void SetUp() override
    {
        GridTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        ASSERT_NO_FATAL_FAILURE(Learn({Skill(kPlain), Skill(kSlash), Skill(kThrust), Skill(kFire), Skill(kWave)}));
        ASSERT_NO_FATAL_FAILURE(Bar({Slot(1, kSlash), Slot(2, kFire), Slot(4, kThrust), Slot(7, kWave)}));
        // Every button built from its layout; one withheld stops the test here.
        for (int i = 0; i < 10; ++i) {
            ASSERT_NE(Button(i), nullptr) << i;
            ASSERT_NE(Button(i)->GetForm(), nullptr) << i;
            ASSERT_NE(Button(i)->GetIcon(), nullptr) << i;
            ASSERT_NE(Button(i)->GetWarningFrame(), nullptr) << i;
        }
        TakeHandled();
    }

    std::vector<int> Shown()
    {
        std::vector<int> out;
        for (int i = 0; i < 10; ++i)
            out.push_back(Button(i)->GetCurrentSkillID());
        return out;
    }
    std::vector<bool> Visible()
    {
        std::vector<bool> out;
        for (int i = 0; i < 10; ++i)
            out.push_back(Button(i)->GetForm()->isVisible());
        return out;
    }
    std::vector<bool> Selected()
    {
        std::vector<bool> out;
        for (int i = 0; i < 10; ++i)
            out.push_back(Button(i)->GetSelect());
        return out;
    }
    // Holds a button's icon for n frames of 0.25 s and lifts; the 10081 payloads posted.
    std::vector<std::string> Hold(int index, int frames)
    {
        TakeHandled();
        Press(index);
        Frames(frames, 0.25f);
        Lift();
        Frames(2, 0.25f);
        return HandledOf(MsgId::kSkillSwapOpen);
    }
    void CloseSwap()
    {
        Post(MsgId::kSkillSwapClose);
        Frames(2);
        ASSERT_FALSE(Dax::CSkillChangeUI::IsOpen());
        TakeHandled();
    }

    const std::vector<bool> kFirstSet = {true, true, true, true, true, false, false, false, false, false};
    const std::vector<bool> kSecondSet = {false, false, false, false, false, true, true, true, true, true};
};

TEST_F(GridButtonTest, TenButtonsStandOnFiveLayoutsEachNamedForItsSlot)
{
    const char* const names[] = {"main_skillgrid1", "main_skillgrid2", "main_skillgrid3", "main_skillgrid4",
                                 "main_skillgrid5", "main_skillgrid6", "main_skillgrid7", "main_skillgrid8",
                                 "main_skillgrid9", "main_skillgrid:"};
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        Dax::CSkillGridUI* b = Button(i);
        ASSERT_NE(b, nullptr);
        ASSERT_NE(b->GetForm(), nullptr);
        EXPECT_EQ(b->GetSlot(), i + 1);
        EXPECT_EQ(b->GetForm()->GetName(), names[i]);
        EXPECT_EQ(Window(names[i]), b->GetForm()) << "registered";
        // Anchored at the bottom middle; the two sets stand on the same places.
        EXPECT_FLOAT_EQ(b->GetForm()->getAnchorPoint().x, 0.5f);
        EXPECT_FLOAT_EQ(b->GetForm()->getAnchorPoint().y, 0.f);
        EXPECT_FLOAT_EQ(b->GetRestPosition().x, b->GetForm()->getPositionX());
        EXPECT_FLOAT_EQ(b->GetRestPosition().y, b->GetForm()->getPositionY());
        EXPECT_FLOAT_EQ(b->GetRestPosition().x, Button(i % 5)->GetRestPosition().x);
        if (i % 5 > 0) {
            EXPECT_GT(b->GetRestPosition().x, Button(i - 1)->GetRestPosition().x);
        }
        ASSERT_NE(b->GetWarningFrame(), nullptr);
        EXPECT_FALSE(b->GetWarningFrame()->isVisible());
        EXPECT_EQ(b->GetWarningFrame()->getParent(), b->GetForm());
        EXPECT_NE(b->GetCoolMask(), nullptr);
    }
    EXPECT_EQ(Visible(), kFirstSet);
}

TEST_F(GridButtonTest, ButtonsFollowTheShortcutBar)
{
    EXPECT_EQ(Shown(), (std::vector<int>{kSlash, kFire, 0, kThrust, 0, 0, kWave, 0, 0, 0}));
    for (int i : {0, 1, 3, 6}) {
        SCOPED_TRACE(i);
        ASSERT_NE(IconOf(i)->GetForeImage(), nullptr);
        EXPECT_TRUE(IconOf(i)->GetForeImage()->isVisible());
        EXPECT_EQ(IconOf(i)->getKey(), Button(i)->GetCurrentSkillID());
    }
    // A slot that is emptied hides its picture; one that is set shows the new skill.
    const fixtures::Bytes removal = fixtures::ShortCutRemoval(2);
    ServerSends(108103, std::string(removal.begin(), removal.end()));
    ASSERT_TRUE(UntilHandled(108103));
    const fixtures::Bytes add = Slot(3, kFire).Encode();
    ServerSends(108102, std::string(add.begin(), add.end()));
    ASSERT_TRUE(UntilHandled(108102));
    EXPECT_EQ(Shown(), (std::vector<int>{kSlash, 0, kFire, kThrust, 0, 0, kWave, 0, 0, 0}));
    EXPECT_FALSE(IconOf(1)->GetForeImage()->isVisible());
    EXPECT_EQ(IconOf(2)->getKey(), kFire);
}

TEST_F(GridButtonTest, OnlyAPressLongerThanOneSecondAsksForTheSwapPanelOnce)
{
    EXPECT_TRUE(Hold(0, 4).empty()) << "1.0 s is not yet a long press";
    EXPECT_FALSE(Button(0)->GetWarningFrame()->isVisible());

    // Held on for seconds: one ask for the press, with the slot and its skill.
    EXPECT_EQ(Hold(0, 12), (std::vector<std::string>{IntsPayload({1, kSlash})}));
    EXPECT_TRUE(Button(0)->GetWarningFrame()->isVisible());
    EXPECT_TRUE(Dax::CSkillChangeUI::IsOpen()) << "the hub made the panel";
    // While it is open no press asks again.
    EXPECT_TRUE(Hold(3, 8).empty());
    EXPECT_FALSE(Button(3)->GetWarningFrame()->isVisible());
    ASSERT_NO_FATAL_FAILURE(CloseSwap());
    EXPECT_FALSE(Button(0)->GetWarningFrame()->isVisible()) << "10082 hides the warning frame";

    // A new press asks again; an empty button asks too, with skill 0.
    EXPECT_EQ(Hold(0, 5), (std::vector<std::string>{IntsPayload({1, kSlash})}));
    ASSERT_NO_FATAL_FAILURE(CloseSwap());
    EXPECT_EQ(Hold(2, 5), (std::vector<std::string>{IntsPayload({3, 0})}));
    ASSERT_NO_FATAL_FAILURE(CloseSwap());
}

TEST_F(GridButtonTest, ATapMakesTheSkillTheDefaultAndMarksIt)
{
    TapIcon(1);
    EXPECT_EQ(HandledOf(MsgId::kExhibitSkillGrid), (std::vector<std::string>{IntsPayload({2})}));
    const auto sent = AtServer(MsgId::kSkillSetDefault, 1);
    ASSERT_EQ(sent.size(), 1u);
    Dax::CDataParse fields = Fields(sent[0]);
    EXPECT_EQ(fields.ReadINT(), kFire);
    EXPECT_EQ(Hero()->GetDefaultSkillID(), static_cast<unsigned long long>(kFire));
    EXPECT_EQ(Selected(), (std::vector<bool>{false, true, false, false, false, false, false, false, false, false}));
    // The selection effect sits in the middle of the ground, scaled as its record says.
    COneAnimationShow* effect = Button(1)->GetSelectEffect();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getParent(), Button(1)->GetForm());
    Dax::CStaticImage* ground = dynamic_cast<Dax::CStaticImage*>(Button(1)->GetForm()->GetChild("currency_grid"));
    ASSERT_NE(ground, nullptr);
    EXPECT_FLOAT_EQ(effect->getPositionX(), ground->getPositionX() + ground->getContentSize().width / 2);
    EXPECT_FLOAT_EQ(effect->getPositionY(), ground->getPositionY() + ground->getContentSize().height / 2);
    EXPECT_FLOAT_EQ(effect->getScaleX(), 1.5f);

    // Another tap moves the mark.
    TapIcon(3);
    EXPECT_EQ(Selected(), (std::vector<bool>{false, false, false, true, false, false, false, false, false, false}));
    EXPECT_EQ(Button(1)->GetSelectEffect(), nullptr);
    EXPECT_EQ(AtServer(MsgId::kSkillSetDefault, 2).size(), 2u);
}

// The tutorial watches the first button's taps.
struct Operations : public CObjectBase {
    std::vector<std::pair<int, int>> seen;
    CListenerSet listeners;
    void On(COperatorEvent& e) { seen.push_back({e.nOperateId, e.nValue}); }
};

TEST_F(GridButtonTest, ATapOnTheFirstButtonTellsTheTutorial)
{
    Operations ops;
    ops.listeners.Listen(Dax::CPublicDispatcher::GetInstance(), &ops, &Operations::On);
    TapIcon(1);
    TapIcon(3);
    EXPECT_TRUE(ops.seen.empty());
    TapIcon(0);
    EXPECT_EQ(ops.seen, (std::vector<std::pair<int, int>>{{4, 0}}));
}

TEST_F(GridButtonTest, TapsOnAnEmptyButtonOrWithTheSwapPanelOpenDoNothing)
{
    TapIcon(2);  // empty
    EXPECT_TRUE(HandledOf(MsgId::kExhibitSkillGrid).empty());
    ASSERT_EQ(Hold(0, 5).size(), 1u);
    ASSERT_TRUE(Dax::CSkillChangeUI::IsOpen());
    TapIcon(1);
    EXPECT_TRUE(HandledOf(MsgId::kExhibitSkillGrid).empty());
    EXPECT_EQ(Selected(), std::vector<bool>(10, false));
    EXPECT_TRUE(AtServer(MsgId::kSkillSetDefault).empty());
    ASSERT_NO_FATAL_FAILURE(CloseSwap());
}

TEST_F(GridButtonTest, EmptyingTheSelectedSlotTakesTheMarkAway)
{
    TapIcon(0);
    ASSERT_TRUE(Button(0)->GetSelect());
    ASSERT_NE(Button(0)->GetSelectEffect(), nullptr);
    const fixtures::Bytes removal = fixtures::ShortCutRemoval(1);
    ServerSends(108103, std::string(removal.begin(), removal.end()));
    ASSERT_TRUE(UntilHandled(108103));
    EXPECT_FALSE(Button(0)->GetSelect());
    EXPECT_EQ(Button(0)->GetSelectEffect(), nullptr);
    EXPECT_EQ(Button(0)->GetCurrentSkillID(), 0);
}

TEST_F(GridButtonTest, ADefaultSkillOnTheHiddenSetBringsThatSetUp)
{
    EXPECT_EQ(Visible(), kFirstSet);
    // The hero's list names the wave skill (slot 7) its default: the bar brings 232.
    ASSERT_NO_FATAL_FAILURE(Learn({Skill(kPlain), Skill(kSlash), Skill(kThrust), Skill(kFire), Skill(kWave)}, kWave));
    ASSERT_NO_FATAL_FAILURE(Bar({Slot(1, kSlash), Slot(2, kFire), Slot(4, kThrust), Slot(7, kWave)}));
    EXPECT_EQ(Selected(), (std::vector<bool>{false, false, false, false, false, false, true, false, false, false}));
    EXPECT_EQ(Visible(), kSecondSet);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Button(i)->GetIsEnable(), kSecondSet[i]) << i;
    // The HUD's switch flips the sets back.
    Post(MsgId::kShortcutBarSwitch);
    Frames(2);
    EXPECT_EQ(Visible(), kFirstSet);
}

// A bar may name a skill the hero has not learnt: neither a tap nor the hero's default
// (232, which would bring the hidden set up) makes it the default skill or sends it.
TEST_F(GridButtonTest, ASkillTheHeroDoesNotOwnIsNeverSentAsDefault)
{
    ASSERT_NO_FATAL_FAILURE(Bar({Slot(1, kSlash), Slot(5, 9999), Slot(7, 9999)}));
    const struct {
        const char* what;
        int button;  // 0-based: the first set's slot 5, the hidden set's slot 7
        bool tap;
    } cases[] = {{"a tap on the shown set", 4, true}, {"the hero's default on the hidden set", 6, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.tap) {
            TapIcon(c.button);
            EXPECT_EQ(HandledOf(MsgId::kExhibitSkillGrid), (std::vector<std::string>{IntsPayload({5})}));
        } else {
            Post(MsgId::kHeroDefaultSkill, IntsPayload({9999}));
            Frames(2);
        }
        EXPECT_TRUE(AtServer(MsgId::kSkillSetDefault).empty());
        EXPECT_EQ(Selected(), std::vector<bool>(10, false));
        EXPECT_EQ(Visible(), kFirstSet);
        EXPECT_EQ(Hero()->GetDefaultSkillID(), static_cast<unsigned long long>(kPlain));
    }
}

// The hub's grid messages come from other pieces: a short or out-of-range payload is
// dropped and changes nothing.
TEST_F(GridButtonTest, BadGridMessagesAreDropped)
{
    TapIcon(0);
    ASSERT_EQ(AtServer(MsgId::kSkillSetDefault, 1).size(), 1u);
    const std::vector<bool> before = Selected();
    struct Case {
        unsigned int id;
        std::string payload;
    };
    const Case cases[] = {
        {MsgId::kExhibitSkillGrid, ""},
        {MsgId::kExhibitSkillGrid, std::string("\0\0\x02", 3)},
        {MsgId::kExhibitSkillGrid, IntsPayload({0})},
        {MsgId::kExhibitSkillGrid, IntsPayload({11})},
        {MsgId::kExhibitSkillGrid, IntsPayload({-1})},
        {MsgId::kHeroDefaultSkill, ""},
        {MsgId::kHeroDefaultSkill, std::string("\0\x08", 2)},
        {MsgId::kHeroShortCutAdded, IntsPayload({0})},
        {MsgId::kHeroShortCutAdded, IntsPayload({-kFire})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        SCOPED_TRACE(c.payload.size());
        Post(c.id, c.payload);
        Frames(2);
        EXPECT_EQ(Selected(), before);
        EXPECT_EQ(Visible(), kFirstSet);
    }
    EXPECT_EQ(AtServer(MsgId::kSkillSetDefault).size(), 1u) << "nothing more sent";
    // A whole one still works.
    Post(MsgId::kExhibitSkillGrid, IntsPayload({2}));
    Frames(2);
    EXPECT_EQ(Selected(), (std::vector<bool>{false, true, false, false, false, false, false, false, false, false}));
}

TEST_F(GridButtonTest, TheButtonsSlideUpAndBackWithTheHud)
{
    const engine::Vec2 rest = Button(0)->GetRestPosition();
    Post(MsgId::kHudRaise);
    Frames(1);
    Frames(3, 0.1f);
    EXPECT_FLOAT_EQ(Button(0)->GetForm()->getPositionX(), rest.x);
    EXPECT_FLOAT_EQ(Button(0)->GetForm()->getPositionY(), rest.y + ::PixelToPhysical(66.f));
    Post(MsgId::kHudLower);
    Frames(1);
    Frames(3, 0.1f);
    EXPECT_FLOAT_EQ(Button(0)->GetForm()->getPositionY(), rest.y);
}

} // namespace
} // namespace skilltest
