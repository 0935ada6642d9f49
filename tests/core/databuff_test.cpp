/*
 * Checks how CDataBuff encodes values into a growing byte buffer and how CDataParse decodes them
 * again, in big-endian and little-endian order. Tables of cases compare exact bytes for the writer
 * and value plus read position for the reader, and one test sends writer output through the
 * reader. The byte order is not part of the data, so both sides must be set alike. Further tests
 * cover failed reads, buffer growth and reset, and the 64-bit swap helper.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CEndianConverter64.h"

using Dax::CDataBuff;
using Dax::CDataParse;
typedef std::vector<unsigned char> Bytes;

namespace {

// Copies the content, whose size is GetLength(); the capacity from GetMaxLength() is usually
// larger.
Bytes Written(const CDataBuff& b)
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(b.GetData());
    return Bytes(p, p + b.GetLength());
}

// One push with the bytes it must produce under either setting of the byte-order flag.
struct WriteCase {
    const char* name;
    std::function<bool(CDataBuff&)> push;
    Bytes bigEndian;
    Bytes littleEndian;
};

}  // namespace

TEST(CDataBuffWrite, EncodesEachTypeInBothByteOrders)
{
    // Multi-byte integers follow the flag: -16 is FF FF FF F0 in big-endian order and F0 FF FF FF
    // otherwise. A string is a four-byte length in the chosen order followed by its bytes, with no
    // terminator. In the last row 109101 is 0x0001AA2D, and the fields follow it without padding.
    const WriteCase cases[] = {
        {"char", [](CDataBuff& b) { return b.PushChar('\xAB'); }, {0xAB}, {0xAB}},
        {"bool true", [](CDataBuff& b) { return b.PushBool(true); }, {1}, {1}},
        {"bool false", [](CDataBuff& b) { return b.PushBool(false); }, {0}, {0}},
        {"short", [](CDataBuff& b) { return b.PushShort(0x1234); }, {0x12, 0x34}, {0x34, 0x12}},
        {"negative short", [](CDataBuff& b) { return b.PushShort(-2); }, {0xFF, 0xFE}, {0xFE, 0xFF}},
        {"int", [](CDataBuff& b) { return b.PushInt(0x01020304); }, {1, 2, 3, 4}, {4, 3, 2, 1}},
        {"negative int", [](CDataBuff& b) { return b.PushInt(-16); }, {0xFF, 0xFF, 0xFF, 0xF0},
         {0xF0, 0xFF, 0xFF, 0xFF}},
        {"uint64", [](CDataBuff& b) { return b.PushUInt64(0x0102030405060708ull); },
         {1, 2, 3, 4, 5, 6, 7, 8}, {8, 7, 6, 5, 4, 3, 2, 1}},
        // Floats stay in host order whatever the flag says.
        {"float", [](CDataBuff& b) { return b.PushFloat(1.0f); }, {0x00, 0x00, 0x80, 0x3F},
         {0x00, 0x00, 0x80, 0x3F}},
        {"double", [](CDataBuff& b) { return b.PushDouble(1.0); }, {0, 0, 0, 0, 0, 0, 0xF0, 0x3F},
         {0, 0, 0, 0, 0, 0, 0xF0, 0x3F}},
        {"string", [](CDataBuff& b) { return b.PushString("ab"); }, {0, 0, 0, 2, 'a', 'b'},
         {2, 0, 0, 0, 'a', 'b'}},
        {"empty string", [](CDataBuff& b) { return b.PushString(""); }, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {"raw data", [](CDataBuff& b) { return b.PushData("\x01\x02\x03", 3); }, {1, 2, 3}, {1, 2, 3}},
        {"id then fields",
         [](CDataBuff& b) { return b.PushInt(109101) && b.PushChar(1) && b.PushShort(0); },
         {0x00, 0x01, 0xAA, 0x2D, 0x01, 0x00, 0x00}, {0x2D, 0xAA, 0x01, 0x00, 0x01, 0x00, 0x00}},
    };
    for (const WriteCase& c : cases) {
        for (bool net : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (net ? " big-endian" : " host order"));
            // A new buffer for each order keeps bytes of the previous run out of the comparison.
            CDataBuff b;
            b.SetIsNetByteOrder(net);
            EXPECT_TRUE(c.push(b));
            EXPECT_EQ(Written(b), net ? c.bigEndian : c.littleEndian);
        }
    }
}

namespace {

// One read with the text its value must render to and the position it must leave behind. Rendering
// to text lets reads of different types share a table.
struct ReadCase {
    const char* name;
    Bytes data;
    bool bigEndian;
    std::function<std::string(CDataParse&)> read;  // value rendered as text
    std::string expected;
    unsigned int positionAfter;
};

// The wide parameter keeps unsigned 32-bit values positive: 0xFFFFFFF0 prints as 4294967280, not
// as -16.
std::string Num(long long v)
{
    return std::to_string(v);
}

}  // namespace

TEST(CDataParseRead, DecodesEachTypeAndAdvancesOnlyOnSuccess)
{
    // The same bytes FF F0 give -16 as a signed and 65520 as an unsigned 16-bit value, while
    // ReadINT8() yields 255 for FF despite its name. A failed string read has already consumed its
    // length field: with length 10 and six bytes left the result is empty and the position is 4.
    // For length 0xFFFFFFFF, a 32-bit sum with 4 would wrap to 3 and look valid, so the last row
    // demands an empty result too.
    const ReadCase cases[] = {
        {"int be", {1, 2, 3, 4}, true, [](CDataParse& p) { return Num(p.ReadINT()); }, Num(0x01020304), 4},
        {"int le", {4, 3, 2, 1}, false, [](CDataParse& p) { return Num(p.ReadINT()); }, Num(0x01020304), 4},
        {"uint be", {0xFF, 0xFF, 0xFF, 0xF0}, true, [](CDataParse& p) { return Num(p.ReadUINT()); },
         Num(0xFFFFFFF0u), 4},
        {"int16 sign-extends", {0xFF, 0xF0}, true, [](CDataParse& p) { return Num(p.ReadINT16()); }, "-16", 2},
        {"uint16 zero-extends", {0xFF, 0xF0}, true, [](CDataParse& p) { return Num(p.ReadUINT16()); }, "65520",
         2},
        {"int16 le", {0x34, 0x12}, false, [](CDataParse& p) { return Num(p.ReadINT16()); }, Num(0x1234), 2},
        {"int8 is unsigned", {0xFF}, true, [](CDataParse& p) { return Num(p.ReadINT8()); }, "255", 1},
        {"uint8", {0x80}, false, [](CDataParse& p) { return Num(p.ReadUINT8()); }, "128", 1},
        {"bool any non-zero", {0x07}, true, [](CDataParse& p) { return Num(p.ReadBOOL()); }, "1", 1},
        {"bool zero", {0x00}, true, [](CDataParse& p) { return Num(p.ReadBOOL()); }, "0", 1},
        {"int64 be", {1, 2, 3, 4, 5, 6, 7, 8}, true, [](CDataParse& p) { return Num(p.ReadINT_64()); },
         Num(0x0102030405060708ll), 8},
        {"int64 le", {8, 7, 6, 5, 4, 3, 2, 1}, false, [](CDataParse& p) { return Num(p.ReadINT_64()); },
         Num(0x0102030405060708ll), 8},
        {"float be ignores order", {0x00, 0x00, 0x80, 0x3F}, true,
         [](CDataParse& p) { return std::to_string(p.ReadFLOAT()); }, std::to_string(1.0f), 4},
        {"float le", {0x00, 0x00, 0x80, 0x3F}, false, [](CDataParse& p) { return std::to_string(p.ReadFLOAT()); },
         std::to_string(1.0f), 4},
        {"string be", {0, 0, 0, 2, 'h', 'i'}, true, [](CDataParse& p) { return p.ReadString(); }, "hi", 6},
        {"string le", {2, 0, 0, 0, 'h', 'i'}, false, [](CDataParse& p) { return p.ReadString(); }, "hi", 6},
        {"empty string", {0, 0, 0, 0}, true, [](CDataParse& p) { return p.ReadString(); }, "", 4},
        {"string16 be", {0, 3, 'a', 'b', 'c'}, true, [](CDataParse& p) { return p.ReadStringByUint16(); }, "abc",
         5},
        {"string16 le", {3, 0, 'a', 'b', 'c'}, false, [](CDataParse& p) { return p.ReadStringByUint16(); },
         "abc", 5},
        // Failures: zero results, position unchanged (or just past the length field).
        {"int short of data", {1, 2, 3}, true, [](CDataParse& p) { return Num(p.ReadINT()); }, "0", 0},
        {"int64 short of data", {1, 2, 3, 4, 5, 6, 7}, true, [](CDataParse& p) { return Num(p.ReadINT_64()); },
         "0", 0},
        {"float short of data", {0, 0}, true, [](CDataParse& p) { return std::to_string(p.ReadFLOAT()); },
         std::to_string(0.0f), 0},
        {"bool on empty", {}, true, [](CDataParse& p) { return Num(p.ReadBOOL()); }, "0", 0},
        {"string length field short", {0, 0, 1}, true, [](CDataParse& p) { return p.ReadString(); }, "", 0},
        {"string longer than data", {0, 0, 0, 10, 1, 2, 3, 4, 5, 6}, true,
         [](CDataParse& p) { return p.ReadString(); }, "", 4},
        {"string16 longer than data", {0, 9, 'a'}, true, [](CDataParse& p) { return p.ReadStringByUint16(); },
         "", 2},
        {"huge string length does not wrap", {0xFF, 0xFF, 0xFF, 0xFF, 'a'}, true,
         [](CDataParse& p) { return p.ReadString(); }, "", 4},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // data() of an empty vector need not be null, so the empty case passes null explicitly.
        CDataParse p(c.data.empty() ? nullptr : c.data.data(), static_cast<unsigned int>(c.data.size()),
                     c.bigEndian);
        EXPECT_EQ(c.read(p), c.expected);
        // On the reader GetLength() is the current read position, not the size of the data.
        EXPECT_EQ(p.GetLength(), c.positionAfter);
    }
}

TEST(CDataParseRead, WriterOutputReadsBackInBothOrders)
{
    for (bool big : {true, false}) {
        SCOPED_TRACE(big ? "big-endian" : "little-endian");
        CDataBuff b;
        b.SetIsNetByteOrder(big);
        // The reads below must repeat these pushes in the same order and with matching widths,
        // since the stream carries no type information.
        b.PushInt(-123456);
        b.PushShort(-3);
        b.PushChar('\xFE');
        b.PushBool(true);
        b.PushUInt64(0xFEDCBA9876543210ull);
        b.PushFloat(-2.5f);
        b.PushString("名字");
        CDataParse p(b.GetData(), static_cast<unsigned int>(b.GetLength()), big);
        EXPECT_EQ(p.ReadINT(), -123456);
        EXPECT_EQ(p.ReadINT16(), -3);
        // The char was pushed as a negative value but comes back as 254, because the read is
        // unsigned.
        EXPECT_EQ(p.ReadINT8(), 0xFE);
        EXPECT_TRUE(p.ReadBOOL());
        EXPECT_EQ(p.ReadINT_64(), 0xFEDCBA9876543210ull);
        // Matches in both passes because neither side swaps floats.
        EXPECT_FLOAT_EQ(p.ReadFLOAT(), -2.5f);
        EXPECT_EQ(p.ReadString(), "名字");
        EXPECT_TRUE(p.End());
    }
}

TEST(CDataParseRead, FailedReadLeavesFollowingReadsIntact)
{
    const unsigned char data[] = {0xAB, 0xCD, 0xEF};
    CDataParse p(data, sizeof(data), true);
    p.SetCurReadPos(1);
    // From position 1 just two bytes are left and four are needed, so the read gives 0 and does
    // not move. The next read then still finds CD EF.
    EXPECT_EQ(p.ReadINT(), 0);
    EXPECT_EQ(p.GetLength(), 1u);
    EXPECT_EQ(p.ReadUINT16(), 0xCDEF);
    EXPECT_TRUE(p.End());
}

TEST(CDataParseRead, PositionPastTheEndCannotWrapTheBoundsCheck)
{
    const unsigned char data[] = {1, 2, 3, 4, 5, 6, 7, 8};
    CDataParse p(data, sizeof(data), true);
    // With a plain "position + width > length" test this wraps and passes.
    p.SetCurReadPos(-2);
    // -2 is stored as 0xFFFFFFFE. Adding the width 4 in 32 bits gives 2, which is below the length
    // 8, so a bounds check must avoid that sum.
    EXPECT_EQ(p.ReadINT(), 0);
    EXPECT_EQ(p.ReadINT16(), 0);
    EXPECT_EQ(p.ReadString(), "");
    EXPECT_EQ(p.GetLength(), 0xFFFFFFFEu);
    // The reported position stays out of range, but the data pointer is held at the end of the
    // buffer.
    EXPECT_EQ(p.GetData(), reinterpret_cast<const char*>(data) + sizeof(data));

    p.SetCurReadPos(20);
    EXPECT_EQ(p.ReadINT8(), 0);
    EXPECT_EQ(p.GetLength(), 20u);
}

TEST(CDataParseRead, ByteOrderMayChangeMidMessage)
{
    // The first four bytes are 5 in big-endian order and the last four are 5 in little-endian
    // order.
    const unsigned char data[] = {0, 0, 0, 5, 5, 0, 0, 0};
    CDataParse p(data, sizeof(data), true);
    EXPECT_EQ(p.ReadINT(), 5);
    // The new order applies to later reads and leaves the position at 4.
    p.SetByteOrder(false);
    EXPECT_FALSE(p.GetByteOrder());
    EXPECT_EQ(p.ReadINT(), 5);
}

TEST(CDataParseRead, PointerStringPointsIntoDataAndLeavesOutputsOnFailure)
{
    const unsigned char data[] = {0, 0, 0, 3, 'x', 'y', 'z', 0, 0, 0, 9};
    CDataParse p(data, sizeof(data), true);
    char* text = nullptr;
    int n = -1;
    // This overload copies nothing: the pointer refers to the caller's bytes, is valid as long as
    // they are, and has no terminator after the text. The count must be used to find the end.
    p.ReadString(text, n);
    ASSERT_EQ(n, 3);
    EXPECT_EQ(text, reinterpret_cast<const char*>(data) + 4);
    EXPECT_EQ(p.GetLength(), 7u);

    // 0x1 is a marker that is compared and never dereferenced. The length 9 is read from the last
    // four bytes with nothing behind it, so the outputs stay as they were while the position still
    // moves from 7 to 11. Callers must set both outputs before the call.
    char* untouched = reinterpret_cast<char*>(0x1);
    int count = 42;
    p.ReadString(untouched, count);
    EXPECT_EQ(untouched, reinterpret_cast<char*>(0x1));
    EXPECT_EQ(count, 42);
    EXPECT_EQ(p.GetLength(), 11u);
}

TEST(CDataParseState, EmptyReaderAndSetData)
{
    CDataParse empty;
    // A reader without data is already at its end, defaults to big-endian and answers reads with
    // 0.
    EXPECT_TRUE(empty.End());
    EXPECT_TRUE(empty.GetByteOrder());
    EXPECT_EQ(empty.GetData(), nullptr);
    EXPECT_EQ(empty.ReadINT(), 0);

    const unsigned char a[] = {0, 0, 0, 1};
    const unsigned char b[] = {2, 0};
    CDataParse p(a, sizeof(a), true);
    EXPECT_EQ(p.ReadINT(), 1);
    EXPECT_TRUE(p.End());
    // Replaces data, position and byte order together, so 02 00 now reads as 2.
    p.SetData(b, sizeof(b), false);
    EXPECT_EQ(p.GetLength(), 0u);
    EXPECT_EQ(p.ReadINT16(), 2);
    // A null pointer keeps the previous data but still resets position and length.
    p.SetData(nullptr, 1, true);
    EXPECT_EQ(p.GetData(), reinterpret_cast<const char*>(b));
    // The bytes are still those of b, but the length is the new 1, so one read reaches the end.
    EXPECT_EQ(p.ReadINT8(), 2);
    EXPECT_TRUE(p.End());
}

TEST(CDataBuffGrowth, CapacityStepsFollowThePushSize)
{
    struct Case {
        int before;
        int push;
        int capacity;
    };
    // When the content no longer fits, capacity grows by the larger of 512 and the push size: 512
    // + 1 gives 512 + 512 = 1024, and 100 + 600 gives 512 + 600 = 1112. A push that just fits
    // leaves the capacity alone.
    const Case cases[] = {
        {0, 512, 512},     // exactly fills the inline buffer
        {512, 1, 1024},    // the 513th byte adds one 512 step
        {100, 600, 1112},  // a large push grows by its own size
        {0, 0, 512},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " + " << c.push);
        CDataBuff b;
        // Different letters before and after the growth show whether the old content was carried
        // over in its place.
        const std::string fill(static_cast<size_t>(c.before), 'a');
        const std::string more(static_cast<size_t>(c.push), 'b');
        // A count of 0 is accepted and returns true, as the first and last rows need.
        ASSERT_TRUE(b.PushData(fill.data(), c.before));
        ASSERT_TRUE(b.PushData(more.data(), c.push));
        EXPECT_EQ(b.GetMaxLength(), c.capacity);
        ASSERT_EQ(b.GetLength(), c.before + c.push);
        EXPECT_EQ(std::string(b.GetData(), static_cast<size_t>(b.GetLength())),
                  fill + more);
    }
}

TEST(CDataBuffGrowth, RefusesNullAndNegativeCounts)
{
    CDataBuff b;
    b.PushInt(7);
    // A refused push changes neither the content nor the capacity, so the int written before is
    // still the whole content.
    EXPECT_FALSE(b.PushData(nullptr, 4));
    EXPECT_FALSE(b.PushData("abcd", -1));
    EXPECT_FALSE(b.PushData("abcd", -100000));
    EXPECT_EQ(b.GetLength(), 4);
    EXPECT_EQ(b.GetMaxLength(), 512);
}

TEST(CDataBuffGrowth, AppendingItsOwnContentAcrossGrowth)
{
    CDataBuff b;
    std::string chunk(400, 'q');
    // The marked first byte makes a shifted or misplaced copy visible.
    chunk[0] = 'S';
    b.PushData(chunk.data(), 400);
    // 400 + 400 exceeds 512, so this push must grow. The source lies in the old storage, which
    // therefore has to stay readable until the copy is finished.
    ASSERT_TRUE(b.PushData(b.GetData(), 400));  // source is the buffer being replaced
    EXPECT_EQ(std::string(b.GetData(), 800), chunk + chunk);
}

TEST(CDataBuffReset, ReturnsToInlineStorageAndKeepsByteOrder)
{
    CDataBuff b;
    b.SetIsNetByteOrder(false);
    std::vector<char> big(2000, 'x');
    b.PushData(big.data(), 2000);
    // Confirms that the push really left the inline storage; otherwise the reset below would prove
    // nothing.
    ASSERT_GT(b.GetMaxLength(), 512);
    b.ResetData();
    EXPECT_EQ(b.GetLength(), 0);
    EXPECT_EQ(b.GetMaxLength(), 512);
    b.PushShort(0x1234);
    // The little-endian setting made before the reset still applies.
    EXPECT_EQ(Written(b), (Bytes{0x34, 0x12}));
    // The inline storage was zero-filled again.
    EXPECT_EQ(b.GetData()[2], 0);
}

TEST(CDataBuffReset, SetDataMaxLength)
{
    CDataBuff b;
    b.PushString("keep");
    // Asking for the present capacity succeeds and changes nothing.
    EXPECT_TRUE(b.SetDataMaxLength(512));
    EXPECT_EQ(b.GetMaxLength(), 512);
    // Capacity cannot be lowered this way: 100 is refused although the content is just 8 bytes
    // long.
    EXPECT_FALSE(b.SetDataMaxLength(100));
    EXPECT_EQ(b.GetMaxLength(), 512);
    EXPECT_TRUE(b.SetDataMaxLength(5000));
    // The requested size is used exactly and is not rounded to a multiple of 512.
    EXPECT_EQ(b.GetMaxLength(), 5000);
    CDataParse p(b.GetData(), static_cast<unsigned int>(b.GetLength()), true);
    EXPECT_EQ(p.ReadString(), "keep");
    // Bytes beyond the content are zero.
    EXPECT_EQ(b.GetData()[4999], 0);
}

TEST(CEndianConverter64, SwapsOnLittleEndianHost)
{
    Dax::CEndianConverter64 c;
    // The expected values hold on a little-endian host; on a big-endian one this test fails here
    // first.
    EXPECT_FALSE(c.IsBigEndianHost());
    EXPECT_EQ(c.hton64(0x0102030405060708ull), 0x0807060504030201ull);
    // Converting there and back must give the original value.
    EXPECT_EQ(c.ntoh64(c.hton64(0xDEADBEEF00C0FFEEull)), 0xDEADBEEF00C0FFEEull);
}
