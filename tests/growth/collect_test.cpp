// The album's data against the loopback server: the collection table, the progress of
// 153101 with its totals, and the hand-in requests of message 111.

#include "Engine/Alert.h"
#include "GrowthKit.h"
#include "Logic/EquipLogic/CollectLogic.h"
#include "fixtures/CollectTables.h"

namespace growthtest {
namespace {

using loopback::CollectItem;
using loopback::CollectProgress;

// The fixture writes a two-collection table and three bonus rows, then enters the world. The tests
// therefore start with a loaded album and no progress apart from what their own messages bring.
class Collect : public GrowthTest {
protected:
    void ExtraAssets() override
    {
        fixtures::CollectRow lute;
        lute.id = 1;
        lute.pageType = 1;
        lute.name = "琵琶";
        lute.fragments = {{18000, 1, "弦"}, {18001, 1, "柄"}, {18002, 1, "身"}, {18003, 1, "轴"}};
        lute.buffId = 7;
        // The mirror starts as a copy and so keeps the lute's name and bonus 7; only its id, page
        // and fragments differ.
        fixtures::CollectRow mirror = lute;
        mirror.id = 18;
        mirror.pageType = 5;
        mirror.fragments = {{18068, 2, "镜面"}};
        ASSERT_TRUE(fixtures::WriteCollectTable(m_assets, {lute, mirror}));
        fixtures::CollectBuff seven;
        seven.id = "7";
        seven.attack = 11;
        seven.mp = 16;
        fixtures::CollectBuff broken;
        broken.id = "8";
        broken.omit = "doge";
        // Row 9 is complete and stands behind the broken row 8, so its absence after loading shows
        // that the load stops at row 8 instead of skipping it.
        fixtures::CollectBuff after;
        after.id = "9";
        ASSERT_TRUE(fixtures::WriteCollectBuffs(m_assets, {seven, broken, after}));
    }
    void SetUp() override
    {
        GrowthTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        ASSERT_NE(Album(), nullptr);
    }
    static Dax::CCollectLogic* Album() { return Dax::CCollectLogic::GetInstance(); }
    // Builds the album's internal hand-in message: the item as an int, the count as one byte. A
    // count of 255 travels as the byte 0xFF, which a reader using signed chars would take for -1.
    std::string Hand(int item, int count)
    {
        Dax::CDataBuff b;
        b.PushInt(item);
        b.PushChar(static_cast<char>(count));
        return Bytes(b);
    }
};

TEST_F(Collect, TheTableAndTheFragmentLookups)
{
    const Dax::SLocalCollectType* lute = Album()->GetTCollectData(1);
    ASSERT_NE(lute, nullptr);
    EXPECT_EQ(lute->strName, "琵琶");
    EXPECT_EQ(lute->fragments.size(), 5u) << "four fragments and the empty groups under 0";
    int page = -7;
    EXPECT_EQ(Album()->GetFragData(18068, page).strText, "镜面");
    // The table gives the mirror page 5 and the lookup answers 4: pages count from one in the
    // table and from zero in the logic.
    EXPECT_EQ(page, 4);
    page = -7;
    EXPECT_EQ(Album()->GetFragData(18100, page).nItemId, 0);
    EXPECT_EQ(page, -7) << "an item no collection lists leaves the page alone";

    // The bonuses load up to the first that lacks a value.
    ASSERT_NE(Album()->GetBuffInfo(7), nullptr);
    EXPECT_EQ(Album()->GetBuffInfo(7)->nAttack, 11);
    EXPECT_EQ(Album()->GetBuffInfo(7)->nMp, 16);
    EXPECT_EQ(Album()->GetBuffInfo(8), nullptr);
    EXPECT_EQ(Album()->GetBuffInfo(9), nullptr);
    EXPECT_FALSE(Album()->InitTBuffInfo());
}

// A second album names its source in the assertion box and takes over.
TEST_F(Collect, ASecondAlbumReportsItsSource)
{
    Dax::CCollectLogic* first = Album();
    // Emptying the history first makes the single box counted below the one raised by the second
    // constructor.
    engine::Alert::clearHistory();
    Dax::CCollectLogic* second = new Dax::CCollectLogic();
    EXPECT_EQ(Album(), second);
    std::vector<std::string> boxes;
    for (const auto& box : engine::Alert::history())
        if (box.title == "Assert error")
            boxes.push_back(box.text);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind("Logic/EquipLogic/CollectLogic function:CCollectLogic line:", 0), 0u) << boxes[0];
    // The older album goes after the newer one has taken over, so its destructor must not clear an
    // instance pointer that no longer refers to it.
    delete first;
    EXPECT_EQ(Album(), second);
}

TEST_F(Collect, ProgressKeepsItsTotalsInSixtyFourBits)
{
    // The submitted counts add up to 8589934593, which a 32-bit sum would wrap to 1. The required
    // counts are signed: -1 + 5 + 3 = 7.
    ServerSends(MsgId::kCollectProgress,
                loopback::CollectProgressPayload({{1, {{18000, 0xFFFFFFFFu, -1}, {18001, 0xFFFFFFFFu, 5}, {18002, 3, 3}}}}));
    const Dax::SSeverCollectType* lute = Album()->GetSCollectData(1);
    ASSERT_NE(lute, nullptr);
    EXPECT_EQ(lute->llSubmitted, 2LL * 0xFFFFFFFFLL + 3);
    EXPECT_EQ(lute->llRequired, 7);
    // Only 18002, with 3 of 3, matches its requirement. Compared as 32-bit values, 18000's
    // 0xFFFFFFFF would also equal its -1.
    EXPECT_EQ(lute->nComplete, 1) << "a huge submitted count is not -1";
    EXPECT_EQ(Album()->GetSItemtData(18001).nCollected, 0xFFFFFFFFu);

    // The rows run in order on one album, so each expected total is the state after all messages
    // up to that row. The fourth row sets the lute to 4 + 2 = 6, and the fifth, naming only
    // collection 18, must leave that 6 standing.
    struct Case {
        const char* what;
        std::string payload;
        long long luteSubmitted;
        bool mirror;
    } cases[] = {
        {"zero records change nothing", loopback::CollectProgressPayload({}), 2LL * 0xFFFFFFFFLL + 3, false},
        {"a cut message is dropped",
         loopback::CollectProgressPayload({{1, {{18000, 1, 1}}}, {18, {{18068, 1, 2}}}}).substr(0, 30),
         2LL * 0xFFFFFFFFLL + 3, false},
        {"a fragment count beyond the bytes is dropped",
         loopback::CollectProgressPayload({{1, {{18000, 1, 1}}, 40}}), 2LL * 0xFFFFFFFFLL + 3, false},
        {"a collection named twice keeps the second",
         loopback::CollectProgressPayload({{1, {{18000, 1, 1}}}, {1, {{18000, 4, 4}, {18000, 2, 4}}}}), 6, false},
        {"collections not named stay", loopback::CollectProgressPayload({{18, {{18068, 1, 2}}}}), 6, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ServerSends(MsgId::kCollectProgress, c.payload);
        ASSERT_NE(Album()->GetSCollectData(1), nullptr);
        EXPECT_EQ(Album()->GetSCollectData(1)->llSubmitted, c.luteSubmitted);
        EXPECT_EQ(Album()->GetSCollectData(18) != nullptr, c.mirror);
    }
    // The repeated item keeps its last entry while both count in the totals.
    EXPECT_EQ(Album()->GetSItemtData(18000).nCollected, 2u);
}

TEST_F(Collect, HandingInAFragmentSendsItsCount)
{
    struct Case {
        const char* what;
        int item, count;
        bool sent;
    } cases[] = {
        {"a count of 0", 18000, 0, false},
        {"an item outside the fragments", 17999, 3, false},
        {"a fragment no collection lists", 18100, 3, false},
        {"the whole byte", 18000, 255, true},
        {"another page's fragment", 18068, 1, true},
    };
    // A running total: the frames of earlier rows stay in the list, so a refused row must leave
    // its size unchanged, and the newest frame is the one to read.
    size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Post(MsgId::kCollectAlbum, Hand(c.item, c.count));
        Frames(2);
        if (c.sent)
            ++sent;
        std::vector<loopback::ReceivedFrame> got = AtServer(MsgId::kCollectSubmitItem, sent);
        ASSERT_EQ(got.size(), sent);
        if (c.sent) {
            Dax::CDataParse in(got.back().payload.data(), static_cast<unsigned>(got.back().payload.size()));
            EXPECT_EQ(in.ReadINT(), c.item);
            // The count arrived in one byte and leaves as a full int, so 255 must come out as 255
            // and not as -1.
            EXPECT_EQ(in.ReadINT(), c.count);
            EXPECT_TRUE(in.End());
        }
    }
    // Page 4 counts from zero here and is sent as 5, the number the table uses.
    Album()->MsgReqSubmitFragByType(4);
    std::vector<loopback::ReceivedFrame> page = AtServer(MsgId::kCollectSubmitPage, 1);
    ASSERT_EQ(page.size(), 1u);
    EXPECT_EQ(page[0].payload, IntsPayload({5}));
}

}  // namespace
}  // namespace growthtest
