// The zhenqi condensing panel: what it proposes for a zhenqi (count, cover, buttons,
// hint, rest and bar), minus and plus with their limits, holding a button, the level
// gate, the three flights and the condense request as the server receives it (the
// count taken at the press; nothing when the zhenqi fell meanwhile), the control
// points of a flight (a span of 0 gives no offset), the redraw on a zhenqi change,
// the pill tip, closing and a layout without a widget.

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "Engine/Layer.h"
#include "Engine/Log.h"
#include "Logic/DaZuo/NingDanLogic.h"
#include "MeditationKit.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CStaticText.h"
#include "ShowObject/OneAnimationShow.h"

namespace {

using namespace meditationtest;
using loopback::BE32;
using Dax::CNingDanLogic;

// Each test builds its own CNingDanLogic on the hero of MeditationTest, sets zhenqi and level
// first where they matter, then calls the click handlers and Update by hand. No real input or
// frame loop is involved, so a test decides exactly how much time passes between two checks.
class CondensePanel : public MeditationTest {
protected:
    void SetUp() override {
        MeditationTest::SetUp();
        // Draws are handed out front first, and an empty queue gives 0, so a flight takes the same
        // path on every run.
        CNingDanLogic::SetRandomSource([this]() -> long {
            if (m_draws.empty()) return 0;
            const long v = m_draws.front();
            m_draws.pop_front();
            return v;
        });
    }
    void TearDown() override {
        // The source is static and its lambda holds this fixture, so it has to be cleared before
        // the fixture goes away; otherwise a later draw would reach a dead object.
        CNingDanLogic::SetRandomSource(nullptr);
        MeditationTest::TearDown();
    }

