// One turn of the treasure hunt: the die tapped, rolled and asked for 1.5 s later, the
// server's number, the figure's steps, the lock after the last step, the fork wheel on a
// fixed random sequence, and what a map change cancels. Time comes from frames of known
// length; the random source is the test's.

#include "HuntBoardKit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

namespace hunttest {
namespace {

// Helpers shared by the die tests. They drive the board from outside, by finger taps, server
// messages and frames of known length, and read back both the board's state and what was drawn.
// Each test enters the world and opens the board itself, because the number of throws and the
// starting cell differ.
class HuntDie : public HuntTest {
protected:
    Dax::CIcon* Die() { return Child<Dax::CIcon>("icon_touzi"); }
    // A finger on the die; a single tap is told once the double-tap window has passed.
    void TapDie()
    {
        // The count is taken before the tap, so the loop ends on either outcome: a throw now
        // pending, or a notice that was not there before. It gives up after 20 frames of 0.05 s,
        // one second in all, and leaves the failure to the caller's own checks.
        const size_t notices = m_notices.texts.size();
        Tap(Die());
        for (int i = 0; i < 20 && !Board()->IsThrowPending() && m_notices.texts.size() == notices; ++i)
            Pass(0.05f);
    }
    // Sprites drawn in the named child form last frame.
    std::map<std::string, int> SpritesIn(const std::string& form)
    {
        // A fresh frame is run first, so the sprites counted are those of the board's present
        // state. Asking the returned map for a sprite that was not drawn gives 0.
        std::map<std::string, int> out;
        Frames(1);
        for (const engine::DrawOp& op : DrawnIn(Child<Dax::CWidgetForm>(form)))
            if (op.kind == "sprite")
                ++out[op.detail];
        return out;
    }
    // The values the random source hands out, in order, then 0.
    void Draws(std::vector<long> values)
    {
        // The position is held by a shared pointer because the source is a stored callable: any
        // copy of it goes on from the same place, and the lambda can advance it without being
        // mutable.
        auto next = std::make_shared<size_t>(0);
        m_random = [values, next]() -> long { return *next < values.size() ? values[(*next)++] : 0; };
    }
    std::vector<std::string> SectorImages()
    {
        // The result is in sector order, so the index of an image times 72 degrees is the angle at
        // which the needle points to it.
        std::vector<std::string> out;
        for (int i = 0; i < CEpalaceHuntUI::kSectors; ++i)
            out.push_back(Board()->GetSector(i).pImage->GetStrImage());
        return out;
    }
    // Frames until the wheel stops (at most `most` of them); the frames it took.
    int SpinOut(float step, int most)
    {
        int n = 0;
        // A wheel that never stops ends the loop at the limit, so callers check IsSpinning
        // afterwards as well as the frame count.
        while (Board()->IsSpinning() && n < most) {
            Pass(step);
            ++n;
        }
        return n;
    }
};

TEST_F(HuntDie, ATapWithoutThrowsOrDuringATaskOnlyShowsItsNotice) {
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(OpenWith(0));
    ListenNotices();
    TapDie();
    // Two seconds outlast the 1.5 s delay, so a request that had been queued despite the notice
    // would have gone out by the last check.
    Seconds(2.f, 0.5f);
    EXPECT_EQ(m_notices.texts, std::vector<std::string>{"t103920023"});
    EXPECT_EQ(Board()->GetThrowsLeft(), 0);
    EXPECT_FALSE(Board()->IsThrowPending());
    EXPECT_EQ(Board()->GetThrowAnimation(), nullptr);

    Post(308);
    Frames(2);
    // This time the board has six throws, so the notice can only come from the held task and not
    // from an empty counter.
    ASSERT_NO_FATAL_FAILURE(GiveHuntTask(kTask, 1));
    ASSERT_NO_FATAL_FAILURE(OpenWith(6));
    m_notices.texts.clear();
    TapDie();
    Seconds(2.f, 0.5f);
    EXPECT_EQ(m_notices.texts, std::vector<std::string>{"t103920024"});
    EXPECT_EQ(Board()->GetThrowsLeft(), 6);
    // Counted over the whole test: neither the tap without throws nor the one during the task
    // reached the server.
    EXPECT_EQ(ServerCount(143201), 0u);
}

TEST_F(HuntDie, ATapRollsTheDieAndAsksOnceOnTheFirstFrameAfterOneAndAHalfSeconds) {
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(OpenWith(5));
    TapDie();
    // The board takes the throw off its own counter at the tap, 5 to 4, without waiting for the
    // server's number.
    EXPECT_EQ(Board()->GetThrowsLeft(), 4);
    ASSERT_NE(Board()->GetThrowAnimation(), nullptr);
    EXPECT_EQ(Board()->GetThrowAnimation()->getParent(), Child<Dax::CWidgetForm>("form_saizi"));
    EXPECT_FLOAT_EQ(Board()->GetThrowAnimation()->getScale(), 1.5f) << "the effect table's scale";
    EXPECT_FALSE(Die()->isVisible());
    EXPECT_FALSE(Die()->GetIsEnable());
    EXPECT_FALSE(Child<Dax::CStaticImage>("dgxb_font_touzi")->isVisible());

    // The tap was told within the last frame: at most that frame is off the 1.5 s.
    const float delay = Board()->GetThrowDelay();
    EXPECT_GE(delay, 1.5f - 0.05f - 0.001f);
    EXPECT_LE(delay, 1.5f);
    // A delay of 1.5 s gives 6 frames, and so does 1.45 s, since 5.8 rounds up. The small
    // subtraction keeps a float error just above 6 from rounding up to a seventh frame, which
    // would already send the request.
    const int frames = static_cast<int>(std::ceil(delay / 0.25f - 0.001f));
    for (int i = 0; i < frames; ++i)
        Pass(0.25f);
    EXPECT_EQ(ServerCount(143201), 0u) << "the delay is just used up";
    Pass(0.25f);
    EXPECT_TRUE(WaitAtServer(143201, 1)) << "the first frame after it";
    // Three more seconds show that the request is not repeated while the answer is outstanding,
    // and also carry the die past its 2.5 s lock.
    Seconds(3.f, 0.5f);
    EXPECT_EQ(ServerCount(143201), 1u);
    EXPECT_TRUE(Die()->GetIsEnable()) << "unlocked 2.5 s after the tap";

    // The number: the face shown, the animation gone, the counter as the server says.
    ASSERT_NO_FATAL_FAILURE(Send(143102, loopback::HuntThrowPayload(4, 3, 100)));
    EXPECT_EQ(Board()->GetThrowAnimation(), nullptr);
    EXPECT_EQ(Board()->GetThrowsLeft(), 3);
    // The label is the text's id followed by the count, here 3.
    EXPECT_EQ(TextOf("static_jinri_cisu"), "t1039200113");
    EXPECT_EQ(SpritesIn("form_saizi")["dgxb_touzi_4.png"], 1);
}

TEST_F(HuntDie, TheNextThrowsCountdownIsThePeriodLessTheServersCountHeldBelowWhatAnIntShows) {
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(OpenWith(5));
    // Seconds since the last free throw, as the server counts them: a count below 0 puts the
    // next throw further off, up to the largest float below 2^31; a period or more behind
    // gives the throw in the frame that reads it and starts the next.
    struct Case {
        int32_t elapsed;
        float next;
        int throwsLeft;
    };
    // The period is 7200 s, so a count of 100 leaves 7100 and one of -100 leaves 7300. INT32_MIN
    // would leave more than 2^31 and is held at 2147483520, which is 2^31 less 128, the float
    // spacing there. INT32_MAX is many periods behind, yet yields one throw only, 3 to 4, and a
    // full new period.
    const Case cases[] = {{100, 7100.f, 3}, {0, 7200.f, 3}, {-100, 7300.f, 3}, {INT32_MIN, 2147483520.f, 3},
                          {INT32_MAX, 7200.f, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elapsed);
        ASSERT_NO_FATAL_FAILURE(Send(143102, loopback::HuntThrowPayload(4, 3, c.elapsed)));
        EXPECT_NEAR(Board()->GetSecondsToNextThrow(), c.next, 0.1f) << "at most the frame that read it gone";
        EXPECT_EQ(Board()->GetThrowsLeft(), c.throwsLeft);
    }
}

TEST_F(HuntDie, TheNumberKeepsTheThrowsReminder) {
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(OpenWith(5));
    ASSERT_NO_FATAL_FAILURE(Send(143102, loopback::HuntThrowPayload(2, 3, 0)));
    Frames(2);
    std::vector<std::string> texts;
    // Messages 411 and 412 carry the reminder's text. The payload is kept whole and searched for
    // the words, so the fields around the text do not matter here.
    for (const hudtest::Handled& h : TakeHandled())
        if (h.id == 411 || h.id == 412)
            texts.push_back(h.payload);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find("还可掷3次/3"), std::string::npos) << "the first piece, throws in both places";
    // The format's other piece, about the monster to kill, must not leak into the reminder of
    // throws.
    EXPECT_EQ(texts[0].find("猎杀"), std::string::npos);

