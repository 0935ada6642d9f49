// Skill table (level records and per-skill records) and the heart-method tables.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Config/LYXinFaDataMgr.h"
#include "Config/SkillDataMgr.h"
#include "config_fixture.h"
#include "table_fixture.h"

using namespace Dax;
using fixtures::Row;

namespace {

// Writes small skill and heart-method tables to disk and checks which rows and columns the
// managers keep. The table is written before its manager is created, because the constructor does
// the loading; only the allocation test clears and calls Init itself. Columns a row leaves unset
// hold filler that names the column, such as 937 for number column 37 or "c7" for text column 7,
// so a field read from the wrong column shows up as a mismatch. Skill(1001, 2, "a2") produces the
// key "1001_2" in column 1 and 200 in column 41.
Row Skill(int id, int level, const std::string& name) {
    return fixtures::LayoutRow(fixtures::SkillModelTableColumns(),
                               {{1, std::to_string(id) + "_" + std::to_string(level)},
                                {2, id},
                                {3, name},
                                {37, level},
                                {41, 100 * level}});
}

}  // namespace

class SkillTables : public TableFixture {};

TEST_F(SkillTables, SkillRecordsComeFromTheFirstRowOfEachRun) {
    // Every entry of levelKeys must be found as a level record, while skills holds one entry per
    // id with the name from that id's first row. In the first case 1001_1 and 1001_2 are two level
    // records but share one skill record, named "a1" and not "a2".
    struct {
        std::vector<Row> rows;
        std::vector<std::string> levelKeys;
        std::vector<std::pair<int, std::string>> skills;  // id, name
    } cases[] = {
        {{Skill(1001, 1, "a1"), Skill(1001, 2, "a2"), Skill(1002, 1, "b1")},
         {"1001_1", "1001_2", "1002_1"},
         {{1001, "a1"}, {1002, "b1"}}},
        // an interrupted run builds a second record that is not stored
        {{Skill(1001, 1, "a1"), Skill(1002, 1, "b1"), Skill(1001, 2, "a2")},
         {"1001_1", "1002_1", "1001_2"},
         {{1001, "a1"}, {1002, "b1"}}},
        // a repeated level key keeps its first row
        {{Skill(7, 1, "first"), Skill(7, 1, "second")}, {"7_1"}, {{7, "first"}}},
    };
    for (const auto& c : cases) {
        WriteTable("d_skill_model.res", fixtures::SkillModelTableColumns(), c.rows);
        // A new manager per case reads the table just written; one created before the loop would
        // not have loaded these rows.
        CSkillDataMgr skills;
        for (const auto& key : c.levelKeys) EXPECT_NE(skills.GetSkillData(key), nullptr) << key;
        for (const auto& s : c.skills) {
            const SkillData_add* add = skills.GetSkillData(s.first);
            ASSERT_NE(add, nullptr) << s.first;
            EXPECT_EQ(add->strName, s.second);
        }
        // The string overload searches the level records and the int overload the skill records.
        // Neither this key nor the id below occurs in any case, and both must give null.
        EXPECT_EQ(skills.GetSkillData("1001_3"), nullptr);
        EXPECT_EQ(skills.GetSkillData(1003), nullptr);
    }
}

TEST_F(SkillTables, KeptColumnsOfBothRecords) {
    // Apart from key and id, the rows differ only in column 69: an explicit 0 for skill 5 and the
    // filler 969 for skill 6.
    WriteTable("d_skill_model.res", fixtures::SkillModelTableColumns(),
               {fixtures::LayoutRow(fixtures::SkillModelTableColumns(),
                                    {{1, "5_1"}, {2, 5}, {69, 0}}),
                fixtures::LayoutRow(fixtures::SkillModelTableColumns(), {{1, "6_1"}, {2, 6}})});
    CSkillDataMgr skills;
    const SkillData* level = skills.GetSkillData("5_1");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->nSkillId, 5);
    // An 8-bit field keeps the low byte of its column: 906 is 0x38A, so 0x8A (138) remains. The
    // other masked values below work the same way.
    EXPECT_EQ(level->cKept6, 906 & 0xFF);
    // The level is taken from column 37, not from the "_1" at the end of the key.
    EXPECT_EQ(level->nLevel, 937);
    EXPECT_EQ(level->cNeedLevel, 938 & 0xFF);
    EXPECT_EQ(level->nMoney, 941);
    EXPECT_EQ(level->nZhenQi, 942);
    EXPECT_EQ(level->nMPCost, 946);
    EXPECT_EQ(level->nFightPower, 967);

    const SkillData_add* skill = skills.GetSkillData(5);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->strIcon, "c7");
    EXPECT_EQ(skill->strDescribe, "c9");
    EXPECT_EQ(skill->cKind, 915 & 0xFF);
    EXPECT_EQ(skill->cDistance, 916 & 0xFF);
    EXPECT_EQ(skill->nAttackCategory, 928);
    EXPECT_EQ(skill->nCoolTime, 931);
    EXPECT_EQ(skill->nCoolGroup, 933);
    EXPECT_EQ(skill->nAction, 957);
    EXPECT_EQ(skill->strCastEffect, "c60");
    EXPECT_EQ(skill->strHitEffect, "c62");
    EXPECT_EQ(skill->strKept66, "c66");
    EXPECT_EQ(skill->cMaxLevel, 968 & 0xFF);
    EXPECT_EQ(skill->cFlag, 0);
    ASSERT_NE(skills.GetSkillData(6), nullptr);
    // The flag is reduced to 0 or 1 rather than cut to a byte: 969 gives 1, where its low byte
    // would be 201.
    EXPECT_EQ(skills.GetSkillData(6)->cFlag, 1);
}

