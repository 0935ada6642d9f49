/*
 * One-shot activity: the start only puts the hero into the standing pose, and the update sends the
 * message id followed by the 64-bit drop id, then finishes without waiting for a reply.
 */
#include "Activity/PickMsgSendAct.h"

#include "Eneity/Role/Role.h"
#include "SDK/core/CDataBuff.h"
#include "Utility/SendMsg.h"

namespace Dax {

bool CPickMsgSendAct::InitActivity() {
    if (CRole* hero = CRole::GetInstance()) {
        hero->SetState(EStateType_Stand);
        hero->SetActionID(EActionID_Stand, false);
    }
    return CActivity::InitActivity();
}

bool CPickMsgSendAct::DoActivity(float dt) {
    (void)dt;
    CDataBuff buff;
    buff.PushInt(kPickRequest);
    buff.PushUInt64(m_llDropId);
    SendMsgToServer(buff.GetData(), buff.GetLength(), 0);
    return ActivityOver();
}

}  // namespace Dax
