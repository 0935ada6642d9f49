// The scroll widget: drag threshold, snapping, inertia, edges, paging, taps and long
// presses handed to the content, cancelled touches and the item window.

#include "WidgetsFixture.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <limits>

#include "Engine/NinePatch.h"
#include "Engine/Sprite.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CWidgetForm.h"

using Dax::CButton;
using Dax::CScrollWidget;
using Dax::CWidget;
using Dax::CWidgetForm;

namespace {

// An empty, enabled form of the given size, used as scroll content. It is autoreleased, so it
// lasts only if a widget takes it or the test retains it before the next drain().
CWidgetForm* MakeContainer(float w, float h)
{
    CWidgetForm* form = new CWidgetForm();
    form->autorelease();
    form->SetIsEnable(true);
    form->setContentSize(engine::Size(w, h));
    return form;
}

} // namespace

class ScrollTest : public WidgetsTest
{
protected:
    // A 360 x 200 view at (100, 100) of the scene, scrolling along dir, 60 per row.
    void make(int dir, float contW, float contH, bool free = false)
    {
        Dax::ScrollWidgetParam p;
        p.name = "scroll";
        p.position = engine::Vec2(100, 100);
        p.size = engine::Size(360, 200);
        p.isEnable = true;
        scroll = CScrollWidget::Node(&p);
        // An ASSERT in a helper ends the helper, not the test that called it. After a failure here
        // the test would go on with the scroll pointer still null.
        ASSERT_NE(scroll, nullptr);
        m_scene->addChild(scroll);
        scroll->SetDirection(dir);
        // Free movement sets the step to 1 x 1 by itself, so the 60 x 60 step is given only in the
        // other case.
        if (free)
            scroll->SetCanFreeMove(true);
        else
            scroll->SetMinDistance(engine::Size(60, 60));
        container = MakeContainer(contW, contH);
        scroll->SetContainer(container);
        scroll->SetScrollEndCallBack(&spyO, static_cast<Dax::ScrollEndHandler>(&SpyObject::OnScrollEnd));
    }
    // Turns a point in the view into scene coordinates, so the tests can count from the view's
    // corner at (100, 100).
    engine::Vec2 at(float x, float y) const { return engine::Vec2(100 + x, 100 + y); }
    // Fails the test when the touch is refused. Tests that expect a refusal call OnTouchBegan
    // themselves.
    void press(float x, float y) { ASSERT_TRUE(scroll->OnTouchBegan(at(x, y))); }
    void moveTo(float x, float y) { scroll->OnTouchMoved(at(x, y)); }
    void release(float x, float y) { scroll->OnTouchEnded(at(x, y)); }
    // Press, cross the threshold, then the given x positions, then release at the last.
    void dragX(float from, std::initializer_list<float> xs)
    {
        press(from, 100);
        moveTo(from + (*xs.begin() < from ? -11.f : 11.f), 100);
        float last = from;
        for (float x : xs) {
            moveTo(x, 100);
            last = x;
        }
        release(last, 100);
    }
    float cx() const { return container->getPositionX(); }
    // A 100 x 50 button "row" at (20, 40) of the content, reporting to spyW.
    CButton* addRow()
    {
        Dax::ButtonParam p;
        p.name = "row";
        p.image = "bg.png";
        p.size = engine::Size(100, 50);
        p.position = engine::Vec2(20, 40);
        CButton* button = CButton::Node(&p);
        container->addChild(button);
        button->SetEventListener(static_cast<CWidget*>(&spyW), W(&SpyWidget::OnA));
        return button;
    }

    CScrollWidget* scroll = nullptr;
    CWidgetForm* container = nullptr;
};

TEST_F(ScrollTest, TheDragStartsPastTenPixelsAndThenFollowsFromTheTouchDown)
{
    make(0, 1200, 200);
    press(200, 100);
    // 200 to 195 is 5 pixels, too little to start. 189 is 11 pixels away and starts the drag
    // without moving the content. The next move to 180 then gives -20, counted from the touch-down
    // at 200 and not from the crossing at 189.
    moveTo(195, 100);
    EXPECT_EQ(scroll->GetTouchState(), CScrollWidget::kIdle);
    moveTo(189, 100);
    EXPECT_EQ(scroll->GetTouchState(), CScrollWidget::kDragging);
    EXPECT_EQ(cx(), 0) << "the crossing move does not scroll";
    moveTo(180, 103);
    EXPECT_EQ(container->getPosition(), engine::Vec2(-20, 0)) << "whole distance, along the axis only";
    // Outside the view the content waits and resumes without a jump.
    moveTo(180, -50);
    // The touch returns 30 pixels left of the touch-down, so the content stands at -30. The move
    // outside the view left no trace.
    moveTo(170, 100);
    EXPECT_EQ(cx(), -30);
    scroll->OnTouchCancelled(at(170, 100));
}

