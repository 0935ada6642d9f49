// The host's scripted input: the "tap-on" lines and the wait for a widget a tap can reach.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "Desktop/FrameClock.h"
#include "Desktop/HostOptions.h"
#include "Desktop/InputPlayer.h"
#include "Engine/Object.h"
#include "Engine/TextInput.h"
#include "Engine/TouchDispatcher.h"

using host::Gesture;

namespace {

// Records the view point of every touch call.
class TouchLog : public engine::TargetedTouchDelegate
{
public:
    bool ccTouchBegan(engine::Touch* t, engine::Event*) override { return add("began", t); }
    void ccTouchMoved(engine::Touch* t, engine::Event*) override { add("moved", t); }
    void ccTouchEnded(engine::Touch* t, engine::Event*) override { add("ended", t); }
    void ccTouchCancelled(engine::Touch* t, engine::Event*) override { add("cancelled", t); }
    std::vector<std::string> calls;

private:
    bool add(const char* what, engine::Touch* t)
    {
        engine::Vec2 p = t->getLocationInView();
        calls.push_back(std::string(what) + " " + std::to_string(static_cast<int>(p.x)) + "," +
                        std::to_string(static_cast<int>(p.y)));
        return true;
    }
};

// A frame that touched, with its game time and its touch calls.
struct Frame {
    double at;
    std::vector<std::string> calls;
};

struct Played {
    std::vector<std::string> reports;
    std::vector<std::string> touches;
    std::vector<Frame> frames;
    std::vector<double> asked; // game times at which the widget was asked for
    bool done = false;
};

// Frames of `perSecond` a second from 0 up to (not including) the end time.
std::vector<double> framesOf(double perSecond, double until)
{
    std::vector<double> frames;
    for (int i = 0; i / perSecond < until; ++i)
        frames.push_back(i / perSecond);
    return frames;
}

// Plays the script in frames at these game times; the widget of that name appears at
// 'shownFrom' game seconds (never when negative) at (x, y).
Played playFrames(const std::string& script, const std::vector<double>& frames, const std::string& widget,
                  double shownFrom, float x, float y)
{
    Played run;
    std::vector<Gesture> gestures;
    std::string error;
    EXPECT_TRUE(host::parseInput(script, &gestures, &error)) << error;
    engine::TouchDispatcher touches;
    TouchLog log;
    touches.addTargetedDelegate(&log, 0, true);
    double now = 0.0;
    host::InputPlayer player(
        gestures,
        [&](const std::string& name, float* px, float* py) {
            run.asked.push_back(now);
            if (name != widget || shownFrom < 0.0 || now < shownFrom)
                return false;
            *px = x;
            *py = y;
            return true;
        },
        [&](const std::string& line) { run.reports.push_back(line); });
    for (double t : frames) {
        now = t;
        const size_t before = log.calls.size();
        player.feed(now, &touches);
        if (log.calls.size() > before)
            run.frames.push_back({t, std::vector<std::string>(log.calls.begin() + before, log.calls.end())});
    }
    run.done = player.done();
    run.touches = log.calls;
    touches.removeDelegate(&log);
    engine::PoolManager::getInstance()->drain();
    return run;
}

// At 60 frames a second, the widget being "enter_btn".
Played play(const std::string& script, double shownFrom, double until, float x = 412.f, float y = 300.f)
{
    return playFrames(script, framesOf(60.0, until), "enter_btn", shownFrom, x, y);
}

} // namespace

