// The fight-power display: reels roll one at a time from the right, the change floats
// for a second above them, and the window goes; failures leave a report line and no
// window.

#include "HubFixture.h"

#include <climits>

#include "Eneity/Role/Role.h"
#include "Engine/Sprite.h"
#include "Logic/GameUI/CFightPower.h"
#include "SDK/core/Events.h"
#include "ShowObject/CRollImage.h"
#include "ui/HubLayouts.h"

using Dax::CFightPower;

namespace {

// Holds one hero and one display per test. The tests drive the display through two inputs only,
// the hero's change event and Update, and read everything back through its getters, so no real
// time passes.
class FightPowerTest : public hubtest::HubTest
{
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        // The sheet has to be written before the frame cache can load it, and both come before the
        // first change, which builds its pictures from those frames.
        ASSERT_TRUE(uiw::SaveFightPowerAssets(m_root));
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/fightpower.plist"));
        m_hero = new Dax::CRole();
        m_display.reset(new CFightPower());
        m_display->Init();
    }
    void TearDown() override
    {
        // The display goes before the hero, the reverse of SetUp, so it never outlives the hero
        // whose events it reacts to.
        m_display.reset();
        delete m_hero;
        HubTest::TearDown();
    }

    // The display reacts inside DispatchEvent: the tests look at the window straight after this
    // call, with no Update between.
    void Change(int previous, int current)
    {
        CRoleFightPowerChgEvt event;
        event.oldFightPower = previous;
        event.newFightPower = current;
        m_hero->DispatchEvent(event);
    }

    // Frames of 10 ms until the reels are done: each reel's pictures through its origin
    // and the reels in the order they rolled.
    struct SRoll {
        std::vector<std::vector<int> > passed;
        std::vector<int> order;
    };
    // Needs an open window, or the lists stay empty. It stops when the amount appears, when the
    // window goes or after the given frames (3000 are 30 seconds of display time), so a reel that
    // never finishes cannot hang the test. Callers check IsShowingChange to know which end it was.
    SRoll RollAll(int frames = 3000)
    {
        SRoll out;
        // A reference to the display's own list, so the size is read anew in each pass of the
        // inner loop. Each record starts with the picture shown before the first tick, which is
        // why an unmoved reel yields one entry.
        const std::vector<Dax::CRollImage*>& reels = m_display->GetReels();
        for (Dax::CRollImage* reel : reels)
            out.passed.push_back({reel->GetCurrent()});
        for (int f = 0; f < frames && m_display->GetForm() && !m_display->IsShowingChange(); ++f) {
            // Read before the tick, because the tick may finish this reel and hand the turn to the
            // next one.
            const int rolling = m_display->GetRollingReel();
            if (out.order.empty() || out.order.back() != rolling)
                out.order.push_back(rolling);
            m_display->Update(0.01f);
            for (size_t i = 0; i < reels.size(); ++i) {
                // Only a changed picture is noted, so the many ticks spent between two pictures
                // add nothing.
                if (out.passed[i].back() != reels[i]->GetCurrent())
                    out.passed[i].push_back(reels[i]->GetCurrent());
                // Index 0 is the leftmost reel and the turn moves from right to left, so a lower
                // index than the rolling one has yet to start and must still show its first
                // picture.
                if (static_cast<int>(i) < rolling) {
                    EXPECT_EQ(reels[i]->GetCurrent(), out.passed[i].front()) << "reel " << i << " before its turn";
                }
            }
        }
        return out;
    }

    // The sign comes first, then the digits from the highest down: a change of 10 gives the add
    // sign, 1 and 0.
    std::vector<std::string> ChangeFrames() const
    {
        std::vector<std::string> names;
        for (engine::Sprite* s : m_display->GetChangeSprites())
            names.push_back(s->getFrameName());
        return names;
    }

    Dax::CRole* m_hero = nullptr;
    std::unique_ptr<CFightPower> m_display;
};

// Takes the braces as elements: Seq({3}) is the single picture 3, not three zeros.
std::vector<int> Seq(std::initializer_list<int> v) { return std::vector<int>(v); }

