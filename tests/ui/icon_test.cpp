// Icon layers, offsets, touch listeners and drops.

#include "WidgetsFixture.h"

#include "Engine/NinePatch.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CWidgetForm.h"

using Dax::CIcon;
using Dax::CWidget;
using Dax::IconParam;

namespace {

// The icon covers 100 to 160 on both axes and its own centre is (30, 30), from which the layer
// positions below are worked out. An empty name leaves that layer out.
IconParam Param60(const std::string& fore = "", const std::string& back = "")
{
    IconParam p;
    p.name = "icon";
    p.size = engine::Size(60, 60);
    p.position = engine::Vec2(100, 100);
    p.foreImage = fore;
    p.backImage = back;
    return p;
}

// kIn is the exact centre of the Param60 icon; kOut lies outside it.
const engine::Vec2 kIn(130, 130), kOut(10, 10);

} // namespace

using IconTest = WidgetsTest;

TEST_F(IconTest, LayersSitAtTheCentrePlusTheirOffsets)
{
    IconParam p = Param60("icon.png", "bar.png");
    p.image = "bg.png";
    // From the centre (30, 30) these give (33, 28) for the fore layer and (25, 37) for the back
    // layer.
    p.foreOffX = 3, p.foreOffY = -2;
    p.backOffX = -5, p.backOffY = 7;
    // Nearest-pixel sampling beforehand, so that the fore layer's switch shows.
    engine::SpriteFrame* foreFrame = engine::SpriteFrameCache::getInstance()->spriteFrameByName("icon.png");
    ASSERT_NE(foreFrame, nullptr);
    foreFrame->getTexture()->setAliasTexParameters();
    CIcon* icon = CIcon::Node(&p);
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->GetForeImage(), nullptr);
    ASSERT_NE(icon->GetBackImage(), nullptr);
    EXPECT_EQ(icon->GetForeImage()->getPosition(), engine::Vec2(33, 28));
    EXPECT_EQ(icon->GetBackImage()->getPosition(), engine::Vec2(25, 37));
    // The back layer is drawn above the main image, not behind it: image 0, back 1, fore 2.
    EXPECT_EQ(icon->GetForeImage()->getZOrder(), 2);
    EXPECT_EQ(icon->GetBackImage()->getZOrder(), 1);
    EXPECT_EQ(icon->GetImage()->getZOrder(), 0);
    // The sprite shares the cached frame's texture, which was set to nearest-pixel sampling above,
    // so a false here shows that building the layer switched it to smooth.
    EXPECT_FALSE(icon->GetForeImage()->getTexture()->isAliased());
    // Only the fore layer blends by straight alpha (770, 771); the back keeps the default.
    EXPECT_EQ(icon->GetForeImage()->getBlendFunc(), engine::BlendFunc(770, 771));
    EXPECT_EQ(icon->GetBackImage()->getBlendFunc(), engine::BlendFunc());

    // An offset changed later applies to the next image set by name only.
    icon->SetForeOffPoint(engine::Vec2(0, 0));
    // Setting the offset stores it without moving the sprite already shown; the next image set by
    // name lands at the plain centre.
    EXPECT_EQ(icon->GetForeImage()->getPosition(), engine::Vec2(33, 28));
    EXPECT_TRUE(icon->SetForeImage("bar.png"));
    EXPECT_EQ(icon->GetForeImage()->getPosition(), engine::Vec2(30, 30));
    EXPECT_NE(icon->GetBackImage(), nullptr) << "layers are independent";
    drain();
}

