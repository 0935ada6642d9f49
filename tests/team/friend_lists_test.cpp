// The hero's relation lists: 119101 replacing them, 119102 adding or updating one
// record, 119103 removing one, the standing counts, the add and list requests, and the
// messages cut or lying about their counts.

#include "FriendKit.h"

#include "SDK/core/CDataBuff.h"

namespace friendtest {
namespace {

using loopback::FriendsListPayload;
using loopback::FriendAddedPayload;
using loopback::FriendRemovedPayload;

// Drives the friend lists with payloads built by the loopback helpers and compares each list as a
// map from slot to id and name, the shape this type gives. Read hands a message to the client and
// TakeChanges takes the change events raised since its last call, so a test drains them before the
// step it wants to judge. On the wire a list byte is one above the client's list number: 1 is list
// 0, 4 is list 3 and 0 is -1. Most tests start from a whole list, because its own record sets the
// level that standings are measured against.
typedef std::map<int, std::pair<unsigned long long, std::string>> Slots;

TEST_F(FriendTest, AWholeListReplacesEveryListAndCountsWhoStandsAbove)
{
    // Arguments run id, name, level, list byte, slot. The levels 31 and 29 sit on either side of
    // the hero's 30, so list 0 shows that one of its two records counts.
    Read(MsgId::kFriendsList, FriendsListPayload(Own("我", 30, 7), {Friend(11, "甲", 31, 1, 0), Friend(12, "乙", 29, 1, 3),
                                                                     Friend(13, "丙", 40, 2, 5), Friend(14, "丁", 50, 4, 0),
                                                                     Friend(15, "戊", 60, 0, 9)}));
    EXPECT_EQ(Friends()->GetOwnData().strName, "我");
    EXPECT_EQ(Friends()->GetOwnData().nFans, 7);
    EXPECT_EQ(List(0), (Slots{{0, {11, "甲"}}, {3, {12, "乙"}}}));
    EXPECT_EQ(List(1), (Slots{{5, {13, "丙"}}}));
    EXPECT_EQ(List(3), (Slots{{0, {14, "丁"}}}));
    EXPECT_EQ(List(-1), (Slots{{9, {15, "戊"}}})) << "a record of no list is filed under -1";
    EXPECT_EQ(Friends()->GetStanding(0), 2) << "one friend above level 30";
    EXPECT_EQ(Friends()->GetStanding(1), 2);
    // A standing is 1 plus the records above the hero's level, so a list that got no records still
    // gives 1.
    EXPECT_EQ(Friends()->GetStanding(2), 1);
    EXPECT_EQ(Friends()->GetStanding(3), 2);
    EXPECT_TRUE(Friends()->IsFriend(15, -1)) << "-1 finds records filed under -1 too";
    EXPECT_FALSE(Friends()->IsFriend(15, 0));
    EXPECT_TRUE(TakeChanges().empty()) << "a whole list raises no change";

    // A second list drops what it lacks, quietly; its own record replaces the old whole.
    Read(MsgId::kFriendsList, FriendsListPayload(Own("", 30), {Friend(12, "乙", 29, 1, 3)}));
    EXPECT_EQ(Friends()->GetOwnData().strName, "") << "read straight in, not merged";
    EXPECT_EQ(Friends()->GetOwnData().nFans, 0);
    EXPECT_EQ(List(0), (Slots{{3, {12, "乙"}}}));
    EXPECT_TRUE(List(1).empty());
    Read(MsgId::kFriendsList, FriendsListPayload(Own("我", 30), {}));
    // Lists that earlier messages filled keep their keys after being emptied, so a lookup by type
    // still finds them.
    const auto& lists = Friends()->GetFriendList();
    for (int type : {-1, 0, 1, 3}) {
        ASSERT_TRUE(lists.count(type)) << "list " << type << " stays, empty";
        EXPECT_TRUE(lists.at(type).empty());
    }
    for (int type = 0; type < 4; ++type)
        EXPECT_EQ(Friends()->GetStanding(type), 1);
    EXPECT_TRUE(TakeChanges().empty());
}

TEST_F(FriendTest, RecordsOfOneSlotMergeAndBadStatesAndTypesAreMended)
{
    loopback::FriendRecord first = Friend(11, "甲", 31, 1, 4);
    first.extraText = "旧";
    first.score = 9;
    // Same list and slot as the first record, with an empty name, level 0 and state 0, to show
    // which fields a later record may overwrite.
    loopback::FriendRecord second = Friend(11, "", 0, 1, 4, 0);
    loopback::FriendRecord badState = Friend(12, "乙", 5, 1, 6, 7);
    loopback::FriendRecord badType = Friend(13, "丙", 5, 9, 1);
    Read(MsgId::kFriendsList, FriendsListPayload(Own("我", 1), {first, second, badState, badType}));
    const Dax::FriendData& merged = Friends()->GetFriendList().at(0).at(4);
    EXPECT_EQ(merged.strName, "甲") << "an empty name keeps the first";
    EXPECT_EQ(merged.nLevel, 31) << "a zero level keeps the first";
    EXPECT_EQ(merged.strExtra, "旧");
    EXPECT_EQ(merged.nScore, 9);
    EXPECT_EQ(merged.nState, 0) << "the state is always taken";
    EXPECT_EQ(Friends()->GetFriendList().at(0).at(6).nState, 0) << "a state above 2 reads as offline";
    EXPECT_EQ(List(-1), (Slots{{1, {13, "丙"}}})) << "a type outside -1..3 reads as -1";
    // 1 for the hero, 1 for level 31 and 1 for level 5. The second record counts by its own level
    // 0, not by the merged 31, which would have made 4. The record filed under -1 is not in this
    // list.
    EXPECT_EQ(Friends()->GetStanding(0), 3) << "each record above level 1 counts as read";
}

TEST_F(FriendTest, AnAddedRecordJoinsItsListUnlessFullOrTheSlotIsTaken)
{
    Read(MsgId::kFriendsList, FriendsListPayload(Own("我", 30), {Friend(11, "甲", 20, 1, 0)}));
    TakeChanges();

    // A refusal changes nothing, even with a record behind it.
    Read(MsgId::kFriendAdded, FriendAddedPayload(3, Friend(12, "乙", 40, 1, 1)));
    // The leading 3 is the result code; the calls below that take effect send 0.
    EXPECT_EQ(Size(0), 1u);
    EXPECT_TRUE(TakeChanges().empty());

    Read(MsgId::kFriendAdded, FriendAddedPayload(0, Friend(12, "乙", 40, 1, 1)));
    EXPECT_EQ(List(0), (Slots{{0, {11, "甲"}}, {1, {12, "乙"}}}));
    // Level 20 is below the hero's 30 and level 40 above it, so the standing goes from 1 to 2.
    EXPECT_EQ(Friends()->GetStanding(0), 2);
    // In a change the first number is the kind, 1 for added and 2 for removed, and the second is
    // the player's id.
    EXPECT_EQ(TakeChanges(), (std::vector<Change>{{1, 12}}));

    // Already listed: moved to the new slot, no event, standing untouched (even when the
    // level falls below the hero's).
    Read(MsgId::kFriendAdded, FriendAddedPayload(0, Friend(12, "乙二", 3, 1, 7)));
    // The old slot 1 is gone, so an update moves the entry and leaves no second one behind.
    EXPECT_EQ(List(0), (Slots{{0, {11, "甲"}}, {7, {12, "乙二"}}}));
    EXPECT_EQ(Friends()->GetStanding(0), 2);
    EXPECT_TRUE(TakeChanges().empty());

    // A taken slot: nothing.
    Read(MsgId::kFriendAdded, FriendAddedPayload(0, Friend(13, "丙", 10, 1, 0)));
    EXPECT_FALSE(Friends()->IsFriend(13, 0));
    EXPECT_TRUE(TakeChanges().empty());

    // Type -1 updates the player wherever he is listed.
    Read(MsgId::kFriendAdded, FriendAddedPayload(0, Friend(11, "甲改", 0, 0, 0, 0)));
    EXPECT_EQ(List(0).at(0).second, "甲改");
    // List byte 0 reads as -1, which here serves to find the player and is not stored over his
    // list number.
    EXPECT_EQ(Friends()->GetFriendList().at(0).at(0).nType, 0) << "the type stays";
    // Type out of range: dropped.
    Read(MsgId::kFriendAdded, FriendAddedPayload(0, Friend(14, "丁", 10, 6, 3)));
    // Unlike in a whole list, where a bad type is filed under -1, an added record with one is not
    // kept anywhere.
    EXPECT_FALSE(Friends()->IsFriend(14, -1));
    EXPECT_TRUE(TakeChanges().empty());
}

TEST_F(FriendTest, TheFiftyFirstFriendIsNotAdded)
{
    std::vector<loopback::FriendRecord> fifty;
    // Ids 100 to 149 in slots 0 to 49, so the record added below has a new id and a free slot, and
    // the list's size is what keeps it out.
    for (int i = 0; i < 50; ++i)
        fifty.push_back(Friend(100 + i, "f", 1, 1, static_cast<uint8_t>(i)));
    Read(MsgId::kFriendsList, FriendsListPayload(Own("我", 30), fifty));
    ASSERT_EQ(Size(0), 50u);
    Read(MsgId::kFriendAdded, FriendAddedPayload(0, Friend(999, "满", 1, 1, 200)));
    EXPECT_EQ(Size(0), 50u);
    EXPECT_FALSE(Friends()->IsFriend(999, 0));
    EXPECT_TRUE(TakeChanges().empty());

    // Asking to add a 51st raises the full notice and sends nothing.
    m_seen = m_game.frames().size();
    // The client decides this from its own list, before any request goes out.
    Friends()->AddFriend(999, 0);
    EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"1:" + T(101620008) + T(101620006)}));
    // A list never received is never full.
    Friends()->AddFriend(998, 1);
    const std::vector<loopback::ReceivedFrame> sent = AtServer(MsgId::kFriendAdd, 1);
    // One frame, and its payload names 998, so the refused request for 999 did not reach the
    // server.
    ASSERT_EQ(sent.size(), 1u);
    // List 1 goes out as byte 2, followed by the 8-byte id.
    EXPECT_EQ(sent[0].payload, Str(fixtures::ByteWriter().U8(2).U64(998).bytes()));
    EXPECT_TRUE(TakeNotices().empty());
    // A list outside 0..3 sends nothing.
    Friends()->AddFriend(997, 4);
    Friends()->AddFriend(997, -1);
    EXPECT_EQ(AtServer(MsgId::kFriendAdd).size(), 1u);
}