TEST_F(FightPowerTest, RollsReelByReelFromTheRightThenShowsTheSignedChange)
{
    // There are as many reels as the longer number has digits, the shorter one being filled with
    // zeros: 999 to 1000 rolls 0999 to 1000. Reels turn in the direction of the change and wrap,
    // so in the fall from 2003 to 1999 the last one passes 3, 2, 1, 0, 9, while in a rise 9 goes
    // on to 0.
    const struct {
        int from, to;
        std::vector<std::vector<int> > passed;  // leftmost reel first
        std::vector<std::string> change;
    } cases[] = {
        {1520, 1530, {Seq({1}), Seq({5}), Seq({2, 3}), Seq({0})},
         {"currency_num3_add.png", "currency_bloodnum_1.png", "currency_bloodnum_0.png"}},
        {2003, 1999, {Seq({2, 1}), Seq({0, 9}), Seq({0, 9}), Seq({3, 2, 1, 0, 9})},
         {"currency_num3_reduce.png", "currency_bloodnum_4.png"}},
        {0, 850, {Seq({0, 1, 2, 3, 4, 5, 6, 7, 8}), Seq({0, 1, 2, 3, 4, 5}), Seq({0})},
         {"currency_num3_add.png", "currency_bloodnum_8.png", "currency_bloodnum_5.png", "currency_bloodnum_0.png"}},
        {-40, 7, {Seq({0, 1, 2, 3, 4, 5, 6, 7})}, {"currency_num3_add.png", "currency_bloodnum_7.png"}},
        {999, 1000, {Seq({0, 1}), Seq({9, 0}), Seq({9, 0}), Seq({9, 0})},
         {"currency_num3_add.png", "currency_bloodnum_1.png"}},
    };
    // One display serves all the cases, so each has to end with its window closed before the next
    // begins.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        Change(c.from, c.to);
        ASSERT_NE(m_display->GetForm(), nullptr);
        EXPECT_EQ(Windows(), 1u);
        ASSERT_EQ(m_display->GetReels().size(), c.passed.size());
        // Every reel gets its turn, even one whose digit stays: 1520 to 1530 still expects 3, 2,
        // 1, 0.
        std::vector<int> order;
        for (int i = static_cast<int>(c.passed.size()) - 1; i >= 0; --i)
            order.push_back(i);
        const SRoll roll = RollAll();
        EXPECT_EQ(roll.passed, c.passed);
        EXPECT_EQ(roll.order, order);
        ASSERT_TRUE(m_display->IsShowingChange());
        // An old value below 1 counts as 0, so -40 to 7 is a change of 7, not 47.
        EXPECT_EQ(m_display->GetChange(), c.to - (c.from < 1 ? 0 : c.from));
        EXPECT_EQ(ChangeFrames(), c.change);
        // It floats for one second, then the window goes.
        for (int f = 0; f < 99; ++f)
            m_display->Update(0.01f);
        EXPECT_NE(m_display->GetForm(), nullptr);
        // The 99 ticks made 0.99 s; this one reaches 1.01 s, clear of the limit whatever rounding
        // the small steps gathered.
        m_display->Update(0.02f);
        EXPECT_EQ(m_display->GetForm(), nullptr);
        EXPECT_EQ(Windows(), 0u);
        EXPECT_TRUE(m_display->GetReels().empty());
    }
}

