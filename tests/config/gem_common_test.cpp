// Gem tables with their colour texts, the shared attribute table and the level-up item lists.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <vector>

#include "Config/CommonAttributeDataMgr.h"
#include "DeepJson.h"
#include "Config/CommonLevelUpDataMgr.h"
#include "Config/GemDataMgr.h"
#include "SDK/core/CLoging.h"
#include "config_fixture.h"

using namespace Dax;
using fixtures::Row;

namespace {

// Only the four columns a gem test cares about are set. LayoutRow fills the others with 900 plus
// the column number, or "c" plus it for texts, which is where expectations such as 911 and "c8"
// come from.
Row GemUp(const std::string& key, const std::string& name, const std::string& color, const std::string& material) {
    return fixtures::LayoutRow(fixtures::GemUpTableColumns(), {{1, key}, {2, name}, {6, color}, {9, material}});
}

}  // namespace

// A colour needs its leading '#', and each missing pair counts as 0: "#ff80" gives 255, 128, 0,
// while "ff8000" gives black although its digits are valid.
TEST(GemColour, HexPairsOfEitherCase) {
    struct {
        const char* text;
        int r, g, b;
    } cases[] = {
        {"#ff8000", 255, 128, 0}, {"#FF8000", 255, 128, 0}, {"#aBcDeF", 0xAB, 0xCD, 0xEF},
        {"#000000", 0, 0, 0},     {"", 0, 0, 0},            {"#ff80", 255, 128, 0},
        {"ff8000", 0, 0, 0},
    };
    for (const auto& c : cases) {
        engine::Color3B color = CGemDataMgr::ParseColor(c.text);
        EXPECT_EQ(color, engine::Color3B(c.r, c.g, c.b)) << c.text;
    }
    EXPECT_EQ(CGemDataMgr::StringToHex("7f"), 0x7F);
    EXPECT_EQ(CGemDataMgr::StringToHex("E0"), 0xE0);
}

class GemTables : public ConfigFixture {};

// The third row repeats the key "1_1" with other contents, so the test can tell a replaced record
// from a kept or merged one.
TEST_F(GemTables, RowsByKeyLastWins) {
    WriteTable("d_gem_up.res", fixtures::GemUpTableColumns(),
               {GemUp("1_1", "红宝石", "#ff0000", "2001_3"), GemUp("1_2", "红宝石二级", "#FF8000", "2001_5"),
                GemUp("1_1", "后来的", "", "7")});
    WriteTable("d_gem_activation.res", fixtures::GemActivationTableColumns(),
               {fixtures::LayoutRow(fixtures::GemActivationTableColumns(), {{1, "1_4"}, {6, "3001_2"}, {7, 50}})});
    CGemDataMgr gems;

    // The later row takes over whole: its empty colour reads as black instead of leaving the first
    // row's red. Its material "7" has no underscore, so the id is 7 and the count falls to 0.
    const GemUpData* later = gems.GetGemUpData("1_1");
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->strName, "后来的");
    EXPECT_EQ(later->color, engine::Color3B(0, 0, 0));
    EXPECT_EQ(later->nMaterialId, 7);
    EXPECT_EQ(later->nMaterialCount, 0);

    const GemUpData* two = gems.GetGemUpData("1_2");
    ASSERT_NE(two, nullptr);
    // Material "2001_5" splits at the underscore into id 2001 and count 5.
    EXPECT_EQ(two->color, engine::Color3B(255, 128, 0));
    EXPECT_EQ(two->nMaterialId, 2001);
    EXPECT_EQ(two->nMaterialCount, 5);
    // These three were never set by the row. Fillers 911, 918 and 927 show that the reader is at
    // columns 11, 18 and 27, so a reader that skips or adds a column fails here.
    EXPECT_EQ(two->nUpgradeNeed, 911);
    EXPECT_EQ(two->nAttr[0], 918);
    EXPECT_EQ(two->nAttr[9], 927);

    const GemActiviteData* socket = gems.GetGemActiviteData("1_4");
    ASSERT_NE(socket, nullptr);
    EXPECT_EQ(socket->nMaterialId, 3001);
    EXPECT_EQ(socket->nMaterialCount, 2);
    EXPECT_EQ(socket->nZhenQiCost, 50);
    EXPECT_EQ(socket->strKept8, "c8");
    // Socket keys and gem keys look alike but live in separate tables, so a key loaded into one
    // must not be found through the other.
    EXPECT_EQ(gems.GetGemActiviteData("1_1"), nullptr);
    EXPECT_EQ(gems.GetGemUpData("1_4"), nullptr);
}

