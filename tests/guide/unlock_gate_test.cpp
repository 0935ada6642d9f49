// The function-unlock gate on the world's roads: the records of a written "openFun.xml",
// the feature switches, the login check after the task list, level-ups and finished
// main tasks, and the server's function-state list 167101.
#include "GuideKit.h"

namespace guidetest {
namespace {

UnlockRow Unlock(int id, int level, int task, int panel = 0)
{
    UnlockRow r;
    r.id = id;
    r.level = level;
    r.needTask = task;
    r.showPanel = panel;
    return r;
}

class GateTest : public GuideTest {};

TEST_F(GateTest, TheRuleCombinesSwitchesOpenedSetAndPendingRecords)
{
    m_unlocks = {Unlock(103, 5, 0), Unlock(202, 5, 0)};
    ASSERT_NO_FATAL_FAILURE(Enter());
    MainTask(1);
    ASSERT_NO_FATAL_FAILURE(TaskList());
    // Switches as the server's list sets them; the first value of a key stays.
    Switches("fun_204=0,fun_202=2,fun_103=2");
    struct Case {
        int id;
        bool open;
        const char* why;
    } before[] = {{917, true, "no record, no switch"},
                  {204, false, "switch 0"},
                  {202, false, "switch 2 follows its pending record"},
                  {103, false, "pending record"}};
    for (const Case& c : before)
        EXPECT_EQ(G().GetFunIsOpen(c.id), c.open) << c.id << ": " << c.why;
    // The level-up unlocks both (kind 0: no announcement); every id is open then.
    ASSERT_NO_FATAL_FAILURE(LevelBy(5));
    EXPECT_EQ(Gate().PendingCount(), 0u);
    EXPECT_TRUE(G().GetFunIsOpen(103));
    EXPECT_TRUE(G().GetFunIsOpen(202));
    EXPECT_FALSE(G().GetFunIsOpen(204)) << "a switch closes whatever the records say";
    // 103 completes at once but its (empty) show ends only with message 283, so 202
    // queues behind it and, having no announcement, is deleted without an event.
    EXPECT_EQ(m_bus.opened, (std::vector<int>{103}));
    // A switch that turns 0 later closes a function already opened.
    Switches("fun_917=0");
    EXPECT_FALSE(G().GetFunIsOpen(917));
}

class GateSwitchedOffTest : public GuideTest {
protected:
    // The switch list is in before the hero's data loads the records.
    void HeroRecord(fixtures::HeroEnterRecord& record) override
    {
        GuideTest::HeroRecord(record);
        Switches("fun_105=0");
    }
};

TEST_F(GateSwitchedOffTest, ASwitchedOffRecordNeverLoads)
{
    m_unlocks = {Unlock(105, 50, 0), Unlock(106, 50, 0)};
    ASSERT_NO_FATAL_FAILURE(Enter());
    EXPECT_EQ(Gate().PendingCount(), 1u);
    EXPECT_FALSE(G().GetFunIsOpen(105));
}

class GateMissingKeyTest : public GuideTest {
protected:
    void GuideAssets() override
    {
        UnlockRow broken = Unlock(104, 50, 0);
        broken.omit = {"effect"};
        // Sections keep the file's order: 300 before, 104 broken, 200 after.
        m_unlocks = {Unlock(300, 50, 0), broken, Unlock(200, 50, 0)};
    }
};

TEST_F(GateMissingKeyTest, ARecordMissingAKeyEndsTheLoading)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    EXPECT_FALSE(G().GetFunIsOpen(300)) << "read before the broken record";
    EXPECT_TRUE(G().GetFunIsOpen(104)) << "the broken record is discarded";
    EXPECT_TRUE(G().GetFunIsOpen(200)) << "never read";
    EXPECT_EQ(Gate().PendingCount(), 1u);
}

// Keys as the file writes them; the records are written under placeholder ids first.
class GateWideKeyTest : public GuideTest {
protected:
    struct Key {
        int placeholder;
        const char* written;
    };
    // 2^32 + 103 and -2^32 + 104: cut to 32 bits they read as 103 and 104.
    const Key m_keys[2] = {{901, "4294967399"}, {902, "-4294967192"}};
    void GuideAssets() override
    {
        UnlockRow genuine;
        genuine.id = 105;
        genuine.level = 50;
        m_unlocks = {genuine};
        for (const Key& k : m_keys) {
            UnlockRow r = genuine;
            r.id = k.placeholder;
            m_unlocks.push_back(r);
        }
    }
    void WriteAssets() override
    {
        GuideTest::WriteAssets();
        std::string xml = fixtures::UnlockTableXml(m_unlocks);
        for (const Key& k : m_keys) {
            const std::string from = "<key>" + std::to_string(k.placeholder) + "</key>";
            const size_t at = xml.find(from);
            ASSERT_NE(at, std::string::npos);
            xml.replace(at, from.size(), std::string("<key>") + k.written + "</key>");
        }
        kerneltest::WriteText(Asset("Config/database/openFun.xml"), xml);
    }
};

TEST_F(GateWideKeyTest, AKeyBeyondTheIntRangeLocksNoOtherFunction)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    EXPECT_EQ(Gate().PendingCount(), 3u) << "every record is read";
    struct Case {
        int id;
        bool open;
    } cases[] = {{103, true}, {104, true}, {105, false}};
    for (const Case& c : cases)
        EXPECT_EQ(G().GetFunIsOpen(c.id), c.open) << c.id;
}

