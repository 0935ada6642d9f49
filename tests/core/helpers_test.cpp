/*
 * Checks free helpers for numbers, text, screen scale, fonts and paths, and the readers that turn
 * wire bytes into SSkillInfo and SBuffInfo. Most tests walk a table of inputs and expected
 * results. The record tests build bytes with a ByteWriter, hand them to a CDataParse and then
 * compare the reader's return value, the filled record and how far the parser has moved. Tests
 * that look for a failure line use the HelpersReport fixture, which sends the log to a scratch
 * folder and reads it back. Tests that change process-wide settings set them back before they end.
 */
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "TempDir.h"
#include "Utility/IntRange.h"
#include "Utility/SkillBuffInfo.h"
#include "Utility/Utility.h"
#include "VerUpdate/updateGlobal.h"
#include "fixtures/ResWriter.h"

namespace {

typedef std::vector<std::string> Pieces;

TEST(Numbers, IntToStringAndBack)
{
    struct Case { int value; const char* text; };
    // INT_MIN has no positive counterpart in int, so a conversion that negates first would
    // overflow on it.
    const Case cases[] = {{-5, "-5"}, {0, "0"}, {42, "42"}, {INT_MIN, "-2147483648"}, {INT_MAX, "2147483647"}};
    for (const Case& c : cases)
        EXPECT_EQ(c.text, IntToString(c.value));
}

TEST(Numbers, ClampToIntStopsAtTheEndsInsteadOfWrapping)
{
    struct Case { long long value; int held; };
    // 2LL * INT_MAX + 2 is 4294967296, or 2^32. Its low 32 bits are all zero, so a plain narrowing
    // would give 0 where INT_MAX is expected.
    const Case cases[] = {{0, 0}, {-1, -1}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MIN},
                          {static_cast<long long>(INT_MAX) + 1, INT_MAX},
                          {static_cast<long long>(INT_MIN) - 1, INT_MIN},
                          {2LL * INT_MAX + 2, INT_MAX}, {LLONG_MAX, INT_MAX}, {LLONG_MIN, INT_MIN}};
    for (const Case& c : cases)
        EXPECT_EQ(c.held, ClampToInt(c.value)) << c.value;
}

TEST(Numbers, TruncToIntCutsTowardZeroAndStopsAtTheEnds)
{
    struct Case { double value; int held; };
    // 2147483647 held as a float is 2^31: the cast alone is undefined there.
    const Case cases[] = {{0.0, 0}, {2.9, 2}, {-2.9, -2}, {static_cast<double>(static_cast<float>(INT_MAX)), INT_MAX},
                          {2147483647.0, INT_MAX}, {-2147483648.0, INT_MIN}, {-2147483648.9, INT_MIN},
                          {1e300, INT_MAX}, {-1e300, INT_MIN}, {std::nan(""), 0},
                          {std::numeric_limits<double>::infinity(), INT_MAX}};
    for (const Case& c : cases)
        EXPECT_EQ(c.held, TruncToInt(c.value)) << c.value;
}

TEST(Numbers, StringToIntReadsLeadingDecimal)
{
    struct Case { const char* text; int value; };
    // Leading blanks and a sign are accepted and reading stops at the first other character, so
    // "12ab" gives 12. "0042" is 42 because the base stays ten; read as octal it would be 34.
    const Case cases[] = {
        {"12ab", 12}, {"", 0}, {"abc", 0}, {"  -7", -7}, {"+3", 3}, {"0042", 42},
        {"99999999999", INT_MAX}, {"-99999999999", INT_MIN}, // saturates instead of wrapping
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.value, StringToInt(c.text)) << '"' << c.text << '"';
    // A null pointer counts as text without digits and gives 0.
    EXPECT_EQ(0, StringToInt(nullptr));
}

TEST(Numbers, Int64ToText)
{
    struct Case { unsigned long long value; const char* text; const char* raw; };
    const Case cases[] = {
        {0, "0", ""}, // the buffer form writes nothing for 0
        {7, "7", "7"},
        {1234567890123ULL, "1234567890123", "1234567890123"},
        {18446744073709551615ULL, "18446744073709551615", "18446744073709551615"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.text, Dax::Int64ToString(c.value));
        char buf[65];
        // The buffer form leaves the buffer untouched for 0, so it must be cleared first;
        // otherwise the comparison with "" would read indeterminate bytes.
        std::memset(buf, 0, sizeof(buf));
        Int64ToString(c.value, buf);
        EXPECT_STREQ(c.raw, buf);
    }
}

