// Mount tables and the drug level limit dictionary.

#include <gtest/gtest.h>

#include "Config/HorseData.h"
#include "fixtures/PlistWriter.h"
#include "config_fixture.h"

using namespace Dax;
using fixtures::Row;

class HorseTables : public ConfigFixture {
protected:
    // Called by each test rather than from SetUp, so that a test can delete one file between
    // writing the tables and constructing the manager that reads them.
    void WriteAll() {
        auto skill = [](int id, int show) {
            return fixtures::LayoutRow(fixtures::HorseSkillsTableColumns(), {{1, id}, {3, show}});
        };
        // Id 3 appears twice, with show grades 1 and 9, to reveal which row a lookup returns.
        WriteTable("d_horse_skills.res", fixtures::HorseSkillsTableColumns(), {skill(3, 1), skill(4, 2), skill(3, 9)});
        // Look ids start at 70001, past 16 bits on purpose, so that the narrowing in the record
        // becomes visible.
        auto grade = [](int g, const char* name) {
            return fixtures::LayoutRow(fixtures::HorseBasicTableColumns(), {{1, g}, {2, name}, {7, 70000 + g}});
        };
        WriteTable("d_horse_basic.res", fixtures::HorseBasicTableColumns(),
                   {grade(1, "青骢"), grade(2, "赤兔"), grade(1, "重复")});
        WriteTable("d_horse_addition.res", fixtures::HorseAdditionTableColumns(),
                   {fixtures::LayoutRow(fixtures::HorseAdditionTableColumns(), {{1, "1_10"}, {4, 55}})});
        WriteTable("d_horse_skill_exp.res", fixtures::HorseSkillExpTableColumns(),
                   {fixtures::LayoutRow(fixtures::HorseSkillExpTableColumns(), {{1, "3_2"}, {2, 1500}})});
    }
};

TEST_F(HorseTables, LookupsTakeTheFirstRow) {
    WriteAll();
    CHorseDataMgr horses;
    ASSERT_EQ(CHorseDataMgr::GetInstance(), &horses);
    // The counts are rows, not distinct ids: the repeated row is stored and counted, though a
    // lookup stops at the first match.
    EXPECT_EQ(horses.GetHorseSkillMaxNum(), 3u);
    EXPECT_EQ(horses.GetHorseBasicNum(), 3);

    ASSERT_NE(horses.GetHorseSkill(3), nullptr);
    EXPECT_EQ(horses.GetHorseSkill(3)->cShowGrade, 1);
    // The field keeps the low byte of the filler: 904 is 3 * 256 + 136, so 136 remains.
    EXPECT_EQ(horses.GetHorseSkill(3)->cOpenGrade, 904 & 0xFF);
    // the record's 16-bit id never matches an argument beyond 16 bits
    EXPECT_EQ(horses.GetHorseSkill(3 + 0x10000), nullptr);
    EXPECT_EQ(horses.GetHorseSkill(5), nullptr);

    ASSERT_NE(horses.GetHorseBasic(1), nullptr);
    EXPECT_EQ(horses.GetHorseBasic(1)->strName, "青骢");
    // Kept in 16 bits: 70002 - 65536 = 4466.
    EXPECT_EQ(horses.GetHorseBasic(2)->nLookId, (70002 & 0xFFFF));
    EXPECT_EQ(horses.GetHorseBasic(2)->cLevelCap, 909 & 0xFF);
    EXPECT_EQ(horses.GetHorseBasic(2)->nBlessMax, 922);
    EXPECT_EQ(horses.GetHorseBasic(2)->strKept25, "c25");
    EXPECT_EQ(horses.GetHorseBasic(3), nullptr);

    ASSERT_NE(horses.GetHorseAdd("1_10"), nullptr);
    EXPECT_EQ(horses.GetHorseAdd("1_10")->nAttack, 55);
    EXPECT_EQ(horses.GetHorseAdd("1_10")->nMoveSpeed, 912);
    // "0" is the key of a default record, as the next line shows, but asking for it must not
    // produce one.
    EXPECT_EQ(horses.GetHorseAdd("0"), nullptr);
    EXPECT_EQ(SHorseAdd().strKey, "0");
    ASSERT_NE(horses.GetHorseSkillExp("3_2"), nullptr);
    EXPECT_EQ(horses.GetHorseSkillExp("3_2")->nExp, 1500);
    // Without a dictionary the limit falls back to 7.
    EXPECT_EQ(horses.GetDrugLevelLimit(), 7);
}

// The tables load in a fixed order: skills, basic, addition, skill experience. With basic missing,
// Init returns 0 and the two after it stay empty although their files exist; the skills already
// read are kept.
TEST_F(HorseTables, AMissingTableStopsTheLaterOnes) {
    WriteAll();
    ASSERT_EQ(std::remove((AssetPath("res/d_horse_basic.res")).c_str()), 0);
    CHorseDataMgr horses;
    EXPECT_EQ(horses.Init(), 0);
    EXPECT_NE(horses.GetHorseSkill(4), nullptr);
    EXPECT_EQ(horses.GetHorseBasicNum(), 0);
    EXPECT_EQ(horses.GetHorseAdd("1_10"), nullptr);
    EXPECT_EQ(horses.GetHorseSkillExp("3_2"), nullptr);
}

// Skills come first, so losing that file leaves the other tables unread.
TEST_F(HorseTables, WithoutSkillsNothingLoads) {
    WriteAll();
    ASSERT_EQ(std::remove((AssetPath("res/d_horse_skills.res")).c_str()), 0);
    CHorseDataMgr horses;
    EXPECT_EQ(horses.GetHorseSkillMaxNum(), 0u);
    EXPECT_EQ(horses.GetHorseBasicNum(), 0);
    EXPECT_EQ(horses.GetHorseBasic(1), nullptr);
}

// The file holds 12 whenever it is written, so 12 comes back only if both section and key match;
// otherwise the default 7 applies.
TEST_F(HorseTables, DrugLevelLimitFromTheDictionary) {
    WriteAll();
    struct {
        bool write;
        const char* section;
        const char* key;
        int limit;
    } cases[] = {
        {true, "horse", "druglevlimit", 12},
        {true, "other", "druglevlimit", 7},
        {true, "horse", "another", 7},
        {false, "", "", 7},
    };
    for (const auto& c : cases) {
        const std::string path = AssetPath("Config/database/horse.xml");
        // Removes what the previous case wrote; the last case depends on finding no file.
        std::remove(path.c_str());
        if (c.write) {
            fixtures::PlistWriter plist;
            plist.Section(c.section).SetInteger(c.key, 12);
            ASSERT_TRUE(plist.WriteFile(path));
        }
        // A new manager for each case, so no limit carries over from the one before.
        CHorseDataMgr horses;
        EXPECT_EQ(horses.GetDrugLevelLimit(), c.limit) << c.section << "/" << c.key;
    }
}
