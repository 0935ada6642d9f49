// Item strengthen table (two managers, two duplicate rules) and the equipment append table.

#include <gtest/gtest.h>

#include <memory>

#include "Config/EquipAppendDataMgr.h"
#include "Config/CEquipment.h"
#include "Config/StrengDataMgr.h"
#include "config_fixture.h"
#include "table_fixture.h"

using namespace Dax;
using fixtures::Cell;
using fixtures::Row;

namespace {

// Checks two managers that read the same strengthen table but treat repeated keys differently, and
// a third that reads the append table. The strengthen managers load in their constructors, so
// their file must exist first, while the append manager is filled by an explicit LoadData.
// Constructing a manager also makes it the one GetInstance returns, so the order of creation and
// destruction matters. The row helper puts 0 in column 33 unless told otherwise, replacing the
// filler 933 that an unset column would hold.
Row Streng(const std::string& key, int cost, int attack, int nextStage = 0) {
    return fixtures::LayoutRow(fixtures::ItemStrengthTableColumns(),
                               {{1, key}, {6, cost}, {16, attack}, {33, nextStage}});
}

// Append row with the id and, for group g (0..9), first = 100g+1, min = 100g+2, max = 100g+3.
Row Append(int id, int offset = 0) {
    std::vector<std::pair<int, Cell>> cells{{1, id}};
    // Each group takes three neighbouring columns starting at column 2. Group 4 with k = 1 lands
    // in column 15 and holds 402; the last cell, group 9 with k = 2, is column 31. A non-zero
    // offset makes a second row with the same id distinguishable.
    for (int g = 0; g < 10; ++g)
        for (int k = 0; k < 3; ++k) cells.push_back({2 + 3 * g + k, offset + 100 * g + k + 1});
    return fixtures::LayoutRow(fixtures::EquipAppendTableColumns(), cells);
}

}  // namespace

class StrengTables : public TableFixture {};

TEST_F(StrengTables, MapKeepsTheLastRowVectorTheFirst) {
    // The key 5001_1 occurs first and last with different costs, so the value found tells which
    // row was kept: 30 for the panels, 10 for the rules. 5001_10 sits between them because it
    // begins with the same text.
    WriteTable("d_item_strength.res", fixtures::ItemStrengthTableColumns(),
               {Streng("5001_1", 10, 1), Streng("5001_10", 20, 2, 5002), Streng("5001_1", 30, 3)});
    CStrengDataMgr panels;
    CItemStrengDataMgr rules;
    ASSERT_EQ(CStrengDataMgr::GetInstance(), &panels);
    ASSERT_EQ(CItemStrengDataMgr::GetInstance(), &rules);

    ASSERT_NE(panels.GetStrengData("5001_1"), nullptr);
    EXPECT_EQ(panels.GetStrengData("5001_1")->nCost, 30);
    EXPECT_EQ(panels.GetStrengData("5001_1")->nAttack, 3);
    ASSERT_NE(rules.GetItemStrengData("5001_1"), nullptr);
    EXPECT_EQ(rules.GetItemStrengData("5001_1")->nCost, 10);
    EXPECT_EQ(rules.GetItemStrengData("5001_1")->nAttack, 1);

    const ItemStrengData* ten = rules.GetItemStrengData("5001_10");
    ASSERT_NE(ten, nullptr);
    EXPECT_EQ(ten->nNextStageId, 5002);
    EXPECT_EQ(panels.GetStrengData("5001_10")->nNextStageId, 5002);
    // Keys must match in full: "5001_2" is absent, and "5001_" is only the beginning of stored
    // keys.
    EXPECT_EQ(rules.GetItemStrengData("5001_2"), nullptr);
    EXPECT_EQ(panels.GetStrengData("5001_"), nullptr);
}