TEST(Numbers, StringToInt64TakesEveryCharacterAsADigit)
{
    struct Case { const char* text; unsigned long long value; };
    // A character that is no digit adds 0 but still takes a decimal place: "12a4" runs 1, 12, 120,
    // 1204. The minus sign is such a 0 as well, so "-1" gives 1.
    const Case cases[] = {
        {"12a4", 1204ULL}, {"-1", 1ULL}, {"", 0ULL}, {"0007", 7ULL},
        {"18446744073709551615", 18446744073709551615ULL},
        {"18446744073709551616", 0ULL}, // wraps modulo 2^64
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.value, StringToInt64(c.text)) << '"' << c.text << '"';
}

TEST(Numbers, CutIntToShowGroupsByThree)
{
    struct Case { unsigned long long value; const char* text; };
    // Groups are counted from the right, and the lower ones keep their zeros: 1000 needs "000"
    // after the comma, and the largest value has "073" in its middle.
    const Case cases[] = {
        {0, "0"}, {100, "100"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"},
        {100000, "100,000"}, {18446744073709551615ULL, "18,446,744,073,709,551,615"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, Dax::CutIntToShow(c.value));
}

TEST(Text, StrSplitCutsAtAnySeparatorAndDropsEmptyPieces)
{
    struct Case { const char* text; const char* seps; Pieces pieces; };
    // The second argument is a set of single characters, not one separator string: ",|" cuts
    // "a|b,c" in both places. An empty set cuts nowhere and gives the whole text as one piece.
    const Case cases[] = {
        {"", ",", {}},
        {",,,", ",", {}},
        {"a,,b,", ",", {"a", "b"}},
        {"a|b,c", ",|", {"a", "b", "c"}},
        {"abc", ",", {"abc"}},
        {",x", ",", {"x"}},
        {"1=a,2=b", "", {"1=a,2=b"}},
        {"名字,等级", ",", {"名字", "等级"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.pieces, StrSplit(c.text, c.seps)) << '"' << c.text << '"';
}

TEST(Screen, RetinaHalvesAndDoubles)
{
    // With retina on, two pixels make one physical unit, so 25 pixels are 12.5. With it off both
    // conversions return their input. The flag is shared, and the test leaves it off.
    SetRetina(true);
    EXPECT_FLOAT_EQ(12.5f, PixelToPhysical(25.0f));
    EXPECT_FLOAT_EQ(25.0f, PhysicalToPixel(12.5f));
    EXPECT_TRUE(GetRetina());
    SetRetina(false);
    EXPECT_FLOAT_EQ(25.0f, PixelToPhysical(25.0f));
    EXPECT_FLOAT_EQ(12.5f, PhysicalToPixel(12.5f));
}

TEST(Fonts, DefaultIsArialUntilSet)
{
    // These two checks hold only while nothing earlier in the process has set a font, which is why
    // the test ends by putting "Arial" and 0 back.
    EXPECT_STREQ("Arial", GetFontFormat());
    EXPECT_EQ(0, GetFontSize());
    SetFontFormat("黑体");
    SetFontSize(2);
    EXPECT_STREQ("黑体", GetFontFormat());
    EXPECT_EQ(2, GetFontSize());
    SetFontFormat("Arial");
    SetFontSize(0);
}

TEST(Paths, DocumentPathIsStorageFolderPlusValto)
{
    updateGlobal* bridge = updateGlobal::getInstance();
    // Kept as a separate string, because the setter below replaces the path held by the shared
    // bridge and the old one is needed at the end.
    const std::string saved = bridge->get_sdCardPath_android();
    bridge->set_sdCardPath_android("/mnt/sdcard");
    // DocumentPath both returns the result and writes it into its argument, replacing what was
    // there; "old" must not survive as a prefix.
    std::string path = "old";
    EXPECT_EQ("/mnt/sdcard/valto", DocumentPath(path));
    EXPECT_EQ("/mnt/sdcard/valto", path);
    bridge->set_sdCardPath_android(saved);
}

// Reads back what ReportNoFileInfo wrote during the test.
class HelpersReport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CLoging::Inst().Destroy();
        CLoging::Inst().SetRootPath(dir);
    }
    void TearDown() override { CLoging::Inst().Destroy(); }
    // Starts Report.zip afresh.
    void ResetReport()
    {
        // No SetRootPath follows, so the tests rely on the root given in SetUp staying in force
        // after Destroy.
        CLoging::Inst().Destroy();
        std::remove((dir + "/LogFiles/Report.zip").c_str());
    }
    std::string Report() { return ReadFile(dir + "/LogFiles/Report.zip"); }

    // Declared before dir, which refers to the path inside it.
    TempDir scratch{"valto_helpers"};
    const std::string& dir = scratch.path();
};

TEST_F(HelpersReport, FillChrAtLeftSide)
{
    struct Case
    {
        unsigned short count;
        char c;
        const char* text;
        int bufferSize;
        const char* result;
        bool reported;
    };
    // Padding, text and terminator must fit together. Two zeros before "7" need 2 + 1 + 1 = 4
    // bytes and just fit; three need 5, so the text stays as it was and a line is logged. The last
    // case would fit its 600 bytes but makes 512 characters, over the helper's own limit of 511.
    const Case cases[] = {
        {2, '0', "7", 4, "007", false},
        {3, '0', "7", 4, "7", true},     // no room for the terminator
        {0, '0', "7", 4, "7", false},
        {3, ' ', "", 4, "   ", false},
        {2, '0', "12", 600, "0012", false},
        {500, '0', "123456789012", 600, "123456789012", true}, // longer than 511
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.text) + " + " + std::to_string(c.count));
        ResetReport();
        // Filled with 'X' so that bytes the helper leaves alone can be told from bytes it clears.
        std::vector<char> buf(static_cast<size_t>(c.bufferSize), 'X');
        std::strcpy(buf.data(), c.text);
        Dax::FillChrAtLeftSide(c.count, c.c, buf.data(), c.bufferSize);
        EXPECT_STREQ(c.result, buf.data());
        std::string report = Report();
        EXPECT_EQ(c.reported, report.find("缓存溢出") != std::string::npos) << report;
        if (c.reported)
        {
            std::string expected = "缓存溢出 向缓存长度为[" + std::to_string(c.bufferSize) + "]的字符串[" + c.text +
                                   "]添加[" + std::to_string(c.count) + "]各字符[" + std::string(1, c.c) + "]";
            EXPECT_NE(std::string::npos, report.find(expected)) << report;
        }
        else
        {
            // After a successful call the last byte must be zero, even with a count of 0 or with
            // text far shorter than the buffer. It held 'X' before, so the helper has to write
            // there itself.
            EXPECT_EQ('\0', buf.back());
        }
    }
}