// The whole list is compared, so the order counts too: the activation table is tried before the
// gem table, and a failure of the first does not stop the second.
TEST_F(GemTables, MissingOrEmptyGemTablesLogTheirLines) {
    struct {
        const char* name;
        bool present;  // written empty when present
        std::vector<std::string> lines;
    } cases[] = {
        {"missing", false, {"d_gem_activation.res文件全路径获得失败", "d_gem_up.res文件全路径获得失败"}},
        {"empty", true, {"d_gem_activation.res文件打开失败", "d_gem_up.res.res文件打开失败"}},
    };
    // The cases share one asset directory, so "missing" has to run before "empty", whose zero-byte
    // files stay behind.
    for (const auto& c : cases) {
        m_log.clear();
        if (c.present) {
            WriteRaw("res/d_gem_activation.res", "");
            WriteRaw("res/d_gem_up.res", "");
        }
        // Construction alone loads both tables; the log lines are expected without any further
        // call.
        CGemDataMgr gems;
        EXPECT_EQ(LogLines("Config.log"), c.lines) << c.name;
        EXPECT_EQ(gems.GetGemUpData("1_1"), nullptr) << c.name;
    }
}

TEST_F(GemTables, MissingCommonTablesReportTheirPaths) {
    CCommonAttributeDataMgr attrs;
    CCommonLevelUpDataMgr steps;
    // The constructor has already tried to load once, so this is a repeated attempt. That is why
    // only the first log line is compared below, not the whole list.
    EXPECT_EQ(attrs.InitData(), 0);
    EXPECT_EQ(attrs.GetCommAttrByID(1), nullptr);
    // No InitData call is made on this manager, so the line looked for in its log comes from the
    // constructor.
    EXPECT_EQ(steps.GetLevelUpDataByID(1), nullptr);
    const std::vector<std::string> attrLines = LogLines("CommonAttributeDataMgr.log");
    ASSERT_FALSE(attrLines.empty());
    EXPECT_EQ(attrLines[0], "获取全路径失败：res/d_common_attribute.res");
    const std::vector<std::string> stepLines = LogLines("CommonLevelUpDataMgr.log");
    ASSERT_FALSE(stepLines.empty());
    EXPECT_EQ(stepLines[0], "获取全路径失败：res/d_common_levelup.res");
}

// Here the first row of an id is kept, the opposite of the gem tables: ids 3, 4, 3 with HP 10, 20,
// 30 must give 10 for id 3.
TEST_F(GemTables, CommonAttributeFirstRowOfAnIdWins) {
    auto row = [](int id, int hp) {
        return fixtures::LayoutRow(fixtures::CommonAttributeTableColumns(), {{1, id}, {3, hp}});
    };
    WriteTable("d_common_attribute.res", fixtures::CommonAttributeTableColumns(), {row(3, 10), row(4, 20), row(3, 30)});
    CCommonAttributeDataMgr attrs;
    // Constructing a manager registers it as the instance, so a stack object serves as the
    // singleton for the length of the test.
    ASSERT_EQ(CCommonAttributeDataMgr::GetInstance(), &attrs);
    ASSERT_NE(attrs.GetCommAttrByID(3), nullptr);
    EXPECT_EQ(attrs.GetCommAttrByID(3)->nMaxHP, 10);
    const SCommonAttr* four = attrs.GetCommAttrByID(4);
    ASSERT_NE(four, nullptr);
    // Columns 4, 8 and 10 hold their fillers, which ties each field to its column.
    EXPECT_EQ(four->nAttack, 904);
    EXPECT_EQ(four->nValue8, 908);
    EXPECT_EQ(four->nKept10, 910);
    EXPECT_EQ(attrs.GetCommAttrByID(5), nullptr);
}

