// The VIP privilege table and the top-VIP reward list, written by the fixtures' writers:
// lookups by type with their reports, the low bytes kept, a stated row count past the
// file's end, reading again, and the reward dictionary cut at the first incomplete entry.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "../config/config_fixture.h"
#include "LogLines.h"
#include "Logic/Shop/VipAuthorityDataMgr.h"
#include "Logic/Vip/TopVipRewardDataMgr.h"
#include "SDK/core/CLoging.h"
#include "fixtures/VipTables.h"

namespace {

using Dax::CTopVipRewardDataMgr;
using Dax::CVipAuthorityDataMgr;
using fixtures::TopVipRewardRow;
using fixtures::VipRowSpec;

// Writes small VIP tables and reward lists into the fixture's directory, loads them with the
// managers' Init and checks the rows, the lookups and the reports. Logging points at the same
// directory, so reports are counted from files there. Both managers are reached as single
// instances: a test must write its file before Init, and the instances are taken down after each
// test so that no rows pass to the next.
class VipTables : public ConfigFixture {
protected:
    void SetUp() override
    {
        ConfigFixture::SetUp();
        CLoging::Inst().SetRootPath(m_dir);
        // One a started world made stays for the process: take it down, not over, else the
        // replaced one is lost.
        CVipAuthorityDataMgr::DestroyInstance();
        // The pointer isn't kept because construction makes the object the instance that Vip()
        // fetches.
        new CVipAuthorityDataMgr();
    }
    void TearDown() override
    {
        // The managers go first, then the log, and the base fixture last, since the log's root is
        // that fixture's directory.
        CVipAuthorityDataMgr::DestroyInstance();
        CTopVipRewardDataMgr::DestroyInstance();
        CLoging::Inst().Destroy();
        ConfigFixture::TearDown();
    }
    // A statedCount above the rows given makes a table that promises more rows than it holds.
    void WriteVip(const std::vector<VipRowSpec>& rows, int statedCount = -1)
    {
        ASSERT_TRUE(fixtures::VipTable(rows, statedCount).WriteFile(m_dir + "/res/d_vip.res"));
    }
    // The report lines since the last count.
    int Reports()
    {
        const int n = testsupport::CountLogLines(m_dir, "Report.zip", "Vip数据有错误，请查看日志文件");
        // Removing the file is what restarts the count, so a call with its result ignored simply
        // clears earlier reports.
        std::remove((m_dir + "/LogFiles/Report.zip").c_str());
        return n;
    }
    static CVipAuthorityDataMgr& Vip() { return *CVipAuthorityDataMgr::GetInstance(); }
};

VipRowSpec Spec(unsigned type, const char* name, int extra = 0, int rank = 0)
{
    VipRowSpec s;
    s.type = type;
    s.name = name;
    // The gift id is derived from the type, 3001 for type 1, so a row can be recognised by it.
    s.giftItemId = 3000 + static_cast<int>(type);
    s.rewardAmount1 = 10;
    s.rewardAmount5 = 20;
    s.extraZoneEntries = extra;
    s.rankValue = rank;
    return s;
}

TEST_F(VipTables, LooksRowsUpByTypeAndReportsTypesOutOfRange)
{
    // The third row repeats type 1 with other values, which shows which of the two a lookup
    // returns. 300 is 256 + 44, so one byte keeps 44.
    WriteVip({Spec(1, "白银", 300, 7), Spec(3, "钻石", 2, 9), Spec(1, "重复", 5, 8)});
    Vip().Init();
    ASSERT_EQ(Vip().GetRowCount(), 3u);
    const Dax::VipAuthorityData* first = Vip().GetVipData(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "白银") << "the first of two rows with one type";
    EXPECT_EQ(first->extraZoneEntries, 44) << "300 kept in its low byte";
    EXPECT_EQ(first->rankValue, 7);
    EXPECT_EQ(first->giftItemId, 3001);
    EXPECT_EQ(first->rewardAmount1, 10);
    EXPECT_EQ(first->rewardAmount5, 20);
    // 910 is 3 × 256 + 142, so 142 is expected; a column read at the wrong width would shift this
    // value and those after it.
    EXPECT_EQ(first->param4, 910 & 0xFF) << "column 10 kept in one byte, the columns lined up";
    EXPECT_EQ(first->text, "c3");
    EXPECT_TRUE(first->flag1);
    EXPECT_TRUE(first->flag2);

    // All five lookups give null, but only a type outside the range is reported. 2 and 103 are
    // valid types that merely have no row; 0, -5 and 104 lie outside.
    struct Case {
        int type;
        bool reported;
    } cases[] = {{0, true}, {104, true}, {-5, true}, {2, false}, {103, false}};
    Reports();  // each count starts the report file afresh
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(Vip().GetVipData(c.type), nullptr);
        EXPECT_EQ(Reports(), c.reported ? 1 : 0);
    }
}

