#pragma once
// The friend panels' logic. What stands here so far: the friend-list request the
// game world sends on every start; the panels and the list answer come with the
// friend feature.

#include "SDK/core/Singleton.h"

namespace Dax {

class CFriendsLogic : public CSingleton<CFriendsLogic> {
public:
    CFriendsLogic();
    virtual ~CFriendsLogic();

    // Asks the server for the hero's friend list (119201).
    void RequestFriendsList();

private:
    CFriendsLogic(const CFriendsLogic&) = delete;
    CFriendsLogic& operator=(const CFriendsLogic&) = delete;
};

}  // namespace Dax