// A record that cannot be allocated ends the load with 0, keeps the rows read so far,
// and is reported both to the table's own log and to "Report.zip".
TEST_F(GemTables, CommonTablesReportARecordThatCannotBeAllocated) {
    WriteTable("d_common_attribute.res", fixtures::CommonAttributeTableColumns(),
               {fixtures::LayoutRow(fixtures::CommonAttributeTableColumns(), {{1, 3}}),
                fixtures::LayoutRow(fixtures::CommonAttributeTableColumns(), {{1, 4}})});
    // The item list is set to an empty array, since the filler for a text column would not be
    // JSON.
    WriteTable("d_common_levelup.res", fixtures::CommonLevelUpTableColumns(),
               {fixtures::LayoutRow(fixtures::CommonLevelUpTableColumns(), {{1, 8}, {3, "[]"}}),
                fixtures::LayoutRow(fixtures::CommonLevelUpTableColumns(), {{1, 9}, {3, "[]"}})});
    struct Case {
        const char* log;
        const char* line;
        // Each case builds its own manager inside the callable, which lets one loop drive two
        // unrelated manager types. The rows are checked there as well, because the manager is gone
        // once the callable returns.
        std::function<std::pair<int, bool>()> load;  // the answer, whether the first row stayed
    };
    const Case cases[] = {
        {"CommonAttributeDataMgr.log", "new SCommonAttr Failed",
         [] {
             CCommonAttributeDataMgr attrs;
             // Drops the rows the constructor loaded. Otherwise id 4 would still be present and
             // the check that it was not stored would fail.
             attrs.ClearData();
             // One allocation may succeed and the next fails. The limit is set after construction,
             // because the constructor's own load would use it up.
             Dax::FailTableRowAllocations(1);
             int result = attrs.InitData();
             // A value of -1 switches the failure off again; it is global, so it must not stay on
             // for later loads.
             Dax::FailTableRowAllocations(-1);
             return std::make_pair(result, attrs.GetCommAttrByID(3) && !attrs.GetCommAttrByID(4));
         }},
        {"CommonLevelUpDataMgr.log", "new SLevelUpData Failed",
         [] {
             CCommonLevelUpDataMgr steps;
             steps.ClearData();
             Dax::FailTableRowAllocations(1);
             int result = steps.InitData();
             Dax::FailTableRowAllocations(-1);
             return std::make_pair(result, steps.GetLevelUpDataByID(8) && !steps.GetLevelUpDataByID(9));
         }},
    };
    const std::string oldRoot = CLoging::Inst().GetRootPath();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.log);
        m_log.clear();
        // The logger is taken down before its root changes, so that the report is written below
        // this test's directory.
        CLoging::Inst().Destroy();
        CLoging::Inst().SetRootPath(m_dir);
        // Both cases write to the same report, so it is removed first; the text found below then
        // belongs to the current case.
        std::remove((m_dir + "/LogFiles/Report.zip").c_str());
        // The constructor's load succeeds; the load under test keeps one row, then fails.
        std::pair<int, bool> result = c.load();
        // Taken down again before the report is read and before the old root returns, which other
        // tests rely on.
        CLoging::Inst().Destroy();
        CLoging::Inst().SetRootPath(oldRoot);

        EXPECT_EQ(result.first, 0);
        EXPECT_TRUE(result.second) << "the row read before the failure stays, the next is not stored";
        // Equality with a one-element list also proves that the failure is logged once and that
        // loading stopped there.
        EXPECT_EQ(LogLines(c.log), std::vector<std::string>{c.line});
        // Despite its extension the report is read as plain text, and only searched, since the
        // line may carry more around it.
        std::ifstream in(m_dir + "/LogFiles/Report.zip");
        std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(all.find(c.line), std::string::npos) << all;
    }
}