TEST_F(HelpersReport, FillChrAtLeftSideKeepsAPercentInTheTextLiteral)
{
    char buf[4] = "%n";
    // 5 + 2 + 1 bytes do not fit into 4, so the text goes into the report. There "%n" has to
    // arrive as data; used as part of a printf format it would be a conversion that writes through
    // a pointer.
    Dax::FillChrAtLeftSide(5, '0', buf, sizeof(buf));
    EXPECT_STREQ("%n", buf);
    EXPECT_NE(std::string::npos, Report().find("的字符串[%n]添加[5]"));
}

TEST_F(HelpersReport, FillChrAtLeftSideNeverReadsPastAnUnterminatedBuffer)
{
    // All four bytes are text and no terminator follows, so the length search has to stop at the
    // given size. The check uses memcmp because a string comparison would itself run past the
    // array.
    char buf[4] = {'a', 'b', 'c', 'd'};
    Dax::FillChrAtLeftSide(1, '0', buf, sizeof(buf));
    EXPECT_EQ(0, std::memcmp(buf, "abcd", 4));
    EXPECT_NE(std::string::npos, Report().find("的字符串[abcd]添加[1]"));
}

// A caller that names no room at all still gets the overflow line; the buffer is not read.
TEST_F(HelpersReport, FillChrAtLeftSideReportsABufferWithoutRoom)
{
    // The size is signed. Taken as unsigned, -1 would look like a huge buffer, so it must be
    // handled like 0.
    for (int size : {0, -1})
    {
        SCOPED_TRACE(size);
        ResetReport();
        char buf[4] = "7";
        Dax::FillChrAtLeftSide(2, '0', buf, size);
        EXPECT_STREQ("7", buf);
        const std::string expected = "缓存溢出 向缓存长度为[" + std::to_string(size) + "]的字符串[]添加[2]各字符[0]";
        EXPECT_NE(std::string::npos, Report().find(expected)) << Report();
    }
}

