// The target portrait: captions and gauges, opening and retargeting on "EntityClicked",
// the monster's type labels, the out-of-view mark of a player target, closing only
// through 166 on a later pass of the main loop, and no listener left on the target when
// the portrait goes while open.
#include <cmath>

#include "OthersHeadKit.h"
#include "Engine/RefPtr.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"

namespace othershead {
namespace {

using Dax::COthersHeadUILogic;

// The value alone picks the format for both numbers. Up to 9999 both are printed plainly, so
// 9999/10000 keeps its maximum in full; from 10000 on both are divided by ten thousand. One
// decimal is kept, cut and not rounded, and a zero decimal is dropped: 123456 gives 12.3W, 99999
// gives 9.9W, 10000 gives 1W. A maximum of 500 beside a value of 10000 is 0.05 and so reads 0W.
TEST(OthersHeadCaption, PlainUpTo9999ThenTenThousandsByTheValueAlone)
{
    const struct {
        int value, maximum;
        const char* text;
    } cases[] = {
        {5000, 20000, "5000/20000"}, {9999, 10000, "9999/10000"}, {10000, 20000, "1W/2W"},
        {123456, 250000, "12.3W/25W"}, {99999, 99999, "9.9W/9.9W"}, {15000, 20000, "1.5W/2W"},
        {0, 0, "0/0"},               {-5, 100, "-5/100"},        {10000, 500, "1W/0W"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(COthersHeadUILogic::CombineNumsToStr(c.value, c.maximum), c.text) << c.value << "/" << c.maximum;
}

// The percentage is value * 100 / maximum, so 50 of 200 gives 25. A maximum of zero or less must
// be caught before the division: 0/0 would give NaN, 50/0 infinity and 50/-10 a bar at -500.
TEST(OthersHeadCaption, GaugeOfAMaximumAtOrBelowZeroIsEmptyNeverNaN)
{
    const struct {
        int value, maximum;
        float percent;
    } cases[] = {{50, 200, 25.f}, {200, 200, 100.f}, {0, 200, 0.f}, {50, 0, 0.f}, {0, 0, 0.f}, {50, -10, 0.f}};
    for (const auto& c : cases) {
        const float p = COthersHeadUILogic::GaugePercent(c.value, c.maximum);
        // NaN compares unequal to every number, so this check tells a NaN apart from a merely
        // wrong percentage when the test fails.
        EXPECT_FALSE(std::isnan(p)) << c.value << "/" << c.maximum;
        EXPECT_FLOAT_EQ(p, c.percent) << c.value << "/" << c.maximum;
    }
}

// The helpers look the portrait and its window up on each call and keep no pointer, so they stay
// usable after a close, a reload or a retarget within one test.
class PortraitTest : public OthersHeadTest {
protected:
    // Null when there is no portrait, when its window is not loaded, or when the child of that
    // name is no static text.
    Dax::CStaticText* Text(const char* name)
    {
        return Portrait() && Portrait()->GetForm() ? dynamic_cast<Dax::CStaticText*>(Portrait()->GetForm()->GetChild(name))
                                                   : nullptr;
    }
    // A missing widget gives a marker text instead of an empty string. Several tests expect an
    // empty caption, and a label that was never found must not pass for one that was cleared.
    std::string Caption(const char* name)
    {
        Dax::CStaticText* t = Text(name);
        return t ? t->GetText() : "<missing " + std::string(name) + ">";
    }
    // A missing bar gives -1, outside the range of a gauge, so it cannot be mistaken for an empty
    // bar at 0.
    float Bar(const char* name)
    {
        Dax::CProgressUI* bar = Portrait() && Portrait()->GetForm()
                                    ? dynamic_cast<Dax::CProgressUI*>(Portrait()->GetForm()->GetChild(name))
                                    : nullptr;
        return bar ? bar->GetPercentage() : -1.f;
    }
    std::vector<std::string> TypeTexts()
    {
        return {Caption("static_txt_leixing1"), Caption("static_txt_leixing2"), Caption("static_txt_leixing3")};
    }
    // Server attribute messages of a monster: 114101 HP, 114104 max HP.
    void MonsterHp(uint64_t id, int hp)
    {
        // The payload is the entity id in big-endian order followed by the new HP as 32 bits; the
        // cast keeps the bit pattern of a negative value.
        ServerSends(114101, BE64(id) + loopback::BE32(static_cast<uint32_t>(hp)));
        // Captions may be read only once the client has handled the message. A failed assertion
        // here leaves just this helper, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(UntilHandled(114101));
    }
};

TEST_F(PortraitTest, EntityClickedOpensItFilledFromTheMonster)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NE(Portrait(), nullptr);
    // The portrait object exists from entering the world on, while its window is loaded only by
    // the first click.
    EXPECT_EQ(Portrait()->GetForm(), nullptr) << "closed until something is selected";
    EXPECT_EQ(Window("main_npchead"), nullptr);
    ASSERT_NO_FATAL_FAILURE(AddMonster({5001, kBoss, 42, "wolf", 0b11, 12345, 20000}));
    Click(5001);
    ASSERT_NE(Window("main_npchead"), nullptr) << "registered";
    EXPECT_TRUE(Window("main_npchead")->isVisible());
    EXPECT_EQ(Portrait()->GetTargetID(), 5001u);
    EXPECT_EQ(Portrait()->GetTargetType(), Dax::ECT_MONSTER);
    EXPECT_EQ(Caption("name_txt"), "wolf");
    EXPECT_EQ(Caption("level_txt"), "42");
    EXPECT_EQ(Caption("xueliang_txt"), "1.2W/2W");
    // The bar works on the full numbers, 12345 * 100 / 20000 = 61.725, while the caption has
    // already cut them to 1.2W.
    EXPECT_NEAR(Bar("mainUI_jindutiao_xueliang1"), 12345.f * 100.f / 20000.f, 0.01f);
    // Bit n of the flags stands for label n + 1, so 0b11 fills the first two labels and leaves the
    // third empty.
    EXPECT_EQ(TypeTexts(), (std::vector<std::string>{"type1", "type2", ""}));
    EXPECT_NE(Portrait()->GetHeadSprite(), nullptr) << "the default head stands in for a missing picture, or none";
    ASSERT_NE(Portrait()->GetOutOfViewMark(), nullptr);
    EXPECT_FALSE(Portrait()->GetOutOfViewMark()->isVisible());

    // The target's own attribute changes reach it.
    ASSERT_NO_FATAL_FAILURE(MonsterHp(5001, 9999));
    // Only the HP was sent, so the maximum stays 20000. Falling from 12345 to 9999 also takes both
    // numbers back to the plain format.
    EXPECT_EQ(Caption("xueliang_txt"), "9999/20000");
}

TEST_F(PortraitTest, AtMostThreeTypeTextsAndNoneForAPlayer)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    const struct {
        uint64_t id;
        int flags;
        // The set bits are taken from the lowest up and packed into the labels without gaps:
        // 0b100010100 has bits 2, 4 and 8 set and gives type3, type5, type9. With four bits set
        // the fourth finds no label and is dropped.
        std::vector<std::string> texts;
    } cases[] = {
        {5001, 0b1, {"type1", "", ""}},
        {5002, 0b1111, {"type1", "type2", "type3"}},
        {5003, 0b100010100, {"type3", "type5", "type9"}},
        {5004, 0, {"", "", ""}},
    };
    // The portrait is not closed between the cases, so each one also has to overwrite the labels
    // of the one before; flags 0 must clear the three texts left by 5003.
    for (const auto& c : cases) {
        ASSERT_NO_FATAL_FAILURE(AddMonster({c.id, kPlain, 5, "m", c.flags}));
        Click(c.id);
        EXPECT_EQ(TypeTexts(), c.texts) << "flags " << c.flags;
    }
    ASSERT_NO_FATAL_FAILURE(AddPlayer(8001, "li", 30));
    Click(8001);
    EXPECT_EQ(Portrait()->GetTargetType(), Dax::ECT_PLAYER);
    EXPECT_EQ(TypeTexts(), (std::vector<std::string>{"", "", ""})) << "a monster's labels do not stay";
}

TEST_F(PortraitTest, RetargetingReplacesTheDataAndDropsTheFirstTargetsChanges)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(AddMonster({5001, kBoss, 42, "wolf", 0b1, 100, 1000}));
    ASSERT_NO_FATAL_FAILURE(AddMonster({5002, kElite, 7, "boar", 0, 30, 60}, 15, 11));
    Click(5001);
    Dax::CWidgetForm* form = Portrait()->GetForm();
    engine::RefPtr<engine::Sprite> firstHead(Portrait()->GetHeadSprite());  // kept alive to see where it goes
    Click(5002);
    EXPECT_EQ(Portrait()->GetForm(), form) << "the same window, retargeted";
    EXPECT_EQ(Portrait()->GetTargetID(), 5002u);
    EXPECT_EQ(Caption("name_txt"), "boar");
    EXPECT_EQ(Caption("level_txt"), "7");
    EXPECT_EQ(Caption("xueliang_txt"), "30/60");
    EXPECT_EQ(TypeTexts(), (std::vector<std::string>{"", "", ""}));
    // The head may be null when neither a picture nor the default one could be had, so the
    // replacement is checked only if there was a first head.
    if (firstHead) {
        EXPECT_EQ(firstHead->getParent(), nullptr) << "the first head picture is taken down";
        EXPECT_NE(Portrait()->GetHeadSprite(), firstHead) << "the head picture is replaced";
    }
    ASSERT_NO_FATAL_FAILURE(MonsterHp(5001, 1));
    EXPECT_EQ(Caption("xueliang_txt"), "30/60") << "the first monster no longer reaches the portrait";
    Dax::CMonster* first = Entity<Dax::CMonster>(5001);
    ASSERT_NE(first, nullptr);
    // The listener itself must be gone from the first monster; filtering its events by id would
    // keep the caption right but leave the portrait registered on an entity it no longer follows.
    EXPECT_FALSE(first->HasEventListener(CDeffenderAttrChanged::EventName));

