// Texture tables and containers whose stated sizes are not what they hold: the readers
// stop at the end of the data and refuse sizes no page can have.

#include <string>
#include <vector>

#include "AnimFixture.h"
#include "SDK/core/CZlibParse.h"
#include "fixtures/ResWriter.h"

using Dax::CLoadResData;

namespace {

class UntrustedFilesTest : public AnimTest {};

// Big-endian count at the front of the table.
void SetCount(animw::Bytes& table, uint32_t count)
{
    table[0] = uint8_t(count >> 24), table[1] = uint8_t(count >> 16);
    table[2] = uint8_t(count >> 8), table[3] = uint8_t(count);
}

} // namespace

TEST_F(UntrustedFilesTest, TextureTableStopsAtTheEndOfItsData)
{
    const animw::Bytes whole = animw::TextureTable({{"a/", 2}, {"b/", 3}});
    struct Case {
        const char* what;
        animw::Bytes bytes;
        int a, b;  // page counts read afterwards, 0 = not listed
    };
    std::vector<Case> cases;
    cases.push_back({"whole", whole, 2, 3});
    cases.push_back({"last count cut", animw::Bytes(whole.begin(), whole.end() - 1), 2, 0});
    cases.push_back({"last key cut", animw::Bytes(whole.begin(), whole.end() - 3), 2, 0});
    cases.push_back({"last length cut", animw::Bytes(whole.begin(), whole.begin() + 4 + 8 + 2), 2, 0});
    animw::Bytes huge = whole;
    SetCount(huge, 0x7FFFFFFFu);
    huge.push_back(0x01);  // one byte that is no entry
    cases.push_back({"count of 2^31 - 1, one byte left over", huge, 2, 3});
    animw::Bytes bare = animw::TextureTable({});
    SetCount(bare, 0x80000000u);  // negative as read
    cases.push_back({"negative count", bare, 0, 0});
    SetCount(bare, 0x7FFFFFFFu);
    bare.push_back(0x00);
    cases.push_back({"count of 2^31 - 1 and nothing else", bare, 0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(animw::WriteFile(asset("res/d_texture9.res"), c.bytes));
        m_loader->InitWithVersion("9");
        std::string a = "a/", b = "b/", none;
        EXPECT_EQ(m_loader->GetFileNumForKey(a), c.a);
        EXPECT_EQ(m_loader->HasResourceForKey(a), c.a != 0);
        EXPECT_EQ(m_loader->GetFileNumForKey(b), c.b);
        EXPECT_EQ(m_loader->HasResourceForKey(b), c.b != 0);
        EXPECT_FALSE(m_loader->HasResourceForKey(none));
    }
}

TEST_F(UntrustedFilesTest, ContainerRefusesPagesBeyondTheInflateLimit)
{
    const unsigned long limit = CZlibParse::DEFAULT_OUTPUT_LIMIT;
    struct Case {
        const char* what;
        size_t inflated;
        bool read;
    };
    const Case cases[] = {
        {"small page", 4096, true},
        {"one byte over the limit", limit + 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A real stream of that length: the header does not lie, the page is just too big.
        // (The fastest level keeps the 64 MiB page cheap to make.)
        fixtures::ByteWriter page;
        page.Raw("CCZ!", 4).U16(0).U16(2).U32(0).U32(uint32_t(c.inflated));
        page.Raw(fixtures::ZlibCompress(animw::Bytes(c.inflated, 0x5A), 1));
        ASSERT_TRUE(animw::WriteFile(asset("ccz/big.pvr.ccz"), page.bytes()));
        unsigned char* out = reinterpret_cast<unsigned char*>(1);
        const int size = CLoadResData::_InflateCCZFile("ccz/big.pvr.ccz", &out);
        EXPECT_EQ(size, c.read ? int(c.inflated) : 0);
        EXPECT_EQ(out != nullptr, c.read);
        CLoadResData::GarbageHandle(out);
    }
}
