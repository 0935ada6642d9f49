// Memory shortage sampling from the figures the platform side reports.

#include <memory>

#include "BoxFixture.h"
#include "Engine/Label.h"
#include "Message/MsgIds.h"
#include "ShowObject/SceneMgr.h"
#include "Utility/CMemoryMonitor.h"
#include "VerUpdate/updateGlobal.h"

using Dax::CMemoryMonitor;

namespace {

// Works the monitor by hand: figures go in through updateGlobal, time through Update(), and
// results come out as flags, posted messages and a label on the UI node.
class MemoryMonitorTest : public lifecycletest::BoxWorldTest {
protected:
    void SetUp() override
    {
        BoxWorldTest::SetUp();
        m_scenes.reset(new Dax::CSceneMgr());
        ASSERT_TRUE(m_scenes->Init());
        m_monitor.reset(new CMemoryMonitor());
    }

    void TearDown() override
    {
        // updateGlobal outlives the test, so its figures go back to 0 and 0, which count as no
        // shortage. The monitor is then destroyed before the scene manager whose UI node holds its
        // label.
        updateGlobal::getInstance()->setMemInfo(0, 0);
        m_monitor.reset();
        m_scenes.reset();
        BoxWorldTest::TearDown();
    }

    // Figures in kilobytes, as the platform side reports them.
    static void Report(int freeKb, int usedKb) { updateGlobal::getInstance()->setMemInfo(freeKb, usedKb); }

    // Five steps of one second make up one sampling period. This gives exactly one sample as long
    // as no part of a period is pending from earlier updates.
    void Sample()
    {
        for (int i = 0; i < 5; ++i)
            m_monitor->Update(1.0f);
    }

    // Posted() hands over what was posted since its last call, so each count covers only that
    // stretch and a second call in a row gives 0.
    size_t LackPosts()
    {
        size_t n = 0;
        for (unsigned id : Posted())
            n += id == MsgId::kMemoryShort;
        return n;
    }

    engine::Label* ShownLabel() const
    {
        return dynamic_cast<engine::Label*>(m_scenes->GetUINode()->getChildByTag(CMemoryMonitor::kLabelTag));
    }

