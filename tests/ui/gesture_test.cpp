// Single tap, double tap and long press of an icon on the virtual clock.

#include "WidgetsFixture.h"

#include "SDK/gui/CIcon.h"

using Dax::CIcon;
using Dax::CWidget;

namespace {

// Records each gesture with the virtual time at which it fired.
class TimedSpy : public CWidget
{
public:
    const int64_t* clock = nullptr;
    int64_t origin = 0;
    std::vector<std::pair<std::string, int64_t> > calls;
    void Once(CWidget*) { calls.emplace_back("once", *clock - origin); }
    void Twice(CWidget*) { calls.emplace_back("twice", *clock - origin); }
    void Drag(CWidget*) { calls.emplace_back("drag", *clock - origin); }
};

class GestureTest : public WidgetsTest
{
protected:
    void SetUp() override
    {
        WidgetsTest::SetUp();
        Dax::IconParam p;
        p.name = "icon";
        p.image = "bg.png";
        p.size = engine::Size(100, 50);
        p.position = engine::Vec2(200, 200);
        icon = CIcon::Node(&p);
        ASSERT_NE(icon, nullptr);
        icon->retain();
        spy.clock = &m_nowMs;
        spy.origin = m_nowMs;
    }
    void TearDown() override
    {
        icon->release();
        WidgetsTest::TearDown();
    }
    void tap()
    {
        ASSERT_TRUE(icon->OnTouchBegan(kCentre));
        icon->OnTouchEnded(kCentre);
    }
    const engine::Vec2 kCentre{250, 225};
    CIcon* icon = nullptr;
    TimedSpy spy;
};

// Each call must come within one 10 ms frame of its expected time.
void ExpectCalls(const std::vector<std::pair<std::string, int64_t> >& got,
                 const std::vector<std::pair<std::string, int64_t> >& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].first, want[i].first) << "call " << i;
        EXPECT_GE(got[i].second, want[i].second) << "call " << i;
        EXPECT_LE(got[i].second, want[i].second + 10) << "call " << i;
    }
}

} // namespace