TEST_F(FightPowerTest, ReelsSitBesideTheIconAndTheChangeFloatsAboveThem)
{
    Change(1520, 1530);
    ASSERT_NE(m_display->GetForm(), nullptr);
    const std::vector<Dax::CRollImage*>& reels = m_display->GetReels();
    ASSERT_EQ(reels.size(), 4u);
    // The icon is 100 wide at (20, 30); reels start 18 back from its right edge, 4 up.
    for (size_t i = 0; i < reels.size(); ++i) {
        EXPECT_FLOAT_EQ(reels[i]->getPositionX(), 102.f + 20.f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(reels[i]->getPositionY(), 34.f);
        EXPECT_EQ(reels[i]->GetFlag(), static_cast<int>(i));
        EXPECT_FLOAT_EQ(reels[i]->GetRollSpeed(), 600.f);
    }
    RollAll();
    // A change of 10 makes three sprites: the sign and two digits.
    ASSERT_EQ(m_display->GetChangeSprites().size(), 3u);
    // The change ends one reel width past the last reel: 202 - 14 x 3 - 10 = 150.
    const float xs[] = {150.f, 164.f, 176.f};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(m_display->GetChangeSprites()[i]->getPositionX(), xs[i]);
        EXPECT_FLOAT_EQ(m_display->GetChangeSprites()[i]->getPositionY(), 70.f);
    }
    for (int f = 0; f < 50; ++f)
        m_display->Update(0.01f);
    // Half a second lifts the row from 70 to 75, that is 10 units a second. The tolerance covers
    // the rounding of fifty float steps.
    EXPECT_NEAR(m_display->GetChangeSprites()[0]->getPositionY(), 75.f, 1e-3);
    EXPECT_NEAR(m_display->GetFloatTime(), 0.5f, 1e-4);
}

// The display takes any pair of values; a fall from above 0 to a large negative value
// is further than an int32 reaches, and the amount stops at the int32 floor.
TEST_F(FightPowerTest, AFallBeyondTheIntRangeShowsTheLargestAmount)
{
    Change(5, INT_MIN);
    ASSERT_NE(m_display->GetForm(), nullptr);
    EXPECT_EQ(m_display->GetChange(), INT_MIN);
    RollAll();
    ASSERT_TRUE(m_display->IsShowingChange());
    // The digits are spelled as text because 2147483648, the amount without its sign, does not fit
    // an int.
    std::vector<std::string> expected = {"currency_num3_reduce.png"};
    for (char digit : std::string("2147483648"))
        expected.push_back(std::string("currency_bloodnum_") + digit + ".png");
    EXPECT_EQ(ChangeFrames(), expected);
}

TEST_F(FightPowerTest, AFallRollsDownward)
{
    // No tick is needed: the direction is already in the sign of the speed when the reels are
    // built.
    Change(2003, 1999);
    ASSERT_FALSE(m_display->GetReels().empty());
    for (Dax::CRollImage* reel : m_display->GetReels())
        EXPECT_FLOAT_EQ(reel->GetRollSpeed(), -600.f);
}

TEST_F(FightPowerTest, AChangeWhileTheAmountFloatsStartsOverFromTheNewValues)
{
    Change(1520, 1530);
    RollAll();
    // 0.4 s is short of the one second, so the second change arrives while the first window is
    // still open.
    m_display->Update(0.4f);
    ASSERT_TRUE(m_display->IsShowingChange());
    Change(1530, 1600);
    EXPECT_FALSE(m_display->IsShowingChange());
    EXPECT_EQ(Windows(), 1u) << "the old window went at once";
    EXPECT_TRUE(m_display->GetChangeSprites().empty());
    EXPECT_EQ(m_display->GetChange(), 70);
    const SRoll roll = RollAll();
    // The tens go from 3 up to 0 through 9, the hundreds take one step, and the other two reels
    // stay.
    EXPECT_EQ(roll.passed, (std::vector<std::vector<int> >{Seq({1}), Seq({5, 6}), Seq({3, 4, 5, 6, 7, 8, 9, 0}),
                                                            Seq({0})}));
    m_display->Update(0.5f);
    EXPECT_NE(m_display->GetForm(), nullptr) << "the float time starts again";
}

