// The sweep behind the grid's cool-down mask: a progress timer's percentage moved from
// one value to another over a duration, stepped by the director's frames.
#include "../engine/EngineFixture.h"

#include "Engine/Node.h"
#include "Engine/ProgressFromTo.h"
#include "Engine/ProgressTimer.h"
#include "Engine/Scene.h"
#include "Engine/Sprite.h"

namespace {

class GridProgressTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        scene = runScene();
        timer = engine::ProgressTimer::create(engine::createAutoreleased<engine::Sprite>());
        ASSERT_NE(timer, nullptr);
        scene->addChild(timer);
    }

    engine::Scene* scene = nullptr;
    engine::ProgressTimer* timer = nullptr;
};

TEST_F(GridProgressTest, ThePercentageMovesLinearlyAndEndsOnTheTarget)
{
    struct Case {
        float duration, from, to;
        std::vector<float> steps;     // frame times
        std::vector<float> expected;  // percentage after each
    };
    const Case cases[] = {
        {2.f, 100.f, 0.f, {0.5f, 0.5f, 0.5f, 0.5f}, {75.f, 50.f, 25.f, 0.f}},
        {1.f, 20.f, 80.f, {0.25f, 0.5f, 0.25f}, {35.f, 65.f, 80.f}},
        // A frame past the end lands exactly on the target.
        {0.3f, 100.f, 0.f, {0.2f, 5.f}, {100.f * (1.f - 0.2f / 0.3f), 0.f}},
        // No duration: the first frame finishes it.
        {0.f, 100.f, 0.f, {0.01f}, {0.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.duration);
        timer->stopAllActions();
        timer->setPercentage(42.f);
        timer->runAction(engine::ProgressFromTo::create(c.duration, c.from, c.to));
        EXPECT_FLOAT_EQ(timer->getPercentage(), c.from) << "the start value shows at once";
        for (size_t i = 0; i < c.steps.size(); ++i) {
            frames(1, c.steps[i]);
            EXPECT_NEAR(timer->getPercentage(), c.expected[i], 1e-3) << i;
        }
        EXPECT_EQ(timer->numberOfRunningActions(), 0u);
    }
}

TEST_F(GridProgressTest, StoppingLeavesTheValueAndOtherNodesAreLeftAlone)
{
    timer->runAction(engine::ProgressFromTo::create(4.f, 100.f, 0.f));
    frames(1, 1.f);
    timer->stopAllActions();
    frames(3, 1.f);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 75.f);
    // Removing with clean-up stops it too, as the grid does before a new sweep.
    timer->retain();
    timer->runAction(engine::ProgressFromTo::create(1.f, 100.f, 0.f));
    timer->removeFromParentAndCleanup(true);
    frames(1, 0.5f);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 100.f);
    EXPECT_EQ(timer->numberOfRunningActions(), 0u);
    timer->release();

    // A plain node takes the action without harm.
    engine::Node* plain = engine::Node::create();
    scene->addChild(plain);
    plain->runAction(engine::ProgressFromTo::create(1.f, 0.f, 100.f));
    frames(2, 0.75f);
    EXPECT_EQ(plain->numberOfRunningActions(), 0u);
}

} // namespace