// A panel may hand a layer the sprite it already shows; adopting it again must
// not free it on the way.
TEST_F(IconTest, AdoptingTheLayersOwnSpriteKeepsIt)
{
    // SetForeImage and SetBackImage are overloaded for names and sprites, so the lambdas fix the
    // sprite version and let both layers share one test body.
    struct Case {
        const char* label;
        engine::Sprite* (*get)(CIcon*);
        bool (*adopt)(CIcon*, engine::Sprite*);
    } cases[] = {
        {"fore", [](CIcon* i) { return i->GetForeImage(); },
         [](CIcon* i, engine::Sprite* s) { return i->SetForeImage(s); }},
        {"back", [](CIcon* i) { return i->GetBackImage(); },
         [](CIcon* i, engine::Sprite* s) { return i->SetBackImage(s); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        IconParam p = Param60("icon.png", "bar.png");
        CIcon* icon = CIcon::Node(&p);
        ASSERT_NE(icon, nullptr);
        // The scene holds the icon, which would otherwise go when the pool is drained below.
        m_scene->addChild(icon);
        engine::Sprite* shown = c.get(icon);
        ASSERT_NE(shown, nullptr);
        drain(); // only the icon holds the layer now
        // The layer's hold is the last one on the sprite. Dropping the old sprite before taking
        // hold of the new one would destroy it here, because both are the same object.
        EXPECT_TRUE(c.adopt(icon, shown));
        EXPECT_EQ(c.get(icon), shown);
        EXPECT_EQ(shown->getParent(), icon);
        // This gives up the scene's hold, so that each case starts with a fresh icon.
        icon->removeFromParent();
        drain();
    }
}

TEST_F(IconTest, SettingTheSameNameTwiceBuildsOnce)
{
    IconParam p = Param60("icon.png");
    CIcon* icon = CIcon::Node(&p);
    engine::Sprite* first = icon->GetForeImage();
    // Ignoring a repeated name still counts as success; the unchanged pointer shows that no second
    // sprite was built.
    EXPECT_TRUE(icon->SetForeImage("icon.png"));
    EXPECT_EQ(icon->GetForeImage(), first);

    // A sprite handed in keeps the name: the same name is still ignored.
    engine::Sprite* own = engine::Sprite::createWithSpriteFrameName("bar.png");
    EXPECT_TRUE(icon->SetForeImage(own));
    EXPECT_EQ(icon->GetForeImage(), own);
    // An adopted sprite is placed by its bottom-left corner, while a layer set by name is
    // positioned at the icon's centre.
    EXPECT_EQ(own->getAnchorPoint(), engine::Vec2(0, 0));
    EXPECT_EQ(own->getPosition(), engine::Vec2(15, 25)); // (60 - 30) / 2, (60 - 10) / 2
    // The layer still remembers "icon.png" from before the adoption, so asking for it again leaves
    // the adopted sprite in place. To get the named image back, a caller has to go through a
    // different name first.
    EXPECT_TRUE(icon->SetForeImage("icon.png"));
    EXPECT_EQ(icon->GetForeImage(), own);
    drain();
}

TEST_F(IconTest, EmptyOrMissingNamesEmptyTheLayer)
{
    // An empty name is a quiet way to clear a layer, while a name without a frame clears it too
    // but raises one box per call.
    struct Case {
        const char* name;
        size_t boxes;
    } cases[] = {{"", 0}, {"missing.png", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The box count is cumulative, so it is cleared to make each case count its own.
        engine::Alert::clearHistory();
        IconParam p = Param60("icon.png", "bar.png");
        CIcon* icon = CIcon::Node(&p);
        unsigned before = icon->getChildrenCount();
        EXPECT_FALSE(icon->SetForeImage(c.name));
        EXPECT_FALSE(icon->SetBackImage(c.name));
        EXPECT_EQ(icon->GetForeImage(), nullptr);
        EXPECT_EQ(icon->GetBackImage(), nullptr);
        // Both layer sprites must leave the child list as well; clearing just the stored pointers
        // would keep them on screen.
        EXPECT_EQ(icon->getChildrenCount(), before - 2);
        // The fore and the back call each contribute, so the missing name gives two boxes.
        EXPECT_EQ(assertBoxes(), 2 * c.boxes);
        drain();
    }
    IconParam p = Param60("missing.png");
    EXPECT_NE(CIcon::Node(&p), nullptr) << "a missing layer does not fail the icon";
    drain();
}

TEST_F(IconTest, LayerVisibilityTellsTheParentOnlyOnChange)
{
    struct Parent : CWidget {
        void OnDataChanged() override { ++changes; }
        int changes = 0;
    } parent;
    IconParam p = Param60("icon.png");
    CIcon* icon = CIcon::Node(&p);
    parent.addChild(icon);
    // Adding the child may itself have notified the parent, so the count starts afresh here.
    parent.changes = 0;
    // The layer is visible already, so nothing changes and the parent hears nothing.
    icon->SetForeImageVisible(true);
    EXPECT_EQ(parent.changes, 0);
    icon->SetForeImageVisible(false);
    EXPECT_FALSE(icon->GetForeImage()->isVisible());
    EXPECT_EQ(parent.changes, 1);
    // Without a back layer the call must neither fail nor notify.
    icon->SetBackImageVisible(false); // no back layer
    EXPECT_EQ(parent.changes, 1);
    // The parent lives on the stack while the icon belongs to the pool, so the two are parted
    // before the parent goes out of scope.
    parent.removeAllChildrenWithCleanup(true);
}

TEST_F(IconTest, TouchDownAndEndListenersWidgetFirst)
{
    IconParam p = Param60();
    CIcon* icon = CIcon::Node(&p);
    // The three callbacks are touch down, touch end and drop. The widget and the object listener
    // are kept side by side, so the second call does not replace the first.
    icon->SetIconListener(static_cast<CWidget*>(&spyW), W(&SpyWidget::OnA), W(&SpyWidget::OnB), W(&SpyWidget::OnC));
    icon->SetIconListener(static_cast<CObjectBase*>(&spyO), O(&SpyObject::OnA), O(&SpyObject::OnB), nullptr);
    ASSERT_TRUE(icon->OnTouchBegan(kIn));
    icon->OnTouchEnded(kIn);
    // Both listeners run for each event, the widget's first. Single taps differ: there the object
    // listener runs just when no widget one is set.
    EXPECT_EQ(log, (std::vector<std::string>{"wA:icon", "oA:icon", "wB:icon", "oB:icon"}));

    log.clear();
    ASSERT_TRUE(icon->OnTouchBegan(kIn));
    icon->OnTouchEnded(kOut);
    EXPECT_EQ(log, (std::vector<std::string>{"wA:icon", "oA:icon"})) << "no touch-end outside";
    drain();
}

TEST_F(IconTest, AReleaseOutsideCancelsALongPressThatHasNotFired)
{
    // The long press is registered with the drag manager, so it has to exist before the touch
    // begins.
    makeDragMgr();
    IconParam p = Param60();
    CIcon* icon = CIcon::Node(&p);
    // advance() runs frames, and these drain the pool; without this hold the icon would be gone
    // after the first one.
    icon->retain();
    icon->SetClickDragListener(static_cast<CWidget*>(&spyW), W(&SpyWidget::OnC));
    icon->SetClickOnceListener(static_cast<CWidget*>(&spyW), W(&SpyWidget::OnA));
    ASSERT_TRUE(icon->OnTouchBegan(kIn));
    // 100 ms is short of the 300 ms a long press needs, so its timer is still running when the
    // finger lifts.
    advance(100);
    icon->OnTouchEnded(kOut);
    // The wait is well past the 300 ms of both the long press and the single tap, so a leftover
    // timer would show in the log.
    advance(1000);
    EXPECT_TRUE(log.empty()) << "neither a long press nor a tap";

    ASSERT_TRUE(icon->OnTouchBegan(kIn));
    icon->OnTouchCancelled(kIn);
    advance(1000);
    EXPECT_TRUE(log.empty());
    icon->release();
}

TEST_F(IconTest, DropPrecedenceAndRefusals)
{
    // The listener flags choose which drop callbacks are set, `at` is the release point, and
    // `taken` is the expected return value. The widget's callback shuts out the object's, and with
    // neither set the drop is refused. Being outside, hidden or disabled refuses it even with both
    // set.
    struct Case {
        bool widgetDrop;
        bool objectDrop;
        bool visible;
        bool enable;
        engine::Vec2 at;
        bool taken;
        std::vector<std::string> calls;
    } cases[] = {
        {true, true, true, true, kIn, true, {"wC:icon"}},
        {false, true, true, true, kIn, true, {"oC:icon"}},
        {false, false, true, true, kIn, false, {}},
        {true, true, true, true, kOut, false, {}},
        {true, true, false, true, kIn, false, {}},
        {true, true, true, false, kIn, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.widgetDrop << c.objectDrop << c.visible << c.enable);
        log.clear();
        IconParam p = Param60();
        CIcon* icon = CIcon::Node(&p);
        icon->SetIconListener(static_cast<CWidget*>(&spyW), W(&SpyWidget::OnA), W(&SpyWidget::OnB),
                              c.widgetDrop ? W(&SpyWidget::OnC) : nullptr);
        icon->SetIconListener(static_cast<CObjectBase*>(&spyO), O(&SpyObject::OnA), O(&SpyObject::OnB),
                              c.objectDrop ? O(&SpyObject::OnC) : nullptr);
        icon->setVisible(c.visible);
        icon->SetIsEnable(c.enable);
        // The return value matters as much as the calls: it tells the caller whether the drop was
        // used up.
        EXPECT_EQ(icon->OnTouchUp(c.at), c.taken);
        EXPECT_EQ(log, c.calls);
        if (!c.visible || !c.enable) {
            EXPECT_FALSE(icon->OnTouchBegan(kIn)) << "a hidden or disabled icon takes no touch";
        }
        drain();
    }
}

TEST_F(IconTest, WindowsOfferTheirReleaseToIcons)
{
    uiw::UiWriter w;
    w.Root(NamedRec("root", 0, 0, 400, 300), 1);
    uiw::Icon rec;
    // The window sits at the origin, so the cell covers the same 100 to 160 square as Param60 and
    // kIn falls on it.
    static_cast<uiw::Common&>(rec) = NamedRec("cell", 100, 100, 60, 60);
    rec.foreImage = "icon.png";
    w.IconRec(rec);
    saveLayout("bag.ui", w);
    Dax::CWidgetForm* form = Dax::CWidgetForm::Node("ui/bag.ui");
    ASSERT_NE(form, nullptr);
    auto* icon = dynamic_cast<CIcon*>(form->GetChild("cell"));
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->GetForeImage(), nullptr);
    // With no touch callbacks set, an entry from the icon can come from the drop alone.
    icon->SetIconListener(static_cast<CWidget*>(&spyW), nullptr, nullptr, W(&SpyWidget::OnC));
    form->SetEventListener(static_cast<CObjectBase*>(&spyO), O(&SpyObject::OnA));
    EXPECT_TRUE(form->OnTouchUp(kIn));
    EXPECT_EQ(log, (std::vector<std::string>{"wC:cell"})) << "the icon takes the drop before its window";
    log.clear();
    // This point is inside the 400x300 window but off the cell, so no icon takes the release and
    // the window's own listener gets it.
    EXPECT_TRUE(form->OnTouchUp(engine::Vec2(300, 250)));
    EXPECT_EQ(log, (std::vector<std::string>{"oA:root"}));
    drain();
}
