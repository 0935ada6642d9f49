// Shop, monster drop, cell-opening and character tables.

#include <gtest/gtest.h>

#include "Config/CharacterMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/MonsterDropprobMgr.h"
#include "Config/OpenCellData.h"
#include "Config/ShopDataMgr.h"
#include "SDK/core/CDataParse.h"
#include "fixtures/ConfigLayouts.h"
#include "config_fixture.h"

using namespace Dax;
using fixtures::Cell;
using fixtures::Row;

// The text is split at its first ";", so "a;b;c" gives "a" and "b;c". An empty description falls
// back to the type, but a text starting with ";" leaves both empty. A line break ends the
// description only: in "a;\nb" nothing is left before it, so the type "a" is used again, while
// "a\nb;c" keeps the break in its type.
TEST(ShopItemText, TypeAndDescription) {
    const std::string longType(3000, 't');
    const std::string longDesc(5000, 'd');
    struct {
        std::string text, type, description;
    } cases[] = {
        {"药品;回复生命", "药品", "回复生命"},
        {"药品", "药品", "药品"},                   // no ";": the type twice
        {"药品;", "药品", "药品"},                  // nothing after ";"
        {";回复生命", "", ""},                      // starts with ";": neither
        {"", "", ""},
        {"a;b;c", "a", "b;c"},
        {"a;b\nc", "a", "b"},                      // the description ends at a line break
        {"a;\nb", "a", "a"},
        {"a\nb;c", "a\nb", "c"},
        // longer than the old fixed buffers: kept whole
        {longType + ";" + longDesc, longType, longDesc},
    };
    for (const auto& c : cases) {
        // Both start as "x", so a case expecting empty text also proves that the outputs are
        // overwritten.
        std::string type = "x", description = "x";
        ShopData::SplitItemText(c.text, type, description);
        EXPECT_EQ(type, c.type) << c.text.substr(0, 20);
        EXPECT_EQ(description, c.description) << c.text.substr(0, 20);
    }
}

class ShopDropTables : public ConfigFixture {};

// One set of rows answers two lookups, by shop and by item, and in each the earliest row in the
// file wins. Item 10 is in shops 1 and 2, so GetItemData(10) gives the row of shop 1, while
// GetShopData(2) still finds the later row.
TEST_F(ShopDropTables, ShopLookupsTakeTheFirstRow) {
    auto row = [](int item, int shop, const char* caption) {
        return fixtures::LayoutRow(fixtures::ShopTableColumns(), {{1, item}, {2, shop}, {4, caption}, {21, "t;d"}});
    };
    WriteTable("d_shop.res", fixtures::ShopTableColumns(), {row(10, 1, "杂货"), row(11, 1, "杂货二"), row(10, 2, "药店")});
    CShopDataMgr shops;
    ASSERT_NE(shops.GetShopData(1), nullptr);
    EXPECT_EQ(shops.GetShopData(1)->strShopName, "杂货");
    ASSERT_NE(shops.GetShopData(2), nullptr);
    EXPECT_EQ(shops.GetShopData(2)->nItemId, 10);
    ASSERT_NE(shops.GetItemData(10), nullptr);
    EXPECT_EQ(shops.GetItemData(10)->nShopId, 1);
    ASSERT_NE(shops.GetItemData(11), nullptr);
    EXPECT_EQ(shops.GetItemData(11)->strItemText, "t;d");
    // The row helper sets no such cell, so the value is the layout's filler. It arrives here only
    // if the columns before it were read in step.
    EXPECT_EQ(shops.GetItemData(11)->nKept32, 932);
    EXPECT_EQ(shops.GetShopData(3), nullptr);
    EXPECT_EQ(shops.GetItemData(12), nullptr);
}

