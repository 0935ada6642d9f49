// Projectiles: the aim angle, the show built towards the target, the flight,
// and the removal by the serial that message 198 carries, which must find
// nothing once its registry is gone.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "Activity/BulletActivity.h"
#include "EntityFixture.h"
#include "EntityKit.h"
#include "Eneity/Bullet.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Message/MsgIds.h"
#include "SDK/Animation/AniAutoReleaseMgr.h"
#include "SDK/Animation/AnimationCreator.h"
#include "Engine/Sprite.h"
#include "Engine/Texture.h"
#include "SDK/Animation/NewAnimation.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "ShowObject/OneAnimationShow.h"
#include "PostedMessages.h"
#include "Utility/CProducerAndConsumer.h"
#include "Utility/SendMsg.h"
#include "World/CLoadResData.h"
#include "World/CLoadResource.h"
#include "World/GameMap.h"
#include "anim/AnimWriter.h"

namespace {

using Dax::CBullet;
using Dax::CBulletActivity;
using Dax::CEntityManager;
using entitytest::TestEntity;

const char* const kMissile = "animation/effect/ui/lk/";
// Projectile and target share this one id, so a projectile finds whatever AddTarget put in the
// registry. A test that adds the target again in the same registry deletes the old one first.
const unsigned long long kTargetId = 42;

using entitytest::Posted;

// Runs projectiles against a real map, animation loader and registry, with a private message queue
// in place of the game's. Launch and Fly drive a flight, Drain and Deliver198 play the receiving
// side, so a test decides when a posted removal takes effect.
class BulletTest : public entitytest::EntityTest {
protected:
    // The animation files are written under the same version string that the loader is initialised
    // with below, and both they and the map file must be on disk before anything loads them.
    void SetUp() override {
        EntityTest::SetUp();
        ASSERT_TRUE(animw::WriteAnimFixtureSet(m_root, "7"));
        mapw::MapEntry entry;
        entry.id = 1001;
        // 20 by 20 tiles; at 25 pixels a tile that is 500 by 500 pixels, which holds every
        // position the tests use.
        entry.grid = entitytest::Grid(std::vector<std::string>(20, std::string(20, '.')));
        mapw::MapSetWriter maps;
        maps.Add(entry);
        WriteMaps(maps);
        m_map.reset(new Dax::GameMap());
        m_map->LoadMap(1001);
        m_formats.reset(new CAniFormatMananger());
        m_loader.reset(new Dax::CLoadResource());
        m_loader->InitWithVersion("7");
        m_keep.reset(new Dax::CAniAutoReleaseMgr());
        // The shadow frame, so that a projectile's show has a shadow to hide.
        engine::Texture* texture = engine::Texture::create(64, 32, engine::PixelFormat::RGBA4444);
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::create(texture, engine::Rect(0, 0, 64, 32)), "currency_shadow.png");
        // From here on posted messages land in m_queue, where Drain can read them.
        Dax::SetMainMessageQueue(&m_queue);
        m_registry.reset(new CEntityManager());
    }
    // The order matters. The registry goes first, while the map, the loader and the queue its
    // projectiles may use still exist; the queue is unhooked next, and the format manager and map
    // go last.
    void TearDown() override {
        m_registry.reset();
        CAnimationShow::RemoveBatch();
        Dax::SetMainMessageQueue(nullptr);
        // The result is dropped on purpose: this just empties the queue of what the test left
        // behind.
        Drain();
        // No member of the fixture owns this singleton, so it is deleted by hand.
        delete Dax::CLoadResData::GetInstance();
        engine::Director::getInstance()->frame(0.f);
        m_keep.reset();
        m_loader.reset();
        // Autoreleased objects are let go here, while the animation formats still exist.
        engine::PoolManager::getInstance()->drain();
        m_formats.reset();
        m_map.reset();
        EntityTest::TearDown();
    }

    std::vector<Posted> Drain() { return entitytest::DrainPosted(m_queue); }

    // The game world's part: every 198 posted so far goes to the handler.
    int Deliver198(const std::vector<Posted>& posted) {
        // Counts the messages handed over, not the projectiles removed, so a 198 that matches
        // nothing still adds one.
        int n = 0;
        for (const Posted& m : posted) {
            if (m.id != MsgId::kDeleteBullet) continue;
            CBulletActivity::OnDeleteBulletMsg(m.payload.data(), static_cast<unsigned int>(m.payload.size()));
            ++n;
        }
        return n;
    }

    // A target standing on a tile (its pixel is the tile centre; its show is 40 x 80).
    TestEntity* AddTarget(int tx, int ty) {
        TestEntity* target = new TestEntity(kTargetId);
        // Tile 10 spans pixels 250 to 275, so its centre is the 263 that the tests calculate with.
        target->SetTile(static_cast<unsigned short>(tx), static_cast<unsigned short>(ty), true);
        EXPECT_TRUE(m_registry->AddEntity(target));
        return target;
    }

