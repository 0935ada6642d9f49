// The hero's auto-play: the switches over the concurrent list, why automatic
// combat cannot start, idle and fighting, the marker and its heights, the idle
// wait that asks to meditate after a minute, the sit button and the figure of
// meditation income.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Activity/Activity.h"
#include "Logic/AutoMachine/AutoMachineRule.h"
#include "Activity/RequestSitdown.h"
#include "Activity/RoleAutoFight.h"
#include "Activity/WaitActivity.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteBatch.h"
#include "Engine/SpriteFrameCache.h"
#include "Message/CPublicDispatcher.h"
#include "MonsterFixture.h"
#include "SDK/Animation/NewAnimation.h"
#include "SDK/core/Events.h"
#include "ShowObject/COtherShow.h"
#include "ShowObject/ShowObject.h"
#include "Utility/Utility.h"
#include "anim/FigureWriter.h"
#include "fixtures/PlistWriter.h"
#include "ui/ImageFixture.h"

namespace {

using Dax::CRole;

// The tests expect this action from the marker's animation, so the effect table written below and
// the checks share one constant.
const int kMarkerAction = 3;
// It differs from the 1.0 of the other effects, so a marker that ignored its own table entry would
// show. 1.5 is exact in binary and survives the trip through the table's double.
const float kMarkerScale = 1.5f;
// A preference that no monster built in these tests meets, because they are all built from
// monstertest::kTemplateId.
const int kOtherTemplate = 7002;

// An action of a type that may refuse to be cancelled.
class HeldActivity : public Dax::CActivity {
public:
    // The type decides what the hero takes the action for, and the flag whether the hero counts as
    // busy. Both are fixed at construction, so a test can put any head on the queue without
    // running a real move or fight.
    HeldActivity(Dax::Activity_Type type, bool cancellable) : m_type(type), m_cancellable(cancellable) {}
    bool DoActivity(float) override { return true; }
    bool IsCanCancel() override { return m_cancellable; }
    Dax::Activity_Type GetActivityType() override { return m_type; }

private:
    Dax::Activity_Type m_type;
    bool m_cancellable;
};

// Counts the events the tests follow.
class Events : public CObjectBase {
public:
    void OnIdle(CRoleIdleEvent&) { ++idles; }
    void OnIdleOver(CRoleIdleOverEvent&) { ++idleOvers; }
    // An attack by automatic combat shows up as a click on its target. Keeping the ids in order
    // lets a test check the target and the number of attacks in one comparison.
    void OnClicked(CEntityClicked& e) { clicked.push_back(e.llEntityId); }
    int idles = 0;
    int idleOvers = 0;
    std::vector<unsigned long long> clicked;
    // Holds the subscriptions of this object's handlers. TearDown clears it while the hero is
    // still there.
    CListenerSet listeners;
};

// Puts a hero into a scene with figure files, an effect table and a combat rule of its own, then
// listens to it. The tests drive the hero frame by frame and read the outcome from its action
// lists, the marker, the events and the messages in m_sent.
class HeroAutoTest : public monstertest::MonsterTest {
protected:
    // The order matters: files are written before the loader and the effect manager that read
    // them, the rule exists before the hero enters, and listening starts last, so nothing raised
    // during entry is counted.
    void SetUp() override {
        MonsterTest::SetUp();
        std::vector<std::string> looks = Looks();
        for (const char* f : {"animation/monster/wolf/", "animation/effect/other/10/", "animation/effect/other/11/",
                              "animation/effect/hit/9/", "animation/effect/hit/10/", "animation/effect/other/18/"})
            looks.push_back(f);
        // The version has to match the one given to the loader on the next line.
        ASSERT_TRUE(animw::WriteFigureSet(m_root, "7", looks));
        m_loader->InitWithVersion("7");
        WriteMarkerEffect();
        // Resetting first destroys the old manager before its successor is constructed. A single
        // reset(new ...) would have both alive at once.
        m_effects.reset();
        m_effects.reset(new Dax::CEffectInfoMgr());

        m_rule.reset(new Dax::CAutoMachineRule());
        // Draws of 1: an idle decision without a monster never wanders off.
        Dax::CAutoMachineRule::SetRandomSource([] { return 1L; });
        ASSERT_TRUE(Enter(Record()));
        ASSERT_TRUE(Registered());
        // Forgets what entering sent, so that Requests counts from zero.
        m_sent.clear();
        Drain();
        m_events.listeners.Listen(m_hero, &m_events, &Events::OnIdle);
        m_events.listeners.Listen(m_hero, &m_events, &Events::OnIdleOver);
        // Clicks arrive through the public dispatcher, unlike the idle events, which the hero
        // raises itself.
        m_events.listeners.Listen(Dax::CPublicDispatcher::GetInstance(), &m_events, &Events::OnClicked);
    }

