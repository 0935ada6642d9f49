// The widget layer: widgets held directly, touches routed by plain bounds,
// messages to child forms, per-frame updates.

#include "UiFixture.h"

#include "MessageWalk.h"

#include "SDK/core/CDataParse.h"
#include "SDK/gui/CWidget.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetLayer.h"

using Dax::CWidget;
using Dax::CWidgetLayer;

namespace {

// A widget that logs what reaches it; it can refuse every touch.
class LoggingWidget : public CWidget {
public:
    // The result belongs to the autorelease pool, so the caller must add it to a parent before the
    // next drain() if it is to live on. The log is held as a bare pointer and must outlive the
    // widget.
    static LoggingWidget* Make(const std::string& name, float x, float y, float w, float h,
                               std::vector<std::string>* log)
    {
        Dax::WidgetParam p;
        p.name = name;
        p.position = engine::Vec2(x, y);
        p.size = engine::Size(w, h);
        p.isEnable = true;
        LoggingWidget* widget = new LoggingWidget(log);
        // EXPECT rather than ASSERT, since a gtest ASSERT can't be used in a function that returns
        // a value.
        EXPECT_TRUE(widget->_Init(&p));
        widget->autorelease();
        return widget;
    }
    bool OnTouchBegan(const engine::Vec2& point) override
    {
        // Logged before the decision, so a refused touch shows in the log too: a refusing high
        // over low gives began:high, began:low.
        m_log->push_back("began:" + GetName());
        // A refusal skips the base call, so the touched flag isn't set for it.
        return !refuse && CWidget::OnTouchBegan(point);
    }
    void OnTouchMoved(const engine::Vec2& point) override
    {
        m_log->push_back("moved:" + GetName());
        CWidget::OnTouchMoved(point);
    }
    void OnTouchEnded(const engine::Vec2& point) override
    {
        m_log->push_back("ended:" + GetName());
        CWidget::OnTouchEnded(point);
    }
    void OnTouchCancelled(const engine::Vec2& point) override
    {
        m_log->push_back("cancelled:" + GetName());
        CWidget::OnTouchCancelled(point);
    }
    void update(float dt) override
    {
        m_log->push_back("update:" + GetName());
        CWidget::update(dt);
    }
    bool refuse = false;

private:
    explicit LoggingWidget(std::vector<std::string>* log) : m_log(log) {}
    std::vector<std::string>* m_log;
};

} // namespace

class WidgetLayerTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        m_layer = CWidgetLayer::create();
        // The layer takes touches while it is in the scene, so it has to be added before a test
        // sends one.
        m_scene->addChild(m_layer);
        // 0..100 wide; the upper widget overlaps the right half of the lower.
        m_low = add("low", 0, 0, 100, 100);
        // Added after low and therefore above it: a began is offered to high first, while moves,
        // ends and updates run in child order, low then high.
        m_high = add("high", 50, 0, 100, 100);
    }
    void TearDown() override
    {
        // The widgets write to m_log, so they go with the layer while the fixture and its log
        // still exist.
        m_scene->removeChild(m_layer, true);
        drain();
        UiTest::TearDown();
    }
    LoggingWidget* add(const std::string& name, float x, float y, float w, float h)
    {
        LoggingWidget* widget = LoggingWidget::Make(name, x, y, w, h, &m_log);
        m_layer->addChild(widget);
        return widget;
    }
    // Touches through the director's dispatcher, design points with y up.
    void down(float x, float y) { dispatcher()->touchesBegan(1, x, 640.f - y); }
    // One touch id, 1, serves all four helpers, so a test ends or cancels a touch before it starts
    // the next. The dispatcher counts y from the top: design y 50 is sent as 640 - 50 = 590.
    void move(float x, float y) { dispatcher()->touchesMoved(1, x, 640.f - y); }
    void up(float x, float y) { dispatcher()->touchesEnded(1, x, 640.f - y); }
    void cancel(float x, float y) { dispatcher()->touchesCancelled(1, x, 640.f - y); }
    static engine::TouchDispatcher* dispatcher() { return director()->getTouchDispatcher(); }

    CWidgetLayer* m_layer = nullptr;
    LoggingWidget* m_low = nullptr;
    LoggingWidget* m_high = nullptr;
    std::vector<std::string> m_log;
};

