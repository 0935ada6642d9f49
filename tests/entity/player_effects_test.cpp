// Attached effects of the players: realm and star-array levels, the beasts and
// amulets on their circles, the bow, the amulet message and the hidden weapon's
// strikes. Circles are driven frame by frame.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/Director.h"
#include "Message/MsgIds.h"
#include "PlayerLabelsFixture.h"
#include "SDK/core/CDataBuff.h"

namespace labelstest {
namespace {

using EffectsTest = LabelsTest;

// The node of an effect, or (failing the test) a spare one when the effect is missing, as
// when its animation could not be read: the checks after it then fail instead of crashing.
engine::Node* NodeOf(COtherShow* show) {
    // The null check comes first because ADD_FAILURE only records a failure and lets the test run
    // on, so a usable node must still be returned. Callers can therefore chain getPosition or
    // getTag without a check of their own.
    if (show) return show->GetNode();
    ADD_FAILURE() << "the effect is missing";
    // One spare node serves the whole run. The retain gives the static pointer its own reference.
    // Whatever a caller sets on it, such as a position, is still there for the next caller.
    static engine::Node* spare = [] {
        engine::Node* n = engine::Node::create();
        n->retain();
        return n;
    }();
    return spare;
}

// Returns one folder for each attached show under the key, so comparing the result with a
// one-element vector checks two things at once: the right effect is there and no second one hangs
// beside it. A player without a show object yields an empty list.
std::vector<std::string> FoldersUnder(Dax::CPlayer& p, const std::string& key) {
    std::vector<std::string> out;
    if (!p.GetShowObject()) return out;
    for (COtherShow* show : p.GetShowObject()->GetOtherShows())
        if (show->GetKeyWords() == key) out.push_back(Folder(show));
    return out;
}

// Levels are held to 1 through 8: a request for 0 is stored as 1 and shows jj_chu, 12 is stored as
// 8 and shows jj_sheng, and 3 passes unchanged.
TEST_F(EffectsTest, RealmLevelIsClampedAndStored) {
    const struct {
        int level, stored;
        const char* folder;
    } cases[] = {{0, 1, "animation/effect/other/jj_chu/"},
                 {3, 3, "animation/effect/other/jj_wu/"},
                 {12, 8, "animation/effect/other/jj_sheng/"}};
    unsigned long long id = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // Raised before use, so the cases get ids 11, 12 and 13 and no case sees the effects of
        // the one before.
        ++id;
        LabelPlayer* p = Add(id, static_cast<unsigned short>(id), 30);
        // The label has to exist first, because the realm effect is placed relative to it and is
        // not shown without it.
        p->_ShowName();
        p->CreateRealmEffect(c.level);
        EXPECT_EQ(p->GetRealmSkill(), c.stored);
        ASSERT_NE(p->Realm(), nullptr);
        EXPECT_EQ(Folder(p->Realm()), c.folder);
        // The node's tag carries the level after clamping, so the case asking for 12 expects 8
        // here.
        EXPECT_EQ(NodeOf(p->Realm())->getTag(), c.stored);
        const engine::Vec2 n = NodeOf(p->Name())->getPosition();
        EXPECT_FLOAT_EQ(NodeOf(p->Realm())->getPositionX(), n.x - 105.f);
        EXPECT_FLOAT_EQ(NodeOf(p->Realm())->getPositionY(), n.y + 13.f);
        EXPECT_EQ(p->GetShowObject()->CountOtherShow("realm_effect"), 1);
    }
}

// Storing the level and showing the effect are separate steps. Without a label the first still
// happens and the second is put off, which is what lets _ShowName create the effect later from the
// stored level.
TEST_F(EffectsTest, RealmWithoutANameIsStoredButNotShown) {
    LabelPlayer* p = Add(11);
    p->CreateRealmEffect(3);
    EXPECT_EQ(p->GetRealmSkill(), 3);
    EXPECT_EQ(p->Realm(), nullptr);
    EXPECT_FALSE(p->HasOtherShow("realm_effect"));
    // The name label brings it along.
    p->_ShowName();
    EXPECT_EQ(Folder(p->Realm()), "animation/effect/other/jj_wu/");
}

// The tens of the id pick the folder: 10 and 19 both give xzr_1, and 35 gives xzr_3. Ids 1 to 9,
// which have no full ten, and the large ids 80 and 125 end at xzr_7, while zero and negative ids
// show nothing.
TEST_F(EffectsTest, StarArrayLevelsFromTheId) {
    const struct {
        int id;
        const char* folder;  // empty: nothing shown
    } cases[] = {{-5, ""},
                 {0, ""},
                 {1, "animation/effect/other/xzr_7/"},
                 {9, "animation/effect/other/xzr_7/"},
                 {10, "animation/effect/other/xzr_1/"},
                 {19, "animation/effect/other/xzr_1/"},
                 {35, "animation/effect/other/xzr_3/"},
                 {80, "animation/effect/other/xzr_7/"},
                 {125, "animation/effect/other/xzr_7/"}};
    unsigned long long n = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        ++n;
        LabelPlayer* p = Add(n, static_cast<unsigned short>(n), 30);
        p->SetStarArrayID(c.id);
        p->CreateStarArrayEffect();
        const std::vector<std::string> shown = FoldersUnder(*p, "stararrayeffect");
        if (*c.folder == '\0') {
            EXPECT_TRUE(shown.empty());
        } else {
            EXPECT_EQ(shown, std::vector<std::string>{c.folder});
        }
    }
}