TEST_F(StrengTables, EveryKeptColumnLandsInItsField) {
    // Column 3 is set to 0x1FF because it does not fit in a byte; the other columns checked below
    // keep their filler.
    WriteTable("d_item_strength.res", fixtures::ItemStrengthTableColumns(),
               {fixtures::LayoutRow(fixtures::ItemStrengthTableColumns(), {{1, "7_1"}, {3, 0x1FF}})});
    CStrengDataMgr panels;
    CItemStrengDataMgr rules;
    const ItemStrengData* r = rules.GetItemStrengData("7_1");
    const SStrengData* p = panels.GetStrengData("7_1");
    ASSERT_NE(r, nullptr);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(r->strMaterial, "c5");
    EXPECT_EQ(r->nCost, 906);
    EXPECT_EQ(r->strPanelText, "c9");
    EXPECT_EQ(r->nPanelFigure, 914);
    EXPECT_EQ(r->nAttack, 916);
    EXPECT_EQ(r->nLuck, 925);
    EXPECT_EQ(r->nStageUpFlag, 926);
    EXPECT_EQ(r->strStageUpMaterial, "c27");
    EXPECT_EQ(r->nStageUpCost, 928);
    EXPECT_EQ(r->strStageUpText, "c29");
    EXPECT_EQ(r->nNextStageId, 933);
    EXPECT_EQ(r->nKept42, 942);
    // The panels' 8-bit fields keep the low byte.
    EXPECT_EQ(p->cKept3, 0xFF);
    // 914 is 0x392, so the panels hold 0x92 (146), while the rules keep the full 914 for the same
    // column.
    EXPECT_EQ(p->cPanelFigure, 914 & 0xFF);
    EXPECT_EQ(p->cStageUpFlag, 926 & 0xFF);
    EXPECT_EQ(p->nMoveSpeed, 924);
    EXPECT_EQ(p->nKept42, 942);

    // Types 8 to 17 each select one field, and not in column order: 13 reads column 19 and 14
    // reads column 18. The types just outside that range, 7 and 18, give 0.
    struct {
        int type, bonus;
    } bonuses[] = {{8, 920}, {9, 921}, {10, 922}, {11, 916}, {12, 917}, {13, 919},
                   {14, 918}, {15, 925}, {16, 923}, {17, 924}, {7, 0},   {18, 0}};
    for (const auto& b : bonuses) EXPECT_EQ(r->GetBonus(b.type), b.bonus) << b.type;
}

TEST_F(StrengTables, MissingTableLeavesBothEmpty) {
    // No table is written here, so both constructors and the repeated Init must cope with a
    // missing file.
    CStrengDataMgr panels;
    CItemStrengDataMgr rules;
    EXPECT_EQ(panels.Init(), 0);
    EXPECT_EQ(panels.GetStrengData("5001_1"), nullptr);
    EXPECT_EQ(rules.GetItemStrengData("5001_1"), nullptr);
}

// The manager is created with the fixture object, before SetUp points the file utilities at the
// temporary folder, so each test loads its table itself.
class AppendTable : public TableFixture {
protected:
    void TearDown() override {
        // Members outlive TearDown, so the manager is released here, before the base class
        // destroys the file utilities and the folder.
        m_mgr.reset();
        TableFixture::TearDown();
    }
    std::unique_ptr<CEquipAppendDataMgr> m_mgr{new CEquipAppendDataMgr()};
};

TEST_F(AppendTable, RangeOfEveryAttributeType) {
    // The second row repeats id 42 with every value raised by 5000; if it replaced the first, the
    // attack minimum would be 5002 instead of 2.
    WriteTable("d_equip_append.res", fixtures::EquipAppendTableColumns(), {Append(42), Append(42, 5000)});
    m_mgr->LoadData("res/d_equip_append.res");
    ASSERT_EQ(CEquipAppendDataMgr::GetInstance(), m_mgr.get());

    // Column groups in table order: attack, defence, crit, dodge, HP, MP, SP, attack speed,
    // move speed, luck.
    struct {
        // Type numbers do not follow the group order. Type 15 reads group 9, so its range is 902
        // to 903.
        int type, group;
    } cases[] = {{11, 0}, {12, 1}, {14, 2}, {13, 3}, {8, 4}, {9, 5}, {10, 6}, {16, 7}, {17, 8}, {15, 9}};
    for (const auto& c : cases) {
        int lo = -1, hi = -1;
        ASSERT_TRUE(m_mgr->GetAppendRangeValue(42, c.type, lo, hi)) << c.type;
        // The first record of the id wins.
        EXPECT_EQ(lo, 100 * c.group + 2) << c.type;
        EXPECT_EQ(hi, 100 * c.group + 3) << c.type;
    }
    // An unknown type returns false and must leave both outputs as they were, which the -7 start
    // values make visible. The same holds for the unknown id 43 below.
    for (int type : {7, 18, 0, -1}) {
        int lo = -7, hi = -7;
        EXPECT_FALSE(m_mgr->GetAppendRangeValue(42, type, lo, hi)) << type;
        EXPECT_EQ(lo, -7);
        EXPECT_EQ(hi, -7);
    }
    int lo = -7, hi = -7;
    EXPECT_FALSE(m_mgr->GetAppendRangeValue(43, 11, lo, hi));
    EXPECT_EQ(lo, -7);
    EXPECT_EQ(m_mgr->GetEquipAppendData(42)->luck.nFirst, 901);
}

