// Progress bar, guide point, link text, marquee and touch image.

#include "WidgetsFixture.h"

#include <cmath>
#include <map>

#include "Engine/ProgressTimer.h"
#include "Engine/Sprite.h"
#include "Engine/Texture.h"
#include "SDK/gui/CLinkText.h"
#include "SDK/gui/CMarquee.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CTouchImage.h"
#include "SDK/gui/CWidgetForm.h"

using Dax::CWidget;

namespace {

// The defaults name frames that exist, so a test changes just the part it is about. The type picks
// the fill direction.
Dax::ProgressParam Bar(int type, const std::string& fore = "bar.png", const std::string& back = "bg.png")
{
    Dax::ProgressParam p;
    p.name = "bar";
    p.size = engine::Size(30, 10);
    p.foreImage = fore;
    p.backImage = back;
    p.progressType = type;
    return p;
}

// The fractions are computed in floats, so a small tolerance is allowed. Four separate checks let
// a failure show which edge or side is off.
void ExpectRect(const engine::Rect& r, float x, float y, float w, float h)
{
    EXPECT_NEAR(r.origin.x, x, 1e-5);
    EXPECT_NEAR(r.origin.y, y, 1e-5);
    EXPECT_NEAR(r.size.width, w, 1e-5);
    EXPECT_NEAR(r.size.height, h, 1e-5);
}

} // namespace

using ProgressTest = WidgetsTest;

TEST_F(ProgressTest, FillDirections)
{
    // Type 0 keeps the left quarter of the image, while type 1 keeps the right one, starting at
    // 0.75 and ending at 0.75 + 0.25 = 1.
    struct Case {
        int type;
        engine::Rect shown; // at 25 percent, in fractions of the bar image
    } cases[] = {
        {0, {0, 0, 0.25f, 1}},
        {1, {0.75f, 0, 0.25f, 1}},
        {2, {0, 0, 1, 0.25f}},
        {3, {0, 0, 1, 0.25f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Dax::ProgressParam p = Bar(c.type);
        Dax::CProgressUI* bar = Dax::CProgressUI::Node(&p);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->GetPercentage(), 0) << "nothing shows until the owner sets a value";
        bar->SetPercentage(25);
        EXPECT_EQ(bar->GetBar()->getType(), engine::ProgressTimer::kBar);
        ExpectRect(bar->GetBar()->getVisibleFraction(), c.shown.origin.x, c.shown.origin.y, c.shown.size.width,
                   c.shown.size.height);
        // The bar is drawn above its background, 1 over 0, and both must keep this order for the
        // fill to be seen.
        EXPECT_EQ(bar->GetBar()->getZOrder(), 1);
        EXPECT_EQ(bar->GetBar()->getAnchorPoint(), engine::Vec2(0, 0));
        ASSERT_NE(bar->GetBackground(), nullptr);
        EXPECT_EQ(bar->GetBackground()->getZOrder(), 0);
        drain();
    }
    // 7 is outside the four types tested above. The bar is still made, and the timer's midpoint
    // and change rate are left as they were.
    Dax::ProgressParam p = Bar(7);
    Dax::CProgressUI* bar = Dax::CProgressUI::Node(&p);
    EXPECT_EQ(bar->GetBar()->getMidpoint(), engine::Vec2(0.5f, 0.5f)) << "an unknown type keeps the timer's own";
    EXPECT_EQ(bar->GetBar()->getBarChangeRate(), engine::Vec2(1, 1));
    drain();
}

// A new value is compared with the stored one. 50.0005 differs from 50 by 0.0005 and is dropped;
// 50.002 differs by 0.002 and is taken, so the threshold lies between the two.
TEST_F(ProgressTest, SmallChangesAreIgnored)
{
    Dax::ProgressParam p = Bar(0);
    Dax::CProgressUI* bar = Dax::CProgressUI::Node(&p);
    bar->SetPercentage(50);
    bar->SetPercentage(50.0005f);
    EXPECT_EQ(bar->GetPercentage(), 50);
    bar->SetPercentage(50.002f);
    EXPECT_FLOAT_EQ(bar->GetPercentage(), 50.002f);
    drain();
}

TEST_F(ProgressTest, TheBarImageIsRequired)
{
    // The two images are treated differently: without the front image there is no widget and one
    // assert box appears, while a missing background is accepted without a report.
    struct Case {
        const char* fore;
        const char* back;
        bool made;
        bool background;
    } cases[] = {
        {"", "bg.png", false, false},
        {"missing.png", "bg.png", false, false},
        {"bar.png", "missing.png", true, false},
        {"bar.png", "", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fore) + " / " + c.back);
        engine::Alert::clearHistory();
        Dax::ProgressParam p = Bar(0, c.fore, c.back);
        Dax::CProgressUI* bar = Dax::CProgressUI::Node(&p);
        EXPECT_EQ(bar != nullptr, c.made);
        EXPECT_EQ(assertBoxes(), c.made ? 0u : 1u);
        if (bar) {
            EXPECT_EQ(bar->GetBackground() != nullptr, c.background);
            // Shows that a bar without a background still works, and does not merely load.
            bar->SetPercentage(40);
            EXPECT_EQ(bar->GetPercentage(), 40);
        }
        drain();
    }
}

