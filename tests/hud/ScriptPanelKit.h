#pragma once
// The script panel in the running client: the world of HudFixture with the dev server's
// panel script and gift-box layout in the package, and a finger through the game world.

#include <gtest/gtest.h>

#include "Engine/Director.h"
#include "Engine/TouchDispatcher.h"
#include "HudFixture.h"
#include "devserver/ScriptPlay.h"

namespace hudtest {

class ScriptPanelTest : public HudTest {
protected:
    void WriteAssets() override { ASSERT_TRUE(devserver::ScriptPlay::WriteContent(m_assets)); }

    // A finger down and up on the middle of the widget, through the game world.
    void Tap(Dax::CWidget* widget)
    {
        ASSERT_NE(widget, nullptr);
        const engine::Size& size = widget->getContentSize();
        const engine::Vec2 at = widget->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        engine::Touch* touch = new engine::Touch(1);
        touch->startAt(engine::Director::getInstance()->convertToUI(at));
        if (m_world->ccTouchBegan(touch, nullptr))
            m_world->ccTouchEnded(touch, nullptr);
        touch->release();
    }
};

}  // namespace hudtest
