// Attached shows: done-ness, actions, opacity and deletion.
#include <functional>

#include "ShowFixture.h"

namespace {
// Checks shows that wrap a sprite, an animation player or a sprite batch: when they report being
// done, how they pass their look on to the node, and what deletion does to the node and to
// handles. A show is created around its node, put into the scene and moved on with frames() until
// IsDone says so. Shows given to AddOtherShow are deleted by the scene manager, when removed by
// key or in its update once done. The others are deleted by the test itself.
class OtherShowTest : public ShowTest {};
} // namespace

TEST_F(OtherShowTest, NullNodesMakeNoShow)
{
    EXPECT_EQ(COtherShow::create(nullptr), nullptr);
    // The cast picks the overload that takes a player; the next line uses the one that takes a
    // folder.
    EXPECT_EQ(CAniOtherShow::create(static_cast<CNewAnimation*>(nullptr)), nullptr);
    EXPECT_EQ(CAniOtherShow::create(std::string("animation/none/")), nullptr);
    EXPECT_EQ(CBatchOtherShow::create(nullptr), nullptr);
}

TEST_F(OtherShowTest, ShowIsDoneWhenItsLastActionIs)
{
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName("still_10.png");
    COtherShow* show = COtherShow::create(sprite);
    // Only the node goes to the scene manager here, so the show remains the test's to delete.
    m_sceneMgr->AddChild(show->GetNode(), Dax::ELayer_Sprite, 0);
    EXPECT_FALSE(show->IsDone()) << "without an action it waits for its key";
    // A null action is ignored and does not count as one that has finished.
    show->RunAction(nullptr);
    EXPECT_FALSE(show->IsDone());
    show->RunAction(engine::FadeOut::create(0.5f));
    // A frame is 0.1 s, so 0.3 s of the 0.5 s fade have passed.
    frames(3);
    EXPECT_FALSE(show->IsDone());
    // A second action replaces the first, and every other action of the node stops.
    sprite->runAction(engine::MoveBy::create(9.f, engine::Vec2(5, 5)));
    show->RunAction(engine::Delay::create(1.f));
    // Both the fade and the 9-second move are gone; only the delay is left.
    EXPECT_EQ(sprite->numberOfRunningActions(), 1u);
    frames(3);
    EXPECT_FALSE(show->IsDone());
    // 3 + 8 frames make 1.1 s, just past the 1 s delay.
    frames(8);
    EXPECT_TRUE(show->IsDone());
    show->SetRotation(45.f);
    EXPECT_EQ(sprite->getRotation(), 45.f);
    show->SetOpacity(10);
    EXPECT_EQ(sprite->getOpacity(), 10);
    show->SetBlendFunc(engine::AdditiveBlend());
    EXPECT_EQ(sprite->getBlendFunc(), engine::AdditiveBlend());
    // Keeps the sprite alive, so its state can be looked at after the show is deleted.
    sprite->retain();
    delete show;
    EXPECT_EQ(sprite->getParent(), nullptr);
    // The show took the node off its parent and let go of it, leaving the test's reference alone.
    EXPECT_EQ(sprite->retainCount(), 1u);
    sprite->release();
}