// Id 35 first shows xzr_3, then id 12 shows xzr_1. Setting the id alone is not relied on to change
// the look; the create call after it has to take the old effect off before attaching the new one.
TEST_F(EffectsTest, StarArrayIsReplacedAndDestroyed) {
    LabelPlayer* p = Add(11);
    p->SetStarArrayID(35);
    p->CreateStarArrayEffect();
    p->SetStarArrayID(12);
    p->CreateStarArrayEffect();
    EXPECT_EQ(FoldersUnder(*p, "stararrayeffect"), std::vector<std::string>{"animation/effect/other/xzr_1/"});
    p->DestroyStarArrayEffect();
    EXPECT_FALSE(p->HasOtherShow("stararrayeffect"));
}

TEST_F(EffectsTest, BeastsNeedALevelAndAKnownEffect) {
    LabelPlayer* p = Add(11);
    p->_ShowName();
    // The text is type, underscore, level, and the folder repeats it: "1_2" is beast 1 at level 2
    // and loads sl/1_2. Each of the three entries after this one breaks a different condition, and
    // none may keep beast 1 from being made.
    p->AddBeastInfo("1_2");
    p->AddBeastInfo("2_0");  // level 0: not shown
    p->AddBeastInfo("3_9");  // no effect record for level 9
    p->AddBeastInfo("5_1");  // no such type
    p->CreateAllBeastEffect();
    EXPECT_EQ(Folder(p->Beast(1)), "animation/effect/ui/sl/1_2/");
    EXPECT_EQ(p->Beast(2), nullptr);
    EXPECT_EQ(p->Beast(3), nullptr);
    EXPECT_TRUE(p->HasOtherShow("beast_effect1"));
    EXPECT_FALSE(p->HasOtherShow("beast_effect2"));
    EXPECT_FALSE(p->HasOtherShow("beast_effect5"));
    const engine::Vec2 n = NodeOf(p->Name())->getPosition();
    // Before any frame update the beast waits at a fixed offset from the label, 100 to the left
    // and 80 up. The circle takes over with the first UpdateAllBeastShow.
    EXPECT_FLOAT_EQ(NodeOf(p->Beast(1))->getPositionX(), n.x - 100.f);
    EXPECT_FLOAT_EQ(NodeOf(p->Beast(1))->getPositionY(), n.y + 80.f);
}

TEST_F(EffectsTest, ALevelChangeRemakesOneBeastWhereItStood) {
    LabelPlayer* p = Add(11);
    p->_ShowName();
    p->AddBeastInfo("2_1");
    p->CreateAllBeastEffect();
    ASSERT_NE(p->Beast(2), nullptr);
    // A hand-set point well away from the starting offset. Finding the new beast at exactly (3, 4)
    // shows that the position was carried over from the old node and not worked out again.
    NodeOf(p->Beast(2))->setPosition(3.f, 4.f);
    // The payload is two ints, the beast's type and then its new level, so 2 and 3 turn beast 2
    // from level 1 into the effect sl/2_3.
    Dax::CDataBuff change;
    change.PushInt(2);
    change.PushInt(3);
    ASSERT_TRUE(p->MessageProc(MsgId::kBeastChange, change.GetData(), static_cast<unsigned int>(change.GetLength())));
    EXPECT_EQ(Folder(p->Beast(2)), "animation/effect/ui/sl/2_3/");
    // The key depends on the type and not on the level, so the old and the new beast share it; a
    // count of 1 means that the old one was removed.
    EXPECT_EQ(p->GetShowObject()->CountOtherShow("beast_effect2"), 1);
    EXPECT_EQ(NodeOf(p->Beast(2))->getPosition(), engine::Vec2(3.f, 4.f));
}

// Facing down, a beast stands at B + T, T its circle point (phase + type x 30) mod 120.
TEST_F(EffectsTest, BeastTwoRunsAQuarterTurnAfterBeastOne) {
    LabelPlayer* p = Add(11);
    p->_ShowName();
    p->AddBeastInfo("1_2");
    p->AddBeastInfo("2_1");
    p->CreateAllBeastEffect();
    p->SetDirection(PathSeek::EDirection_Down);
    const engine::Vec2 b = NodeOf(p->Name())->getPosition();
    for (int frame = 0; frame < 5; ++frame) {
        SCOPED_TRACE(frame);
        p->UpdateAllBeastShow(1.f / 60);
        for (int type : {1, 2}) {
            // The loop counter stands in for the phase, which starts at 0 and moves one step per
            // update. In frame 0 the beasts are at points 30 and 60, in frame 4 at 34 and 64. The
            // gap stays 30 of 120 points, a quarter of the circle.
            const engine::Vec2 t = Circle((frame + type * 30) % 120, 35.0, 100.0, 80.0);
            EXPECT_NEAR(NodeOf(p->Beast(type))->getPositionX(), b.x + t.x, 1e-3) << type;
            EXPECT_NEAR(NodeOf(p->Beast(type))->getPositionY(), b.y + t.y, 1e-3) << type;
        }
    }
}