// ---- wire records ----

fixtures::Bytes SkillBytes(uint64_t instance, int32_t skill, int32_t level,
                           const std::vector<std::pair<int32_t, int32_t> >& effects, int16_t count)
{
    // The fixed part is 8 + 4 + 4 + 2 = 18 bytes, and each pair adds 8. The count is a parameter
    // of its own, so a record can state a number that differs from the pairs it carries.
    fixtures::ByteWriter w;
    w.U64(instance).I32(skill).I32(level).I16(count);
    for (const auto& e : effects)
        w.I32(e.first).I32(e.second);
    return w.bytes();
}

TEST(SkillInfo, ReadsRecordsInSequence)
{
    fixtures::ByteWriter w;
    w.Raw(SkillBytes(0x1122334455667788ULL, 3001, 4, {{1, -2}, {300, 400}}, 2));
    w.Raw(SkillBytes(9, 3002, 1, {}, 0));
    // A negative count is read as no pairs: the record is still accepted and nothing after the
    // count is consumed.
    w.Raw(SkillBytes(10, 3003, 2, {}, -3));
    w.I32(0x7E7E7E7E); // what follows the records
    Dax::CDataParse parse(w.bytes().data(), static_cast<unsigned>(w.size()), true);

    Dax::SSkillInfo info;
    // Given a value beforehand to show that the reader resets the field, which is not part of the
    // wire record.
    info.fCoolDown = 5.0f;
    ASSERT_TRUE(Dax::ReadSkillInfoFromDataParser(parse, info));
    EXPECT_EQ(0x1122334455667788ULL, info.llInstanceId);
    EXPECT_EQ(3001, info.nSkillId);
    EXPECT_EQ(4, info.nLevel);
    EXPECT_EQ(0.0f, info.fCoolDown);
    EXPECT_EQ(2, info.nEffectCount);
    EXPECT_EQ((std::vector<std::pair<int32_t, int32_t> >{{1, -2}, {300, 400}}), info.effects);

    // The same record object read again holds only the new pairs.
    ASSERT_TRUE(Dax::ReadSkillInfoFromDataParser(parse, info));
    EXPECT_EQ(3002, info.nSkillId);
    EXPECT_TRUE(info.effects.empty());

    ASSERT_TRUE(Dax::ReadSkillInfoFromDataParser(parse, info));
    EXPECT_EQ(3003, info.nSkillId);
    EXPECT_TRUE(info.effects.empty());

    // The marker comes out whole only if the three reads used exactly 34, 18 and 18 bytes; one
    // byte more or less would shift it.
    EXPECT_EQ(0x7E7E7E7E, parse.ReadINT());
}

TEST(SkillInfo, ZeroIdStopsAfterTwelveBytes)
{
    struct Case { uint64_t instance; int32_t skill; };
    const Case cases[] = {{0, 3001}, {77, 0}};
    for (const Case& c : cases)
    {
        fixtures::Bytes bytes = SkillBytes(c.instance, c.skill, 4, {{1, 2}}, 1);
        Dax::CDataParse parse(bytes.data(), static_cast<unsigned>(bytes.size()), true);
        Dax::SSkillInfo info;
        EXPECT_FALSE(Dax::ReadSkillInfoFromDataParser(parse, info));
        // GetLength tells how far reading has come, not the size of the data. The record has 26
        // bytes, but only the 8 of the instance id and the 4 of the skill id are taken before a
        // zero in either one ends the read.
        EXPECT_EQ(12u, parse.GetLength());
    }
}