TEST_F(ScrollTest, ASlowReleaseSnapsToABaseLine)
{
    // A third of the 60 step is 20. The first case ends 34 to the left and goes on to -60, the
    // second ends 15 to the left and goes back to 0. The last moves are 4 or 5 pixels long, slow
    // enough that the release snaps and does not coast.
    struct Case {
        std::vector<float> xs; // touch positions after the threshold move
        float target;
        int dirAfter;
    } cases[] = {
        {{170, 166}, -60, 2},  // 34 past the line: a third of a step or more advances
        {{190, 185}, 0, 2},    // 15: back to the previous line
        {{200, 260, 264}, 0, 3}, // pulled right past the edge: back to 0
    };
    make(0, 1200, 200);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        log.clear();
        container->setPosition(engine::Vec2(0, 0));
        press(200, 100);
        // The threshold is crossed on the side the case is heading for, so that this move does not
        // turn the drag direction around.
        moveTo(c.xs.front() < 200 ? 189 : 211, 100);
        for (float x : c.xs)
            moveTo(x, 100);
        release(c.xs.back(), 100);
        EXPECT_EQ(scroll->GetDir(), c.dirAfter);
        EXPECT_EQ(scroll->GetTouchState(), CScrollWidget::kSnapping);
        // A touch is refused until the snap has ended. Otherwise a drag and the snap would both be
        // moving the content.
        EXPECT_FALSE(scroll->OnTouchBegan(at(100, 100))) << "no touch while snapping";
        advance(320);
        EXPECT_EQ(scroll->GetTouchState(), CScrollWidget::kIdle);
        EXPECT_FLOAT_EQ(cx(), c.target);
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0], "end:" + std::to_string(static_cast<int>(c.target)) + ",0");
    }
}

TEST_F(ScrollTest, TheDragRangeReachesAFifthBeyondTheEdges)
{
    make(0, 1200, 200);
    // A fifth of the 360 x 200 view is 72 x 40. The resting range across runs from 360 - 1200 =
    // -840 to 0, so the drag range is -912 to 72. Upwards the content just fits, which leaves -40
    // to 40.
    EXPECT_EQ(scroll->GetMaxOffset(), engine::Vec2(72, 40));
    EXPECT_EQ(scroll->GetMinOffset(), engine::Vec2(-912, -40));
    press(100, 100);
    moveTo(111, 100);
    // The finger has gone 240 to the right, but the content stops at 72.
    moveTo(340, 100);
    EXPECT_FLOAT_EQ(cx(), 72);
    EXPECT_FLOAT_EQ(scroll->GetLastMove().x, 72) << "the displacement is what really moved";
    // A cancel beyond the edge still has to bring the content back into its resting range.
    scroll->OnTouchCancelled(at(340, 100));
    advance(320);
    EXPECT_FLOAT_EQ(cx(), 0);
}

TEST_F(ScrollTest, AFastReleaseCoastsAndPagesByOneView)
{
    make(0, 1200, 200);
    press(300, 100);
    moveTo(289, 100);
    moveTo(270, 100); // -30
    moveTo(250, 100); // -20: fast
    release(250, 100);
    EXPECT_EQ(scroll->GetTouchState(), CScrollWidget::kInertia);
    float before = cx();
    // One frame of coasting. The content moves by the last drag step, 20, and the speed then drops
    // by a twentieth to 19, which is the distance of the next frame.
    advance(10);
    EXPECT_FLOAT_EQ(cx(), before - 20);
    EXPECT_FLOAT_EQ(scroll->GetLastMove().x, -19);
    advance(10);
    EXPECT_FLOAT_EQ(cx(), before - 39);
    advance(3000);
    EXPECT_EQ(scroll->GetTouchState(), CScrollWidget::kIdle);
    // The start was 0 and the view is 360 wide, so the fling ends at -360 however much speed is
    // left.
    EXPECT_FLOAT_EQ(cx(), -360) << "a fling carries the content one view from the touch-down";
    EXPECT_EQ(log.back(), "end:-360,0");
}

TEST_F(ScrollTest, InertiaThatDiesOutSnapsToTheNextLine)
{
    make(0, 1200, 200);
    // Widens the page limit to the whole content, so the coast dies out by itself and is not cut
    // off after one view.
    scroll->SetMaxDistance(engine::Size(1200, 200));
    press(300, 100);
    moveTo(289, 100);
    moveTo(280, 100); // -20
    moveTo(273, 100); // -7: just fast enough
    release(273, 100);
    ASSERT_EQ(scroll->GetTouchState(), CScrollWidget::kInertia);
    advance(3000);
    EXPECT_EQ(scroll->GetTouchState(), CScrollWidget::kIdle);
    // Steps of 7 that shrink by a twentieth add up to less than 7 / 0.05 = 140, so the content
    // cannot get past -167. That keeps -180 the next line, whichever frame the coast ends in.
    EXPECT_FLOAT_EQ(cx(), -180) << "coasts from -27 by 7, 6.65, ... to about -148, then the next line to the left";
}