TEST_F(WidgetLayerTest, TouchBeginsOnTheTopmostLiveChildThatTakesIt)
{
    struct Case {
        const char* label;
        float x, y;
        bool highEnabled, highVisible, highRefuses;
        std::vector<std::string> asked;
        const char* touched; // null: nobody took it
    } cases[] = {
        {"overlap: the upper one", 75, 50, true, true, false, {"began:high"}, "high"},
        {"only the lower contains it", 25, 50, true, true, false, {"began:low"}, "low"},
        {"upper disabled", 75, 50, false, true, false, {"began:low"}, "low"},
        {"upper hidden", 75, 50, true, false, false, {"began:low"}, "low"},
        {"upper refuses", 75, 50, true, true, true, {"began:high", "began:low"}, "low"},
        {"just outside both", 151, 50, true, true, false, {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        m_log.clear();
        // Every case sets all three switches, so nothing carries over from the case before.
        m_high->SetIsEnable(c.highEnabled);
        m_high->setVisible(c.highVisible);
        m_high->refuse = c.highRefuses;
        down(c.x, c.y);
        EXPECT_EQ(m_log, c.asked);
        CWidget* touched = m_layer->GetTouchedWidget();
        // No widget becomes an empty string on both sides, since a std::string can't be built from
        // a null pointer.
        EXPECT_EQ(touched ? touched->GetName() : std::string(), c.touched ? c.touched : "");
        if (touched) {
            EXPECT_TRUE(touched->GetIsTouched());
        }
        cancel(c.x, c.y);
        EXPECT_EQ(m_layer->GetTouchedWidget(), nullptr);
    }
}

TEST_F(WidgetLayerTest, PlainBoundsDecideNotTheWidgetsWiderTouchArea)
{
    // A 20-point widget takes touches up to 20 points around it by itself;
    // the layer only asks it inside its bounds.
    LoggingWidget* dot = add("dot", 300, 300, 20, 20);
    // The 20-point width grows to a 60-point area centred on 310, so 280..340 holds x = 330 while
    // the bounds stop at 320.
    ASSERT_TRUE(dot->IsContainsPoint(engine::Vec2(330, 310)));
    m_log.clear();
    down(330, 310);
    EXPECT_TRUE(m_log.empty());
    EXPECT_EQ(m_layer->GetTouchedWidget(), nullptr);
    up(330, 310);
    down(310, 310);
    EXPECT_EQ(m_layer->GetTouchedWidget(), dot);
    up(310, 310);
}

TEST_F(WidgetLayerTest, MovesEndsAndCancelsGoToEveryLiveChildUnderThePoint)
{
    down(75, 50);
    ASSERT_EQ(m_layer->GetTouchedWidget(), m_high);
    m_log.clear();
    move(80, 50);
    // Unlike a began, a move doesn't stop at the first taker: x = 80 lies in low (0..100) and high
    // (50..150), so both hear it.
    EXPECT_EQ(m_log, (std::vector<std::string>{"moved:low", "moved:high"}));
    EXPECT_EQ(m_layer->GetTouchedWidget(), m_high);

    // Leaving the touched child's bounds takes the touch from it.
    m_log.clear();
    // At x = 25 only low is under the point. It hears the move but doesn't take over the touch,
    // which then belongs to nobody.
    move(25, 50);
    EXPECT_EQ(m_log, (std::vector<std::string>{"moved:low"}));
    EXPECT_EQ(m_layer->GetTouchedWidget(), nullptr);
    EXPECT_FALSE(m_high->GetIsTouched());

    m_log.clear();
    m_low->setVisible(false);
    move(75, 50);
    EXPECT_EQ(m_log, (std::vector<std::string>{"moved:high"}));
    m_low->setVisible(true);

    m_log.clear();
    up(75, 50);
    // Both are told of the end although no child holds the touch any more.
    EXPECT_EQ(m_log, (std::vector<std::string>{"ended:low", "ended:high"}));

    down(75, 50);
    m_log.clear();
    m_high->SetIsEnable(false);
    cancel(75, 50);
    EXPECT_EQ(m_log, (std::vector<std::string>{"cancelled:low"}));
}

TEST_F(WidgetLayerTest, RemovingTheTouchedChildForgetsIt)
{
    down(75, 50);
    ASSERT_EQ(m_layer->GetTouchedWidget(), m_high);
    m_layer->removeChild(m_high, true);
    EXPECT_EQ(m_layer->GetTouchedWidget(), nullptr);
    m_log.clear();
    move(120, 50); // only the removed widget was there
    EXPECT_TRUE(m_log.empty());
    up(120, 50);

    down(25, 50);
    // The other way of removal, this time with low as the touched child.
    m_layer->removeAllChildrenWithCleanup(true);
    EXPECT_EQ(m_layer->GetTouchedWidget(), nullptr);
    up(25, 50);
}

TEST_F(WidgetLayerTest, OffTheStageItTakesNoTouches)
{
    // The scene's reference goes with removeChild, so the test holds its own until the layer is
    // back in the scene.
    m_layer->retain();
    m_scene->removeChild(m_layer, true);
    m_log.clear();
    down(25, 50);
    EXPECT_TRUE(m_log.empty());
    up(25, 50);
    m_scene->addChild(m_layer);
    m_layer->release();
    down(25, 50);
    EXPECT_EQ(m_layer->GetTouchedWidget(), m_low);
    up(25, 50);
}

TEST_F(WidgetLayerTest, EveryFrameUpdatesTheChildWidgets)
{
    m_log.clear();
    director()->frame(1.f / 60);
    EXPECT_EQ(m_log, (std::vector<std::string>{"update:low", "update:high"}));
}

TEST_F(WidgetLayerTest, MessagesGoToChildFormsUntilOneTakesIt)
{
    // low and high stay on the layer during this walk; they are plain widgets, not forms.
    uitest::ExpectMessagesStopAtTheFirstTaker(m_layer);
}