TEST(HostInput, TapOnLinesParse)
{
    const Gesture::Kind tapOn = Gesture::TapOn, twice = Gesture::DoubleTapOn;
    const struct {
        const char* line;
        bool ok;
        const char* widget;
        double at, timeout;
        Gesture::Kind kind;
    } cases[] = {
        {"3.5 tap-on enter_btn", true, "enter_btn", 3.5, host::kTapOnTimeout, tapOn},
        {"0 tap-on currency_btn211 12.5", true, "currency_btn211", 0.0, 12.5, tapOn},
        {"  2 tap-on 按钮  ", true, "按钮", 2.0, host::kTapOnTimeout, tapOn},
        {"2 tap-on", false, "", 0, 0, tapOn},
        {"2 tap-on enter_btn 0", false, "", 0, 0, tapOn},
        {"2 tap-on enter_btn -3", false, "", 0, 0, tapOn},
        {"2 tap-on enter_btn soon", false, "", 0, 0, tapOn},
        {"2 tap-on enter_btn inf", false, "", 0, 0, tapOn},
        {"2 tap-on enter_btn 5 more", false, "", 0, 0, tapOn},
        {"-1 tap-on enter_btn", false, "", 0, 0, tapOn},
        {"2 tapon enter_btn", false, "", 0, 0, tapOn},
        {"109 double-tap-on bag_cell_1 1", true, "bag_cell_1", 109.0, 1.0, twice},
        {"5 double-tap-on icon_wuqi", true, "icon_wuqi", 5.0, host::kTapOnTimeout, twice},
        {"5 double-tap-on", false, "", 0, 0, twice},
        {"5 double-tap-on icon_wuqi 0", false, "", 0, 0, twice},
        {"5 double-tap-on icon_wuqi 1 2", false, "", 0, 0, twice},
        {"5 double-tap icon_wuqi", false, "", 0, 0, twice},
        {"110.5 tap-in refix_form 126 219 2", true, "refix_form", 110.5, 2.0, Gesture::TapIn},
        {"110.5 tap-in refix_form 126 219", true, "refix_form", 110.5, host::kTapOnTimeout, Gesture::TapIn},
        {"110.5 tap-in refix_form 126", false, "", 0, 0, Gesture::TapIn},
        {"110.5 tap-in 126 219", false, "", 0, 0, Gesture::TapIn},
        {"110.5 tap-in refix_form 126 219 2 3", false, "", 0, 0, Gesture::TapIn},
        {"255.7 tap-on currency_frame_91 2 until zone_new", true, "currency_frame_91", 255.7, 2.0, tapOn},
        {"255.7 tap-on currency_frame_91 until zone_new", true, "currency_frame_91", 255.7, host::kTapOnTimeout, tapOn},
        {"255.7 tap-on currency_frame_91 2 until", false, "", 0, 0, tapOn},
        {"255.7 tap-on currency_frame_91 2 zone_new", false, "", 0, 0, tapOn},
        {"255.7 tap-on currency_frame_91 2 until zone_new more", false, "", 0, 0, tapOn},
        {"5 double-tap-on icon_wuqi 1 until player", false, "", 0, 0, twice},
    };
    for (const auto& c : cases) {
        std::vector<Gesture> out;
        std::string error;
        bool ok = host::parseInput(std::string("# script\n\n") + c.line + "\n", &out, &error);
        ASSERT_EQ(ok, c.ok) << c.line;
        if (!ok) {
            EXPECT_EQ(error, std::string("input line 3: ") + c.line);
            continue;
        }
        ASSERT_EQ(out.size(), 1u) << c.line;
        EXPECT_EQ(out[0].kind, c.kind) << c.line;
        EXPECT_EQ(out[0].widget, c.widget);
        EXPECT_DOUBLE_EQ(out[0].at, c.at);
        EXPECT_DOUBLE_EQ(out[0].timeout, c.timeout);
        EXPECT_EQ(out[0].until, std::string(c.line).find(" until ") == std::string::npos ? "" : "zone_new") << c.line;
    }
}