TEST_F(OtherShowTest, AnimationShowIsDoneWithItsPassAndItsAction)
{
    // The walk has 9 ticks of 0.1 s, so one pass takes 9 frames. With a 2 s action the later end
    // decides: 20 frames. -1 means not done within the 40 frames the loop allows.
    struct Case {
        const char* name;
        int loops;
        float actionTime; // 0: no action
        int doneAfterFrames;
    } cases[] = {
        {"one pass", 1, 0.f, 9},
        {"longer action", 1, 2.f, 20},
        {"endless", -1, 0.f, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CAniOtherShow* show = CAniOtherShow::create(std::string("animation/test/walk/"));
        ASSERT_NE(show, nullptr);
        m_sceneMgr->AddOtherShow("fx", show, false, false);
        show->OnPlayAnimation(0, 0, c.loops, 0, 0.1f);
        if (c.actionTime > 0)
            show->RunAction(engine::MoveBy::create(c.actionTime, engine::Vec2(10, 0)));
        int frame = 0;
        while (!show->IsDone() && frame < 40) {
            frames(1);
            ++frame;
        }
        // A show that ran into the limit counts as -1, so the endless case compares like the
        // others.
        EXPECT_EQ(show->IsDone() ? frame : -1, c.doneAfterFrames);
        m_sceneMgr->RemoveOtherShow("fx");
    }
}

TEST_F(OtherShowTest, AnimationShowPassesLookToItsPlayer)
{
    CAniOtherShow* show = CAniOtherShow::create(std::string("animation/test/walk/"));
    ASSERT_NE(show, nullptr);
    // The show adds no node of its own: what hangs in the scene is the player.
    EXPECT_EQ(show->GetNode(), show->GetAnimation());
    show->SetOpacity(60);
    EXPECT_EQ(show->GetAnimation()->getOpacity(), 60);
    show->SetBlendFunc(engine::AdditiveBlend());
    EXPECT_EQ(show->GetAnimation()->getBlendFunc(), engine::AdditiveBlend());
    show->SetRotation(20.f);
    // Rotation goes to the player's root node, not to the player itself.
    EXPECT_EQ(show->GetAnimation()->GetRootNode()->getRotation(), 20.f);
    delete show;
}

TEST_F(OtherShowTest, BatchShowSetsEverySprite)
{
    // Serves only to supply the texture: a batch draws its children from a single one, so they all
    // use the same frame.
    engine::Sprite* any = engine::Sprite::createWithSpriteFrameName("still_10.png");
    engine::SpriteBatch* batch = engine::SpriteBatch::createWithTexture(any->getTexture());
    std::vector<engine::Sprite*> sprites;
    for (int i = 0; i < 3; ++i) {
        sprites.push_back(engine::Sprite::createWithSpriteFrameName("still_10.png"));
        batch->addChild(sprites.back());
    }
    CBatchOtherShow* show = CBatchOtherShow::create(batch);
    show->SetOpacity(100);
    for (engine::Sprite* s : sprites)
        EXPECT_EQ(s->getOpacity(), 100);
    delete show;
}

// A handle to a show reads null from the moment the show is deleted, whoever deletes
// it, and it may outlive the show and its owner.
TEST_F(OtherShowTest, HandlesEmptyWhenTheShowIsDeleted)
{
    // Each case takes the show away by another road, and the handles must read null after both.
    struct Case {
        const char* name;
        int loops;
        std::function<void(Dax::CSceneMgr&)> takeOff;
    } cases[] = {
        {"played to its end", 1,
         [this](Dax::CSceneMgr& scenes) {
             // 12 frames take the 9-tick pass past its end; the OnUpdate that follows is what
             // removes a finished show.
             frames(12);
             scenes.OnUpdate(0.1f);
         }},
        {"removed by its key", -1, [](Dax::CSceneMgr& scenes) { scenes.RemoveOtherShow("fx"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CAniOtherShow* show = CAniOtherShow::create(std::string("animation/test/walk/"));
        ASSERT_NE(show, nullptr);
        ShowHandle<CAniOtherShow> held = show;
        // A handle to the base type follows the same show as one to its own type.
        ShowHandle<COtherShow> base = show;
        // A copied handle must be emptied too, not just the one it was copied from.
        ShowHandle<CAniOtherShow> copy = held;
        m_sceneMgr->AddOtherShow("fx", show, false, false);
        show->OnPlayAnimation(0, 0, c.loops, 0, 0.1f);
        frames(1);
        EXPECT_EQ(held.get(), show);
        EXPECT_EQ(base.get(), show);
        c.takeOff(*m_sceneMgr);
        EXPECT_EQ(m_sceneMgr->GetOtherShowCount(), 0u);
        EXPECT_EQ(held.get(), nullptr);
        EXPECT_EQ(base.get(), nullptr);
        EXPECT_EQ(copy.get(), nullptr);
        EXPECT_FALSE(held);
    }
    // A handle set again follows the new show only; one reset lets go.
    CAniOtherShow* first = CAniOtherShow::create(std::string("animation/test/walk/"));
    CAniOtherShow* second = CAniOtherShow::create(std::string("animation/test/walk/"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ShowHandle<CAniOtherShow> held = first;
    held = second;
    // The handle has moved on to the second show, so deleting the first must not empty it.
    delete first;
    EXPECT_EQ(held.get(), second);
    held = nullptr;
    EXPECT_EQ(held.get(), nullptr);
    // Lives on the stack and outlasts the show, which is deleted on the next line.
    ShowHandle<CAniOtherShow> other = second;
    delete second;
    EXPECT_EQ(other.get(), nullptr);
}
