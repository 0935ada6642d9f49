#pragma once
// Display-object tests: the animation fixture plus the scene manager with its
// layers and the shadow frame "currency_shadow.png" in the sprite-frame cache.

#include "AnimFixture.h"
#include "Engine/Action.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteBatch.h"
#include "Engine/SpriteFrameCache.h"
#include "SDK/Animation/NewAnimation.h"
#include "ShowObject/COtherShow.h"
#include "ShowObject/SceneMgr.h"
#include "ShowObject/ShowObject.h"

class ShowTest : public AnimTest {
protected:
    void SetUp() override
    {
        AnimTest::SetUp();
        m_sceneMgr.reset(new Dax::CSceneMgr());
        ASSERT_TRUE(m_sceneMgr->Init());
        engine::Texture* texture = engine::Texture::create(64, 32, engine::PixelFormat::RGBA4444);
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::create(texture, engine::Rect(0, 0, 64, 32)), "currency_shadow.png");
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::create(texture, engine::Rect(0, 0, 50, 40)), "still_50x40.png");
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::create(texture, engine::Rect(0, 0, 10, 10)), "still_10.png");
    }
    void TearDown() override
    {
        CAnimationShow::RemoveBatch();
        m_sceneMgr.reset();
        AnimTest::TearDown();
    }
    // A show around a plain node, with an optional action.
    static COtherShow* plainShow(engine::Action* action = nullptr)
    {
        COtherShow* show = COtherShow::create(engine::Node::create());
        if (action)
            show->RunAction(action);
        return show;
    }
    std::unique_ptr<Dax::CSceneMgr> m_sceneMgr;
};