TEST_F(EffectsTest, BeastPhaseRunsTo120ThenZero) {
    LabelPlayer* p = Add(11);
    p->_ShowName();
    p->AddBeastInfo("1_2");
    p->CreateAllBeastEffect();
    p->SetDirection(PathSeek::EDirection_Down);
    std::vector<engine::Vec2> seen;
    std::vector<int> phases;
    // The phase takes the values 0 to 120 before it wraps, so 122 frames are needed to see the
    // first one after the wrap, at index 121.
    for (int frame = 0; frame < 122; ++frame) {
        // Read before the update, so phases[i] is the phase from which seen[i] was placed. The
        // update advances it even with a time step of 0: the circle counts calls, not seconds.
        phases.push_back(p->BeastPhase());
        p->UpdateAllBeastShow(0.f);
        seen.push_back(NodeOf(p->Beast(1))->getPosition());
    }
    EXPECT_EQ(phases[0], 0);
    EXPECT_EQ(phases[120], 120);
    EXPECT_EQ(phases[121], 0);
    // 121 frames per turn: phases 120 and 0 stand on the same point.
    EXPECT_EQ(seen[120], seen[0]);
    // Exact equality is fair here. Phase 120 gives (120 + 30) mod 120 = 30, the same circle point
    // as phase 0, so the same arithmetic runs on the same numbers.
    EXPECT_EQ(seen[121], seen[0]);
    EXPECT_NE(seen[1], seen[0]);
}

TEST_F(EffectsTest, SpreadsGrowWhileWalkingAndSettleWhileStanding) {
    LabelPlayer* p = Add(11);
    p->_ShowName();
    p->AppendActivity(new TypedActivity(Dax::EActivity_Move));
    std::vector<float> beast, amulet;
    // Both spreads start at 1 and gain 0.03 per step. The beasts pass 1.3 after 10 or 11 steps and
    // the amulets pass 2.0 after 34 (1 + 34 x 0.03 = 2.02), so 45 steps leave both at rest for a
    // while.
    for (int i = 0; i < 45; ++i) {
        p->UpdateAllBeastShow(0.f);
        p->StepAmulets();
        beast.push_back(p->BeastSpread());
        amulet.push_back(p->AmuletSpread());
    }
    EXPECT_NEAR(beast[0], 1.03f, 1e-5);
    EXPECT_NEAR(amulet[0], 1.03f, 1e-5);
    // Growth stops once past the bound: about 1.33 for the beasts, 2.0 for the amulets.
    EXPECT_EQ(beast[44], beast[20]);
    EXPECT_EQ(amulet[44], amulet[40]);
    // The window is one step wide on purpose. Ten additions of 0.03f land next to 1.3, and
    // rounding decides whether an eleventh is still added, so the beasts may rest at about 1.30 or
    // 1.33.
    EXPECT_GT(beast[44], 1.3f - 1e-4f);
    EXPECT_LT(beast[44], 1.33f + 1e-4f);
    EXPECT_GT(amulet[44], 2.0f - 1e-4f);
    EXPECT_LT(amulet[44], 2.03f + 1e-4f);
    // The move has to be cleared before the fight is appended, so that the player no longer counts
    // as walking. Fighting is treated like standing for the spreads.
    p->GetActivityMgr().ClearAllActivity();
    p->AppendActivity(new TypedActivity(Dax::EActivity_Fight));
    p->UpdateAllBeastShow(0.f);
    p->StepAmulets();
    // Shrinking goes in steps of 0.02, slower than the growth of 0.03.
    EXPECT_NEAR(p->BeastSpread(), beast[44] - 0.02f, 1e-5);
    EXPECT_NEAR(p->AmuletSpread(), amulet[44] - 0.02f, 1e-5);
    // Standing, they settle back to 1.
    for (int i = 0; i < 100; ++i) {
        // A hundred steps are ample: from about 2.03 the way down to 1 takes some 52 steps of
        // 0.02.
        p->UpdateAllBeastShow(0.f);
        p->StepAmulets();
    }
    // The last step may overshoot, as the value drops in whole steps: from 1.33, 17 of them end at
    // 0.99. Hence a result at or below 1, but by no more than one step.
    EXPECT_NEAR(p->BeastSpread(), 1.0f, 0.021f);
    EXPECT_LE(p->BeastSpread(), 1.0f);
    EXPECT_LE(p->AmuletSpread(), 1.0f);
}

// Facing left while walking: beasts at (B.x + T.x) x spread, amulets at (B.x - T.x) x spread.
TEST_F(EffectsTest, FacingLeftSpreadsBeastsAndAmuletsOnOppositeSides) {
    LabelPlayer* p = Add(11);
    p->_ShowName();
    p->AddBeastInfo("1_2");
    p->CreateAllBeastEffect();
    // The id is stored and the effect created in two separate calls, here and in the cases further
    // down.
    p->SetAmuletID(25);
    p->CreateAmuletShow(25);
    ASSERT_NE(p->Amulet(), nullptr);
    p->SetDirection(PathSeek::EDirection_Left);
    // A jump counts as walking, so the spread grows by one step in the update below.
    p->AppendActivity(new TypedActivity(Dax::EActivity_Jump));
    // Both starting values lie under their bounds of 1.3 and 2.0, which leaves room for one more
    // step of growth.
    p->SetBeastSpread(1.1f);
    p->SetAmuletSpread(1.5f);
    p->UpdateAllBeastShow(0.f);
    p->StepAmulets();
    const engine::Vec2 b = NodeOf(p->Name())->getPosition();
    // The step is added before the effect is placed, so the positions already use 1.13 and 1.53,
    // not the values set above.
    const float beastSpread = 1.1f + 0.03f, amuletSpread = 1.5f + 0.03f;
    const engine::Vec2 tb = Circle(30, 35.0, 100.0, 80.0);
    const engine::Vec2 ta = Circle(0, 30.0, 100.0, 80.0);
    // The spread multiplies the whole x, label position included, while y is left unscaled. Beast
    // 1 is at phase 0 and so at point 30; the first amulet has no such lead and is at point 0.
    EXPECT_NEAR(NodeOf(p->Beast(1))->getPositionX(), (b.x + tb.x) * beastSpread, 1e-3);
    EXPECT_NEAR(NodeOf(p->Beast(1))->getPositionY(), b.y + tb.y, 1e-3);
    EXPECT_NEAR(NodeOf(p->Amulet())->getPositionX(), (b.x - ta.x) * amuletSpread, 1e-3);
    EXPECT_NEAR(NodeOf(p->Amulet())->getPositionY(), b.y + ta.y, 1e-3);
}

