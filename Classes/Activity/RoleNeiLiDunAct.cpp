#include "Activity/RoleNeiLiDunAct.h"

#include "Message/MsgIds.h"
#include "Utility/SendMsg.h"

namespace Dax {

bool CRoleNeiLiDunAct::CancelActivity() {
    // One report per shield, however often the queue is cancelled before it is removed.
    if (!ActivityIsOver()) SendMsg(MsgId::kShieldDown, nullptr, 0);
    return CPlayerNeiLiDunAct::CancelActivity();
}

}  // namespace Dax
