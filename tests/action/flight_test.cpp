// A projectile's flight: each frame it covers the distance left over the time
// left and so lands on the aim point when its time runs out; it turns towards
// the aim point; the fixed-aim skill flies its full time; its end posts 198,
// which removes it by its serial.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "ActionKit.h"
#include "Activity/BulletActivity.h"
#include "Eneity/Bullet.h"
#include "Message/MsgIds.h"
#include "PostedMessages.h"
#include "SDK/Animation/AniAutoReleaseMgr.h"
#include "SDK/Animation/AnimationCreator.h"
#include "Utility/CProducerAndConsumer.h"
#include "Utility/SendMsg.h"
#include "World/CLoadResData.h"
#include "World/CLoadResource.h"
#include "anim/AnimWriter.h"

namespace {

using Dax::CBullet;
using Dax::CBulletActivity;

const unsigned long long kTarget = 42;
// 60 pixels high: within 30 pixels of the aim point counts as a hit.
const char* const kMissile = "animation/effect/ui/lk/";
// The target stands on tile (10, 10): pixel (263, 263), the middle of its 80-pixel figure 40 higher.
const float kAimX = 263.f, kAimY = 223.f;

class FlightTest : public actiontest::ActionTest {
protected:
    void SetUp() override {
        ActionTest::SetUp();
        ASSERT_TRUE(animw::WriteAnimFixtureSet(m_root, "7"));
        m_formats.reset(new CAniFormatMananger());
        m_loader.reset(new Dax::CLoadResource());
        m_loader->InitWithVersion("7");
        m_keep.reset(new Dax::CAniAutoReleaseMgr());
        Dax::SetMainMessageQueue(&m_queue);
        m_target = new entitytest::TestEntity(kTarget);
        m_target->CreateShowObject();
        m_target->SetTile(10, 10, true);
        ASSERT_TRUE(m_registry->AddEntity(m_target));
    }
    void TearDown() override {
        m_registry.reset();
        CAnimationShow::RemoveBatch();
        Dax::SetMainMessageQueue(nullptr);
        entitytest::DrainPosted(m_queue);
        delete Dax::CLoadResData::GetInstance();
        engine::Director::getInstance()->frame(0.f);
        m_keep.reset();
        m_loader.reset();
        engine::PoolManager::getInstance()->drain();
        m_formats.reset();
        ActionTest::TearDown();
    }

    CBullet* Launch(float x, float y, float time, int skill = 0) {
        CBullet* bullet = new CBullet(kTarget);
        bullet->SetShowResPath(kMissile);
        bullet->SetActionID(57);
        bullet->SetTime(time);
        bullet->SetSkillID(skill);
        bullet->SetTile(static_cast<unsigned short>(x / 25.f), static_cast<unsigned short>(y / 25.f), false);
        bullet->SetPixel(x, y);
        EXPECT_TRUE(m_registry->AddTempEntity(bullet));
        bullet->GetActivityMgr().InsertActivity(new CBulletActivity(bullet, kTarget));
        return bullet;
    }
    // Frames until a 198 is posted; the frames taken, or -1.
    int FlyOut(float dt, int most) {
        for (int i = 1; i <= most; ++i) {
            m_registry->Update(dt);
            for (const entitytest::Posted& p : entitytest::DrainPosted(m_queue)) m_posted.push_back(p);
            for (const entitytest::Posted& p : m_posted)
                if (p.id == MsgId::kDeleteBullet) return i;
        }
        return -1;
    }
    static float Rotation(CBullet* b) { return b->GetShowObject() ? b->GetShowObject()->getRotation() : -1.f; }