// The amulets' radius stays 30 while the beasts' 35 is converted with the rest.
TEST_F(EffectsTest, OnAHighDensityScreenOnlyTheAmuletRadiusStaysUnconverted) {
    // Switched on before the player is added, so that all the lengths used from here on are taken
    // in the high-density scale.
    SetRetina(true);
    LabelPlayer* p = Add(11);
    p->_ShowName();
    p->AddBeastInfo("1_2");
    p->CreateAllBeastEffect();
    p->CreateAmuletShow(25);
    p->SetDirection(PathSeek::EDirection_Down);
    p->UpdateAllBeastShow(0.f);
    p->StepAmulets();
    const engine::Vec2 b = NodeOf(p->Name())->getPosition();
    // Every length of the beasts is halved: 35 becomes 17.5, 100 becomes 50 and 80 becomes 40. For
    // the amulets below, 100 and 80 are halved too but the radius is still 30.
    const engine::Vec2 tb = Circle(30, 17.5, 50.0, 40.0);
    const engine::Vec2 ta = Circle(0, 30.0, 50.0, 40.0);
    EXPECT_NEAR(NodeOf(p->Beast(1))->getPositionX(), b.x + tb.x, 1e-3);
    // Facing down, the amulets subtract their circle x where the beasts add it; y is added for
    // both.
    EXPECT_NEAR(NodeOf(p->Amulet())->getPositionX(), b.x - ta.x, 1e-3);
    EXPECT_NEAR(NodeOf(p->Amulet())->getPositionY(), b.y + ta.y, 1e-3);
}

TEST_F(EffectsTest, TheSecondAmuletRunsHalfATurnAhead) {
    LabelPlayer* p = Add(11);
    p->_ShowName();
    p->CreateAmuletShow(25);
    p->CreateFQAmuletShow(27);
    // Two ids of one stage show the same effect.
    EXPECT_EQ(Folder(p->Amulet()), "animation/effect/other/105/");
    EXPECT_EQ(Folder(p->SecondAmulet()), "animation/effect/other/105/");
    const engine::Vec2 n = NodeOf(p->Name())->getPosition();
    // Has to be checked before the first step, since stepping moves the amulet from this starting
    // offset onto its circle.
    EXPECT_FLOAT_EQ(NodeOf(p->SecondAmulet())->getPositionX(), n.x - 50.f);
    // Facing up turns the amulets' x round: the circle x is now added to the label's, where facing
    // down subtracts it.
    p->SetDirection(PathSeek::EDirection_Up);
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        p->StepAmulets();
        const engine::Vec2 first = Circle(frame, 30.0, 100.0, 80.0);
        // Half a turn is 60 of the 120 points: frame 0 pairs points 0 and 60, frame 2 pairs 2 and
        // 62. Three frames stay far below 120, so no modulo is needed.
        const engine::Vec2 second = Circle(frame + 60, 30.0, 100.0, 80.0);
        EXPECT_NEAR(NodeOf(p->Amulet())->getPositionX(), n.x + first.x, 1e-3);
        EXPECT_NEAR(NodeOf(p->SecondAmulet())->getPositionX(), n.x + second.x, 1e-3);
        EXPECT_NEAR(NodeOf(p->SecondAmulet())->getPositionY(), n.y + second.y, 1e-3);
    }
    EXPECT_EQ(p->AmuletPhase(), 3);
    // Both phases read 3 although the amulets stand 60 points apart: the lead is added when the
    // amulet is placed and is not part of its phase.
    EXPECT_EQ(p->SecondAmuletPhase(), 3);
}

// Each amulet has a phase of its own that advances only while its effect exists. After two steps
// with only the first one shown, the counts are 2 and 0.
TEST_F(EffectsTest, AnAbsentAmuletKeepsItsPhase) {
    LabelPlayer* p = Add(11);
    p->_ShowName();
    p->CreateAmuletShow(25);
    p->CreateFQAmuletShow(5);  // stage 0: only removes
    EXPECT_EQ(p->SecondAmulet(), nullptr);
    p->StepAmulets();
    p->StepAmulets();
    EXPECT_EQ(p->AmuletPhase(), 2);
    EXPECT_EQ(p->SecondAmuletPhase(), 0);
}

// Three updates must give a phase of exactly 3. A second call of the stepping code within one
// frame would double it, and a step scaled by the half second passed in would give another number
// as well.
TEST_F(EffectsTest, TheFrameUpdateStepsTheCirclesOnce) {
    LabelPlayer* p = Add(11);
    p->_ShowName();
    p->AddBeastInfo("1_2");
    p->CreateAllBeastEffect();
    p->CreateAmuletShow(25);
    for (int i = 0; i < 3; ++i) p->Update(0.5f);
    EXPECT_EQ(p->BeastPhase(), 3);
    EXPECT_EQ(p->AmuletPhase(), 3);
}