// A tap-on "until" a window taps again while its window does not stand kTapAgainAfter after
// the release (a list refilled under the finger dropped the tap), within its time-out; other
// gestures go on meanwhile.
TEST(HostInput, ATapOnUntilAWindowTapsAgainUntilTheWindowStands)
{
    const struct {
        int opensOnTap;  // the tap that opens the window; 0: none does
        int taps;
        std::vector<const char*> reports;
    } cases[] = {
        {1, 1, {"tap-on row at 9,9 (t=1.00s)"}},
        {2, 2, {"tap-on row at 9,9 (t=1.00s)", "tap-on row: no story by t=1.82s, tapped again",
                "tap-on row at 9,9 (t=1.82s)"}},
        {0, 3, {"tap-on row at 9,9 (t=1.00s)", "tap-on row: no story by t=1.82s, tapped again",
                "tap-on row at 9,9 (t=1.82s)", "tap-on row: no story by t=2.63s, tapped again",
                "tap-on row at 9,9 (t=2.63s)", "tap-on row: no story by t=3.45s, given up"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opensOnTap);
        std::vector<Gesture> gestures;
        std::string error;
        ASSERT_TRUE(host::parseInput("1 tap-on row 2 until story\n1.5 tap 7 8\n", &gestures, &error)) << error;
        engine::TouchDispatcher touches;
        TouchLog log;
        touches.addTargetedDelegate(&log, 0, true);
        std::vector<std::string> reports;
        int taps = 0;
        bool open = false;
        host::InputPlayer player(
            gestures,
            [&](const std::string& name, float* px, float* py) {
                *px = *py = 9.f;
                return name == "row" || (name == "story" && open);
            },
            [&](const std::string& line) {
                reports.push_back(line);
                if (line.find(" at ") != std::string::npos && ++taps == c.opensOnTap)
                    open = true;
            });
        for (int frame = 0; frame < 60 * 5; ++frame)
            player.feed(frame / 60.0, &touches);
        EXPECT_TRUE(player.done());
        EXPECT_EQ(taps, c.taps);
        ASSERT_EQ(reports.size(), c.reports.size());
        for (size_t i = 0; i < reports.size(); ++i)
            EXPECT_EQ(reports[i], c.reports[i]) << i;
        const size_t plain = std::find(log.calls.begin(), log.calls.end(), "began 7,8") - log.calls.begin();
        EXPECT_EQ(plain, 2u) << "the plain tap at 1.5 s plays while the first tap's window is awaited";
        touches.removeDelegate(&log);
        engine::PoolManager::getInstance()->drain();
    }
}

// A tap-in waits for its window like a tap-on, then taps its own point, not the window's centre.
TEST(HostInput, TapInWaitsForTheWindowThenTapsItsPoint)
{
    const struct {
        double shownFrom;
        std::vector<std::string> touches;
        const char* report;
    } cases[] = {
        {2.5, {"began 126,219", "ended 126,219"}, "tap-in enter_btn at 126,219 (t=2.5"},
        {-1.0, {}, "tap-in enter_btn: nothing to tap by t=3.0"},
    };
    for (const auto& c : cases) {
        Played run = play("1 tap-in enter_btn 126 219 2\n", c.shownFrom, 4.0);
        EXPECT_EQ(run.touches, c.touches) << c.shownFrom;
        ASSERT_EQ(run.reports.size(), 1u);
        EXPECT_EQ(run.reports[0].rfind(c.report, 0), 0u) << run.reports[0];
        EXPECT_TRUE(run.done);
    }
}

TEST(HostInput, TapOnKeepsItsPlaceAmongOtherGestures)
{
    std::vector<Gesture> out;
    std::string error;
    ASSERT_TRUE(host::parseInput("4 tap 1 2\n1 tap-on enter_btn\n2 drag 0 0 5 5 1\n", &out, &error)) << error;
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].kind, Gesture::TapOn);
    EXPECT_EQ(out[1].kind, Gesture::Drag);
    EXPECT_EQ(out[2].kind, Gesture::Tap);
}

TEST(HostInput, TapOnWaitsForTheWidgetThenTapsItsCentre)
{
    // Asked from t=1 on, the widget shows at t=2.5: one tap at its centre, down one frame, up the next.
    Played run = play("1 tap-on enter_btn 10\n", 2.5, 4.0);
    ASSERT_FALSE(run.asked.empty());
    EXPECT_GE(run.asked.front(), 1.0) << "not asked before its time";
    EXPECT_LT(run.asked.front(), 1.0 + 1.0 / 60.0);
    EXPECT_LT(run.asked.back(), 2.5 + 1.0 / 60.0) << "no more asking once tapped";
    EXPECT_EQ(run.touches, (std::vector<std::string>{"began 412,300", "ended 412,300"}));
    ASSERT_EQ(run.reports.size(), 1u);
    EXPECT_EQ(run.reports[0].rfind("tap-on enter_btn at 412,300 (t=2.5", 0), 0u) << run.reports[0];
    EXPECT_TRUE(run.done);
}

TEST(HostInput, TapOnGivesUpAfterItsTimeOut)
{
    const struct {
        const char* script;
        double shownFrom;
        double until;
        bool tapped;
        bool done;
    } cases[] = {
        {"1 tap-on enter_btn 2\n", -1.0, 5.0, false, true},   // never shown: given up at t=3
        {"1 tap-on enter_btn 2\n", 3.5, 5.0, false, true},    // shown only after the time-out
        {"1 tap-on enter_btn 2\n", 2.9, 5.0, true, true},     // shown just before it
        {"1 tap-on cancle_btn 2\n", 0.0, 5.0, false, true},   // another name is never found
        {"1 tap-on enter_btn\n", -1.0, 20.0, false, false},   // default time-out not reached yet
    };
    for (const auto& c : cases) {
        Played run = play(c.script, c.shownFrom, c.until);
        EXPECT_EQ(!run.touches.empty(), c.tapped) << c.script << " shown " << c.shownFrom;
        EXPECT_EQ(run.done, c.done) << c.script << " shown " << c.shownFrom;
        if (!c.tapped && c.done) {
            ASSERT_EQ(run.reports.size(), 1u) << c.script;
            EXPECT_NE(run.reports[0].find("given up"), std::string::npos) << run.reports[0];
            EXPECT_GE(run.asked.back(), 3.0 - 1e-9);
            EXPECT_LT(run.asked.back(), 3.0 + 1.0 / 60.0) << "no asking after the time-out";
        }
    }
}