TEST_F(AppendTable, ReloadReplacesAndAFailedLoadKeeps) {
    WriteTable("d_equip_append.res", fixtures::EquipAppendTableColumns(), {Append(1)});
    m_mgr->LoadData("res/d_equip_append.res");
    ASSERT_NE(m_mgr->GetEquipAppendData(1), nullptr);

    // A successful load replaces the whole table instead of adding to it, so id 1 disappears when
    // id 2 arrives.
    WriteTable("d_equip_append.res", fixtures::EquipAppendTableColumns(), {Append(2)});
    m_mgr->LoadData("res/d_equip_append.res");
    EXPECT_EQ(m_mgr->GetEquipAppendData(1), nullptr);
    ASSERT_NE(m_mgr->GetEquipAppendData(2), nullptr);

    // A missing file, data that cannot be unpacked and a null path each leave the rows of the last
    // good load in place; only Clear empties the table.
    m_mgr->LoadData("res/d_missing.res");
    EXPECT_NE(m_mgr->GetEquipAppendData(2), nullptr);
    WriteRaw("res/d_broken.res", "not a zlib stream");
    m_mgr->LoadData("res/d_broken.res");
    EXPECT_NE(m_mgr->GetEquipAppendData(2), nullptr);
    m_mgr->LoadData(nullptr);
    EXPECT_NE(m_mgr->GetEquipAppendData(2), nullptr);

    m_mgr->Clear();
    EXPECT_EQ(m_mgr->GetEquipAppendData(2), nullptr);
}

class StrengLines : public ConfigFixture {};

// Both managers log the standard lines of their shared file; the rules' manager, deleted
// when it is not the registered one, reports it by its destructor's name.
TEST_F(StrengLines, MissingOrUnreadableTableAndTheRulesManagersOwnCheck) {
    struct {
        bool unreadable;
        const char* line;
    } cases[] = {{false, "d_item_strength.res文件全路径获得失败"}, {true, "d_item_strength.res文件打开失败"}};
    // The order of the cases matters: the first needs the file to be absent, and the empty file
    // written for the second stays there afterwards.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        if (c.unreadable) WriteRaw("res/d_item_strength.res", "");
        m_log.clear();
        {
            // The inner block ends both managers before the log is read, so lines from their
            // destructors would be counted too.
            CStrengDataMgr panels;
            CItemStrengDataMgr rules;
            EXPECT_EQ(panels.GetStrengData("5001_1"), nullptr);
            EXPECT_EQ(rules.GetItemStrengData("5001_1"), nullptr);
        }
        // One line from each manager, and nothing else.
        EXPECT_EQ(LogLines("Config.log"), (std::vector<std::string>{c.line, c.line}));
    }
    EXPECT_TRUE(AssertTexts().empty());

    // Creating the second manager while the first is registered raises one assert box, and the
    // newer one takes over the registration.
    std::unique_ptr<CItemStrengDataMgr> first(new CItemStrengDataMgr());
    std::unique_ptr<CItemStrengDataMgr> second(new CItemStrengDataMgr());
    ASSERT_EQ(AssertTexts().size(), 1u);
    ASSERT_EQ(CItemStrengDataMgr::GetInstance(), second.get());
    // The first manager is no longer the registered one, so its destructor raises the second box.
    first.reset();
    std::vector<std::string> boxes = AssertTexts();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[1].find("function:~CItemStrengDataMgr line:"), std::string::npos) << boxes[1];
    // The pointer is cleared all the same.
    EXPECT_EQ(CItemStrengDataMgr::GetInstance(), nullptr);
    second.reset();
}

// A missing append record or attribute type logs its line and gives 0; a held one is silent.
TEST_F(StrengLines, AppendValueWithoutARangeIsLoggedAndZero) {
    WriteTable("d_equip_append.res", fixtures::EquipAppendTableColumns(), {Append(42)});
    CEquipAppendDataMgr table;
    table.LoadData("res/d_equip_append.res");
    // The equipment object is never handed the table, yet its answers depend on it, so the table
    // must be loaded and alive during the calls.
    CEquipment eq;
    struct {
        int id, type, value;
        // The held range of id 42, type 11 is 2 to 3, and with both last arguments 0 the result is
        // its minimum, 2.
        bool logged;
    } cases[] = {{42, 11, 2, false}, {43, 11, 0, true}, {42, 7, 0, true}, {42, 18, 0, true}};
    for (const auto& c : cases) {
        m_log.clear();
        EXPECT_EQ(eq._GetAppendValue(c.id, c.type, 0, 0), c.value) << c.id << " " << c.type;
        const std::vector<std::string> want =
            c.logged ? std::vector<std::string>{"CEquipment::_GetAppendValue Get mod value fail!"}
                     : std::vector<std::string>{};
        EXPECT_EQ(LogLines("CEquipMent.cpp"), want) << c.id << " " << c.type;
    }
}
