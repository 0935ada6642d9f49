// The VIP privilege table that the military-rank panel reads: a row by its VIP type with
// its military-rank value, null for a type without a row or out of range, the rows read
// again on each start, and a table cut inside its last row keeping the rows before it.

#include "TaskTablesKit.h"

#include "Logic/Shop/VipAuthorityDataMgr.h"

namespace {

using Dax::CVipAuthorityDataMgr;

struct VipRow {
    uint32_t type;
    std::string name;
    int32_t extraEntries;
    int32_t rankValue;
};

fixtures::Bytes VipRowBytes(const VipRow& r)
{
    fixtures::ByteWriter w;
    w.U32(r.type).String32(r.name).String32("text");
    for (int i = 0; i < 11; ++i)
        w.I32(i == 6 ? 300 : 1);  // columns 4 to 14; 10 is kept in one byte
    w.I32(r.extraEntries).String32("dropped").I32(r.rankValue);
    return w.bytes();
}

fixtures::Bytes VipTable(const std::vector<VipRow>& rows, size_t cutLast = 0)
{
    fixtures::ByteWriter w;
    w.I32(0).I32(static_cast<int32_t>(rows.size()));
    fixtures::Bytes plain = w.bytes();
    for (const VipRow& r : rows) {
        const fixtures::Bytes row = VipRowBytes(r);
        plain.insert(plain.end(), row.begin(), row.end());
    }
    plain.resize(plain.size() - cutLast);
    return fixtures::ZlibCompress(plain);
}

class VipTableTest : public tasktest::TaskTables {
protected:
    void SetUp() override
    {
        TaskTables::SetUp();
        // One a started world made stays for the process: take it down, not over, else the
        // replaced one is lost.
        CVipAuthorityDataMgr::DestroyInstance();
        new CVipAuthorityDataMgr();
    }
    void TearDown() override
    {
        CVipAuthorityDataMgr::DestroyInstance();
        TaskTables::TearDown();
    }
    CVipAuthorityDataMgr& Table() { return *CVipAuthorityDataMgr::GetInstance(); }
};

TEST_F(VipTableTest, FindsARowByItsTypeWithItsRankValue)
{
    WriteAsset("res/d_vip.res", VipTable({{1, "白银", 1, 12}, {3, "钻石", 0x105, 30}, {101, "白银二", 2, 15}}));
    Table().Init();
    struct Case {
        int type;
        const char* name;  // null: no row
        int rankValue;
        int extraEntries;
    } cases[] = {
        {1, "白银", 12, 1}, {3, "钻石", 30, 5}, {101, "白银二", 15, 2}, {2, nullptr, 0, 0}, {103, nullptr, 0, 0},
        {0, nullptr, 0, 0}, {104, nullptr, 0, 0}, {-1, nullptr, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        const Dax::VipAuthorityData* row = Table().GetVipData(c.type);
        if (!c.name) {
            EXPECT_EQ(row, nullptr);
            continue;
        }
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->name, c.name);
        EXPECT_EQ(row->rankValue, c.rankValue);
        EXPECT_EQ(row->extraZoneEntries, c.extraEntries) << "kept in one byte";
    }
}

TEST_F(VipTableTest, ReadsTheTableAgainOnEachStartAndKeepsTheRowsBeforeACut)
{
    WriteAsset("res/d_vip.res", VipTable({{1, "白银", 1, 12}}));
    Table().Init();
    ASSERT_NE(Table().GetVipData(1), nullptr);
    // The last row ends inside its military-rank value.
    WriteAsset("res/d_vip.res", VipTable({{2, "黄金", 1, 20}, {3, "钻石", 1, 30}}, 2));
    Table().Init();
    EXPECT_EQ(Table().GetVipData(1), nullptr) << "the old rows are gone";
    ASSERT_NE(Table().GetVipData(2), nullptr);
    EXPECT_EQ(Table().GetVipData(2)->rankValue, 20);
    EXPECT_EQ(Table().GetVipData(3), nullptr) << "a cut row is not kept";
    EXPECT_EQ(Table().GetRowCount(), 1u);
}

TEST_F(VipTableTest, WithoutItsFileTheTableIsEmpty)
{
    Table().Init();
    EXPECT_EQ(Table().GetRowCount(), 0u);
    EXPECT_EQ(Table().GetVipData(1), nullptr);
}

} // namespace