    // The hero's zhenqi as the server sets it, with the attribute event of the hero.
    void SetZhenQi(int z, int attribute = 3) {
        // _AddZhenQi takes a difference, not a total: going from 160000 to 50000 passes -110000.
        // It comes before the event because the panel reads the hero's zhenqi while handling the
        // event.
        m_hero->_AddZhenQi(z - m_hero->GetZhenQi());
        CRoleAttrChanged changed;
        changed.nAttr = attribute;
        m_hero->DispatchEvent(changed);
    }
    // Finds a widget by name in the panel's form. A missing form, an unknown name or another
    // widget type records a failure and gives null, but the test runs on, so a caller that uses
    // the result directly needs the widget to be in the layout.
    template <class T>
    T* Child(CNingDanLogic& p, const char* name) {
        T* w = p.GetForm() ? dynamic_cast<T*>(p.GetForm()->GetChild(name)) : nullptr;
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    std::string Text(CNingDanLogic& p, const char* name) {
        Dax::CStaticText* t = Child<Dax::CStaticText>(p, name);
        return t ? t->GetText() : std::string();
    }
    Dax::CButton* Minus(CNingDanLogic& p) { return Child<Dax::CButton>(p, "batch_btn_reduce_u1"); }
    Dax::CButton* Plus(CNingDanLogic& p) { return Child<Dax::CButton>(p, "batch_btn_add_u1"); }
    Dax::CButton* Start(CNingDanLogic& p) { return Child<Dax::CButton>(p, "currency_btn411"); }
    // minus, plus, start enabled; start's hint shown.
    std::vector<bool> Buttons(CNingDanLogic& p) {
        return {Minus(p)->GetIsEnable(), Plus(p)->GetIsEnable(), Start(p)->GetIsEnable(),
                Start(p)->GetHintEffect() != nullptr};
    }
    // The number of frames matters as well as their sum: a held button steps once per Update, so
    // five frames of 0.01 s are not the same as one of 0.05 s.
    void Frames(CNingDanLogic& p, int n, float dt) {
        for (int i = 0; i < n; ++i) p.Update(dt);
    }

    std::deque<long> m_draws;
};

// A pill takes 50000 zhenqi: the count is the whole quotient and the rest is the remainder, so
// 160000 gives 3 pills and 10000 left. The bar is full at 100000, which makes 50000 show 50
// percent. With no pill to make, the cover is shown and the rest line gives the whole zhenqi
// instead. Plus starts disabled in every row because the proposal is already the most. The %s%n is
// part of the expected text and is compared as it stands.
TEST_F(CondensePanel, ThePanelProposesTheMostPillsTheZhenqiMakes) {
    const struct {
        int z;
        const char* count;
        bool cover;
        std::vector<bool> buttons;
        std::string rest;
        float percent;
    } cases[] = {
        {49999, "0", true, {false, false, false, false}, "真气49999", 49.999f},
        {50000, "1", false, {true, false, true, true}, "剩余0%s%n", 50.f},
        // The bar stops at full.
        {160000, "3", false, {true, false, true, true}, "剩余10000%s%n", 100.f},
        {150000, "3", false, {true, false, true, true}, "剩余0%s%n", 100.f},
        {0, "0", true, {false, false, false, false}, "真气0", 0.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.z);
        // Set before the panel exists, so these values come from what Init reads and not from a
        // redraw by the event.
        SetZhenQi(c.z);
        CNingDanLogic panel;
        ASSERT_EQ(panel.Init(), 1);
        EXPECT_EQ(Text(panel, "static_txt2"), "真气" + std::to_string(c.z));
        EXPECT_EQ(Text(panel, "static_txt8"), c.count);
        EXPECT_EQ(Text(panel, "static_txt7"), c.rest);
        ASSERT_NE(panel.GetCover(), nullptr);
        EXPECT_EQ(panel.GetCover()->isVisible(), c.cover);
        EXPECT_EQ(Buttons(panel), c.buttons);
        EXPECT_NEAR(Child<Dax::CProgressUI>(panel, "currency_frame_load1")->GetPercentage(), c.percent, 0.001f);
    }
}

TEST_F(CondensePanel, TheFixedTextsAndThePillPicture) {
    CNingDanLogic panel;
    ASSERT_EQ(panel.Init(), 1);
    const struct {
        const char* name;
        int text;
    } labels[] = {{"static_txt1", 104110011}, {"static_txt3", 104110002}, {"static_txt5", 104110003},
                  {"static_txt4", 104110004}, {"static_txt6", 104110005}, {"static_txt9", 104110006}};
    for (const auto& l : labels) EXPECT_EQ(Text(panel, l.name), T(l.text)) << l.name;
    EXPECT_EQ(Start(panel)->GetText(), T(104120029));
    Dax::CIcon* icon = Child<Dax::CIcon>(panel, "icon1");
    ASSERT_NE(icon->GetForeImage(), nullptr);
    EXPECT_EQ(icon->GetForeImage()->getFrameName(), "item_9224.png");
    // The cover hangs on the icon itself, so it belongs to the pill picture and not to the form.
    EXPECT_EQ(panel.GetCover()->getParent(), icon);
}

// The rows run on one panel and build on each other, so their order matters. The rest is the
// zhenqi less 50000 for each chosen pill: 160000 at 2 pills leaves 60000. At 0 pills the start
// button and its hint go off while plus stays on, and the rest line keeps its usual wording
// because pills could still be made.
TEST_F(CondensePanel, MinusAndPlusStayWithinWhatTheZhenqiMakes) {
    SetZhenQi(160000);
    CNingDanLogic panel;
    ASSERT_EQ(panel.Init(), 1);
    const struct {
        bool plus;
        const char* count;
        std::string rest;
        std::vector<bool> buttons;
    } steps[] = {
        {false, "2", "剩余60000%s%n", {true, true, true, true}},
        {true, "3", "剩余10000%s%n", {true, false, true, true}},
        {true, "3", "剩余10000%s%n", {true, false, true, true}},  // plus is off at the most
        {false, "2", "剩余60000%s%n", {true, true, true, true}},
        {false, "1", "剩余110000%s%n", {true, true, true, true}},
        {false, "0", "剩余160000%s%n", {false, true, false, false}},
        {false, "0", "剩余160000%s%n", {false, true, false, false}},  // minus is off at 0
        {true, "1", "剩余110000%s%n", {true, true, true, true}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(std::string(s.plus ? "plus to " : "minus to ") + s.count);
        // The handlers are called directly, even while their button is disabled, so the limits
        // have to hold in the handlers and not just in the enabled state.
        if (s.plus)
            panel.OnAddClick(Plus(panel));
        else
            panel.OnReduceClick(Minus(panel));
        EXPECT_EQ(Text(panel, "static_txt8"), s.count);
        EXPECT_EQ(Text(panel, "static_txt7"), s.rest);
        EXPECT_EQ(Buttons(panel), s.buttons);
    }
}

// Longer than a second held, a button steps once a frame until it is let go or off.
TEST_F(CondensePanel, HoldingAButtonRepeatsIt) {
    SetZhenQi(160000);
    CNingDanLogic panel;
    ASSERT_EQ(panel.Init(), 1);
    // Quarter seconds add up without rounding, so four frames make exactly 1.0 s and show that the
    // hold must exceed a second. The fifth frame reaches 1.25 s and takes the first step.
    Minus(panel)->SetIsTouched(true);
    Frames(panel, 4, 0.25f);  // held 1.0 s: not yet
    EXPECT_EQ(Text(panel, "static_txt8"), "3");
    Frames(panel, 1, 0.25f);
    EXPECT_EQ(Text(panel, "static_txt8"), "2");
    Frames(panel, 1, 0.01f);
    EXPECT_EQ(Text(panel, "static_txt8"), "1");
    // The first of these frames goes from 1 to 0, which disables minus; the other four must change
    // nothing though the button still counts as touched.
    Frames(panel, 5, 0.01f);
    EXPECT_EQ(Text(panel, "static_txt8"), "0");
    Minus(panel)->SetIsTouched(false);
    // One frame with nothing held lets the panel see the release, so that plus begins its own
    // second from zero.
    Frames(panel, 1, 0.01f);

    Plus(panel)->SetIsTouched(true);
    Frames(panel, 2, 0.5f);
    EXPECT_EQ(Text(panel, "static_txt8"), "0");
    Frames(panel, 1, 0.01f);
    EXPECT_EQ(Text(panel, "static_txt8"), "1");
    Plus(panel)->SetIsTouched(false);
    Frames(panel, 1, 0.01f);  // let go: the timer starts again
    Plus(panel)->SetIsTouched(true);
    // Had the earlier 1.01 s been kept, this frame would step at once. After the restart 0.9 s is
    // too short, and the next 0.2 s brings it to 1.1 s.
    Frames(panel, 1, 0.9f);
    EXPECT_EQ(Text(panel, "static_txt8"), "1");
    Frames(panel, 1, 0.2f);
    EXPECT_EQ(Text(panel, "static_txt8"), "2");
    // The first frame reaches 3, the most that 160000 makes, and turns plus off; the remaining
    // frames must not go beyond it.
    Frames(panel, 5, 0.01f);
    EXPECT_EQ(Text(panel, "static_txt8"), "3");
    EXPECT_FALSE(Plus(panel)->GetIsEnable());
    Plus(panel)->SetIsTouched(false);
}

TEST_F(CondensePanel, AHeroBelowLevelThirtyIsTold) {
    SetZhenQi(100000);
    // The server raises the level; it never falls.
    for (int level : {29, 30}) {
        SCOPED_TRACE(level);
        SetLevel(level);
        CNingDanLogic panel;
        ASSERT_EQ(panel.Init(), 1);
        // Empties the queue of whatever setting up posted, so that the messages counted below come
        // from the press alone.
        Drain();
        panel.OnStartNingDanClick(Start(panel));
        const std::vector<entitytest::Posted> posted = Drain();
        if (level < 30) {
            ASSERT_EQ(posted.size(), 1u);
            EXPECT_EQ(posted[0].id, MsgId::kNoticeClient);
            const std::string payload(posted[0].payload.begin(), posted[0].payload.end());
            EXPECT_NE(payload.find(T(104110022)), std::string::npos);
            EXPECT_EQ(panel.GetFlight(), nullptr);
            // A phase of -2 means that no effect is running; a refused press leaves it there.
            EXPECT_FLOAT_EQ(panel.GetPhase(), -2.f);
        } else {
            // A granted press posts nothing yet. It starts the first flight at phase 0 with 3 s on
            // the clock and keeps the count, 100000 / 50000 = 2, until the effect ends.
            EXPECT_TRUE(posted.empty());
            ASSERT_NE(panel.GetFlight(), nullptr);
            EXPECT_EQ(panel.GetFlight()->getParent(), panel.GetForm());
            EXPECT_FLOAT_EQ(panel.GetPhase(), 0.f);
            EXPECT_FLOAT_EQ(panel.GetTimeLeft(), 3.f);
            EXPECT_EQ(panel.GetPillsToCondense(), 2);
        }
    }
}

// Three flights of a little over a second, then the request with the count of the press.
TEST_F(CondensePanel, TheRequestCarriesTheCountOfThePress) {
    SetLevel(30);
    SetZhenQi(160000);
    CNingDanLogic panel;
    ASSERT_EQ(panel.Init(), 1);
    panel.OnReduceClick(Minus(panel));  // 2
    panel.OnStartNingDanClick(Start(panel));
    COneAnimationShow* flight = panel.GetFlight();
    ASSERT_NE(flight, nullptr);
    EXPECT_NE(flight->GetAnimation(), nullptr);
    EXPECT_FLOAT_EQ(flight->getScaleX(), kFlightScale);
    // The count on the panel drops to 1 during the flight, so a request built from the text at the
    // end would carry 1 instead of 2.
    panel.OnReduceClick(Minus(panel));  // the text changes; the press took 2
    // The press has already begun the first flight, hence the start at 1. The frame limit ends the
    // loop if the phase does not come back to -2, and the checks after it then fail.
    int flights = 1, frames = 0;
    while (panel.GetPhase() != -2.f && frames < 1000) {
        const float before = panel.GetPhase();
        panel.Update(0.3f);
        ++frames;
        // A phase that falls from above 1 back to 0 marks the start of the next flight; the end of
        // the last one goes to -2 and is not counted.
        if (before > 1.f && panel.GetPhase() == 0.f) ++flights;
    }
    EXPECT_EQ(flights, 3);
    EXPECT_EQ(panel.GetFlight(), nullptr);
    EXPECT_FLOAT_EQ(panel.GetTimeLeft(), -1.f);
    EXPECT_EQ(panel.GetPillsToCondense(), 0);
    const std::vector<std::string> sent = m_link.Payloads(MsgId::kCondenseRequest, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], BE32(2));
}

// Frames that use the three seconds up exactly still end the effect with the request.
TEST_F(CondensePanel, TheEffectEndsWhenItsTimeIsUsedUpExactly) {
    SetLevel(30);
    SetZhenQi(50000);
    CNingDanLogic panel;
    ASSERT_EQ(panel.Init(), 1);
    panel.OnStartNingDanClick(Start(panel));
    ASSERT_NE(panel.GetFlight(), nullptr);
    // Half seconds add up without rounding, so six frames make exactly 3 s and the time left can
    // land on 0 itself instead of passing below it.
    for (int i = 0; i < 100 && panel.GetPhase() != -2.f; ++i) panel.Update(0.5f);
    EXPECT_FLOAT_EQ(panel.GetPhase(), -2.f);
    EXPECT_EQ(panel.GetFlight(), nullptr);
    const std::vector<std::string> sent = m_link.Payloads(MsgId::kCondenseRequest, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], BE32(1));
}

TEST_F(CondensePanel, NothingIsSentWhenTheZhenqiFell) {
    SetLevel(30);
    SetZhenQi(150000);
    CNingDanLogic panel;
    ASSERT_EQ(panel.Init(), 1);
    panel.OnStartNingDanClick(Start(panel));  // 3 pills
    ASSERT_NE(panel.GetFlight(), nullptr);
    // The 3 pills need all of the 150000, so losing a single point makes them unaffordable. The
    // zhenqi is checked again when the effect ends, and the request is dropped whole, not cut down
    // to the 2 pills that 149999 would still make.
    SetZhenQi(149999);
    for (int i = 0; i < 100 && panel.GetPhase() != -2.f; ++i) panel.Update(0.1f);
    EXPECT_FLOAT_EQ(panel.GetPhase(), -2.f);
    EXPECT_EQ(panel.GetPillsToCondense(), 0);
    EXPECT_EQ(m_link.CountSettled(MsgId::kCondenseRequest), 0u);
}

// More than the zhenqi makes starts nothing; a closed panel sends nothing.
TEST_F(CondensePanel, AnUnaffordableCountOrAClosedPanelSendsNothing) {
    SetLevel(30);
    SetZhenQi(100000);
    {
        CNingDanLogic panel;
        ASSERT_EQ(panel.Init(), 1);
        // The panel would offer at most 2 here. Writing 3 into the text shows that the press takes
        // its count from this widget and checks it against the zhenqi before anything starts.
        Child<Dax::CStaticText>(panel, "static_txt8")->SetText("3");
        panel.OnStartNingDanClick(Start(panel));
        EXPECT_EQ(panel.GetFlight(), nullptr);
        EXPECT_FLOAT_EQ(panel.GetPhase(), -2.f);
        panel.OnStartNingDanClick(nullptr);
        EXPECT_EQ(panel.GetFlight(), nullptr);
    }
    {
        CNingDanLogic panel;
        ASSERT_EQ(panel.Init(), 1);
        panel.OnStartNingDanClick(Start(panel));
        // The panel is destroyed half a second into the three, while a flight is under way; the
        // check after the block also covers anything its destruction might send.
        panel.Update(0.5f);
    }
    EXPECT_EQ(m_link.CountSettled(MsgId::kCondenseRequest), 0u);
}

// Each offset is a draw modulo the whole-number span between the two points on that axis. The
// first two draws move the first point from the source towards the target, the last two move the
// second point from the target back. In the first row the spans are 300 and 200: 350 % 300 = 50
// gives x 150, 250 % 200 = 50 gives y 250, then 400 - 10 = 390 and 100 + 199 = 299. A span of 0
// must skip the remainder, since dividing by zero is undefined; the last row gets there with spans
// of 0.9 and 0.5.
TEST_F(CondensePanel, TheControlPointsStayWithinTheSpans) {
    const struct {
        engine::Vec2 source, target;
        long draws[4];
        engine::Vec2 first, second;
    } cases[] = {
        {{100, 300}, {400, 100}, {350, 250, 10, 199}, {150, 250}, {390, 299}},
        {{100, 300}, {400, 100}, {0, 0, 0, 0}, {100, 300}, {400, 100}},
        // A span that truncates to 0 gives no offset on that axis.
        {{100, 300}, {100, 100}, {77, 50, 9, 30}, {100, 250}, {100, 130}},
        {{100, 300}, {400, 300}, {7, 2147483647, 8, 99}, {107, 300}, {392, 300}},
        {{100.f, 300.f}, {100.9f, 299.5f}, {5, 5, 5, 5}, {100.f, 300.f}, {100.9f, 299.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target.x);
        engine::Vec2 first, second;
        CNingDanLogic::ControlPoints(c.source, c.target, c.draws, first, second);
        EXPECT_FLOAT_EQ(first.x, c.first.x);
        EXPECT_FLOAT_EQ(first.y, c.first.y);
        EXPECT_FLOAT_EQ(second.x, c.second.x);
        EXPECT_FLOAT_EQ(second.y, c.second.y);
    }
}

TEST_F(CondensePanel, OnlyAZhenqiChangeRedrawsThePanel) {
    SetZhenQi(100000);
    CNingDanLogic panel;
    ASSERT_EQ(panel.Init(), 1);
    EXPECT_EQ(Text(panel, "static_txt8"), "2");
    // The hero now has 250000, but the event names another attribute, so the panel keeps showing
    // the old figures.
    SetZhenQi(250000, 4);
    EXPECT_EQ(Text(panel, "static_txt8"), "2");
    EXPECT_EQ(Text(panel, "static_txt2"), "真气100000");
    // The zhenqi itself does not change here, the difference being 0; the event for attribute 3 is
    // what brings the panel up to 250000 / 50000 = 5.
    SetZhenQi(250000, 3);
    EXPECT_EQ(Text(panel, "static_txt8"), "5");
    EXPECT_EQ(Text(panel, "static_txt2"), "真气250000");
    SetZhenQi(10, 3);
    EXPECT_EQ(Text(panel, "static_txt8"), "0");
    EXPECT_TRUE(panel.GetCover()->isVisible());
}

TEST_F(CondensePanel, ThePillIconShowsThePillTip) {
    CNingDanLogic panel;
    ASSERT_EQ(panel.Init(), 1);
    // A reference to the manager's own tip, so the checks below see its state after each click. A
    // click without a sender must leave it closed.
    const Dax::CNingDanTips& tip = Dax::CTipsMgr::GetInstance()->GetNingDanTips();
    panel.OnNDIconClick(nullptr);
    EXPECT_FALSE(tip.IsOpen());
    panel.OnNDIconClick(Child<Dax::CIcon>(panel, "icon1"));
    ASSERT_TRUE(tip.IsOpen());
    EXPECT_EQ(tip.GetItemName(), "真气丹");
    EXPECT_EQ(tip.GetFrom(), 12);
    // The panel's item is gone again; the tip shows what it kept, without the bag's rows.
    EXPECT_EQ(TipText(tip.GetWindow(), "static_txt1"), "真气丹");
    for (const char* name : {"static_txt7", "static_txt8", "static_txt9", "currency_btn211"})
        EXPECT_FALSE(TipShows(tip.GetWindow(), name)) << name;
}

TEST_F(CondensePanel, TheCloseButtonAndAFailedSetUpAskTheHubToDeleteIt) {
    {
        CNingDanLogic panel;
        ASSERT_EQ(panel.Init(), 1);
        Drain();
        // A null sender is ignored: the single close message expected below belongs to the second
        // call, which passes the button.
        panel.OnCloseBtn(nullptr);
        panel.OnCloseBtn(Child<Dax::CButton>(panel, "currency_btn_close_u21"));
        EXPECT_EQ(Ids(Drain()), std::vector<unsigned int>{MsgId::kNingDanClose});
        // Built once.
        EXPECT_EQ(panel.Init(), 0);
        EXPECT_EQ(Ids(Drain()), std::vector<unsigned int>{MsgId::kNingDanClose});
    }
    for (const char* missing : {"static_txt9", "currency_frame_load1", "icon1", "currency_btn_close_u21"}) {
        SCOPED_TRACE(missing);
        // The layout is written anew without one widget each time round, so every one of these
        // names is shown to be required by itself.
        ASSERT_TRUE(uiw::WriteNingDanLayout(Layout("ui/ningdan.ui"), {missing}));
        // Cleared in each round, otherwise the line logged for the previous widget would satisfy
        // the search below.
        engine::Log::clearEntries();
        CNingDanLogic panel;
        EXPECT_EQ(panel.Init(), 0);
        EXPECT_EQ(Ids(Drain()), std::vector<unsigned int>{MsgId::kNingDanClose});
        // A failed Init must not leave a partly built form behind.
        EXPECT_EQ(panel.GetForm(), nullptr);
        bool logged = false;
        for (const engine::Log::Entry& e : engine::Log::entries())
            logged = logged || e.text.find("NingDanLogic have param is NULL") != std::string::npos;
        EXPECT_TRUE(logged);
    }
}

}  // namespace