// Payload order is the 64-bit player id, the first amulet's id, then the second's. The bytes are
// copied out because the buffer is a local that ends with this function.
fixtures::Bytes AmuletMsg(unsigned long long id, int amulet, int second) {
    Dax::CDataBuff b;
    b.PushUInt64(id);
    b.PushInt(amulet);
    b.PushInt(second);
    return fixtures::Bytes(b.GetData(), b.GetData() + b.GetLength());
}

// The message remakes the first amulet only: the second keeps its look until the
// next re-creation (mount, water change), though its id is stored.
TEST_F(EffectsTest, AmuletMessageRemakesOnlyTheFirstAmuletOfAnotherPlayer) {
    LabelPlayer* p = Add(11);
    p->_ShowName();
    p->CreateAmuletShow(25);
    p->CreateFQAmuletShow(27);
    const fixtures::Bytes msg = AmuletMsg(11, 41, 52);
    p->MessageProc(MsgId::kPlayerAmulet, msg.data(), static_cast<unsigned int>(msg.size()));
    EXPECT_EQ(p->GetAmuletID(), 41);
    EXPECT_EQ(p->GetFQAmuletID(), 52);
    EXPECT_EQ(FoldersUnder(*p, "amulet_effect"), std::vector<std::string>{"animation/effect/other/107/"});
    EXPECT_EQ(FoldersUnder(*p, "FQamulet_effect"), std::vector<std::string>{"animation/effect/other/105/"});
    // The tag still names the id the effect was made from, 27, while the stored id is already 52.
    // The two agree again once ChangeFQAmuletShow rebuilds the effect from the stored id.
    EXPECT_EQ(NodeOf(p->SecondAmulet())->getTag(), 27);
    p->ChangeFQAmuletShow();
    EXPECT_EQ(FoldersUnder(*p, "FQamulet_effect"), std::vector<std::string>{"animation/effect/other/108/"});

    // Dropping two bytes leaves the second amulet's int incomplete. After such a message the
    // stored ids and the second amulet's effect have to read as they did before it.
    const fixtures::Bytes cut(msg.begin(), msg.end() - 2);
    p->MessageProc(MsgId::kPlayerAmulet, cut.data(), static_cast<unsigned int>(cut.size()));
    EXPECT_EQ(p->GetAmuletID(), 41);
    EXPECT_EQ(p->GetFQAmuletID(), 52);
    EXPECT_EQ(FoldersUnder(*p, "FQamulet_effect"), std::vector<std::string>{"animation/effect/other/108/"});
}

TEST_F(EffectsTest, RemovingTheAmuletLeavesTheBowFollowingTheName) {
    LabelPlayer* p = Add(11);
    p->_ShowName();
    p->CreateAmuletShow(25);
    p->ChangeArrowShow(3);
    ASSERT_NE(p->Arrow(), nullptr);
    // Clears the pointer to the amulet. The bow is a separate effect, so the next move of the
    // label must still place it at the label's height and 100 to its right.
    p->RemoveAmuletShow();
    EXPECT_EQ(p->Amulet(), nullptr);
    p->_ChangeNameShow(true);
    EXPECT_FLOAT_EQ(Y(p->Arrow()), Y(p->Name()));
    EXPECT_FLOAT_EQ(NodeOf(p->Arrow())->getPositionX(), NodeOf(p->Name())->getPositionX() + 100.f);
}

TEST_F(EffectsTest, BowChanges) {
    LabelPlayer* p = Add(11);
    p->_ShowName();
    p->ChangeArrowShow(3);
    EXPECT_EQ(p->GetArrowID(), 3);
    EXPECT_EQ(FoldersUnder(*p, "arrow_effect"), std::vector<std::string>{"animation/effect/other/gj_3/"});
    EXPECT_EQ(NodeOf(p->Arrow())->getTag(), 3);
    // An id outside 1-7 is stored but keeps the bow on show.
    p->ChangeArrowShow(0);
    EXPECT_EQ(p->GetArrowID(), 0);
    EXPECT_EQ(FoldersUnder(*p, "arrow_effect"), std::vector<std::string>{"animation/effect/other/gj_3/"});
    p->ChangeArrowShow(4);
    EXPECT_EQ(FoldersUnder(*p, "arrow_effect"), std::vector<std::string>{"animation/effect/other/gj_4/"});
    // Level 5 is in the table but its folder is not installed: no bow at all.
    p->ChangeArrowShow(5);
    // Both the pointer and the attached show are checked: gj_4 was on display, so a failed load
    // must not leave it attached or the pointer aimed at it.
    EXPECT_EQ(p->Arrow(), nullptr);
    EXPECT_FALSE(p->HasOtherShow("arrow_effect"));
}

TEST_F(EffectsTest, NameMovesTakeTheRealmAndTheBowAlong) {
    LabelPlayer* p = Add(11);
    // Set before the label exists, so _ShowName is what creates the realm effect here.
    p->SetRealmLevel(3);
    p->_ShowName();
    p->ChangeArrowShow(3);
    ASSERT_NE(p->Realm(), nullptr);
    p->_ChangeNameShow(true);
    EXPECT_FLOAT_EQ(Y(p->Name()), H(*p) / 2);
    // The offsets from the label survive the move: the realm effect stays 13 above it and the bow
    // level with it.
    EXPECT_FLOAT_EQ(Y(p->Realm()), Y(p->Name()) + 13.f);
    EXPECT_FLOAT_EQ(Y(p->Arrow()), Y(p->Name()));
}