    std::unique_ptr<Dax::CSceneMgr> m_scenes;
    std::unique_ptr<CMemoryMonitor> m_monitor;
};

TEST_F(MemoryMonitorTest, ThresholdsSetTheFlagsAndPostTheShortage)
{
    // Both figures must cross their limit, and equality does not count: lack needs under 60 MB
    // free and over 90 MB used, emergence under 40 free and over 110 used. One monitor runs
    // through all rows, so a false row after a true one also proves that the flags are cleared.
    struct Case {
        int freeKb;
        int usedKb;
        bool lack;
        bool emergence;
    } cases[] = {
        {61337, 92263, true, false},         // 59.9 MB free, 90.1 MB used
        {60 * 1024, 92263, false, false},    // exactly 60 MB free
        {61337, 90 * 1024, false, false},    // exactly 90 MB used
        {30 * 1024, 120 * 1024, true, true},
        {39 * 1024, 110 * 1024, true, false},  // exactly 110 MB used
        {40 * 1024, 120 * 1024, true, false},  // exactly 40 MB free
        {0, 0, false, false},                   // no figures reported yet
        {500 * 1024, 200 * 1024, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "free " << c.freeKb << " KB, used " << c.usedKb << " KB");
        Report(c.freeKb, c.usedKb);
        Sample();
        EXPECT_EQ(m_monitor->IsMemoryLackCommon(), c.lack);
        EXPECT_EQ(m_monitor->IsMemoryLackEmergence(), c.emergence);
        EXPECT_EQ(LackPosts(), c.lack ? 1u : 0u);
    }
}

TEST_F(MemoryMonitorTest, FiguresAreMegabytesOfTheReportedKilobytes)
{
    // The getters follow the reported figures at once, with no Update() in between: 1536 / 1024 =
    // 1.5.
    Report(1536, 2048);
    EXPECT_DOUBLE_EQ(m_monitor->AvailableMemory(), 1.5);
    EXPECT_DOUBLE_EQ(m_monitor->GameUsedMemory(), 2.0);
}

TEST_F(MemoryMonitorTest, SamplesOnceEveryFiveSeconds)
{
    Report(30 * 1024, 120 * 1024);
    for (int i = 0; i < 4; ++i)
        m_monitor->Update(1.0f);
    EXPECT_FALSE(m_monitor->IsMemoryLackCommon());
    EXPECT_EQ(LackPosts(), 0u);
    m_monitor->Update(1.0f);
    EXPECT_TRUE(m_monitor->IsMemoryLackCommon());
    EXPECT_EQ(LackPosts(), 1u);

    // At frame times the next sample comes after about 313 frames, and only one.
    int frames = 0;
    // 5 / 0.016 is 312.5, so the 313th frame crosses the period; the bounds leave one frame either
    // way for float rounding. The limit of 1000 ends the loop if no post ever comes. The post that
    // ends it is taken by the condition itself.
    while (LackPosts() == 0 && frames < 1000) {
        m_monitor->Update(0.016f);
        ++frames;
    }
    EXPECT_GE(frames, 312);
    EXPECT_LE(frames, 314);
    // 300 frames add up to 4.8 seconds, short of the next period, so the count must stay 0.
    for (int i = 0; i < 300; ++i)
        m_monitor->Update(0.016f);
    EXPECT_EQ(LackPosts(), 0u);
}

TEST_F(MemoryMonitorTest, FlagsKeepTheLastSampleBetweenSamples)
{
    Report(30 * 1024, 120 * 1024);
    Sample();
    Posted();
    Report(500 * 1024, 10 * 1024);
    // Only four seconds pass here, so the flags must still show the old shortage although the new
    // figures are already reported.
    for (int i = 0; i < 4; ++i)
        m_monitor->Update(1.0f);
    EXPECT_TRUE(m_monitor->IsMemoryLackCommon());
    EXPECT_TRUE(m_monitor->IsMemoryLackEmergence());
    m_monitor->Update(1.0f);
    EXPECT_FALSE(m_monitor->IsMemoryLackCommon());
    EXPECT_FALSE(m_monitor->IsMemoryLackEmergence());
}

TEST_F(MemoryMonitorTest, ShortageIsPostedAtEverySampleWhileItLasts)
{
    // Under 60 MB free and over 90 MB used, so each of the three samples finds a lack. Posting
    // only when the flag changes would give 1 instead of 3.
    Report(50 * 1024, 100 * 1024);
    for (int i = 0; i < 3; ++i)
        Sample();
    EXPECT_EQ(LackPosts(), 3u);
}

TEST_F(MemoryMonitorTest, ShownFiguresAreReplacedEachSampleAndRemovedWhenHidden)
{
    engine::Node* ui = m_scenes->GetUINode();
    ASSERT_NE(ui, nullptr);
    m_monitor->SetShowMemory(true);
    Report(50 * 1024, 100 * 1024);
    Sample();
    engine::Label* label = ShownLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "used: 100.0MB\ncanuse: 50.0MB");
    EXPECT_EQ(label->getZOrder(), CMemoryMonitor::kLabelTag);
    EXPECT_EQ(label->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_FLOAT_EQ(label->getAnchorPoint().x, 0.0f);
    EXPECT_FLOAT_EQ(label->getAnchorPoint().y, 0.5f);
    EXPECT_FLOAT_EQ(label->getPosition().y, 150.0f);

    Report(51 * 1024 + 512, 99 * 1024);
    Sample();
    // Counted over all children because a lookup by tag returns a single node and would not reveal
    // an old label left beside the new one.
    size_t tagged = 0;
    for (engine::Node* child : ui->getChildren())
        tagged += child->getTag() == CMemoryMonitor::kLabelTag;
    EXPECT_EQ(tagged, 1u);
    // Looked up again, since the label from the first sample may have been destroyed when it was
    // replaced.
    ASSERT_NE(ShownLabel(), nullptr);
    EXPECT_EQ(ShownLabel()->getString(), "used: 99.0MB\ncanuse: 51.5MB");

    m_monitor->SetShowMemory(false);
    EXPECT_NE(ShownLabel(), nullptr) << "the label stays until the next sample";
    Sample();
    EXPECT_EQ(ShownLabel(), nullptr);
}

TEST_F(MemoryMonitorTest, SingleInstance)
{
    EXPECT_EQ(CMemoryMonitor::GetInstance(), m_monitor.get());
    size_t before = AssertBoxes();
    // The second construction raises one assert box but still yields an object, which the test has
    // to delete.
    CMemoryMonitor* second = new CMemoryMonitor();
    EXPECT_EQ(AssertBoxes(), before + 1);
    delete second;
    m_monitor.reset();
    EXPECT_EQ(CMemoryMonitor::GetInstance(), nullptr);
}

} // namespace
