// The reminder checker in the game world: the requests of its check (143202 only from
// level 40, 152204 always), the palace-hunt and wage answers that keep sub types 17 and
// 26, the classic battle's attempts behind function 918, table formats that are never
// read as printf formats, and the windows a tap on its entries opens.

#include "PresageKit.h"

#include "Logic/zone/ClassicBattleLogic.h"
#include "fixtures/ClassicBattleRecords.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "fixtures/MapPanelTables.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"

namespace presagetest {
namespace {

class PresageChecker : public PresageTest {
protected:
    // m_level is read when the enter record is filled, so a test that wants another level sets it
    // before Enter(), as CheckAtLevel does.
    void HeroRecord(fixtures::HeroEnterRecord& record) override { record.level = m_level; }

    // 143103: Int32, Int32 task, UInt8, UInt8 throws.
    static std::string Hunt(int task, int throws)
    {
        // Ten bytes in all, so cutting the string to nine takes away the throws byte and leaves
        // the answer incomplete.
        Dax::CDataBuff b;
        b.PushInt(1);
        b.PushInt(task);
        b.PushChar(0);
        b.PushChar(static_cast<char>(throws));
        return hudtest::Bytes(b);
    }
    // 152102 up to its gift states, then an empty received list.
    static std::string Wage(int day, const std::vector<int>& states, bool withList = true)
    {
        Dax::CDataBuff b;
        b.PushString("2026-12-28");
        b.PushInt(day);
        b.PushInt(0);
        b.PushInt(0);
        b.PushChar(0);
        b.PushChar(0);
        b.PushInt(0);
        b.PushInt(0);
        b.PushShort(static_cast<short>(states.size()));
        for (int s : states)
            b.PushInt(s);
        // Left out for the cut answers, so that the string ends with the states and not with the
        // received list.
        if (withList)
            b.PushShort(0);
        return hudtest::Bytes(b);
    }
    void Server(unsigned int id, const std::string& payload)
    {
        // The count is taken before sending, because the same id may have been handled earlier in
        // the test and an old message must not satisfy the wait.
        const size_t before = HandledCount(id);
        ServerSends(id, payload);
        ASSERT_TRUE(UntilHandled(id, before + 1));
        Frames(1);
    }
    // The template of a sub type with another ShowInfo.
    void Format(int sub, const std::string& text)
    {
        // Changes the rows in memory and nothing else. After Enter() the table must be written and
        // the list initialised again before the new text counts; a call before Enter() needs
        // neither.
        for (fixtures::PresageRow& r : m_rows)
            if (r.subType == sub)
                r.showInfo = text;
    }

    int m_level = 40;

