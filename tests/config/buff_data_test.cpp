/*
 * Checks the loading of the buff table, from well-formed rows to damaged data. A table is built in
 * memory, sometimes altered in its plain bytes, then compressed and written as an asset before the
 * manager's constructor reads it. The damaged cases share one idea: neither the stated row count
 * nor a stated string length may carry the reader past the data, and what was read before the
 * damage is kept. The last test calls the shared table loader directly to check its failure lines.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Config/BuffDataMgr.h"
#include "SDK/core/CDataParse.h"
#include "config_fixture.h"
#include "fixtures/ConfigLayouts.h"

using Dax::CBuffDataMgr;
using Dax::SBuffData;
using fixtures::BuffRow;

namespace {

// A row where only the id, the name and the mark matter. The default mark \"0\" has no slash, so
// it loads as an empty entity icon and a float mark of \"0\".
BuffRow Buff(int id, const std::string& name, const std::string& mark = "0") {
    BuffRow r;
    r.id = id;
    r.name = name;
    r.mark = mark;
    return r;
}

}  // namespace

class BuffDataTest : public ConfigFixture {
protected:
    void WriteBuffs(const fixtures::TableWriter& table) { WriteAsset("res/d_buff.res", table.Compressed()); }
};

TEST_F(BuffDataTest, ReadsKeptColumnsAndSkipsDroppedOnes) {
    BuffRow r;
    r.id = 3001;
    r.name = "金刚护体";
    r.firstValue = 4;
    r.barFlag = 1;
    r.kind = 2;
    r.effectType = 5;
    r.value = 250;
    // A duration of -1 marks a permanent buff; the second row's 15 is the counterexample.
    r.duration = -1;
    r.effect = "buff_gold";
    r.icon = "i3001";
    r.mark = "ico/{ff0000}护体";
    // The placeholders in braces must come out unchanged: loading does not fill them in.
    r.description = "每秒恢复{value}点, 叠加{overlay}层";
    r.secondText = "second";
    // A second row proves that the first one was consumed to its exact end. A dropped column
    // skipped with the wrong size would shift this row's id and name.
    BuffRow next = Buff(3002, "second row");
    next.duration = 15;
    WriteBuffs(fixtures::BuffTable({r, next}));

    CBuffDataMgr mgr;
    ASSERT_EQ(mgr.Size(), 2u);
    const SBuffData* b = mgr.GetBuffData(3001);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->name, "金刚护体");
    EXPECT_EQ(b->firstValue, 4);
    EXPECT_EQ(b->barFlag, 1);
    EXPECT_EQ(b->kind, 2);
    EXPECT_EQ(b->effectType, 5);
    EXPECT_EQ(b->value, 250);
    EXPECT_EQ(b->duration, -1);
    EXPECT_TRUE(b->IsPermanent());
    EXPECT_EQ(b->effect, "buff_gold");
    EXPECT_EQ(b->icon, "i3001");
    EXPECT_EQ(b->entityIcon, "ico");
    EXPECT_EQ(b->floatMark, "{ff0000}护体");
    EXPECT_EQ(b->description, "每秒恢复{value}点, 叠加{overlay}层");
    EXPECT_EQ(b->secondText, "second");

    const SBuffData* second = mgr.GetBuffData(3002);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->name, "second row");
    EXPECT_EQ(second->duration, 15);
    EXPECT_FALSE(second->IsPermanent());
    EXPECT_EQ(mgr.GetBuffData(9999), nullptr);
    EXPECT_TRUE(LogLines("Config.log").empty());
}

TEST_F(BuffDataTest, FirstRowOfADuplicateIdWins) {
    WriteBuffs(fixtures::BuffTable({Buff(7, "first"), Buff(8, "other"), Buff(7, "second")}));
    CBuffDataMgr mgr;
    // The repeated id adds nothing to the size: three rows give two entries.
    EXPECT_EQ(mgr.Size(), 2u);
    ASSERT_NE(mgr.GetBuffData(7), nullptr);
    EXPECT_EQ(mgr.GetBuffData(7)->name, "first");
}

TEST_F(BuffDataTest, MarkTextSplitsAtTheFirstSlash) {
    struct Case {
        const char* mark;
        const char* entityIcon;
        const char* floatMark;
    };
    // When there is a slash, a half that is just \"0\" counts as empty, so \"icon/0\" gives
    // \"icon\" and \"\". Without a slash the whole text is the float mark, and there \"0\" stays
    // as it is. Only the first slash splits: \"a/b/c\" gives \"a\" and \"b/c\".
    const Case cases[] = {
        {"icon/words", "icon", "words"},
        {"icon/0", "icon", ""},
        {"0/words", "", "words"},
        {"0", "", "0"},
        {"words", "", "words"},
        {"/", "", ""},
        {"", "", ""},
        {"a/b/c", "a", "b/c"},
        {"0/0", "", ""},
    };
    std::vector<BuffRow> rows;
    for (std::size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i)
        rows.push_back(Buff(static_cast<int>(100 + i), "b", cases[i].mark));
    // Ids run from 100 in case order, so the loop below finds the row of case i under 100 + i.
    WriteBuffs(fixtures::BuffTable(rows));

    CBuffDataMgr mgr;
    for (std::size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
        SCOPED_TRACE(cases[i].mark);
        const SBuffData* b = mgr.GetBuffData(static_cast<int>(100 + i));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->entityIcon, cases[i].entityIcon);
        EXPECT_EQ(b->floatMark, cases[i].floatMark);
    }
}

TEST_F(BuffDataTest, EmptyTableLoadsAsEmpty) {
    WriteBuffs(fixtures::BuffTable({}));
    CBuffDataMgr mgr;
    EXPECT_EQ(mgr.Size(), 0u);
    // A readable table without rows still counts as a success, unlike a missing or empty file,
    // which gives 0.
    EXPECT_EQ(mgr.Init(), 1);
}

TEST_F(BuffDataTest, UnreadableTablesLeaveAnEmptyManagerAndSayWhy) {
    struct Case {
        const char* name;
        int setup;  // 0 missing, 1 empty file, 2 not a zlib stream
        int result;
        const char* line;
    };
    const Case cases[] = {
        {"missing", 0, 0, "d_buff.res文件全路径获得失败"},
        {"empty file", 1, 0, "d_buff.res文件打开失败"},
        {"not inflating", 2, 1, "d_buff.res解压失败"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_log.clear();
        // Removing the file first gives the missing case its state and keeps one case's file out
        // of the next.
        std::remove(AssetPath("res/d_buff.res").c_str());
        if (c.setup == 1) WriteAsset("res/d_buff.res", std::string());
        if (c.setup == 2) WriteAsset("res/d_buff.res", std::string("this is not zlib data at all"));

        CBuffDataMgr mgr;
        EXPECT_EQ(mgr.Size(), 0u);
        EXPECT_EQ(mgr.GetBuffData(0), nullptr);
        EXPECT_EQ(mgr.Init(), c.result);
        std::vector<std::string> lines = LogLines("Config.log");
        ASSERT_FALSE(lines.empty());
        // Only the first line is compared, because the constructor has already tried to load
        // before Init() is called again, and both attempts can log.
        EXPECT_EQ(lines.front(), c.line);
    }
}

TEST_F(BuffDataTest, OversizedRowCountStopsAtTheEndOfTheData) {
    fixtures::TableWriter table = fixtures::BuffTable({Buff(1, "a"), Buff(2, "b")});
    // The count claims two billion rows where two exist, so the loop must end with the data and
    // not with the count.
    table.SetStatedRowCount(2000000000);
    WriteBuffs(table);
    CBuffDataMgr mgr;
    EXPECT_EQ(mgr.Size(), 2u);
    EXPECT_EQ(mgr.GetBuffData(0), nullptr);  // no zero-filled rows behind the real ones
    ASSERT_NE(mgr.GetBuffData(2), nullptr);
    EXPECT_EQ(mgr.GetBuffData(2)->name, "b");
}

TEST_F(BuffDataTest, OversizedRowCountWithTrailingBytesStillStops) {
    // A few stray bytes after the last row never reach End(): rows that read nothing end the loop.
    fixtures::TableWriter table = fixtures::BuffTable({Buff(1, "a")});
    table.SetStatedRowCount(2000000000);
    fixtures::Bytes plain = table.Plain();
    // Two bytes are too few for a row's four-byte id. The reader cannot take them, so it never
    // arrives at the end, and only the check for a row that read nothing stops the loop.
    plain.push_back(0x12);
    plain.push_back(0x34);
    WriteAsset("res/d_buff.res", fixtures::ZlibCompress(plain));
    CBuffDataMgr mgr;
    EXPECT_EQ(mgr.Size(), 1u);
}

TEST_F(BuffDataTest, ShortLastRowIsStoredWithZeros) {
    // The last row is cut inside its columns: what is read is kept, the rest reads as 0 / "".
    fixtures::Bytes plain = fixtures::BuffTable({Buff(1, "whole"), Buff(2, "cut")}).Plain();
    fixtures::Bytes whole = fixtures::BuffTable({Buff(1, "whole")}).Plain();
    // The first row is the same in both tables, so the shorter one's size is the offset where row
    // 2 begins. The cut keeps 4 bytes of id, 4 of name length and the 3 letters of \"cut\", 11 in
    // all.
    fixtures::Bytes cut(plain.begin(), plain.begin() + whole.size() + 4 + 4 + 3);  // id, name
    WriteAsset("res/d_buff.res", fixtures::ZlibCompress(cut));
    CBuffDataMgr mgr;
    ASSERT_EQ(mgr.Size(), 2u);
    const SBuffData* b = mgr.GetBuffData(2);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->name, "cut");
    EXPECT_EQ(b->duration, 0);
    EXPECT_EQ(b->icon, "");
}

TEST_F(BuffDataTest, StringLengthPastTheEndKeepsTheReaderInStep) {
    // Row 2: a name whose stated length runs past the data. Only its 4 length bytes go;
    // column 3 (a dropped string) and column 4 are read from the bytes right after them.
    fixtures::Bytes plain = fixtures::BuffTable({Buff(1, "whole")}).Plain();
    // The table was written with one row; the count has to say 2 or the row appended by hand would
    // not be read.
    plain[7] = 2;  // row count, big-endian low byte
    fixtures::ByteWriter row;
    // The name claims 1000 bytes that are not there, so it reads as empty and the reader stays
    // just behind the length. The next string, \"x\", is then taken as the dropped column, and 77
    // lands in firstValue.
    row.I32(2).U32(1000).String32("x").I32(77);
    plain.insert(plain.end(), row.bytes().begin(), row.bytes().end());
    WriteAsset("res/d_buff.res", fixtures::ZlibCompress(plain));

    CBuffDataMgr mgr;
    ASSERT_EQ(mgr.Size(), 2u);
    ASSERT_NE(mgr.GetBuffData(1), nullptr);
    EXPECT_EQ(mgr.GetBuffData(1)->name, "whole");
    const SBuffData* b = mgr.GetBuffData(2);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->name, "");
    EXPECT_EQ(b->firstValue, 77);
    // The data ends after 77, so the remaining columns read as zero or empty.
    EXPECT_EQ(b->barFlag, 0);
    EXPECT_EQ(b->description, "");
}

TEST_F(BuffDataTest, SecondConstructionIsReportedAndTakesOver) {
    WriteBuffs(fixtures::BuffTable({Buff(1, "a")}));
    std::unique_ptr<CBuffDataMgr> first(new CBuffDataMgr());
    EXPECT_TRUE(AssertTexts().empty());
    std::unique_ptr<CBuffDataMgr> second(new CBuffDataMgr());
    std::vector<std::string> boxes = AssertTexts();
    ASSERT_EQ(boxes.size(), 1u);
    // Only the start of the text is compared, which leaves the line number free to change.
    EXPECT_EQ(boxes[0].rfind("Classes/Config/BuffDataMgr function:CBuffDataMgr line:", 0), 0u) << boxes[0];
    EXPECT_EQ(CBuffDataMgr::GetInstance(), second.get());
    second.reset();
    // The first manager is still alive here, but the instance does not fall back to it.
    EXPECT_EQ(CBuffDataMgr::GetInstance(), nullptr);
}

TEST_F(BuffDataTest, FailureLinesFollowTheTablesLogStyle) {
    struct Case {
        Dax::ETableLog style;
        bool createEmpty;
        std::string noPathText;
        std::string openFailText;
        std::string expected;
    };
    // The report style builds its own line: the relative name when no path is found, the full path
    // when the file cannot be opened. The class log style writes the table's own texts as they
    // are.
    const Case cases[] = {
        {Dax::ETableLog::kReport, false, "", "", "获取全路径失败：res/d_common_attribute.res"},
        {Dax::ETableLog::kReport, true, "", "", "打开文件失败：" + AssetPath("res/d_common_attribute.res")},
        {Dax::ETableLog::kClassLog, false, "own missing text", "own open text", "own missing text"},
        {Dax::ETableLog::kClassLog, true, "own missing text", "own open text", "own open text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        m_log.clear();
        std::remove(AssetPath("res/d_common_attribute.res").c_str());
        // An empty file is found but counts as one that cannot be opened, which separates the two
        // failures.
        if (c.createEmpty) WriteAsset("res/d_common_attribute.res", std::string());
        Dax::STableFile file("d_common_attribute.res");
        file.logStyle = c.style;
        file.logFile = "CommonAttributeDataMgr.log";
        file.noPathText = c.noPathText;
        file.openFailText = c.openFailText;
        int rows = 0;
        // The row reader does nothing and the receiver only counts, so a count of 0 shows that no
        // row was handed over after the failure.
        int result = Dax::LoadTableRows<SBuffData>(
            file, [](Dax::CDataParse&, SBuffData&) {}, [&](std::unique_ptr<SBuffData>) { ++rows; });
        EXPECT_EQ(result, 0);
        EXPECT_EQ(rows, 0);
        std::vector<std::string> lines = LogLines("CommonAttributeDataMgr.log");
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], c.expected);
    }
}