    // With 0 throws left the reminder is not rewritten to show a zero; message 413 takes it away.
    ASSERT_NO_FATAL_FAILURE(Send(143102, loopback::HuntThrowPayload(2, 0, 0)));
    Frames(2);
    EXPECT_EQ(HandledOf(413).size(), 1u) << "no throws: the reminder goes";
}

class HuntDieOnePiece : public HuntDie {
protected:
    void SetUp() override
    {
        // The format is replaced after the base set-up, so nothing done there can overwrite it,
        // and before the test enters the world.
        HuntDie::SetUp();
        m_remindFormat = "寻宝提醒";
    }
};

// This format has neither a separator nor a place for a number, so there is nothing to split or
// fill in: the text must come through unchanged although three throws are left.
TEST_F(HuntDieOnePiece, AFormatOfOnePieceShowsAsItStands) {
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(OpenWith(5));
    ASSERT_NO_FATAL_FAILURE(Send(143102, loopback::HuntThrowPayload(2, 3, 0)));
    Frames(2);
    std::vector<std::string> texts;
    for (const hudtest::Handled& h : TakeHandled())
        if (h.id == 411 || h.id == 412)
            texts.push_back(h.payload);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find("寻宝提醒"), std::string::npos);
}

TEST_F(HuntDie, AStepWalksTheFigureForHalfASecondAndLocksTheDieByItsFollowUp) {
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(OpenWith(5, 1));
    const Dax::GamePoint start = Board()->GetLastDestination();
    // The first value is the direction, the second the cell and the last the follow-up. Direction
    // 2 walks to the right with action 79; follow-up 6 announces a fork, which needs the long lock
    // of 7 s.
    ASSERT_NO_FATAL_FAILURE(Send(143101, loopback::HuntStepPayload(2, 2, 0, 6)));
    EXPECT_TRUE(Board()->IsWalking());
    EXPECT_EQ(Board()->GetWalkAction(), 79);
    EXPECT_FALSE(Die()->GetIsEnable());
    EXPECT_NEAR(Board()->GetDieLockDelay(), 7.0f, 0.05f) << "a fork follows";
    const Dax::GamePoint target = Board()->GetLastDestination();
    EXPECT_GT(target.x, start.x);
    EXPECT_FLOAT_EQ(target.y, start.y);
    Pass(0.25f);
    // The tolerance is a tenth of the step, which at half a second per step is 0.05 s of walking.
    const float halfway = Board()->GetFigure()->getPositionX();
    // Half of the step in a quarter second (the frames that took the message add a little).
    EXPECT_NEAR(halfway, (start.x + target.x) / 2, (target.x - start.x) * 0.1f);
    // The frames add up to 0.75 s, past the step's half second, so the figure would overshoot if
    // its last move were not set to the destination itself.
    Seconds(0.5f, 0.25f);
    EXPECT_FALSE(Board()->IsWalking());
    EXPECT_FLOAT_EQ(Board()->GetFigure()->getPositionX(), target.x) << "placed exactly at the end";
    EXPECT_FLOAT_EQ(Board()->GetFigure()->getPositionY(), target.y);
    // With the 0.75 s already gone this makes about 6.75 s, just inside the lock; the next 1.5 s
    // cross its end.
    Seconds(6.f, 0.5f);
    EXPECT_FALSE(Die()->GetIsEnable()) << "still inside 7 s";
    Seconds(1.5f, 0.5f);
    EXPECT_TRUE(Die()->GetIsEnable());

    ASSERT_NO_FATAL_FAILURE(Send(143101, loopback::HuntStepPayload(4, 3, 0, 1)));
    EXPECT_EQ(Board()->GetWalkAction(), 81);
    EXPECT_NEAR(Board()->GetDieLockDelay(), 2.5f, 0.05f) << "no fork follows";
}

