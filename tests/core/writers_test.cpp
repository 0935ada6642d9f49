/*
 * Pins down the exact output of the fixture writers that other tests build their input with.
 * Binary tables are compared byte by byte, then inflated with zlib or read back through
 * Dax::CDataParse, so writer and reader must agree on the layout. Plists are parsed again with
 * tinyxml2, and CSV text is compared literally. The file tests write below a temporary folder and
 * compare what lands on disk with the in-memory form.
 */
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include <tinyxml2.h>
#include <zlib.h>

#include <gtest/gtest.h>

#include "SDK/core/CDataParse.h"
#include "TempDir.h"
#include "fixtures/CsvWriter.h"
#include "fixtures/PlistWriter.h"
#include "fixtures/ResWriter.h"

namespace {

using fixtures::Bytes;

Bytes Inflate(const Bytes& in, size_t expected)
{
    // The 16 spare bytes let a stream that is slightly too long inflate fully, so the caller's
    // comparison shows the surplus; a much longer one fails here with Z_BUF_ERROR.
    Bytes out(expected + 16);
    uLongf size = static_cast<uLongf>(out.size());
    // size goes in as the room available and comes back as the bytes produced, which the resize
    // below relies on.
    EXPECT_EQ(Z_OK, uncompress(out.data(), &size, in.data(), static_cast<uLong>(in.size())));
    out.resize(size);
    return out;
}

TEST(ByteWriter, BothByteOrders)
{
    struct Case
    {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*write)(fixtures::ByteWriter&);
        Bytes big;
        Bytes little;
    };
    // Byte order applies to numbers and to the length in front of a string, never to the text:
    // "ab" gives 0 0 0 2 a b or 2 0 0 0 a b. Negative values are two's complement, so -2 in 16
    // bits is FF FE in big order.
    const Case cases[] = {
        {"u8", [](fixtures::ByteWriter& w) { w.U8(0xAB); }, {0xAB}, {0xAB}},
        {"i8", [](fixtures::ByteWriter& w) { w.I8(-2); }, {0xFE}, {0xFE}},
        {"u16", [](fixtures::ByteWriter& w) { w.U16(0x1234); }, {0x12, 0x34}, {0x34, 0x12}},
        {"i16", [](fixtures::ByteWriter& w) { w.I16(-2); }, {0xFF, 0xFE}, {0xFE, 0xFF}},
        {"u32", [](fixtures::ByteWriter& w) { w.U32(0x01020304); }, {1, 2, 3, 4}, {4, 3, 2, 1}},
        {"i32", [](fixtures::ByteWriter& w) { w.I32(-1); }, {0xFF, 0xFF, 0xFF, 0xFF}, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"u64", [](fixtures::ByteWriter& w) { w.U64(0x0102030405060708ULL); },
         {1, 2, 3, 4, 5, 6, 7, 8}, {8, 7, 6, 5, 4, 3, 2, 1}},
        {"string32", [](fixtures::ByteWriter& w) { w.String32("ab"); }, {0, 0, 0, 2, 'a', 'b'}, {2, 0, 0, 0, 'a', 'b'}},
        {"string16", [](fixtures::ByteWriter& w) { w.String16("ab"); }, {0, 2, 'a', 'b'}, {2, 0, 'a', 'b'}},
        {"empty string", [](fixtures::ByteWriter& w) { w.String32(""); }, {0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        fixtures::ByteWriter big(true), little(false);
        c.write(big);
        c.write(little);
        EXPECT_EQ(c.big, big.bytes());
        EXPECT_EQ(c.little, little.bytes());
    }
}

TEST(ByteWriter, FloatsStayInHostOrder)
{
    // The writer is asked for big order, yet the bytes must still copy straight back into a host
    // float and double.
    fixtures::ByteWriter big(true);
    big.Float(1.5f).Double(-2.25);
    float f;
    double d;
    std::memcpy(&f, big.bytes().data(), sizeof(f));
    // The double starts at offset 4, which may be misaligned for it, so it is copied out and not
    // read through a cast pointer.
    std::memcpy(&d, big.bytes().data() + sizeof(f), sizeof(d));
    EXPECT_EQ(1.5f, f);
    EXPECT_EQ(-2.25, d);
}

TEST(ByteWriter, String16RefusesTextItCannotCount)
{
    fixtures::ByteWriter w;
    // A 16-bit length ends at 65535; 70000 would wrap to 4464 and leave the reader out of step
    // with the text.
    EXPECT_THROW(w.String16(std::string(70000, 'x')), std::invalid_argument);
    // The length has to be checked before anything is written, or a stray prefix would remain
    // after the throw.
    EXPECT_EQ(0u, w.size());
}

TEST(TableWriter, PlainLayoutIsHeaderCountRows)
{
    // The second argument is the leading 32-bit word; the row count follows it, then the rows with
    // no padding or column names. The first row takes 4 + 4 + 4 + 1 = 13 bytes.
    fixtures::TableWriter t({{"id", fixtures::kInt32}, {"value", fixtures::kInt32}, {"text", fixtures::kString32}}, 0x0A0B0C0D);
    t.AddRow({7, 3, "a"}).AddRow({-1, 0, ""});
    const Bytes expected = {
        0x0A, 0x0B, 0x0C, 0x0D, 0, 0, 0, 2,
        0, 0, 0, 7, 0, 0, 0, 3, 0, 0, 0, 1, 'a',
        0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0,
    };
    EXPECT_EQ(expected, t.Plain());
    EXPECT_EQ(expected, Inflate(t.Compressed(), expected.size()));
}

// Every column type read back by the game's reader.
TEST(TableWriter, EveryColumnTypeReadsBack)
{
    fixtures::TableWriter t({
        {"i8", fixtures::kInt8}, {"i16", fixtures::kInt16}, {"i32", fixtures::kInt32}, {"i64", fixtures::kInt64},
        {"u8", fixtures::kUInt8}, {"u16", fixtures::kUInt16}, {"u32", fixtures::kUInt32}, {"u64", fixtures::kUInt64},
        {"f", fixtures::kFloat}, {"s32", fixtures::kString32}, {"s16", fixtures::kString16},
    });
    // Each integer needs its column's full width or sign: -300 does not fit 8 bits, -70000 does
    // not fit 16, 200 is above the signed 8-bit maximum and 60000 above the signed 16-bit one. A
    // column written too narrow or with the wrong sign would show.
    t.AddRow({-3, -300, -70000, -5000000000LL, 200, 60000, 4000000000u, 18446744073709551615ULL, 2.5,
              "名字", "短"});
    Bytes plain = t.Plain();
    Dax::CDataParse in(plain.data(), static_cast<unsigned>(plain.size()), true);
    EXPECT_EQ(0, in.ReadINT());
    EXPECT_EQ(1, in.ReadINT());
    // ReadINT8 hands the byte back unsigned, so -3 is expected as 253.
    EXPECT_EQ(static_cast<unsigned char>(-3), in.ReadINT8());
    EXPECT_EQ(-300, in.ReadINT16());
    EXPECT_EQ(-70000, in.ReadINT());
    // The same 64-bit read serves the signed and the unsigned column, hence the comparison as
    // unsigned.
    EXPECT_EQ(static_cast<unsigned long long>(-5000000000LL), in.ReadINT_64());
    EXPECT_EQ(200, in.ReadUINT8());
    EXPECT_EQ(60000, in.ReadUINT16());
    EXPECT_EQ(4000000000u, in.ReadUINT());
    EXPECT_EQ(18446744073709551615ULL, in.ReadINT_64());
    EXPECT_EQ(2.5f, in.ReadFLOAT());
    EXPECT_EQ("名字", in.ReadString());
    EXPECT_EQ("短", in.ReadStringByUint16());
    // Nothing may be left over, which catches a column written wider than it was read.
    EXPECT_TRUE(in.End());
}

TEST(TableWriter, RowsMustMatchTheColumns)
{
    fixtures::TableWriter t({{"id", fixtures::kInt32}, {"text", fixtures::kString32}});
    // The three bad rows are one value short, a number in a text column, and text in a number
    // column.
    EXPECT_THROW(t.AddRow({1}), std::invalid_argument);
    EXPECT_THROW(t.AddRow({1, 2}), std::invalid_argument);
    EXPECT_THROW(t.AddRow({"1", "a"}), std::invalid_argument);
    EXPECT_EQ(0u, t.rowCount());
}

TEST(TableWriter, StatedCountCanLie)
{
    fixtures::TableWriter t({{"id", fixtures::kInt32}});
    t.AddRow({5});
    // Changes only the count in the header: the bytes announce 3 rows while a single row follows.
    t.SetStatedRowCount(3);
    const Bytes expected = {0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 5};
    EXPECT_EQ(expected, t.Plain());
}

class WriterFiles : public ::testing::Test
{
protected:
    TempDir scratch{"valto_writers"};
    // Refers into scratch, so scratch must stay declared above it to be constructed first.
    const std::string& dir = scratch.path();
};

TEST_F(WriterFiles, TableFileIsTheCompressedStreamInNewFolders)
{
    fixtures::TableWriter t({{"id", fixtures::kInt32}, {"text", fixtures::kString32}});
    t.AddRow({1, std::string(5000, 'z')});
    const std::string path = dir + "/res/sub/d_x.res";
    ASSERT_TRUE(t.WriteFile(path));
    std::string file = ReadFile(path);
    Bytes bytes(file.begin(), file.end());
    // The plain table is 8 + 4 + 4 + 5000 = 5016 bytes, so a file this small can only be the
    // compressed form.
    EXPECT_LT(bytes.size(), 200u);
    EXPECT_EQ(t.Plain(), Inflate(bytes, t.Plain().size()));
    EXPECT_FALSE(t.WriteFile(path + "/below/a/file")); // a file is in the way
}

TEST(PlistWriter, SectionsAndKeysInOrderWithTypedValues)
{
    fixtures::PlistWriter p;
    p.Section("zeta").SetString("k2", "a<b&\"c\"").SetInteger("k1", -4);
    p.Section("alpha").SetReal("r", 0.5).SetBool("yes", true).SetBool("no", false);
    // Naming a section again continues it where it stands: zeta stays before alpha, k2 keeps first
    // place with its new value, and k0 goes to the end.
    p.Section("zeta").SetString("k2", "replaced").SetString("k0", "中文");

    tinyxml2::XMLDocument doc;
    ASSERT_EQ(tinyxml2::XML_SUCCESS, doc.Parse(p.Xml().c_str()));
    const tinyxml2::XMLElement* top = doc.FirstChildElement("plist")->FirstChildElement("dict");
    ASSERT_NE(nullptr, top);

    struct Want { const char* key; const char* tag; const char* text; };
    const std::vector<std::pair<std::string, std::vector<Want> > > want = {
        {"zeta", {{"k2", "string", "replaced"}, {"k1", "integer", "-4"}, {"k0", "string", "中文"}}},
        {"alpha", {{"r", "real", "0.5"}, {"yes", "true", nullptr}, {"no", "false", nullptr}}},
    };
    // A plist dictionary is a flat run of siblings, key then value, so both loops step two
    // elements per entry.
    const tinyxml2::XMLElement* e = top->FirstChildElement();
    for (const auto& section : want)
    {
        ASSERT_NE(nullptr, e);
        EXPECT_STREQ("key", e->Name());
        EXPECT_EQ(section.first, e->GetText());
        e = e->NextSiblingElement();
        ASSERT_NE(nullptr, e);
        ASSERT_STREQ("dict", e->Name());
        const tinyxml2::XMLElement* v = e->FirstChildElement();
        for (const Want& w : section.second)
        {
            SCOPED_TRACE(w.key);
            ASSERT_NE(nullptr, v);
            EXPECT_STREQ(w.key, v->GetText());
            v = v->NextSiblingElement();
            ASSERT_NE(nullptr, v);
            EXPECT_STREQ(w.tag, v->Name());
            // Booleans are empty elements whose tag is the value, so they have no text to compare.
            if (w.text != nullptr)
            {
                EXPECT_STREQ(w.text, v->GetText());
            }
            v = v->NextSiblingElement();
        }
        // A leftover element here would mean that replacing k2 had added a second entry.
        EXPECT_EQ(nullptr, v);
        e = e->NextSiblingElement();
    }
    EXPECT_EQ(nullptr, e);
}

TEST(PlistWriter, MarkupInTextIsEscaped)
{
    fixtures::PlistWriter p;
    // Left unescaped, this value would close its own element and open a second string holding x.
    p.Section("s<").SetString("k&", "</string><string>x");
    tinyxml2::XMLDocument doc;
    ASSERT_EQ(tinyxml2::XML_SUCCESS, doc.Parse(p.Xml().c_str()));
    const tinyxml2::XMLElement* section = doc.FirstChildElement("plist")->FirstChildElement("dict")->FirstChildElement("dict");
    ASSERT_NE(nullptr, section);
    EXPECT_STREQ("k&", section->FirstChildElement("key")->GetText());
    EXPECT_STREQ("</string><string>x", section->FirstChildElement("string")->GetText());
    EXPECT_EQ(nullptr, section->FirstChildElement("string")->NextSiblingElement());
}

TEST(CsvWriter, QuotesOnlyWhatNeedsIt)
{
    struct Case { std::vector<std::string> fields; const char* line; };
    // A separator, a quote or a line break forces quotes, and an inner quote is doubled. An empty
    // field stays bare, and a row without fields is still a line.
    const Case cases[] = {
        {{"1", "文字", ""}, "1,文字,\n"},
        {{"a,b"}, "\"a,b\"\n"},
        {{"say \"hi\""}, "\"say \"\"hi\"\"\"\n"},
        {{"two\nlines", "x"}, "\"two\nlines\",x\n"},
        {{}, "\n"},
    };
    for (const Case& c : cases)
    {
        fixtures::CsvWriter w;
        w.AddRow(c.fields);
        EXPECT_EQ(c.line, w.Text());
    }
}

TEST_F(WriterFiles, CsvWithOtherSeparatorAndLineEnd)
{
    fixtures::CsvWriter w('\t', "\r\n");
    // What needs quoting follows the chosen separator: with tabs, "a,b" stays bare and the field
    // holding a tab is quoted.
    w.AddRow({"1", "a,b"}).AddRow({"2", "c\td"});
    EXPECT_EQ("1\ta,b\r\n2\t\"c\td\"\r\n", w.Text());
    ASSERT_TRUE(w.WriteFile(dir + "/Config/database/x.csv"));
    EXPECT_EQ(w.Text(), ReadFile(dir + "/Config/database/x.csv"));
}

} // namespace