TEST_F(FriendTest, TheHerosOwnRecordOnlyMergesIntoTheOwnData)
{
    Read(MsgId::kFriendsList, FriendsListPayload(Own("我", 30, 2), {}));
    loopback::FriendRecord update = Own("", 0, 12);
    // A valid list byte, so the record would join list 0 if it were not recognised as the hero's
    // own.
    update.listByte = 1;
    Read(MsgId::kFriendAdded, FriendAddedPayload(0, update));
    // The empty name and level 0 keep the old values while fans goes from 2 to 12. The own record
    // of a whole list replaces them instead.
    EXPECT_EQ(Friends()->GetOwnData().strName, "我");
    EXPECT_EQ(Friends()->GetOwnData().nLevel, 30);
    EXPECT_EQ(Friends()->GetOwnData().nFans, 12);
    EXPECT_FALSE(Friends()->IsFriend(hudtest::kHeroId, -1));
    EXPECT_TRUE(TakeChanges().empty());
}

TEST_F(FriendTest, ARemovalTakesTheFirstEntryOfThatPlayerAndCountsDown)
{
    Read(MsgId::kFriendsList, FriendsListPayload(Own("我", 30), {Friend(11, "甲", 40, 1, 0), Friend(12, "乙", 50, 2, 2)}));
    ASSERT_EQ(Friends()->GetStanding(0), 2);
    Read(MsgId::kFriendRemoved, FriendRemovedPayload(1, 11));
    EXPECT_TRUE(List(0).empty());
    EXPECT_EQ(Friends()->GetStanding(0), 1);
    EXPECT_EQ(TakeChanges(), (std::vector<Change>{{2, 11}}));
    // On another list or on none: nothing.
    Read(MsgId::kFriendRemoved, FriendRemovedPayload(1, 12));
    // Player 12 is on list 1, so byte 1 (list 0) misses him, and byte 7 names no list. Neither may
    // touch his entry or its standing.
    Read(MsgId::kFriendRemoved, FriendRemovedPayload(7, 12));
    EXPECT_EQ(Size(1), 1u);
    EXPECT_EQ(Friends()->GetStanding(1), 2);
    EXPECT_TRUE(TakeChanges().empty());
}

