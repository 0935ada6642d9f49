// The chat store on chat lines (111101) and private lines (111103) in a running game
// world: what a record keeps, the list limits and the all-channel list, the ignore list,
// the HUD button's message and the speech bubble.

#include "ChatStoreKit.h"
#include "fixtures/WorldStateRecords.h"

namespace chatstore {
namespace {

using loopback::ChatLineSpec;

class ChatLines : public ChatStoreTest {};

std::string LineOf(unsigned int id, const ChatLineSpec& spec)
{
    return id == loopback::kChatLineId ? spec.ChatLine() : spec.PrivateLine();
}

// Both layouts fill the same record; a reader that swaps two fields shows here.
TEST_F(ChatLines, BothLayoutsKeepEveryFieldOfTheLineAndItsLinks)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    for (unsigned int id : {loopback::kChatLineId, loopback::kPrivateLineId}) {
        SCOPED_TRACE(id);
        const ChatLineSpec spec = TwoLinkLine(1);
        Deliver(id, LineOf(id, spec));
        const SChatBaseInfo* r = Newest(1);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->sVipType, 2);
        EXPECT_EQ(r->nChannel, 1);
        EXPECT_EQ(r->ullSenderId, kPlayerId);
        EXPECT_EQ((std::vector<int>{r->nValueA, r->nValueB, r->nPost, r->nValueC, r->nValueD}),
                  (std::vector<int>{1, 2, 3, 4, 5}));
        EXPECT_EQ(r->ullPartnerId, 900u);
        EXPECT_EQ(r->strSenderName, "路人");
        EXPECT_EQ(r->strPartnerName, "侠客");
        EXPECT_EQ(r->sPartnerVipType, 1);
        EXPECT_EQ(r->strContent, spec.content);
        EXPECT_EQ(r->byGM, 1);
        EXPECT_EQ(r->nFlagE, 6);
        EXPECT_EQ(r->nFlagF, 7);
        EXPECT_FALSE(r->bClientMade);
        for (int k = 0; k < 2; ++k) {
            const Dax::SGoodsInfoRes& link = r->links[k];
            EXPECT_EQ(link.nKind, 0);
            EXPECT_EQ(link.nExplain, 1);
            EXPECT_EQ(link.item.ullItemId, 0x0102030405060708ull);
            EXPECT_EQ(link.item.nTempletId, k == 0 ? kSword : kJade);
            EXPECT_EQ((std::vector<int>{link.item.nCount, link.item.nTipValue, link.item.byBound,
                                        link.item.byStrengthen, link.item.byAttrCount, link.item.byFullAppend,
                                        link.item.nExpiry}),
                      (std::vector<int>{3, 77, 1, 5, 2, 1, 123456}));
            EXPECT_EQ(link.item.attrs[1].nType, 12);
            EXPECT_EQ(link.item.attrs[1].nGrade, 3);
            EXPECT_EQ(link.item.attrs[2].nType, 0);
            EXPECT_EQ(link.item.bySpare, 9);
            EXPECT_EQ(link.item.strText, "附");
            EXPECT_EQ(link.gems[0].ullItemId, 0x1122334455667788ull);
            EXPECT_EQ((std::vector<int>{link.gems[0].byte1, link.gems[0].byte2, link.gems[0].nValue,
                                        link.gems[0].byte3, link.gems[0].byte4}),
                      (std::vector<int>{1, 2, -5, 3, 4}));
            EXPECT_EQ(link.gems[1].ullItemId, 0u);
        }
        EXPECT_EQ(r->links[2].item.nTempletId, 0);
    }
}

// With the defaults (20), the 21st record of a channel evicts its oldest; the all-channel
// list holds the newest 20 of every channel, so a busy channel pushes the others out of
// it while they stay in their own lists.
TEST_F(ChatLines, TheLimitEvictsTheOldestOfEachListAndABusyChannelFillsTheAllChannelList)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ChatLineSpec team = TwoLinkLine(3);
    team.links.clear();
    team.content = "team";
    Deliver(loopback::kChatLineId, team.ChatLine());
    ASSERT_NE(Newest(3), nullptr);
    const unsigned short teamSeq = Newest(3)->usSeq;
    std::vector<unsigned short> world;
    for (int i = 0; i < 21; ++i) {
        ChatLineSpec line = team;
        line.channel = 0;
        line.content = "w" + std::to_string(i);
        Deliver(loopback::kChatLineId, line.ChatLine());
        ASSERT_NE(Newest(0), nullptr) << "line " << i;
        world.push_back(Newest(0)->usSeq);
    }
    const Dax::ChatList& worldList = *Store()->GetChatInfoByType(0);
    ASSERT_EQ(worldList.size(), 20u);
    EXPECT_EQ(worldList.front().strContent, "w1");
    EXPECT_EQ(worldList.back().strContent, "w20");
    const Dax::ChatList& all = *Store()->GetChatInfoByType(9);
    ASSERT_EQ(all.size(), 20u);
    EXPECT_EQ(all.front().usSeq, world[1]);
    for (const SChatBaseInfo& r : all)
        EXPECT_NE(r.usSeq, teamSeq);
    ASSERT_EQ(Store()->GetChatInfoByType(3)->size(), 1u);
    EXPECT_EQ(Store()->GetChatInfoByType(3)->front().usSeq, teamSeq);
}

