#pragma once
// The player search and add-friend panel. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "Logic/GameUI/CUILogicBase.h"

namespace Dax {

class CAddFriendsLogic : public CUILogicBase
{
public:
    CAddFriendsLogic();
    ~CAddFriendsLogic() override;

    void OpenUI() override;

private:
    CAddFriendsLogic(const CAddFriendsLogic&) = delete;
    CAddFriendsLogic& operator=(const CAddFriendsLogic&) = delete;
};

} // namespace Dax
