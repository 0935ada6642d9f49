// The widget base: tags, the hit test, the touch protocol, centring, child
// order and the hint effect.

#include "UiFixture.h"

#include "SDK/gui/CLinkText.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CTouchImage.h"
#include "SDK/gui/CWidget.h"

using Dax::CWidget;
using Dax::WidgetParam;

namespace {

// The size is in layout pixels, so retina halves it. The widget is autoreleased and lives until
// drain() unless a parent takes it. A record that leaves isEnable alone gives a disabled widget,
// which refuses touches, hence the default of true here.
CWidget* MakeWidget(float w, float h, bool enable = true)
{
    WidgetParam p;
    p.size = engine::Size(w, h);
    p.isEnable = enable;
    return CWidget::Node(&p);
}

} // namespace

using WidgetTest = UiTest;

TEST_F(WidgetTest, TagsAreNeverReused)
{
    CWidget* first = MakeWidget(1, 1);
    ASSERT_NE(first, nullptr);
    // Copied out now, as drain() destroys the widget it comes from.
    int tag = first->getTag();
    EXPECT_EQ(static_cast<unsigned>(tag), CWidget::s_dwUsedID);
    drain(); // first is gone
    CWidget* second = MakeWidget(1, 1);
    // Counting on from a widget that no longer exists shows that tags aren't handed back when a
    // widget dies.
    EXPECT_EQ(second->getTag(), tag + 1);
    EXPECT_EQ(CWidget::Node(nullptr), nullptr);
    EXPECT_EQ(assertBoxes(), 1u);
    drain();
}