// The record asks for a visible widget, yet the loaded guide point is hidden. In retina mode its
// position is halved, from (120, 80) to (60, 40), and it refuses touches.
TEST_F(WidgetsTest, GuidePointIsFoundButNeverShownOrDrawn)
{
    SetRetina(true);
    uiw::UiWriter w;
    w.Root(NamedRec("root", 0, 0, 400, 300), 1);
    uiw::Common g = NamedRec("guide", 120, 80, 10, 10);
    g.isVisible = true;
    w.GuidePointRec(g);
    saveLayout("guide.ui", w);
    Dax::CWidgetForm* form = Dax::CWidgetForm::Node("ui/guide.ui");
    ASSERT_NE(form, nullptr);
    auto* guide = dynamic_cast<Dax::CGuidePoint*>(form->GetChild("guide"));
    ASSERT_NE(guide, nullptr);
    EXPECT_FALSE(guide->isVisible());
    EXPECT_EQ(guide->getPosition(), engine::Vec2(60, 40));
    EXPECT_EQ(guide->GetPoint(), engine::Vec2(0, 0));
    EXPECT_FALSE(guide->OnTouchBegan(guide->convertToWorldSpace(engine::Vec2(2, 2))));

    guide->setVisible(true); // even shown, nothing under it is drawn
    engine::Sprite* child = engine::Sprite::createWithSpriteFrameName("icon.png");
    guide->addChild(child);
    // The form has to be in the scene, since the draw list is filled from what the director draws.
    m_scene->addChild(form);
    director()->frame(0.01f);
    for (const engine::Node* n : director()->getDrawList())
        EXPECT_NE(n, child);
    // Guards the loop above, which would also pass if nothing at all had been drawn.
    bool formDrawn = false;
    for (const engine::Node* n : director()->getDrawList())
        formDrawn = formDrawn || n == form;
    EXPECT_TRUE(formDrawn) << "the window itself is drawn";
    form->removeFromParent();
}

// ---- link text ----

namespace {

// Recognises an underline by its 4 x 2 pixel texture, as glyphs and underlines are children of the
// same font node. If that texture's size changes, this filter has to change too. A link without a
// font node gives an empty list.
std::vector<engine::Sprite*> Underlines(Dax::CLinkText* link)
{
    std::vector<engine::Sprite*> lines;
    if (!link->GetFontNode())
        return lines;
    for (engine::Node* n : link->GetFontNode()->getChildren()) {
        auto* s = dynamic_cast<engine::Sprite*>(n);
        if (s && s->getTexture() && s->getTexture()->getPixelsWide() == 4 && s->getTexture()->getPixelsHigh() == 2)
            lines.push_back(s);
    }
    return lines;
}

// The record is green while the text in the next test contains a red colour code, so a line's
// colour shows which of the two it took.
Dax::LinkTextParam LinkRec(const std::string& text)
{
    Dax::LinkTextParam p;
    p.name = "link";
    p.position = engine::Vec2(100, 100);
    p.size = engine::Size(50, 20);
    p.text = text;
    p.color = engine::Color3B(0, 255, 0);
    return p;
}

} // namespace

using LinkTextTest = WidgetsTest;