// Direction 3 gives no destination to move towards. The figure therefore has nothing to arrive at,
// and the walk is still playing after 1 s, twice the length of a normal step.
TEST_F(HuntDie, AStepOfAnUnknownDirectionPlaysTheDefaultWalkInPlace) {
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(OpenWith(5, 1));
    const float x = Board()->GetFigure()->getPositionX();
    const float y = Board()->GetFigure()->getPositionY();
    ASSERT_NO_FATAL_FAILURE(Send(143101, loopback::HuntStepPayload(3, 2, 0, 1)));
    EXPECT_EQ(Board()->GetWalkAction(), 77);
    Seconds(1.f, 0.25f);
    EXPECT_TRUE(Board()->IsWalking()) << "until the next step";
    EXPECT_FLOAT_EQ(Board()->GetFigure()->getPositionX(), x);
    EXPECT_FLOAT_EQ(Board()->GetFigure()->getPositionY(), y);
}

TEST_F(HuntDie, AStepToACellTheMapDoesNotKnowOnlyEndsTheRollAndTheWheel) {
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(OpenWith(5, 1));
    for (const uint8_t cell : {uint8_t{0}, uint8_t{37}}) {
        // The second round starts under the lock left by the first. The wait is bounded at 60
        // frames of half a second, and the assertion after it reports a die that never came back.
        SCOPED_TRACE(static_cast<int>(cell));
        // The die of the turn before is back (its number shows it, its lock runs out).
        for (int i = 0; i < 60 && !(Die()->isVisible() && Die()->GetIsEnable()); ++i)
            Pass(0.5f);
        ASSERT_TRUE(Die()->isVisible() && Die()->GetIsEnable());
        const Dax::GamePoint at = Board()->GetLastDestination();
        TapDie();
        ASSERT_NE(Board()->GetThrowAnimation(), nullptr);
        // The fork comes while the die is still rolling, so the step that follows has both a roll
        // and a wheel to end.
        ASSERT_NO_FATAL_FAILURE(Send(143105, loopback::HuntForkPayload(17, 6)));
        ASSERT_TRUE(Board()->IsSpinning());
        // Action and lock are noted just before the step: an unknown cell must neither start a
        // walk nor lengthen the lock the tap set.
        const int walk = Board()->GetWalkAction();
        const float lock = Board()->GetDieLockDelay();
        ASSERT_NO_FATAL_FAILURE(Send(143101, loopback::HuntStepPayload(2, cell, 0, 0)));
        EXPECT_EQ(Board()->GetThrowAnimation(), nullptr);
        EXPECT_FALSE(Board()->GetForkForm()->isVisible());
        EXPECT_FALSE(Board()->IsSpinning());
        for (int i = 0; i < CEpalaceHuntUI::kSectors; ++i)
            EXPECT_FALSE(Board()->GetSector(i).bTaken) << i;
        EXPECT_FALSE(Board()->IsWalking());
        EXPECT_EQ(Board()->GetWalkAction(), walk) << "the figure is not told to walk";
        EXPECT_EQ(Board()->GetDirection(), 6) << "the wheel's direction stays";
        EXPECT_LE(Board()->GetDieLockDelay(), lock) << "the tap's lock, not a fork's 7 s";
        EXPECT_FLOAT_EQ(Board()->GetLastDestination().x, at.x);
        EXPECT_FLOAT_EQ(Board()->GetLastDestination().y, at.y);
        // The number shows the die's face again and leaves 4 throws, which the next round's tap
        // needs.
        ASSERT_NO_FATAL_FAILURE(Send(143102, loopback::HuntThrowPayload(3, 4, 0)));
    }
}

