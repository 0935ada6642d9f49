// The stall market's model and wire: the stall list, whole stalls, the log and the stall
// name read whole or not at all, the wait for a player's stall, and the requests.
#include <string>
#include <vector>

#include "Config/CItem.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "StallKit.h"

namespace stalltest {
namespace {

using Dax::CStallLogic;

// Keeps the first `at` bytes. `at` must not exceed the size; the loops stop one short of it, so a
// complete message is not among the cuts.
fixtures::Bytes Cut(const fixtures::Bytes& whole, size_t at) { return fixtures::Bytes(whole.begin(), whole.begin() + at); }

TEST_F(StallModel, AStallListIsTakenWholeAndAnyCutOrLyingOneKeepsTheOldList)
{
    fixtures::StallListMsg first;
    first.start = 0;
    first.end = 6;
    first.total = 2;
    first.entries = {Entry(11, "甲"), Entry(12, "乙")};
    Feed(MsgId::kStallList, first.Encode());
    const Dax::SStallsBriefList* list = m_stall->GetStallsList();
    ASSERT_EQ(list->vecEntries.size(), 2u);
    EXPECT_EQ(list->sTotal, 2);
    EXPECT_EQ(list->vecEntries[1]->ullSellerId, 12u);
    EXPECT_EQ(list->vecEntries[1]->strStallName, "乙的摊");
    EXPECT_EQ(list->vecEntries[1]->usSellerLevel, 40);
    EXPECT_EQ(list->vecEntries[1]->ucGoodsCount, 3);

    // The second list differs from the first in both start and number of entries, so a message
    // taken over only in part shows in one of the two checks.
    fixtures::StallListMsg second = first;
    second.start = 6;
    second.entries = {Entry(21, "丙")};
    const fixtures::Bytes whole = second.Encode();
    for (size_t at = 0; at < whole.size(); ++at) {
        // Odd cuts go out as sorted lists and even ones as searched lists, so one loop covers the
        // reading of both ids.
        Feed(at % 2 ? MsgId::kStallListSorted : MsgId::kStallListSearched, Cut(whole, at));
        // The list is fetched anew on each pass, so the check does not depend on the record
        // staying at one address.
        ASSERT_EQ(m_stall->GetStallsList()->vecEntries.size(), 2u) << "cut at " << at;
        ASSERT_EQ(m_stall->GetStallsList()->nStart, 0) << "cut at " << at;
    }
    fixtures::StallListMsg lying = second;
    // The header promises four entries and the bytes hold one. The reader must give up at the
    // second and also drop the first, which it could read.
    lying.count = 4;
    Feed(MsgId::kStallList, lying.Encode());
    EXPECT_EQ(m_stall->GetStallsList()->vecEntries.size(), 2u) << "a count past the entries";
    // The same bytes that were refused when cut are accepted whole, which shows that the cut was
    // the reason.
    Feed(MsgId::kStallList, whole);
    ASSERT_EQ(m_stall->GetStallsList()->vecEntries.size(), 1u);
    EXPECT_EQ(m_stall->GetStallsList()->nStart, 6);
}

TEST_F(StallModel, AnUnnamedStallTakesTheSellersNameAndItsText)
{
    fixtures::StallListMsg list;
    fixtures::StallEntry unnamed = Entry(11, "甲");
    unnamed.stallName.clear();
    list.entries = {unnamed};
    Feed(MsgId::kStallList, list.Encode());
    ASSERT_EQ(m_stall->GetStallsList()->vecEntries.size(), 1u);
    // rfind from position 0 can match only at the very start, so this tests for a prefix. The text
    // after the seller's name comes from the client's own strings and is left open.
    EXPECT_EQ(m_stall->GetStallsList()->vecEntries[0]->strStallName.rfind("甲", 0), 0u);
    fixtures::WholeStallMsg stall;
    stall.sellerId = 11;
    stall.sellerName = "甲";
    stall.stallName.clear();
    Feed(MsgId::kStallWhole, stall.Encode());
    EXPECT_EQ(m_stall->GetStallsInfo(1)->strStallName.rfind("甲", 0), 0u);
}

TEST_F(StallModel, AWholeStallGoesToTheHerosOrTheViewedRecordAndACutOneChangesNeither)
{
    fixtures::WholeStallMsg other;
    other.sellerId = 11;
    other.sellerName = "甲";
    // The item the client cannot build stands in the middle on purpose. If the reader did not step
    // over all of its bytes, the third offer's prices 7 and 8 would come out wrong.
    other.goods = {Goods(501, 100, 0), Goods(502, 0, 5, kStrangeItem), Goods(503, 7, 8)};
    Feed(MsgId::kStallWhole, other.Encode());
    const Dax::SStallsInfo* viewed = m_stall->GetStallsInfo(1);
    ASSERT_EQ(viewed->vecGoods.size(), 3u);
    EXPECT_EQ(viewed->ullSellerId, 11u);
    ASSERT_NE(viewed->vecGoods[0]->pItem, nullptr);
    EXPECT_EQ(viewed->vecGoods[0]->pItem->GetItemInstanceID(), 501u);
    EXPECT_EQ(viewed->vecGoods[1]->pItem, nullptr) << "an item the client cannot build stays an empty offer";
    ASSERT_NE(viewed->vecGoods[2]->pItem, nullptr) << "the entry after an unknown item is read from its place";
    EXPECT_EQ(viewed->vecGoods[2]->nCopperPrice, 7);
    EXPECT_EQ(viewed->vecGoods[2]->nGoldPrice, 8);
    // Three offers are held but only two have an item, and the count takes just those.
    EXPECT_EQ(CStallLogic::GetGoodsNum(viewed), 2);
    EXPECT_TRUE(m_stall->GetStallsInfo(0)->vecGoods.empty()) << "another player's stall is not the hero's";

    fixtures::WholeStallMsg own;
    own.sellerId = kHero;
    own.sellerName = "hero";
    own.goods = {Goods(601, 10, 0)};
    // The seller's id decides which record is filled, not the message id: record 0 is the hero's
    // and record 1 the stall being viewed.
    Feed(MsgId::kStallWhole5, own.Encode());
    ASSERT_EQ(m_stall->GetStallsInfo(0)->vecGoods.size(), 1u);
    EXPECT_EQ(m_stall->GetStallsInfo(1)->vecGoods.size(), 3u);
    // Index 2 stands for whichever record the current tab shows, here the viewed one. Past it
    // there is no record, and the answer is null.
    EXPECT_EQ(m_stall->GetStallsInfo(2), m_stall->GetStallsInfo(1)) << "outside the own-stall tab";
    EXPECT_EQ(m_stall->GetStallsInfo(3), nullptr);

    // The next stall has one offer against the three held, so taking over any of it would change
    // the size that is checked.
    fixtures::WholeStallMsg next = other;
    next.goods = {Goods(504, 1, 1)};
    const fixtures::Bytes whole = next.Encode();
    for (size_t at = 0; at < whole.size(); ++at) {
        Feed(MsgId::kStallWhole4, Cut(whole, at));
        ASSERT_EQ(m_stall->GetStallsInfo(1)->vecGoods.size(), 3u) << "cut at " << at;
    }
    fixtures::WholeStallMsg lying = other;
    lying.count = 9;
    Feed(MsgId::kStallWhole6, lying.Encode());
    EXPECT_EQ(m_stall->GetStallsInfo(1)->vecGoods.size(), 3u);
    fixtures::WholeStallMsg pairs = next;
    // The attribute count inside an item is a second length the reader has to check, apart from
    // the number of goods.
    pairs.goods[0].item.attributeCount = 30;  // pairs the record does not hold
    Feed(MsgId::kStallWhole7, pairs.Encode());
    EXPECT_EQ(m_stall->GetStallsInfo(1)->vecGoods.size(), 3u);
    fixtures::WholeStallMsg empty = other;
    empty.goods.clear();
    // A negative count must not be taken for a huge unsigned one. The message is accepted and
    // clears the goods, unlike the cut ones, which leave them.
    empty.count = -3;
    Feed(MsgId::kStallWhole, empty.Encode());
    EXPECT_TRUE(m_stall->GetStallsInfo(1)->vecGoods.empty()) << "a count of zero or less is a stall without goods";
}

TEST_F(StallModel, TheLogIsTakenWholeOrNotAtAll)
{
    fixtures::StallLogMsg log;
    for (int i = 0; i < 50; ++i) {
        fixtures::StallLogEntry e;
        e.time = 1700000000 + i;
        e.kind = static_cast<int8_t>(i % 2);
        e.otherName = "买家" + std::to_string(i);
        e.copper = i * 10;
        // Items 0, 5, 10 and so on are ones the client cannot build. Their log entries still
        // count, which is why all 50 are expected, with no item in entry 0 and one in entry 1.
        e.item = Item(700 + i, i % 5 ? kKnownItem : kStrangeItem);
        log.entries.push_back(e);
    }
    Feed(MsgId::kStallLog, log.Encode());
    const Dax::SStallsLogInfo* got = m_stall->GetStallLogList();
    ASSERT_EQ(got->vecLogs.size(), 50u);
    EXPECT_EQ(got->vecLogs[49]->strOtherName, "买家49");
    EXPECT_EQ(got->vecLogs[49]->nCopper, 490);
    EXPECT_EQ(got->vecLogs[0]->pItem, nullptr);
    EXPECT_NE(got->vecLogs[1]->pItem, nullptr);
    // A log of one entry against the 50 held makes a wrongly accepted cut plain to see.
    fixtures::StallLogMsg shorter;
    shorter.entries = {log.entries[3]};
    const fixtures::Bytes whole = shorter.Encode();
    for (size_t at = 0; at < whole.size(); ++at) {
        Feed(MsgId::kStallLog, Cut(whole, at));
        ASSERT_EQ(m_stall->GetStallLogList()->vecLogs.size(), 50u) << "cut at " << at;
    }
    Feed(MsgId::kStallLog, whole);
    EXPECT_EQ(m_stall->GetStallLogList()->vecLogs.size(), 1u);
}

TEST_F(StallModel, TheStallNameChangesUnlessRefused)
{
    // The rows build on one another: each name is what the hero's stall is called after that
    // message and all those before it, so their order matters.
    struct Row {
        const char* what;
        unsigned int id;
        fixtures::Bytes payload;
        std::string name;
    };
    // The last argument of the plain name message is its result: 0 takes the name, even an empty
    // one, and 1 keeps the old. The message for a player carries 2 and still changes the name, so
    // that number is not a refusal. The last row holds only the first six bytes and must change
    // nothing.
    const std::vector<Row> rows = {
        {"accepted", MsgId::kStallName, fixtures::StallNameMsg("新摊", 0), "新摊"},
        {"refused", MsgId::kStallName, fixtures::StallNameMsg("坏名", 1), "新摊"},
        {"accepted empty", MsgId::kStallName, fixtures::StallNameMsg("", 0), ""},
        {"for a player", MsgId::kStallNameFor, fixtures::StallNameForMsg(11, "再改", 2), "再改"},
        {"cut", MsgId::kStallName, Cut(fixtures::StallNameMsg("断了", 0), 6), "再改"},
    };
    for (const Row& row : rows) {
        Feed(row.id, row.payload);
        EXPECT_EQ(m_stall->GetStallsInfo(0)->strStallName, row.name) << row.what;
    }
}

TEST_F(StallModel, AnotherPlayersStallIsAskedForAndAListOrItsNameEndsTheWait)
{
    // The body of 10032 is the player's id in eight bytes and then his name. The request passes on
    // only the id.
    Dax::CDataBuff view;
    view.PushUInt64(11);
    view.PushString("甲");
    m_stall->MessageProc(MsgId::kStallView, view.GetData(), static_cast<unsigned int>(view.GetLength()));
    ASSERT_EQ(SentIds(), std::vector<unsigned int>({MsgId::kStallByPlayer}));
    EXPECT_EQ(m_sent[0].payload, std::vector<unsigned char>({0, 0, 0, 0, 0, 0, 0, 11}));
    EXPECT_EQ(m_stall->GetWaitStall(), 1);
    EXPECT_EQ(m_stall->GetWaitPlayerId(), 11u);
    // The wait belongs to one player: the name message for 12 must leave it alone, and the one for
    // 11 ends it.
    Feed(MsgId::kStallNameFor, fixtures::StallNameForMsg(12, "x", 1));
    EXPECT_EQ(m_stall->GetWaitStall(), 1) << "another player's name";
    Feed(MsgId::kStallNameFor, fixtures::StallNameForMsg(11, "x", 1));
    EXPECT_EQ(m_stall->GetWaitStall(), 0);

    // The first wait is over, so the same message starts a second one, to be ended by a list this
    // time. That list is empty, which shows that its arrival counts and not its contents.
    m_stall->MessageProc(MsgId::kStallView, view.GetData(), static_cast<unsigned int>(view.GetLength()));
    fixtures::StallListMsg list;
    Feed(MsgId::kStallList, list.Encode());
    EXPECT_EQ(m_stall->GetWaitStall(), 0) << "a stall list ends the wait";
    m_sent.clear();
    // Seven bytes cannot hold the eight-byte id. The earlier requests are cleared first, so
    // anything found in m_sent would come from this message.
    m_stall->MessageProc(MsgId::kStallView, view.GetData(), 7);
    EXPECT_TRUE(m_sent.empty()) << "a short 10032 is dropped";
}

TEST_F(StallModel, TheRequestsCarryTheirFieldsInOrder)
{
    // The arguments differ from field to field where they can, so two fields sent in the wrong
    // order change the bytes compared below.
    CStallLogic::ReqStallsOpenUp(0, 6);
    CStallLogic::ReqStallsSort(2, 12, 18);
    CStallLogic::ReqStallsSearch("", "甲", 0);
    CStallLogic::ReqStallsBuy(11, 100, 0, ~0ull);
    CStallLogic::ReqStallsProductWasAdded(~0ull, 100, 0, 5, 3);
    CStallLogic::ReqStallsOffShelf(501, 2);
    CStallLogic::ReqStallsNameChange("摊");
    CStallLogic::ReqStallsLog();
    ASSERT_EQ(SentIds(), std::vector<unsigned int>({123201, 123203, 123208, 123204, 123205, 123207, 123211, 123209}));
    EXPECT_EQ(m_sent[0].payload, std::vector<unsigned char>({0, 0, 0, 0, 0, 0, 0, 6}));
    // The sort kind takes a single byte, so the two positions follow unaligned and the message has
    // nine bytes.
    EXPECT_EQ(m_sent[1].payload, std::vector<unsigned char>({2, 0, 0, 0, 12, 0, 0, 0, 18}));
    // Twelve bytes: a length of 0, a length of 3 with the three UTF-8 bytes of the name, and the
    // kind. The empty item name keeps its length field, without which the seller would be read as
    // the item.
    EXPECT_EQ(m_sent[2].payload, std::vector<unsigned char>({0, 0, 0, 0, 0, 0, 0, 3, 0xe7, 0x94, 0xb2, 0}))
        << "a seller-only search sends an empty item name";
    // Seller, copper price, gold price and goods key. The all-ones key must fill all eight bytes;
    // passed through a 32-bit type it would lose half of them.
    const std::vector<unsigned char> buy = {0, 0, 0, 0, 0, 0, 0, 11, 0, 0, 0, 100, 0, 0, 0, 0,
                                            0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff};
    EXPECT_EQ(m_sent[3].payload, buy);
    // The key leads here, followed by copper, gold, the number offered and the number of goods
    // already up.
    const std::vector<unsigned char> put = {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0, 0, 0, 100, 0, 0, 0, 0,
                                            0,    0,    0,    5,    0,    0,    0,    3};
    EXPECT_EQ(m_sent[4].payload, put);
    // The log request consists of its id alone.
    EXPECT_TRUE(m_sent[7].payload.empty());
}

}  // namespace
}  // namespace stalltest