    // A projectile placed at a map pixel, put on the map as the fight action does.
    CBullet* Launch(float x, float y, float time = 1.f, const char* path = kMissile) {
        // The caller must have added the target already if it wants a show: the tests look at the
        // show right after Launch, before any Update. Path, action, time, effect and position are
        // therefore all set before the projectile enters the registry.
        CBullet* bullet = new CBullet(kTargetId);
        bullet->SetShowResPath(path);
        bullet->SetActionID(57);
        bullet->SetTime(time);
        Dax::SEffectInfo effect;
        effect.Blend = 1;
        effect.Scale = 1.5f;
        bullet->SetEffect(effect);
        // The cast cuts off the fraction: x = 163 gives 6.52, so tile 6. SetPixel comes after it
        // so that the flight starts from the exact pixel and not from a position derived from the
        // tile.
        bullet->SetTile(static_cast<unsigned short>(x / 25.f), static_cast<unsigned short>(y / 25.f), false);
        bullet->SetPixel(x, y);
        EXPECT_TRUE(m_registry->AddTempEntity(bullet));
        // The activity carries the flight and posts the 198 at its end. It goes in after
        // AddTempEntity, when the projectile is already listed in the registry.
        bullet->GetActivityMgr().InsertActivity(new CBulletActivity(bullet, kTargetId));
        return bullet;
    }

    // Frames of dt until a 198 has been posted, at most maxFrames.
    int Fly(float dt, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            m_registry->Update(dt);
            for (const Posted& m : Drain()) m_posted.push_back(m);
            for (const Posted& m : m_posted)
                if (m.id == MsgId::kDeleteBullet) return i + 1;
        }
        return maxFrames;
    }

    std::unique_ptr<Dax::GameMap> m_map;
    std::unique_ptr<CAniFormatMananger> m_formats;
    std::unique_ptr<Dax::CLoadResource> m_loader;
    std::unique_ptr<Dax::CAniAutoReleaseMgr> m_keep;
    std::unique_ptr<CEntityManager> m_registry;
    // Members are destroyed in reverse order, which would take the queue away before the registry.
    // TearDown avoids that by resetting the registry and unhooking the queue itself.
    CProducerAndConsumer m_queue;
    // Everything Fly has drained, kept until a test clears it.
    std::vector<Posted> m_posted;
};

// Degrees run clockwise with y growing downwards, so (10, 0) is 90 and (-10, 0) is 270. The nudge
// shows on the vertical alone: straight up gives 359 and straight down 179, while the diagonals
// come out exact. A zero offset gives 0.
TEST(BulletAngle, ClockwiseFromStraightUpWithTheVerticalNudge) {
    struct Case {
        float dx, dy;
        int angle;
    } cases[] = {
        {10, 0, 90},    {-10, 0, 270}, {0, -10, 359}, {0, 10, 179}, {0, 0, 0},
        {10, -10, 45},  {-10, -10, 315}, {-10, 10, 225}, {10, 10, 135},
    };
    for (const Case& c : cases) EXPECT_EQ(CBullet::AimAngle(c.dx, c.dy), c.angle) << c.dx << "," << c.dy;
}

TEST(BulletClass, IsAMoverNeverBuiltFromATemplate) {
    CBullet bullet(kTargetId);
    EXPECT_EQ(bullet.ClassType(), 6);
    EXPECT_TRUE(bullet.Isa(Dax::ECT_MOVER));
    EXPECT_TRUE(bullet.Isa(Dax::ECT_DEFFENDER));
    EXPECT_TRUE(bullet.Isa(Dax::ECT_ENTITY));
    EXPECT_FALSE(bullet.Isa(Dax::ECT_ATTACHER));
    // Both template paths refuse, so a projectile gets its data from the constructor and the
    // setters, as in Launch.
    EXPECT_FALSE(bullet.InitInstance(nullptr));
    Dax::CDataParse empty;
    EXPECT_FALSE(bullet.InitTemplate(empty));
    EXPECT_EQ(bullet.GetTargetID(), kTargetId);
    EXPECT_EQ(bullet.GetTime(), 0.f);
    EXPECT_EQ(bullet.GetSkillID(), 0);
}

