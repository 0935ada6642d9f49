/*
 * Loads small d_global.res tables through CGlobalData and checks what its lookups by id return,
 * for good files and bad ones. Tests that need a file build rows with a TableWriter, store them in
 * a scratch folder and then call Init. The asset reader and the log are process-wide objects, so
 * the fixture points both at the scratch folder before a test and drops them after it. Bad files
 * show in two ways: lookups that return null and lines added to Report.zip.
 */
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <vector>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Files.h"
#include "SDK/core/CLoging.h"
#include "TempDir.h"
#include "Utility/CGlobalData.h"
#include "fixtures/Layouts.h"
#include "fixtures/ResWriter.h"

namespace {

fixtures::TableWriter GlobalTable()
{
    return fixtures::TableWriter(fixtures::layouts::GlobalData(), 12345);
}

class GlobalDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::Files::getInstance()->setAssetRoot(scratch.path());
        // The log object outlives a single test, so one left by earlier code is dropped before the
        // new root is set.
        CLoging::Inst().Destroy();
        CLoging::Inst().SetRootPath(dir);
    }
    void TearDown() override
    {
        CLoging::Inst().Destroy();
        engine::Files::destroyInstance();
    }
    // Lines of Report.zip written so far, without their stamps.
    std::vector<std::string> Reports()
    {
        // Report.zip is read as plain text lines. With no file yet the stream fails to open and
        // the list is empty, so a count taken before the first report is 0.
        std::ifstream in(dir + "/LogFiles/Report.zip");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line.size() > 18 ? line.substr(18) : line);
        return lines;
    }
    // A failed ASSERT here ends only this helper, not the test that called it; that test goes on,
    // marked as failed.
    void Write(const fixtures::TableWriter& t) { ASSERT_TRUE(t.WriteFile(dir + "/res/d_global.res")); }
    void WriteRaw(const fixtures::Bytes& bytes) { ASSERT_TRUE(fixtures::WriteBytes(dir + "/res/d_global.res", bytes)); }

    // Must stay above dir, since members are initialised in order of declaration and dir binds to
    // the path held by scratch.
    TempDir scratch{"valto_global"};
    const std::string& dir = scratch.path();
};