TEST_F(GestureTest, TwoReleasesApart)
{
    struct Case {
        int gapMs;
        bool twiceListener;
        std::vector<std::pair<std::string, int64_t> > calls;
    } cases[] = {
        {200, true, {{"twice", 200}}},
        {350, true, {{"once", 300}, {"twice", 350}}},
        {449, true, {{"once", 300}, {"twice", 449}}},
        {450, true, {{"once", 300}, {"once", 750}}},
        {350, false, {{"once", 300}, {"once", 650}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gapMs << " ms, double-tap listener " << c.twiceListener);
        spy.calls.clear();
        advance(2000); // well apart from the previous case
        spy.origin = m_nowMs;
        icon->SetClickOnceListener(static_cast<CWidget*>(&spy), W(&TimedSpy::Once));
        icon->SetClickTwiceListener(static_cast<CWidget*>(c.twiceListener ? &spy : nullptr), W(&TimedSpy::Twice));
        tap();
        advance(c.gapMs);
        tap();
        advance(1000);
        ExpectCalls(spy.calls, c.calls);
    }
}

TEST_F(GestureTest, TheMillisecondCounterWrappingBetweenReleasesKeepsTheGap)
{
    icon->SetClickOnceListener(static_cast<CWidget*>(&spy), W(&TimedSpy::Once));
    icon->SetClickTwiceListener(static_cast<CWidget*>(&spy), W(&TimedSpy::Twice));
    struct Case {
        int gapMs;
        std::vector<std::pair<std::string, int64_t> > calls;
    } cases[] = {
        {200, {{"twice", 200}}},
        {450, {{"once", 300}, {"once", 750}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gapMs);
        spy.calls.clear();
        // The first release just before the 32-bit counter wraps, the second after it.
        m_nowMs = (int64_t(1) << 32) * 3 - 100;
        spy.origin = m_nowMs;
        tap();
        advance(c.gapMs);
        tap();
        advance(1000);
        ExpectCalls(spy.calls, c.calls);
    }
}

// The pair is judged on the wall clock, whatever the frames in between gave the scheduler:
// a long frame stepped as a short one still parts a quick pair by its wall time, and frames
// whose wall clock stands still pair two releases whose single-tap wait has run out.
TEST_F(GestureTest, TheGapBetweenReleasesIsCountedOnTheWallClock)
{
    struct Case {
        int gameMs, wallMs;
        std::vector<std::pair<std::string, int64_t> > calls;
    } cases[] = {
        {200, 449, {{"twice", 200}}},
        // The first release's wait is still running: the second only renames its widget.
        {200, 450, {{"once", 300}}},
        {200, 1500, {{"once", 300}}},
        {449, 5000, {{"once", 300}, {"once", 749}}},
        {450, 0, {{"once", 300}, {"twice", 450}}},
    };
    int64_t gameMs = 0;
    spy.clock = &gameMs;
    icon->SetClickOnceListener(static_cast<CWidget*>(&spy), W(&TimedSpy::Once));
    icon->SetClickTwiceListener(static_cast<CWidget*>(&spy), W(&TimedSpy::Twice));
    // Frames of 10 ms of game time; the wall clock jumps by `wallMs` in the first of them.
    auto frames = [&](int ms, int wallMs) {
        m_nowMs += wallMs;
        for (; ms > 0; ms -= 10) {
            const int step = ms < 10 ? ms : 10;
            gameMs += step;
            director()->frame(step / 1000.f);
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gameMs << " ms of frames, the wall clock " << c.wallMs << " ms");
        frames(2000, 2000);
        spy.calls.clear();
        spy.origin = gameMs;
        tap();
        frames(c.gameMs, c.wallMs);
        tap();
        frames(1000, 1000);
        ExpectCalls(spy.calls, c.calls);
    }
}

TEST_F(GestureTest, AThirdQuickReleaseStartsANewPair)
{
    icon->SetClickOnceListener(static_cast<CWidget*>(&spy), W(&TimedSpy::Once));
    icon->SetClickTwiceListener(static_cast<CWidget*>(&spy), W(&TimedSpy::Twice));
    tap();
    advance(100);
    tap();
    advance(100);
    tap();
    advance(1000);
    ExpectCalls(spy.calls, {{"twice", 100}, {"once", 500}});
}

TEST_F(GestureTest, WidgetListenerWinsForTapsBothRunForLongPress)
{
    makeDragMgr();
    icon->SetClickOnceListener(static_cast<CWidget*>(&spyW), W(&SpyWidget::OnA));
    icon->SetClickOnceListener(static_cast<CObjectBase*>(&spyO), O(&SpyObject::OnA));
    tap();
    advance(400);
    EXPECT_EQ(log, (std::vector<std::string>{"wA:icon"}));

    log.clear();
    icon->SetClickOnceListener(static_cast<CWidget*>(nullptr), W(&SpyWidget::OnA));
    tap();
    advance(400);
    EXPECT_EQ(log, (std::vector<std::string>{"oA:icon"})) << "the object listener stands in for a missing widget one";

    log.clear();
    icon->SetClickDragListener(static_cast<CWidget*>(&spyW), W(&SpyWidget::OnC));
    icon->SetClickDragListener(static_cast<CObjectBase*>(&spyO), O(&SpyObject::OnC));
    ASSERT_TRUE(icon->OnTouchBegan(kCentre));
    advance(400);
    EXPECT_EQ(log, (std::vector<std::string>{"wC:icon", "oC:icon"}));
    icon->OnTouchCancelled(kCentre);
}

TEST_F(GestureTest, LongPressFiresOnceAfterThreeTenths)
{
    makeDragMgr();
    icon->SetClickOnceListener(static_cast<CWidget*>(&spy), W(&TimedSpy::Once));
    icon->SetClickDragListener(static_cast<CWidget*>(&spy), W(&TimedSpy::Drag));

    ASSERT_TRUE(icon->OnTouchBegan(kCentre));
    advance(1000);
    ExpectCalls(spy.calls, {{"drag", 300}});
    EXPECT_EQ(m_dragMgr->GetRegistered(), nullptr);

    // Released at 0.2 s: no long press, and the release is a tap.
    spy.calls.clear();
    spy.origin = m_nowMs;
    icon->OnTouchEnded(kCentre);
    advance(1000);
    spy.calls.clear();
    spy.origin = m_nowMs;
    ASSERT_TRUE(icon->OnTouchBegan(kCentre));
    advance(200);
    icon->OnTouchEnded(kCentre);
    advance(1000);
    ExpectCalls(spy.calls, {{"once", 500}});
}

TEST_F(GestureTest, AReleaseThatEndsADragIsNoTap)
{
    makeDrag();
    makeDragMgr();
    icon->SetClickOnceListener(static_cast<CWidget*>(&spy), W(&TimedSpy::Once));
    icon->SetClickTwiceListener(static_cast<CWidget*>(&spy), W(&TimedSpy::Twice));
    tap(); // a single tap is pending
    advance(100);
    Dax::DragParam* drag = new Dax::DragParam();
    drag->image = "icon.png";
    ASSERT_TRUE(m_drag->Start(drag));
    tap(); // ends the drag: neither a double tap nor a single one
    m_drag->End();
    advance(1000);
    EXPECT_TRUE(spy.calls.empty());
}

TEST_F(GestureTest, OnlyOneLongPressIsTimedAtATime)
{
    makeDragMgr();
    Dax::IconParam p;
    p.name = "other";
    p.image = "bg.png";
    p.size = engine::Size(100, 50);
    p.position = engine::Vec2(400, 200);
    CIcon* other = CIcon::Node(&p);
    other->retain(); // frames drain the pool
    other->SetClickDragListener(static_cast<CWidget*>(&spyW), W(&SpyWidget::OnB));
    icon->SetClickDragListener(static_cast<CWidget*>(&spyW), W(&SpyWidget::OnC));
    ASSERT_TRUE(icon->OnTouchBegan(kCentre));
    ASSERT_TRUE(other->OnTouchBegan(engine::Vec2(450, 225)));
    advance(400);
    EXPECT_EQ(log, (std::vector<std::string>{"wC:icon"})) << "the first registration stays";
    icon->OnTouchCancelled(kCentre);
    other->OnTouchCancelled(engine::Vec2(450, 225));
    other->release();
}

TEST_F(GestureTest, DestroyedRecogniserLeavesNoTimer)
{
    icon->SetClickOnceListener(static_cast<CWidget*>(&spy), W(&TimedSpy::Once));
    tap();
    icon->release();
    Dax::IconParam p;
    p.image = "bg.png";
    icon = CIcon::Node(&p);
    icon->retain();
    advance(1000); // the old icon's timer must not fire into freed memory
    EXPECT_TRUE(spy.calls.empty());
}