TEST_F(ShopDropTables, ShopDestroyedOutOfTurnReports) {
    WriteTable("d_shop.res", fixtures::ShopTableColumns(), {});
    CShopDataMgr* first = new CShopDataMgr();
    CShopDataMgr* second = new CShopDataMgr();
    EXPECT_EQ(CShopDataMgr::GetInstance(), second);
    ASSERT_EQ(AssertTexts().size(), 1u);
    EXPECT_EQ(AssertTexts()[0], "Classes/Config/ShopDataMgr function:CShopDataMgr line:14");
    // The older object goes first, while the second is the registered instance; this order is what
    // triggers the destructor's report. Deleting the second afterwards is the regular case and
    // clears the instance pointer.
    delete first;
    ASSERT_EQ(AssertTexts().size(), 2u);
    EXPECT_EQ(AssertTexts()[1], "Classes/Config/ShopDataMgr function:~CShopDataMgr line:30");
    delete second;
    EXPECT_EQ(CShopDataMgr::GetInstance(), nullptr);
}

namespace {

// Slot n lies in column 2 + n, so slot 50 fills column 52. All fifty slots are blanked first,
// because a column left out would carry filler text and look like a drop. The wanted slots are
// appended after the blanks and count on the later cell of a column winning.
Row Drops(int monster, std::vector<std::pair<int, std::string>> slots) {
    std::vector<std::pair<int, Cell>> cells{{1, monster}};
    for (int slot = 1; slot <= 50; ++slot) cells.push_back({2 + slot, ""});
    for (const auto& s : slots) cells.push_back({2 + s.first, s.second});
    return fixtures::LayoutRow(fixtures::MonsterDropprobTableColumns(), cells);
}

}  // namespace