TEST_F(ScrollTest, TouchingTheCoastingContentStopsIt)
{
    make(0, 1200, 200);
    scroll->SetMaxDistance(engine::Size(1200, 200));
    press(300, 100);
    moveTo(289, 100);
    moveTo(269, 100);
    release(269, 100);
    advance(30);
    // This touch is accepted although the content is moving, unlike one during a snap. It only
    // halts the content, which then stays put as long as the finger rests.
    press(200, 100);
    EXPECT_EQ(scroll->GetTouchState(), CScrollWidget::kStopped);
    float stoppedAt = cx();
    advance(100);
    EXPECT_FLOAT_EQ(cx(), stoppedAt);
    release(200, 100);
    advance(320);
    EXPECT_EQ(scroll->GetTouchState(), CScrollWidget::kIdle);
    // The cast cuts towards zero. If the content stopped at -100, -100 / 60 becomes -1, less 1 is
    // -2, and the line is -120.
    EXPECT_FLOAT_EQ(cx(), 60.f * (static_cast<int>(stoppedAt / 60) - 1)) << "next line in the last direction";
}

TEST_F(ScrollTest, ATapReachesTheChildAsPressThenRelease)
{
    make(0, 1200, 200);
    CButton* button = addRow();

    press(50, 60);
    // The widget cannot know yet whether this becomes a drag or a long touch, so the child is told
    // nothing.
    advance(100);
    EXPECT_FALSE(button->GetIsTouched()) << "nothing reaches the child before the finger lifts";
    // The finger moved 2 pixels, well under the threshold, so this is a tap. The child is pressed
    // now and gets its release about a tenth of a second later, which is why the log is still
    // empty.
    release(52, 61);
    EXPECT_TRUE(button->GetIsTouched());
    EXPECT_TRUE(log.empty());
    advance(110);
    EXPECT_EQ(log, (std::vector<std::string>{"wA:row"}));
    EXPECT_FALSE(button->GetIsTouched());

    // A second touch within the tenth delivers the pending release first.
    log.clear();
    press(50, 60);
    release(50, 60);
    // The new touch has to complete the earlier tap first, or the child would be pressed again
    // without ever being released and a click would be lost.
    press(50, 60);
    EXPECT_EQ(log, (std::vector<std::string>{"wA:row"}));
    release(50, 60);
    advance(110);
    EXPECT_EQ(log.size(), 2u);
}

// A row whose click empties the list, as a panel does when its last entry goes.
class ClearingRow : public CObjectBase
{
public:
    CScrollWidget* scroll = nullptr;
    int clicks = 0;
    void OnClick(CWidget*)
    {
        ++clicks;
        // Drops the container while one of its own buttons is still reporting its click.
        scroll->SetContainer(nullptr);
    }
};

TEST_F(ScrollTest, APendingReleaseThatEmptiesTheListRefusesTheNextTouch)
{
    make(0, 1200, 200);
    CButton* button = addRow();
    ClearingRow row;
    row.scroll = scroll;
    button->SetEventListener(&row, static_cast<Dax::WidgetCallBackOf>(&ClearingRow::OnClick));

    press(50, 60);
    release(50, 60);
    // OnTouchBegan first delivers the release still waiting from the tap. That runs the click,
    // which removes the container, so the widget has to look at its container again before it
    // starts a touch.
    EXPECT_FALSE(scroll->OnTouchBegan(at(50, 60))) << "the list it would start on is gone";
    EXPECT_EQ(row.clicks, 1);
    EXPECT_EQ(scroll->GetContainer(), nullptr);
    EXPECT_EQ(scroll->GetTouchState(), CScrollWidget::kIdle);
    // Long enough for both the tenth of a second of a tap and the half second of a long touch.
    // Neither timer may still fire.
    advance(1000);
    EXPECT_EQ(row.clicks, 1) << "no long touch or second release from the gone list";
}

