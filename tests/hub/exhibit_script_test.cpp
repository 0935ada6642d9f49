// The showcase's timed script: captions, half-second steps, group attacks, the
// jump slides, the boss fight, the shield and the closing messages.

#include "ExhibitFixture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/Events.h"
#include "ShowObject/COtherShow.h"

using namespace exhibittest;

namespace {

// Runs the showcase by frames and half-second steps, and judges it by phase, step count, sounds,
// posted messages and the state of the monsters.
class ExhibitScript : public ExhibitTest {
protected:
    // Ids are given out in order: the hero is 0, the boss 1, and the configured monsters follow
    // from 2. The class type is checked before the cast, so an unknown id or another kind of
    // entity gives null.
    Dax::CMonster* Monster(unsigned long long id) const
    {
        Dax::CEntity* e = Dax::CEntityManager::GetInstance()->GetEntity(id);
        return e && e->ClassType() == Dax::ECT_MONSTER ? static_cast<Dax::CMonster*>(e) : nullptr;
    }
    // Null counts as not standing, so a killed monster that has already left the registry still
    // passes as killed.
    static bool Standing(Dax::CMonster* m) { return m && m->GetState() == Dax::EStateType_Stand; }
    static std::vector<unsigned int> Ids(const std::vector<entitytest::Posted>& posted)
    {
        return entitytest::PostedIds(posted);
    }
};

// Captions stay on screen over many frames, so the test gathers each text once, in the order of
// its first appearance.
TEST_F(ExhibitScript, TheIntroShowsFiveCaptionsTheFirstOnFrameOne)
{
    ASSERT_NE(Make(), nullptr);
    Frame(0.1f);
    EXPECT_EQ(SceneLabels(), std::vector<std::string>{T(108410001)});
    EXPECT_NE(m_exhibit->GetManSprite(), nullptr) << "the hero presentation starts with the intro";

    std::vector<std::string> seen{T(108410001)};
    // The limit of 200 frames, 20 seconds of script time, ends the loop even if the intro never
    // does.
    for (int frame = 0; frame < 200 && m_exhibit->GetExhibitState() == Dax::EXHIBIT_INTRO; ++frame) {
        Frame(0.1f);
        for (const std::string& text : SceneLabels())
            if (std::find(seen.begin(), seen.end(), text) == seen.end())
                seen.push_back(text);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{T(108410001), T(108410002), T(108410003), T(108410004), T(108410005)}));
    EXPECT_EQ(m_exhibit->GetExhibitState(), Dax::EXHIBIT_SKILL);
    EXPECT_TRUE(SceneLabels().empty());
    EXPECT_EQ(m_exhibit->GetManSprite(), nullptr);
    // The next text id is one past the last caption shown.
    EXPECT_EQ(Dax::CExhibit::GetNextStoryTextId(), 108410006);
}

// The gathered time starts again from zero after a step and the rest is dropped. With frames of
// 0.5 s the second one reaches 1.0 and steps; carrying 0.5 over would make the third frame step
// too, and five frames would give four steps instead of two.
TEST_F(ExhibitScript, AStepIsTakenOnceTheGatheredTimePassesHalfASecond)
{
    struct Case {
        float dt;
        int frames;
        int steps;
    };
    // Exactly 0.5 is not past 0.5: a step every second frame.
    const Case cases[] = {{0.5f, 1, 0}, {0.5f, 2, 1}, {0.5f, 4, 2}, {0.5f, 5, 2}, {0.51f, 3, 3}, {0.25f, 6, 2},
                          {0.2f, 3, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.dt << " x " << c.frames);
        delete m_exhibit;
        ASSERT_NE(Make(), nullptr);
        // Goes straight to the skill phase, so that the count starts there and the captions of the
        // intro play no part.
        m_exhibit->SetExhibitState(Dax::EXHIBIT_SKILL);
        for (int i = 0; i < c.frames; ++i)
            m_exhibit->Update(c.dt);
        EXPECT_EQ(m_exhibit->GetStep(), c.steps);
    }
}