    // Listeners are removed before the base takes the hero down. The rule is released after that,
    // so actions that end during the base teardown still find it. The random source is static and
    // would otherwise carry over into later tests.
    void TearDown() override {
        m_events.listeners.Clear();
        MonsterTest::TearDown();
        m_rule.reset();
        Dax::CAutoMachineRule::SetRandomSource(nullptr);
    }

    // The effect table of the fixture plus the marker's settings.
    void WriteMarkerEffect(int markerAction = kMarkerAction) {
        fixtures::PlistWriter plist;
        // Only these columns differ between the effects; the remaining keys get the same value in
        // each section.
        struct Effect {
            const char* key;
            int action, scene;
            double scale;
        } effects[] = {{"other/31", 47, 1, 1.0}, {"other/53", 57, 0, 1.0}, {"uer/18", 57, 0, 1.0},
                       {"other/18", markerAction, 0, kMarkerScale}};
        for (const Effect& e : effects) {
            plist.Section(e.key);
            plist.SetInteger("ActionID", e.action);
            plist.SetReal("DelayTime", 100.0);
            plist.SetInteger("Dir", 0);
            plist.SetInteger("Under", 0);
            plist.SetInteger("Scene", e.scene);
            plist.SetInteger("Blend", 0);
            plist.SetInteger("Loop", 1);
            plist.SetReal("Scale", e.scale);
        }
        ASSERT_TRUE(fixtures::WriteText(m_root + "/Config/database/effect.xml", plist.Xml()));
    }

    // Counts all concurrent actions, whatever their type, so tests compare it with an earlier
    // reading and not with a fixed number.
    size_t ConcurCount() { return m_hero->GetConcurActivityMgr().GetActivityCount(); }

    // Finds the marker by its key word, or gives null if the hero has no figure or no such show.
    // The pointer is borrowed and goes stale once the marker is replaced, so tests look it up
    // again after each change.
    COtherShow* Marker() {
        CShowObject* show = m_hero->GetShowObject();
        if (!show) return nullptr;
        for (COtherShow* s : show->GetOtherShows())
            if (s->GetKeyWords() == "auto_machine") return s;
        return nullptr;
    }
    // The marker's height above the feet in screen points; NaN-free sentinel without one.
    float MarkerHeight() {
        // A dynamic_cast of null yields null, so the check below covers a missing marker, a show
        // of another class and a marker without an animation.
        CAniOtherShow* marker = dynamic_cast<CAniOtherShow*>(Marker());
        return marker && marker->GetAnimation() ? marker->GetAnimation()->getPosition().y : -1000.f;
    }

    // Counts the messages of one id sent since m_sent was last cleared.
    int Requests(unsigned int id) const {
        int n = 0;
        for (const herotest::Sent& s : m_sent)
            if (s.id == id) ++n;
        return n;
    }
    // Gives the type of the action at the head of the queue, or -1 for an empty queue.
    int HeadType() {
        Dax::CActivity* head = m_hero->GetCurActivity();
        return head ? head->GetActivityType() : -1;
    }
    // Updates the hero alone, n times with the same step. A step of 0 lets actions start, end and
    // leave their lists without any time passing for them.
    void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i) m_hero->Update(dt);
    }

    // A registered monster of a template on a tile.
    monstertest::TestMonster* AddMonster(unsigned long long id, int templateId, int x, int y) {
        fixtures::MonsterAppearRecord record;
        record.id = id;
        record.templateId = templateId;
        // Converts a tile to a point near its middle, at 25 units a tile: tile 14 becomes 14 * 25
        // + 13 = 363. The result must fit 16 bits, which holds up to tile 1310 (32763).
        record.x = static_cast<int16_t>(x * 25 + 13);
        record.y = static_cast<int16_t>(y * 25 + 13);
        // release() takes the monster out of its smart pointer and the registry gets the raw one.
        // The returned pointer is for looking only; callers must not delete it.
        monstertest::TestMonster* monster = Build(record).release();
        EXPECT_TRUE(m_registry->AddEntity(monster));
        return monster;
    }

    Events m_events;
    std::unique_ptr<Dax::CAutoMachineRule> m_rule;
};

