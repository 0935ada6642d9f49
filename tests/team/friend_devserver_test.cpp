// The dev server's friend answers: the list request against the lists the client reads
// from its reply, the delete against its removal, and nothing for other ids.

#include <gtest/gtest.h>

#include <string>

#include "Logic/Friend/FriendsLogic.h"
#include "devserver/FriendPlay.h"
#include "fixtures/ResWriter.h"
#include "loopback/ProtocolServer.h"

namespace {

// Calls the responder's answer directly and feeds what comes back to a real CFriendsLogic, so the
// reply is judged by what the client reads from it. Asked builds the request, OneFrame splits the
// reply into id and payload, and MessageProc reads that payload. The delete needs the list reply
// handled first, because it is checked on the same friends object.
loopback::ReceivedFrame Asked(uint32_t id, const std::string& payload)
{
    loopback::ReceivedFrame f;
    f.messageId = id;
    f.payload = payload;
    return f;
}

// The id and payload of a reply of one frame (4-byte length, 4-byte id, payload).
std::pair<uint32_t, std::string> OneFrame(const std::string& reply)
{
    EXPECT_GE(reply.size(), 8u);
    // EXPECT_GE does not stop the function, so this return keeps the loop from reading past a
    // short reply.
    if (reply.size() < 8)
        return {0, std::string()};
    uint32_t length = 0, id = 0;
    for (size_t i = 0; i < 4; ++i) {
        // Big-endian: 00 00 00 05 gives 5, which counts the id and one payload byte but not the
        // length field, so the whole reply is 9 bytes.
        length = (length << 8) | static_cast<unsigned char>(reply[i]);
        id = (id << 8) | static_cast<unsigned char>(reply[4 + i]);
    }
    EXPECT_EQ(length + 4, reply.size()) << "one whole frame";
    return {id, reply.substr(8)};
}

TEST(FriendDevServer, TheListIsSixFriendsAndAnEnemyAndADeleteIsConfirmed)
{
    devserver::FriendResponder play(900);
    const auto list = OneFrame(play.answer(Asked(119201, std::string(1, '\0'))));
    ASSERT_EQ(list.first, 119101u);
    Dax::CFriendsLogic friends;
    friends.MessageProc(list.first, list.second.data(), static_cast<unsigned int>(list.second.size()));
    EXPECT_EQ(friends.GetOwnData().llPlayerId, 900u);
    // A reference, not a copy, so the size check after the delete sees the removal.
    const Dax::CFriendsLogic::FriendLists& lists = friends.GetFriendList();
    ASSERT_TRUE(lists.count(0) && lists.count(1));
    EXPECT_EQ(lists.at(0).size(), 6u);
    EXPECT_EQ(lists.at(1).size(), 1u);
    int online = 0;
    for (const auto& e : lists.at(0))
        online += e.second.nState != 0 ? 1 : 0;
    EXPECT_EQ(online, 4);

    // The list byte is one above the client's list number: 1 here means list 0. With the 8-byte id
    // the body is 9 bytes.
    const fixtures::Bytes ask = fixtures::ByteWriter().U8(1).U64(20003).bytes();
    const auto removed = OneFrame(play.answer(Asked(119203, std::string(ask.begin(), ask.end()))));
    ASSERT_EQ(removed.first, 119103u);
    friends.MessageProc(removed.first, removed.second.data(), static_cast<unsigned int>(removed.second.size()));
    EXPECT_FALSE(friends.IsFriend(20003, 0));
    EXPECT_EQ(lists.at(0).size(), 5u);

    for (uint32_t other : {119202u, 118211u, 100204u})
        EXPECT_TRUE(play.answer(Asked(other, std::string(9, '\0'))).empty()) << other;
    EXPECT_TRUE(play.answer(Asked(119203, std::string(3, '\0'))).empty()) << "a cut delete is not answered";
}

}  // namespace
