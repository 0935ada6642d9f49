// Item and equipment instance records from the server whose pair count is more than the
// record holds: only whole pairs are taken, the rest of the record is not made up.

#include <gtest/gtest.h>

#include <vector>

#include "Config/CEquipment.h"
#include "Config/CItem.h"
#include "SDK/core/CDataParse.h"
#include "fixtures/ResWriter.h"

namespace {

// bind, level, append, full, lost time, pair count, the pairs written, then tail bytes.
fixtures::Bytes Record(uint16_t statedPairs, int wholePairs, const fixtures::Bytes& tail)
{
    fixtures::ByteWriter w;
    w.U8(1).U8(4).U8(3).U8(0).I32(3600).U16(statedPairs);
    for (int i = 0; i < wholePairs; ++i) w.I32(30 + i).I32(60 + i);
    w.Raw(tail);
    return w.bytes();
}

TEST(InstanceRecord, PairsStopAtTheFirstOneThatIsNotWhole)
{
    fixtures::ByteWriter rest;
    rest.U8(9).String32("p=1");
    struct Case {
        const char* what;
        fixtures::Bytes bytes;
        size_t pairs;
        int extra;
    };
    const Case cases[] = {
        {"count as sent", Record(3, 3, rest.bytes()), 3, 9},
        {"no pairs", Record(0, 0, rest.bytes()), 0, 9},
        {"65535 stated, 3 whole and a short tail", Record(65535, 3, fixtures::Bytes{1, 2, 3}), 3, 1},
        {"65535 stated, nothing after the count", Record(65535, 0, {}), 0, 0},
        {"4 stated, 2 whole, half a pair", Record(4, 2, fixtures::Bytes{0, 0, 0, 7}), 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Dax::CDataParse in(c.bytes.data(), static_cast<unsigned>(c.bytes.size()), true);
        Dax::CEquipment equip;
        ASSERT_TRUE(equip.InitInstance(&in));
        EXPECT_EQ(equip.GetExpandAttrOriginal().size(), c.pairs);
        EXPECT_EQ(equip.GetExpandAttrValue().size(), c.pairs);
        for (size_t i = 0; i < c.pairs; ++i) {
            auto it = equip.GetExpandAttrOriginal().find(int(30 + i));
            ASSERT_NE(it, equip.GetExpandAttrOriginal().end());
            EXPECT_EQ(it->second, int(60 + i));
        }
        EXPECT_EQ(equip.GetExtraValue(), c.extra);
        EXPECT_EQ(equip.GetIntensifyLV(), 4);
        EXPECT_EQ(equip.GetLostTime(), 3600);

        // A plain item reads the same record and stays in step with it.
        Dax::CDataParse again(c.bytes.data(), static_cast<unsigned>(c.bytes.size()), true);
        Dax::CItem item;
        ASSERT_TRUE(item.InitInstance(&again));
        EXPECT_EQ(item.GetParameters(), c.extra == 9 ? "p=1" : "");
        EXPECT_EQ(item.GetIsBind(), 1);
    }
}

} // namespace