class LevelUpTable : public ConfigFixture {
protected:
    void SetUp() override {
        // The base fixture comes first because the table is written into the directory it
        // prepares, and the manager last because its constructor reads that table.
        ConfigFixture::SetUp();
        // The second row repeats id 8 with money 1, so finding 300 later proves the first row
        // stayed. In the item list, [2001] has no count and should be dropped.
        WriteTable("d_common_levelup.res", fixtures::CommonLevelUpTableColumns(),
                   {fixtures::LayoutRow(fixtures::CommonLevelUpTableColumns(),
                                        {{1, 8}, {3, "[[1007,5],[2001]]"}, {4, 300}, {10, 1000}}),
                    fixtures::LayoutRow(fixtures::CommonLevelUpTableColumns(), {{1, 8}, {4, 1}})});
        m_mgr.reset(new CCommonLevelUpDataMgr());
        // Stands in for the player's bag: three of item 1007, none of anything else.
        CCommonLevelUpDataMgr::SetHeldCountSource([](int id) { return id == 1007 ? 3 : 0; });
    }
    void TearDown() override {
        // The source is static and would outlast this fixture, so it is cleared here.
        CCommonLevelUpDataMgr::SetHeldCountSource(nullptr);
        m_mgr.reset();
        ConfigFixture::TearDown();
    }
    std::unique_ptr<CCommonLevelUpDataMgr> m_mgr;
};

TEST_F(LevelUpTable, RowsAndTheirItemLists) {
    const SLevelUpData* step = m_mgr->GetLevelUpDataByID(8);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->nMoney, 300);
    EXPECT_EQ(step->nBlessMax, 1000);
    EXPECT_EQ(step->nKept14, 914);
    EXPECT_EQ(m_mgr->GetLevelUpDataByID(9), nullptr);

    // The vector starts with one stale element. A size of 1 afterwards means that ParseNeedItems
    // empties its output before filling it.
    std::vector<SItemCond> conds{SItemCond()};
    m_mgr->ParseNeedItems(step->strItems, conds);
    ASSERT_EQ(conds.size(), 1u);
    EXPECT_EQ(conds[0].nItemId, 1007);
    EXPECT_EQ(conds[0].nNeedNum, 5);
    EXPECT_EQ(conds[0].nHaveNum, 3);
}

TEST_F(LevelUpTable, AStepKeepsTheItemListItWasLoadedWithUntilItsTextChanges) {
    SLevelUpData* step = m_mgr->GetLevelUpDataByID(8);
    ASSERT_NE(step, nullptr);
    // The address is compared as well as the contents: the list must be the one stored in the
    // step, not a fresh parse.
    const SNeedList* list = &CCommonLevelUpDataMgr::NeedListOf(*step);
    EXPECT_EQ(list, &step->needList) << "read when the table loaded";
    ASSERT_TRUE(list->bArray);
    EXPECT_FALSE(list->bMalformed) << "a short entry is left out quietly";
    ASSERT_EQ(list->entries.size(), 1u);
    EXPECT_EQ(list->entries[0].nItemId, 1007);
    EXPECT_EQ(list->entries[0].nNeedNum, 5);
    // Both texts are named variables because the case table keeps only their c_str() pointers. The
    // second hides the deep nesting behind a good entry [9,1], which must not survive on its own.
    const std::string deep = DeepJsonArrays();
    const std::string deepEntry = "[[9,1]," + DeepJsonArrays() + "]";
    struct {
        const char* text;
        bool array, malformed;
        std::vector<std::pair<int, int>> entries;  // entries that read as two integers
        // Counts the entries kept, readable or not. In "[[3000000000,1],[[3],4],[5,6]]" the first
        // id exceeds an int and the second is an array, so three entries are kept but only {5,6}
        // reads as numbers. A short entry such as [2001] is not kept at all.
        size_t all;
    } cases[] = {
        {"[[9,1],[4,2]]", true, false, {{9, 1}, {4, 2}}, 2},
        {"[[\"a\",2],[3,4]]", true, true, {{3, 4}}, 2},
        {"五个", false, false, {}, 0},
        {"[[1007,5],[2001]]", true, false, {{1007, 5}}, 1},
        {"[[3000000000,1],[[3],4],[5,6]]", true, true, {{5, 6}}, 3},
        {deep.c_str(), false, false, {}, 0},
        {deepEntry.c_str(), false, false, {}, 0},
    };
    for (const auto& c : cases) {
        // Nothing but the text is changed; NeedListOf has to notice that by itself and parse
        // again.
        step->strItems = c.text;
        const SNeedList& now = CCommonLevelUpDataMgr::NeedListOf(*step);
        EXPECT_EQ(now.bArray, c.array) << c.text;
        EXPECT_EQ(now.bMalformed, c.malformed) << c.text;
        ASSERT_EQ(now.entries.size(), c.all) << c.text;
        std::vector<std::pair<int, int>> read;
        for (const SNeedEntry& e : now.entries)
            if (e.bNumbers)
                read.push_back({e.nItemId, e.nNeedNum});
        EXPECT_EQ(read, c.entries) << c.text;
        std::vector<SItemCond> conds;
        // The stored list and a direct parse of the same text must agree, entry by entry and in
        // order.
        m_mgr->ParseNeedItems(c.text, conds);
        ASSERT_EQ(conds.size(), read.size()) << "the same list as ParseNeedItems: " << c.text;
        for (size_t i = 0; i < conds.size(); ++i)
            EXPECT_EQ(std::make_pair(conds[i].nItemId, conds[i].nNeedNum), read[i]) << c.text;
    }
}

