// The martial-realm tables: the basic table's pair texts, slot order and fullness
// rule, the break table's columns, first rows winning and missing files.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Logic/Skill/RealmBasicDataMgr.h"
#include "Logic/Skill/RealmBreakDataMgr.h"
#include "config_fixture.h"

using namespace Dax;
using fixtures::Row;

namespace {

// A realm whose slot s runs from base s to limit 10 * (s + 1) in steps of s + 1.
Row Realm(int id, const std::string& name, unsigned int cost) {
    std::vector<std::pair<int, fixtures::Cell>> cells = {{1, id}, {2, name}, {14, static_cast<long long>(cost)}, {15, "50%"}};
    for (int s = 0; s < 11; ++s) {
        cells.push_back({3 + s, std::to_string(s) + "|" + std::to_string(10 * (s + 1))});
        cells.push_back({17 + s, s + 1});
    }
    return fixtures::LayoutRow(fixtures::RealmBasicTableColumns(), cells);
}

Row Break(int id, int level, int money, const std::string& item, int bless) {
    return fixtures::LayoutRow(fixtures::RealmBreakTableColumns(),
                               {{1, id}, {6, level}, {7, money}, {8, item}, {14, bless}});
}

}  // namespace

class RealmTables : public ConfigFixture {};

TEST_F(RealmTables, BasicRowsKeepTheirSlotsInOrder) {
    WriteTable("d_realm_basic.res", fixtures::RealmBasicTableColumns(),
               {Realm(1, "初窥", 300), Realm(2, "小成", 3000000000u), Realm(1, "second", 1)});
    CRealmBasicDataMgr table;
    const SRealmBasicData* first = table.GetRealmBasicData(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_name, "初窥");  // the first row of an id wins
    EXPECT_EQ(first->m_strongCost, 300u);
    EXPECT_EQ(first->m_strongRate, "50%");
    for (int s = 0; s < SRealmBasicData::kAttrCount; ++s) {
        EXPECT_EQ(first->m_attr[s].m_base, s) << s;
        EXPECT_EQ(first->m_attr[s].m_limit, 10 * (s + 1)) << s;
        EXPECT_EQ(first->m_step[s], s + 1) << s;
    }
    // The cost is compared unsigned: above the int range it stays whole.
    ASSERT_NE(table.GetRealmBasicData(2), nullptr);
    EXPECT_EQ(table.GetRealmBasicData(2)->m_strongCost, 3000000000u);
    EXPECT_EQ(table.GetRealmBasicData(3), nullptr);
}

TEST_F(RealmTables, PairTexts) {
    struct Case {
        const char* text;
        int base, limit;
    } cases[] = {{"1200|5000", 1200, 5000}, {"1200", 0, 0}, {"", 0, 0}, {"1|2|3", 1, 2}};
    for (const Case& c : cases) {
        SLimitAttr attr;
        CRealmBasicDataMgr::SplitAttrValue(attr, c.text);
        EXPECT_EQ(attr.m_base, c.base) << c.text;
        EXPECT_EQ(attr.m_limit, c.limit) << c.text;
    }
}

TEST_F(RealmTables, ARealmIsFullWhenEverySlotReachesItsLimit) {
    SRealmBasicData d;
    for (int s = 0; s < SRealmBasicData::kAttrCount; ++s) {
        d.m_attr[s].m_base = 10;
        d.m_attr[s].m_limit = 20;
        d.m_step[s] = 5;
    }
    EXPECT_FALSE(d.IsFull(1));
    EXPECT_TRUE(d.IsFull(2));
    // One slow slot holds the realm back; a 0|0 slot counts as full.
    d.m_step[9] = 1;
    d.m_attr[10].m_base = d.m_attr[10].m_limit = 0;
    d.m_step[10] = 0;
    EXPECT_FALSE(d.IsFull(2));
    EXPECT_TRUE(d.IsFull(10));
    // A huge count does not wrap round to below the limit.
    EXPECT_TRUE(d.IsFull(2000000000));
}