TEST_F(HuntDie, TheWheelFillsItsSectorsFromTheDrawsAndStopsOnTheChosenDirection) {
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(OpenWith(12));
    // Free sectors 0-4: 3 -> sector 3; then 0 of [0 1 2 4] -> 0; 7 of [1 2 4] -> 2; 1 of [1 4] -> 4.
    Draws({3, 0, 7, 1});
    ASSERT_NO_FATAL_FAILURE(Send(143105, loopback::HuntForkPayload(17, 6)));
    EXPECT_TRUE(Board()->GetForkForm()->isVisible());
    EXPECT_TRUE(Board()->IsSpinning());
    // The draws fill sectors 3 and 0 with direction 0, then 2 and 4 with direction 2; sector 1 is
    // left for direction 6. The draw of 7 is taken modulo the three free sectors, giving index 1,
    // which is sector 2.
    EXPECT_EQ(SectorImages(), (std::vector<std::string>{"dgxb_0.png", "dgxb_6.png", "dgxb_2.png", "dgxb_0.png",
                                                         "dgxb_2.png"}));
    // Five sectors share the circle, 72 degrees each, so sector 1 lies at 72.
    EXPECT_FLOAT_EQ(Board()->GetTargetAngle(), 72.f) << "the sector showing 6";
    const int frames = SpinOut(0.05f, 200);
    EXPECT_FALSE(Board()->IsSpinning());
    // At 0.05 s a frame, 70 frames are 3.5 s and 91 are 4.55 s. The limit of 200 is 10 s, so a
    // wheel that stops by itself never meets it.
    EXPECT_GE(frames, 70) << "not before its last second";
    EXPECT_LE(frames, 91);
    EXPECT_FLOAT_EQ(ForkChild<Dax::CStaticImage>("dgxb_zhen1")->getRotation(), 72.f);

    // The next step hides the wheel and frees its sectors.
    ASSERT_NO_FATAL_FAILURE(Send(143101, loopback::HuntStepPayload(0, 2, 0, 1)));
    EXPECT_FALSE(Board()->GetForkForm()->isVisible());
    for (int i = 0; i < CEpalaceHuntUI::kSectors; ++i)
        EXPECT_FALSE(Board()->GetSector(i).bTaken) << i;
}