TEST_F(FriendTest, TheListRequestGoesAtMostOnceAMinute)
{
    // The world asked at its start; the clock has not moved since.
    m_seen = m_game.frames().size();
    // The counts are running totals. The clock stands at 0, 59, 60, 90 and 120 s after the world's
    // request, so the sends fall at 60 and 120: exactly a minute is enough, and the wait restarts
    // at each send.
    const struct {
        float wait;
        size_t sent;
    } steps[] = {{0.f, 0}, {59.f, 0}, {1.f, 1}, {30.f, 1}, {30.f, 2}};
    for (const auto& s : steps) {
        // Moves the test's clock instead of sleeping.
        m_nowMs += static_cast<int64_t>(s.wait * 1000.f);
        Friends()->RequestFriendsList();
        EXPECT_EQ(AtServer(MsgId::kFriendsListRequest).size(), s.sent) << "after " << s.wait << " s";
    }
    const std::vector<loopback::ReceivedFrame> sent = AtServer(MsgId::kFriendsListRequest);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent[0].payload, std::string(1, '\0'));
}

TEST_F(FriendTest, SetListedUsesTheFourListsAndRaisesEachChange)
{
    Friends()->SetListed(8001, 3, true);
    // The player is already listed, so this repeat raises no second change; the check at the end
    // finds one add and one removal.
    Friends()->SetListed(8001, 3, true);
    EXPECT_TRUE(Friends()->IsFriend(8001, 3));
    EXPECT_TRUE(Friends()->IsFriend(8001, -1));
    EXPECT_FALSE(Friends()->IsFriend(8001, 0));
    for (int outside : {-2, 4})
        EXPECT_FALSE(Friends()->IsFriend(8001, outside));
    Friends()->SetListed(8001, 3, false);
    EXPECT_FALSE(Friends()->IsFriend(8001, -1));
    EXPECT_EQ(TakeChanges(), (std::vector<Change>{{1, 8001}, {2, 8001}}));
}

