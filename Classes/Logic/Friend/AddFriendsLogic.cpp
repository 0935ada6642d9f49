#include "Logic/Friend/AddFriendsLogic.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CAddFriendsLogic::CAddFriendsLogic() {}

CAddFriendsLogic::~CAddFriendsLogic()
{
    RemoveForm();
}

void CAddFriendsLogic::OpenUI()
{
    PanelJournal("CAddFriendsLogic::OpenUI");
}

} // namespace Dax