    // One check at the hero's level: whether it asked the palace hunt.
    void CheckAtLevel(int level)
    {
        m_level = level;
        ASSERT_NO_FATAL_FAILURE(Enter());
        ASSERT_NE(Checker(), nullptr);
        EXPECT_TRUE(Checker()->IsWagePending()) << "asked once when the checker was made";
        // The checker already asked for the wage when it was made, so the check's own request is
        // counted on top of that.
        const size_t wagesBefore = AtServer(152204).size();
        Check();
        EXPECT_EQ(AtServer(152204, wagesBefore + 1).size(), wagesBefore + 1);
        EXPECT_EQ(AtServer(143202, level >= 40 ? 1 : 0).size(), level >= 40 ? 1u : 0u);
        EXPECT_EQ(Checker()->IsEpalacePending(), level >= 40);
    }
};

TEST_F(PresageChecker, AHeroOfLevel39NeverAsksThePalaceHunt) { CheckAtLevel(39); }

TEST_F(PresageChecker, FromLevel40EachCheckAsksThePalaceHunt) { CheckAtLevel(40); }

TEST_F(PresageChecker, ThePalaceHuntAnswerKeepsSubTypeSeventeen)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NE(Checker(), nullptr);
    struct Case {
        const char* what;
        std::string format;
        std::string answer;
        std::vector<Post3> posted;
        bool pendingAfter;
    };
    // The cases share one list, so each id follows from what the earlier ones left: the first adds
    // the entry (411), the second finds it listed (412), the third removes it (413), the next two
    // post nothing, and the last adds again (411). Throws fill the part of the format before the
    // underscore: 3 turns 掷骰%d次_击杀%s into 掷骰3次. In the last case just %d gives way to the 2.
    const std::vector<Case> cases = {
        {"throws fill the first half", "掷骰%d次_击杀%s", Hunt(0, 3), {{411, 17, "掷骰3次"}}, false},
        {"a format without the cut stays whole", "宝藏%d", Hunt(0, 3), {{412, 17, "宝藏%d"}}, false},
        {"no task, no throws", "掷骰%d次_击杀%s", Hunt(0, 0), {{413, 17, ""}}, false},
        {"a running task without its records posts nothing", "掷骰%d次_击杀%s", Hunt(55, 0), {}, true},
        {"a cut answer is dropped", "掷骰%d次_击杀%s", Hunt(0, 3).substr(0, 9), {}, true},
        {"table conversions stay text", "%n%s%d_%s", Hunt(0, 2), {{411, 17, "%n%s2"}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Format(17, c.format);
        ASSERT_TRUE(fixtures::WritePresageTable(m_assets, m_rows));
        // Init() reads the rewritten table but empties the entries, so they are copied first and
        // added back. Without this the second case would find 17 unlisted and post 411 instead of
        // 412.
        const std::vector<Dax::presageData> keep = List().GetAllUserData();
        List().Init();
        for (const Dax::presageData& e : keep)
            List().AddItem(e.SubType, e.text);
        Check();
        ToDo(17);
        ASSERT_TRUE(Checker()->IsEpalacePending());
        ASSERT_NO_FATAL_FAILURE(Server(143103, c.answer));
        EXPECT_EQ(ToDo(17), c.posted);
        EXPECT_EQ(Checker()->IsEpalacePending(), c.pendingAfter);
    }
    // An answer nobody asked for is ignored.
    ASSERT_FALSE(Checker()->IsEpalacePending());
    // Hunt(0, 0) posts a 413 when an answer is pending, as the third case shows, so silence here
    // proves that this one was not used.
    ASSERT_NO_FATAL_FAILURE(Server(143103, Hunt(0, 0)));
    EXPECT_TRUE(ToDo(17).empty());
}

// A hunt task with its kill record and monster in the tables: the reminder names the monster
// (the kill record is made anew for each answer and must not outlive it).
class PresageCheckerWithHuntTask : public PresageChecker {
protected:
    void WriteAssets() override
    {
        PresageChecker::WriteAssets();
        const std::vector<fixtures::Column> columns = fixtures::TaskExplorepalaceTableColumns();
        fixtures::TableWriter tasks(columns);
        // Task 7 names monster 2001, which gets a template below. Task 8 has a record too, but
        // names 2999, which gets none.
        tasks.AddRow(fixtures::LayoutRow(columns, {{1, 7}, {2, 0}, {3, 0}, {4, "2001_4_12_7_7@2001_4_12_7_7"},
                                                   {5, 100}, {6, 0}, {7, 100}, {8, 0}, {9, 0}, {10, 40}}));
        tasks.AddRow(fixtures::LayoutRow(columns, {{1, 8}, {2, 0}, {3, 0}, {4, "2999_4_12_7_7"},
                                                   {5, 100}, {6, 0}, {7, 100}, {8, 0}, {9, 0}, {10, 40}}));
        ASSERT_TRUE(tasks.WriteFile(Asset("res/d_task_explorepalace.res")));
        fixtures::MonsterPanelSpec monster;
        monster.id = 2001;
        monster.name = "石像";
        fixtures::TableWriter monsters(fixtures::MonsterTableColumns());
        monsters.AddRow(fixtures::MonsterPanelRow(monster));
        ASSERT_TRUE(monsters.WriteFile(Asset("res/d_monster.res")));
    }
};

TEST_F(PresageCheckerWithHuntTask, ARunningTaskNamesItsMonsterOrWaitsForItsTemplate)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NE(Checker(), nullptr);
    Format(17, "掷骰%d次_击杀%s");
    ASSERT_TRUE(fixtures::WritePresageTable(m_assets, m_rows));
    List().Init();
    struct Case {
        const char* what;
        int task;
        std::vector<Post3> posted;
        bool pendingAfter;
    };
    // With a running task and no throws the part after the underscore is used: 击杀%s and the name
    // of monster 2001 give 击杀石像. For task 8 nothing is posted, so the entry from the first case is
    // neither changed nor removed.
    const std::vector<Case> cases = {
        {"the task's monster is named", 7, {{411, 17, "击杀石像"}}, false},
        {"a monster without a template leaves the answer pending", 8, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Check();
        ToDo(17);
        ASSERT_TRUE(Checker()->IsEpalacePending());
        ASSERT_NO_FATAL_FAILURE(Server(143103, Hunt(c.task, 0)));
        EXPECT_EQ(ToDo(17), c.posted);
        EXPECT_EQ(Checker()->IsEpalacePending(), c.pendingAfter);
    }
}

TEST_F(PresageChecker, TheWageAnswerCountsWaitingGiftsAndKeepsSubTypeTwentySix)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NE(Checker(), nullptr);
    struct Case {
        const char* what;
        std::string answer;
        std::vector<Post3> posted;
        int waiting;
        int day;
    };
    // A state of 0 counts as a waiting gift: 1, 0, 0 gives 2 and adds the entry, 1, 1 gives 0 and
    // removes it. Both cut answers still contain their day near the front, yet day 7 and count 0
    // must stay, so neither may be stored before the states have been read completely.
    const std::vector<Case> cases = {
        {"states 1, 0, 0", Wage(6, {1, 0, 0}), {{411, 26, "todo26"}}, 2, 6},
        {"states 1, 1", Wage(7, {1, 1}), {{413, 26, ""}}, 0, 7},
        {"a cut answer is dropped", Wage(8, {0, 0}, false).substr(0, 30), {}, 0, 7},
        {"states cut short are dropped", Wage(9, {0, 0}, false).substr(0, 42), {}, 0, 7},
    };
    Server(152102, Wage(1, {}));  // the answer to the checker's first ask
    ToDo(26);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Check();
        ASSERT_TRUE(Checker()->IsWagePending());
        ASSERT_NO_FATAL_FAILURE(Server(152102, c.answer));
        EXPECT_EQ(ToDo(26), c.posted);
        EXPECT_EQ(Checker()->GetWaitingGifts(), c.waiting);
        EXPECT_EQ(Dax::CGlobalInstanceMsg::GetInstance()->GetOpenServerDay(), c.day);
        if (c.posted.empty()) {
            EXPECT_TRUE(Checker()->IsWagePending()) << "a dropped answer leaves the ask open";
        }
    }
}

// The battle information as the server sends it, with the layers passed.
void Passed(Dax::CClassicBattleLogic& battle, int layers)
{
    const fixtures::Bytes info = fixtures::ClassicBattleInfoMessage(layers, {});
    battle.MessageProc(MsgId::kClassicBattleInfo, info.data(), static_cast<unsigned int>(info.size()));
}

TEST_F(PresageChecker, TheClassicBattleReminderFollowsItsAttemptsOnlyWhileFunction918IsOpen)
{
    Format(5, "%n%s经典战役剩%d次");
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::CClassicBattleLogic* battle = Dax::CClassicBattleLogic::GetInstance();
    ASSERT_NE(battle, nullptr);
    ASSERT_NO_FATAL_FAILURE(Add(5, "listed"));
    ToDo(5);

    Dax::CGameGuide::GetInstance()->SetFunOpen(918, false);
    Check();
    EXPECT_TRUE(ToDo(5).empty()) << "closed: neither refreshed nor removed";
    EXPECT_TRUE(List().HasItem(5));

    Dax::CGameGuide::GetInstance()->SetFunOpen(918, true);
    // The expected count is 8 less the layers passed: 3 leaves 5, 8 leaves none and removes the
    // entry, and 0 gives 8. The last post is a 411 because the removal took the entry off the
    // list.
    Passed(*battle, 3);
    Check();
    EXPECT_EQ(ToDo(5), (std::vector<Post3>{{412, 5, "%n%s经典战役剩5次"}}));
    Passed(*battle, 8);
    Check();
    EXPECT_EQ(ToDo(5), (std::vector<Post3>{{413, 5, ""}}));
    EXPECT_FALSE(List().HasItem(5));
    Passed(*battle, 0);
    Check();
    EXPECT_EQ(ToDo(5), (std::vector<Post3>{{411, 5, "%n%s经典战役剩8次"}}));
}

TEST_F(PresageChecker, ATapOnItsEntriesOpensTheirWindows)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::CGameGuide* guide = Dax::CGameGuide::GetInstance();
    struct Case {
        int sub;
        int function;  // opened for the tap, 0 none
        std::vector<std::pair<unsigned int, int>> posted;  // id and its first value (-1 none)
    };
    // For 1, 3 and 33 the row with function 0 shows that a closed function swallows the tap. 10
    // and 33 lead to the same window. 5, 17, 25 and 26 need none of the three functions, and 8
    // opens nothing.
    const std::vector<Case> cases = {
        {1, 502, {{207, -1}, {209, 2}}},
        {1, 0, {}},
        {4, 104, {{216, 1}}},  // no pet found yet: pet 1
        {3, 104, {{216, 1}}},
        {3, 0, {}},
        {5, 0, {{359, -1}}},
        {10, 504, {{207, -1}, {209, 4}}},
        {33, 504, {{207, -1}, {209, 4}}},
        {33, 0, {}},
        {17, 0, {{307, -1}}},
        {25, 0, {{322, -1}}},
        {26, 0, {{288, -1}, {290, 2}}},
        {8, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sub);
        // Opens the case's function and closes the other two, so nothing stays open from the case
        // before; 0 closes all three.
        for (int f : {502, 104, 504})
            guide->SetFunOpen(f, f == c.function);
        TakeHandled();
        CPresageClick click;
        click.nId = c.sub;
        Dax::CPublicDispatcher::GetInstance()->DispatchEvent(click);
        Frames(2);
        std::vector<std::pair<unsigned int, int>> got;
        for (const hudtest::Handled& h : Of({207, 209, 216, 359, 307, 322, 288, 290})) {
            Dax::CDataParse in = Reader(h);
            int value = -1;
            // 209 carries its value as a 16-bit number, the others as 32-bit ones; an empty
            // payload is noted as -1.
            if (h.id == 209)
                value = in.ReadINT16();
            else if (!h.payload.empty())
                value = in.ReadINT();
            got.emplace_back(h.id, value);
        }
        EXPECT_EQ(got, c.posted);
    }
    // Without the checker a tap reaches nobody of its.
    delete Checker();
    // Deleting the checker must also clear what Checker() returns. The tap below uses sub type 5
    // because it needed no open function above and posted 359 then.
    ASSERT_EQ(Checker(), nullptr);
    TakeHandled();
    CPresageClick click;
    click.nId = 5;
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(click);
    Frames(2);
    EXPECT_TRUE(Of({359}).empty());
}

} // namespace
} // namespace presagetest