// The second call must be ignored as a whole: no second action, and no change of the preferred
// template.
TEST_F(HeroAutoTest, SwitchingOnTwiceAddsOneActionAndTheRunningTemplateStays) {
    const size_t before = ConcurCount();
    m_hero->EnableAutoFight(true, monstertest::kTemplateId);
    m_hero->EnableAutoFight(true, kOtherTemplate);
    EXPECT_EQ(ConcurCount(), before + 1);
    EXPECT_TRUE(m_hero->IsOpenAutoFight());

    // A target of the first template is still attacked: the second call made nothing.
    AddMonster(monstertest::kMonsterId, monstertest::kTemplateId, 14, 12);
    ASSERT_TRUE(m_hero->SetTargetID(monstertest::kMonsterId));
    // A frame of 0 s starts the action and adds nothing to its decision time. The two quarters
    // that follow make 0.5 s, and the decision falls on the second.
    Frames(1, 0.f);     // starts
    Frames(1, 0.25f);   // below the decision interval
    EXPECT_TRUE(m_events.clicked.empty());
    Frames(1, 0.25f);
    // Comparing with a list of one also rules out a repeated attack.
    EXPECT_EQ(m_events.clicked, std::vector<unsigned long long>{monstertest::kMonsterId});
}

// The base tile is taken at the moment of switching on, without waiting for a frame. Walking away
// or a repeated call while it is on leaves both tile and template alone.
TEST_F(HeroAutoTest, OffAndOnAgainRecordsANewBaseTile) {
    m_hero->SetTile(12, 12, false);
    m_hero->EnableAutoFight(true, monstertest::kTemplateId);
    EXPECT_EQ(m_rule->GetPlugBasicPos(), PathSeek::Position(12, 12));
    EXPECT_EQ(m_rule->GetDefaultMonsterTempId(), monstertest::kTemplateId);
    m_hero->SetTile(16, 14, false);
    m_hero->EnableAutoFight(true, kOtherTemplate);  // already on: nothing
    EXPECT_EQ(m_rule->GetPlugBasicPos(), PathSeek::Position(12, 12));
    EXPECT_EQ(m_rule->GetDefaultMonsterTempId(), monstertest::kTemplateId);

    m_hero->EnableAutoFight(false, 0);
    // Switching off only cancels the action. These frames end it and take it out of the list, and
    // its end sets the template back to 0.
    Frames(2, 0.f);
    EXPECT_FALSE(m_hero->IsOpenAutoFight());
    EXPECT_EQ(m_rule->GetDefaultMonsterTempId(), 0);  // the ended action forgets its preference
    m_hero->EnableAutoFight(true, 0);
    // The hero has stood on (16, 14) since the ignored call above; only a real restart picks that
    // tile up.
    EXPECT_EQ(m_rule->GetPlugBasicPos(), PathSeek::Position(16, 14));
}

// The old action ends after the new one has been added. Its clean-up, which normally removes the
// marker and resets the template, must leave alone what now belongs to the new action.
TEST_F(HeroAutoTest, OffAndOnInOneGoLeavesAutomaticCombatRunning) {
    m_hero->EnableAutoFight(true, monstertest::kTemplateId);
    Frames(1, 0.f);
    ASSERT_NE(Marker(), nullptr);
    const size_t running = ConcurCount();
    // A restart within one frame: the switched-off action still waits for deletion.
    m_hero->EnableAutoFight(false, 0);
    // The cancelled action is still in the list but no longer counts as open. Otherwise the next
    // call would take automatic combat for running and add nothing.
    EXPECT_FALSE(m_hero->IsOpenAutoFight());
    m_hero->EnableAutoFight(true, kOtherTemplate);
    EXPECT_TRUE(m_hero->IsOpenAutoFight());
    // In this one frame the old action leaves and the new one starts, so the count returns to that
    // of a single running action.
    Frames(1, 0.f);
    EXPECT_EQ(ConcurCount(), running);
    EXPECT_TRUE(m_hero->IsOpenAutoFight());
    EXPECT_NE(Marker(), nullptr);  // the old action's end did not take the new marker
    EXPECT_EQ(m_rule->GetDefaultMonsterTempId(), kOtherTemplate);
}

TEST_F(HeroAutoTest, ATargetOfAnotherTemplateIsDroppedAndNotAttacked) {
    // Within the attack range of a hero without a default skill no monster is chosen
    // afresh, so only the handling of the target shows.
    m_rule->SetAutoMachineType(Dax::EAutoPlug_AttackRange);
    m_hero->EnableAutoFight(true, kOtherTemplate);
    AddMonster(monstertest::kMonsterId, monstertest::kTemplateId, 14, 12);
    ASSERT_TRUE(m_hero->SetTargetID(monstertest::kMonsterId));
    Frames(1, 0.f);
    // One step of 0.5 s is enough to reach the decision.
    Frames(1, 0.5f);
    EXPECT_TRUE(m_events.clicked.empty());
    // A target id of 0 means the hero has no target.
    EXPECT_EQ(m_hero->GetTargetID(), 0u);
}