TEST_F(GateTest, TheLoginCheckOpensWhatIsEarnedWithoutAnnouncing)
{
    m_level = 30;
    m_unlocks = {Unlock(501, 30, 10100, 1), Unlock(502, 30, 10101, 1), Unlock(503, 31, 0, 1)};
    ASSERT_NO_FATAL_FAILURE(Enter());
    MainTask(10101);
    ASSERT_NO_FATAL_FAILURE(TaskList());
    EXPECT_TRUE(G().GetFunIsOpen(501)) << "task 10100 is behind the hero on 10101";
    EXPECT_FALSE(G().GetFunIsOpen(502)) << "the hero is on 10101 itself";
    EXPECT_FALSE(G().GetFunIsOpen(503)) << "level 31 not reached";
    EXPECT_TRUE(m_bus.opened.empty()) << "no unlock event at login";
    EXPECT_EQ(m_bus.initOver, 1);
    EXPECT_EQ(Gate().GetCurrentId(), -1) << "no announcement";
    // A second task list does not check again.
    ASSERT_NO_FATAL_FAILURE(TaskList());
    EXPECT_EQ(m_bus.initOver, 1);
}

TEST_F(GateTest, AFinishedTaskUnlocksExactlyItsRecordsAndALevelUpTheRest)
{
    m_level = 20;
    m_unlocks = {Unlock(601, 20, 10100), Unlock(602, 21, 10050), Unlock(603, 25, 10100)};
    ASSERT_NO_FATAL_FAILURE(Enter());
    MainTask(10101);
    FinishTask(10100);
    EXPECT_EQ(m_bus.opened, (std::vector<int>{601})) << "602 waits for its level, 603 too";
    EXPECT_FALSE(G().GetFunIsOpen(602));
    EXPECT_FALSE(G().GetFunIsOpen(603));
    ASSERT_NO_FATAL_FAILURE(LevelBy(1));
    EXPECT_EQ(m_bus.opened, (std::vector<int>{601, 602}));
    EXPECT_FALSE(G().GetFunIsOpen(603));
}

TEST_F(GateTest, TheFunctionStateListIsStoredWholeOrNotAtAll)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    fixtures::ByteWriter full;
    full.U16(300);
    for (int i = 0; i < 300; ++i)
        full.U32(static_cast<uint32_t>(1000 + i)).I32(i * 7 - 5);
    ServerSends(167101, std::string(full.bytes().begin(), full.bytes().end()));
    ASSERT_TRUE(UntilHandled(167101));
    ASSERT_EQ(G().GetFuncStates().size(), 300u);
    EXPECT_EQ(G().GetFuncStates().at(1000), -5);
    EXPECT_EQ(G().GetFuncStates().at(1299), 299 * 7 - 5);

    const std::map<int, int> kept = G().GetFuncStates();
    struct Cut {
        const char* what;
        fixtures::Bytes bytes;
    } cuts[] = {
        {"empty", {}},
        {"half a count", fixtures::ByteWriter().U8(0).bytes()},
        {"two announced, one sent", fixtures::ByteWriter().U16(2).U32(5).I32(1).bytes()},
        {"a state cut", fixtures::ByteWriter().U16(1).U32(5).U16(1).bytes()},
    };
    size_t n = 1;
    for (const Cut& c : cuts) {
        SCOPED_TRACE(c.what);
        ServerSends(167101, std::string(c.bytes.begin(), c.bytes.end()));
        ASSERT_TRUE(UntilHandled(167101, ++n));
        EXPECT_EQ(G().GetFuncStates(), kept);
    }
    // A whole message replaces the map; a repeated id keeps the later state.
    const fixtures::Bytes again = fixtures::ByteWriter().U16(2).U32(7).I32(1).U32(7).I32(2).bytes();
    ServerSends(167101, std::string(again.begin(), again.end()));
    ASSERT_TRUE(UntilHandled(167101, ++n));
    EXPECT_EQ(G().GetFuncStates(), (std::map<int, int>{{7, 2}}));
}

class GateNoStepsTest : public GuideTest {
protected:
    void GuideAssets() override
    {
        m_unlocks = {Unlock(103, 50, 0)};
        m_writeSteps = false;
    }
};

TEST_F(GateNoStepsTest, WithoutTheStepTableNoUnlockRecordLoads)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    EXPECT_EQ(Gate().PendingCount(), 0u);
    EXPECT_TRUE(G().GetFunIsOpen(103));
}

} // namespace
} // namespace guidetest
