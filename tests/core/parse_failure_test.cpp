/*
 * Checks how CDataParse reports reads that run out of data, through a flag that Failed() returns.
 * A table pairs each typed write of CDataBuff with the matching read, and one test cuts every such
 * field at each possible length in both byte orders. The other tests cover a message read exactly
 * to its end, how long the flag stays raised, and readers with no data or a position beyond it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"

using Dax::CDataBuff;
using Dax::CDataParse;

namespace {

// One typed read: how the writer lays the field down and how the reader takes it back.
struct FieldCase {
    const char* name;
    std::function<void(CDataBuff&)> write;
    std::function<void(CDataParse&)> read;
};

// Built from pointer and length, since the fields hold zero bytes that would end a C string early.
std::string Bytes(const CDataBuff& b) { return std::string(b.GetData(), size_t(b.GetLength())); }

const std::vector<FieldCase>& Fields()
{
    // Built on the first call and kept, so the returned reference stays valid for the whole run.
    static const std::vector<FieldCase> cases = {
        {"ReadINT", [](CDataBuff& b) { b.PushInt(-7); }, [](CDataParse& p) { p.ReadINT(); }},
        {"ReadUINT", [](CDataBuff& b) { b.PushInt(7); }, [](CDataParse& p) { p.ReadUINT(); }},
        {"ReadINT16", [](CDataBuff& b) { b.PushShort(-2); }, [](CDataParse& p) { p.ReadINT16(); }},
        {"ReadUINT16", [](CDataBuff& b) { b.PushShort(2); }, [](CDataParse& p) { p.ReadUINT16(); }},
        {"ReadINT8", [](CDataBuff& b) { b.PushChar(9); }, [](CDataParse& p) { p.ReadINT8(); }},
        {"ReadUINT8", [](CDataBuff& b) { b.PushChar(9); }, [](CDataParse& p) { p.ReadUINT8(); }},
        {"ReadBOOL", [](CDataBuff& b) { b.PushBool(true); }, [](CDataParse& p) { p.ReadBOOL(); }},
        {"ReadINT_64", [](CDataBuff& b) { b.PushUInt64(0x0102030405060708ull); },
         [](CDataParse& p) { p.ReadINT_64(); }},
        {"ReadFLOAT", [](CDataBuff& b) { b.PushFloat(1.5f); }, [](CDataParse& p) { p.ReadFLOAT(); }},
        {"ReadString", [](CDataBuff& b) { b.PushString("名字"); }, [](CDataParse& p) { p.ReadString(); }},
        {"ReadString pointer", [](CDataBuff& b) { b.PushString("abc"); },
         [](CDataParse& p) {
             char* text = nullptr;
             int n = 0;
             p.ReadString(text, n);
         }},
        {"ReadStringByUint16",
         [](CDataBuff& b) {
             // The length is written by hand as a 16-bit field, followed by the three characters,
             // which makes a five-byte field.
             b.PushShort(3);
             b.PushData("xyz", 3);
         },
         [](CDataParse& p) { p.ReadStringByUint16(); }},
    };
    return cases;
}

}  // namespace

// Every typed read cut short at each length raises the flag; the whole field does not.
TEST(CDataParseFailed, EveryReadCutShortRaisesTheFlag)
{
    for (const FieldCase& c : Fields()) {
        for (bool big : {true, false}) {
            CDataBuff b;
            b.SetIsNetByteOrder(big);
            c.write(b);
            const std::string whole = Bytes(b);
            // The last pass, with the cut equal to the size, is the uncut field. For a four-byte
            // integer, cuts 0 to 3 must fail and cut 4 must not.
            for (size_t cut = 0; cut <= whole.size(); ++cut) {
                SCOPED_TRACE(std::string(c.name) + (big ? " be" : " le") + " cut at " + std::to_string(cut));
                // Declared before the parser, so the bytes outlive it.
                const std::string data = whole.substr(0, cut);
                CDataParse p(data.data(), unsigned(data.size()), big);
                EXPECT_FALSE(p.Failed());
                c.read(p);
                EXPECT_EQ(p.Failed(), cut < whole.size());
            }
        }
    }
}

TEST(CDataParseFailed, ReadsThatFitExactlyLeaveItClear)
{
    CDataBuff b;
    b.PushInt(1);
    b.PushShort(2);
    b.PushChar(3);
    b.PushBool(false);
    b.PushUInt64(4);
    b.PushFloat(5.0f);
    b.PushString("");
    b.PushString("six");
    b.PushShort(0);  // an empty 16-bit string
    // Neither side names a byte order here, so the defaults of writer and reader have to agree.
    CDataParse p(b.GetData(), unsigned(b.GetLength()));
    EXPECT_EQ(p.ReadINT(), 1);
    EXPECT_EQ(p.ReadINT16(), 2);
    EXPECT_EQ(p.ReadINT8(), 3);
    EXPECT_FALSE(p.ReadBOOL());
    EXPECT_EQ(p.ReadINT_64(), 4u);
    EXPECT_EQ(p.ReadFLOAT(), 5.0f);
    EXPECT_EQ(p.ReadString(), "");
    EXPECT_EQ(p.ReadString(), "six");
    EXPECT_EQ(p.ReadStringByUint16(), "");
    EXPECT_TRUE(p.End());
    EXPECT_FALSE(p.Failed());
}

TEST(CDataParseFailed, StaysRaisedUntilSetData)
{
    const unsigned char data[] = {0, 0, 0, 5, 0xAB};
    CDataParse p(data, sizeof(data));
    EXPECT_EQ(p.ReadINT(), 5);
    // A read that does not fit returns 0 and leaves the position alone, which is why the 0xAB byte
    // can still be read next.
    EXPECT_EQ(p.ReadINT16(), 0);  // one byte left
    EXPECT_TRUE(p.Failed());
    // Later reads that fit, or moving the position, do not clear it.
    EXPECT_EQ(p.ReadINT8(), 0xAB);
    EXPECT_TRUE(p.Failed());
    p.SetCurReadPos(0);
    EXPECT_EQ(p.ReadINT(), 5);
    EXPECT_TRUE(p.Failed());

    p.SetData(data, sizeof(data));
    EXPECT_FALSE(p.Failed());
    EXPECT_EQ(p.ReadINT(), 5);
    EXPECT_FALSE(p.Failed());

    // A null pointer keeps the data and still starts a fresh message.
    EXPECT_EQ(p.ReadINT(), 0);
    // The previous four-byte read started at position 4 of 5, so only one byte was left for it.
    ASSERT_TRUE(p.Failed());
    p.SetData(nullptr, 1);
    EXPECT_FALSE(p.Failed());
    // This 0 is the first data byte, not a failure value: the position went back to the start. Had
    // it stayed at 4, the read would give 0xAB.
    EXPECT_EQ(p.ReadINT8(), 0);
    EXPECT_FALSE(p.Failed());
}

TEST(CDataParseFailed, ReaderWithoutDataOrPastItsEndFails)
{
    CDataParse none;
    EXPECT_FALSE(none.Failed());
    EXPECT_EQ(none.ReadString(), "");
    EXPECT_TRUE(none.Failed());

    const unsigned char data[] = {1, 2};
    CDataParse p(data, sizeof(data));
    // The setter takes a position beyond the two bytes; the failure shows at the next read.
    p.SetCurReadPos(5);
    EXPECT_EQ(p.ReadINT8(), 0);
    EXPECT_TRUE(p.Failed());

    // A string whose stated length overruns the data fails after its length field.
    const unsigned char overrun[] = {0, 0, 0, 10, 'a'};
    CDataParse s(overrun, sizeof(overrun));
    EXPECT_EQ(s.ReadString(), "");
    // Of the five bytes only the four of the length field count as read. The text, stated as 10
    // bytes with 1 present, is not consumed.
    EXPECT_EQ(s.GetLength(), 4u);
    EXPECT_TRUE(s.Failed());
}