TEST(HostInput, EachGestureHasItsOwnTouch)
{
    // A plain tap during the wait does not disturb the waiting tap-on.
    Played run = play("1 tap-on enter_btn\n1.5 tap 10 20\n", 2.0, 3.0);
    EXPECT_EQ(run.touches,
              (std::vector<std::string>{"began 10,20", "ended 10,20", "began 412,300", "ended 412,300"}));
    EXPECT_TRUE(run.done);
}

namespace {

// Takes what the keyboard types while attached.
class TypedLog : public engine::IMEDelegate
{
public:
    bool canAttachWithIME() override { return true; }
    bool canDetachWithIME() override { return true; }
    void insertText(const char* text, int len) override { typed.append(text, static_cast<size_t>(len)); }
    std::string typed;
};

} // namespace

TEST(HostInput, TypeLinesHandOneWordToTheOpenKeyboard)
{
    const struct {
        const char* line;
        bool ok;
        const char* text;
    } cases[] = {
        {"5 type 你好", true, "你好"},
        {"5 type GMshowframe", true, "GMshowframe"},
        {"5 type", false, ""},
        {"5 type two words", false, ""},
    };
    for (const auto& c : cases) {
        std::vector<Gesture> out;
        std::string error;
        ASSERT_EQ(host::parseInput(c.line, &out, &error), c.ok) << c.line;
        if (!c.ok)
            continue;
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].kind, Gesture::Type);
        EXPECT_EQ(out[0].widget, c.text);
    }

    const struct {
        bool open;
        const char* typed;
        const char* report;
    } plays[] = {
        {true, "你好", "type 你好: typed"},
        {false, "", "type 你好: the keyboard is closed, nothing typed"},
    };
    for (const auto& p : plays) {
        TypedLog box;
        engine::IMEDispatcher::sharedDispatcher()->addDelegate(&box);
        if (p.open) {
            ASSERT_TRUE(box.attachWithIME());
            engine::Keyboard::getInstance()->setIMEKeyboardState(true);
        }
        Played run = play("1 type 你好\n", -1.0, 2.0);
        EXPECT_EQ(box.typed, p.typed);
        EXPECT_TRUE(run.touches.empty()) << "typing touches nothing";
        ASSERT_EQ(run.reports.size(), 1u);
        EXPECT_EQ(run.reports[0], p.report);
        EXPECT_TRUE(run.done);
        engine::Keyboard::getInstance()->setIMEKeyboardState(false);
        engine::IMEDispatcher::sharedDispatcher()->removeDelegate(&box);
    }
}

TEST(HostInput, DragOnLinesParse)
{
    const struct {
        const char* line;
        bool ok;
        double duration, timeout;
    } cases[] = {
        {"5 drag-on bag_cell_2 bag_cell_7 0.5", true, 0.5, host::kTapOnTimeout},
        {"5 drag-on bag_cell_2 bag_cell_7 0 3", true, 0.0, 3.0},
        {"5 drag-on bag_cell_2 bag_cell_7", false, 0, 0},
        {"5 drag-on bag_cell_2 0.5", false, 0, 0},
        {"5 drag-on bag_cell_2 bag_cell_7 -1", false, 0, 0},
        {"5 drag-on bag_cell_2 bag_cell_7 0.5 0", false, 0, 0},
        {"5 drag-on bag_cell_2 bag_cell_7 0.5 2 more", false, 0, 0},
    };
    for (const auto& c : cases) {
        std::vector<Gesture> out;
        std::string error;
        const bool ok = host::parseInput(std::string(c.line) + "\n", &out, &error);
        ASSERT_EQ(ok, c.ok) << c.line;
        if (!ok)
            continue;
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].kind, Gesture::DragOn);
        EXPECT_EQ(out[0].widget, "bag_cell_2");
        EXPECT_EQ(out[0].target, "bag_cell_7");
        EXPECT_DOUBLE_EQ(out[0].duration, c.duration);
        EXPECT_DOUBLE_EQ(out[0].timeout, c.timeout);
    }
}