// The groups are fought in order from 1. The turn stays at a group without monsters, so later
// groups are not reached, and no more than seven casts fit into the phase. In each case here
// nextGroup is one more than casts.
TEST_F(ExhibitScript, GroupAttacksReachAtMostSevenGroupsAndWaitOnAnEmptyOne)
{
    struct Case {
        const char* what;
        std::string ids;
        // With groups {1, 3} the first cast kills monster 0, then the turn stays at the empty
        // group 2 and monster 1 survives.
        std::vector<int> groupOfMonster;  // monster i (id i + 2) fights in this group
        std::vector<bool> killed;
        int nextGroup;
        int casts;
    };
    const Case cases[] = {
        {"nine groups", "1,1_2,1_3,1_4,1_5,1_6,1_7,1_8,1_9,1",
         {1, 2, 3, 4, 5, 6, 7, 8, 9},
         {true, true, true, true, true, true, true, false, false},
         8,
         7},
        {"no group", "_", {1, 2}, {false, false}, 1, 0},
        {"an empty second group", "1,1_2,1_3,1", {1, 3}, {true, false}, 2, 1},
        {"a monster of no group", "1,1", {1, 4}, {true, false}, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        delete m_exhibit;
        m_exhibit = nullptr;
        // Casts are counted by their sound, so the sounds of the round before must go first.
        engine::AudioEngine::getInstance()->clearHistory();
        fixtures::ExhibitConfigWriter config;
        config.Skill(c.ids);
        // Written in index order, each on a column of its own, so that monster i gets id i + 2.
        for (size_t i = 0; i < c.groupOfMonster.size(); ++i)
            config.Monster("m" + std::to_string(i), Info(kPlain, 60 + static_cast<int>(i), 30, 1, 100, c.groupOfMonster[i]));
        // The configuration has to be on disk before Make, which sets up the monsters from it.
        ASSERT_TRUE(config.Write(m_root));
        ASSERT_NE(Make(), nullptr);
        m_exhibit->SetExhibitState(Dax::EXHIBIT_SKILL);
        // The phase lasts 26 steps: after 25 it still holds, and the next one opens the jump phase
        // and puts the step count back to 0.
        Steps(25);
        EXPECT_EQ(m_exhibit->GetExhibitState(), Dax::EXHIBIT_SKILL);
        Steps(1);
        EXPECT_EQ(m_exhibit->GetExhibitState(), Dax::EXHIBIT_JUMP);
        EXPECT_EQ(m_exhibit->GetStep(), 0);
        EXPECT_EQ(m_exhibit->GetSkillGroup(), c.nextGroup);
        EXPECT_EQ(SoundsOf("10001"), c.casts);
        for (size_t i = 0; i < c.killed.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(!Standing(Monster(i + 2)), c.killed[i]);
        }
    }
}

// The steps add up over the test: 1 gives the skills, 1 + 11 = 12 starts the walking monsters, and
// 12 + 14 = 26 ends the phase.
TEST_F(ExhibitScript, TheSkillPhaseGivesTheFiveSkillsAndFreesTheJumpAtItsEnd)
{
    ASSERT_NE(Make(), nullptr);
    Dax::CRole* hero = Dax::CRole::GetInstance();
    m_exhibit->SetExhibitState(Dax::EXHIBIT_SKILL);
    Steps(1);
    for (int skill : {10001, 10003, 10011, 10016, 10002}) {
        SCOPED_TRACE(skill);
        const Dax::SSkillInfo* info = hero->GetSkill(skill);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->nLevel, 1);
    }
    // Hero 0, boss 1, four monsters, then the five skill records.
    EXPECT_EQ(hero->GetSkill(10001)->llInstanceId, 6u);
    EXPECT_EQ(hero->GetSkill(10002)->llInstanceId, 10u);
    EXPECT_NE(m_exhibit->GetTopCurtain(), nullptr);
    // The two templates that start fighting walk towards the hero at step 12.
    Steps(11);
    EXPECT_FALSE(Monster(2)->GetPathWay().GetPathNum() == 0) << "template 320 did not start";
    EXPECT_FALSE(Monster(3)->GetPathWay().GetPathNum() == 0) << "template 280 did not start";
    // The third monster, id 4, must not have a path yet at step 12.
    EXPECT_TRUE(Monster(4)->GetPathWay().GetPathNum() == 0);
    Steps(14);
    EXPECT_EQ(m_exhibit->GetExhibitState(), Dax::EXHIBIT_JUMP);
    // A count of 0 leaves the hero free, a higher one holds it: the jump is released here while
    // walking is still held.
    EXPECT_EQ(hero->GetReferJump(), 0);
    EXPECT_EQ(hero->GetReferMove(), 1);
}