// Every kind runs the base's initialisation on the record, so a missing record is
// reported once in the box, whatever kind was asked for.
TEST_F(WidgetTest, EveryKindReportsAMissingRecord)
{
    const struct {
        const char* kind;
        bool (*make)();
    } cases[] = {
        {"widget", [] { return CWidget::Node(nullptr) != nullptr; }},
        {"static image", [] { return Dax::CStaticImage::Node(nullptr) != nullptr; }},
        {"static text", [] { return Dax::CStaticText::Node(nullptr) != nullptr; }},
        {"link text", [] { return Dax::CLinkText::Node(nullptr) != nullptr; }},
        {"touch image", [] { return Dax::CTouchImage::Node(nullptr) != nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Boxes add up over the loop, so the history is emptied to make the count below belong to
        // one kind.
        engine::Alert::clearHistory();
        EXPECT_FALSE(c.make());
        EXPECT_EQ(assertBoxes(), 1u);
    }
    drain();
}

TEST_F(WidgetTest, InitConvertsLayoutPixels)
{
    WidgetParam p;
    p.name = "w";
    p.position = engine::Vec2(100, 60);
    p.size = engine::Size(40, 20);
    p.isPassMsg = true;
    p.isVisible = false;
    // Must come before Node, because the conversion happens while the record is read: position
    // 100, 60 becomes 50, 30 and size 40 x 20 becomes 20 x 10.
    SetRetina(true);
    CWidget* w = CWidget::Node(&p);
    EXPECT_EQ(w->GetName(), "w");
    EXPECT_EQ(w->getPosition(), engine::Vec2(50, 30));
    EXPECT_EQ(w->getContentSize(), engine::Size(20, 10));
    // isEnable was not set on the record, so this pins its default of false.
    EXPECT_FALSE(w->GetIsEnable());
    EXPECT_TRUE(w->GetIsPassMsg());
    EXPECT_FALSE(w->isVisible());
    drain();
}

namespace {

struct HitCase {
    const char* label;
    bool retina;
    float w, h;
    engine::Vec2 anchor;
    // 0 leaves the side to the default rule; another value becomes the side of the touch area,
    // whether smaller or larger than the widget itself.
    unsigned char minW, minH;
    float x, y; // offset from the widget's anchor point
    bool inside;
};

// A 20-point side grows to 60 (30 on retina) around the widget's centre, edges included: the
// centre is at 10, so the area runs from 10 - 30 = -20 to 10 + 30 = 40, and on retina from -5 to
// 25. A minimum width of 10 on a 100-wide widget gives 50 - 5 = 45 to 55. With a centre anchor the
// offsets count from the centre, so that same area is -5 to 5.
const HitCase kHitCases[] = {
    {"small widget grows to 60: left edge", false, 20, 20, {0, 0}, 0, 0, -20, -20, true},
    {"small widget grows to 60: right edge", false, 20, 20, {0, 0}, 0, 0, 40, 40, true},
    {"small widget grows to 60: past left", false, 20, 20, {0, 0}, 0, 0, -21, 5, false},
    {"small widget grows to 60: past top", false, 20, 20, {0, 0}, 0, 0, 5, 41, false},
    {"retina grows to 30", true, 20, 20, {0, 0}, 0, 0, -5, 25, true},
    {"retina grows to 30: past", true, 20, 20, {0, 0}, 0, 0, -6, 10, false},
    {"large widget unchanged", false, 100, 80, {0, 0}, 0, 0, 100, 80, true},
    {"large widget unchanged: past", false, 100, 80, {0, 0}, 0, 0, 101, 10, false},
    {"min width 10 shrinks: left", false, 100, 80, {0, 0}, 10, 0, 45, 40, true},
    {"min width 10 shrinks: right", false, 100, 80, {0, 0}, 10, 0, 55, 40, true},
    {"min width 10 shrinks: outside", false, 100, 80, {0, 0}, 10, 0, 44, 40, false},
    {"min width 10 shrinks: far", false, 100, 80, {0, 0}, 10, 0, 60, 40, false},
    // The area stays centred on the widget whatever its anchor.
    {"centre anchor, min width 10: centre", false, 100, 80, {0.5f, 0.5f}, 10, 0, 0, 0, true},
    {"centre anchor, min width 10: edge", false, 100, 80, {0.5f, 0.5f}, 10, 0, 5, 0, true},
    {"centre anchor, min width 10: old spot", false, 100, 80, {0.5f, 0.5f}, 10, 0, 50, 0, false},
    {"centre anchor, min height 100", false, 100, 80, {0.5f, 0.5f}, 0, 100, 0, 50, true},
    {"centre anchor, min height 100: past", false, 100, 80, {0.5f, 0.5f}, 0, 100, 0, 51, false},
    {"centre anchor small widget", false, 20, 20, {0.5f, 0.5f}, 0, 0, -30, 30, true},
    {"centre anchor small widget: past", false, 20, 20, {0.5f, 0.5f}, 0, 0, -31, 0, false},
};

} // namespace

TEST_F(WidgetTest, HitTest)
{
    for (const HitCase& c : kHitCases) {
        SCOPED_TRACE(c.label);
        SetRetina(c.retina);
        // Made empty and sized afterwards: a size in the record would be halved on retina, and a
        // 20-point case would test 10 points.
        CWidget* w = MakeWidget(0, 0);
        w->setContentSize(engine::Size(c.w, c.h));
        w->setAnchorPoint(c.anchor);
        w->setPosition(engine::Vec2(300, 200));
        w->SetMinClickW(c.minW);
        w->SetMinClickH(c.minH);
        EXPECT_EQ(w->IsContainsPoint(engine::Vec2(300 + c.x, 200 + c.y)), c.inside);
    }
    drain();
}

TEST_F(WidgetTest, TouchProtocol)
{
    CWidget* w = MakeWidget(100, 100);
    w->setPosition(engine::Vec2(0, 0));
    // A 100-point side isn't widened, so the plain 0..100 bounds decide that one point is in and
    // the other out.
    const engine::Vec2 in(50, 50), out(500, 500);

    EXPECT_FALSE(w->OnTouchBegan(out));
    EXPECT_FALSE(w->GetIsTouched());
    EXPECT_TRUE(w->OnTouchBegan(in));
    EXPECT_TRUE(w->GetIsTouched());
    w->OnTouchEnded(in);
    EXPECT_FALSE(w->GetIsTouched());

    // Hidden or disabled: no touch, flag left as it was.
    w->SetIsTouched(true);
    // The flag is tried from both values: true must survive the refusal by a hidden widget, and
    // false the refusal by a disabled one.
    w->setVisible(false);
    EXPECT_FALSE(w->OnTouchBegan(in));
    EXPECT_TRUE(w->GetIsTouched());
    w->setVisible(true);
    w->SetIsEnable(false);
    w->SetIsTouched(false);
    EXPECT_FALSE(w->OnTouchBegan(in));
    EXPECT_FALSE(w->GetIsTouched());
    drain();
}

TEST_F(WidgetTest, HintEffectGoesWithTheEndOfATouchOnlyWhenFlagged)
{
    CWidget* w = MakeWidget(100, 100);
    const engine::Vec2 in(50, 50);

    // true ties the effect to the touch: the end of a touch takes it away.
    w->SetHintEffectNode(engine::Node::create(), true);
    ASSERT_NE(w->GetHintEffect(), nullptr);
    ASSERT_TRUE(w->OnTouchBegan(in));
    w->OnTouchCancelled(in);
    EXPECT_NE(w->GetHintEffect(), nullptr) << "a cancelled touch keeps the effect";
    ASSERT_TRUE(w->OnTouchBegan(in));
    w->OnTouchEnded(in);
    EXPECT_EQ(w->GetHintEffect(), nullptr);
    EXPECT_EQ(w->getChildrenCount(), 0u);

    w->SetHintEffectNode(engine::Node::create(), false);
    ASSERT_TRUE(w->OnTouchBegan(in));
    w->OnTouchEnded(in);
    EXPECT_NE(w->GetHintEffect(), nullptr);
    w->RemoveHintEffect();
    EXPECT_EQ(w->GetHintEffect(), nullptr);
    // A second removal with no effect in place must do nothing.
    w->RemoveHintEffect();
    drain();
}

// A hint effect removed by any path other than RemoveHintEffect must not stay
// behind as the widget's effect: AddHintEffect would refuse every later one.
TEST_F(WidgetTest, HintEffectRemovedByAnotherPathIsForgotten)
{
    struct RemovalCase {
        const char* label;
        void (*remove)(CWidget* widget, engine::Node* effect);
    };
    // Each entry takes the effect off the widget through the engine's node calls, without
    // RemoveHintEffect, so the widget has to notice the loss by itself.
    const RemovalCase cases[] = {
        {"all children removed", [](CWidget* w, engine::Node*) { w->removeAllChildrenWithCleanup(true); }},
        {"all children removed, no clean-up",
         [](CWidget* w, engine::Node*) { w->removeAllChildrenWithCleanup(false); }},
        {"effect leaves its parent", [](CWidget*, engine::Node* e) { e->removeFromParent(); }},
        {"removed by tag", [](CWidget* w, engine::Node* e) { w->removeChildByTag(e->getTag()); }},
    };
    for (const RemovalCase& c : cases) {
        SCOPED_TRACE(c.label);
        CWidget* w = MakeWidget(100, 100);
        engine::Node* effect = engine::Node::create();
        // The by-tag case finds the node through this value; the other cases don't depend on it.
        effect->setTag(4242);
        w->SetHintEffectNode(effect, true);
        ASSERT_EQ(w->GetHintEffect(), effect);
        c.remove(w, effect);
        EXPECT_EQ(w->GetHintEffect(), nullptr);

        engine::Node* next = engine::Node::create();
        w->SetHintEffectNode(next, true);
        EXPECT_EQ(w->GetHintEffect(), next);
        EXPECT_EQ(next->getParent(), w);
    }
    drain();
}

TEST_F(WidgetTest, CenterPosition)
{
    CWidget* w = MakeWidget(400, 300);
    w->CenterPosition();
    // Within 960 x 640: (960 - 400) / 2 = 280 and (640 - 300) / 2 = 170.
    EXPECT_EQ(w->getPosition(), engine::Vec2(280, 170));
    w->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    w->setPosition(engine::Vec2(1, 2));
    w->CenterPositionX();
    // With a centre anchor the position is the middle itself, 960 / 2 = 480; y keeps its 2, as
    // just X was asked for.
    EXPECT_EQ(w->getPosition(), engine::Vec2(480, 2));
    w->CenterPositionY();
    EXPECT_EQ(w->getPosition(), engine::Vec2(480, 320));
    m_settings->setResolutionSize(engine::Size(960, 576)); // scale 0.9
    w->setAnchorPoint(engine::Vec2(0, 0));
    w->CenterPosition();
    // The offsets found for 960 x 640 are divided by the scale: 280 / 0.9 is about 311.1 and 170 /
    // 0.9 about 188.9.
    EXPECT_FLOAT_EQ(w->getPositionX(), 280 / 0.9f);
    EXPECT_FLOAT_EQ(w->getPositionY(), 170 / 0.9f);
    drain();
}

TEST_F(WidgetTest, SortChildrenByTagIsStable)
{
    CWidget* parent = MakeWidget(10, 10);
    parent->SortChildrenByTag();
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    // 7 appears twice: the sorted order is 1, 3, 7, 7, and a stable sort keeps added[0] ahead of
    // added[2].
    const int tags[] = {7, 3, 7, 1};
    std::vector<engine::Node*> added;
    for (int t : tags) {
        engine::Node* n = engine::Node::create();
        n->setTag(t);
        parent->addChild(n);
        added.push_back(n);
    }
    parent->SortChildrenByTag();
    const std::vector<engine::Node*>& kids = parent->getChildren();
    ASSERT_EQ(kids.size(), 4u);
    EXPECT_EQ(kids[0], added[3]);
    EXPECT_EQ(kids[1], added[1]);
    EXPECT_EQ(kids[2], added[0]);
    EXPECT_EQ(kids[3], added[2]);
    drain();
}