TEST(HostInput, DragOnWaitsForBothWidgetsThenDragsBetweenTheirCentres)
{
    std::vector<Gesture> gestures;
    std::string error;
    ASSERT_TRUE(host::parseInput("1 drag-on from to 0.05\n2 drag-on from nowhere 0.1 1\n", &gestures, &error));
    engine::TouchDispatcher touches;
    TouchLog log;
    touches.addTargetedDelegate(&log, 0, true);
    std::vector<std::string> reports;
    double now = 0.0;
    host::InputPlayer player(
        gestures,
        [&](const std::string& name, float* px, float* py) {
            if (now < 1.5 || (name != "from" && name != "to"))
                return false;
            *px = name == "from" ? 100.f : 200.f;
            *py = 50.f;
            return true;
        },
        [&](const std::string& line) { reports.push_back(line); });
    int frame = 0;
    // The finger rests on the first widget for the long press before it moves.
    for (; (now = frame / 60.0) < 1.5 + host::kDragOnHold - 0.05; ++frame)
        player.feed(now, &touches);
    EXPECT_EQ(log.calls, std::vector<std::string>{"began 100,50"});
    // The second waits for the first finger to lift (at about 2.75), then looks for its target for
    // its whole time-out.
    for (; (now = frame / 60.0) < 3.7; ++frame)
        player.feed(now, &touches);
    EXPECT_FALSE(player.done());
    for (; (now = frame / 60.0) < 4.0; ++frame)
        player.feed(now, &touches);
    EXPECT_TRUE(player.done());
    ASSERT_GE(log.calls.size(), 3u);
    EXPECT_EQ(log.calls.front(), "began 100,50");
    EXPECT_EQ(log.calls[log.calls.size() - 2], "moved 200,50");
    EXPECT_EQ(log.calls.back(), "ended 200,50");
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].rfind("drag-on from to from 100,50 to 200,50 (t=1.5", 0), 0u) << reports[0];
    EXPECT_EQ(reports[1].rfind("drag-on from nowhere: nothing to drag by t=3.7", 0), 0u) << reports[1];
    touches.removeDelegate(&log);
    engine::PoolManager::getInstance()->drain();
}

TEST(HostInput, GesturesDueDuringALongFrameComeOneAfterAnother)
{
    // A slow frame from 1.0 to 3.0 (a picture being written): the two taps and the tap-on due
    // meanwhile play one finger at a time afterwards, and the tap-on, whose time-out ran out
    // during the long frame, still gets its whole second of looking.
    std::vector<Gesture> gestures;
    std::string error;
    ASSERT_TRUE(host::parseInput("1.5 tap 10 20\n2 tap 30 40\n2.5 tap-on enter_btn 1\n", &gestures, &error));
    engine::TouchDispatcher touches;
    TouchLog log;
    touches.addTargetedDelegate(&log, 0, true);
    std::vector<std::string> reports;
    double now = 0.0;
    std::vector<double> asked;
    host::InputPlayer player(
        gestures,
        [&](const std::string&, float* px, float* py) {
            asked.push_back(now);
            if (now < 3.3)
                return false;
            *px = 412.f;
            *py = 300.f;
            return true;
        },
        [&](const std::string& line) { reports.push_back(line); });
    const std::vector<double> frames = {0.5, 1.0, 3.0, 3.02, 3.04, 3.06, 3.08, 3.1, 3.2, 3.3, 3.32, 3.4};
    std::vector<size_t> callsAfter;
    for (double t : frames) {
        now = t;
        player.feed(now, &touches);
        callsAfter.push_back(log.calls.size());
    }
    EXPECT_EQ(log.calls, (std::vector<std::string>{"began 10,20", "ended 10,20", "began 30,40", "ended 30,40",
                                                   "began 412,300", "ended 412,300"}));
    // Never two fingers down together, and nothing starts in the frame a finger lifts.
    EXPECT_EQ(callsAfter, (std::vector<size_t>{0, 0, 1, 2, 3, 4, 4, 4, 4, 5, 6, 6}));
    ASSERT_FALSE(asked.empty());
    EXPECT_DOUBLE_EQ(asked.front(), 3.08) << "asked only once the fingers are free";
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].rfind("tap-on enter_btn at 412,300 (t=3.30", 0), 0u) << reports[0];
    EXPECT_TRUE(player.done());
    touches.removeDelegate(&log);
    engine::PoolManager::getInstance()->drain();
}

