// The drag carrier: start, the image made on the first move, end.

#include "UiFixture.h"

#include "Engine/Sprite.h"

using Dax::CDrag;
using Dax::DragParam;

namespace {

DragParam* Record(const char* image)
{
    DragParam* p = new DragParam();
    p->kind = "packUI";
    p->image = image;
    return p;
}

} // namespace

using DragTest = UiTest;

TEST_F(DragTest, StartMoveEnd)
{
    makeDrag();
    EXPECT_EQ(CDrag::Instance(), m_drag.get());
    ASSERT_TRUE(m_drag->Start(Record("icon.png")));
    EXPECT_TRUE(m_drag->IsDraging());
    EXPECT_EQ(m_drag->GetDragImage(), nullptr) << "nothing is shown at the press";

    TouchAt t(100, 200);
    t.moveTo(120, 210);
    m_drag->ccTouchMoved(t.get(), nullptr);
    engine::Sprite* image = m_drag->GetDragImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getParent(), m_scene);
    EXPECT_EQ(image->getZOrder(), 10000);
    EXPECT_FLOAT_EQ(image->getScale(), 1.5f);
    EXPECT_EQ(image->getPosition(), engine::Vec2(120, 210));
    EXPECT_EQ(image->getFrameName(), "icon.png");

    t.moveTo(300, 50);
    m_drag->ccTouchMoved(t.get(), nullptr);
    EXPECT_EQ(m_drag->GetDragImage(), image);
    EXPECT_EQ(image->getPosition(), engine::Vec2(300, 50));

    m_drag->End();
    EXPECT_FALSE(m_drag->IsDraging());
    EXPECT_EQ(m_drag->GetDragImage(), nullptr);
    EXPECT_EQ(m_scene->getChildrenCount(), 0u);
    m_drag->End(); // nothing to end
    EXPECT_EQ(assertBoxes(), 0u);
}

TEST_F(DragTest, FaultsAreReportedAndTheDragGoesOn)
{
    makeDrag();
    EXPECT_FALSE(m_drag->Start(Record("")));
    EXPECT_TRUE(m_drag->IsDraging()) << "the record stays held";
    EXPECT_EQ(assertBoxes(), 1u);
    TouchAt t(10, 10);
    m_drag->ccTouchMoved(t.get(), nullptr);
    EXPECT_EQ(m_drag->GetDragImage(), nullptr);
    EXPECT_EQ(assertBoxes(), 2u) << "missing frame";
    t.moveTo(20, 20);
    m_drag->ccTouchMoved(t.get(), nullptr);
    EXPECT_EQ(assertBoxes(), 3u) << "each move tries, and reports, again";
    m_drag->End();

    // A frame that is missing at the first move shows once it exists.
    ASSERT_TRUE(m_drag->Start(Record("late.png")));
    m_drag->ccTouchMoved(t.get(), nullptr);
    EXPECT_EQ(m_drag->GetDragImage(), nullptr);
    EXPECT_EQ(assertBoxes(), 4u);
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFrame(frames->spriteFrameByName("icon.png"), "late.png");
    t.moveTo(30, 30);
    m_drag->ccTouchMoved(t.get(), nullptr);
    ASSERT_NE(m_drag->GetDragImage(), nullptr);
    EXPECT_EQ(m_drag->GetDragImage()->getFrameName(), "late.png");
    EXPECT_EQ(assertBoxes(), 4u);
    m_drag->End();

    EXPECT_FALSE(m_drag->Start(nullptr));
    EXPECT_FALSE(m_drag->IsDraging());

    // A drag started while an image is still shown drops the old image.
    ASSERT_TRUE(m_drag->Start(Record("icon.png")));
    m_drag->ccTouchMoved(t.get(), nullptr);
    ASSERT_NE(m_drag->GetDragImage(), nullptr);
    size_t boxes = assertBoxes();
    EXPECT_TRUE(m_drag->Start(Record("bg.png")));
    EXPECT_EQ(assertBoxes(), boxes + 1);
    EXPECT_EQ(m_drag->GetDragImage(), nullptr);
    EXPECT_EQ(m_drag->GetDragParam()->image, "bg.png");
    EXPECT_EQ(m_scene->getChildrenCount(), 0u);
    m_drag->End();

    // Without a running scene nothing starts, and the record handed over is freed.
    engine::Director::destroyInstance();
    boxes = assertBoxes();
    EXPECT_FALSE(m_drag->Start(Record("icon.png")));
    EXPECT_FALSE(m_drag->IsDraging());
    EXPECT_EQ(assertBoxes(), boxes + 1);

    // A second carrier is reported and becomes the instance.
    CDrag* second = new CDrag();
    EXPECT_EQ(CDrag::Instance(), second);
    second->release();
    EXPECT_EQ(CDrag::GetInstance(), nullptr);
}
