// The four auto-play actions in the hero's concurrent list: automatic combat (its
// decisions, wandering, death and missing potions), potion use, automatic selling
// and the attack of a selected target.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Activity/RoleAutoAttackSelTarg.h"
#include "Activity/RoleAutoFight.h"
#include "Activity/RoleAutoRevert.h"
#include "AutoPlayKit.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/Events.h"

namespace {

using namespace autoplaytest;
using loopback::BE32;

// What the actions raise on the public bus.
class BusEvents : public CObjectBase {
public:
    // A clicked entity is how the tests see which monster automatic combat went for; an empty list
    // means that no attack was started.
    void OnClicked(CEntityClicked& e) { clicked.push_back(e.llEntityId); }
    void OnGone(CMedcineGoneEvt&) { ++gone; }
    void OnReport(CReportMessageEvent& e) { reports.push_back(e.strText); }
    std::vector<unsigned long long> clicked;
    int gone = 0;
    std::vector<std::string> reports;
    CListenerSet listeners;
};

class AutoActions : public AutoPlayTest {
protected:
    // The two timers are reached through their classes, not through an action object, so time
    // gathered in one test would count in the next. They start at 0 here to make the intervals
    // below exact.
    void SetUp() override {
        AutoPlayTest::SetUp();
        Dax::CRoleAutoRevert::Timer() = 0.f;
        Dax::CRoleAutoAttackSelTarg::Timer() = 0.f;
        // Only the action under test runs: the map's own members go.
        m_hero->EnableAutoRevert(false);
        m_hero->GetConcurActivityMgr().CancelActivityByType(Dax::EActivity_AutoAttackSelTarg);
        // A frame of zero length lets the action list take up the switches just made without
        // moving any timer. The tests do the same after switching an action on or off.
        Frames(1, 0.f);
        m_events.listeners.Listen(Dax::CPublicDispatcher::GetInstance(), &m_events, &BusEvents::OnClicked);
        m_events.listeners.Listen(Dax::CPublicDispatcher::GetInstance(), &m_events, &BusEvents::OnGone);
        m_events.listeners.Listen(Dax::CPublicDispatcher::GetInstance(), &m_events, &BusEvents::OnReport);
    }
    // The listeners are detached before the base fixture takes its world down, so nothing raised
    // during that teardown reaches the log.
    void TearDown() override {
        m_events.listeners.Clear();
        AutoPlayTest::TearDown();
    }
    void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i) m_hero->Update(dt);
    }
    // Auto-fight switched on and started, so the next half second makes a decision.
    void StartAutoFight(int monsterTemplate) {
        // A template of 0 asks for no particular monster: tests that pass 0 still get one chosen.
        m_hero->EnableAutoFight(true, monsterTemplate);
        Frames(1, 0.f);
        // This empties the hero's ordinary activities so that it stands idle. Automatic combat
        // lives in the separate concurrent list and keeps running.
        m_hero->GetActivityMgr().ClearAllActivity();
    }
    // One frame of exactly the interval is enough for a decision, unlike the potion pass, which
    // needs more than its two seconds.
    void Decide() { Frames(1, Dax::CRoleAutoFight::kDecisionInterval); }
    // Hands a message straight to the hero, without the server. The payload is the hero's own id
    // in 8 bytes, which serves both the death and the revival message.
    void Deliver(unsigned int id) {
        const std::string payload = BE64(herotest::kHeroId);
        m_hero->MessageProc(id, payload.data(), static_cast<unsigned int>(payload.size()));
    }
    bool Running(Dax::Activity_Type type) { return m_hero->GetConcurActivityMgr().HasLiveActivity(type); }

    BusEvents m_events;
};

// ---- automatic combat ----

TEST_F(AutoActions, ATargetOfAnotherTemplateGivesWayToANewChoiceInTheSameDecision) {
    m_rule->SetPlugBasicPos(PathSeek::Position(40, 40));
    AddMonster(5001, monstertest::kTemplateId, 42, 40);
    AddMonster(5002, 7002, 44, 40);
    StartAutoFight(7002);
    ASSERT_TRUE(m_hero->SetTargetID(5001));
    // The queued numbers replace the rule's random draws. Only 5002 has the wanted template 7002,
    // so a draw of 0 picks it.
    m_ruleDraws = {0};
    Decide();
    EXPECT_EQ(m_events.clicked, std::vector<unsigned long long>{5002});
}

