// The engine pieces the widgets need: the remaining actions, the progress timer, the
// text-input dispatcher with its keyboard, and the audio recorder.

#include "WidgetsFixture.h"

#include "Engine/ActionsExtra.h"
#include "Engine/ProgressTimer.h"
#include "Engine/Sprite.h"

namespace {

// Steps an action on a fresh node by the given times (seconds) and reports the node.
struct Stepper {
    // Takes a fresh node and an action and starts the action at once, so node properties that must
    // be set before the start need the longhand form used for RotateBy below.
    explicit Stepper(engine::Action* a) : node(engine::Node::create()), action(a)
    {
        // Both objects are retained before the action starts and released in the destructor, so
        // they stay valid for the whole life of the Stepper.
        node->retain();
        action->retain();
        action->startWithTarget(node);
    }
    ~Stepper()
    {
        action->release();
        node->release();
    }
    // Takes the time since the last step, not the time since the start: two calls of 0.5f end a
    // one-second action.
    void step(float dt) { action->step(dt); }
    engine::Node* node;
    engine::Action* action;
};

// Records what the dispatcher sends and answers its attach and detach questions with two fixed
// flags.
class Delegate : public engine::IMEDelegate
{
public:
    explicit Delegate(bool attach = true, bool detach = true) : m_attach(attach), m_detach(detach) {}
    bool canAttachWithIME() override { return m_attach; }
    bool canDetachWithIME() override { return m_detach; }
    // Appends exactly len bytes, so the text is not read up to a terminator.
    void insertText(const char* text, int len) override { typed.append(text, static_cast<size_t>(len)); }
    // Only counts; typed keeps its text, so a test can check typing and deleting separately.
    void deleteBackward() override { ++deletes; }
    void keyboardDidHide(engine::IMEKeyboardNotificationInfo&) override { ++hides; }
    std::string typed;
    int deletes = 0;
    int hides = 0;

private:
    bool m_attach, m_detach;
};

} // namespace

using EngineWidgetsTest = WidgetsTest;

TEST_F(EngineWidgetsTest, ScaleRotateJumpBezierBlink)
{
    {
        // From scale 1 the halfway values are 1 + (2 - 1) * 0.5 = 1.5 and 1 + (4 - 1) * 0.5 = 2.5.
        Stepper s(engine::ScaleTo::create(1.f, 2.f, 4.f));
        s.step(0.5f);
        EXPECT_FLOAT_EQ(s.node->getScaleX(), 1.5f);
        EXPECT_FLOAT_EQ(s.node->getScaleY(), 2.5f);
        s.step(0.5f);
        EXPECT_FLOAT_EQ(s.node->getScaleY(), 4.f);
        EXPECT_TRUE(s.action->isDone());
    }
    {
        engine::Node* n = engine::Node::create();
        // RotateBy adds to the rotation found at the start, so 10 must be set first: 10 + 90 * 1 /
        // 2 = 55 after one second, 100 at the end.
        n->setRotation(10);
        engine::Action* a = engine::RotateBy::create(2.f, 90);
        a->startWithTarget(n);
        a->step(1.f);
        EXPECT_FLOAT_EQ(n->getRotation(), 55);
        a->step(1.f);
        EXPECT_FLOAT_EQ(n->getRotation(), 100);
    }
    {
        // Two jumps in one second take half a second each, while x moves evenly: a quarter of the
        // time gives x = 25.
        Stepper s(engine::JumpBy::create(1.f, engine::Vec2(100, 0), 20, 2));
        s.step(0.25f); // top of the first jump
        EXPECT_FLOAT_EQ(s.node->getPositionX(), 25);
        EXPECT_FLOAT_EQ(s.node->getPositionY(), 20);
        s.step(0.25f); // landed
        // The landing is worked out in floats, hence the tolerance instead of an exact 0.
        EXPECT_NEAR(s.node->getPositionY(), 0, 1e-4);
        s.step(0.5f);
        EXPECT_EQ(s.node->getPosition(), engine::Vec2(100, 0));
    }
    {
        engine::BezierConfig c;
        c.controlPoint_1 = engine::Vec2(0, 100);
        c.controlPoint_2 = engine::Vec2(100, 100);
        c.endPosition = engine::Vec2(100, 0);
        // At t = 0.5 the start and end points weigh 1/8 and the control points 3/8 each: x = 37.5
        // + 12.5 = 50, y = 37.5 + 37.5 = 75.
        Stepper s(engine::BezierTo::create(1.f, c));
        s.step(0.5f);
        EXPECT_FLOAT_EQ(s.node->getPositionX(), 50);
        EXPECT_FLOAT_EQ(s.node->getPositionY(), 75);
        s.step(0.5f);
        EXPECT_EQ(s.node->getPosition(), engine::Vec2(100, 0));
    }
    {
        Stepper s(engine::Blink::create(1.f, 2));
        std::string seen;
        for (int i = 0; i < 4; ++i) {
            // Samples fall at 0.125, 0.375, 0.625 and 0.875 s, the middle of each phase, so
            // rounding at a switch cannot change the result. The second step of each round brings
            // the total to one second.
            s.step(0.125f);
            seen += s.node->isVisible() ? 'v' : '-';
            s.step(0.125f);
        }
        EXPECT_EQ(seen, "-v-v") << "each blink: hidden half, then shown half";
        EXPECT_TRUE(s.node->isVisible()) << "the end restores the visibility";
    }
    drain();
}