// A message that ends inside its fields changes no list, raises nothing and leaves the
// window as it was.
TEST_F(FriendTest, ACutMessageChangesNothingAtAnyLength)
{
    // Level 40 against the hero's 30 puts the standing of list 0 at 2. The whole messages below
    // would each alter something checked in the loop, so a half-applied one shows.
    const std::string before = FriendsListPayload(Own("我", 30, 5), {Friend(11, "甲", 40, 1, 0), Friend(12, "乙", 20, 2, 1)});
    Read(MsgId::kFriendsList, before);
    TakeChanges();
    const struct {
        unsigned int id;
        std::string whole;
    } messages[] = {
        {MsgId::kFriendsList,
         FriendsListPayload(Own("新", 1, 1), {Friend(21, "子", 2, 1, 0), Friend(22, "丑", 3, 1, 1), Friend(23, "寅", 4, 2, 0)})},
        {MsgId::kFriendAdded, FriendAddedPayload(0, Friend(24, "卯", 50, 1, 9))},
        {MsgId::kFriendRemoved, FriendRemovedPayload(1, 11)},
    };
    for (const auto& m : messages) {
        // Stops one byte short of the whole message, and starts at 0 for an empty one. The state
        // is not reset between cuts, since none may change it.
        for (size_t n = 0; n < m.whole.size(); ++n) {
            SCOPED_TRACE(std::to_string(m.id) + " cut at " + std::to_string(n));
            Read(m.id, m.whole.substr(0, n));
            EXPECT_EQ(List(0), (Slots{{0, {11, "甲"}}}));
            EXPECT_EQ(List(1), (Slots{{1, {12, "乙"}}}));
            EXPECT_EQ(Friends()->GetOwnData().strName, "我");
            EXPECT_EQ(Friends()->GetOwnData().nFans, 5);
            EXPECT_EQ(Friends()->GetStanding(0), 2);
            EXPECT_TRUE(TakeChanges().empty());
        }
    }
}

