/*
 * Runs CLanguageWords, a table of texts by id, on Language.csv files written by the tests, and
 * checks lookups, row count, the result of Init and the logged lines. The constructor already
 * loads the file, so a test has to write the CSV before it creates the object; a later Init reads
 * the file again on top of the rows already held. Load problems come back through LogLines, and
 * the report about a second live instance through AssertTexts.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Config/LanguageWordsMgr.h"
#include "config_fixture.h"
#include "fixtures/ConfigLayouts.h"

using Dax::CLanguageWords;

class LanguageWordsTest : public ConfigFixture {
protected:
    // Takes raw bytes instead of rows, so a test can choose the byte-order mark, the line ends or
    // a truncated file itself.
    void WriteCsv(const std::string& bytes) { WriteAsset("Config/database/Language.csv", bytes); }
};

// Only the first comma of a line separates id and text, so row 2 keeps "a,b,c". Quotes have no CSV
// meaning and stay in the text.
TEST_F(LanguageWordsTest, TextsKeepCommasQuotesAndReplaceEscapes) {
    WriteCsv(fixtures::LanguageCsv({
        {106120001, "永久"},
        {2, "a,b,c"},
        {3, "\"quoted\""},
        {4, "line\\nbreak"},
        {5, "cr\\rhere"},
        {6, "back\\\\n"},
        {7, "{ff0000}红色"},
    }));
    CLanguageWords words;
    EXPECT_EQ(words.GetLanguageData(106120001), "永久");
    EXPECT_EQ(words.GetLanguageData(2), "a,b,c");
    EXPECT_EQ(words.GetLanguageData(3), "\"quoted\"");
    EXPECT_EQ(words.GetLanguageData(4), "line\nbreak");
    EXPECT_EQ(words.GetLanguageData(5), "cr\rhere");
    // A doubled backslash is no escape of its own: the file holds two backslashes and an n, the
    // second backslash and the n become the line break, and the first stays.
    EXPECT_EQ(words.GetLanguageData(6), "back\\\n");
    EXPECT_EQ(words.GetLanguageData(7), "{ff0000}红色");
    EXPECT_TRUE(LogLines("CLanguageWords.log").empty());
}

TEST_F(LanguageWordsTest, MissingIdGivesEmptyTextOrTheFallbackPointer) {
    WriteCsv(fixtures::LanguageCsv({{1, "one"}}));
    CLanguageWords words;
    const char* fallback = "fallback";
    EXPECT_EQ(words.GetLanguageData(2), "");
    // Both sides are char pointers, so this compares addresses: the caller gets its own pointer
    // back, not a copy of the text.
    EXPECT_EQ(words.GetLanguageData(2, fallback), fallback);
    EXPECT_STREQ(words.GetLanguageData(1, fallback), "one");
}

TEST_F(LanguageWordsTest, ByteOrderMarkAndLineEnds) {
    struct Case {
        const char* name;
        bool bom;
        const char* lineEnd;
        bool lastLineEnded;
    };
    const Case cases[] = {
        {"bom crlf", true, "\r\n", true},
        {"no bom crlf", false, "\r\n", true},
        {"bom, last line without crlf", true, "\r\n", false},
        {"no bom, lf only", false, "\n", true},
        {"no bom, lf only, last unterminated", false, "\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteCsv(fixtures::LanguageCsv({{11, "first"}, {12, "middle"}, {13, "last"}}, c.bom, c.lineEnd,
                                       c.lastLineEnded));
        CLanguageWords words;
        // Exactly three rows: a final line end must not add an empty row under id 0. Id 11 stands
        // right behind the mark, so it is found only if the mark was skipped.
        EXPECT_EQ(words.Size(), 3u);
        EXPECT_EQ(words.GetLanguageData(11), "first");
        EXPECT_EQ(words.GetLanguageData(12), "middle");
        EXPECT_EQ(words.GetLanguageData(13), "last");
    }
}

TEST_F(LanguageWordsTest, DuplicateIdsKeepTheFirstAndAreLogged) {
    WriteCsv(fixtures::LanguageCsv({{5, "first"}, {5, "second"}, {6, "x"}}));
    CLanguageWords words;
    EXPECT_EQ(words.GetLanguageData(5), "first");
    std::vector<std::string> lines = LogLines("CLanguageWords.log");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "有重复数据 id:5");
}

TEST_F(LanguageWordsTest, MalformedRowsAreKeptUnderWhatTheirIdReadsAs) {
    // Empty lines store "" under 0; the second one is a duplicate of 0.
    WriteCsv("\xEF\xBB\xBF\r\n\r\n  42abc,forty-two\r\nnocomma\r\n");
    CLanguageWords words;
    EXPECT_EQ(words.GetLanguageData(42), "forty-two");
    // Id 0 is present with an empty text, so the answer is that text and not the fallback.
    EXPECT_EQ(words.GetLanguageData(0, "none"), std::string(""));
    std::vector<std::string> lines = LogLines("CLanguageWords.log");
    ASSERT_EQ(lines.size(), 2u);  // second empty line, then "nocomma" (id 0 too)
    EXPECT_EQ(lines[0], "有重复数据 id:0");
    EXPECT_EQ(lines[1], "有重复数据 id:0");
}

TEST_F(LanguageWordsTest, UnreadableFilesLeaveAnEmptyTableAndSayWhy) {
    struct Case {
        const char* name;
        bool write;
        std::string bytes;
        const char* line;
    };
    const Case cases[] = {
        {"missing", false, "", "Language.csv文件全路径获得失败"},
        {"empty", true, "", "Language.csv文件打开失败"},
        {"only a byte-order mark", true, "\xEF\xBB\xBF", "Language.csv文件错误"},
        // The size decides before the mark is looked at.
        {"three bytes without a mark", true, "5,x", "Language.csv文件错误"},
        {"two bytes", true, "5,", "Language.csv文件错误"},
        {"one byte", true, "5", "Language.csv文件错误"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so lines of the previous case would otherwise be found as
        // lines[0].
        m_log.clear();
        std::remove(AssetPath("Config/database/Language.csv").c_str());
        if (c.write) WriteCsv(c.bytes);
        CLanguageWords words;
        EXPECT_EQ(words.Size(), 0u);
        EXPECT_EQ(words.Init(), 0);
        std::vector<std::string> lines = LogLines("CLanguageWords.log");
        // The constructor and Init have both tried to load by now, so the number of lines is left
        // open and only the first is compared.
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], c.line);
    }
}

TEST_F(LanguageWordsTest, ARowThatCannotBeAllocatedEndsTheLoadAndKeepsTheRowsBefore) {
    WriteCsv(fixtures::LanguageCsv({{1, "one"}, {2, "two"}, {3, "three"}}));
    // The argument is the number of row allocations that still succeed: with 2, rows 1 and 2 are
    // stored and row 3 fails. -1 turns the failing off again.
    Dax::FailTableRowAllocations(2);
    std::unique_ptr<CLanguageWords> words(new CLanguageWords());
    // A second load fails at its first row and adds nothing.
    Dax::FailTableRowAllocations(0);
    const int again = words->Init();
    Dax::FailTableRowAllocations(-1);
    EXPECT_EQ(again, 0);
    EXPECT_EQ(words->Size(), 2u);
    EXPECT_EQ(words->GetLanguageData(1), "one");
    EXPECT_EQ(words->GetLanguageData(2), "two");
    EXPECT_EQ(words->GetLanguageData(3), "");
    EXPECT_EQ(LogLines("CLanguageWords.log"),
              (std::vector<std::string>{"new SLanguage分配空间失败", "new SLanguage分配空间失败"}));
}

TEST_F(LanguageWordsTest, FourBytesWithoutMarkAreARow) {
    // Four bytes is the smallest size accepted as a table; three are refused above, with or
    // without a mark.
    WriteCsv("1,ab");
    CLanguageWords words;
    EXPECT_EQ(words.Init(), 1);
    EXPECT_EQ(words.GetLanguageData(1), "ab");
}

TEST_F(LanguageWordsTest, SingleInstanceIsReplacedByASecondOne) {
    WriteCsv(fixtures::LanguageCsv({{1, "one"}}));
    std::unique_ptr<CLanguageWords> first(new CLanguageWords());
    EXPECT_EQ(CLanguageWords::GetInstance(), first.get());
    std::unique_ptr<CLanguageWords> second(new CLanguageWords());
    std::vector<std::string> boxes = AssertTexts();
    ASSERT_EQ(boxes.size(), 1u);
    // Finding the text at position 0 makes this a prefix check, so the line number at the end may
    // change freely.
    EXPECT_EQ(boxes[0].rfind("Classes/Config/LanguageWordsMgr function:CLanguageWords line:", 0), 0u);
    EXPECT_EQ(CLanguageWords::GetInstance(), second.get());
}