// Runs the three switches through the same steps: on twice adds one action, off twice removes just
// that one.
TEST_F(HeroAutoTest, EachSwitchAddsAndRemovesItsOwnType) {
    struct Case {
        const char* name;
        Dax::Activity_Type type;
        // The lambdas convert to this plain function pointer because they capture nothing. They
        // also even out the signatures, since EnableAutoFight takes a template as well.
        void (*set)(CRole&, bool);
    } cases[] = {
        {"fight", Dax::EActivity_AutoFight, [](CRole& r, bool on) { r.EnableAutoFight(on, 0); }},
        {"revert", Dax::EActivity_AutoRevert, [](CRole& r, bool on) { r.EnableAutoRevert(on); }},
        {"sell", Dax::EActivity_AutoSell, [](CRole& r, bool on) { r.EnableAutoSell(on); }},
    };
    Dax::CConcurActivityMgr& list = m_hero->GetConcurActivityMgr();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The hero may already carry the action from entering, so each case first switches it off
        // and takes its count from there.
        c.set(*m_hero, false);
        Frames(2, 0.f);  // cancelled actions leave the list
        ASSERT_FALSE(list.HasActivity(c.type));
        const size_t without = list.GetActivityCount();
        c.set(*m_hero, true);
        c.set(*m_hero, true);
        EXPECT_EQ(list.GetActivityCount(), without + 1);
        EXPECT_TRUE(list.HasActivity(c.type));
        c.set(*m_hero, false);
        c.set(*m_hero, false);
        Frames(2, 0.f);
        EXPECT_FALSE(list.HasActivity(c.type));
        EXPECT_EQ(list.GetActivityCount(), without);
    }
}

// The data pointer is read as an int holding the template, and null means no preference. The
// second half repeats the set-up without a preference and does attack, which shows that the
// silence of the first half came from the template and not from distance or timing.
TEST_F(HeroAutoTest, StartAutoFightTakesTheTemplateFromItsData) {
    m_rule->SetAutoMachineType(Dax::EAutoPlug_AttackRange);  // no fresh choice: see above
    int templateId = kOtherTemplate;
    m_hero->StartAutoFight(&templateId);
    EXPECT_TRUE(m_hero->IsOpenAutoFight());
    AddMonster(monstertest::kMonsterId, monstertest::kTemplateId, 14, 12);
    ASSERT_TRUE(m_hero->SetTargetID(monstertest::kMonsterId));
    Frames(1, 0.f);
    Frames(1, 0.5f);
    EXPECT_TRUE(m_events.clicked.empty());  // not the preferred template

    m_hero->EnableAutoFight(false, 0);
    Frames(2, 0.f);
    m_hero->StartAutoFight(nullptr);  // no preference
    // The monster is still registered, but the first half dropped it as target, so it has to be
    // set again.
    ASSERT_TRUE(m_hero->SetTargetID(monstertest::kMonsterId));
    Frames(1, 0.f);
    Frames(1, 0.5f);
    EXPECT_EQ(m_events.clicked, std::vector<unsigned long long>{monstertest::kMonsterId});
}