TEST_F(BulletTest, TheShowFacesTheMiddleOfTheTargetsFigure) {
    // The target's pixel is (263, 263) and the middle of its figure 40 higher: (263, 223).
    struct Case {
        float x, y;
        int rotation;
        PathSeek::EDirection direction;
    } cases[] = {
        {213, 223, 90, PathSeek::EDirection_Right},
        {313, 223, 270, PathSeek::EDirection_Left},
        {263, 233, 359, PathSeek::EDirection_Up},
        {263, 213, 179, PathSeek::EDirection_Down},
    };
    AddTarget(10, 10);
    // The first start lies 50 pixels left of the aim point: offset (50, 0), angle 90, facing
    // right. The third lies 10 below it: offset (0, -10), angle 359, which must still count as up.
    for (const Case& c : cases) {
        CBullet* bullet = Launch(c.x, c.y);
        COneAnimationShow* show = dynamic_cast<COneAnimationShow*>(bullet->GetShowObject());
        ASSERT_NE(show, nullptr) << c.rotation;
        EXPECT_EQ(show->getRotation(), static_cast<float>(c.rotation));
        EXPECT_EQ(bullet->GetDirection(), c.direction) << c.rotation;
        EXPECT_EQ(show->getScale(), 1.5f);
        ASSERT_NE(show->GetAnimation(), nullptr);
        EXPECT_EQ(show->GetAnimation()->GetCurAniId(), 57);
        EXPECT_EQ(show->GetAnimation()->getBlendFunc(), engine::BlendFunc(0x307, 1));
        // SetUp registered the shadow frame, so a shadow exists and its being hidden can be
        // checked.
        ASSERT_NE(show->GetShadow(), nullptr);
        EXPECT_FALSE(show->GetShadow()->isVisible());
        // Removed directly by pointer, as these projectiles are never flown.
        m_registry->DeleteTempEntity(bullet);
    }
}

// The flight must not depend on the show. With 0.5 seconds in frames of 0.1 it ends well inside
// the ten frames allowed, whichever part is absent.
TEST_F(BulletTest, WithoutTargetPathOrAnimationThereIsNoShowAndStill198RemovesIt) {
    struct Case {
        bool target;
        const char* path;
    } cases[] = {{false, kMissile}, {true, ""}, {true, "animation/none/"}};
    for (const Case& c : cases) {
        if (c.target) AddTarget(10, 10);
        CBullet* bullet = Launch(100, 100, 0.5f, c.path);
        EXPECT_EQ(bullet->GetShowObject(), nullptr) << c.path;
        EXPECT_TRUE(bullet->IsInMap());
        m_posted.clear();
        EXPECT_LE(Fly(0.1f, 20), 10) << "the flight ends by itself: " << c.path;
        // Removal has two stages: at the end of the flight the projectile leaves the map, but the
        // registry keeps the object until the message is handled.
        EXPECT_FALSE(bullet->IsInMap());
        ASSERT_EQ(m_registry->GetTempEntities().size(), 1u) << "kept until 198 is handled";
        EXPECT_EQ(Deliver198(m_posted), 1);
        EXPECT_TRUE(m_registry->GetTempEntities().empty()) << c.path;
        m_registry->DeleteEntity(kTargetId);
    }
}

TEST_F(BulletTest, FliesToAStandingTargetAndArrivesWithItsTime) {
    AddTarget(10, 10);
    // 100 pixels left of the aim point (263, 223).
    CBullet* bullet = Launch(163, 223, 1.f);
    m_registry->Update(0.1f);  // starts the flight
    for (int i = 0; i < 5; ++i) m_registry->Update(0.1f);
    // Each frame covers the distance left over the time left: 1/9, then 1/8 of the rest...
    // so after five frames 4/9 of the way is left, and the last frame lands on the aim point.
    EXPECT_NEAR(bullet->GetPixelX(), 263.f - 400.f / 9.f, 0.01f);
    EXPECT_NEAR(bullet->GetPixelY(), 223.f, 0.01f);
    // The pixel is about 218.56, and both that and 218 fall in tile 8.
    EXPECT_EQ(bullet->GetTileX(), 218 / 25);
    ASSERT_NE(bullet->GetShowObject(), nullptr);
    EXPECT_EQ(bullet->GetShowObject()->getRotation(), 90.f);
    m_posted.clear();
    const int frames = Fly(0.1f, 20);
    // About four frames are left after the five above; the range leaves room for rounding in the
    // summed frame times.
    EXPECT_GE(frames, 3);
    EXPECT_LE(frames, 6);
    EXPECT_EQ(Deliver198(m_posted), 1);
    EXPECT_TRUE(m_registry->GetTempEntities().empty());
}