TEST_F(HuntDie, TwoForksWithoutAStepBothEnd) {
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(OpenWith(12));
    ASSERT_NO_FATAL_FAILURE(Send(143105, loopback::HuntForkPayload(17, 6)));
    SpinOut(0.05f, 200);
    // Every sector is still taken; the second fork draws anew (the source gives 0 now).
    ASSERT_NO_FATAL_FAILURE(Send(143105, loopback::HuntForkPayload(3, 0)));
    std::vector<std::string> images = SectorImages();
    EXPECT_EQ(images, (std::vector<std::string>{"dgxb_0.png", "dgxb_0.png", "dgxb_2.png", "dgxb_2.png", "dgxb_4.png"}));
    EXPECT_FLOAT_EQ(Board()->GetTargetAngle(), 72.f) << "of the two sectors showing 0, the one filled last";
    SpinOut(0.05f, 200);
    EXPECT_FALSE(Board()->IsSpinning());
    EXPECT_FLOAT_EQ(ForkChild<Dax::CStaticImage>("dgxb_zhen1")->getRotation(), 72.f);
}

TEST_F(HuntDie, ASpinWhoseTimeRunsOutStopsOnItsTarget) {
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(OpenWith(12));
    Draws({3, 0, 7, 1});
    ASSERT_NO_FATAL_FAILURE(Send(143105, loopback::HuntForkPayload(17, 6)));
    // Half-second frames turn the needle by 180 degrees: it never comes within 20 of 72.
    const int frames = SpinOut(0.5f, 20);
    EXPECT_FALSE(Board()->IsSpinning());
    EXPECT_LE(frames, 10);
    EXPECT_FLOAT_EQ(ForkChild<Dax::CStaticImage>("dgxb_zhen1")->getRotation(), 72.f);
}