TEST_F(AutoActions, AFlagMonsterTargetIsDroppedAndNothingIsAttackedThatDecision) {
    AddMonster(5001, Dax::CAutoMachineRule::kFlagMonsterFirst + 5, 42, 40);
    AddMonster(5002, monstertest::kTemplateId, 43, 40);
    StartAutoFight(0);
    ASSERT_TRUE(m_hero->SetTargetID(5001));
    // No draw is queued here, because this decision should end once the target is dropped,
    // although 5002 stands only three tiles away.
    Decide();
    EXPECT_EQ(m_hero->GetTargetID(), 0u);
    EXPECT_TRUE(m_events.clicked.empty());
    m_ruleDraws = {0};
    Decide();  // the next decision chooses the other monster
    EXPECT_EQ(m_events.clicked, std::vector<unsigned long long>{5002});
}

TEST_F(AutoActions, GoodsComeBeforeMonstersAndArePickedUpBetweenBlows) {
    AddMonster(5001, monstertest::kTemplateId, 41, 40);
    // Goods are placed by point, not by tile: 43 * 25 + 13 = 1088 lies inside tile 43, and 40 * 25
    // + 13 = 1013 inside tile 40, the hero's row.
    AddGoods(8001, kGoodsMoney, 43 * 25 + 13, 40 * 25 + 13);
    StartAutoFight(0);
    Decide();
    // The touch walks the hero to the goods and asks for them there.
    EXPECT_TRUE(m_events.clicked.empty());
    EXPECT_TRUE(m_hero->HasActivity(Dax::EActivity_RoleMove));
    EXPECT_TRUE(m_hero->HasActivity(Dax::EActivity_PickMsg));

    // Fighting, the goods are looked for every frame once half a second passed: the
    // timer is not reset between blows.
    m_hero->GetActivityMgr().ClearAllActivity();
    m_registry->DeleteEntity(8001);
    // A stub that carries only the activity's type is enough to make the hero count as fighting.
    // With the first goods deleted, the next decision finds nothing to pick up and leaves the half
    // second used up.
    m_hero->AppendActivity(new monstertest::TypedActivity(Dax::EActivity_ChaseFight));
    Decide();
    ASSERT_TRUE(m_hero->IsFighting());
    EXPECT_FALSE(m_hero->HasActivity(Dax::EActivity_PickMsg));
    AddGoods(8002, kGoodsMoney, 42 * 25 + 13, 40 * 25 + 13);
    // The frame adds no time, so the pick-up can only come from the half second that had already
    // passed.
    Frames(1, 0.f);
    EXPECT_TRUE(m_hero->HasActivity(Dax::EActivity_PickMsg));
    EXPECT_TRUE(m_events.clicked.empty());
}