TEST_F(BulletTest, FollowsAMovingTargetExceptForTheFixedAimSkill) {
    TestEntity* target = AddTarget(10, 10);
    CBullet* homing = Launch(163, 223, 1.f);
    CBullet* fixed = Launch(163, 223, 1.f);
    // Set after Launch has inserted the activity, so the skill has to be looked at during the
    // flight and not when the activity is built.
    fixed->SetSkillID(10012);
    m_registry->Update(0.1f);
    target->SetTile(10, 14, true);  // 100 pixels further down the map
    for (int i = 0; i < 3; ++i) m_registry->Update(0.1f);
    // Three moving frames cover 3/9 of the way, so the homing one should be about 33 pixels down;
    // 10 is a loose lower bound.
    EXPECT_GT(homing->GetPixelY(), 223.f + 10.f);
    EXPECT_NEAR(fixed->GetPixelY(), 223.f, 0.01f);
}

TEST_F(BulletTest, A198AfterAMapChangeFindsNothing) {
    AddTarget(10, 10);
    Launch(100, 100, 0.2f);
    m_posted.clear();
    Fly(0.1f, 10);
    std::vector<Posted> stale = m_posted;
    ASSERT_EQ(stale.size(), 1u);
    // The map changes before the message is handled: the old registry goes with its projectile.
    m_registry.reset();
    m_registry.reset(new CEntityManager());
    AddTarget(3, 3);
    // The first projectile of the new registry. If serials started over with each registry, it
    // could carry the number in the stale message and be removed by it.
    CBullet* fresh = Launch(10, 10, 5.f);
    ASSERT_NE(m_registry->GetTempSerial(fresh), 0u);
    EXPECT_EQ(Deliver198(stale), 1);
    ASSERT_EQ(m_registry->GetTempEntities().size(), 1u);
    EXPECT_EQ(m_registry->GetTempEntities()[0], fresh);
    EXPECT_TRUE(fresh->IsInMap());
}

TEST_F(BulletTest, ShortZeroAndUnknownSerialsChangeNothing) {
    CBullet* bullet = new CBullet(kTargetId);
    ASSERT_TRUE(m_registry->AddTempEntity(bullet));
    const uint32_t serial = m_registry->GetTempSerial(bullet);
    ASSERT_NE(serial, 0u);
    // No bytes, fewer than a serial needs, and a complete serial of zero. An empty vector may give
    // a null data pointer, so the length has to be checked before reading.
    struct Case {
        std::vector<char> payload;
    } cases[] = {{{}}, {{0, 0, 0}}, {{0, 0, 0, 0}}};
    for (const Case& c : cases)
        CBulletActivity::OnDeleteBulletMsg(c.payload.data(), static_cast<unsigned int>(c.payload.size()));
    Dax::CDataBuff other;
    other.PushInt(static_cast<int>(serial + 1000));
    CBulletActivity::OnDeleteBulletMsg(other.GetData(), static_cast<unsigned int>(other.GetLength()));
    ASSERT_EQ(m_registry->GetTempEntities().size(), 1u);
    Dax::CDataBuff own;
    // The real serial does remove the projectile, which shows that the payloads above were refused
    // for their content and not because the handler does nothing.
    own.PushInt(static_cast<int>(serial));
    CBulletActivity::OnDeleteBulletMsg(own.GetData(), static_cast<unsigned int>(own.GetLength()));
    EXPECT_TRUE(m_registry->GetTempEntities().empty());
}

TEST_F(BulletTest, TemporarySerialsAreDistinctAndAPointerIsAddedOnce) {
    // Both have entity id 0, so the registry must tell temporary entities apart by pointer and
    // serial.
    TestEntity* a = new TestEntity(0);
    TestEntity* b = new TestEntity(0);
    ASSERT_TRUE(m_registry->AddTempEntity(a));
    ASSERT_TRUE(m_registry->AddTempEntity(b));
    EXPECT_FALSE(m_registry->AddTempEntity(a)) << "a second entry would delete it twice";
    EXPECT_EQ(m_registry->GetTempEntities().size(), 2u);
    const uint32_t sa = m_registry->GetTempSerial(a);
    const uint32_t sb = m_registry->GetTempSerial(b);
    EXPECT_NE(sa, 0u);
    EXPECT_NE(sb, 0u);
    EXPECT_NE(sa, sb);
    m_registry->DeleteTempEntity(a);
    EXPECT_EQ(m_registry->GetTempSerial(b), sb);
    m_registry->DeleteTempEntity(sa);  // already gone
    EXPECT_EQ(m_registry->GetTempEntities().size(), 1u);
    // Asked for during the registry's update, the deletion waits for the pass to end.
    b->onUpdate = [this, sb]() { m_registry->DeleteTempEntity(sb); };
    m_registry->Update(0.f);
    EXPECT_TRUE(m_registry->GetTempEntities().empty());
    // Zero is the answer for a pointer no longer listed. The pointer serves as a lookup key here
    // and must not be dereferenced.
    EXPECT_EQ(m_registry->GetTempSerial(b), 0u);
}

}  // namespace