    // The current target again changes nothing.
    Click(5002);
    EXPECT_EQ(Portrait()->GetTargetID(), 5002u);
    EXPECT_EQ(Caption("name_txt"), "boar");
}

TEST_F(PortraitTest, AMaximumOfZeroShowsAnEmptyBar)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(AddMonster({5001, kBoss, 3, "ghost", 0, 40, 0}));
    Click(5001);
    EXPECT_EQ(Caption("xueliang_txt"), "40/0");
    const float p = Bar("mainUI_jindutiao_xueliang1");
    EXPECT_FALSE(std::isnan(p));
    EXPECT_FLOAT_EQ(p, 0.f);
}

TEST_F(PortraitTest, ClosingCausesPost166AndTheWindowGoesOnlyWhenTheLoopHandlesIt)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(AddMonster({5001, kBoss, 3, "wolf"}));
    ASSERT_NO_FATAL_FAILURE(AddMonster({5002, kBoss, 3, "boar"}, 15, 11));
    ASSERT_NO_FATAL_FAILURE(AddNpc(6001, kOtherNpc));

    // One way to close the portrait: the target is clicked first, then act sets off the cause.
    struct Cause {
        const char* what;
        uint64_t target;
        std::function<void()> act;
    };
    const std::vector<Cause> causes = {
        {"close button", 5001,
         [&] {
             // The button is looked up when act runs, since no window is loaded yet while this
             // list is built.
             Dax::CButton* close = dynamic_cast<Dax::CButton*>(Portrait()->GetForm()->GetChild("close_btn"));
             ASSERT_NE(close, nullptr);
             Portrait()->_OnCloseCallBack(close);
         }},
        {"monster died as the hero's target", 5002,
         [&] {
             CDeffenderAttrChanged died;
             died.llEntityId = 5002;
             died.nKind = 5;
             // A death is told on the monster's own dispatcher, which the portrait listens to
             // while it has that target; the NPC and pet events below go through the public
             // dispatcher.
             Entity<Dax::CMonster>(5002)->DispatchEvent(died);
         }},
        {"NPC of the target's template leaves", 6001,
         [&] {
             CNpcLeaveMap leave;
             // An NPC is matched by its template id and not by its entity id 6001.
             leave.nTempleteId = kOtherNpc;
             CPublicDispatcher::GetInstance()->DispatchEvent(leave);
         }},
        {"pet target leaves", 5001,
         [&] {
             CPetLeaveMap leave;
             // The target 5001 is a monster, so the id alone decides the match here.
             leave.llPetId = 5001;
             CPublicDispatcher::GetInstance()->DispatchEvent(leave);
         }},
        {"monster target leaves the view", 5002, [&] { ASSERT_NO_FATAL_FAILURE(Leaves(101106, 5002)); }},
    };
    for (const Cause& c : causes) {
        SCOPED_TRACE(c.what);
        Click(c.target);
        ASSERT_NE(Portrait()->GetForm(), nullptr);
        // Drops the record of earlier messages, so that the 166 awaited below is the one this
        // cause posts.
        TakeHandled();
        c.act();
        // Leaves sends a server message and runs the loop, which may already handle the posted
        // 166. The window may then be gone when act returns, so the check holds only for causes
        // dispatched directly.
        if (std::string(c.what) != "monster target leaves the view") {
            EXPECT_NE(Portrait()->GetForm(), nullptr) << "not closed inside the event";
        }
        ASSERT_TRUE(UntilHandled(166));
        EXPECT_EQ(Portrait()->GetForm(), nullptr);
        EXPECT_EQ(Window("main_npchead"), nullptr);
        // The target must be reset with the window; otherwise a later click on the same entity
        // would count as the current target and change nothing.
        EXPECT_EQ(Portrait()->GetTargetID(), COthersHeadUILogic::kNoTarget);
        Frames(1);
    }
    // An event of another entity closes nothing.
    Click(6001);
    TakeHandled();
    CPetLeaveMap other;
    other.llPetId = 777;
    CPublicDispatcher::GetInstance()->DispatchEvent(other);
    // A few passes give a wrongly posted 166 the time to be handled, so an empty record means that
    // none was posted.
    Frames(3);
    EXPECT_TRUE(TakeHandledOf({166}).empty());
    EXPECT_NE(Portrait()->GetForm(), nullptr);
}