TEST_F(HuntDie, AChosenDirectionOnNoSectorStopsTheNeedleAtItsRestingAngle) {
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(OpenWith(12));
    // Fork 17 offers 0, 6 and 2: direction 4 is on no sector.
    ASSERT_NO_FATAL_FAILURE(Send(143105, loopback::HuntForkPayload(17, 4)));
    // The sectors lie at 0, 72, 144, 216 and 288, so 315 points at none of them and no direction
    // is shown as chosen by mistake.
    EXPECT_FLOAT_EQ(Board()->GetTargetAngle(), 315.f);
    SpinOut(0.05f, 200);
    EXPECT_FALSE(Board()->IsSpinning());
    EXPECT_FLOAT_EQ(ForkChild<Dax::CStaticImage>("dgxb_zhen1")->getRotation(), 315.f);
}

TEST_F(HuntDie, AForkTheBoardDoesNotKnowClosesIt) {
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(OpenWith(12));
    ASSERT_NO_FATAL_FAILURE(Send(143105, loopback::HuntForkPayload(5, 0)));
    // Board() is null from here on, so nothing after this may reach through it.
    Frames(2);
    EXPECT_EQ(Board(), nullptr);
}

TEST_F(HuntDie, AMapChangeBeforeTheRequestGivesTheDieBackWithoutTheThrow) {
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(OpenWith(5));
    TapDie();
    // One second is inside the 1.5 s delay: the throw is off the counter, but its request has not
    // been sent.
    Seconds(1.f, 0.5f);
    CCMapChanged changed;
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(changed);
    // No frame runs between the event and these checks, so the cancelling happens inside the
    // dispatch itself.
    EXPECT_FALSE(Board()->IsThrowPending());
    EXPECT_FALSE(Board()->IsDieLockPending());
    EXPECT_EQ(Board()->GetThrowAnimation(), nullptr);
    EXPECT_TRUE(Die()->isVisible());
    EXPECT_TRUE(Die()->GetIsEnable());
    // These two seconds go well past the moment the request was due, which shows it was dropped
    // and not merely put off.
    Seconds(2.f, 0.5f);
    EXPECT_EQ(ServerCount(143201), 0u);
    EXPECT_EQ(Board()->GetThrowsLeft(), 4) << "the throw is not given back";
}

TEST_F(HuntDie, CutMessagesChangeNothing) {
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(OpenWith(5, 1));
    ASSERT_NO_FATAL_FAILURE(Send(143105, loopback::HuntForkPayload(17, 6)));
    const Dax::GamePoint at = Board()->GetLastDestination();
    const std::string step = loopback::HuntStepPayload(2, 2, 0, 1);
    // One byte short is enough to refuse the step. A whole one would hide the wheel, start the
    // walk and move the destination, so the checks below cover each of these effects.
    ASSERT_NO_FATAL_FAILURE(Send(143101, step.substr(0, step.size() - 1)));
    EXPECT_TRUE(Board()->GetForkForm()->isVisible()) << "the wheel stays";
    EXPECT_FALSE(Board()->IsWalking());
    EXPECT_FLOAT_EQ(Board()->GetLastDestination().x, at.x);
    const std::string number = loopback::HuntThrowPayload(4, 1, 0);
    // The whole message would set the counter to 1; cut to five bytes, it must leave the 5 throws
    // alone.
    ASSERT_NO_FATAL_FAILURE(Send(143102, number.substr(0, 5)));
    EXPECT_EQ(Board()->GetThrowsLeft(), 5);
    const std::string fork = loopback::HuntForkPayload(3, 4);
    ASSERT_NO_FATAL_FAILURE(Send(143105, fork.substr(0, 1)));
    Frames(2);
    // A fork the board does not know closes it, so a cut message must not be read as one.
    ASSERT_NE(Board(), nullptr);
    // All draws being 0, direction 6 went into the last sector, number 4, and 4 times 72 is 288.
    EXPECT_FLOAT_EQ(Board()->GetTargetAngle(), 288.f) << "the wheel of the first fork";
}

}  // namespace
}  // namespace hunttest