TEST_F(EngineWidgetsTest, ProgressTimerShapes)
{
    engine::ProgressTimer* t = engine::ProgressTimer::create(engine::Sprite::createWithSpriteFrameName("bar.png"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getContentSize(), engine::Size(30, 10));
    EXPECT_EQ(engine::ProgressTimer::create(nullptr), nullptr);
    t->setType(engine::ProgressTimer::kBar);
    // With a centred midpoint the bar grows both ways: half the width visible starts at 0.5 - 0.25
    // = 0.25. The change rate of 0 in y keeps the full height.
    t->setMidpoint(engine::Vec2(0.5f, 0.5f));
    t->setBarChangeRate(engine::Vec2(1, 0));
    t->setPercentage(50);
    engine::Rect r = t->getVisibleFraction();
    EXPECT_FLOAT_EQ(r.origin.x, 0.25f);
    EXPECT_FLOAT_EQ(r.size.width, 0.5f);
    EXPECT_FLOAT_EQ(r.size.height, 1.f);
    // Values above 100 are clamped when set.
    t->setPercentage(140);
    EXPECT_EQ(t->getPercentage(), 100);
    t->setType(engine::ProgressTimer::kRadial);
    t->setPercentage(25);
    // 25 percent of 360 degrees; reversing changes only the sign.
    EXPECT_FLOAT_EQ(t->getSweepDegrees(), 90);
    t->setReverseProgress(true);
    EXPECT_FLOAT_EQ(t->getSweepDegrees(), -90);
    drain();
}

TEST_F(EngineWidgetsTest, OneDelegateAttachedAtATime)
{
    // refuses never accepts the keyboard; sticky accepts it but will not give it up.
    Delegate a, b, refuses(false), sticky(true, false);
    auto* ime = engine::IMEDispatcher::sharedDispatcher();
    EXPECT_TRUE(a.attachWithIME());
    ime->dispatchInsertText("xy", 2);
    ime->dispatchDeleteBackward();
    EXPECT_EQ(a.typed, "xy");
    EXPECT_EQ(a.deletes, 1);
    EXPECT_FALSE(refuses.attachWithIME());
    EXPECT_TRUE(b.attachWithIME()) << "the earlier one is detached first";
    ime->dispatchInsertText("z", 1);
    EXPECT_EQ(b.typed, "z");
    EXPECT_EQ(a.typed, "xy");
    EXPECT_FALSE(a.detachWithIME()) << "only the attached delegate detaches";
    EXPECT_TRUE(b.detachWithIME());
    // With nobody attached the text is dropped, not kept for the next delegate.
    ime->dispatchInsertText("lost", 4);
    EXPECT_EQ(b.typed, "z");

    EXPECT_TRUE(sticky.attachWithIME());
    EXPECT_FALSE(a.attachWithIME()) << "a delegate that cannot detach keeps the keyboard";
    EXPECT_EQ(ime->getAttachedDelegate(), &sticky);

    engine::IMEKeyboardNotificationInfo info;
    ime->dispatchKeyboardDidHide(info);
    // Only sticky is attached here, yet each of the four living delegates counts one hide.
    EXPECT_EQ(a.hides + b.hides + refuses.hides + sticky.hides, 4) << "every delegate hears the keyboard hide";
    {
        // Construction registers a delegate and destruction must remove it, or the next dispatch
        // would call a dead object.
        Delegate gone;
        EXPECT_TRUE(ime->isRegistered(&gone));
    }
    ime->dispatchKeyboardDidHide(info); // the destroyed one is not told
    EXPECT_EQ(a.hides, 2);
}

TEST_F(EngineWidgetsTest, ScriptedKeyboardTypesIntoTheAttachedDelegate)
{
    Delegate d;
    // The text is set before the keyboard opens, because opening copies it as the initial text.
    d.setContentText("start");
    engine::Keyboard* kb = engine::Keyboard::getInstance();
    EXPECT_FALSE(kb->type("x")) << "nothing reaches a delegate while the keyboard is closed";
    ASSERT_TRUE(d.attachWithIME());
    // The second argument asks for masked input, which isMasked and the history entry both report.
    kb->setIMEKeyboardState(true, true);
    EXPECT_EQ(kb->getInitialText(), "start");
    EXPECT_TRUE(kb->isMasked());
    EXPECT_TRUE(kb->type("ab"));
    EXPECT_TRUE(kb->pressReturn());
    EXPECT_TRUE(kb->pressDelete());
    // Return arrives as an inserted line feed, while delete goes through deleteBackward and leaves
    // typed alone.
    EXPECT_EQ(d.typed, "ab\n");
    EXPECT_EQ(d.deletes, 1);
    kb->hide();
    EXPECT_FALSE(kb->isOpen());
    EXPECT_EQ(d.hides, 1);
    // The entry outlives the closing of the keyboard; one opening makes one entry.
    ASSERT_EQ(kb->history().size(), 1u);
    EXPECT_TRUE(kb->history()[0].masked);
    d.detachWithIME();
}

TEST_F(EngineWidgetsTest, AudioRecorder)
{
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    unsigned a = audio->playEffect("one.mp3");
    unsigned b = audio->playEffect("two.mp3", true);
    // An empty name gets id 0 and leaves no record, so the list below has two entries, not three.
    EXPECT_EQ(audio->playEffect(""), 0u);
    EXPECT_NE(a, b);
    audio->stopEffect(a);
    ASSERT_EQ(audio->effects().size(), 2u);
    // Stopping marks the record and keeps it, so the indexes still follow the order of the play
    // calls.
    EXPECT_TRUE(audio->effects()[0].stopped);
    EXPECT_FALSE(audio->effects()[1].stopped);
    EXPECT_TRUE(audio->effects()[1].loop);

    audio->playBackgroundMusic("bgm.mp3", true);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->pauseBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->resumeBackgroundMusic();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(audio->getBackgroundMusic(), "bgm.mp3");
    audio->end();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    // The looping second effect was still running; end stops it together with the music.
    EXPECT_TRUE(audio->effects()[1].stopped);
    EXPECT_TRUE(audio->isEnded());
}