// When two monsters stand on the speaker's tile, the one configured later replaces the earlier.
// Ids 2 and 3 share (94, 46), so 3 speaks; id 4 is one tile off and never a candidate.
TEST_F(ExhibitScript, TheLaterMonsterOnTheSpeakersTileSpeaks)
{
    fixtures::ExhibitConfigWriter config;
    config.Skill("10003,2");
    config.Monster("first", Info(kPlain, 94, 46, 1, 100, 1));
    config.Monster("second", Info(kPlain, 94, 46, 1, 100, 1));
    config.Monster("elsewhere", Info(kPlain, 95, 46, 1, 100, 1));
    ASSERT_TRUE(config.Write(m_root));
    ASSERT_NE(Make(), nullptr);
    EXPECT_EQ(m_exhibit->GetSpeakMonster(), Monster(3));
    m_exhibit->SetExhibitState(Dax::EXHIBIT_SKILL);
    // The speech has begun by the third step, and its remaining time is still the full length.
    Steps(3);
    // Speeches last 1500 ms.
    EXPECT_EQ(Monster(3)->GetSpeakTime(), 1500);
    EXPECT_EQ(Monster(2)->GetSpeakTime(), 0);
    EXPECT_EQ(Monster(4)->GetSpeakTime(), 0);
}

// The boss reacts to the cool-down events of the hero, one hit for each, counted by the sound
// b10002.
TEST_F(ExhibitScript, ABossHitForEverySkillCoolDownUntilTheBossDies)
{
    ASSERT_NE(Make(), nullptr);
    Dax::CRole* hero = Dax::CRole::GetInstance();
    m_exhibit->SetExhibitState(Dax::EXHIBIT_BOSS);
    for (int i = 0; i < 3; ++i) {
        CSkillCD cd;
        cd.nSkillId = 10003;
        hero->DispatchEvent(cd);
    }
    EXPECT_EQ(SoundsOf("b10002"), 3);
    // Sent through the same dispatcher, to show that the hit hangs on the kind of event and not on
    // any event of the hero.
    CMonsterAttack other;
    hero->DispatchEvent(other);
    EXPECT_EQ(SoundsOf("b10002"), 3) << "a monster attack is no hit";
    m_exhibit->GetBoss()->MonsterDeathEx(1, 0);
    CSkillCD late;
    hero->DispatchEvent(late);
    EXPECT_EQ(SoundsOf("b10002"), 3) << "a dead boss took a hit";
}