TEST_F(SkillTables, HeartMethodLookupsByStarKeyAndLevel) {
    // Column 1 gets a value unrelated to the key in column 4, so a lookup that used the wrong one
    // would fail.
    auto star = [](const std::string& col1, const std::string& key, int zhenqi) {
        return fixtures::LayoutRow(fixtures::LongyuanTableColumns(), {{1, col1}, {4, key}, {10, zhenqi}});
    };
    WriteTable("d_longyuan.res", fixtures::LongyuanTableColumns(),
               {star("2_3", "1_1", 10), star("x", "1_2", 20), star("y", "1_1", 30)});
    // Level 4 appears twice with different values in column 4. The first row wins, so 44 is
    // expected below and not 55.
    WriteTable("d_longyuan_exp.res", fixtures::LongyuanExpTableColumns(),
               {fixtures::LayoutRow(fixtures::LongyuanExpTableColumns(), {{1, 4}, {4, 44}}),
                fixtures::LayoutRow(fixtures::LongyuanExpTableColumns(), {{1, 4}, {4, 55}})});
    CLYXinFaDataMgr stars;
    CLYXinFaExpDataMgr levels;

    ASSERT_NE(stars.GetLYXinFaData("1_1"), nullptr);
    EXPECT_EQ(stars.GetLYXinFaData("1_1")->nZhenQi, 10);
    const SLYXinFaData* second = stars.GetLYXinFaData("1_2");
    ASSERT_NE(second, nullptr);
    // These three fields are left at their filler, which shows that they come from columns 13, 24
    // and 33.
    EXPECT_EQ(second->nMoney, 913);
    EXPECT_EQ(second->nAttack, 924);
    EXPECT_EQ(second->nLuck, 933);
    EXPECT_EQ(stars.GetLYXinFaData("2_3"), nullptr);  // column 1 is not the key
    ASSERT_NE(levels.GetLYXinFaExpData(4), nullptr);
    EXPECT_EQ(levels.GetLYXinFaExpData(4)->nTipValue, 44);
    EXPECT_EQ(levels.GetLYXinFaExpData(5), nullptr);
}

class HeartMethodLoad : public ConfigFixture {};

TEST_F(HeartMethodLoad, ARecordThatCannotBeAllocatedIsReportedInTheTablesOwnLog) {
    WriteTable("d_longyuan.res", fixtures::LongyuanTableColumns(),
               {fixtures::LayoutRow(fixtures::LongyuanTableColumns(), {{4, "1_1"}}),
                fixtures::LayoutRow(fixtures::LongyuanTableColumns(), {{4, "1_2"}})});
    WriteTable("d_longyuan_exp.res", fixtures::LongyuanExpTableColumns(),
               {fixtures::LayoutRow(fixtures::LongyuanExpTableColumns(), {{1, 4}}),
                fixtures::LayoutRow(fixtures::LongyuanExpTableColumns(), {{1, 5}})});
    struct Case {
        const char* log;
        const char* line;
        std::function<std::pair<int, bool>()> load;  // the answer, whether only the first row stayed
    };
    const Case cases[] = {
        {"CLYXinFaDataMgr.log", "CLYXinFaDataMgr::Init malloc memory failed!!!",
         [] {
             // The constructor has already loaded both rows, so they are cleared first; otherwise
             // "1_2" could still be found after the failed Init.
             CLYXinFaDataMgr stars;
             stars.Clear();
             // The argument is the number of row allocations that still succeed: with 1, the first
             // row is stored and the second fails.
             FailTableRowAllocations(1);
             int result = stars.Init();
             // A negative count turns the failure off again. It is a global setting, so leaving it
             // on would disturb later loads.
             FailTableRowAllocations(-1);
             return std::make_pair(result, stars.GetLYXinFaData("1_1") && !stars.GetLYXinFaData("1_2"));
         }},
        {"CLYXinFaExpDataMgr.log", "CLYXinFaExpDataMgr::Init malloc info failed!!!",
         [] {
             CLYXinFaExpDataMgr levels;
             levels.Clear();
             FailTableRowAllocations(1);
             int result = levels.Init();
             FailTableRowAllocations(-1);
             return std::make_pair(result, levels.GetLYXinFaExpData(4) && !levels.GetLYXinFaExpData(5));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.log);
        // Emptied before the load, so the exact comparison below covers this case alone, including
        // anything its constructor logs.
        m_log.clear();
        std::pair<int, bool> result = c.load();
        // Init answers 0 when it fails, yet the row stored before the failure stays available.
        EXPECT_EQ(result.first, 0);
        EXPECT_TRUE(result.second);
        EXPECT_EQ(LogLines(c.log), std::vector<std::string>{c.line});
        EXPECT_TRUE(LogLines("Config.log").empty());
    }
}