TEST_F(RealmTables, BreakRowsAndTheirFirstRows) {
    WriteTable("d_realm_break.res", fixtures::RealmBreakTableColumns(),
               {Break(1, 30, 5000, "9100_2", 100), Break(2, 40, 8000, "9101", 200), Break(1, 99, 1, "x", 1)});
    CRealmBreakDataMgr table;
    const SRealmBreakData* first = table.GetRealmBreakData(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_needLevel, 30);
    EXPECT_EQ(first->m_needMoney, 5000);
    EXPECT_EQ(first->m_needItem, "9100_2");
    EXPECT_EQ(first->m_blessMax, 100);
    // Kept columns are consumed in order: the filler of column 19 lands in its field.
    EXPECT_EQ(first->m_kept19, static_cast<int>(fixtures::LayoutFillerNumber(19)));
    EXPECT_EQ(first->m_kept17, fixtures::LayoutFillerText(17));
    ASSERT_NE(table.GetRealmBreakData(2), nullptr);
    EXPECT_EQ(table.GetRealmBreakData(2)->m_needItem, "9101");  // stored as it is
    EXPECT_EQ(table.GetRealmBreakData(3), nullptr);
}

TEST_F(RealmTables, MissingOrEmptyTablesAnswerNothing) {
    {
        CRealmBasicDataMgr basic;
        CRealmBreakDataMgr breaks;
        EXPECT_EQ(basic.Init(), 0);
        EXPECT_EQ(breaks.Init(), 0);
        EXPECT_EQ(basic.GetRealmBasicData(1), nullptr);
        EXPECT_EQ(breaks.GetRealmBreakData(1), nullptr);
    }
    WriteTable("d_realm_basic.res", fixtures::RealmBasicTableColumns(), {});
    WriteTable("d_realm_break.res", fixtures::RealmBreakTableColumns(), {});
    CRealmBasicDataMgr basic;
    CRealmBreakDataMgr breaks;
    EXPECT_EQ(basic.Init(), 1);
    EXPECT_EQ(breaks.Init(), 1);
    EXPECT_EQ(basic.GetRealmBasicData(0), nullptr);
    EXPECT_EQ(breaks.GetRealmBreakData(0), nullptr);
}

namespace {

// Both tables through one set of cases: the rows, a loader and a lookup of an id.
struct RealmTableKind {
    const char* file;
    std::function<fixtures::TableWriter()> rows;  // rows of ids 1, 2 and 3
    // Loads, then tells of an id: kNone without a row, kCut for a row whose last column
    // did not come from the file, kWhole.
    std::function<std::function<int(int)>()> load;
};

const int kNone = 0, kCut = 1, kWhole = 2;

std::vector<RealmTableKind> Kinds() {
    return {
        {"d_realm_basic.res",
         [] {
             fixtures::TableWriter t(fixtures::RealmBasicTableColumns());
             t.AddRow(Realm(1, "一", 10)).AddRow(Realm(2, "二", 20)).AddRow(Realm(3, "三", 30));
             return t;
         },
         [] {
             auto table = std::make_shared<CRealmBasicDataMgr>();
             return std::function<int(int)>([table](int id) {
                 const SRealmBasicData* d = table->GetRealmBasicData(id);
                 return d == nullptr ? kNone : d->m_step[10] == 11 ? kWhole : kCut;
             });
         }},
        {"d_realm_break.res",
         [] {
             fixtures::TableWriter t(fixtures::RealmBreakTableColumns());
             t.AddRow(Break(1, 10, 100, "9100_1", 50)).AddRow(Break(2, 20, 200, "9100_2", 60));
             t.AddRow(Break(3, 30, 300, "9100_3", 70));
             return t;
         },
         [] {
             auto table = std::make_shared<CRealmBreakDataMgr>();
             return std::function<int(int)>([table](int id) {
                 const SRealmBreakData* d = table->GetRealmBreakData(id);
                 if (d == nullptr)
                     return kNone;
                 return d->m_kept19 == static_cast<int>(fixtures::LayoutFillerNumber(19)) ? kWhole : kCut;
             });
         }},
    };
}

}  // namespace