// The checkpoints are steps 2, 5, 21 and 26 of the boss phase: the boss speaks, the hero is let
// go, the hero is held again, and the shield phase begins.
TEST_F(ExhibitScript, TheBossPhaseHandsTheHeroItsGridAndHoldsItAgain)
{
    ASSERT_NE(Make(), nullptr);
    // Both forms have to be there before the script needs them, since the grid and shield effects
    // are made as children of their forms.
    ASSERT_NE(AddForm("ui/exhibit_grid.ui"), nullptr);
    ASSERT_NE(AddForm("ui/exhibit_shield.ui"), nullptr);
    Dax::CRole* hero = Dax::CRole::GetInstance();
    m_exhibit->SetExhibitState(Dax::EXHIBIT_BOSS);
    // Clears older posts, so that the grid message is the only one found after step 5.
    Drain();
    Steps(2);
    EXPECT_EQ(m_exhibit->GetBoss()->GetSpeakTime(), 2000);
    Steps(3);
    EXPECT_EQ(hero->GetReferMove(), 0);
    EXPECT_EQ(hero->GetReferJump(), 0);
    const std::vector<entitytest::Posted> posted = Drain();
    ASSERT_EQ(Ids(posted), std::vector<unsigned int>{MsgId::kExhibitSkillGrid});
    // The payload is the int 1 with its high byte first.
    EXPECT_EQ(posted[0].payload, (std::vector<char>{0, 0, 0, 1}));
    EXPECT_NE(m_exhibit->GetSkillShow(), nullptr);
    EXPECT_TRUE(m_exhibit->GetBoss()->HasActivity(Dax::EActivity_ChaseFight)) << "the boss does not chase the hero";
    Steps(16);
    EXPECT_EQ(hero->GetReferMove(), 1);
    EXPECT_EQ(hero->GetReferJump(), 1);
    EXPECT_EQ(m_exhibit->GetSkillShow(), nullptr);
    // The skill phase was left out, so its skills took no ids: after the hero, the boss and the
    // four monsters, 6 is the next free one.
    EXPECT_EQ(m_exhibit->GetBuffInstId(), 6u);
    Steps(5);
    EXPECT_EQ(m_exhibit->GetExhibitState(), Dax::EXHIBIT_NLD);
    EXPECT_NE(m_exhibit->GetShieldShow(), nullptr);
    EXPECT_EQ(m_exhibit->GetStep(), 0);
}

