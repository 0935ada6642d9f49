// Jumps of movers and of the hero: the flight's numbers, the second-jump rules,
// after-images, the move lock, the take-off and landing sounds, the landing dust
// and the hero's landing mark.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ActionKit.h"
#include "Activity/JumpActivity.h"
#include "Activity/RoleJumpActiviy.h"
#include "Engine/AudioEngine.h"
#include "HeroMoveFixture.h"
#include "Message/MsgIds.h"
#include "ShowObject/COtherShow.h"
#include "fixtures/EffectTable.h"

namespace {

using PathSeek::Position;

// A mover that keeps its display offset and counts its after-images by frame.
class Jumper : public actiontest::TestMover {
public:
    // The arcs flown below work out at 500 pixels a second for this mover: 101.005 pixels take
    // 0.20201 s.
    explicit Jumper(unsigned long long id) : TestMover(id, Dax::ECT_PET) { _SetMoveSpeed(200); }
    // A negative offset lifts the figure above its tile, so a peak is the lowest value seen here.
    void SetOffsetY(float offset) override { this->offset = offset; }
    void CreateCanYin() override { afterImages.push_back(frame); }
    void Update(float dt) override {
        // Counted before the base step, so an after-image made during that step carries the number
        // of the current frame, not of the one before.
        ++frame;
        TestMover::Update(dt);
    }
    float offset = 0.f;
    int frame = 0;
    std::vector<int> afterImages;
};

// Fixture for jumps of plain movers and of the hero. The files a jump draws on (animations, effect
// scales, sounds) are written under m_root first, then the objects that use them are built anew,
// so a test that changes the files has to reload as well.
class JumpTest : public movetest::HeroMoveBase {
protected:
    void SetUp() override {
        // The base comes first: m_root and m_settings are used below.
        HeroMoveBase::SetUp();
        // The landing dust beside the hero's looks; the dust records scale differently.
        std::vector<std::string> looks = Looks();
        looks.push_back("animation/effect/other/7/");
        looks.push_back("animation/effect/other/8/");
        // The figure set is written whole, hence the base looks are kept in the list and the two
        // dust folders appended to them.
        ASSERT_TRUE(animw::WriteFigureSet(m_root, "7", looks));
        ReloadResources();
        fixtures::EffectRecord mark, dust7, dust8;
        mark.key = "other/2";
        dust7.key = "other/7";
        // The two scales differ from each other and from 1, so a record mixed up or ignored shows
        // in the dust test.
        dust7.scale = 2.0;
        dust8.key = "other/8";
        dust8.scale = 0.5;
        ASSERT_TRUE(fixtures::WriteEffectTable(m_root, {mark, dust7, dust8}));
        // Emptied before the new one is built: reset(new ...) alone would construct the second
        // manager while the first still lives.
        m_effects.reset();
        m_effects.reset(new Dax::CEffectInfoMgr());
        for (const char* sound : {"music/other/203.mp3.bt", "music/other/303.mp3.bt", "music/other/402.mp3.bt",
                                  "music/other/drop.mp3.bt"})
            ASSERT_TRUE(fixtures::WriteText(m_root + "/" + sound, "sound"));
        m_settings->InitAudioPath();
        // The engine is one shared instance, so effects played by an earlier test would otherwise
        // show up in Sounds().
        engine::AudioEngine::getInstance()->clearHistory();
    }
    void TearDown() override {
        // The movers go before the base takes down the surroundings they were created in.
        m_movers.clear();
        HeroMoveBase::TearDown();
    }

    void ReloadResources() {
        // Same order as with the effect table: the old loader is gone before its successor is
        // constructed.
        m_loader.reset();
        m_loader.reset(new Dax::CLoadResource());
        m_loader->InitWithVersion("7");
    }