TEST_F(AutoActions, WithoutMonstersTheHeroSometimesWandersBeyondTheBase) {
    struct Case {
        const char* what;
        int baseX, baseY, heroX, heroY;
        // The first draw decides whether to wander: 0 walks, 3 stays. Each tile tried then takes
        // two more draws, y before x, each adding 1 to 10 to the base. So {0, 9, 0} gives y = 40 +
        // 9 + 1 = 50 and x = 40 + 0 + 1 = 41. Ten blocked tries use 1 + 10 * 2 = 21 draws, each
        // landing on (80, 80) while the last tile is (79, 79); the goal then falls back to the
        // base.
        std::vector<long> draws;
        bool walks;
        PathSeek::Position goal;
    } cases[] = {
        {"four in five decisions stay", 40, 40, 40, 40, {3}, false, {0, 0}},
        {"a free tile 1 to 10 beyond the base", 40, 40, 40, 40, {0, 9, 0}, true, {41, 50}},
        // Base (79, 79): every draw lands beyond the 80 x 80 map.
        {"ten blocked draws on the base tile", 79, 79, 79, 79, std::vector<long>(21, 0), false, {0, 0}},
        {"ten blocked draws away from the base", 79, 79, 70, 70, std::vector<long>(21, 0), true, {79, 79}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_hero->EnableAutoFight(false, 0);
        Frames(1, 0.f);
        // The base is taken from the hero's tile when automatic combat starts. The hero must
        // therefore stand on the base first and move to its own tile only after the start.
        PlaceHero(c.baseX, c.baseY);
        StartAutoFight(0);
        ASSERT_EQ(m_rule->GetPlugBasicPos(), PathSeek::Position(c.baseX, c.baseY));
        PlaceHero(c.heroX, c.heroY);
        m_ruleDraws.assign(c.draws.begin(), c.draws.end());
        Decide();
        // A draw left over would mean that the decision stopped earlier than the case expects, for
        // example after fewer than ten tries.
        EXPECT_TRUE(m_ruleDraws.empty());
        EXPECT_EQ(m_hero->HasActivity(Dax::EActivity_RoleMove), c.walks);
        if (c.walks) {
            PathSeek::Position last;
            ASSERT_TRUE(m_hero->GetPathWay().GetBackPostion(last));
            EXPECT_EQ(last, c.goal);
        }
        // The walk is dropped so that the next case does not begin with a moving hero.
        m_hero->GetActivityMgr().ClearAllActivity();
    }
}

TEST_F(AutoActions, DeathWithAReviveItemRevivesOnTheSpotAndRestartsAtTheRevivalTile) {
    m_rule->SetAutoRelive(true);
    PutItem(1, 1100100, kRevive);
    StartAutoFight(0);
    Deliver(MsgId::kPlayerDeath);
    EXPECT_FALSE(m_hero->IsOpenAutoFight());  // the hero stops it after the event
    const std::vector<std::string> revive = m_link.Payloads(MsgId::kReviveRequest, 1);
    const std::vector<std::string> confirm = m_link.Payloads(MsgId::kFightModeRequest, 1);
    ASSERT_EQ(revive.size(), 1u);
    ASSERT_EQ(confirm.size(), 1u);
    // The revive request names the item by its template, not by its instance 1100100, followed by
    // a single byte of 1.
    EXPECT_EQ(revive[0], BE32(kRevive) + std::string(1, '\x01'));
    EXPECT_EQ(confirm[0], BE32(0) + BE32(1));
    EXPECT_EQ(entitytest::PostedIds(Drain()), std::vector<unsigned int>{MsgId::kEndFrame});

    // The hero is moved before the revival message because the restart takes the tile it stands on
    // at that moment as the new base.
    PlaceHero(33, 36);
    Deliver(MsgId::kPlayerRevive);
    EXPECT_TRUE(m_hero->IsOpenAutoFight());
    EXPECT_EQ(m_rule->GetPlugBasicPos(), PathSeek::Position(33, 36));
    EXPECT_EQ(m_rule->GetDefaultMonsterTempId(), 0);
}

TEST_F(AutoActions, DeathWithoutARevivingWayEndsAutomaticCombat) {
    struct Case {
        const char* what;
        bool relive;
        std::vector<std::string> reports;
    } cases[] = {
        {"auto-revive off", false, {}},
        {"no revive item", true, {"没有复活丹"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_events.reports.clear();
        m_rule->SetAutoRelive(c.relive);
        StartAutoFight(0);
        Deliver(MsgId::kPlayerDeath);
        EXPECT_FALSE(m_hero->IsOpenAutoFight());
        EXPECT_EQ(m_events.reports, c.reports);
        // A revival restarts automatic combat only when the death was answered with a revive item,
        // so in both cases it stays off here.
        Deliver(MsgId::kPlayerRevive);
        EXPECT_FALSE(m_hero->IsOpenAutoFight());
        Frames(1, 0.f);
    }
    // Counted once for both cases: neither a switched-off rule nor a missing item may send a
    // request.
    EXPECT_EQ(m_link.CountSettled(MsgId::kReviveRequest), 0u);
}

// ---- potions and the return to the city ----

TEST_F(AutoActions, APassEveryTwoSecondsDrinksThePotionTheRulesChoose) {
    // Health is 40 of 100, below the threshold, so the larger potion has to win although the
    // smaller one lies in an earlier cell.
    SetValue(0, 40, 100);  // threshold 50: the strongest
    PutItem(1, 101, kHpSmall);
    PutItem(2, 102, kHpLarge);
    m_hero->EnableAutoRevert(true);
    Frames(1, 0.f);
    // 1.5 and 0.5 have exact float values, so the sum is exactly 2 and tests the limit itself; the
    // 0.1 below then passes it.
    Frames(1, 1.5f);
    Frames(1, 0.5f);  // exactly 2 s: not yet
    EXPECT_EQ(m_link.CountSettled(MsgId::kUseItemRequest), 0u);
    Frames(1, 0.1f);
    const std::vector<std::string> used = m_link.Payloads(MsgId::kUseItemRequest, 1);
    ASSERT_EQ(used.size(), 1u);
    // The use request carries the instance id 102 and a count of 1, not the potion's template.
    EXPECT_EQ(used[0], BE64(102) + BE32(1));
}

TEST_F(AutoActions, NoHealthPotionUsesTheReturnToCityItemAndStillDrinksInnerForce) {
    m_rule->SetAutoBackCity(true);
    SetValue(0, 10, 100);
    SetValue(1, 10, 100);
    PutItem(1, 9001001, kBackCity);
    PutItem(2, 201, kMpPotion);
    StartAutoFight(0);
    m_hero->EnableAutoRevert(true);
    Frames(1, 0.f);
    m_ruleDraws = {1};  // the auto-fight's decision of that frame: no wandering
    // This single frame passes both the half second of automatic combat and the two seconds of the
    // potion pass, so both actions act in it.
    Frames(1, 2.1f);
    const std::vector<std::string> back = m_link.Payloads(MsgId::kBackCityRequest, 1);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0], BE32(kBackCity) + std::string(1, '\x01'));
    // Using the return item also switches automatic combat off.
    EXPECT_FALSE(m_hero->IsOpenAutoFight());
    // The pass does not end with the missing health potion: it goes on to inner force and drinks
    // instance 201.
    const std::vector<std::string> used = m_link.Payloads(MsgId::kUseItemRequest, 1);
    ASSERT_EQ(used.size(), 1u);
    EXPECT_EQ(used[0], BE64(201) + BE32(1));
}

TEST_F(AutoActions, AMissingPotionOnlyMattersForHealthAndInnerForce) {
    struct Case {
        const char* what;
        // Which value is low: 0 is health, 1 inner force and 2 stamina. The loop below sets that
        // one to 10 of 100 and fills the other two, so one shortage is tested at a time.
        int which;
        bool backCity, holdsBackCity;
        int gone;
        std::vector<std::string> reports;
        bool stillFighting;
    } cases[] = {
        {"stamina stays silent", 2, true, true, 0, {}, true},
        {"health without auto-return", 0, false, true, 1, {}, true},
        {"health without the item", 0, true, false, 1, {"没有回城符"}, true},
        {"inner force with the item", 1, true, true, 1, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_events.gone = 0;
        m_events.reports.clear();
        for (int which = 0; which < 3; ++which) SetValue(which, which == c.which ? 10 : 100, 100);
        m_rule->SetAutoBackCity(c.backCity);
        // An item left by the previous case must go first, since the bag refuses to put one into
        // an occupied cell.
        if (m_bag->GetPackage().GetItem(1)) m_bag->RemoveItem(1);
        if (c.holdsBackCity) PutItem(1, 9001001, kBackCity);
        StartAutoFight(0);
        m_hero->EnableAutoRevert(true);
        Frames(1, 0.f);
        m_ruleDraws = {1};  // the auto-fight's decision of that frame: no wandering
        Frames(1, 2.1f);
        EXPECT_EQ(m_events.gone, c.gone);
        EXPECT_EQ(m_events.reports, c.reports);
        EXPECT_EQ(m_hero->IsOpenAutoFight(), c.stillFighting);
        m_hero->EnableAutoFight(false, 0);
        Frames(1, 0.f);
    }
    // No case puts a potion into the bag, so nothing may be drunk. The single return request
    // belongs to the last case, the only low health or inner force with both the rule on and the
    // item held.
    EXPECT_EQ(m_link.CountSettled(MsgId::kUseItemRequest), 0u);
    EXPECT_EQ(m_link.CountSettled(MsgId::kBackCityRequest), 1u);
}

// ---- automatic selling ----

TEST_F(AutoActions, OnlyItemsAddedWhileSellingRunsAreSold) {
    m_rule->SetAutoSell(true);
    // This goes in before selling is switched on; the action reacts to arrivals and does not
    // search the bag.
    PutEquip(1, 301, 2, 0);  // already in the bag: kept
    m_hero->EnableAutoSell(true);
    Frames(1, 0.f);
    PutEquip(2, 302, 3, 1);  // sellable, arrives
    PutEquip(3, 303, 4, 0);  // colour 2: kept
    PutItem(4, 304, kHpSmall);  // not equipment
    m_bag->ChangeItemCount(1, 2);  // a change, not an arrival
    const std::vector<std::string> sold = m_link.Payloads(MsgId::kSellItemRequest, 1);
    ASSERT_EQ(sold.size(), 1u);
    EXPECT_EQ(sold[0], BE64(302));

    m_hero->EnableAutoSell(false);
    Frames(1, 0.f);
    PutEquip(5, 305, 1, 0);
    // The count covers the whole test, so 1 is still the sale of 302 and shows that 305 was not
    // sold after switching off.
    EXPECT_EQ(m_link.CountSettled(MsgId::kSellItemRequest), 1u);
}

// ---- the selected target ----

TEST_F(AutoActions, ASelectedTargetThatLeftIsForgotten) {
    AddMonster(5001, monstertest::kTemplateId, 41, 40);
    m_hero->GetConcurActivityMgr().InsertActivity(new Dax::CRoleAutoAttackSelTarg());
    ASSERT_TRUE(m_hero->SetTargetID(5001));
    m_registry->DeleteEntity(5001);
    Frames(1, 0.f);
    Frames(1, 0.2f);
    EXPECT_EQ(m_hero->GetTargetID(), 5001u);  // checked every 0.3 s
    // 0.2 + 0.1 reaches the 0.3 s interval, and reaching it is enough for the check.
    Frames(1, 0.1f);
    EXPECT_EQ(m_hero->GetTargetID(), 0u);
}

// The hero (on tile 40, 40) attacks its target only while it stands idle and the target
// is within the default skill's range (2 tiles) on both axes.
TEST_F(AutoActions, ASelectedTargetIsAttackedWithinTheDefaultSkillsRange) {
    LearnDefaultSkill(2);
    m_hero->GetConcurActivityMgr().InsertActivity(new Dax::CRoleAutoAttackSelTarg());
    Frames(1, 0.f);

    struct Case {
        const char* what;
        // Offsets from the hero's tile, compared per axis by absolute value. (-2, -2) puts the
        // monster on (38, 38), within range 2 on both axes, while (1, -3) fails on y alone.
        int dx, dy;
        bool busy;
        bool fights;
    } cases[] = {
        {"at the range on x", 2, 0, false, true},
        {"at the range on both axes, up and left", -2, -2, false, true},
        {"one beyond on x", 3, 0, false, false},
        {"one beyond on y", 1, -3, false, false},
        {"within, but the hero is walking", 1, 1, true, false},
    };
    unsigned long long next = 5001;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A chase begun by the previous case would keep the hero busy and hide the result of this
        // one.
        m_hero->GetActivityMgr().ClearAllActivity();
        if (c.busy) m_hero->AppendActivity(new monstertest::TypedActivity(Dax::EActivity_RoleMove));
        AddMonster(next, monstertest::kTemplateId, 40 + c.dx, 40 + c.dy);
        ASSERT_TRUE(m_hero->SetTargetID(next));
        Frames(1, Dax::CRoleAutoAttackSelTarg::kInterval);
        EXPECT_EQ(m_hero->HasActivity(Dax::EActivity_ChaseFight), c.fights);
        // A target out of range, or one met while walking, is kept; it is only not attacked yet.
        EXPECT_EQ(m_hero->GetTargetID(), next);
        // The target is cleared before its monster is deleted, and each case uses a new id, so no
        // case starts with a target that has vanished.
        m_hero->SetTargetID(0);
        m_registry->DeleteEntity(next);
        ++next;
    }
}

}  // namespace