TEST_F(LinkTextTest, OneUnderlinePerLineAsLongAsTheLine)
{
    Dax::LinkTextParam p = LinkRec("ab\n{ff0000}cde\nf");
    Dax::CLinkText* link = Dax::CLinkText::Node(&p);
    ASSERT_NE(link, nullptr);
    std::vector<engine::Sprite*> lines = Underlines(link);
    ASSERT_EQ(lines.size(), 3u);
    // Widths per line from the glyph cells.
    std::map<int, float> width;
    // Rows are told apart by the y of their glyph cells. The first glyph met on a row sets its
    // left edge and the later ones add to the width, so the glyphs must come in reading order.
    std::map<int, float> left;
    for (const auto& g : link->GetTextInfos()) {
        int y = static_cast<int>(g.second.origin.y);
        if (!width.count(y))
            left[y] = g.second.origin.x;
        width[y] += g.second.size.width;
    }
    ASSERT_EQ(width.size(), 3u);
    for (engine::Sprite* line : lines) {
        int y = static_cast<int>(line->getPositionY());
        ASSERT_TRUE(width.count(y)) << y;
        EXPECT_FLOAT_EQ(line->getContentSize().width * line->getScaleX(), std::trunc(width[y]));
        EXPECT_FLOAT_EQ(line->getContentSize().height * line->getScaleY(), 2);
        EXPECT_FLOAT_EQ(line->getPositionX(), std::trunc(left[y]));
        EXPECT_EQ(line->getColor(), engine::Color3B(0, 255, 0)) << "colour codes do not recolour the line";
    }
    // One line of text must leave one underline, so the three old ones have to be gone and not
    // just joined by a new one.
    link->SetText("x");
    EXPECT_EQ(Underlines(link).size(), 1u) << "rebuilt with the text";
    drain();
}

TEST_F(LinkTextTest, PressBoxIsFortyPixelsHighReleaseBoxIsTheBase)
{
    Dax::LinkTextParam p = LinkRec("ab");
    p.size = engine::Size(50, 20);
    Dax::CLinkText* link = Dax::CLinkText::Node(&p);
    link->SetEventListener(static_cast<CWidget*>(&spyW), W(&SpyWidget::OnA));
    // The link is 50 wide, and the press box adds 5 on both sides, from -5 to 55. Its height runs
    // from -20 to 20, measured from the link's lower edge and not from its middle. The edge values
    // are accepted, and one unit further is refused.
    struct Case {
        engine::Vec2 local;
        bool pressTaken;
    } presses[] = {{{25, 10}, true}, {{-5, -20}, true}, {{55, 20}, true}, {{25, -21}, false},
                   {{25, 21}, false}, {{-6, 10}, false}, {{56, 10}, false}};
    for (const Case& c : presses) {
        SCOPED_TRACE(testing::Message() << c.local.x << "," << c.local.y);
        engine::Vec2 at = link->convertToWorldSpace(c.local);
        EXPECT_EQ(link->OnTouchBegan(at), c.pressTaken);
        // Ends the press before the next case starts. The exact log check below also shows that
        // these cancels called no listener.
        link->OnTouchCancelled(at);
    }
    ASSERT_TRUE(link->OnTouchBegan(link->convertToWorldSpace(engine::Vec2(25, 10))));
    // At y 35 this point is above the press box, which ends at 20, yet the release still counts
    // because a different, taller box is used for it.
    link->OnTouchEnded(link->convertToWorldSpace(engine::Vec2(25, 35))); // inside the 60 x 60 base box
    EXPECT_EQ(log, (std::vector<std::string>{"wA:link"}));
    ASSERT_TRUE(link->OnTouchBegan(link->convertToWorldSpace(engine::Vec2(25, 10))));
    // At y 45 the point is outside the release box too, so the log stays at one entry.
    link->OnTouchEnded(link->convertToWorldSpace(engine::Vec2(25, 45)));
    EXPECT_EQ(log.size(), 1u);
    drain();
}

// ---- marquee ----

class MarqueeTest : public WidgetsTest
{
protected:
    // Builds a marquee that is ready to start: one pass takes 1 second, the content is 30 x 10,
    // and the end listener logs "node". It is put in the scene so that time reaches it. Each call
    // replaces the content pointer, which then belongs to the newest marquee.
    Dax::CMarquee* make(engine::Size view = engine::Size(200, 30))
    {
        Dax::MarqueeParam p;
        p.viewSize = view;
        Dax::CMarquee* m = Dax::CMarquee::Node(&p);
        m_scene->addChild(m);
        m->setPosition(engine::Vec2(50, 50));
        m->SetNeedTime(1.f);
        content = engine::Sprite::createWithSpriteFrameName("bar.png"); // 30 x 10
        m->SetContainer(content);
        m->SetEndEventListener(&spyO, static_cast<Dax::MarqueeEndHandler>(&SpyObject::OnNode));
        return m;
    }
    // Borrowed: the marquee holds the sprite as a child, so this pointer must not be used once the
    // content has been removed and drained.
    engine::Sprite* content = nullptr;
};