// Who sent it picks 150: none for the hero, false for a public channel, true for the
// private one; channel 7 goes to the all-channel list alone. Every stored line posts 244.
TEST_F(ChatLines, TheSenderAndChannelPickTheButtonsMessageAndTheLists)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    const std::string refresh;
    const struct {
        unsigned int id;
        uint64_t sender;
        int channel;
        std::vector<Posted> posted;
        std::vector<int> lists;  // lists that gained the record
    } cases[] = {
        {loopback::kChatLineId, hudtest::kHeroId, 0, {{244, refresh}}, {0, 9}},
        {loopback::kChatLineId, kPlayerId, 0, {{150, kFalse}, {244, refresh}}, {0, 9}},
        {loopback::kChatLineId, kPlayerId, 2, {{150, kTrue}, {244, refresh}}, {2, 9}},
        {loopback::kPrivateLineId, kPlayerId, 2, {{150, kTrue}, {244, refresh}}, {2, 9}},
        {loopback::kPrivateLineId, hudtest::kHeroId, 2, {{244, refresh}}, {2, 9}},
        {loopback::kChatLineId, kFarPlayer, 7, {{150, kFalse}, {244, refresh}}, {9}},
        {loopback::kChatLineId, kFarPlayer, -1, {{150, kFalse}, {244, refresh}}, {9}},
        {loopback::kChatLineId, kFarPlayer, 5, {{150, kFalse}, {244, refresh}}, {5, 9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " sender " << c.sender << " channel " << c.channel);
        ChatLineSpec spec = TwoLinkLine(c.channel);
        spec.senderId = c.sender;
        const StoreShape before = Shape();
        EXPECT_EQ(DeliverAndDrain(c.id, LineOf(c.id, spec)), c.posted);
        const StoreShape after = Shape();
        const int order[] = {0, 1, 2, 3, 4, 5, 9};
        for (int i = 0; i < 7; ++i) {
            const bool gained = std::find(c.lists.begin(), c.lists.end(), order[i]) != c.lists.end();
            EXPECT_EQ(after.lists[i].size(), before.lists[i].size() + (gained ? 1 : 0)) << "list " << order[i];
            if (gained) {
                ASSERT_FALSE(after.lists[i].empty()) << "list " << order[i];
                EXPECT_EQ(after.lists[i].back(), before.nextId);
            }
        }
    }
}

// Only the ignore list (kind 3) drops a player's lines: nothing stored, posted or spoken.
TEST_F(ChatLines, OnlyTheIgnoreListDropsAPlayersLines)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    for (int kind : {0, 1, 2, 3}) {
        for (unsigned int id : {loopback::kChatLineId, loopback::kPrivateLineId}) {
            SCOPED_TRACE(testing::Message() << "list " << kind << " message " << id);
            Friends()->SetListed(kPlayerId, kind, true);
            Hush(kPlayerId);
            const StoreShape before = Shape();
            const std::vector<Posted> posted = DeliverAndDrain(id, LineOf(id, TwoLinkLine(kind == 3 ? 2 : 0)));
            if (kind == 3) {
                EXPECT_TRUE(posted.empty());
                EXPECT_EQ(Shape(), before);
                EXPECT_EQ(Spoken(kPlayerId), "");
            } else {
                EXPECT_EQ(posted.size(), 2u);
                EXPECT_EQ(Shape().lists[6].size(), before.lists[6].size() + 1);
            }
            Friends()->SetListed(kPlayerId, kind, false);
        }
    }
    // Off the list again, the same line is stored.
    const StoreShape before = Shape();
    DeliverAndDrain(loopback::kPrivateLineId, TwoLinkLine(2).PrivateLine());
    EXPECT_EQ(Shape().lists[2].size(), before.lists[2].size() + 1);
}

// A server line may carry the system's name and the all-ones id: it stays a player's line,
// unmarked, rings the button and can be ignored like any other.
TEST_F(ChatLines, AServerLineNamedLikeTheSystemIsAPlayersLine)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ChatLineSpec spec = TwoLinkLine(0);
    spec.senderId = ~0ull;
    spec.senderName = "系统";
    EXPECT_EQ(DeliverAndDrain(loopback::kChatLineId, spec.ChatLine()),
              (std::vector<Posted>{{150, kFalse}, {244, ""}}));
    ASSERT_NE(Newest(0), nullptr);
    EXPECT_FALSE(Newest(0)->bClientMade);
    EXPECT_EQ(Newest(0)->strSenderName, "系统");

    Friends()->SetListed(~0ull, 3, true);
    const StoreShape before = Shape();
    EXPECT_TRUE(DeliverAndDrain(loopback::kChatLineId, spec.ChatLine()).empty());
    EXPECT_EQ(Shape(), before);
    // The client's own records carry the same id and are never held back by the list.
    const fixtures::Bytes notice = fixtures::TypedNotice(34, "w", {});
    EXPECT_EQ(DeliverAndDrain(109106, std::string(notice.begin(), notice.end())),
              (std::vector<Posted>{{150, kFalse}, {244, ""}}));
    ASSERT_NE(Newest(0), nullptr);
    EXPECT_TRUE(Newest(0)->bClientMade);
    EXPECT_EQ(Newest(0)->strContent, "w");
    Friends()->SetListed(~0ull, 3, false);
}