// A bad entry costs only itself, while text that is not a complete JSON array, such as "[[1,2]",
// gives nothing. Elements past the second are ignored, and true or null does not count as a
// number.
TEST_F(LevelUpTable, MalformedItemListsGiveNoConditionsInsteadOfThrowing) {
    struct {
        const char* text;
        std::vector<std::pair<int, int>> conds;
    } cases[] = {
        {"[[1,2],[3,4]]", {{1, 2}, {3, 4}}},
        {"[[1,2,9]]", {{1, 2}}},
        {"[[\"a\",2],[3,4]]", {{3, 4}}},
        {"[[1,{\"n\":2}],[5,6]]", {{5, 6}}},
        // a fraction is a number and reads truncated, as before; out of range is skipped
        {"[[1.5,2]]", {{1, 2}}},
        {"[[-7.9,2]]", {{-7, 2}}},
        {"[[99999999999,2]]", {}},
        {"[[-3000000000,2]]", {}},
        {"[[true,2],[null,3],[8,9]]", {{8, 9}}},
        {"[3,[4,5]]", {{4, 5}}},
        {"{\"a\":[1,2]}", {}},
        {"[[1,2]", {}},
        {"", {}},
        {"[]", {}},
        {"42", {}},
    };
    for (const auto& c : cases) {
        std::vector<SItemCond> conds;
        EXPECT_NO_THROW(m_mgr->ParseNeedItems(c.text, conds)) << c.text;
        ASSERT_EQ(conds.size(), c.conds.size()) << c.text;
        for (size_t i = 0; i < conds.size(); ++i) {
            EXPECT_EQ(conds[i].nItemId, c.conds[i].first) << c.text;
            EXPECT_EQ(conds[i].nNeedNum, c.conds[i].second) << c.text;
        }
    }
}

TEST_F(LevelUpTable, MalformedItemListIsReported) {
    const std::string oldRoot = CLoging::Inst().GetRootPath();
    CLoging::Inst().Destroy();
    CLoging::Inst().SetRootPath(m_dir);
    std::vector<SItemCond> conds;
    // The only call of the three that should leave a report; a text where a number belongs is
    // malformed, a short entry or an empty text is not.
    m_mgr->ParseNeedItems("[[\"a\",2]]", conds);
    m_mgr->ParseNeedItems("[[7,1],[8]]", conds);  // a short entry is skipped quietly
    m_mgr->ParseNeedItems("", conds);
    CLoging::Inst().Destroy();
    CLoging::Inst().SetRootPath(oldRoot);

    std::ifstream in(m_dir + "/LogFiles/Report.zip");
    std::string line, all;
    int lines = 0;
    while (std::getline(in, line)) {
        all += line + "\n";
        ++lines;
    }
    // One line exactly, and it must quote the offending text so that the bad table row can be
    // found.
    EXPECT_EQ(lines, 1) << all;
    EXPECT_NE(all.find("[[\"a\",2]]"), std::string::npos) << all;
}