TEST_F(EffectsTest, RealmUnderTheFigureDrawsBelowIt) {
    LabelPlayer* p = Add(11);
    p->_ShowName();
    p->CreateRealmEffect(3);  // "other/jj_wu" is an under effect
    EXPECT_EQ(NodeOf(p->Realm())->getZOrder(), -1);
    // Level 1 uses jj_chu, which is not an under effect. Changing over on the same player shows
    // that the depth is chosen anew at each creation and not kept from the effect before.
    p->CreateRealmEffect(1);
    EXPECT_EQ(NodeOf(p->Realm())->getZOrder(), 99);
}

TEST_F(EffectsTest, HiddenWeaponStrikesNeedTheSkillTheRecordAndTheFolder) {
    LabelPlayer* p = Add(11);
    p->PlayAnQiShow(kStrikeSkill, 0);
    p->ResistAnQiShow(kStrikeSkill);
    EXPECT_EQ(FoldersUnder(*p, "ANQI_PLAY_effect"), std::vector<std::string>{"animation/effect/anqi/hit/"});
    EXPECT_EQ(FoldersUnder(*p, "ANQI_RESIST_effect"), std::vector<std::string>{"animation/effect/anqi/resist/"});
    // A second strike replaces the first.
    p->PlayAnQiShow(kStrikeSkill, 0);
    EXPECT_EQ(p->GetShowObject()->CountOtherShow("ANQI_PLAY_effect"), 1);

    // A second player who has had no strike yet, so that nothing left from the first one can
    // satisfy or spoil the checks for absence.
    LabelPlayer* q = Add(12, 40, 40);
    q->PlayAnQiShow(kUnseenStrikeSkill, 0);
    q->ResistAnQiShow(4242);
    EXPECT_FALSE(q->HasOtherShow("ANQI_PLAY_effect"));
    EXPECT_FALSE(q->HasOtherShow("ANQI_RESIST_effect"));
}

// The kept effects end by themselves (a row of one loop, an action the animation
// lacks) or go by their key from another path; the figure deletes them on the
// player's next frame. Every later use must find them gone.
struct KeptShow {
    // Becomes part of the generated test's name, so it must be unique in the table and made of
    // characters GoogleTest accepts there, without spaces or slashes.
    const char* name;
    // The key the show is attached under. For the king's seal and the monster mark it is the
    // effect's folder, for the others a fixed word.
    const char* key;
    bool endsAlone;  // false: a label, gone only when removed by its key
    // Must leave the show both attached under the key and returned by held; the test asserts the
    // two before it goes on.
    std::function<void(LabelPlayer&)> make;
    std::function<COtherShow*(LabelPlayer&)> held;
    // Every method that reads the kept pointer, after it went.
    std::function<void(LabelPlayer&)> use;
};

// Built on the first call and returned by reference from then on, so the indices kept in
// KeptShowWay refer to the same entries while the tests are being listed, named and run.
const std::vector<KeptShow>& KeptShows() {
    static const std::vector<KeptShow> cases = {
        {"Realm", "realm_effect", true,
         [](LabelPlayer& p) {
             p.SetRealmLevel(1);
             p._ShowName();
         },
         [](LabelPlayer& p) { return p.Realm(); },
         [](LabelPlayer& p) {
             p._ChangeNameShow(true);
             p._CancelFactionShow();
             p.MessageProc(MsgId::kRealmFirst, nullptr, 0);
             // The refresh finds none shown and makes it again.
             EXPECT_EQ(Folder(p.Realm()), "animation/effect/other/jj_chu/");
         }},
        {"Bow", "arrow_effect", true,
         [](LabelPlayer& p) {
             p._ShowName();
             p.ChangeArrowShow(3);
         },
         [](LabelPlayer& p) { return p.Arrow(); },
         [](LabelPlayer& p) {
             p._ChangeNameShow(true);
             p.ChangeArrowShow(4);
             EXPECT_EQ(Folder(p.Arrow()), "animation/effect/other/gj_4/");
         }},
        {"Amulet", "amulet_effect", true,
         [](LabelPlayer& p) {
             p._ShowName();
             // Stored as well as created, because ChangeAmuletShow, called after the effect has
             // gone, makes it again from the stored id.
             p.SetAmuletID(25);
             p.CreateAmuletShow(25);
         },
         [](LabelPlayer& p) { return p.Amulet(); },
         [](LabelPlayer& p) {
             p.StepAmulets();
             p.ChangeAmuletShow();
             EXPECT_EQ(Folder(p.Amulet()), "animation/effect/other/105/");
         }},
        {"SecondAmulet", "FQamulet_effect", true,
         [](LabelPlayer& p) {
             p._ShowName();
             p.SetFQAmuletID(27);
             p.CreateFQAmuletShow(27);
         },
         [](LabelPlayer& p) { return p.SecondAmulet(); },
         [](LabelPlayer& p) {
             p.StepAmulets();
             p.ChangeFQAmuletShow();
             EXPECT_EQ(Folder(p.SecondAmulet()), "animation/effect/other/105/");
         }},
        {"Beast", "beast_effect3", true,
         [](LabelPlayer& p) {
             p._ShowName();
             p.AddBeastInfo("3_1");
             p.CreateAllBeastEffect();
         },
         [](LabelPlayer& p) { return p.Beast(3); },
         [](LabelPlayer& p) {
             // Runs with no beast attached and must pass over the empty pointer. The beast's entry
             // "3_1" outlives its effect, which is why the create call that follows can bring it
             // back.
             p.UpdateAllBeastShow(0.f);
             p.CreateAllBeastEffect();
             EXPECT_EQ(Folder(p.Beast(3)), "animation/effect/ui/sl/3_1/");
         }},
        {"KingSeal", "animation/effect/other/yuxi/", true, [](LabelPlayer& p) { p.DaxWangShow(); },
         [](LabelPlayer& p) { return p.King(); },
         [](LabelPlayer& p) {
             p._ChangeDaxWangShow(true);
             p.DaxWangRemoveShow();
         }},
        {"MonsterMark", "animation/effect/other/guaiwumubiao/", true, [](LabelPlayer& p) { p.SetMonsterTarget(true); },
         [](LabelPlayer& p) { return p.MonsterTarget(); }, [](LabelPlayer& p) { p.SetMonsterTarget(false); }},
        {"Name", "player_name", false, [](LabelPlayer& p) { p._ShowName(); }, [](LabelPlayer& p) { return p.Name(); },
         [](LabelPlayer& p) {
             // The methods down to the revive effect look for the label and find none; _ShowName
             // comes last because it makes a new one, which would hide a stale pointer from the
             // calls after it.
             p.HideName(true);
             p._ChangeNameShow(true);
             p._CreateFuHuoBaoHuShow();
             p._ShowName();
             EXPECT_TRUE(p.HasOtherShow("player_name"));
         }},
    };
    return cases;
}

