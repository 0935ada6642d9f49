// The hero's friend lists as the chat store asks them: each of the four kinds is a list
// of its own, -1 asks every list, and any other kind answers false.

#include <gtest/gtest.h>

#include "Logic/Friend/FriendsLogic.h"

namespace {

TEST(ChatFriendLists, EachKindIsAListOfItsOwnAndMinusOneAsksThemAll)
{
    const unsigned long long kListed = 8001, kOther = 8002;
    for (int listed = 0; listed <= 3; ++listed) {
        SCOPED_TRACE(listed);
        Dax::CFriendsLogic friends;
        friends.SetListed(kListed, listed, true);
        for (int asked = 0; asked <= 3; ++asked)
            EXPECT_EQ(friends.IsFriend(kListed, asked), asked == listed) << "asked " << asked;
        EXPECT_TRUE(friends.IsFriend(kListed, -1));
        EXPECT_FALSE(friends.IsFriend(kOther, -1));
        for (int outside : {-2, 4, 100})
            EXPECT_FALSE(friends.IsFriend(kListed, outside)) << outside;
        friends.SetListed(kListed, listed, false);
        EXPECT_FALSE(friends.IsFriend(kListed, -1));
    }
}

}  // namespace