    std::unique_ptr<CAniFormatMananger> m_formats;
    std::unique_ptr<Dax::CLoadResource> m_loader;
    std::unique_ptr<Dax::CAniAutoReleaseMgr> m_keep;
    CProducerAndConsumer m_queue;
    std::vector<entitytest::Posted> m_posted;
    entitytest::TestEntity* m_target = nullptr;
};

TEST_F(FlightTest, HalfASecondOver200PixelsLandsOnTheAimPoint) {
    CBullet* bullet = Launch(kAimX - 200.f, kAimY, 0.5f);
    m_registry->Update(0.125f);  // the start
    EXPECT_FLOAT_EQ(bullet->GetPixelX(), kAimX - 200.f);
    // 0.375 s left: a third of the way a frame, and the time runs out on the aim point.
    const float expected[] = {kAimX - 200.f * 2 / 3, kAimX - 200.f / 3};
    for (float x : expected) {
        m_registry->Update(0.125f);
        EXPECT_NEAR(bullet->GetPixelX(), x, 0.01f);
        EXPECT_NEAR(bullet->GetPixelY(), kAimY, 0.01f);
        EXPECT_EQ(Rotation(bullet), 90.f);
    }
    EXPECT_EQ(bullet->GetTileX(), static_cast<int>((kAimX - 200.f / 3) / 25.f));
    m_registry->Update(0.125f);
    EXPECT_NEAR(bullet->GetPixelX(), kAimX, 0.01f);
    EXPECT_NEAR(bullet->GetPixelY(), kAimY, 0.01f);
    EXPECT_EQ(FlyOut(0.125f, 10), 1) << "the time has run out";
    EXPECT_FALSE(bullet->IsInMap());
}

TEST_F(FlightTest, ItTurnsTowardsTheAimPoint) {
    struct Case {
        const char* what;
        float dx, dy;  // from the aim point to the launch point
        float rotation;
        PathSeek::EDirection facing;
    } cases[] = {
        {"up and to the right, dx = -dy", -100.f, 100.f, 45.f, PathSeek::EDirection_UpRight},
        {"straight down 100 pixels", 0.f, -100.f, 179.f, PathSeek::EDirection_Down},
        {"to the left", 150.f, 0.f, 270.f, PathSeek::EDirection_Left},
    };
    for (const Case& c : cases) {
        CBullet* bullet = Launch(kAimX + c.dx, kAimY + c.dy, 1.f);
        m_registry->Update(0.1f);
        m_registry->Update(0.1f);
        EXPECT_EQ(Rotation(bullet), c.rotation) << c.what;
        EXPECT_EQ(bullet->GetDirection(), c.facing) << c.what;
        m_registry->DeleteTempEntity(bullet);
    }
}

TEST_F(FlightTest, TheFixedAimSkillFliesItsFullTime) {
    struct Case {
        int skill;
        int frames;  // until 198
    } cases[] = {{0, 2}, {10012, 5}};
    for (const Case& c : cases) {
        m_posted.clear();
        // Already within half its height of the aim point.
        Launch(kAimX - 10.f, kAimY, 0.5f, c.skill);
        EXPECT_EQ(FlyOut(0.125f, 20), c.frames) << c.skill;
        EXPECT_EQ(m_registry->GetTempEntities().size(), 1u);
        for (const entitytest::Posted& p : m_posted)
            CBulletActivity::OnDeleteBulletMsg(p.payload.data(), static_cast<unsigned int>(p.payload.size()));
        EXPECT_TRUE(m_registry->GetTempEntities().empty()) << "198 deletes it by its serial";
    }
}

TEST_F(FlightTest, ATargetThatLeavesLeavesTheCourseAsItWas) {
    CBullet* bullet = Launch(kAimX - 100.f, kAimY, 1.f);
    m_registry->Update(0.1f);
    m_registry->Update(0.1f);
    m_registry->DeleteEntity(kTarget);
    const int frames = FlyOut(0.1f, 20);
    EXPECT_GE(frames, 5);
    EXPECT_LE(frames, 9);
    EXPECT_NEAR(bullet->GetPixelY(), kAimY, 0.01f);
    EXPECT_GT(bullet->GetPixelX(), kAimX - 30.f);
}

}  // namespace

namespace {

// A frame that leaves a sliver of flight time flings the projectile far past its aim point
// (the step is the distance over the time left); its tile stays on the last tile a map can
// name instead of wrapping round.
TEST_F(FlightTest, AnOvershootPastTheLastTileStaysOnTheLastTile) {
    CBullet* bullet = Launch(kAimX - 200.f, kAimY, 0.5f);
    m_registry->Update(0.1f);  // the start
    m_registry->Update(0.49999f);
    ASSERT_GT(bullet->GetPixelX(), 65536.f * 25.f) << "the overshoot this case needs";
    EXPECT_EQ(bullet->GetTileX(), 65535);
    EXPECT_EQ(bullet->GetTileY(), static_cast<int>(kAimY / 25.f));
}

}  // namespace