TEST_F(VipTables, AStatedCountPastTheEndKeepsTheWholeRowsAndInitReadsAgain)
{
    // The table states a million rows but holds two: loading has to end with the data, not with
    // the count.
    WriteVip({Spec(1, "白银"), Spec(2, "黄金")}, 1000000);
    Vip().Init();
    EXPECT_EQ(Vip().GetRowCount(), 2u);
    ASSERT_NE(Vip().GetVipData(2), nullptr);
    Vip().Init();
    EXPECT_EQ(Vip().GetRowCount(), 2u) << "a second Init leaves one copy of each row";
    // The new file lacks type 1, so a lookup that still finds it would mean old rows survived
    // Init.
    WriteVip({Spec(3, "钻石")});
    Vip().Init();
    EXPECT_EQ(Vip().GetRowCount(), 1u);
    EXPECT_EQ(Vip().GetVipData(1), nullptr);
}

TEST_F(VipTables, AMissingFileIsReported)
{
    // No table has been written, so Init finds no file: no rows and exactly one report.
    Vip().Init();
    EXPECT_EQ(Vip().GetRowCount(), 0u);
    EXPECT_EQ(Reports(), 1);
}

TEST_F(VipTables, ARowThatCannotBeAllocatedIsReportedAndEndsTheLoad)
{
    WriteVip({Spec(1, "白银"), Spec(2, "黄金"), Spec(3, "钻石")});
    Reports();
    m_log.clear();
    // Lets one row allocation succeed and fails the next; -1 switches the failure off again, so
    // later loads aren't hit.
    Dax::FailTableRowAllocations(1);
    Vip().Init();
    Dax::FailTableRowAllocations(-1);
    EXPECT_EQ(Vip().GetRowCount(), 1u) << "the rows read before stay";
    EXPECT_NE(Vip().GetVipData(1), nullptr);
    EXPECT_EQ(Vip().GetVipData(2), nullptr);
    EXPECT_EQ(Reports(), 1);
    // The 1 in the line fits the failing row's place counted from zero, the row of type 2; 3 is
    // the table's total.
    EXPECT_EQ(LogLines("VipData.log"),
              std::vector<std::string>{"全局数据,据模板空间申请失败    当前编号:【1】    总编号【3】"});
}

TEST_F(VipTables, TheRewardListStopsAtTheFirstEntryWithoutIdOrNum)
{
    // The last string of a row names the key left out of its entry. Without id or num the list
    // ends there, so 504 is lost though it is whole; without time the entry stays and its time is
    // 0, not the 99 given.
    struct Case {
        const char* what;
        std::vector<TopVipRewardRow> rows;
        std::vector<std::vector<int>> want;  // id, num, time
    } cases[] = {
        {"whole entries",
         {{"", 501, 2, 3600, ""}, {"", 502, 1, 0, ""}, {"", 503, 5, 60, ""}},
         {{501, 2, 3600}, {502, 1, 0}, {503, 5, 60}}},
        {"the third lacks num", {{"", 501, 2, 3600, ""}, {"", 502, 1, 0, ""}, {"", 503, 5, 60, "num"}, {"", 504, 1, 0, ""}},
         {{501, 2, 3600}, {502, 1, 0}}},
        {"the second lacks id", {{"", 501, 2, 3600, ""}, {"", 502, 1, 0, "id"}, {"", 503, 5, 60, ""}}, {{501, 2, 3600}}},
        {"without time there is no limit", {{"a", 601, 3, 99, "time"}}, {{601, 3, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(fixtures::WriteTopVipRewardList(m_dir, c.rows));
        // The same instance loads every case, so entries left from a longer list would break the
        // size check.
        CTopVipRewardDataMgr::GetInstance()->Init();
        const std::vector<Dax::TopVipRewardData*>& got = CTopVipRewardDataMgr::GetInstance()->GetTopVipRewardDat();
        ASSERT_EQ(got.size(), c.want.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i]->id, c.want[i][0]);
            EXPECT_EQ(got[i]->num, c.want[i][1]);
            EXPECT_EQ(got[i]->time, c.want[i][2]);
        }
    }
}

TEST_F(VipTables, ABrokenOrMissingRewardDictionaryLeavesTheListEmpty)
{
    // A good list is loaded first, so that the empty result below proves the old entry was
    // removed.
    ASSERT_TRUE(fixtures::WriteTopVipRewardList(m_dir, {{"", 501, 2, 0, ""}}));
    CTopVipRewardDataMgr::GetInstance()->Init();
    ASSERT_EQ(CTopVipRewardDataMgr::GetInstance()->GetTopVipRewardDat().size(), 1u);
    // The text stops after a key, with no value and the dict and plist left open.
    WriteRaw("Config/database/vipitemlist.xml", "<plist><dict><key>a</key>");
    CTopVipRewardDataMgr::GetInstance()->Init();
    EXPECT_TRUE(CTopVipRewardDataMgr::GetInstance()->GetTopVipRewardDat().empty()) << "the old entries are dropped";
}

} // namespace
