/*
 * Works from the bag's update events instead of polling: listening lasts from InitActivity to
 * ActivityOver, and each added item that passes the filter leads to one sell request.
 */
#include "Activity/RoleAutoSell.h"

#include "Config/CItem.h"
#include "Logic/AutoMachine/AutoMachineRule.h"
#include "Logic/Package/BackPackage.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/Events.h"
#include "Utility/SendMsg.h"

namespace Dax {

bool CRoleAutoSell::InitActivity() {
    if (CBackPackage* bag = CBackPackage::GetInstance())
        m_listeners.Listen(&bag->GetEventDispatcher(), this, &CRoleAutoSell::_OnItemUpdate);
    return CActivity::InitActivity();
}

bool CRoleAutoSell::ActivityOver() {
    m_listeners.Clear();
    return CActivity::ActivityOver();
}

void CRoleAutoSell::_OnItemUpdate(CCBackPackItemUpdate& event) {
    if (event.nUpdate != EItemUpdate_Add) return;
    CBackPackage* bag = CBackPackage::GetInstance();
    CAutoMachineRule* rule = CAutoMachineRule::GetInstance();
    // The event names only a cell, so the item is read from the bag now; an empty cell gives up
    // before CanSell sees a null.
    CItem* item = bag ? bag->GetPackage().GetItem(event.nCell) : nullptr;
    if (!item || !rule || !rule->CanSell(item)) return;
    CDataBuff request;
    request.PushInt(MsgId::kSellItemRequest);
    // The request identifies the item by its instance id, not by its cell.
    request.PushUInt64(item->GetItemInstanceID());
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()), 0);
}

}  // namespace Dax