TEST_F(ScrollTest, ALongTouchHandsTheFingerToTheContent)
{
    make(0, 1200, 200);
    CButton* button = addRow();
    scroll->SetLongTouchCallBack(&spyO, O(&SpyObject::OnB));
    // The long touch callback logs the name of the widget it is given, so naming the container
    // shows that the content is passed and not the button.
    container->SetName("list");

    press(50, 60);
    // 490 ms is just short of the half second, and 20 ms more takes it past.
    advance(490);
    EXPECT_TRUE(log.empty());
    advance(20);
    EXPECT_EQ(log, (std::vector<std::string>{"oB:list"}));
    EXPECT_TRUE(button->GetIsTouched());
    advance(1000);
    EXPECT_EQ(log.size(), 1u) << "the long touch fires once";
    // Moves 200 pixels, far past the drag threshold. After the long touch the finger belongs to
    // the content, so no scrolling may begin.
    moveTo(250, 60);
    EXPECT_EQ(cx(), 0) << "the list stays still";
    // The finger is back over the button, so the release reaches it at once, with no delay as
    // after a tap.
    release(60, 60);
    EXPECT_EQ(log.back(), "wA:row");
    EXPECT_EQ(scroll->GetTouchState(), CScrollWidget::kIdle);
}

TEST_F(ScrollTest, ACancelledTouchOrOneEndedOutOfSightNeverFreezesTheWidget)
{
    make(0, 1200, 200);
    CButton* button = addRow();

    std::function<void()> drag = [this] { press(200, 60); moveTo(150, 60); moveTo(130, 60); };
    std::function<void()> longPress = [this] { press(50, 60); advance(510); };
    // Each case brings the widget into one touch state, then ends the touch in a way that is not a
    // tap. The widget must return to idle each time, since a state left behind would make it
    // refuse or misread later touches.
    struct Case {
        const char* what;
        std::function<void()> before;
        bool hidden;  // the list is hidden under the finger before the touch ends
        bool release; // the touch ends by a release rather than a cancel
    } cases[] = {
        {"while dragging", drag, false, false},
        {"during a long press", longPress, false, false},
        {"after stopping the coast",
         [this] {
             press(300, 60); moveTo(289, 60); moveTo(260, 60); release(260, 60);
             advance(20); press(100, 60);
         },
         false, false},
        {"right after the press", [this] { press(200, 60); }, false, false},
        {"while coasting",
         [this] {
             press(300, 60); moveTo(289, 60); moveTo(260, 60); release(260, 60);
             advance(20);
         },
         false, false},
        {"hidden while dragging, released", drag, true, true},
        {"hidden while dragging, cancelled", drag, true, false},
        {"hidden during a long press, released", longPress, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        container->setPosition(engine::Vec2(0, 0));
        log.clear();
        c.before();
        // Hidden before the touch ends, so the end arrives at a widget that no longer accepts new
        // touches but still has to finish this one.
        scroll->setVisible(!c.hidden);
        if (c.release)
            release(130, 60);
        else
            scroll->OnTouchCancelled(at(130, 60));
        EXPECT_FALSE(button->GetIsTouched()) << "a press given to the child is cancelled";
        // The wait runs while the list may still be hidden, so settling must not depend on it
        // being shown.
        advance(1000);
        scroll->setVisible(true);
        EXPECT_EQ(scroll->GetTouchState(), CScrollWidget::kIdle);
        // The remainder is 0 for any multiple of the step, negative ones included. A list left at
        // -70 would give -10.
        EXPECT_FLOAT_EQ(std::fmod(cx(), 60.f), 0.f) << "settled on a line";
        for (const std::string& l : log)
            EXPECT_NE(l, "wA:row") << "a cancel, or an end out of sight, is no tap";
        // press() fails if the touch is refused, so this proves that the widget takes a new touch.
        // The cancel and the wait leave it at rest for the next case.
        press(200, 60);
        scroll->OnTouchCancelled(at(200, 60));
        advance(400);
    }
}

TEST_F(ScrollTest, NextBaseLinePastTheEndIsClamped)
{
    make(0, 1230, 200);
    press(300, 100);
    // This drag only serves to set the last direction, which MoveToNextBaseLine follows. The
    // position under test is then set by hand.
    moveTo(289, 100);
    moveTo(288, 100); // last direction: left
    // The content may go no further than 360 - 1230 = -870, which is not a multiple of 60. To the
    // left of -845 the next line is -900, so the edge takes its place.
    container->setPosition(engine::Vec2(-845, 0));
    scroll->MoveToNextBaseLine();
    advance(320);
    EXPECT_FLOAT_EQ(cx(), -870) << "the far edge, not the line at -900";
    scroll->OnTouchCancelled(at(288, 100));
}

TEST_F(ScrollTest, RestingRangeOfSmallContent)
{
    // The content is 160 smaller than the view. dir 1 is vertical and 0 horizontal, and edge 1 is
    // the top or the right. As y counts upwards, 160 puts the content against the top. In free
    // movement min is 160 and max 0, so callers must not count on min being the smaller one for
    // small content.
    struct Case {
        int dir;
        int edge;
        bool free;
        engine::Vec2 min, max;
    } cases[] = {
        {1, 1, false, {0, 160}, {0, 160}}, // against the top
        {1, 0, false, {0, 0}, {0, 0}},     // against the bottom
        {0, 1, false, {160, 0}, {160, 0}}, // against the right
        {0, 0, false, {0, 0}, {0, 0}},
        {1, 1, true, {160, 160}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dir " << c.dir << " edge " << c.edge << " free " << c.free);
        Dax::ScrollWidgetParam p;
        p.size = engine::Size(360, 360);
        CScrollWidget* s = CScrollWidget::Node(&p);
        s->SetDirection(c.dir);
        s->SetStandEdge(c.edge);
        if (c.free)
            s->SetCanFreeMove(true);
        EXPECT_EQ(s->minContainerOffset(), engine::Vec2(0, 0)) << "no container";
        s->SetContainer(MakeContainer(200, 200));
        EXPECT_EQ(s->minContainerOffset(), c.min);
        EXPECT_EQ(s->maxContainerOffset(), c.max);
        // The widget has no parent, so this destroys it together with its container before the
        // next case.
        drain();
    }
}

TEST_F(ScrollTest, SettersRefuseWrongValues)
{
    make(1, 360, 1200);
    // An unknown direction is ignored and the old one kept. -1 is a valid value, as the next step
    // shows.
    scroll->SetDirection(3);
    EXPECT_EQ(scroll->GetDirection(), 1);
    scroll->SetDirection(-1);
    EXPECT_EQ(scroll->GetDirection(), -1);
    scroll->SetDirection(1);
    scroll->SetMinDistance(engine::Size(60, 70));
    // The widget scrolls vertically, so only the height is rounded: 150 becomes three steps of 70,
    // which is 210. The width of 10 stays until FormatMaxDistance(true) gives it three steps of
    // 60, which is 180.
    scroll->SetMaxDistance(engine::Size(10, 150));
    EXPECT_EQ(scroll->GetMaxDistance(), engine::Size(10, 210)) << "rounded up to whole steps";
    scroll->FormatMaxDistance(true);
    EXPECT_EQ(scroll->GetMaxDistance(), engine::Size(180, 210));
    scroll->SetCanFreeMove(true);
    EXPECT_EQ(scroll->GetMinDistance(), engine::Size(1, 1));
}

TEST_F(ScrollTest, WithoutAContainerOrHiddenEveryTouchIsRefused)
{
    Dax::ScrollWidgetParam p;
    p.position = engine::Vec2(100, 100);
    p.size = engine::Size(360, 200);
    p.isEnable = true;
    CScrollWidget* s = CScrollWidget::Node(&p);
    EXPECT_FALSE(s->OnTouchBegan(at(10, 10)));
    s->SetContainer(MakeContainer(100, 100));
    EXPECT_TRUE(s->OnTouchBegan(at(10, 10)));
    s->OnTouchCancelled(at(10, 10));
    s->setVisible(false);
    EXPECT_FALSE(s->OnTouchBegan(at(10, 10)));
    s->setVisible(true);
    // Taking the container out as an ordinary child must clear the widget's own pointer too, or
    // the next touch would go to a form that has left.
    s->removeChild(s->GetContainer(), true);
    EXPECT_EQ(s->GetContainer(), nullptr);
    EXPECT_FALSE(s->OnTouchBegan(at(10, 10)));
    drain();
}

TEST_F(ScrollTest, ANegativeViewSizeIsReportedAndFailsCreation)
{
    CLoging::Inst().SetRootPath(m_root);
    Dax::ScrollWidgetParam p;
    p.size = engine::Size(-1, 10);
    EXPECT_EQ(CScrollWidget::Node(&p), nullptr);
    // The log is shut down before the file is opened, so the report has been written out when it
    // is read.
    CLoging::Inst().Destroy();
    std::ifstream in(m_root + "/LogFiles/Report.zip");
    std::string line;
    // The report is read as plain text, whatever its extension says. The expected line tells the
    // user that the scroll area's data is wrong and names the log to look at.
    std::getline(in, line);
    EXPECT_NE(line.find("滑动区数据有误，请查看ScrollWidget.log"), std::string::npos) << line;
}

TEST_F(ScrollTest, AnimatedOffsetAlwaysEndsWithTheCallback)
{
    make(0, 1200, 200);
    // The content is already at the target, and the callback still has to come. Code that waits
    // for the end of a move would otherwise wait for ever.
    scroll->SetContainerOffset(engine::Vec2(0, 0), true);
    advance(320);
    EXPECT_EQ(log, (std::vector<std::string>{"end:0,0"}));
    // A move without animation takes effect at once and reports nothing, so the log keeps its
    // single entry.
    scroll->SetContainerOffset(engine::Vec2(-120, 0), false);
    EXPECT_FLOAT_EQ(cx(), -120);
    EXPECT_EQ(log.size(), 1u);

    // A new animated move replaces the running one.
    log.clear();
    scroll->SetContainerOffset(engine::Vec2(-240, 0), true);
    advance(100);
    // The first move is still on its way to -240. Replacing it must also drop its callback, so one
    // end is logged, for -60.
    scroll->SetContainerOffset(engine::Vec2(-60, 0), true);
    advance(400);
    EXPECT_FLOAT_EQ(cx(), -60);
    EXPECT_EQ(log, (std::vector<std::string>{"end:-60,0"}));
}

TEST_F(ScrollTest, AContainerThatLeavesTheWidgetStopsSnapping)
{
    // Panels keep their container; a snap left running on it would call into the widget
    // it left, or into freed memory once that widget is gone.
    struct Case {
        const char* what;
        bool destroyWidget;
    } cases[] = {{"taken out, reused elsewhere", false}, {"widget destroyed", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        make(0, 1200, 200);
        // Stands for the panel's own reference. Without it the container would be destroyed along
        // with the widget in the second case.
        container->retain();
        scroll->SetContainerOffset(engine::Vec2(-120, 0), true);
        advance(100);
        // The snap is under way, so this lies between 0 and -120. Any later change of position
        // means that the snap went on after the container had left.
        float stoppedAt = cx();
        ASSERT_LT(stoppedAt, 0);
        if (c.destroyWidget) {
            scroll->removeFromParentAndCleanup(false); // the last reference: the widget goes
            drain();
        } else {
            scroll->removeChild(container, false);
            EXPECT_EQ(scroll->GetContainer(), nullptr);
        }
        if (container->getParent())
            container->removeFromParent();
        // Back in the scene, and this time outside any scroll widget, the container gets frames
        // again. 400 ms would be enough to finish the rest of the snap.
        m_scene->addChild(container); // running again: paused actions would resume
        advance(400);
        EXPECT_FLOAT_EQ(cx(), stoppedAt);
        EXPECT_TRUE(log.empty()) << "no scroll end from a container that has left";
        container->removeFromParent();
        // Matches the retain above. The widget is removed only in the case that did not already
        // destroy it.
        container->release();
        if (!c.destroyWidget)
            scroll->removeFromParent();
        drain();
    }
}

TEST_F(ScrollTest, DrawingIsClippedToTheViewAndTheMarksBlink)
{
    make(0, 1200, 200);
    engine::Sprite* row = engine::Sprite::createWithSpriteFrameName("icon.png");
    row->setPosition(engine::Vec2(500, 0)); // outside the view: drawn, then cut by the clip
    container->addChild(row);
    engine::DrawRecorder::getInstance().clear();
    director()->frame(0.01f);
    bool seen = false;
    // The recorder holds what was drawn in the frame. The row has to be among it, because the
    // widget cuts the drawing with a scissor and does not skip nodes out of view.
    for (const engine::DrawOp& op : engine::DrawRecorder::getInstance().ops()) {
        if (op.node != row)
            continue;
        seen = true;
        EXPECT_TRUE(op.scissorOn);
        // The clip matches the view at (100, 100), apart from being one unit taller than its 200.
        EXPECT_EQ(op.scissor, engine::Rect(100, 100, 360, 201));
    }
    EXPECT_TRUE(seen);
    // The scissor has to be off again after the widget, or everything drawn later would be cut to
    // this view.
    EXPECT_FALSE(engine::DrawRecorder::getInstance().isScissorEnabled());

    Dax::StaticImageParam ip;
    ip.image = "bg.png";
    ip.size = engine::Size(100, 50);
    Dax::CStaticImage* mark = Dax::CStaticImage::Node(&ip);
    unsigned before = mark->retainCount();
    scroll->SetContainerMark(mark, nullptr);
    // The widget keeps its own reference to a mark and gives it back when the mark is replaced by
    // null, so the caller need not keep the mark alive.
    EXPECT_EQ(mark->retainCount(), before + 1);
    EXPECT_EQ(mark->GetImage()->numberOfRunningActions(), 1u);
    scroll->SetContainerMark(nullptr, nullptr);
    EXPECT_EQ(mark->retainCount(), before);
    mark->GetImage()->stopAllActions();
    drain();
}

// Item window: step 60, view 360, 20 rows, base 0 with rows 0 to 7.
class ItemWindowTest : public ScrollTest
{
protected:
    void SetUp() override
    {
        ScrollTest::SetUp();
        make(0, 1200, 200);
    }
    // The last drag direction comes from a real drag step.
    void setDir(bool left)
    {
        // The first move crosses the threshold and the second, one pixel further, really drags,
        // which sets the direction. The cancel starts a snap, and the wait lets it end before a
        // test places the content by hand.
        press(200, 100);
        moveTo(left ? 189 : 211, 100);
        moveTo(left ? 188 : 212, 100);
        scroll->OnTouchCancelled(at(200, 100));
        advance(400);
        ASSERT_EQ(scroll->GetDir(), left ? 2 : 3);
    }
    void reset()
    {
        scroll->SetScrollOverOneCallBack(&spyO, static_cast<Dax::ScrollOverOneHandler>(&SpyObject::OnRows));
        // Sets the window to rows 0 to 7 with the content at 0. Call it after setDir, whose drag
        // can shift the window, and the log is cleared last for the same reason.
        scroll->SetBasicStartEnd(engine::Vec2(0, 0), 0, 7);
        log.clear();
    }
};

TEST_F(ItemWindowTest, WorkedCase)
{
    // A call reads "row that leaves, row that comes in". Going left, a position between lines
    // starts one row earlier than its whole steps: -90 is one step and a half and gives 0, and -30
    // gives -1. Going right, -90 gives 1. At -1150 there are 19 whole steps, so the start is 18
    // and the end is capped at 19, the last of the 20 rows.
    struct Case {
        bool left;
        float position;
        int start, end;
        std::vector<std::string> calls;
    } cases[] = {
        {true, -60, 1, 8, {"rows:0,8"}},
        {true, -90, 0, 7, {}},
        {true, -120, 2, 9, {"rows:0,8", "rows:1,9"}},
        {true, -30, -1, 6, {"rows:7,-1"}},
        {true, -1150, 18, 19, {}},
        {false, -60, 1, 8, {"rows:0,8"}},
        {false, -90, 1, 8, {"rows:0,8"}},
        {false, -120, 2, 9, {"rows:0,8", "rows:1,9"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.left ? "left " : "right ") << c.position);
        setDir(c.left);
        reset();
        container->setPosition(engine::Vec2(c.position, 0));
        scroll->_CallBackScrollOver();
        EXPECT_EQ(scroll->GetCurStart(), c.start);
        EXPECT_EQ(scroll->GetCurEnd(), c.end);
        // Near the end of the list the window shrinks, and this table lists no calls for that
        // case, so the log is left unchecked.
        if (c.position != -1150) {
            EXPECT_EQ(log, c.calls);
        }
        // After the report the last window equals the current one, so the next call reports only
        // what changes from here.
        EXPECT_EQ(scroll->GetLastStart(), c.start);
        EXPECT_EQ(scroll->GetLastEnd(), c.end);
    }
}

TEST_F(ItemWindowTest, MovingBackAndForthReportsEachStep)
{
    setDir(true);
    reset();
    container->setPosition(engine::Vec2(-60, 0));
    scroll->_CallBackScrollOver();
    // The direction is still left, so -90 puts the start back to 0. Row 8, which had just come in,
    // leaves again and row 0 returns.
    container->setPosition(engine::Vec2(-90, 0));
    scroll->_CallBackScrollOver();
    EXPECT_EQ(log, (std::vector<std::string>{"rows:0,8", "rows:8,0"}));
}

TEST_F(ItemWindowTest, ALateCallbackGetsTheWholeDifference)
{
    setDir(true);
    scroll->SetBasicStartEnd(engine::Vec2(0, 0), 0, 7);
    // Three whole steps, with no callback set. The current window moves to 3 while the last
    // reported one stays at 0, so the difference is kept for whoever registers later.
    container->setPosition(engine::Vec2(-180, 0));
    scroll->_CallBackScrollOver();
    EXPECT_EQ(scroll->GetCurStart(), 3);
    EXPECT_EQ(scroll->GetLastStart(), 0) << "nothing reported, nothing moved";
    scroll->SetScrollOverOneCallBack(&spyO, static_cast<Dax::ScrollOverOneHandler>(&SpyObject::OnRows));
    log.clear();
    scroll->_CallBackScrollOver();
    // The jump of three rows arrives as three calls of one row each, in the order the rows pass.
    EXPECT_EQ(log, (std::vector<std::string>{"rows:0,8", "rows:1,9", "rows:2,10"}));
}

TEST_F(ItemWindowTest, DraggingReportsRowsAsTheyPass)
{
    reset();
    press(300, 100);
    moveTo(289, 100);
    moveTo(229, 100); // one row to the left, on its line
    // The test never calls _CallBackScrollOver here. The report comes out of the drag itself,
    // before the finger lifts.
    EXPECT_EQ(log, (std::vector<std::string>{"rows:0,8"}));
    scroll->OnTouchCancelled(at(229, 100));
}

// A list longer than an int counts (rows from a server count) still gives the window
// the arithmetic gives: its row total stays above every index.
TEST_F(ItemWindowTest, AListLongerThanAnIntCountsKeepsTheWindow)
{
    // 1e12 / 60 is about 16.7 thousand million rows, while an int ends near 2.1 thousand million.
    // A total that wrapped round could fall below the window's end and cut it short.
    container->setContentSize(engine::Size(1e12f, 200));
    setDir(true);
    reset();
    container->setPosition(engine::Vec2(-60, 0));
    scroll->_CallBackScrollOver();
    EXPECT_EQ(scroll->GetCurStart(), 1);
    EXPECT_EQ(scroll->GetCurEnd(), 8);
    EXPECT_EQ(log, (std::vector<std::string>{"rows:0,8"}));
}

// Panels refresh a list by handing the widget the form it already shows.
TEST_F(ScrollTest, SettingTheSameContainerAgainKeepsIt)
{
    make(1, 360, 1200);
    container->setPosition(engine::Vec2(0, -300));
    // If the widget let the old container go before taking the new one, this call would destroy
    // the form it was just given.
    drain(); // the widget's child reference is now the form's only one
    scroll->SetContainer(container);
    ASSERT_EQ(scroll->GetContainer(), container);
    EXPECT_EQ(container->getParent(), scroll);
    EXPECT_EQ(container->getPosition(), engine::Vec2(0, -300)) << "the position is left as it was";
    // The range is worked out as usual: -72 is a fifth of the width, and 200 - 1200 - 40 = -1040.
    EXPECT_EQ(scroll->GetMinOffset(), engine::Vec2(-72, -1040));
}

// Long lists reach positions beyond an int (rows from a server count): the base-line
// arithmetic stays that of the whole numbers.
TEST_F(ScrollTest, BaseLinesOfAListLongerThanAnIntCounts)
{
    make(1, 360, 1e11f);
    const float onLine = -4294967040.f; // 2^32 - 256, a multiple of 60
    struct Case {
        float y;
        bool on;
    } lines[] = {{onLine, true}, {-4294967296.f, false}, {-64424509440.f, true}, {-64424509440.f + 4096, false}};
    // -4294967296 is -2^32, which is no multiple of 60, but cut to 32 bits it would be 0 and pass
    // as a line. -64424509440 is 60 times 2^30 and is one. The last position is 4096 away, the
    // smallest step a float can make at that size.
    for (const Case& c : lines) {
        SCOPED_TRACE(c.y);
        EXPECT_EQ(scroll->IsOnBaseLine(engine::Vec2(0, c.y)), c.on);
    }

    // Already on a line: no snap, the scroll end comes at once.
    container->setPosition(engine::Vec2(0, onLine));
    // No time is advanced before the checks, so both the idle state and the logged end have to
    // come from this call.
    scroll->MoveToNextBaseLine();
    EXPECT_EQ(scroll->GetTouchState(), CScrollWidget::kIdle);
    EXPECT_EQ(log.size(), 1u);

    // 3e9 is past the int range and is exactly 50 million steps of 60, so rounding up must leave
    // it alone.
    scroll->SetMaxDistance(engine::Size(360, 3e9f));
    EXPECT_FLOAT_EQ(scroll->GetMaxDistance().height, 3e9f) << "already whole steps of 60";
}

// A step computed by a panel from a bad layout size may be no number at all: the lines
// still give a resting place inside the range.
TEST_F(ScrollTest, AStepThatIsNoNumberStillRestsInRange)
{
    make(1, 360, 1200);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Comparisons with NaN are false and arithmetic on it gives NaN again, so an unchecked step
    // would spread into the content's position.
    scroll->SetMinDistance(engine::Size(nan, nan));
    press(100, 100);
    moveTo(100, 89);
    moveTo(100, 88); // last direction: down
    scroll->OnTouchCancelled(at(100, 88));
    advance(400);
    const std::function<void()> snaps[] = {[this] { scroll->MoveToNextBaseLine(); },
                                           [this] { scroll->MoveToNearestBaseLine(); }};
    for (const auto& snap : snaps) {
        // Starts each snap from inside the resting range, which runs from -1000 to 0. No
        // particular line is expected, only a finite position within that range.
        container->setPosition(engine::Vec2(0, -100));
        snap();
        advance(400);
        const float y = container->getPositionY();
        EXPECT_TRUE(std::isfinite(y));
        EXPECT_GE(y, scroll->minContainerOffset().y);
        EXPECT_LE(y, scroll->maxContainerOffset().y);
    }
}