TEST_F(MarqueeTest, PassesByDirection)
{
    // The distance is 0.8 of the view plus the content's size along the same axis: 0.8 * 200 + 30
    // = 190 across and 0.8 * 30 + 10 = 34 up or down. The unknown direction 7 falls back to 2.
    struct Case {
        int direction;
        engine::Vec2 end;
    } cases[] = {
        {1, {0.8f * 200 + 30, 0}}, {2, {-(0.8f * 200 + 30), 0}}, {3, {0, -(0.8f * 30 + 10)}},
        {4, {0, 0.8f * 30 + 10}}, {7, {-(0.8f * 200 + 30), 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        Dax::CMarquee* m = make();
        m->setMarqueeVector(c.direction);
        EXPECT_EQ(m->GetDirection(), c.direction == 7 ? 2 : c.direction);
        // The end point is not an offset from this start: in direction 1 the content ends at (190,
        // 0), not at (390, 5).
        m->setContainerPoint(engine::Vec2(200, 5));
        m->Start();
        EXPECT_TRUE(m->isPlaying());
        EXPECT_EQ(content->getPosition(), engine::Vec2(200, 5));
        advance(500);
        EXPECT_FALSE(m->isEnd());
        // 500 + 520 gives 1020 milliseconds, a little more than the 1 second pass, so that
        // rounding of frame steps does not leave it unfinished.
        advance(520);
        EXPECT_NEAR(content->getPositionX(), c.end.x, 1e-3);
        EXPECT_NEAR(content->getPositionY(), c.end.y, 1e-3);
        EXPECT_TRUE(m->isEnd());
        m->removeFromParent();
    }
}

// The marquee holds its content only as a child: content that leaves by another
// path must not be moved, shown or reported on later.
TEST_F(MarqueeTest, ContentRemovedByAnotherPathIsForgotten)
{
    // The three ways out start from different objects: the content itself, the marquee for one
    // child, and the marquee for all children. They must have the same result.
    struct Case {
        const char* label;
        void (*remove)(Dax::CMarquee* marquee, engine::Node* content);
    } cases[] = {
        {"content leaves its parent", [](Dax::CMarquee*, engine::Node* c) { c->removeFromParent(); }},
        {"removed from the marquee", [](Dax::CMarquee* m, engine::Node* c) { m->removeChild(c, true); }},
        {"all children removed", [](Dax::CMarquee* m, engine::Node*) { m->removeAllChildren(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Dax::CMarquee* m = make();
        m->Start();
        // The removal comes halfway through a pass, while a movement is still under way.
        advance(500);
        c.remove(m, content);
        EXPECT_EQ(m->GetContainer(), nullptr);
        drain(); // the content is gone now
        // Long enough for the interrupted pass to have ended, so a movement still holding the
        // content would show itself here.
        advance(1020);
        // Both calls must cope with having no content, and neither may begin a pass.
        m->Start();
        m->ReUpdate();
        advance(1020);
        EXPECT_FALSE(m->isEnd()) << "no pass runs without content";
        EXPECT_TRUE(log.empty());
        m->removeFromParent();
    }
}

TEST_F(MarqueeTest, TheEndListenerFiresOnceAfterTheLastPass)
{
    Dax::CMarquee* m = make();
    // Two passes are asked for, so the first 1020 milliseconds must bring neither the end state
    // nor a notice.
    m->SetTimes(2);
    m->Start();
    advance(1020);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(m->isEnd());
    advance(1020);
    EXPECT_EQ(log, (std::vector<std::string>{"node"}));
    EXPECT_TRUE(m->isEnd());
    EXPECT_TRUE(m->isPlaying()) << "only Stop clears playing";
    // Starts once more without setting a listener, to show that the one from make() was used up by
    // its first notice.
    m->Start();
    advance(1020);
    EXPECT_EQ(log.size(), 1u) << "the listener was forgotten";
    m->Stop();
    EXPECT_FALSE(m->isPlaying());
    EXPECT_FALSE(m->isEnd());
    EXPECT_FALSE(m->isVisible());
}

// The listener registers itself again from inside its own callback. The marquee therefore has to
// forget the old listener before it makes the call; clearing it afterwards would wipe out the new
// one, and ends would stay at 1.
TEST_F(MarqueeTest, AListenerMayQueueTheNextNotice)
{
    struct Next : CObjectBase {
        Dax::CMarquee* marquee = nullptr;
        int ends = 0;
        void OnEnd(engine::Node*)
        {
            // Only the first notice queues another pass, otherwise the marquee would go on for as
            // long as time advances.
            if (++ends == 1) {
                marquee->SetEndEventListener(this, static_cast<Dax::MarqueeEndHandler>(&Next::OnEnd));
                marquee->SetTimes(1);
                marquee->Start();
            }
        }
    } next;
    Dax::CMarquee* m = make();
    next.marquee = m;
    m->SetEndEventListener(&next, static_cast<Dax::MarqueeEndHandler>(&Next::OnEnd));
    m->Start();
    // Covers two passes of 1 second, with 100 milliseconds to spare.
    advance(2100);
    EXPECT_EQ(next.ends, 2);
}

TEST_F(MarqueeTest, BackFormAndClipping)
{
    Dax::CMarquee* m = make(engine::Size(0, 0));
    Dax::CWidgetForm* back = new Dax::CWidgetForm();
    back->autorelease();
    m->SetBackForm(back);
    EXPECT_EQ(back->getParent(), m);
    // -1 puts the window behind the content.
    EXPECT_EQ(back->getZOrder(), -1);
    // The sprite passed in is the content already held, so it leaves with the other children and
    // must be attached again; the draw check below finds it.
    m->SetContainer(content); // removes every child, the back window too
    EXPECT_EQ(back->getParent(), nullptr);
    m->Start();
    // Drops earlier drawing records, so that the loop sees just the frame that follows.
    engine::DrawRecorder::getInstance().clear();
    director()->frame(0.01f);
    bool seen = false;
    for (const engine::DrawOp& op : engine::DrawRecorder::getInstance().ops()) {
        if (op.node != content)
            continue;
        seen = true;
        EXPECT_TRUE(op.scissorOn);
        EXPECT_EQ(op.scissor.size, engine::Size(0, 0)) << "a 0 x 0 view shows nothing";
        // The clip starts at the marquee's own position, (50, 50).
        EXPECT_EQ(op.scissor.origin, engine::Vec2(50, 50));
    }
    // Without this the test would also pass if the content had not been drawn, because the checks
    // in the loop would not run.
    EXPECT_TRUE(seen);
    EXPECT_FALSE(engine::DrawRecorder::getInstance().isScissorEnabled()) << "the clip ends with the marquee";
}

// ---- touch image ----

class TouchImageTest : public WidgetsTest
{
protected:
    // The pictures are generated for the test. The map is 300 x 200, twice the widget's 150 x 100,
    // and the small one is 30 x 20, so the expected sizes can be worked out by hand.
    void SetUp() override
    {
        WidgetsTest::SetUp();
        ASSERT_TRUE(uiw::SaveBytes(asset("ui/map.vimg"), uiw::TinyImage(300, 200)));
        ASSERT_TRUE(uiw::SaveBytes(asset("ui/small.vimg"), uiw::TinyImage(30, 20)));
    }
    // Attaches one listener of each kind, so a reported release logs two entries, widget first.
    // The anchor is set after creation because the record here does not carry it.
    Dax::CTouchImage* make(bool zoom, engine::Vec2 anchor = engine::Vec2(0, 0))
    {
        Dax::TouchImageParan p;
        p.name = "map";
        p.position = engine::Vec2(100, 100);
        p.size = engine::Size(150, 100);
        p.isEnable = true;
        p.zoom = zoom;
        Dax::CTouchImage* t = Dax::CTouchImage::Node(&p);
        t->setAnchorPoint(anchor);
        t->SetTouchEventListener(static_cast<CWidget*>(&spyW),
                                 static_cast<Dax::WidgetPointHandler>(&SpyWidget::OnPoint));
        t->SetTouchEventListener(static_cast<CObjectBase*>(&spyO),
                                 static_cast<Dax::ObjectPointHandler>(&SpyObject::OnPoint));
        return t;
    }
};

// Without zoom the widget grows to the picture, 300 x 200. With zoom it stays 150 x 100 and the
// picture shrinks to fit: 150 / 300 and 100 / 200 both give 0.5.
TEST_F(TouchImageTest, ZoomDecidesWhetherThePictureOrTheWidgetGivesTheSize)
{
    Dax::CTouchImage* plain = make(false);
    plain->SetImage("ui/map.vimg");
    ASSERT_NE(plain->GetImage(), nullptr);
    EXPECT_EQ(plain->getContentSize(), engine::Size(300, 200));
    Dax::CTouchImage* zoomed = make(true);
    zoomed->SetImage("ui/map.vimg");
    EXPECT_EQ(zoomed->getContentSize(), engine::Size(150, 100));
    EXPECT_FLOAT_EQ(zoomed->GetImage()->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(zoomed->GetImage()->getScaleY(), 0.5f);
    drain();
}

// A panel may hand back the sprite already shown; the replacement must not
// free it on the way.
TEST_F(TouchImageTest, SettingTheShownSpriteAgainKeepsIt)
{
    Dax::CTouchImage* t = make(false);
    // The scene keeps the widget alive through the drain below, which leaves the widget as the
    // holder of the sprite.
    m_scene->addChild(t);
    t->SetImage("ui/map.vimg");
    engine::Sprite* shown = t->GetImage();
    ASSERT_NE(shown, nullptr);
    drain(); // only the widget holds the picture now
    t->SetImage(shown);
    EXPECT_EQ(t->GetImage(), shown);
    EXPECT_EQ(shown->getParent(), t);
    EXPECT_EQ(t->getContentSize(), engine::Size(300, 200));
    t->removeFromParent();
    drain();
}

TEST_F(TouchImageTest, TheLowerLeftCornerIsTheOriginWhateverTheAnchor)
{
    for (engine::Vec2 anchor : {engine::Vec2(0, 0), engine::Vec2(0.5f, 0.5f), engine::Vec2(1, 1)}) {
        SCOPED_TRACE(testing::Message() << anchor.x);
        log.clear();
        Dax::CTouchImage* t = make(false, anchor);
        t->SetImage("ui/small.vimg");
        // The anchor shifts where the widget lies around its position, so the corner is asked for
        // and not assumed. The touches are then given relative to it and hold for all three
        // anchors.
        engine::Vec2 corner = t->convertToWorldSpace(engine::Vec2(0, 0));
        ASSERT_TRUE(t->OnTouchBegan(corner + engine::Vec2(12, 7)));
        t->OnTouchEnded(corner);
        // The press was at (12, 7) and the release at the corner, so (0, 0) shows that the release
        // point is reported, in the widget's own coordinates.
        EXPECT_EQ(log, (std::vector<std::string>{"wPoint:0,0", "oPoint:0,0"}));

        log.clear();
        ASSERT_TRUE(t->OnTouchBegan(corner + engine::Vec2(12, 7)));
        // 200 is far beyond the 30 x 20 picture, so this release is off the widget and reports
        // nothing.
        t->OnTouchEnded(corner + engine::Vec2(200, 200)); // moved out
        EXPECT_TRUE(log.empty());
        drain();
    }
}

TEST_F(TouchImageTest, ReplacingAndEnabling)
{
    // Counts the notices from the touch image. The total runs on through the test: 1 after the
    // first picture, still 1 for the same name, then one more for each of the two frame changes.
    struct Parent : CWidget {
        void OnDataChanged() override { ++changes; }
        int changes = 0;
    } parent;
    Dax::CTouchImage* t = make(false);
    parent.addChild(t);
    t->SetImage("ui/map.vimg");
    EXPECT_EQ(parent.changes, 1);
    t->SetImage("ui/map.vimg");
    EXPECT_EQ(parent.changes, 1) << "the same name does nothing";
    t->SetImageEX("icon.png");
    EXPECT_EQ(t->GetStrImage(), "icon.png");
    // Without zoom the size follows the new picture, here the 40 x 40 icon.
    EXPECT_EQ(t->getContentSize(), engine::Size(40, 40));
    t->SetImageEX("nothing.png");
    // A missing frame takes the old picture away instead of keeping it.
    EXPECT_EQ(t->GetImage(), nullptr);
    EXPECT_EQ(parent.changes, 3) << "told even when the frame is missing";

    // The failed change above left no picture, so one has to be set before its visibility can be
    // tested.
    t->SetImageEX("icon.png");
    t->SetImageVisible(false);
    t->SetIsEnable(false);
    // Disabling does not bring the hidden picture back; enabling does, even though it was hidden
    // by a separate call.
    EXPECT_FALSE(t->GetImage()->isVisible());
    EXPECT_FALSE(t->OnTouchBegan(t->convertToWorldSpace(engine::Vec2(5, 5))));
    t->SetIsEnable(true);
    EXPECT_TRUE(t->GetImage()->isVisible()) << "enabling shows the picture again";
    // The parent lives on the stack, so the child is detached before the parent is destroyed at
    // the end of the test.
    parent.removeAllChildrenWithCleanup(true);
}