    // Puts a new mover in the middle of tile (x, y): tile 10 gives pixel 10 * 25 + 13 = 263. Ids
    // run from 900 by the number of movers so far, so they stay distinct within a test. The
    // reference stays valid when the vector grows, because the vector holds pointers and not the
    // movers themselves.
    Jumper& AddJumper(int x, int y) {
        m_movers.emplace_back(new Jumper(900 + m_movers.size()));
        Jumper& j = *m_movers.back();
        j.SetTile(static_cast<unsigned short>(x), static_cast<unsigned short>(y), false);
        j.CMover::SetPixel(x * 25.f + 13.f, y * 25.f + 13.f);
        return j;
    }
    // Gives null when the queue is empty or its head is some other activity; the type check is
    // what makes the static_cast valid. Tests that use the result unchecked rely on a jump staying
    // at the head through its landing.
    static Dax::CJumpActivity* Jump(Dax::CEntity& e) {
        Dax::CActivity* head = e.GetCurActivity();
        return head && (head->GetActivityType() == Dax::EActivity_Jump || head->GetActivityType() == Dax::EActivity_RoleJump)
                   ? static_cast<Dax::CJumpActivity*>(head)
                   : nullptr;
    }
    // Steps until the landing animation plays, at most n frames.
    static void FlyUntilLanding(Dax::CEntity& e, int n, float dt = 1.f / 60.f) {
        // A mover that already shows action 32 is not stepped at all. After a second jump asked on
        // the ground, a test must therefore call Update(0) first, or this returns at once with the
        // old landing. Running out of frames is not reported, so callers check the action or the
        // tile afterwards.
        for (int i = 0; i < n && e.GetActionID() != 32; ++i) e.Update(dt);
    }
    static void EndLanding(Jumper& j) {
        // The flag is up for a single step, just long enough for the jump to see its landing
        // animation as played. Left up, it would cut short the next landing of the same mover.
        j.Show()->ended = true;
        j.Update(1.f / 60.f);
        j.Show()->ended = false;
    }
    // Paths in the order played since the last clearHistory(), so comparing whole vectors checks
    // order and number as well as the files.
    std::vector<std::string> Sounds() const {
        std::vector<std::string> paths;
        for (const engine::AudioEngine::Effect& e : engine::AudioEngine::getInstance()->effects()) paths.push_back(e.path);
        return paths;
    }
    std::string Sound(int type) { return m_settings->GetAudioPath(type); }