// Once tapped, the shield runs twelve steps: steps 1 to 6 may hit, step 7 kills the boss whether
// it was hit or not, and step 12 opens the closing scene. Each hit costs 200 MP, so six leave 4000
// - 1200 = 2800.
TEST_F(ExhibitScript, TheShieldHitsTheBossAtMostSixTimesForTwoHundredMpEach)
{
    struct Case {
        // Offset of the boss from the hero. Both distances must be below 6: (5, 5) is hit, while
        // (6, 0) fails on x alone.
        int dx, dy;
        int hits;
    };
    // Less than 6 tiles both ways: a hit at each of steps 1 to 6.
    const Case cases[] = {{5, 5, 6}, {-5, 0, 6}, {0, -5, 6}, {6, 0, 0}, {0, 6, 0}, {-6, -6, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.dx << ", " << c.dy);
        delete m_exhibit;
        m_exhibit = nullptr;
        // Removes the shield form of the round before, so that the tap below meets the one made
        // for this showcase.
        m_widgets->removeAllChildrenWithCleanup(true);
        engine::AudioEngine::getInstance()->clearHistory();
        ASSERT_NE(Make(), nullptr);
        Dax::CWidgetForm* shield = AddForm("ui/exhibit_shield.ui");
        ASSERT_NE(shield, nullptr);
        Dax::CRole* hero = Dax::CRole::GetInstance();
        Dax::CMonster* boss = m_exhibit->GetBoss();
        boss->SetTile(static_cast<unsigned short>(hero->GetTileX() + c.dx),
                      static_cast<unsigned short>(hero->GetTileY() + c.dy), false);
        int mpEvents = 0;
        BusRecorder heroEvents;
        // The cast holds because this recorder is registered for CRoleAttrChanged alone. The
        // comparison adds 1 for attribute 6 and 0 for others.
        heroEvents.onEvent = [&](Event& e) { mpEvents += static_cast<CRoleAttrChanged&>(e).nAttr == 6; };
        hero->AddEventListener(CRoleAttrChanged::EventName, &heroEvents, &BusRecorder::OnEvent);
        m_exhibit->SetExhibitState(Dax::EXHIBIT_NLD);
        // Time alone does not start the shield: three steps' worth of frames leave the count at 0.
        Steps(3);
        EXPECT_EQ(m_exhibit->GetStep(), 0) << "the shield waits for its tap";

        const engine::Vec2 at = shield->convertToWorldSpace(engine::Vec2(60, 60));
        // The second tap must change nothing; a shield already at 1 is neither restarted nor moved
        // on.
        for (int tap = 0; tap < 2; ++tap) {
            DesignTouch touch(at.x, at.y);
            ASSERT_TRUE(m_exhibit->ccTouchBegan(touch.get(), nullptr));
            m_exhibit->ccTouchEnded(touch.get(), nullptr);
            EXPECT_EQ(m_exhibit->GetShieldStep(), 1) << "a second tap changed the shield";
        }
        // A frame without time takes the tapped shield from 1 to 2 and adds nothing to the
        // gathered time, so the eight steps below count from zero.
        Frame(0.f);
        EXPECT_EQ(m_exhibit->GetShieldStep(), 2);
        Steps(8);
        EXPECT_EQ(SoundsOf("b10002"), c.hits);
        EXPECT_EQ(hero->GetMP(), 4000 - 200 * c.hits);
        EXPECT_EQ(mpEvents, c.hits);
        EXPECT_FALSE(Standing(boss)) << "the boss dies at step 7";
        // Steps 9 to 12, which close the phase and put the step count back to 0.
        Steps(4);
        EXPECT_EQ(m_exhibit->GetExhibitState(), Dax::EXHIBIT_OVER);
        EXPECT_EQ(m_exhibit->GetShieldStep(), 3);
        EXPECT_EQ(m_exhibit->GetStep(), 0);
        ASSERT_NE(m_exhibit->GetFinalMonster(), nullptr);
        EXPECT_EQ(m_exhibit->GetFinalMonster()->GetTempleteId(), static_cast<unsigned>(kClosing));
        EXPECT_EQ(m_exhibit->GetFinalMonster()->GetTileX(), 48);
        EXPECT_EQ(m_exhibit->GetFinalMonster()->GetTileY(), 75);
        // The end of the shield phase also sets the hero on a fixed tile, whatever the round did
        // before.
        EXPECT_EQ(hero->GetTileX(), 53);
        EXPECT_EQ(hero->GetTileY(), 71);
        // The recorder lives for this round only, so the hero has to let go of it before it is
        // destroyed.
        hero->RemoveEventListener(&heroEvents);
    }
}

// The messages come at step 28 exactly: 27 steps post nothing, the next posts both in this order,
// and 20 more do not post them again.
TEST_F(ExhibitScript, TheClosingScenePostsItsTwoMessagesOnce)
{
    ASSERT_NE(Make(), nullptr);
    m_exhibit->SetExhibitState(Dax::EXHIBIT_OVER);
    Drain();
    Steps(27);
    EXPECT_TRUE(Drain().empty());
    EXPECT_EQ(SceneLabels(), std::vector<std::string>{T(108410018)});
    Steps(1);
    EXPECT_EQ(Ids(Drain()), (std::vector<unsigned int>{MsgId::kExhibitEnded, MsgId::kShowNewRole}));
    Steps(20);
    EXPECT_TRUE(Drain().empty());
}