TEST_F(HelpersReport, PairListsCutShortDropTheRecord)
{
    // Stated pair counts beyond the message: the reader must not make up zero pairs.
    struct Case { const char* what; bool skill; int16_t stated; int whole; fixtures::Bytes tail; };
    const Case cases[] = {
        {"skill, 5 stated, 2 whole", true, 5, 2, {}},
        {"skill, 32767 stated, 1 whole, half a pair", true, 32767, 1, {0, 0, 0, 1}},
        {"buff, 3 stated, 1 whole", false, 3, 1, {}},
        {"buff, 32767 stated, none, a byte", false, 32767, 0, {7}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ResetReport();
        fixtures::ByteWriter w;
        if (c.skill)
        {
            w.U64(5).I32(3001).I32(2).I16(c.stated);
            for (int i = 0; i < c.whole; ++i) w.I32(i + 1).I32(i + 2);
        }
        else
        {
            w.U64(5).I32(2001).I32(1).I32(2).I32(3).I32(4).I32(5).I16(c.stated);
            for (int i = 0; i < c.whole; ++i) w.I8(int8_t(i + 1)).I32(i + 2);
        }
        w.Raw(c.tail);
        Dax::CDataParse parse(w.bytes().data(), static_cast<unsigned>(w.size()), true);
        // Where reading has to stop. A skill record has 18 fixed bytes and 8 per pair, a buff
        // record 34 and 5. The skill case with half a pair therefore ends at 26, its four extra
        // bytes unread, and the buff case with one whole pair at 39.
        const unsigned wholeEnd = static_cast<unsigned>(w.size() - c.tail.size());
        if (c.skill)
        {
            Dax::SSkillInfo info;
            EXPECT_FALSE(Dax::ReadSkillInfoFromDataParser(parse, info));
            // Pairs read before the data ran out are dropped too, so a caller never sees part of a
            // list.
            EXPECT_TRUE(info.effects.empty());
        }
        else
        {
            Dax::SBuffInfo info;
            EXPECT_FALSE(Dax::ReadBuffInfoFromDataParser(parse, info));
            EXPECT_TRUE(info.pairs.empty());
        }
        // Left after the last whole pair, the failure reported.
        EXPECT_EQ(wholeEnd, parse.GetLength());
        EXPECT_NE(std::string::npos, Report().find("解析数据失败"));
    }
}

TEST(SkillInfo, RecordsCopyIndependently)
{
    fixtures::Bytes bytes = SkillBytes(5, 3001, 1, {{1, 2}}, 1);
    Dax::CDataParse parse(bytes.data(), static_cast<unsigned>(bytes.size()), true);
    Dax::SSkillInfo a;
    ASSERT_TRUE(Dax::ReadSkillInfoFromDataParser(parse, a));
    Dax::SSkillInfo b = a;
    // Clearing the source must not touch the copy, so the two may not share one list of pairs.
    a.effects.clear();
    ASSERT_EQ(1u, b.effects.size());
    EXPECT_EQ(2, b.effects[0].second);
}

// Fixed part: the instance id in bytes 0 to 7, six 32-bit fields in 8 to 31 and the pair count in
// 32 and 33. Each pair then takes 5 bytes, a signed byte and a 32-bit value.
fixtures::Bytes BuffBytes(uint64_t instance, int32_t buff, const std::vector<std::pair<int8_t, int32_t> >& pairs)
{
    fixtures::ByteWriter w;
    w.U64(instance).I32(buff).I32(-11).I32(3600).I32(1).I32(2).I32(3).I16(static_cast<int16_t>(pairs.size()));
    for (const auto& p : pairs)
        w.I8(p.first).I32(p.second);
    return w.bytes();
}

TEST_F(HelpersReport, BuffInfoReadsTheWholeRecord)
{
    fixtures::ByteWriter w;
    // The id has its upper half set, so losing the high 32 bits would show. The pair key -1 shows
    // that the byte is read as signed and not as 255.
    w.Raw(BuffBytes(0xFFFFFFFF00000001ULL, 2001, {{-1, 50}, {7, -60}}));
    w.Raw(BuffBytes(2, 2002, {}));
    Dax::CDataParse parse(w.bytes().data(), static_cast<unsigned>(w.size()), true);
    Dax::SBuffInfo info;
    ASSERT_TRUE(Dax::ReadBuffInfoFromDataParser(parse, info));
    EXPECT_EQ(0xFFFFFFFF00000001ULL, info.llInstanceId);
    EXPECT_EQ(2001, info.nBuffId);
    EXPECT_EQ(-11, info.nValue);
    // The time travels as a 32-bit integer and is held as a double, with the number itself
    // unchanged.
    EXPECT_DOUBLE_EQ(3600.0, info.dTime);
    EXPECT_EQ(1, info.nValue2);
    EXPECT_EQ(2, info.nValue3);
    EXPECT_EQ(3, info.nValue4);
    EXPECT_EQ(2, info.nPairCount);
    EXPECT_EQ((std::vector<std::pair<int8_t, int32_t> >{{-1, 50}, {7, -60}}), info.pairs);

    ASSERT_TRUE(Dax::ReadBuffInfoFromDataParser(parse, info));
    EXPECT_EQ(2002, info.nBuffId);
    EXPECT_TRUE(info.pairs.empty());
    // Both records must be used up exactly: 34 + 2 * 5 = 44 bytes, then 34.
    EXPECT_TRUE(parse.End());
    EXPECT_EQ(std::string::npos, Report().find("解析数据失败"));
}

TEST_F(HelpersReport, BuffInfoWithZeroIdReportsAfterTwelveBytes)
{
    struct Case { uint64_t instance; int32_t buff; };
    const Case cases[] = {{0, 2001}, {3, 0}};
    for (const Case& c : cases)
    {
        ResetReport();
        fixtures::Bytes bytes = BuffBytes(c.instance, c.buff, {{1, 1}});
        Dax::CDataParse parse(bytes.data(), static_cast<unsigned>(bytes.size()), true);
        Dax::SBuffInfo info;
        EXPECT_FALSE(Dax::ReadBuffInfoFromDataParser(parse, info));
        EXPECT_EQ(12u, parse.GetLength());
        EXPECT_NE(std::string::npos, Report().find("解析数据失败"));
    }
}

TEST_F(HelpersReport, BuffInfoCutShortIsRefusedWithOneReport)
{
    // A pair count beyond the bytes left, and a record cut inside its fixed fields.
    fixtures::Bytes counted = BuffBytes(4, 2001, {{1, 5}});
    // These two bytes are the pair count. High byte first they state 32767 pairs, while only one
    // follows.
    counted[32] = 0x7F;
    counted[33] = 0xFF;
    fixtures::Bytes cut = BuffBytes(4, 2001, {});
    // 20 bytes end right after the time field, so the three values behind it and the pair count
    // are absent.
    cut.resize(20);
    for (const fixtures::Bytes& bytes : {counted, cut})
    {
        ResetReport();
        Dax::CDataParse parse(bytes.data(), static_cast<unsigned>(bytes.size()), true);
        Dax::SBuffInfo info;
        EXPECT_FALSE(Dax::ReadBuffInfoFromDataParser(parse, info));
        EXPECT_TRUE(info.pairs.empty());
        const std::string report = Report();
        const size_t first = report.find("解析数据失败");
        ASSERT_NE(std::string::npos, first);
        // Searching on from just past the first match shows that a refused record is logged once,
        // not once for each field or pair that could not be read.
        EXPECT_EQ(std::string::npos, report.find("解析数据失败", first + 1));
    }
}

TEST_F(HelpersReport, BuffInfoTailStartsAtTheTemplateId)
{
    fixtures::Bytes whole = BuffBytes(9, 2003, {{2, 8}});
    // Skips the 8 bytes of the instance id, as if the caller had already read them. That is why
    // the id is set by hand below: the remaining 31 bytes do not contain it.
    Dax::CDataParse parse(whole.data() + 8, static_cast<unsigned>(whole.size() - 8), true);
    Dax::SBuffInfo info;
    info.llInstanceId = 9;
    ASSERT_TRUE(Dax::ReadBuffInfoTailFromDataParser(parse, info));
    EXPECT_EQ(2003, info.nBuffId);
    EXPECT_EQ(1u, info.pairs.size());
    EXPECT_TRUE(parse.End());
}

} // namespace
