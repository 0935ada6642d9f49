/*
 * Sends the same message, an id without further data, both to ask and to withdraw; the status
 * Doing marks a request as pending. Storage comes from CActivitySlot, so operator new and delete
 * must stay a matching pair.
 */
#include "Activity/RequestSitdown.h"

#include "Activity/ActivitySlot.h"

#include "Eneity/Role/Role.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

void SendRequest() {
    CDataBuff request;
    request.PushInt(MsgId::kRequestSitdown);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()), 0);
}

}  // namespace

void* CRequestSitdown::operator new(std::size_t size) { return CActivitySlot<CRequestSitdown>::Take(size); }

void CRequestSitdown::operator delete(void* p) noexcept { CActivitySlot<CRequestSitdown>::Give(p); }

bool CRequestSitdown::InitActivity() {
    SendRequest();
    SetActivityStatus(EActivity_Doing);
    if (CRole* hero = CRole::GetInstance()) {
        hero->SetState(EStateType_Stand);
        hero->SetActionID(EActionID_Stand, false);
    }
    return true;
}

bool CRequestSitdown::CancelActivity() {
    // Before the start or after the answer nothing is pending, so nothing is sent, yet the cancel
    // still succeeds.
    if (GetActivityStatus() == EActivity_Doing) {
        SendRequest();
        SetActivityStatus(EActivity_Over);
    }
    return true;
}

}  // namespace Dax
