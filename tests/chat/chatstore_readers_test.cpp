// The store's readers of the server's chat messages stop at the end of the payload: a
// message cut at any length, or whose counts run past its end, leaves the lists as they
// were and posts nothing. Counts of 0 or below read no entries, counts above ten keep ten
// and read past the rest so that the later fields come from their place.

#include "ChatStoreKit.h"

namespace chatstore {
namespace {

using loopback::ChatLineSpec;

class ChatReaders : public ChatStoreTest {};

// Every proper prefix of each message, through the game world's routing (store, hub,
// strip), changes nothing and posts nothing; the whole message is stored.
TEST_F(ChatReaders, AMessageCutAtEveryLengthLeavesTheStoreAndTheQueueUnchanged)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    const struct {
        unsigned int id;
        std::string whole;
    } messages[] = {
        {loopback::kChatLineId, TwoLinkLine(0).ChatLine()},
        {loopback::kPrivateLineId, TwoLinkLine(2).PrivateLine()},
        {loopback::kNameChangeId, loopback::NameChange("旧名", "新名")},
    };
    for (const auto& m : messages) {
        SCOPED_TRACE(m.id);
        const StoreShape before = Shape();
        for (size_t length = 0; length < m.whole.size(); ++length) {
            // An exact copy, so that a read past the cut is caught.
            const std::string cut = loopback::CutAt(m.whole, length);
            std::vector<char> exact(cut.begin(), cut.end());
            m_world->MessageProc(m.id, exact.empty() ? nullptr : exact.data(), static_cast<unsigned int>(length));
            ASSERT_EQ(Shape(), before) << "cut at " << length;
        }
        EXPECT_TRUE(DrainAll().empty());
        Deliver(m.id, m.whole);
        EXPECT_EQ(Shape().lists[6].size(), before.lists[6].size() + 1) << "the whole message is stored";
        EXPECT_FALSE(DrainPosted().empty());
    }
}

struct CountCase {
    int16_t count;
    bool stored;
    int kept;  // entries in the record
};
const CountCase kCounts[] = {{-1, true, 0}, {0, true, 0}, {11, true, 10}, {32767, false, 0}};

// A line description with `entries` entries and the count field `count`.
ChatLineSpec WithLinks(int entries, int16_t count)
{
    ChatLineSpec line = TwoLinkLine(1);
    line.links.clear();
    for (int i = 0; i < entries; ++i) {
        loopback::ChatLinkSpec link = ItemLink(kSword);
        link.tipValue = i;
        line.links.push_back(link);
    }
    line.linkCountField = count;
    return line;
}

ChatLineSpec WithAttributes(int entries, int16_t count)
{
    ChatLineSpec line = TwoLinkLine(1);
    line.links.resize(1);
    loopback::ChatLinkSpec& link = line.links[0];
    link.attrs.clear();
    for (int i = 0; i < entries; ++i)
        link.attrs.push_back({100 + i, i});
    link.attrCountField = count;
    return line;
}

ChatLineSpec WithGems(int entries, int16_t count)
{
    ChatLineSpec line = TwoLinkLine(1);
    line.links.resize(1);
    loopback::ChatLinkSpec& link = line.links[0];
    link.gems.clear();
    for (int i = 0; i < entries; ++i)
        link.gems.push_back({static_cast<uint64_t>(500 + i), 0, 0, i, 0, 0});
    link.gemCountField = count;
    return line;
}

int KeptLinks(const SChatBaseInfo& r)
{
    int n = 0;
    for (int i = 0; i < 10; ++i)
        n += r.links[i].item.nTempletId == kSword && r.links[i].item.nTipValue == i ? 1 : 0;
    return n;
}
int KeptAttributes(const SChatBaseInfo& r)
{
    int n = 0;
    for (int i = 0; i < 10; ++i)
        n += r.links[0].item.attrs[i].nType == 100 + i ? 1 : 0;
    return n;
}
int KeptGems(const SChatBaseInfo& r)
{
    int n = 0;
    for (int i = 0; i < 10; ++i)
        n += r.links[0].gems[i].ullItemId == static_cast<uint64_t>(500 + i) ? 1 : 0;
    return n;
}

// Link, attribute and gem counts of -1, 0, 11 and 32767 in both layouts. The written
// entries are as many as a positive count says (none for the others), so 32767 runs
// past the end; after eleven entries the GM flag and the flags still read right.
TEST_F(ChatReaders, LinkAttributeAndGemCountsReadTenAtMostAndStopAtTheEnd)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    const struct {
        const char* list;
        ChatLineSpec (*make)(int, int16_t);
        int (*kept)(const SChatBaseInfo&);
    } lists[] = {{"links", WithLinks, KeptLinks}, {"attributes", WithAttributes, KeptAttributes},
                 {"gems", WithGems, KeptGems}};
    for (const auto& l : lists) {
        for (const CountCase& c : kCounts) {
            for (unsigned int id : {loopback::kChatLineId, loopback::kPrivateLineId}) {
                SCOPED_TRACE(testing::Message() << l.list << " count " << c.count << " message " << id);
                const int written = c.count == 11 ? 11 : c.count == 32767 ? 3 : 0;
                const ChatLineSpec spec = l.make(written, c.count);
                const std::string payload = id == loopback::kChatLineId ? spec.ChatLine() : spec.PrivateLine();
                const StoreShape before = Shape();
                const std::vector<Posted> posted = DeliverAndDrain(id, payload);
                if (!c.stored) {
                    EXPECT_EQ(Shape(), before);
                    EXPECT_TRUE(posted.empty());
                    continue;
                }
                ASSERT_EQ(Shape().lists[6].size(), before.lists[6].size() + 1);
                const SChatBaseInfo& r = *Newest(1);
                EXPECT_EQ(l.kept(r), c.kept);
                EXPECT_EQ(r.byGM, 1);
                EXPECT_EQ(r.nFlagE, 6);
                EXPECT_EQ(r.nFlagF, 7);
            }
        }
    }
}

// A length field that says more than the message holds drops it too.
TEST_F(ChatReaders, AStringLongerThanTheMessageDropsIt)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    const ChatLineSpec spec = TwoLinkLine(0);
    // The sender name's length follows vip, channel, sender id, values A-C, post,
    // partner id and value D: 2 + 4 + 8 + 16 + 8 + 4 bytes.
    const std::string garbled = loopback::Garbled(spec.ChatLine(), 42, std::string("\x7f\xff\xff\xff", 4));
    const StoreShape before = Shape();
    EXPECT_TRUE(DeliverAndDrain(loopback::kChatLineId, garbled).empty());
    EXPECT_EQ(Shape(), before);
}

}  // namespace
}  // namespace chatstore
