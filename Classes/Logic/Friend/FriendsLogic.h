#pragma once
// The friend panels' logic. What stands here so far: the friend-list request the
// game world sends on every start, and the calls the UI hub makes (open, close,
// 119101-119103), each noted in the panel journal; the panels and the list answer
// come with the friend feature.

#include <set>

#include "Logic/GameUI/CUILogicBase.h"
#include "SDK/core/Singleton.h"

namespace Dax {

class CFriendsLogic : public CUILogicBase, public CSingleton<CFriendsLogic> {
public:
    CFriendsLogic();
    ~CFriendsLogic() override;

    int MessageProc(unsigned int id, const void* payload, unsigned int length) override;
    void OpenUI() override;
    void CloseUI() override;

    // Asks the server for the hero's friend list (119201).
    void RequestFriendsList();
    // Asks the server to put a player on a list (0 friends, 1 enemies, 2, 3 blacklist):
    // 119202; another kind is refused with a report line. The full-list check comes with
    // the lists.
    void AddFriend(unsigned long long playerId, int kind);

private:
    CFriendsLogic(const CFriendsLogic&) = delete;
    CFriendsLogic& operator=(const CFriendsLogic&) = delete;

public:
    // The hero's lists as the friend feature keeps them: 0 friends, 1 enemies, 2, and 3
    // the blacklist (the players whose chat the hero ignores). IsFriend asks one list
    // (-1: any of them); another kind is reported and answers false.
    bool IsFriend(unsigned long long playerId, int kind) const;
    // Puts a player on a list or takes him off, raising "FriendChange" on the public bus
    // when the list changed.
    void SetListed(unsigned long long playerId, int kind, bool listed);

private:
    std::set<unsigned long long> m_lists[4];
};

}  // namespace Dax