// The name starts behind the separator and ends at the next blank: in "7$$ 玉佩 x" both signs and
// the blank after them are skipped, and " x" is cut off. Without a separator, with one at the very
// start, or with nothing behind it, the name is empty.
TEST(DropNames, DisplayNameOfAGoodsText) {
    struct {
        const char* goods;
        const char* name;
    } cases[] = {
        {"1001@金疮药", "金疮药"}, {"1001|长剑", "长剑"},       {"7!~护符", "护符"},
        {"7$$ 玉佩 x", "玉佩"},     {"@开头", ""},                {"7@", ""},
        {"7^@x", ""},               {"无分隔", ""},               {"7&&", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(CMonsterDropprobMgr::GoodsDisplayName(c.goods), c.name) << c.goods;
    // Names longer than the old 128-byte buffer come through whole.
    const std::string longName(300, 'n');
    EXPECT_EQ(CMonsterDropprobMgr::GoodsDisplayName("1@" + longName + " x"), longName);
}

TEST_F(ShopDropTables, DropListJoinsWholeNamesOnce) {
    WriteRaw("Config/database/Language.csv", fixtures::LanguageCsv({{105410012, "铜钱"}}));
    // The object is not handed to the drop table, which has to find it as the current instance, so
    // it must exist before the lists are made. Its text for 105410012 is what the copper goods are
    // listed as: slots 4 and 50 of monster 2 together give one 铜钱.
    CLanguageWords words;
    WriteTable("d_monster_dropprob.res", fixtures::MonsterDropprobTableColumns(),
               {Drops(1, {{1, "1@长剑"}, {2, "2|长剑"}, {5, "3$玉佩"}}),
                Drops(2, {{1, "1@金疮药"}, {2, "2@药"}, {3, "3@金疮药"}, {50, "9@copper"}, {4, "8|copper10"}}),
                Drops(3, {}), Drops(1, {{1, "1@后来"}}),
                Drops(4, {{2, "1@长剑"}, {7, "2|长剑"}, {9, "3$玉佩"}})});
    CMonsterDropprobMgr drops;

    struct {
        int monster;
        const char* list;
    } cases[] = {
        {1, "后来"},  // a later row of an id replaces the earlier one
        // a name inside a longer listed name is a name of its own
        {2, "金疮药,药,铜钱"},
        {3, ""},
        // the same name behind another separator is listed once, in slot order
        {4, "长剑,玉佩"},
    };
    for (const auto& c : cases) {
        std::string out;
        drops.GetGoodsStr(c.monster, out);
        EXPECT_EQ(out, c.list) << c.monster;
    }
    // An unknown monster leaves the caller's string as it was, so a caller that reuses a string
    // has to clear it first.
    std::string untouched = "keep";
    drops.GetGoodsStr(9, untouched);
    EXPECT_EQ(untouched, "keep");

    ASSERT_NE(drops.GetDataByID(2), nullptr);
    // Slots count from 1 to 50. The numbers just outside, 0 and 51, give an empty text like an
    // unused slot does.
    EXPECT_EQ(drops.GetDataByID(2)->GetGoodsName(50), "9@copper");
    EXPECT_EQ(drops.GetDataByID(2)->GetGoodsName(49), "");
    EXPECT_EQ(drops.GetDataByID(2)->GetGoodsName(0), "");
    EXPECT_EQ(drops.GetDataByID(2)->GetGoodsName(51), "");
}

TEST_F(ShopDropTables, ADropRecordThatCannotBeAllocatedIsReportedAndEndsTheLoad) {
    WriteTable("d_monster_dropprob.res", fixtures::MonsterDropprobTableColumns(),
               {Drops(1, {{1, "1@长剑"}}), Drops(2, {{1, "2@玉佩"}})});
    CMonsterDropprobMgr drops;
    // The constructor has already loaded both rows. They must go before the second load, or
    // monster 2 would still be found after its allocation failed.
    drops._Clear();
    m_log.clear();
    // One allocation succeeds and the next fails: monster 1 is stored, monster 2 is not, and _Init
    // returns 0 although the first row stays usable.
    Dax::FailTableRowAllocations(1);
    testing::internal::CaptureStdout();
    const int result = drops._Init();
    const std::string printed = testing::internal::GetCapturedStdout();
    // Switched off before the checks, so that a failed check cannot leave later allocations
    // failing.
    Dax::FailTableRowAllocations(-1);
    EXPECT_EQ(result, 0);
    EXPECT_NE(drops.GetDataByID(1), nullptr);
    EXPECT_EQ(drops.GetDataByID(2), nullptr);
    EXPECT_EQ(LogLines("CMonsterDropprobMgr.log"),
              std::vector<std::string>{"CMonsterDropprobMgr::_Init malloc memory failed!!!"});
    EXPECT_NE(printed.find("CMonsterDropprobMgr::_Init malloc memory failed!!!"), std::string::npos) << printed;
}

// A key text is kind and cell joined by "_". 1_37 and 13_7 have the same digits, so the two parts
// must stay apart: they answer 30 and 40. For a repeated key the last row wins, which is why 1_37
// gives 30 and not 10.
TEST_F(ShopDropTables, OpenCellKeysAndReload) {
    auto cell = [](const char* key, int gold) {
        return fixtures::LayoutRow(fixtures::BackpackGridTableColumns(), {{1, key}, {5, gold}});
    };
    WriteTable("d_backpack_grid.res", fixtures::BackpackGridTableColumns(),
               {cell("1_37", 10), cell("2_1", 20), cell("1_37", 30), cell("13_7", 40)});
    COpenCellData cells;
    ASSERT_EQ(COpenCellData::GetInstance(), &cells);
    struct {
        int kind, cell, gold;
    } cases[] = {{1, 37, 30}, {2, 1, 20}, {13, 7, 40}, {1, 37 + 100, -1}, {2, 2, -1}, {137, 0, -1}};
    for (const auto& c : cases) {
        const SOpenCellInfo* info = cells.GetOpenCellInfo(c.kind, c.cell);
        // A gold of -1 marks a pair that must have no row.
        if (c.gold < 0) {
            EXPECT_EQ(info, nullptr) << c.kind << "_" << c.cell;
            continue;
        }
        ASSERT_NE(info, nullptr) << c.kind << "_" << c.cell;
        EXPECT_EQ(info->nGold, c.gold);
        EXPECT_EQ(info->nWaitTime, 904);
        EXPECT_EQ(info->nAmount2, 907);
    }
    // A load that fails still drops the old rows: 2_1 was found before this call and is gone after
    // it. The good file then has to bring it back.
    EXPECT_EQ(cells.LoadFile("res/d_missing.res"), 0);
    EXPECT_EQ(cells.GetOpenCellInfo(2, 1), nullptr);
    EXPECT_EQ(cells.LoadFile(nullptr), 0);
    EXPECT_EQ(cells.LoadFile("res/d_backpack_grid.res"), 1);
    EXPECT_NE(cells.GetOpenCellInfo(2, 1), nullptr);
    // An empty file also empties the table, and neither failure leaves a line.
    WriteRaw("res/d_empty_grid.res", "");
    EXPECT_EQ(cells.LoadFile("res/d_empty_grid.res"), 0);
    EXPECT_EQ(cells.GetOpenCellInfo(2, 1), nullptr);
    EXPECT_TRUE(m_log.empty()) << m_log.front().second;
}

TEST_F(ShopDropTables, CharacterRowsWithTheirWideColumn) {
    // Larger than 32 bits can hold, so a narrow read or field anywhere on the way would change it.
    const long long big = 5000000000LL;
    auto level = [](int lv, long long exp) {
        return fixtures::LayoutRow(fixtures::CharacterTableColumns(), {{1, lv}, {12, exp}, {13, 10 * lv}});
    };
    fixtures::TableWriter table(fixtures::CharacterTableColumns());
    table.AddRow(level(1, big)).AddRow(level(2, -1));
    fixtures::Bytes plain = table.Plain();
    // The first 8 bytes are the header and the row count; the parser is set directly on the first
    // row.
    CDataParse in(plain.data() + 8, static_cast<unsigned>(plain.size() - 8), true);
    std::unique_ptr<CCharacter> one(CCharacter::create(in));
    std::unique_ptr<CCharacter> two(CCharacter::create(in));
    // Both create calls take their row from the same parser, one after the other. Reaching the end
    // exactly shows that each consumed its full width, the wide column included; a shorter read
    // would also shift the second row.
    EXPECT_TRUE(in.End());
    EXPECT_EQ(one->GetLevel(), 1);
    EXPECT_EQ(one->GetUpgradeExp(), big);
    EXPECT_EQ(one->GetDaZuoExp(), 10);
    EXPECT_EQ(one->GetDaZuoZhenQi(), 914);
    EXPECT_EQ(one->GetBasicExp(), 950);
    EXPECT_EQ(one->GetBasicMoney(), 951);
    EXPECT_EQ(one->GetBasicZhenQi(), 952);
    EXPECT_EQ(two->GetLevel(), 2);
    EXPECT_EQ(two->GetUpgradeExp(), -1);

    // Level 1 comes twice and the first row is kept, so its experience is big and not 1. The file
    // is written before GetInstance because the rows are expected right after that call, without
    // an Init from here.
    WriteTable("d_character.res", fixtures::CharacterTableColumns(), {level(1, big), level(3, 7), level(1, 1)});
    CCharacterMgr* mgr = CCharacterMgr::GetInstance();
    ASSERT_NE(mgr, nullptr);
    EXPECT_EQ(mgr, CCharacterMgr::GetInstance());
    ASSERT_NE(mgr->GetCharacter(1), nullptr);
    EXPECT_EQ(mgr->GetCharacter(1)->GetUpgradeExp(), big);
    ASSERT_NE(mgr->GetCharacter(3), nullptr);
    EXPECT_EQ(mgr->GetCharacter(3)->GetUpgradeExp(), 7);
    EXPECT_EQ(mgr->GetCharacter(2), nullptr);
    // Read again, the table is the file's alone: no row of the earlier read stays.
    WriteTable("d_character.res", fixtures::CharacterTableColumns(), {level(3, 8), level(2, 9)});
    mgr->Init();
    EXPECT_EQ(mgr->GetCharacter(1), nullptr);
    ASSERT_NE(mgr->GetCharacter(3), nullptr);
    EXPECT_EQ(mgr->GetCharacter(3)->GetUpgradeExp(), 8);
    ASSERT_NE(mgr->GetCharacter(2), nullptr);
    EXPECT_EQ(mgr->GetCharacter(2)->GetUpgradeExp(), 9);
}