struct KeptShowWay {
    size_t index;
    bool ended;  // false: removed by its key
};

// Every case is listed once as removed by its key, and those that can end alone once more as
// ended. Seven of the eight can, which makes 15 tests.
std::vector<KeptShowWay> KeptShowWays() {
    std::vector<KeptShowWay> ways;
    for (size_t i = 0; i < KeptShows().size(); ++i) {
        if (KeptShows()[i].endsAlone) ways.push_back({i, true});
        ways.push_back({i, false});
    }
    return ways;
}

// Gives names such as RealmEnded and RealmRemovedByKey. GoogleTest requires them to be unique,
// which the suffix ensures for the two ways of one show.
std::string KeptShowName(const ::testing::TestParamInfo<KeptShowWay>& info) {
    return std::string(KeptShows()[info.param.index].name) + (info.param.ended ? "Ended" : "RemovedByKey");
}

class KeptShowTest : public EffectsTest, public ::testing::WithParamInterface<KeptShowWay> {};

TEST_P(KeptShowTest, GoneShowIsNotUsedAfterwards) {
    // The bow plays without a row of its own; a beast, the king's seal and the
    // monster mark name an action their animation lacks, so they end at once.
    m_effectRows.erase(m_effectRows.begin() + (EffectRow("other/gj_3") - m_effectRows.data()));
    for (const char* key : {"ui/sl/3_1", "other/yuxi", "other/guaiwumubiao"}) EffectRow(key)->action = 90;
    // Has to follow the changes to the rows and come before any effect is made, so that the shows
    // are created from the altered records.
    LoadEffects();
    const KeptShow& c = KeptShows()[GetParam().index];
    LabelPlayer* p = Add(11);
    c.make(*p);
    // Without this check a show that was never made would pass the later tests for null without
    // proving anything.
    ASSERT_NE(c.held(*p), nullptr);
    ASSERT_TRUE(p->HasOtherShow(c.key));
    if (GetParam().ended) {
        // Four frames of 0.3 add up to 1.2 seconds of animation, within which a show that ends
        // alone has to finish.
        for (int i = 0; i < 4; ++i) engine::Director::getInstance()->frame(0.3f);
    } else {
        p->RemoveOtherShow(c.key);
    }
    // The clean-up happens in the player's own update, so the pointer is expected to be null after
    // this call and not before it.
    p->Update(0.1f);
    EXPECT_FALSE(p->HasOtherShow(c.key));
    EXPECT_EQ(c.held(*p), nullptr);
    c.use(*p);
    // One more frame after the use, to catch a pointer that was left behind and is read only by
    // the update.
    p->Update(0.1f);
}

INSTANTIATE_TEST_SUITE_P(Shows, KeptShowTest, ::testing::ValuesIn(KeptShowWays()), KeptShowName);

// The show attached under a key, null when none; a second one under the key fails.
COtherShow* Attached(Dax::CPlayer& p, const std::string& key) {
    // The search goes on after a match so that a duplicate is noticed. With two shows under one
    // key the failure is recorded and the later one returned.
    COtherShow* found = nullptr;
    if (!p.GetShowObject()) return nullptr;
    for (COtherShow* show : p.GetShowObject()->GetOtherShows()) {
        if (show->GetKeyWords() != key) continue;
        EXPECT_EQ(found, nullptr) << "two shows under " << key;
        found = show;
    }
    return found;
}

// Same head as the amulet message, the 64-bit player id, but followed by a single int, the bow's
// id.
fixtures::Bytes ArrowMsg(unsigned long long id, int arrow) {
    Dax::CDataBuff b;
    b.PushUInt64(id);
    b.PushInt(arrow);
    return fixtures::Bytes(b.GetData(), b.GetData() + b.GetLength());
}