TEST_F(FightPowerTest, EqualOrTwoValuesBelowOneShowNothing)
{
    // The old value is raised to 0 before the line is written, the new one is printed as it came:
    // -8 shows as [0], but -3 stays [-3]. Raising -8 to 0 does not make the pair count as equal,
    // since it still leaves a line.
    const struct {
        int from, to;
        const char* report;  // null: no line
    } cases[] = {
        {1520, 1520, nullptr},
        {0, -3, "从[0]改变到[-3]"},
        {-8, 0, "从[0]改变到[0]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        Change(c.from, c.to);
        EXPECT_EQ(m_display->GetForm(), nullptr);
        EXPECT_EQ(Windows(), 0u);
        const std::string report = ReportText();
        if (c.report) {
            EXPECT_NE(report.find(c.report), std::string::npos) << report;
        } else {
            EXPECT_EQ(report.find("改变到"), std::string::npos) << report;
        }
    }
}

TEST_F(FightPowerTest, FailuresLeaveTheirLineAndNoWindow)
{
    const struct {
        const char* what;
        const char* report;
    } cases[] = {
        {"no layout", "创建Form失败, 不能显示战斗力改变表现"},
        {"no icon", "获得战斗力图片失败， 不能显示战斗力改变表现"},
        {"no reel pictures", "创建滚动图片失败"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A std::string, so that the comparisons below compare text and not pointers.
        const std::string what = c.what;
        uiw::HubLayoutOptions options;
        if (what == "no icon")
            options.without.insert(CFightPower::kIcon);
        // Saved anew for each case, which brings back the layout or icon that the case before took
        // away. Init ran long ago in SetUp, so these failures are met when the change arrives.
        ASSERT_TRUE(uiw::SaveFightPowerAssets(m_root, options));
        if (what == "no layout")
            std::remove((m_root + "/ui/960X640/main_fightpower.ui").c_str());
        if (what == "no reel pictures")
            engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile("ui/fightpower.plist");
        Change(1520, 1530);
        EXPECT_EQ(m_display->GetForm(), nullptr);
        EXPECT_TRUE(m_display->GetReels().empty());
        EXPECT_EQ(Windows(), 0u);
        EXPECT_NE(ReportText().find(c.report), std::string::npos);
        m_display->Update(0.1f);  // idle: nothing to tick
        // Puts back the frames removed by the last case, so that no case inherits another's
        // failure.
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/fightpower.plist"));
    }
}

// A change picture that cannot be made ends the row of the amount there; what was made
// floats, and the window still goes after its second.
TEST_F(FightPowerTest, AMissingChangePictureEndsTheRowAndTheWindowStillCloses)
{
    // Later pictures are dropped even when their frames exist: without the sign no digit is shown,
    // and without the 1 the 0 is not tried.
    const struct {
        const char* missing;
        std::vector<std::string> shown;
    } cases[] = {
        {"currency_num3_add.png", {}},
        {"currency_bloodnum_1.png", {"currency_num3_add.png"}},
        {"currency_bloodnum_0.png", {"currency_num3_add.png", "currency_bloodnum_1.png"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missing);
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/fightpower.plist"));
        Change(1520, 1530);
        ASSERT_NE(m_display->GetForm(), nullptr);
        // Removed after the window and its reels are built but before the roll ends, since the
        // amount's sprites are made only then.
        engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName(c.missing);
        RollAll();
        ASSERT_TRUE(m_display->IsShowingChange());
        EXPECT_EQ(ChangeFrames(), c.shown);
        EXPECT_NE(ReportText().find(std::string("根据[") + c.missing + "]创建精灵失败"), std::string::npos);
        m_display->Update(0.5f);
        EXPECT_NE(m_display->GetForm(), nullptr);
        // 0.5 + 0.5 is exact in floating point, so this tick lands on one second precisely, and
        // that is enough to close.
        m_display->Update(0.5f);
        EXPECT_EQ(m_display->GetForm(), nullptr);
        EXPECT_EQ(Windows(), 0u);
    }
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/fightpower.plist"));
}

TEST_F(FightPowerTest, DeletingTheDisplayTakesItsWindowAndItsListener)
{
    // The display is deleted in mid-roll, with its window still open.
    Change(1520, 1530);
    ASSERT_EQ(Windows(), 1u);
    m_display.reset();
    EXPECT_EQ(Windows(), 0u);
    Change(1530, 1540);  // no listener left behind
    EXPECT_EQ(Windows(), 0u);
    // A display that never ran Init can be made, asked and deleted; it answers this message with
    // 1.
    EXPECT_EQ(CFightPower().MessageProc(1, nullptr, 0), 1);
}

} // namespace