    std::vector<std::unique_ptr<Jumper>> m_movers;
};

TEST_F(JumpTest, TheWorkedJumpFliesItsArcAndLands) {
    Jumper& j = AddJumper(10, 10);
    // One pixel off the centre on both axes. The way to (363, 263) is then 101 across and 1 down,
    // and sqrt(101 * 101 + 1) = 101.005.
    j.CMover::SetPixel(262.f, 262.f);
    j.AppendActivity(new Dax::CJumpActivity(&j, Position(10, 10), Position(14, 10)));
    j.Update(0.f);  // the start
    Dax::CJumpActivity* jump = Jump(j);
    ASSERT_NE(jump, nullptr);
    EXPECT_FLOAT_EQ(jump->GetTargetPixel().x, 363.f);
    EXPECT_FLOAT_EQ(jump->GetTargetPixel().y, 263.f);
    EXPECT_NEAR(jump->GetJumpDistance(), 101.005f, 0.001f);
    EXPECT_NEAR(jump->GetDuration(), 0.20201f, 0.0001f);
    EXPECT_EQ(j.GetDirection(), PathSeek::EDirection_Right);
    EXPECT_EQ(static_cast<int>(j.GetState()), 0);
    EXPECT_EQ(static_cast<int>(j.GetActionID()), 27);

    // Half the flight brings the mover to 262 + 101 / 2 = 312.5, with the offset at -101.005 / 4 =
    // -25.25.
    const float half = jump->GetDuration() / 2.f;
    j.Update(half);
    EXPECT_NEAR(j.offset, -25.25f, 0.01f) << "the peak is a quarter of the distance";
    EXPECT_NEAR(j.GetPixelX(), 312.5f, 0.01f);
    EXPECT_EQ(j.GetTileX(), 10) << "the tile changes only at the landing";
    // Overshoots the end by a millisecond, about half a pixel at this speed; the mover must still
    // stop exactly on the target with no height left.
    j.Update(half + 0.001f);
    EXPECT_NEAR(j.offset, 0.f, 0.001f);
    EXPECT_FLOAT_EQ(j.GetPixelX(), 363.f);
    EXPECT_EQ(Position(j.GetTileX(), j.GetTileY()), Position(14, 10));
    EXPECT_EQ(static_cast<int>(j.GetActionID()), 32);
    // The landing lasts until its animation has played.
    for (int i = 0; i < 5; ++i) j.Update(1.f / 60.f);
    EXPECT_EQ(Jump(j), jump);
    EndLanding(j);
    EXPECT_EQ(j.GetCurActivity(), nullptr);
    // The move lock taken at the start has been given back.
    EXPECT_EQ(j.GetReferMove(), 0);
}

// With no way to cover, distance over speed would give a flight of no length, so a jump from the
// exact centre gets fixed numbers: 0.5 s and a distance of 400, which peaks at 400 / 4 = 100. Any
// way at all follows the usual rule: 3 pixels take 3 / 500 = 0.006 s and rise 0.75.
TEST_F(JumpTest, AJumpOnTheSpotRisesOnlyWhenTheMoverStandsOnTheCentre) {
    struct Case {
        const char* what;
        float dx;  // pixels off the tile's centre
        float duration, distance, peak;
    } cases[] = {
        {"on the centre: up and down in half a second", 0.f, 0.5f, 400.f, -100.f},
        {"3 pixels off: a very short, fast jump", 3.f, 3.f / 500.f, 3.f, -0.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Jumper& j = AddJumper(12, 12);
        j.CMover::SetPixel(12 * 25.f + 13.f + c.dx, 12 * 25.f + 13.f);
        j.AppendActivity(new Dax::CJumpActivity(&j, Position(12, 12), Position(12, 12)));
        j.Update(0.f);
        Dax::CJumpActivity* jump = Jump(j);
        ASSERT_NE(jump, nullptr);
        EXPECT_NEAR(jump->GetDuration(), c.duration, 1e-5f);
        EXPECT_NEAR(jump->GetJumpDistance(), c.distance, 1e-4f);
        j.Update(c.duration / 2.f);
        EXPECT_NEAR(j.offset, c.peak, 1e-3f);
    }
}

// Follows one activity object through its stages, each step building on the state the last one
// left. Kind tells how the jump was restarted: 0 not at all, 1 out of the first jump, 2 out of the
// landing of a second. State 1 goes with kind 1, while kind 2 is back at state 0.
TEST_F(JumpTest, ASecondJumpRestartsOnlyFromTheFirstJumpOrTheLandingOfASecond) {
    Jumper& j = AddJumper(10, 10);
    j.AppendActivity(new Dax::CJumpActivity(&j, Position(10, 10), Position(20, 10)));
    Dax::CJumpActivity* jump = nullptr;

    // Not started yet: only the target is kept.
    jump = static_cast<Dax::CJumpActivity*>(j.GetCurActivity());
    jump->SetSecondJump(Position(16, 10));
    EXPECT_EQ(jump->GetJumpKind(), 0);
    EXPECT_EQ(jump->GetActivityStatus(), Dax::EActivity_Wait);
    j.Update(0.f);
    // 16 * 25 + 13 = 413: the target given to the constructor, tile 20, is never flown to.
    EXPECT_EQ(jump->GetTargetPixel().x, 16 * 25.f + 13.f);

    // In the air of the first jump: kind 1 from the height reached.
    for (int i = 0; i < 6; ++i) j.Update(1.f / 60.f);
    const float reached = j.offset;
    // Makes sure the mover is well off the ground, otherwise the start height compared below would
    // prove nothing.
    ASSERT_LT(reached, -10.f);
    jump->SetSecondJump(Position(16, 14));
    EXPECT_EQ(jump->GetJumpKind(), 1);
    EXPECT_EQ(jump->GetActivityStatus(), Dax::EActivity_Wait);
    // A step of no time carries out the restart without moving along the new arc, so the start
    // height can be compared with the height reached.
    j.Update(0.f);
    EXPECT_EQ(static_cast<int>(j.GetState()), 1);
    EXPECT_NEAR(jump->GetStartHeight(), reached, 0.01f);
    EXPECT_EQ(jump->GetTargetPixel().y, 14 * 25.f + 13.f);

    // In the air of a second jump: the target changes, the flight goes on.
    j.Update(1.f / 60.f);
    jump->SetSecondJump(Position(18, 14));
    EXPECT_EQ(jump->GetActivityStatus(), Dax::EActivity_Doing);
    EXPECT_EQ(jump->GetJumpKind(), 1);
    EXPECT_EQ(jump->GetTargetPixel().x, 16 * 25.f + 13.f) << "the flight is not restarted";

    // Landing from the second jump: kind 2, a fresh jump from the ground.
    FlyUntilLanding(j, 200);
    ASSERT_EQ(static_cast<int>(j.GetActionID()), 32);
    // The landing is on (16, 14), which shows that the request for (18, 14) made in the air did
    // not bend this flight.
    EXPECT_EQ(Position(j.GetTileX(), j.GetTileY()), Position(16, 14));
    jump->SetSecondJump(Position(20, 14));
    EXPECT_EQ(jump->GetJumpKind(), 2);
    j.Update(0.f);
    EXPECT_EQ(static_cast<int>(j.GetState()), 0);
    EXPECT_FLOAT_EQ(jump->GetStartHeight(), 0.f);
    EXPECT_EQ(jump->GetTargetPixel().x, 20 * 25.f + 13.f);
}

// The first landing still counts as the first jump, so the restart is kind 1 with state 1, unlike
// one from a second landing. The start height is 0 because the mover is already down.
TEST_F(JumpTest, ASecondJumpAskedDuringTheFirstLandingStartsFromTheGround) {
    Jumper& j = AddJumper(10, 10);
    j.AppendActivity(new Dax::CJumpActivity(&j, Position(10, 10), Position(13, 10)));
    j.Update(0.f);
    FlyUntilLanding(j, 200);
    ASSERT_EQ(static_cast<int>(j.GetActionID()), 32);
    Dax::CJumpActivity* jump = Jump(j);
    jump->SetSecondJump(Position(17, 10));
    EXPECT_EQ(jump->GetJumpKind(), 1);
    j.Update(0.f);
    EXPECT_EQ(static_cast<int>(j.GetState()), 1);
    EXPECT_NEAR(jump->GetStartHeight(), 0.f, 0.001f);
    EXPECT_FLOAT_EQ(jump->GetTargetPixel().x, 17 * 25.f + 13.f);
}

// The interval counts the frames skipped between two images, so they come interval + 1 frames
// apart: 5 gives 1, 7, 13 and 2 gives 1, 4, 7, 10, 13.
TEST_F(JumpTest, AfterImagesFollowTheSecondJumpOnly) {
    struct Case {
        const char* what;
        int interval;  // global constant 1008; 0 leaves it out
        std::vector<int> flyingFrames;
    } cases[] = {
        {"interval 5 when the constant is missing", 0, {1, 7, 13}},
        {"constant 1008 = 2", 2, {1, 4, 7, 10, 13}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case without the constant has to come first, before this loop has written a table
        // that holds it.
        if (c.interval > 0) WriteGlobals({{1008, c.interval}});
        Jumper& j = AddJumper(10, 10);
        j.AppendActivity(new Dax::CJumpActivity(&j, Position(10, 10), Position(12, 10)));
        j.Update(0.f);
        for (int i = 0; i < 3; ++i) j.Update(1.f / 60.f);
        EXPECT_TRUE(j.afterImages.empty()) << "no after-image in a first jump";
        // A long second jump: 14 flying frames counted from its first.
        Jump(j)->SetSecondJump(Position(30, 10));
        j.Update(0.f);
        // Taken after the restart step, so the first flying frame counts as 1.
        const int start = j.frame;
        for (int i = 0; i < 14; ++i) j.Update(1.f / 60.f);
        std::vector<int> frames;
        for (int f : j.afterImages) frames.push_back(f - start);
        EXPECT_EQ(frames, c.flyingFrames);
    }
}

// The lock is a count. It goes up when the jump starts, not when it is queued, and a restart must
// not raise it again, or the single release at the end would leave the mover locked.
TEST_F(JumpTest, OneMoveLockPerJumpHoweverManySecondJumps) {
    Jumper& j = AddJumper(10, 10);
    j.AppendActivity(new Dax::CJumpActivity(&j, Position(10, 10), Position(14, 10)));
    EXPECT_EQ(j.GetReferMove(), 0);
    j.Update(0.f);
    EXPECT_EQ(j.GetReferMove(), 1);
    for (int i = 0; i < 3; ++i) j.Update(1.f / 60.f);
    // The first flight covers 100 pixels in 0.2 s, or 12 frames; after 3 the mover is still in the
    // air.
    Jump(j)->SetSecondJump(Position(18, 10));
    FlyUntilLanding(j, 200);
    Jump(j)->SetSecondJump(Position(22, 10));
    j.Update(0.f);
    EXPECT_EQ(Jump(j)->GetJumpKind(), 2);
    EXPECT_EQ(j.GetReferMove(), 1);
    // A jump cannot be cancelled: it holds the lock until it lands.
    j.CancelAllActivity();
    FlyUntilLanding(j, 200);
    EXPECT_EQ(j.GetReferMove(), 1);
    EndLanding(j);
    EXPECT_EQ(j.GetCurActivity(), nullptr);
    EXPECT_EQ(j.GetReferMove(), 0);
}

// The take-off sound depends on the hero's sex, 6 for 1 and 7 for 2; the landing sound is 8 for
// both.
TEST_F(JumpTest, TakeOffAndLandingSoundsUnlessSoundEffectsAreOff) {
    struct Case {
        const char* what;
        char sex;
        bool soundOff;
        std::vector<int> sounds;
    } cases[] = {
        {"a hero of sex 1", 1, false, {6, 8}},
        {"a hero of sex 2", 2, false, {7, 8}},
        {"switch 16 set", 1, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::AudioEngine::getInstance()->clearHistory();
        m_settings->setClientValue(Dax::CLIENT_SOUND_OFF, c.soundOff);
        // Drops whatever the preceding case left in the queue, so the new jump is at the head and
        // starts on the next frame.
        m_hero->GetActivityMgr().ClearAllActivity();
        m_hero->_SetSex(c.sex);
        Place(10, 10);
        m_hero->AppendActivity(new Dax::CRoleJumpActiviy(m_hero, Position(10, 10), Position(13, 10)));
        Frames(1, 0.f);
        FlyUntilLanding(*m_hero, 200);
        std::vector<std::string> expected;
        for (int type : c.sounds) expected.push_back(Sound(type));
        EXPECT_EQ(Sounds(), expected);
    }
    // The last case leaves the switch set, which would also silence the landing of the mover
    // below.
    m_settings->setClientValue(Dax::CLIENT_SOUND_OFF, false);
    m_hero->GetActivityMgr().ClearAllActivity();

    // Another mover takes off silently and is heard landing.
    engine::AudioEngine::getInstance()->clearHistory();
    Jumper& j = AddJumper(10, 12);
    j.AppendActivity(new Dax::CJumpActivity(&j, Position(10, 12), Position(13, 12)));
    j.Update(0.f);
    EXPECT_TRUE(Sounds().empty());
    FlyUntilLanding(j, 200);
    EXPECT_EQ(Sounds(), std::vector<std::string>{Sound(8)});
}

TEST_F(JumpTest, DustRisesOnlyOffWaterAndWithBothAnimations) {
    struct Case {
        const char* what;
        Position target;
        bool dust;
    } cases[] = {
        {"dry ground", Position(18, 18), true},
        {"water", Position(22, movetest::kWaterY), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Jumper& j = AddJumper(c.target.x - 3, c.target.y - 2);
        // The start passed in is (0, 0) and not the mover's own tile; the landing on the target is
        // expected all the same.
        j.AppendActivity(new Dax::CJumpActivity(&j, Position(0, 0), c.target));
        j.Update(0.f);
        FlyUntilLanding(j, 200);
        ASSERT_EQ(Position(j.GetTileX(), j.GetTileY()), c.target);
        EXPECT_EQ(j.HasOtherShow("other/7"), c.dust);
        EXPECT_EQ(j.HasOtherShow("other/8"), c.dust);
        // Over water there is no dust whose scale could be compared.
        if (!c.dust) continue;
        // This loop would pass with no shows in the list, which is why the presence of both is
        // checked before it.
        for (COtherShow* show : j.GetShowObject()->GetOtherShows()) {
            ASSERT_NE(show->GetNode(), nullptr);
            if (show->GetKeyWords() == "other/7") {
                EXPECT_FLOAT_EQ(show->GetNode()->getScale(), 2.f);
            }
            if (show->GetKeyWords() == "other/8") {
                EXPECT_FLOAT_EQ(show->GetNode()->getScale(), 0.5f);
            }
        }
        // A second landing replaces the dust instead of piling it up.
        Jump(j)->SetSecondJump(Position(c.target.x + 2, c.target.y));
        j.Update(0.f);
        FlyUntilLanding(j, 200);
        EXPECT_EQ(j.GetShowObject()->CountOtherShow("other/7"), 1);
    }

    // With one of the two animations missing no dust shows; the landing is still heard.
    std::vector<std::string> looks = Looks();
    // Only one of the two folders is added; its effect record and that of the other remain in the
    // table, so the absent animation alone must hold back both shows.
    looks.push_back("animation/effect/other/7/");
    ASSERT_TRUE(animw::WriteFigureSet(m_root, "7", looks));
    ReloadResources();
    engine::AudioEngine::getInstance()->clearHistory();
    Jumper& j = AddJumper(5, 5);
    j.AppendActivity(new Dax::CJumpActivity(&j, Position(5, 5), Position(8, 5)));
    j.Update(0.f);
    FlyUntilLanding(j, 200);
    EXPECT_FALSE(j.HasOtherShow("other/7"));
    EXPECT_FALSE(j.HasOtherShow("other/8"));
    EXPECT_EQ(Sounds(), std::vector<std::string>{Sound(8)});
}

TEST_F(JumpTest, TheHerosJumpMarksItsTargetAndRefusesCancellation) {
    Place(10, 10);
    m_hero->AppendActivity(new Dax::CRoleJumpActiviy(m_hero, Position(10, 10), Position(14, 10)));
    // The refusal holds from the moment the jump is queued, before its first step.
    EXPECT_FALSE(m_hero->IsCanDoNewActivity());
    Frames(1, 0.f);
    EXPECT_EQ(m_scenes->GetOtherShowCount(), 1u) << "the landing mark";
    m_hero->CancelAllActivity();
    Frames(3);
    ASSERT_EQ(HeadType(), Dax::EActivity_RoleJump) << "the hero's jump ignores a cancel";
    // A second jump marks its own target in place of the first mark.
    static_cast<Dax::CJumpActivity*>(m_hero->GetCurActivity())->SetSecondJump(Position(18, 10));
    // Starts the second jump without flying any of it; the count of 1 that follows means the old
    // mark was taken away as the new one was set.
    Frames(1, 0.f);
    EXPECT_EQ(m_scenes->GetOtherShowCount(), 1u);
    FlyUntilLanding(*m_hero, 200);
    // Without a figure the landing has played at once; the end snaps the hero onto its tile.
    Frames(1);
    EXPECT_EQ(m_hero->GetCurActivity(), nullptr);
    EXPECT_EQ(Position(m_hero->GetTileX(), m_hero->GetTileY()), Position(18, 10));
    EXPECT_EQ(m_hero->GetReferMove(), 0);
}

}  // namespace