// The paths that take the effects off and make them again (the server's messages, a
// mount and dismount, a water change, a map change): whatever they leave, the kept
// pointer is the show attached under its key, and the frame update and the
// re-placements that follow read only that.
TEST_F(EffectsTest, PathsThatRemakeTheEffectsLeaveThePointersOnTheAttachedShows) {
    const struct {
        const char* name;
        std::function<void(LabelPlayer&)> path;
    } paths[] = {
        {"amulet message",
         [](LabelPlayer& p) {
             const fixtures::Bytes msg = AmuletMsg(p.GetEntityID(), 41, 52);
             p.MessageProc(MsgId::kPlayerAmulet, msg.data(), static_cast<unsigned int>(msg.size()));
         }},
        {"bow message",
         [](LabelPlayer& p) {
             const fixtures::Bytes msg = ArrowMsg(p.GetEntityID(), 4);
             p.MessageProc(MsgId::kPlayerArrow, msg.data(), static_cast<unsigned int>(msg.size()));
         }},
        {"realm message",
         [](LabelPlayer& p) {
             // The message carries no payload, so the level to show must already be stored when it
             // arrives.
             p.SetRealmLevel(8);
             p.MessageProc(MsgId::kRealmFirst, nullptr, 0);
         }},
        {"mount and dismount",
         [](LabelPlayer& p) {
             p.HorseUp(3);
             p.HorseDown();
         }},
        {"into the water",
         [](LabelPlayer& p) {
             // The old tile is read before the move because ChangeShowByTile is given the tile the
             // player came from.
             const unsigned short x = p.GetTileX(), y = p.GetTileY();
             p.SetTile(12, 5, false);
             p.ChangeShowByTile(x, y);
         }},
        {"map left and entered",
         [](LabelPlayer& p) {
             p.LeaveMap();
             p.EnterMap();
         }},
    };
    const struct {
        const char* key;
        std::function<COtherShow*(LabelPlayer&)> held;
    } kept[] = {
        {"realm_effect", [](LabelPlayer& p) { return p.Realm(); }},
        {"arrow_effect", [](LabelPlayer& p) { return p.Arrow(); }},
        {"amulet_effect", [](LabelPlayer& p) { return p.Amulet(); }},
        {"FQamulet_effect", [](LabelPlayer& p) { return p.SecondAmulet(); }},
        {"beast_effect1", [](LabelPlayer& p) { return p.Beast(1); }},
        {"player_name", [](LabelPlayer& p) { return p.Name(); }},
    };
    unsigned long long id = 10;
    for (const auto& path : paths) {
        SCOPED_TRACE(path.name);
        ++id;
        LabelPlayer* p = Add(id, static_cast<unsigned short>(id + 10), 30);
        p->SetRealmLevel(1);
        // The label goes first, as the realm effect waits for it and the beasts and amulets are
        // placed around it.
        p->_ShowName();
        p->ChangeArrowShow(3);
        p->SetAmuletID(25);
        p->CreateAmuletShow(25);
        p->SetFQAmuletID(27);
        p->CreateFQAmuletShow(27);
        p->AddBeastInfo("1_2");
        p->CreateAllBeastEffect();
        path.path(*p);
        for (int frame = 0; frame < 3; ++frame) {
            // Compares pointers, so two nulls also agree: a path may drop an effect, but then the
            // kept pointer must be null too. A pointer to a removed show would differ from
            // whatever hangs under the key.
            for (const auto& k : kept) EXPECT_EQ(k.held(*p), Attached(*p, k.key)) << k.key << " frame " << frame;
            p->Update(0.1f);
            // Alternates the flag, true in frames 0 and 2 and false in frame 1, so the effects are
            // re-placed for both states of the label.
            p->_ChangeNameShow(frame % 2 == 0);
            engine::Director::getInstance()->frame(0.3f);
        }
    }
}

// A figure made again after the map was left takes its old shows with it: no
// pointer to them may be used afterwards.
TEST_F(EffectsTest, AFigureMadeAgainForgetsTheShowsOfTheOldOne) {
    LabelPlayer* p = Add(11);
    p->_ShowName();
    p->AddBeastInfo("1_2");
    p->CreateAllBeastEffect();
    p->DaxWangShow();
    p->SetMonsterTarget(true);
    p->_CreateFuHuoBaoHuShow();
    p->LeaveMap();
    p->EnterMap();
    // Entering the map does not bring the beast back by itself. The pointer stays null until
    // CreateAllBeastEffect is called.
    EXPECT_EQ(p->Beast(1), nullptr);
    EXPECT_EQ(p->King(), nullptr);
    EXPECT_EQ(p->MonsterTarget(), nullptr);
    EXPECT_EQ(p->ReviveGuard(), nullptr);
    p->_ShowName();
    // This update and the seal's removal run while their pointers are null, and both must do
    // nothing. The label is shown before them.
    p->UpdateAllBeastShow(0.f);
    p->DaxWangRemoveShow();
    // The list of beasts belongs to the player and not to the figure, so "1_2" is still known and
    // no new AddBeastInfo is needed.
    p->CreateAllBeastEffect();
    EXPECT_EQ(Folder(p->Beast(1)), "animation/effect/ui/sl/1_2/");
}

}  // namespace
}  // namespace labelstest