// A bubble over a player or the hero on the map for channels 0, 1 and 5, with the item
// names in place of the link marks; none for the other channels or a sender not on the map.
TEST_F(ChatLines, PlayersOnTheMapSpeakTheirPublicLinesWithItemNames)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    const struct {
        unsigned int id;
        uint64_t sender;
        int channel;
        bool speaks;
    } cases[] = {
        {loopback::kChatLineId, kPlayerId, 0, true},         {loopback::kChatLineId, kPlayerId, 1, true},
        {loopback::kChatLineId, kPlayerId, 5, true},         {loopback::kChatLineId, kPlayerId, 2, false},
        {loopback::kChatLineId, kPlayerId, 3, false},        {loopback::kChatLineId, kPlayerId, 4, false},
        {loopback::kChatLineId, kPlayerId, 7, false},        {loopback::kChatLineId, hudtest::kHeroId, 1, true},
        {loopback::kPrivateLineId, kPlayerId, 1, true},      {loopback::kPrivateLineId, kPlayerId, 2, false},
        {loopback::kChatLineId, kFarPlayer, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " sender " << c.sender << " channel " << c.channel);
        Hush(kPlayerId);
        Hush(hudtest::kHeroId);
        ChatLineSpec spec = TwoLinkLine(c.channel);
        spec.senderId = c.sender;
        Deliver(c.id, LineOf(c.id, spec));
        const uint64_t onMap = c.sender == kFarPlayer ? kPlayerId : c.sender;
        EXPECT_EQ(Spoken(onMap), c.speaks ? "看宝剑和玉佩" : "");
        Dax::CDeffender* speaker = dynamic_cast<Dax::CDeffender*>(Registry()->GetEntity(onMap));
        ASSERT_NE(speaker, nullptr);
        if (c.speaks) {
            EXPECT_EQ(speaker->GetSpeakTime(), 3000);
        }
        DrainPosted();
    }
}

// The plain text of a content: the k-th mark names link k's item for k up to 9 when the
// link is an item link of a known template; every other mark adds nothing.
TEST_F(ChatLines, PlainTextNamesTheFirstTenItemLinksOnly)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    const std::string mark(1, char(0x0C));
    Dax::SGoodsInfoRes links[10];
    links[0].item.nTempletId = kSword;
    links[1].nKind = 1;
    links[1].item.nTempletId = kJade;
    links[2].item.nTempletId = 99999;  // no such template
    for (int k = 3; k < 10; ++k)
        links[k].item.nTempletId = kJade;
    std::string eleven;
    for (int k = 0; k < 11; ++k)
        eleven += mark;
    std::string tenJade;
    for (int k = 3; k < 10; ++k)
        tenJade += "玉佩";
    const struct {
        std::string content;
        std::string plain;
    } cases[] = {
        {"a" + mark + "b" + mark, "a宝剑b"},
        {"", ""},
        {"no links", "no links"},
        // Link 1 is of another kind, link 2's template is unknown.
        {mark + mark + mark + "x", "宝剑x"},
        {eleven + "end", "宝剑" + tenJade + "end"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plain);
        std::string out = "kept:";
        CChatDateMgr::_ParseNews(c.content, links, out);
        EXPECT_EQ(out, "kept:" + c.plain);
    }
}

// The chat record after the one numbered 0xFFFF is numbered 0.
TEST_F(ChatLines, SequenceNumbersWrapAfter0xFFFF)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    SChatBaseInfo filler;
    filler.nChannel = 4;
    while (CChatDateMgr::PeekNextId() != 0xFFFF)
        Store()->StoreRecord(filler);
    Deliver(loopback::kChatLineId, TwoLinkLine(0).ChatLine());
    Deliver(loopback::kChatLineId, TwoLinkLine(0).ChatLine());
    const Dax::ChatList& world = *Store()->GetChatInfoByType(0);
    ASSERT_GE(world.size(), 2u);
    EXPECT_EQ(std::prev(world.end(), 2)->usSeq, 0xFFFF);
    EXPECT_EQ(world.back().usSeq, 0);
}

// End to end: the server's line reaches the store over the connection before the strip.
TEST_F(ChatLines, ALineFromTheServerIsStoredAndRingsTheButton)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ServerSends(loopback::kPrivateLineId, TwoLinkLine(2).PrivateLine());
    ASSERT_TRUE(UntilHandled(150));
    ASSERT_NE(Newest(2), nullptr);
    EXPECT_EQ(Newest(2)->strSenderName, "路人");
}

}  // namespace
}  // namespace chatstore