TEST_F(GlobalDataTest, FirstRowOfAnIdWins)
{
    fixtures::TableWriter t = GlobalTable();
    t.AddRow({7, 3, "a"}).AddRow({7, 9, "b"}).AddRow({505, 0, "stat.example.net"}).AddRow({506, 8081, ""});
    t.AddRow({1004, 0, "10,2001|20,2002"});
    Write(t);

    CGlobalData table;
    table.Init();
    struct Case { int id; int value; const char* text; };
    const Case cases[] = {{7, 3, "a"}, {505, 0, "stat.example.net"}, {506, 8081, ""}, {1004, 0, "10,2001|20,2002"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        GlobalData* row = table.GetGlobalData(c.id);
        ASSERT_NE(nullptr, row);
        EXPECT_EQ(c.id, row->id);
        EXPECT_EQ(c.value, row->value);
        EXPECT_EQ(c.text, row->text);
    }
    EXPECT_EQ(nullptr, table.GetGlobalData(8));
    EXPECT_EQ(nullptr, table.GetGlobalData(0));
    EXPECT_EQ(table.GetGlobalData(7), table.GetGlobalData(7)); // no copy
}

TEST_F(GlobalDataTest, SecondInitHoldsOnlyTheNewRows)
{
    fixtures::TableWriter first = GlobalTable();
    first.AddRow({1, 10, "old"}).AddRow({2, 20, "old"});
    Write(first);
    CGlobalData table;
    table.Init();
    ASSERT_NE(nullptr, table.GetGlobalData(1));

    fixtures::TableWriter second = GlobalTable();
    second.AddRow({2, 21, "新"}).AddRow({3, 30, ""});
    Write(second);
    table.Init();
    EXPECT_EQ(nullptr, table.GetGlobalData(1));
    // Id 2 is in both files. As the first row of an id wins, rows kept from the first load would
    // leave 20 here instead of 21.
    ASSERT_NE(nullptr, table.GetGlobalData(2));
    EXPECT_EQ(21, table.GetGlobalData(2)->value);
    EXPECT_EQ("新", table.GetGlobalData(2)->text);
    EXPECT_NE(nullptr, table.GetGlobalData(3));
}

TEST_F(GlobalDataTest, BadFilesLeaveTheTableEmpty)
{
    fixtures::TableWriter good = GlobalTable();
    good.AddRow({1, 10, "x"});
    fixtures::Bytes stream = good.Compressed();
    fixtures::Bytes truncated(stream.begin(), stream.begin() + static_cast<long>(stream.size() / 2));
    fixtures::Bytes damaged = stream;
    damaged[stream.size() / 2] ^= 0xFF;
    damaged[stream.size() / 2 + 1] ^= 0xFF;

    // Only a stream that does not inflate is reported; a missing file is the class log's.
    struct Case { const char* what; fixtures::Bytes bytes; bool write; bool reported; };
    const Case cases[] = {
        {"missing file", {}, false, false},
        {"empty file", {}, true, false},
        {"not a zlib stream", good.Plain(), true, true},
        {"truncated stream", truncated, true, true},
        {"damaged stream", damaged, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Report.zip keeps growing through the loop, so each case compares against the count at
        // its own start.
        const size_t reportsBefore = Reports().size();
        std::remove((dir + "/res/d_global.res").c_str());
        CGlobalData table;
        // A table loaded earlier must not survive a failed reload either.
        if (c.write)
        {
            Write(good);
            table.Init();
            ASSERT_NE(nullptr, table.GetGlobalData(1));
            WriteRaw(c.bytes);
        }
        table.Init();
        EXPECT_EQ(nullptr, table.GetGlobalData(1));
        EXPECT_EQ(nullptr, table.GetGlobalData(0));
        const std::vector<std::string> reports = Reports();
        // ASSERT rather than EXPECT: with no report at all, back() below would be called on an
        // empty vector.
        ASSERT_EQ(reports.size(), reportsBefore + (c.reported ? 1 : 0));
        if (c.reported)
        {
            EXPECT_EQ(reports.back(), "全局数据资源文件解压失败        文件【res/d_global.res】");
        }
    }
}

TEST_F(GlobalDataTest, StatedCountBeyondTheRows)
{
    struct Case { const char* what; bool withIdZero; int statedCount; };
    const Case cases[] = {
        {"one row short", false, 3},
        {"huge count", false, 0x7FFFFFFF},
        {"id 0 present", true, 0x7FFFFFFF},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        fixtures::TableWriter t = GlobalTable();
        // With one real row and 3 stated, the next read yields a row of id 0, value 0 and empty
        // text. If the file has its own id 0 row, that one comes first and keeps 99.
        t.AddRow({5, 50, "five"});
        if (c.withIdZero)
            t.AddRow({0, 99, "zero"});
        t.SetStatedRowCount(c.statedCount);
        Write(t);
        CGlobalData table;
        auto start = std::chrono::steady_clock::now();
        table.Init();
        // 2147483647 stated rows must not mean as many passes; the load has to stop soon after the
        // data ends.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
        ASSERT_NE(nullptr, table.GetGlobalData(5));
        GlobalData* zero = table.GetGlobalData(0);
        ASSERT_NE(nullptr, zero); // the first row read past the end
        EXPECT_EQ(c.withIdZero ? 99 : 0, zero->value);
        EXPECT_EQ(c.withIdZero ? "zero" : "", zero->text);
    }
}

TEST_F(GlobalDataTest, ManyRowsBeyondOneGrowthStep)
{
    fixtures::TableWriter t = GlobalTable();
    for (int i = 1; i <= 2000; ++i)
        t.AddRow({i, i * 2, "row" + std::to_string(i)});
    Write(t);
    CGlobalData table;
    table.Init();
    for (int id : {1, 999, 2000})
    {
        ASSERT_NE(nullptr, table.GetGlobalData(id));
        EXPECT_EQ(id * 2, table.GetGlobalData(id)->value);
        EXPECT_EQ("row" + std::to_string(id), table.GetGlobalData(id)->text);
    }
    EXPECT_EQ(nullptr, table.GetGlobalData(2001));
}

TEST_F(GlobalDataTest, InstanceLivesWithTheObject)
{
    EXPECT_EQ(nullptr, CGlobalData::GetInstance());
    {
        CGlobalData table;
        // The constructor registers the object and its destruction at the end of the block clears
        // it, so the first null check also needs tables of earlier tests to be gone.
        EXPECT_EQ(&table, CGlobalData::GetInstance());
    }
    EXPECT_EQ(nullptr, CGlobalData::GetInstance());
}

} // namespace
