// A widget that outlives the object its listener reports to: once the object is gone,
// a tap, a pending single tap, a second tap and a long press call nothing.

#include <functional>
#include <memory>

#include "WidgetsFixture.h"

#include "SDK/gui/CIcon.h"

using Dax::CButton;
using Dax::CIcon;
using Dax::CWidget;

namespace {

// Counts its calls in a counter that outlives it.
class Target : public CObjectBase
{
public:
    explicit Target(int* calls) : m_calls(calls) {}
    void On(CWidget*) { ++*m_calls; }

private:
    int* m_calls;
};

class GoneTargetTest : public WidgetsTest
{
public:
    using WidgetsTest::advance;

protected:
    void SetUp() override
    {
        WidgetsTest::SetUp();
        Dax::IconParam ip;
        ip.name = "icon";
        ip.image = "bg.png";
        ip.size = engine::Size(100, 50);
        ip.position = engine::Vec2(200, 200);
        icon = CIcon::Node(&ip);
        ASSERT_NE(icon, nullptr);
        icon->retain();
        Dax::ButtonParam bp;
        bp.name = "btn";
        bp.position = engine::Vec2(200, 200);
        bp.size = engine::Size(100, 50);
        bp.image = "bg.png";
        button = CButton::Node(&bp);
        ASSERT_NE(button, nullptr);
        button->retain();
        makeDragMgr();
    }
    void TearDown() override
    {
        icon->release();
        button->release();
        WidgetsTest::TearDown();
    }

public:
    void tap(CWidget* w)
    {
        ASSERT_TRUE(w->OnTouchBegan(kCentre));
        w->OnTouchEnded(kCentre);
    }
    const engine::Vec2 kCentre{250, 225};
    CIcon* icon = nullptr;
    CButton* button = nullptr;
};

struct Case {
    const char* name;
    // Binds the target's On to the widget's listener.
    std::function<void(GoneTargetTest&, Target*)> bind;
    // Starts the gesture: what follows the target's end finishes it.
    std::function<void(GoneTargetTest&)> begin;
    std::function<void(GoneTargetTest&)> finish;
};

TEST_F(GoneTargetTest, AListenerWhoseTargetWentCallsNothing)
{
    const auto on = O(&Target::On);
    const Case cases[] = {
        {"button tap", [on](GoneTargetTest& t, Target* o) { t.button->SetEventListener(o, on); },
         [](GoneTargetTest&) {}, [](GoneTargetTest& t) { t.tap(t.button); }},
        {"single tap waiting for a second", [on](GoneTargetTest& t, Target* o) { t.icon->SetClickOnceListener(o, on); },
         [](GoneTargetTest& t) { t.tap(t.icon); }, [](GoneTargetTest& t) { t.advance(1000); }},
        {"double tap", [on](GoneTargetTest& t, Target* o) { t.icon->SetClickTwiceListener(o, on); },
         [](GoneTargetTest& t) { t.tap(t.icon); }, [](GoneTargetTest& t) { t.advance(100); t.tap(t.icon); }},
        {"long press", [on](GoneTargetTest& t, Target* o) { t.icon->SetClickDragListener(o, on); },
         [](GoneTargetTest& t) { ASSERT_TRUE(t.icon->OnTouchBegan(t.kCentre)); },
         [](GoneTargetTest& t) { t.advance(1000); t.icon->OnTouchEnded(t.kCentre); t.advance(1000); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // While the target stands the gesture reaches it once.
        int calls = 0;
        std::unique_ptr<Target> live(new Target(&calls));
        c.bind(*this, live.get());
        c.begin(*this);
        c.finish(*this);
        EXPECT_EQ(calls, 1);
        advance(1000);
        // A target gone between the start of the gesture and its end.
        calls = 0;
        std::unique_ptr<Target> gone(new Target(&calls));
        c.bind(*this, gone.get());
        c.begin(*this);
        gone.reset();
        c.finish(*this);
        EXPECT_EQ(calls, 0);
        advance(1000);
        // And one gone before the gesture starts.
        std::unique_ptr<Target> before(new Target(&calls));
        c.bind(*this, before.get());
        before.reset();
        c.begin(*this);
        c.finish(*this);
        EXPECT_EQ(calls, 0);
        advance(1000);
        icon->SetClickOnceListener(static_cast<CObjectBase*>(nullptr), nullptr);
        icon->SetClickTwiceListener(static_cast<CObjectBase*>(nullptr), nullptr);
        icon->SetClickDragListener(static_cast<CObjectBase*>(nullptr), nullptr);
    }
}

// A copy of a target is a target of its own: the original's listeners end with the
// original, and the copy's with the copy.
TEST_F(GoneTargetTest, ACopiedTargetDoesNotKeepTheOriginalsListenersAlive)
{
    int calls = 0;
    std::unique_ptr<Target> original(new Target(&calls));
    Target copy(*original);
    button->SetEventListener(original.get(), O(&Target::On));
    original.reset();
    tap(button);
    EXPECT_EQ(calls, 0);
    button->SetEventListener(&copy, O(&Target::On));
    tap(button);
    EXPECT_EQ(calls, 1);
}

}  // namespace
