// The two pet tables as the template manager loads them.

#include <cstdio>
#include <functional>

#include "PetDataKit.h"

namespace {

using fixtures::PetInfoRow;
using fixtures::PetLevelRow;
using fixtures::PetTables;

// Sets just the key and the attack; the other columns keep the row's defaults, which is where the
// 100 for max HP and move speed in the first case comes from.
PetLevelRow Level(const std::string& key, int attack) {
    PetLevelRow row;
    row.key = key;
    row.attack = attack;
    return row;
}

PetInfoRow Info(uint32_t id, const std::string& name) {
    PetInfoRow row;
    row.id = id;
    row.name = name;
    return row;
}

class PetTablesTest : public pettest::PetDataTest {
protected:
    // Writes both tables under m_root, then returns what Init() says. The write is checked with
    // EXPECT because gtest's ASSERT macros return without a value and don't compile in a function
    // returning bool.
    bool Load(const PetTables& tables, bool withInfo = true) {
        EXPECT_TRUE(tables.Write(m_root));
        // Has to follow Write(), which would put the file back.
        if (!withInfo) std::remove((m_root + "/res/d_petinfo.res").c_str());
        return m_pets->Init();
    }
};

TEST_F(PetTablesTest, EdgeCasesOfBothTables) {
    struct Case {
        const char* what;
        std::function<void(PetTables&)> tables;
        bool withInfo;
        // Expected of both Init() and IsLoaded(). It is true for the malformed tables too: a bad
        // row ends or skips reading but does not fail the load.
        bool loaded;
        // Looked for as parts of the report, in this order. An empty list checks nothing about the
        // report.
        std::vector<const char*> lines;
        // An ASSERT failing in here leaves just this function, so the loop goes on to the next
        // case.
        std::function<void(Dax::CPetDataMgr&)> check;
    } cases[] = {
        {"a key 12_3 stores template 12 at level 3; a key without _ ends the table",
         [](PetTables& t) { t.levels = {Level("12_3", 77), Level("123", 5), Level("12_4", 9)}; }, true, true,
         {"解析ID_Lv对中，没有'_'号"},
         [](Dax::CPetDataMgr& m) {
             ASSERT_NE(m.GetFightDataByLv(12, 3), nullptr);
             EXPECT_EQ(m.GetFightDataByLv(12, 3)->nAttack, 77);
             EXPECT_EQ(m.GetFightDataByLv(12, 3)->nMaxHP, 100u);
             EXPECT_EQ(m.GetFightDataByLv(12, 3)->nMoveSpeed, 100);
             // The row 12_4 is well formed, so its absence shows that reading stopped at "123" and
             // did not merely skip it.
             EXPECT_EQ(m.GetFightDataByLv(12, 4), nullptr);
         }},
        {"two rows 5_1: the first stays and the next row is read from its place",
         [](PetTables& t) { t.levels = {Level("5_1", 1), Level("5_1", 2), Level("5_2", 3)}; }, true, true,
         {"表中有重复的数据[5_1]"},
         [](Dax::CPetDataMgr& m) {
             ASSERT_NE(m.GetFightDataByLv(5, 1), nullptr);
             EXPECT_EQ(m.GetFightDataByLv(5, 1)->nAttack, 1);
             ASSERT_NE(m.GetFightDataByLv(5, 2), nullptr);
             // Getting 3 here needs the reader to pass over all columns of the rejected row;
             // stopping inside it would shift every value of 5_2.
             EXPECT_EQ(m.GetFightDataByLv(5, 2)->nAttack, 3);
         }},
        {"a level-0 template row ends the table and keeps its first 13 columns",
         [](PetTables& t) {
             PetInfoRow first = Info(1, "甲");
             PetInfoRow zero = Info(2, "乙");
             // The zero stops reading inside this row: money comes before the highest level and is
             // kept, while the scene resource comes after it and stays empty.
             zero.maxLevel = 0;
             zero.money = 300;
             zero.sceneRes = "not read";
             t.pets = {first, zero, Info(3, "丙")};
         },
         true, true, {"读取侍宠[乙]最大可升级等级失败"},
         [](Dax::CPetDataMgr& m) {
             ASSERT_NE(m.GetPetTPData(1), nullptr);
             ASSERT_NE(m.GetPetTPData(2), nullptr);
             EXPECT_EQ(m.GetPetTPData(2)->GetName(), "乙");
             EXPECT_EQ(m.GetPetTPData(2)->GetConsumeMoney(), 300);
             EXPECT_EQ(m.GetPetTPData(2)->GetSceneResID(), "");
             EXPECT_EQ(m.GetPetTPData(3), nullptr);
         }},
        {"item and skill lists",
         [](PetTables& t) {
             PetInfoRow a = Info(1, "a"), b = Info(2, "b"), c = Info(3, "c");
             // Entries are id_count joined by ';', so this text gives {1001, 2} and {1002, 5}.
             a.items = "1001_2;1002_5";
             // A 0 ends the skill list: 301 and 302 are kept, and 303 behind it is never taken.
             a.shiftSkills = "301;302;0;303";
             // The first entry lacks its '_', which leaves the whole list empty, the well-formed
             // 1002_5 included. The row itself is still stored and the next one is read.
             b.items = "1001;1002_5";
             t.pets = {a, b, c};
         },
         true, true, {"道具列表数据异常[1001;1002_5]. 缺少_号"},
         [](Dax::CPetDataMgr& m) {
             typedef Dax::CPetTemplateAttribute::ItemList Items;
             for (unsigned id : {1u, 2u, 3u}) ASSERT_NE(m.GetPetTPData(id), nullptr) << id;
             // The outer parentheses keep the preprocessor from splitting the braced list at its
             // commas.
             EXPECT_EQ(m.GetPetTPData(1)->GetneedItem(), (Items{{1001, 2}, {1002, 5}}));
             EXPECT_EQ(m.GetPetTPData(1)->GetShiftSkills(), (std::vector<unsigned>{301, 302}));
             EXPECT_TRUE(m.GetPetTPData(2)->GetneedItem().empty());
             EXPECT_TRUE(m.GetPetTPData(3)->GetneedItem().empty());
             EXPECT_TRUE(m.GetPetTPData(3)->GetShiftSkills().empty());
         }},
        {"a repeated template keeps the first row",
         [](PetTables& t) { t.pets = {Info(4, "first"), Info(4, "second"), Info(5, "after")}; }, true, true,
         {"表中有重复的数据 [4]"},
         [](Dax::CPetDataMgr& m) {
             ASSERT_NE(m.GetPetTPData(4), nullptr);
             ASSERT_NE(m.GetPetTPData(5), nullptr);
             EXPECT_EQ(m.GetPetTPData(4)->GetName(), "first");
             EXPECT_EQ(m.GetPetTPData(5)->GetName(), "after");
         }},
        {"a repeated template row of level 0 is reported as repeated before its level, and ends the table",
         [](PetTables& t) {
             // The different name ties the second report line to this row and not to the stored
             // one.
             PetInfoRow again = Info(4, "again");
             again.maxLevel = 0;
             t.pets = {Info(4, "first"), again, Info(5, "after")};
         },
         true, true, {"表中有重复的数据 [4]", "读取侍宠[again]最大可升级等级失败"},
         [](Dax::CPetDataMgr& m) {
             ASSERT_NE(m.GetPetTPData(4), nullptr);
             EXPECT_EQ(m.GetPetTPData(4)->GetName(), "first");
             // In the case before, template 5 is read after a repeat; here the repeat's level 0 is
             // what keeps it out.
             EXPECT_EQ(m.GetPetTPData(5), nullptr);
         }},
        {"without the template table the level table stays, not loaded",
         [](PetTables& t) { t.levels = {Level("1_1", 4)}; }, false, false, {},
         [](Dax::CPetDataMgr& m) { EXPECT_NE(m.GetFightDataByLv(1, 1), nullptr); }},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one manager. Without this, template 5 from the fifth case would still be
        // found in the sixth, which expects null.
        m_pets->Destory();
        PetTables tables;
        c.tables(tables);
        // The returned text is dropped on purpose, so that the report taken after loading speaks
        // for this case alone.
        Report();
        EXPECT_EQ(Load(tables, c.withInfo), c.loaded);
        EXPECT_EQ(m_pets->IsLoaded(), c.loaded);
        // This case's lines, in the order given.
        const std::string report = Report();
        size_t at = 0;
        for (const char* line : c.lines) {
            // Each search starts where the last line was found, which enforces the order. Two
            // equal lines in a list would both match the same spot.
            at = report.find(line, at);
            // Unlike a failure inside check, this one ends the test, and the remaining cases do
            // not run.
            ASSERT_NE(at, std::string::npos) << line << "\n" << report;
        }
        c.check(*m_pets);
    }
}

// The level table's data end before the rows its count promises, or inside a row: the
// rows read whole stay, the cut one is dropped, and the report says the read failed.
TEST_F(PetTablesTest, ALevelTableEndingEarlyReportsTheFailedRead) {
    const struct {
        const char* what;
        int statedRows;  // -1: the rows written
        // Bytes taken off the end of the uncompressed table, so they fall in the last row, 1_2.
        size_t cutBytes;
        bool reported;
        bool secondKept;
    } cases[] = {
        {"the count as written", -1, 0, false, true},
        {"a count of one row more", 3, 0, true, true},
        {"a count far past the data", 100000, 0, true, true},
        {"the last row cut inside its columns", -1, 3, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_pets->Destory();
        PetTables tables;
        tables.pets = {Info(1, "a")};
        tables.levels = {Level("1_1", 4), Level("1_2", 5)};
        ASSERT_TRUE(tables.Write(m_root));
        // The level table is built again by hand so that its stated count and its length can
        // disagree with its rows. Write() has already laid down a valid template table, and the
        // level file is then overwritten.
        fixtures::TableWriter levels(fixtures::PetAttributeTableColumns());
        for (const PetLevelRow& row : tables.levels) levels.AddRow(row.ToRow());
        if (c.statedRows >= 0) levels.SetStatedRowCount(c.statedRows);
        fixtures::Bytes plain = levels.Plain();
        // Cut before compressing: the zlib stream stays whole and just the table inside it is
        // short.
        plain.resize(plain.size() - c.cutBytes);
        ASSERT_TRUE(fixtures::WriteBytes(m_root + "/res/d_petattribute.res", fixtures::ZlibCompress(plain)));
        Report();
        // A failed read in the level table does not fail the load.
        EXPECT_TRUE(m_pets->Init());
        const std::string report = Report();
        // Compared both ways, so the intact table must also leave this line out of the report.
        EXPECT_EQ(report.find("读取数据失败") != std::string::npos, c.reported) << report;
        ASSERT_NE(m_pets->GetFightDataByLv(1, 1), nullptr);
        EXPECT_EQ(m_pets->GetFightDataByLv(1, 1)->nAttack, 4);
        EXPECT_EQ(m_pets->GetFightDataByLv(1, 2) != nullptr, c.secondKept);
        EXPECT_NE(m_pets->GetPetTPData(1), nullptr);
    }
}

TEST_F(PetTablesTest, EveryColumnLandsInItsField) {
    PetInfoRow row = Info(9, "灵狐");
    row.showLevel = 20, row.rank = 3, row.needPet = 1, row.roleLevel = 30, row.needTask = 500;
    row.money = 1000, row.maxLevel = 80, row.sceneRes = "2001", row.panelRes = "3001", row.portrait = 12;
    row.fitTimes = 10, row.fitsPerDay = 2;
    // Gives 10 to 15, 20 to 25 and 30 to 35. The checks below read the ends of each run, such as
    // 10 for attack and 15 for magic at the first fit, so a shifted column shows.
    for (int i = 0; i < 6; ++i) row.firstFit[i] = 10 + i, row.fit[i] = 20 + i, row.ml[i] = 30 + i;
    row.fitMoney = 55, row.talentSkill = 4001, row.shiftSkills = "41;42", row.skillSlots = 3, row.quality = 4;
    row.mlPerDay = 5, row.mlZhenqi = 66, row.mlMoney = 77, row.mlMax = 88;
    PetTables tables;
    tables.pets = {row};
    // Template 9 at level 80, the pair asked for further down.
    PetLevelRow level = Level("9_80", 120);
    level.maxHp = 5000, level.attackSpeed = 900, level.crit = 7, level.dodge = 8, level.moveSpeed = 150;
    tables.levels = {level};
    ASSERT_TRUE(Load(tables));
    const Dax::CPetTemplateAttribute* t = m_pets->GetPetTPData(9);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GetShowNeedRoleLv(), 20);
    EXPECT_EQ(t->GetMilitaryLv(), 3);
    EXPECT_EQ(t->GetNeedPetTPID(), 1);
    EXPECT_EQ(t->GetRoleLv(), 30);
    EXPECT_EQ(t->GetNeedFinishTaskID(), 500);
    EXPECT_EQ(t->GetConsumeMoney(), 1000);
    EXPECT_EQ(t->GetMaxLv(), 80);
    EXPECT_EQ(t->GetSceneResID(), "2001");
    EXPECT_EQ(t->GetPanelResID(), "3001");
    EXPECT_EQ(t->GetPortraitID(), 12);
    EXPECT_EQ(t->GetAddAttrTimesByCommFit(), 10);
    EXPECT_EQ(t->GetFitTimesPerDay(), 2);
    EXPECT_EQ(t->GetAddAttackFrstFit(), 10);
    EXPECT_EQ(t->GetAddMagicFrstFit(), 15);
    EXPECT_EQ(t->GetAddAttackFit(), 20);
    EXPECT_EQ(t->GetAddMagicFit(), 25);
    EXPECT_EQ(t->GetConsumeMoneyFit(), 55);
    EXPECT_EQ(t->GetTalentSkillID(), 4001);
    EXPECT_EQ(t->GetShiftSkills(), (std::vector<unsigned>{41, 42}));
    EXPECT_EQ(t->GetNumShiftSkill(), 3);
    EXPECT_EQ(t->GetQuality(), 4);
    EXPECT_EQ(t->GetMLDayCount(), 5);
    EXPECT_EQ(t->GetMLAddAttack(), 30);
    EXPECT_EQ(t->GetMLAddMP(), 35);
    EXPECT_EQ(t->GetMLUseZhenQi(), 66);
    EXPECT_EQ(t->GetMLUseMoney(), 77);
    EXPECT_EQ(t->GetMLMaxCount(), 88);
    const Dax::SFightDataByLv* f = m_pets->GetFightDataByLv(9, 80);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->nMaxHP, 5000u);
    EXPECT_EQ(f->nAttack, 120);
    EXPECT_EQ(f->nAttackSpeed, 900);
    EXPECT_EQ(f->nCrit, 7);
    EXPECT_EQ(f->nDodge, 8);
    EXPECT_EQ(f->nMoveSpeed, 150);
}

TEST_F(PetTablesTest, BeforeLoadingATemplateQuestionOpensTheAssertBox) {
    EXPECT_EQ(m_pets->GetPetTPData(1), nullptr);
    EXPECT_EQ(assertBoxes(), 1u);
    EXPECT_EQ(m_pets->GetFightDataByLv(1, 1), nullptr);
    // This test writes no tables before the call, and Init() reports failure.
    EXPECT_FALSE(m_pets->Init());
    EXPECT_FALSE(m_pets->IsLoaded());
}

}  // namespace
