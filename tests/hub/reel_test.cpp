// The picture reel: where it stops after how many passes, the one callback after the
// stop, the step limit, the layout of the pictures around the current one, the
// stretching of odd-sized pictures and the clip of its drawing.

#include "HubFixture.h"

#include "Engine/Sprite.h"
#include "ShowObject/CRollImage.h"
#include "ui/HubLayouts.h"

using Dax::CRollImage;
using Dax::SRollImageParam;

namespace {

// Steps a CRollImage made of digit sprites by fixed time slices and compares the pictures passing
// the origin, their positions and the done callbacks with worked-out values. Make holds the reel
// and hooks the spy to it, Roll drives Update until the spy is called, and Span spells out the
// expected sequence. Make overwrites m_reel without releasing it, so a test making a second reel
// must release the first.
const float kH = 30.f;  // the digit pictures are 20 x 30

class ReelTest : public hubtest::HubTest
{
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        ASSERT_TRUE(uiw::SaveFightPowerAssets(m_root));
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/fightpower.plist"));
    }
    // Gives back the reference Make took while the hub fixture still stands; m_reel is null where
    // Node refused the reel.
    void TearDown() override
    {
        if (m_reel)
            m_reel->release();
        m_reel = nullptr;
        HubTest::TearDown();
    }

    // Ten pictures, so a picture's index is its digit. The signed 16-bit start and target carry -1
    // and 10 unchanged for the out-of-range cases. The sign of speed sets the direction: above
    // zero the index climbs, below zero it falls.
    static SRollImageParam Digits(int start, int target, int turns, float speed)
    {
        SRollImageParam p;
        for (int d = 0; d < 10; ++d)
            p.pictures.push_back("currency_no_1_" + std::to_string(d) + ".png");
        p.start = static_cast<int16_t>(start);
        p.target = static_cast<int16_t>(target);
        p.turns = static_cast<uint8_t>(turns);
        p.speed = speed;
        p.tag = 4;
        return p;
    }

    // Keeps the reel past the pool's drain.
    CRollImage* Make(const SRollImageParam& p)
    {
        m_reel = CRollImage::Node(p);
        if (m_reel) {
            m_reel->retain();
            m_reel->SetRollDoneCallbackObj(&m_spy, &Spy::OnDone);
        }
        return m_reel;
    }

    struct Spy : CObjectBase {
        std::vector<CRollImage*> calls;
        void OnDone(CRollImage* r) { calls.push_back(r); }
    };

    // Updates until the callback came (at most `frames`): the pictures passed through
    // the origin, the frame of the stop and the frame of the callback.
    struct SRun {
        std::vector<int> passed;
        int stopFrame = kNotYet;  // -1: stopped before the first update
        int callFrame = kNotYet;
    };
    // Kept apart from -1, a real answer in stopFrame: a reel standing on its target from the start
    // has stopFrame -1 and callFrame 0, so callFrame == stopFrame + 1 holds there too.
    static const int kNotYet = -2;
    // A reel that never arrives ends the loop after `frames` updates with callFrame still kNotYet.
    // At dt 0.01 and speed 600 a step is 6 points, so a 30-point picture takes 5 updates.
    SRun Roll(float dt, int frames = 2000)
    {
        SRun run;
        run.passed.push_back(m_reel->GetCurrent());
        if (m_reel->IsStopped())
            run.stopFrame = -1;
        for (int f = 0; f < frames && run.callFrame == kNotYet; ++f) {
            const int before = m_reel->GetCurrent();
            m_reel->Update(dt);
            const int now = m_reel->GetCurrent();
            const int n = static_cast<int>(m_reel->GetPictures().size());
            // Adding n first keeps the remainder from going negative: one back from picture 0 of
            // 10 is (0 + 10 - 1) % 10 = 9.
            EXPECT_TRUE(now == before || now == (before + 1) % n || now == (before + n - 1) % n)
                << "at most one picture a step: " << before << " to " << now;
            if (run.passed.back() != now)
                run.passed.push_back(now);
            if (run.stopFrame == kNotYet && m_reel->IsStopped())
                run.stopFrame = f;
            if (!m_spy.calls.empty())
                run.callFrame = f;
        }
        return run;
    }

    float Y(int picture) const { return m_reel->GetPictures()[static_cast<size_t>(picture)]->getPositionY(); }

    CRollImage* m_reel = nullptr;
    Spy m_spy;
};

// Writes out runs with both ends included, counting down when the second number is smaller. A wrap
// needs two runs: {{3, 9}, {0, 7}} gives 3 to 9, then 0 to 7.
std::vector<int> Span(std::initializer_list<std::pair<int, int> > runs)
{
    std::vector<int> out;
    for (const auto& r : runs) {
        const int step = r.second >= r.first ? 1 : -1;
        for (int i = r.first;; i += step) {
            out.push_back(i);
            if (i == r.second)
                break;
        }
    }
    return out;
}