TEST_F(RealmTables, AShortFileGivesOnlyItsWholeRows) {
    for (const RealmTableKind& kind : Kinds()) {
        SCOPED_TRACE(kind.file);
        const fixtures::Bytes all = kind.rows().Plain();
        // Header and count, then three rows of one size.
        const size_t rowSize = (all.size() - 8) / 3;  // the three rows are of one size
        const size_t twoRows = 8 + 2 * rowSize;
        struct Cut {
            const char* what;
            size_t length;
            int32_t stated;  // -1: the real count
            bool third;
            bool logged;  // a row was cut inside
        } cuts[] = {
            {"whole file", all.size(), -1, true, false},
            {"count far beyond the data", all.size(), 2000000000, true, false},
            {"ends after two rows", twoRows, -1, false, false},
            {"ends after the third row's id", twoRows + 4, -1, false, true},
            {"ends one byte before the third row's end", all.size() - 1, -1, false, true},
        };
        for (const Cut& c : cuts) {
            SCOPED_TRACE(c.what);
            m_log.clear();
            fixtures::TableWriter table = kind.rows();
            if (c.stated >= 0)
                table.SetStatedRowCount(c.stated);
            const fixtures::Bytes plain = table.Plain();
            ASSERT_EQ(plain.size(), all.size());
            ASSERT_TRUE(fixtures::WriteBytes(m_dir + "/res/" + kind.file,
                                             fixtures::ZlibCompress(fixtures::Bytes(plain.begin(), plain.begin() + c.length))));
            std::function<int(int)> row = kind.load();
            EXPECT_EQ(row(1), kWhole);
            EXPECT_EQ(row(2), kWhole);
            EXPECT_EQ(row(3), c.third ? kWhole : kNone);
            // No row filled up with zeros stands behind the real ones.
            EXPECT_EQ(row(0), kNone);
            EXPECT_EQ(LogLines("Config.log").size(), c.logged ? 1u : 0u);
        }
    }
}

TEST_F(RealmTables, ANegativeOrZeroCountIsAnEmptyTable) {
    for (const RealmTableKind& kind : Kinds()) {
        for (int32_t stated : {0, -1, -2000000000}) {
            SCOPED_TRACE(std::string(kind.file) + " count " + std::to_string(stated));
            fixtures::TableWriter table = kind.rows();
            table.SetStatedRowCount(stated);
            ASSERT_TRUE(table.WriteFile(m_dir + "/res/" + kind.file));
            std::function<int(int)> row = kind.load();
            for (int id = 0; id <= 3; ++id)
                EXPECT_EQ(row(id), kNone) << id;
        }
    }
}

TEST_F(RealmTables, ASecondTableIsReportedAndTakesOver) {
    std::unique_ptr<CRealmBasicDataMgr> basic(new CRealmBasicDataMgr());
    std::unique_ptr<CRealmBreakDataMgr> breaks(new CRealmBreakDataMgr());
    EXPECT_TRUE(AssertTexts().empty());
    std::unique_ptr<CRealmBasicDataMgr> basic2(new CRealmBasicDataMgr());
    std::unique_ptr<CRealmBreakDataMgr> breaks2(new CRealmBreakDataMgr());
    const std::vector<std::string> boxes = AssertTexts();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "Classes/Logic/Skill/RealmBasicDataMgr.cpp function:CRealmBasicDataMgr line:12");
    EXPECT_EQ(boxes[1].rfind("Classes/Logic/Skill/RealmBreakDataMgr.cpp function:CRealmBreakDataMgr line:", 0), 0u)
        << boxes[1];
    EXPECT_EQ(CRealmBasicDataMgr::GetInstance(), basic2.get());
    EXPECT_EQ(CRealmBreakDataMgr::GetInstance(), breaks2.get());
    basic2.reset();
    breaks2.reset();
    EXPECT_EQ(CRealmBasicDataMgr::GetInstance(), nullptr);
    EXPECT_EQ(CRealmBreakDataMgr::GetInstance(), nullptr);
}