// Step 16 of the closing scene: the closing monster walks from (48, 75) towards
// (130, 75); a goal it cannot stand on still gets it as close as the map allows.
TEST_F(ExhibitScript, TheClosingMonsterWalksTowardsItsGoalAtStepSixteen)
{
    struct Case {
        const char* what;
        std::vector<std::pair<int, int> > blocked;
        int endX, endY;  // where the walk ends; -1: next to the goal
    };
    const Case cases[] = {
        {"an open goal", {}, 130, 75},
        {"a blocked goal tile", {{130, 75}}, -1, -1},
        {"a goal walled in", {{129, 74}, {130, 74}, {131, 74}, {129, 75}, {130, 75}, {131, 75}, {129, 76}, {130, 76},
                              {131, 76}}, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        delete m_exhibit;
        m_exhibit = nullptr;
        m_widgets->removeAllChildrenWithCleanup(true);
        // A new grid for each case, so that tiles blocked in one do not stay blocked in the next.
        mapw::MapEntry entry = mapw::ExhibitMapEntry();
        for (const auto& tile : c.blocked)
            entry.grid.SetWalk(tile.first, tile.second, false);
        mapw::MapSetWriter maps;
        maps.Add(entry);
        ASSERT_TRUE(maps.Write(m_root));
        ASSERT_NE(Make(), nullptr);
        Dax::CWidgetForm* shield = AddForm("ui/exhibit_shield.ui");
        ASSERT_NE(shield, nullptr);
        // The shield's twelve steps end with the closing monster on (48, 75).
        m_exhibit->SetExhibitState(Dax::EXHIBIT_NLD);
        const engine::Vec2 at = shield->convertToWorldSpace(engine::Vec2(60, 60));
        DesignTouch touch(at.x, at.y);
        ASSERT_TRUE(m_exhibit->ccTouchBegan(touch.get(), nullptr));
        m_exhibit->ccTouchEnded(touch.get(), nullptr);
        Steps(12);
        ASSERT_EQ(m_exhibit->GetExhibitState(), Dax::EXHIBIT_OVER);
        Dax::CMonster* last = m_exhibit->GetFinalMonster();
        ASSERT_NE(last, nullptr);
        // With the step below this makes step 16 of the closing scene, counted from 0 at the
        // change of phase.
        Steps(15);
        EXPECT_EQ(last->GetPathWay().GetPathNum(), 0) << "the walk started before step 16";
        Steps(1);
        const Dax::CPathWay::WayList& way = last->GetPathWay().GetWay();
        ASSERT_FALSE(way.empty()) << "the closing monster does not walk";
        // The last point of the path is where the walk will end, so the goal can be checked
        // without playing the walk.
        const int x = way.back().x, y = way.back().y;
        if (c.endX >= 0) {
            EXPECT_EQ(x, c.endX);
            EXPECT_EQ(y, c.endY);
        } else {
            EXPECT_FALSE(x == 130 && y == 75);
            // Two tiles cover both blocked cases. With only the goal blocked the nearest free tile
            // is one away; with the block of 3 x 3 around it, it is two away, such as (128, 75).
            EXPECT_LE(std::abs(x - 130), 2);
            EXPECT_LE(std::abs(y - 75), 2);
            EXPECT_GT(x, 100) << "the walk stopped far from its goal";
        }
    }
}

// The second CreateShow replaces the first hand, so the scene manager holds one more show than
// before, not two.
TEST_F(ExhibitScript, TwoPointingHandsLeaveOne)
{
    ASSERT_NE(Make(), nullptr);
    const size_t before = m_scenes->GetOtherShowCount();
    m_exhibit->CreateShow();
    m_exhibit->CreateShow();
    EXPECT_EQ(m_scenes->GetOtherShowCount(), before + 1);
    ASSERT_NE(m_exhibit->GetPointerShow(), nullptr);
    engine::Node* node = m_exhibit->GetPointerShow()->GetNode();
    ASSERT_NE(node, nullptr);
    // Next to the hero (2562, 1012) on a map 2000 pixels high, at the effect's scale.
    EXPECT_FLOAT_EQ(node->getPositionX(), 2562.f - 155.f);
    EXPECT_FLOAT_EQ(node->getPositionY(), 2000.f - 1012.f - 200.f);
    EXPECT_FLOAT_EQ(node->getScaleX(), 2.f);
    m_exhibit->RemoveShow();
    EXPECT_EQ(m_scenes->GetOtherShowCount(), before);
    EXPECT_EQ(m_exhibit->GetPointerShow(), nullptr);
}

// The scene manager deletes a hand once its animation has ended: until the first
// slide the jump phase shows a new one, and the old one is never handed out.
TEST_F(ExhibitScript, AnEndedHandIsShownAgainBeforeTheFirstSlide)
{
    ASSERT_NE(Make(), nullptr);
    m_exhibit->SetExhibitState(Dax::EXHIBIT_JUMP);
    const size_t before = m_scenes->GetOtherShowCount();
    Frame(0.1f);
    ASSERT_NE(m_exhibit->GetPointerShow(), nullptr);
    ASSERT_EQ(m_scenes->GetOtherShowCount(), before + 1);
    // Takes the hand away behind the showcase's back, as the end of its animation does. The getter
    // must then give null and not the old pointer.
    m_scenes->RemoveOtherShow(Dax::CExhibit::kPointerKey);
    EXPECT_EQ(m_exhibit->GetPointerShow(), nullptr);
    // One more frame makes a new hand, because the phase is still at step 0 and waits for its
    // first slide.
    Frame(0.1f);
    EXPECT_EQ(m_scenes->GetOtherShowCount(), before + 1);
    ASSERT_NE(m_exhibit->GetPointerShow(), nullptr);
    EXPECT_NE(m_exhibit->GetPointerShow()->GetNode(), nullptr);
    EXPECT_EQ(m_exhibit->GetJumpStep(), 0);
}

// The script checks for its hero and boss at a step. When one is missing it goes to the closing
// phase but keeps the step count, unlike a regular change of phase, which sets it to 0.
TEST_F(ExhibitScript, AMissingHeroOrBossEndsTheScriptAndTheStepsCountOn)
{
    enum Gone { kHero, kBoss };
    struct Case {
        const char* what;
        Dax::EExhibit phase;
        Gone gone;
    };
    const Case cases[] = {
        {"skill phase without a hero", Dax::EXHIBIT_SKILL, kHero},
        {"boss phase without a hero", Dax::EXHIBIT_BOSS, kHero},
        {"boss phase without the boss", Dax::EXHIBIT_BOSS, kBoss},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        delete m_exhibit;
        ASSERT_NE(Make(), nullptr);
        m_exhibit->SetExhibitState(c.phase);
        // Two regular steps come first, so that the loss falls into a running phase.
        Steps(2);
        Dax::CEntityManager* entities = Dax::CEntityManager::GetInstance();
        if (c.gone == kHero) {
            Dax::CRole* hero = Dax::CRole::GetInstance();
            // Taken out of the registry before the delete, so that the registry keeps no pointer
            // to a dead hero.
            entities->PopEntity(hero);
            delete hero;
        } else {
            // Whoever runs the registry may delete the boss; the script only looks it up.
            entities->DeleteEntity(m_exhibit->GetBoss());
            // The deletion is carried out by the registry's Update; the lookup below confirms that
            // id 1 is gone.
            entities->Update(0.f);
            ASSERT_EQ(entities->GetEntity(1), nullptr);
        }
        Steps(1);
        EXPECT_EQ(m_exhibit->GetExhibitState(), Dax::EXHIBIT_OVER);
        // Two steps before the loss and one after it.
        EXPECT_EQ(m_exhibit->GetStep(), 3);
        Drain();
        // The count goes on from 3, so 25 more steps reach 28, where the closing messages are due.
        Steps(25);
        // Without a hero the closing scene stands still; with one it ends at step 28.
        EXPECT_EQ(Ids(Drain()).size(), c.gone == kHero ? 0u : 2u);
        CSkillCD cd;
        // In the cases without a hero there is nobody to send the event. With one, it checks that
        // the hero's event no longer leads to the deleted boss.
        if (Dax::CRole* hero = Dax::CRole::GetInstance())
            hero->DispatchEvent(cd);
        EXPECT_EQ(SoundsOf("b10002"), 0) << "a deleted boss took a hit";
    }
}

} // namespace
