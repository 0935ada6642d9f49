/*
 * Turns the drop of a worn piece on the bag into a take-off request to the server and changes no
 * equipment itself.
 */
#include "Logic/CharacterPanel/EquipDragRules.h"

#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "Utility/SendMsg.h"

namespace Dax {

void EquipToOther(const DragParam& source, const DragParam& target)
{
    // The cast gives null for a source record of another type, which is then ignored.
    const EquipUIDragParam* from = dynamic_cast<const EquipUIDragParam*>(&source);
    if (!from || target.kind != "packUI")
        return;
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kDragTakeOffRequest));
    request.PushUInt64(from->itemInstanceId);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()), 0);
}

}  // namespace Dax