TEST_F(PortraitTest, ClosedPortraitLoadsAgainOnTheNextClick)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(AddMonster({5001, kBoss, 3, "wolf"}));
    Click(5001);
    Post(166);
    ASSERT_TRUE(UntilHandled(166));
    ASSERT_EQ(Portrait()->GetForm(), nullptr);
    Click(5001);
    ASSERT_NE(Portrait()->GetForm(), nullptr) << "the same entity after a close opens it again";
    EXPECT_EQ(Caption("name_txt"), "wolf");
}

TEST_F(PortraitTest, APlayerOutOfViewIsMarkedAndRetargetedOnReturn)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(AddPlayer(8001, "li", 30));
    Click(8001);
    ASSERT_NE(Portrait()->GetOutOfViewMark(), nullptr);
    Hero()->SetTargetID(8001);
    // A player leaving the view posts no 166, unlike the monster in the closing test: the portrait
    // waits for the player to come back.
    ASSERT_NO_FATAL_FAILURE(Leaves(101105, 8001));
    EXPECT_NE(Portrait()->GetForm(), nullptr) << "stays open with its last values";
    EXPECT_TRUE(Portrait()->GetOutOfViewMark()->isVisible());
    EXPECT_EQ(Caption("name_txt"), "li");
    Frames(3);
    EXPECT_TRUE(TakeHandledOf({166}).empty());

    // Cleared so that 8001 found below can only have been set by the return of the player.
    Hero()->SetTargetID(0);
    ASSERT_NO_FATAL_FAILURE(AddPlayer(8001, "li", 31));
    EXPECT_FALSE(Portrait()->GetOutOfViewMark()->isVisible());
    EXPECT_EQ(Hero()->GetTargetID(), 8001u) << "the hero's target again";
    // Looked up after the return, since the listener has to sit on the entity that is in view now.
    Dax::CPlayer* back = Entity<Dax::CPlayer>(8001);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->HasEventListener(CDeffenderAttrChanged::EventName)) << "the returned player is followed";
}

TEST_F(PortraitTest, TheHubGoingWithThePortraitOpenLeavesNoListener)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(AddMonster({5001, kBoss, 3, "wolf"}));
    Click(5001);
    Dax::CMonster* monster = Entity<Dax::CMonster>(5001);
    ASSERT_NE(monster, nullptr);
    // Without a listener to begin with, the check after the destruction would prove nothing.
    ASSERT_TRUE(monster->HasEventListener(CDeffenderAttrChanged::EventName));
    Hub()._DestroyOthersHeadUI();
    EXPECT_FALSE(monster->HasEventListener(CDeffenderAttrChanged::EventName));
    EXPECT_EQ(Window("main_npchead"), nullptr);
    // Under ASan a listener left behind would be called on freed memory here.
    ASSERT_NO_FATAL_FAILURE(MonsterHp(5001, 3));
    // With the portrait gone, a click and a leaving target must still pass without anyone there to
    // take them.
    Click(5001);
    ASSERT_NO_FATAL_FAILURE(Leaves(101106, 5001));
}

} // namespace
} // namespace othershead