TEST_F(ReelTest, StopsOnTheTargetAfterTheAskedPassesWithOneCallbackAfterTheStop)
{
    // With 0, 1 or 2 turns the reel stops the first time it reaches 7; 3 turns let it go by once.
    // Targets -1 and 10 both become 9, while a start of 12 becomes 0.
    const struct {
        const char* what;
        int start, target, turns;
        float speed;
        std::vector<int> passed;
    } cases[] = {
        {"one turn", 3, 7, 1, 600.f, Span({{3, 7}})},
        {"two turns stop at the first arrival", 3, 7, 2, 600.f, Span({{3, 7}})},
        {"no turns", 3, 7, 0, 600.f, Span({{3, 7}})},
        {"three turns stop at the second arrival", 3, 7, 3, 600.f, Span({{3, 9}, {0, 7}})},
        {"downward", 7, 2, 1, -480.f, Span({{7, 2}})},
        {"upward across the wrap", 8, 1, 1, 600.f, Span({{8, 9}, {0, 1}})},
        {"downward across the wrap", 1, 8, 1, -600.f, Span({{1, 0}, {9, 8}})},
        {"target -1 is the last picture", 6, -1, 1, 600.f, Span({{6, 9}})},
        {"target past the end is the last picture", 6, 10, 1, 600.f, Span({{6, 9}})},
        {"start past the end is the first picture", 12, 2, 1, 600.f, Span({{0, 2}})},
        {"start equals target", 5, 5, 1, 600.f, {5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (m_reel)
            m_reel->release();
        // Roll takes a filled spy for its own callback, so a call left from the previous row would
        // end the next roll after one update.
        m_spy.calls.clear();
        ASSERT_NE(Make(Digits(c.start, c.target, c.turns, c.speed)), nullptr);
        const SRun run = Roll(0.01f);
        EXPECT_EQ(run.passed, c.passed);
        ASSERT_EQ(m_spy.calls.size(), 1u);
        EXPECT_EQ(m_spy.calls[0], m_reel);
        EXPECT_EQ(run.callFrame, run.stopFrame + 1) << "the callback comes in the update after the stop";
        // Read from the expected list because c.target may be -1 or 10, which would index outside
        // the pictures.
        const int target = c.passed.back();
        EXPECT_EQ(m_reel->GetCurrent(), target);
        EXPECT_FLOAT_EQ(Y(target), 0.f);
        EXPECT_FLOAT_EQ(m_reel->GetPictures()[static_cast<size_t>(target)]->getPositionX(), 0.f);
        for (int f = 0; f < 50; ++f)
            m_reel->Update(0.01f);
        EXPECT_EQ(m_spy.calls.size(), 1u) << "exactly one callback per roll";
        EXPECT_EQ(m_reel->GetFlag(), 4);
    }
}

TEST_F(ReelTest, StartEqualToTargetCallsBackInTheFirstUpdateWithoutMoving)
{
    ASSERT_NE(Make(Digits(5, 5, 3, 600.f)), nullptr);
    m_reel->Update(0.5f);
    EXPECT_EQ(m_spy.calls.size(), 1u);
    EXPECT_EQ(m_reel->GetCurrent(), 5);
    EXPECT_FLOAT_EQ(Y(5), 0.f);
}

// Without the limit a step would be 600 / 30 = 20 pictures, two laps of ten, leaving the reel on 3
// after each update.
TEST_F(ReelTest, AStepNeverPassesMoreThanOnePicture)
{
    ASSERT_NE(Make(Digits(3, 7, 1, 600.f)), nullptr);
    // 600 points against 30-point pictures: Roll checks each step moves one picture at most.
    const SRun run = Roll(1.0f);
    EXPECT_EQ(run.passed, Span({{3, 7}}));
    EXPECT_FLOAT_EQ(Y(7), 0.f);
}

// Both steps stay under 30 points, so the current picture does not change. Rolling up, picture 4
// is at 12 - 30 = -18 and picture 2, nine places on, at 12 - 270 = -258; rolling down, picture 6
// is at -12 + 30 = 18.
TEST_F(ReelTest, FollowingPicturesHangBelowRollingUpAndStandAboveRollingDown)
{
    ASSERT_NE(Make(Digits(3, 7, 1, 600.f)), nullptr);
    m_reel->Update(0.02f);  // 12 points up
    EXPECT_FLOAT_EQ(Y(3), 12.f);
    EXPECT_FLOAT_EQ(Y(4), 12.f - kH);
    EXPECT_FLOAT_EQ(Y(5), 12.f - 2 * kH);
    EXPECT_FLOAT_EQ(Y(2), 12.f - 9 * kH) << "the one before comes last, wrapping round";

    m_reel->release();
    ASSERT_NE(Make(Digits(7, 2, 1, -480.f)), nullptr);
    m_reel->Update(0.025f);  // 12 points down
    EXPECT_FLOAT_EQ(Y(7), -12.f);
    EXPECT_FLOAT_EQ(Y(6), -12.f + kH);
    EXPECT_FLOAT_EQ(Y(5), -12.f + 2 * kH);
}

// Zero speed is a pause, not an arrival: five seconds of updates bring no callback, and the same
// roll then runs from 3 to 7.
TEST_F(ReelTest, SpeedZeroOnAReelThatHasNotArrivedStandsStill)
{
    ASSERT_NE(Make(Digits(3, 7, 1, 0.f)), nullptr);
    for (int f = 0; f < 100; ++f)
        m_reel->Update(0.05f);
    EXPECT_EQ(m_reel->GetCurrent(), 3);
    EXPECT_FLOAT_EQ(Y(3), 0.f);
    EXPECT_TRUE(m_spy.calls.empty());
    // A speed set later takes effect in the next update.
    m_reel->SetRollSpeed(600.f);
    EXPECT_EQ(Roll(0.01f).passed, Span({{3, 7}}));
    EXPECT_EQ(m_spy.calls.size(), 1u);
}

// At rest the next picture stands above, at 30, although this reel was made to roll up. ReRoll
// takes no speed, yet the way from 5 to 8 goes upward and brings one callback of its own.
TEST_F(ReelTest, StayShowsAPictureAtRestWithoutACallbackAndReRollStartsOver)
{
    ASSERT_NE(Make(Digits(3, 7, 1, 600.f)), nullptr);
    m_reel->SetStay(5);
    for (int f = 0; f < 20; ++f)
        m_reel->Update(0.05f);
    EXPECT_EQ(m_reel->GetCurrent(), 5);
    EXPECT_FLOAT_EQ(Y(5), 0.f);
    EXPECT_FLOAT_EQ(Y(6), kH);
    EXPECT_TRUE(m_spy.calls.empty());

    EXPECT_TRUE(m_reel->ReRoll(5, 8, 1));
    EXPECT_EQ(Roll(0.01f).passed, Span({{5, 8}}));
    EXPECT_EQ(m_spy.calls.size(), 1u);
}

// The first picture sets the size: 100 x 50 is fitted to 40 x 40 by 40 / 100 = 0.4 and 40 / 50 =
// 0.8. Flag and target show the defaults of an otherwise unset parameter.
TEST_F(ReelTest, ContentIsOnePictureAndOddSizedPicturesAreStretchedWithAReport)
{
    SRollImageParam p;
    p.pictures = {"icon.png", "bg.png"};  // 40 x 40, then 100 x 50
    ASSERT_NE(Make(p), nullptr);
    EXPECT_FLOAT_EQ(m_reel->getContentSize().width, 40.f);
    EXPECT_FLOAT_EQ(m_reel->getContentSize().height, 40.f);
    EXPECT_FLOAT_EQ(m_reel->GetPictures()[1]->getScaleX(), 0.4f);
    EXPECT_FLOAT_EQ(m_reel->GetPictures()[1]->getScaleY(), 0.8f);
    EXPECT_FLOAT_EQ(m_reel->getAnchorPoint().x, 0.f);
    EXPECT_EQ(m_reel->GetFlag(), -1);
    EXPECT_EQ(m_reel->GetTarget(), 1) << "the default target is the last picture";
    EXPECT_NE(ReportText().find("设置滚动图标集时,图片尺寸规格不一致.当前图片[bg.png]的size[w100.00,h50.00] "
                                "第一张图片size[w40.00,h40.00]"),
              std::string::npos);
}

// Picture 4 lies outside the roll from 0 to 1, but its failure still refuses the whole reel. Node
// is called directly, so m_reel stays null for TearDown.
TEST_F(ReelTest, APictureThatCannotBeMadeGivesNoReel)
{
    SRollImageParam p = Digits(0, 1, 1, 600.f);
    p.pictures[4] = "nothere.png";
    EXPECT_EQ(CRollImage::Node(p), nullptr);
    EXPECT_NE(ReportText().find("根据[nothere.png]创建精灵失败"), std::string::npos);
    drain();
}

// The clip follows position and scale: 20 x 30 at scale 2 is 40 x 60 from (100, 200). Ten
// operations mean that pictures outside the rectangle are drawn too, and the clip alone hides
// them.
TEST_F(ReelTest, DrawsItsPicturesClippedToItsOwnRectangle)
{
    ASSERT_NE(Make(Digits(3, 7, 1, 600.f)), nullptr);
    m_reel->setPosition(100.f, 200.f);
    m_reel->setScale(2.f);
    m_reel->Update(0.02f);
    engine::DrawRecorder& rec = engine::DrawRecorder::getInstance();
    rec.clear();
    m_reel->visit();
    ASSERT_EQ(rec.ops().size(), 10u);
    for (const engine::DrawOp& op : rec.ops()) {
        EXPECT_TRUE(op.scissorOn);
        EXPECT_FLOAT_EQ(op.scissor.origin.x, 100.f);
        EXPECT_FLOAT_EQ(op.scissor.origin.y, 200.f);
        EXPECT_FLOAT_EQ(op.scissor.size.width, 40.f);
        EXPECT_FLOAT_EQ(op.scissor.size.height, 60.f);
    }
    EXPECT_FALSE(rec.isScissorEnabled()) << "the clip ends with the reel";
}

} // namespace