// The combined rows fix the order of the reasons: death is reported before water (2, not 1), and
// water before a busy hero (1, not 2).
TEST_F(HeroAutoTest, WhyAutomaticCombatCannotStart) {
    struct Case {
        const char* name;
        bool dead, water, held;
        int code;
    } cases[] = {
        {"free", false, false, false, 0},
        {"in water", false, true, false, 1},
        {"busy", false, false, true, 2},
        {"dead", true, false, false, 2},
        {"dead in water", true, true, false, 2},
        {"busy in water", false, true, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An action left over from the previous row would make the hero busy in this one. State
        // and tile are likewise set anew for each row.
        m_hero->GetActivityMgr().ClearAllActivity();
        m_hero->SetState(c.dead ? Dax::EStateType_Dead : Dax::EStateType_Stand);
        m_hero->SetTile(12, c.water ? playertest::kWaterY : 12, false);
        if (c.held) m_hero->AppendActivity(new HeldActivity(Dax::EActivity_RoleJump, false));
        EXPECT_EQ(m_hero->FindAutoFightEnable(), c.code);
    }
}

// An empty queue and a wait at the head both count as idle. Of the types tried, only a chase
// counts as fighting; EActivity_Fight itself does not.
TEST_F(HeroAutoTest, IdleAndFightingFollowTheCurrentAction) {
    m_hero->GetActivityMgr().ClearAllActivity();
    EXPECT_TRUE(m_hero->IsIdle());
    EXPECT_FALSE(m_hero->IsFighting());
    struct Case {
        Dax::Activity_Type head;
        bool idle, fighting;
    } cases[] = {
        {Dax::EActivity_Wait_Type, true, false},
        {Dax::EActivity_ChaseFight, false, true},
        {Dax::EActivity_RoleMove, false, false},
        {Dax::EActivity_Fight, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.head);
        m_hero->GetActivityMgr().ClearAllActivity();
        m_hero->AppendActivity(new HeldActivity(c.head, true));
        // Only the head counts: a wait behind a walk is no idling.
        m_hero->AppendActivity(new HeldActivity(Dax::EActivity_Wait_Type, true));
        EXPECT_EQ(m_hero->IsIdle(), c.idle);
        EXPECT_EQ(m_hero->IsFighting(), c.fighting);
    }
}

// The four heights add up from a base of -15: a guild raises the marker by 20 and a mount by 35,
// so both together give -15 + 20 + 35 = 40.
TEST_F(HeroAutoTest, TheMarkerStandsAtTheHeightOfMountAndGuild) {
    struct Case {
        short horse;
        unsigned long long guild;
        float height;
    } cases[] = {{0, 0, -15.f}, {0, 5, 5.f}, {3, 0, 20.f}, {3, 5, 40.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        // Mount and guild go in before the marker is shown, because its height is worked out when
        // it is built; the setters do not move a marker that already stands.
        m_hero->_SetHorseID(c.horse);
        m_hero->_SetBanghuiID(c.guild);
        m_hero->ShowAutoMachine();
        CAniOtherShow* marker = dynamic_cast<CAniOtherShow*>(Marker());
        ASSERT_NE(marker, nullptr);
        ASSERT_NE(marker->GetAnimation(), nullptr);
        EXPECT_FLOAT_EQ(MarkerHeight(), PixelToPhysical(c.height));
        // Anchored at the middle of its lower edge, the marker has its bottom on the height
        // checked above, whatever the size of its picture.
        EXPECT_FLOAT_EQ(marker->GetAnimation()->getAnchorPoint().x, 0.5f);
        EXPECT_FLOAT_EQ(marker->GetAnimation()->getAnchorPoint().y, 0.f);
        EXPECT_FLOAT_EQ(marker->GetNode()->getScale(), kMarkerScale);
        EXPECT_EQ(marker->GetAnimation()->GetCurAniId(), kMarkerAction);
        EXPECT_FLOAT_EQ(marker->GetAnimation()->GetInterval(), 0.1f);
        // The next row has to start without a marker, so that its own mount and guild decide the
        // height.
        m_hero->CancelAutoMachine();
        EXPECT_FALSE(m_hero->HasOtherShow("auto_machine"));
    }
}

// Counting by key word catches a second marker, which Marker() would hide by returning the first
// it finds.
TEST_F(HeroAutoTest, TheMarkerIsShownOnceAndRemovedOnce) {
    m_hero->ShowAutoMachine();
    m_hero->ShowAutoMachine();
    EXPECT_EQ(m_hero->GetShowObject()->CountOtherShow("auto_machine"), 1);
    m_hero->CancelAutoMachine();
    m_hero->CancelAutoMachine();
    EXPECT_EQ(m_hero->GetShowObject()->CountOtherShow("auto_machine"), 0);
    // Hidden, it can be shown again.
    m_hero->ShowAutoMachine();
    EXPECT_EQ(m_hero->GetShowObject()->CountOtherShow("auto_machine"), 1);
}

// The marker follows the running action and not the switch: it appears with the first frame and
// goes when the cancelled action has ended.
TEST_F(HeroAutoTest, AutomaticCombatShowsTheMarkerWhileItRuns) {
    m_hero->EnableAutoFight(true, 0);
    EXPECT_EQ(Marker(), nullptr);  // shown when the action starts
    Frames(1, 0.f);
    EXPECT_NE(Marker(), nullptr);
    m_hero->EnableAutoFight(false, 0);
    Frames(2, 0.f);
    EXPECT_EQ(Marker(), nullptr);
}

// A marker whose action its animation lacks ends at once, and the figure deletes it
// on the hero's next frame, or another path takes it off by its key: mounting, the
// guild message and showing it again must find it gone.
class GoneMarkerTest : public HeroAutoTest, public ::testing::WithParamInterface<bool> {};

TEST_P(GoneMarkerTest, IsNotUsedAndCanBeShownAgain) {
    const bool ended = GetParam();
    // The old manager goes before the table changes, and a new one is built from the changed
    // table. Action 90 is the one the marker's animation lacks.
    m_effects.reset();
    WriteMarkerEffect(90);
    m_effects.reset(new Dax::CEffectInfoMgr());
    m_hero->ShowAutoMachine();
    // Even a marker that cannot play is there right after the call. It is the next frame, or the
    // removal by key, that takes it away.
    ASSERT_NE(Marker(), nullptr);
    if (ended)
        m_hero->Update(0.1f);
    else
        m_hero->RemoveOtherShow("auto_machine");
    EXPECT_EQ(Marker(), nullptr);
    // Mounting and dismounting rebuild a shown marker, so here they run into one that has already
    // been deleted and must not touch it.
    m_hero->HorseUp(3);
    m_hero->HorseDown();
    m_hero->_SetBanghuiID(5);
    const fixtures::Bytes join = fixtures::IdAndInts(herotest::kHeroId, {0, 5});
    ASSERT_TRUE(m_hero->MessageProc(121392, join.data(), static_cast<unsigned int>(join.size())));
    // Nothing was shown, so the guild message shows nothing; a new call shows it.
    EXPECT_EQ(Marker(), nullptr);
    m_hero->ShowAutoMachine();
    EXPECT_NE(Marker(), nullptr);
}

// Runs the test for both values and names the runs after the way the marker is lost, in place of a
// bare index.
INSTANTIATE_TEST_SUITE_P(Ways, GoneMarkerTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Ended" : "RemovedByKey");
                         });

// Mounting and dismounting rebuild the marker at once, without a frame: from -15 up to 20 and
// back.
TEST_F(HeroAutoTest, MountingAndTheGuildMessageReplaceTheMarker) {
    m_hero->ShowAutoMachine();
    EXPECT_FLOAT_EQ(MarkerHeight(), PixelToPhysical(-15.f));
    m_hero->HorseUp(3);
    EXPECT_FLOAT_EQ(MarkerHeight(), PixelToPhysical(20.f));
    m_hero->HorseDown();
    EXPECT_FLOAT_EQ(MarkerHeight(), PixelToPhysical(-15.f));

    // The guild feature gives the hero its guild; the guild message that follows builds the
    // shown marker again for the new state.
    m_hero->_SetBanghuiID(5);
    // The setter alone changes nothing visible; the height moves only with the message below.
    EXPECT_FLOAT_EQ(MarkerHeight(), PixelToPhysical(-15.f));
    const fixtures::Bytes join = fixtures::IdAndInts(herotest::kHeroId, {0, 5});
    ASSERT_TRUE(m_hero->MessageProc(121392, join.data(), static_cast<unsigned int>(join.size())));
    // The marker is replaced and not added to: still one, now at -15 + 20 = 5.
    EXPECT_EQ(m_hero->GetShowObject()->CountOtherShow("auto_machine"), 1);
    EXPECT_FLOAT_EQ(MarkerHeight(), PixelToPhysical(5.f));

    // Without a marker the guild message shows none.
    m_hero->CancelAutoMachine();
    // The last value is the guild: 5 in the message above, 0 here for a hero without one.
    const fixtures::Bytes leave = fixtures::IdAndInts(herotest::kHeroId, {0, 0});
    ASSERT_TRUE(m_hero->MessageProc(121392, leave.data(), static_cast<unsigned int>(leave.size())));
    EXPECT_EQ(Marker(), nullptr);
}

// Two frames pass before the clock runs, one to queue the wait and one to start it. Steps of 0.5 s
// are exact in binary, so 120 of them make exactly 60 s and the limit falls on a known frame.
TEST_F(HeroAutoTest, StandingAMinuteRaisesIdleEverySecondAndThenAsksToMeditate) {
    m_hero->GetActivityMgr().ClearAllActivity();
    Frames(1, 0.5f);  // the queue is empty: the wait is queued
    ASSERT_EQ(HeadType(), Dax::EActivity_Wait_Type);
    Frames(1, 0.5f);  // the wait starts
    for (int second = 1; second <= 59; ++second) {
        Frames(2, 0.5f);
        // Each pass is one second and must bring exactly one event. ASSERT stops at the first
        // second that goes wrong.
        ASSERT_EQ(m_events.idles, second);
    }
    Frames(1, 0.5f);  // 59.5 s
    EXPECT_EQ(Requests(MsgId::kRequestSitdown), 0);
    Frames(1, 0.5f);  // 60 s: the request replaces the wait
    EXPECT_EQ(HeadType(), Dax::EActivity_RequestSitdown);
    EXPECT_EQ(m_events.idleOvers, 1);
    // The request became the head in the previous frame, but it sends its message only when it
    // starts, in this one.
    Frames(1, 0.5f);
    EXPECT_EQ(Requests(MsgId::kRequestSitdown), 1);
}

// A dead hero's empty queue stays empty however many frames pass; standing again is enough for the
// next frame to queue the wait.
TEST_F(HeroAutoTest, TheIdleWaitIsArmedOnlyWhileStanding) {
    m_hero->GetActivityMgr().ClearAllActivity();
    m_hero->SetState(Dax::EStateType_Dead);
    Frames(3, 0.5f);
    EXPECT_EQ(HeadType(), -1);
    m_hero->SetState(Dax::EStateType_Stand);
    Frames(1, 0.5f);
    EXPECT_EQ(HeadType(), Dax::EActivity_Wait_Type);
    // Any action cancels the wait.
    Frames(1, 0.5f);
    // DoActivity, unlike AppendActivity in the other tests, puts the new action in place of the
    // current one. The wait is cancelled at once and reports the end of idling without another
    // frame.
    m_hero->DoActivity(new HeldActivity(Dax::EActivity_RoleMove, true));
    EXPECT_EQ(m_events.idleOvers, 1);
}

// Asking and withdrawing use the same message id, so the count of 2 is one request plus one
// withdrawal.
TEST_F(HeroAutoTest, ASecondPressWithdrawsThePendingRequestInsteadOfDoublingIt) {
    m_hero->GetActivityMgr().ClearAllActivity();
    m_hero->RequestDazuo(nullptr);
    Frames(1, 0.f);
    EXPECT_EQ(Requests(MsgId::kRequestSitdown), 1);
    EXPECT_EQ(HeadType(), Dax::EActivity_RequestSitdown);

    m_hero->RequestDazuo(nullptr);
    // The cancelled request tells the server once; no new request follows.
    EXPECT_EQ(Requests(MsgId::kRequestSitdown), 2);
    // A request wrongly queued by the second press would start and send within these frames.
    Frames(3, 0.f);
    EXPECT_EQ(Requests(MsgId::kRequestSitdown), 2);
    EXPECT_FALSE(m_hero->HasActivity(Dax::EActivity_RequestSitdown));
}

// A refused press must have no side effect, above all not stop automatic combat. That is why
// combat is switched on before each press.
TEST_F(HeroAutoTest, TheSitButtonAsksOnlyWhenTheHeroMayMeditate) {
    struct Case {
        const char* name;
        bool water, held, blocked;
    } cases[] = {
        {"in water", true, false, false},
        {"an action that cannot be cancelled", false, true, false},
        {"meditation forbidden", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_hero->GetActivityMgr().ClearAllActivity();
        m_sent.clear();
        m_hero->SetTile(12, c.water ? playertest::kWaterY : 12, false);
        if (c.held) m_hero->AppendActivity(new HeldActivity(Dax::EActivity_RoleJump, false));
        // For this sign, true means forbidden, so the blocked flag is passed as it is.
        m_hero->Enable(Dax::EOperateSign_Dazuo, c.blocked);
        m_hero->EnableAutoFight(true, 0);
        m_hero->RequestDazuo(nullptr);
        EXPECT_FALSE(m_hero->HasActivity(Dax::EActivity_RequestSitdown));
        EXPECT_TRUE(m_hero->IsOpenAutoFight());  // left as it was
        // Combat and the ban are undone, so that each row meets only its own obstacle.
        m_hero->EnableAutoFight(false, 0);
        m_hero->Enable(Dax::EOperateSign_Dazuo, false);
    }
    // Allowed: automatic combat stops and the request runs.
    m_hero->GetActivityMgr().ClearAllActivity();
    m_hero->SetTile(12, 12, false);
    // Lets the combat actions cancelled in the loop leave the list and the idle wait come back
    // before the allowed press.
    Frames(2, 0.f);
    m_hero->EnableAutoFight(true, 0);
    m_hero->RequestDazuo(nullptr);
    // Combat stops within the press itself, before any frame.
    EXPECT_FALSE(m_hero->IsOpenAutoFight());
    // The idle wait it replaced leaves the queue at the next frame.
    EXPECT_TRUE(m_hero->HasActivity(Dax::EActivity_RequestSitdown));
    Frames(1, 0.f);
    EXPECT_EQ(HeadType(), Dax::EActivity_RequestSitdown);
}

// Adds a small picture sheet with known sizes, so that the layout of the income figure can be
// checked against sums done by hand.
class IncomeFigureTest : public HeroAutoTest {
protected:
    // "ui/textimage.pvr" with the income pictures; "green_plus.png" left out.
    void LoadTextImage() {
        ASSERT_TRUE(uiw::SaveBytes(m_root + "/ui/textimage.pvr", uiw::TinyImage(1024, 256)));
        std::vector<uiw::SheetFrame> frames;
        int x = 0;
        // Places the pictures in one row by advancing x: the first at 0, the second at 30, the
        // third at 58. All of them together take 298 of the image's 1024 pixels.
        auto add = [&](const std::string& name, int w, int h) {
            uiw::SheetFrame f;
            f.name = name;
            f.x = x, f.y = 0, f.w = w, f.h = h;
            x += w;
            frames.push_back(f);
        };
        add("6_zhenqi.png", 30, 20);
        add("6_exp.png", 28, 20);
        add("violet_plus.png", 10, 14);
        // The violet digits are 12 wide and the green ones 11, so a digit from the wrong set also
        // shows in the positions.
        for (int d = 0; d < 10; ++d) add("violetnum_" + std::to_string(d) + ".png", 12, 16);
        for (int d = 0; d < 10; ++d) add("green_" + std::to_string(d) + ".png", 11, 15);
        ASSERT_TRUE(uiw::SaveText(m_root + "/ui/textimage.plist", uiw::SheetPlist("textimage.pvr", frames)));
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/textimage.plist"));
    }

    // The cast is unchecked and relies on the batch holding nothing but sprites.
    static std::vector<std::string> Names(engine::Node* batch) {
        std::vector<std::string> names;
        for (engine::Node* child : batch->getChildren()) names.push_back(static_cast<engine::Sprite*>(child)->getFrameName());
        return names;
    }
    static std::vector<float> Xs(engine::Node* batch) {
        std::vector<float> xs;
        for (engine::Node* child : batch->getChildren()) xs.push_back(child->getPosition().x);
        return xs;
    }
};

// Each picture starts where the one before it ends. For 305 that is 30 + 10 + 3 * 12 = 76 wide,
// and for 42 without its plus 28 + 2 * 11 = 50. The height is that of the digits, 16 and 15, and
// not the 20 of the leading picture.
TEST_F(IncomeFigureTest, TheFigureLaysItsPicturesOutLeftToRight) {
    LoadTextImage();
    struct Case {
        Dax::EDazuoIncomeType kind;
        int amount;
        std::vector<std::string> names;
        std::vector<float> xs;
        float width, height;
    } cases[] = {
        {Dax::EDazuoIncome_ZhenQi, 305,
         {"6_zhenqi.png", "violet_plus.png", "violetnum_3.png", "violetnum_0.png", "violetnum_5.png"},
         {0.f, 30.f, 40.f, 52.f, 64.f}, 76.f, 16.f},
        // The missing plus is skipped and the digits close up.
        {Dax::EDazuoIncome_Exp, 42, {"6_exp.png", "green_4.png", "green_2.png"}, {0.f, 28.f, 39.f}, 50.f, 15.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        engine::SpriteBatch* figure = m_hero->CreateDazuoWordShow(c.kind, c.amount);
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(Names(figure), c.names);
        // Exact comparison works because the positions are sums of small whole numbers, which a
        // float holds without rounding.
        EXPECT_EQ(Xs(figure), c.xs);
        EXPECT_FLOAT_EQ(figure->getContentSize().width, c.width);
        EXPECT_FLOAT_EQ(figure->getContentSize().height, c.height);
        for (engine::Node* child : figure->getChildren()) {
            // With the anchor at the left edge, x is where a picture begins. The vertical middle
            // lines up pictures of different heights.
            EXPECT_FLOAT_EQ(child->getAnchorPoint().x, 0.f);
            EXPECT_FLOAT_EQ(child->getAnchorPoint().y, 0.5f);
        }
    }
}

// The sheet is loaded all the same, so a null result comes from the kind and not from lacking
// pictures. The two values lie just above and just below the known kinds.
TEST_F(IncomeFigureTest, AnUnknownKindBuildsNothing) {
    LoadTextImage();
    EXPECT_EQ(m_hero->CreateDazuoWordShow(static_cast<Dax::EDazuoIncomeType>(2), 5), nullptr);
    EXPECT_EQ(m_hero->CreateDazuoWordShow(static_cast<Dax::EDazuoIncomeType>(-1), 5), nullptr);
}

}  // namespace