TEST_F(FriendTest, CountsFromOutsideAreCheckedAgainstTheBytes)
{
    Read(MsgId::kFriendsList, FriendsListPayload(Own("我", 30), {Friend(11, "甲", 40, 1, 0)}));
    const std::vector<loopback::FriendRecord> two = {Friend(21, "子", 2, 1, 0), Friend(22, "丑", 3, 1, 1)};
    // Two records follow the count: 0 and 1 fit within them, while 3 and the larger counts ask for
    // more bytes than there are.
    const struct {
        int count;
        bool read;
    } cases[] = {{-1, false}, {0, true}, {1, true}, {3, false}, {32767, false}, {65535, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        // Puts the known list back, since a case that was read has replaced it.
        Read(MsgId::kFriendsList, FriendsListPayload(Own("我", 30), {Friend(11, "甲", 40, 1, 0)}));
        Read(MsgId::kFriendsList, FriendsListPayload(Own("我", 30), two, c.count));
        if (!c.read) {
            EXPECT_EQ(List(0), (Slots{{0, {11, "甲"}}})) << "dropped whole";
        } else {
            // A count short of the records reads that many; the bytes after are not read.
            Slots expected;
            // Count 0 leaves this empty, so the old friend must be gone; count 1 expects player 21
            // alone in slot 0.
            for (int i = 0; i < c.count; ++i)
                expected[two[i].slot] = {two[i].id, two[i].name};
            EXPECT_EQ(List(0), expected);
        }
    }
}

TEST_F(FriendTest, TheServersMessagesReachTheListsThroughTheHub)
{
    // Sent from the server's side, so each step waits until the message is handled before looking
    // at the lists.
    ServerSends(MsgId::kFriendsList, FriendsListPayload(Own("我", 30), {Friend(11, "甲", 40, 1, 0)}));
    ASSERT_TRUE(UntilHandled(MsgId::kFriendsList));
    EXPECT_EQ(List(0), (Slots{{0, {11, "甲"}}}));
    // Slot 0 is already used on list 0 but free on list 1: slots are counted per list, so this
    // record is accepted.
    ServerSends(MsgId::kFriendAdded, FriendAddedPayload(0, Friend(12, "乙", 40, 2, 0)));
    ASSERT_TRUE(UntilHandled(MsgId::kFriendAdded));
    EXPECT_EQ(List(1), (Slots{{0, {12, "乙"}}}));
    ServerSends(MsgId::kFriendRemoved, FriendRemovedPayload(1, 11));
    ASSERT_TRUE(UntilHandled(MsgId::kFriendRemoved));
    EXPECT_TRUE(List(0).empty());
    // The whole list raised nothing, so the add and the removal are the two changes, in the order
    // they arrived.
    EXPECT_EQ(TakeChanges(), (std::vector<Change>{{1, 12}, {2, 11}}));
}

}  // namespace
}  // namespace friendtest