TEST(HostInput, OnASlowMachineAWaitLastsItsFramesOfLookingAsWellAsItsTime)
{
    // Five frames a second: a tap-on with a second's time-out looks for twenty frames (four
    // seconds) before it gives up, so a widget that shows after two seconds is still tapped,
    // and one that never shows is given up only once those frames are over.
    std::vector<Gesture> gestures;
    std::string error;
    ASSERT_TRUE(host::parseInput("1 tap-on late_btn 1\n1 tap-on never_btn 1\n", &gestures, &error));
    engine::TouchDispatcher touches;
    TouchLog log;
    touches.addTargetedDelegate(&log, 0, true);
    std::vector<std::string> reports;
    double now = 0.0;
    host::InputPlayer player(
        gestures,
        [&](const std::string& name, float* px, float* py) {
            if (name != "late_btn" || now < 3.0)
                return false;
            *px = 5.f;
            *py = 6.f;
            return true;
        },
        [&](const std::string& line) { reports.push_back(line); });
    double givenUpAt = -1.0;
    for (int frame = 0; (now = frame * 0.2) < 8.0 && !player.done(); ++frame) {
        player.feed(now, &touches);
        if (givenUpAt < 0.0 && !reports.empty() && reports.back().find("never_btn") != std::string::npos)
            givenUpAt = now;
    }
    EXPECT_TRUE(player.done());
    EXPECT_EQ(log.calls, (std::vector<std::string>{"began 5,6", "ended 5,6"}));
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].rfind("tap-on late_btn at 5,6 (t=3.0", 0), 0u) << reports[0];
    EXPECT_NE(reports[1].find("never_btn: nothing to tap"), std::string::npos) << reports[1];
    // Twenty looks, minus the frames the other tap's finger was down.
    EXPECT_GE(givenUpAt, 4.9);
    EXPECT_LT(givenUpAt, 5.9);
    touches.removeDelegate(&log);
    engine::PoolManager::getInstance()->drain();
}

// A double tap is two presses whose releases lie kDoubleTapGap of game time apart, each press
// and release in a frame of its own, at 60 frames a second as in frames of the host's longest
// step; a tap due meanwhile waits for the second release.
TEST(HostInput, ADoubleTapOnTapsTwiceAFixedGameTimeApartWhateverTheFrames)
{
    for (double perSecond : {60.0, 20.0, 1.0 / host::kMaxStep}) {
        SCOPED_TRACE(perSecond);
        const double length = 1.0 / perSecond;
        const Played run = playFrames("0.5 double-tap-on bag_cell_1 2\n1.05 tap 7 8\n", framesOf(perSecond, 3.0),
                                      "bag_cell_1", 1.0, 40.f, 50.f);
        const std::vector<Frame>& played = run.frames;
        ASSERT_EQ(played.size(), 6u);
        const char* const calls[] = {"began 40,50", "ended 40,50", "began 40,50", "ended 40,50", "began 7,8",
                                     "ended 7,8"};
        for (size_t i = 0; i < played.size(); ++i)
            EXPECT_EQ(played[i].calls, std::vector<std::string>{calls[i]}) << "one call a frame: " << i;
        EXPECT_NEAR(played[0].at, 1.0, length) << "tapped once the widget shows";
        for (size_t i = 1; i < 3; ++i)
            EXPECT_NEAR(played[i].at - played[i - 1].at, length, 1e-9) << "the very next frame: " << i;
        const double gap = played[3].at - played[1].at;
        EXPECT_GE(gap, host::kDoubleTapGap - 1e-9);
        EXPECT_LT(gap, host::kDoubleTapGap + length);
        EXPECT_GT(played[4].at, played[3].at) << "the tap due at 1.05 waits for the second release";
        ASSERT_EQ(run.reports.size(), 1u);
        EXPECT_EQ(run.reports[0].rfind("double-tap-on bag_cell_1 at 40,50 (t=1.0", 0), 0u) << run.reports[0];
        EXPECT_TRUE(run.done);
    }
    // Never shown: given up like a tap-on, without a touch.
    const Played never = playFrames("0.5 double-tap-on nowhere 1\n", framesOf(60.0, 3.0), "bag_cell_1", 1.0, 40.f, 50.f);
    EXPECT_TRUE(never.touches.empty());
    ASSERT_EQ(never.reports.size(), 1u);
    EXPECT_EQ(never.reports[0].rfind("double-tap-on nowhere: nothing to tap by t=1.5", 0), 0u) << never.reports[0];
    EXPECT_TRUE(never.done);
}
