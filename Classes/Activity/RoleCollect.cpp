/*
 * Runs a gathering as a timed activity: the start names the gathering point to the server, then
 * each frame dispatches the time so far in milliseconds until the duration is reached and the end
 * message is posted.
 */
#include "Activity/RoleCollect.h"

#include "Activity/ErrandMessages.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "Utility/SendMsg.h"

namespace Dax {

bool CRoleCollect::InitActivity() {
    CEntityManager* registry = CEntityManager::GetInstance();
    // All bits set means "no id", so an explicit instance id still wins when the registry is
    // missing.
    unsigned long long id = registry ? registry->GetEntityOnlyID(ECT_NPC, m_nTemplateId) : ~0ull;
    if (m_llInstanceId != 0) id = m_llInstanceId;
    if (id == ~0ull) {
        CLoging::Inst().Log("CRoleCollect.log", "采集NPC实例ID获取错误...");
        return ActivityOver();
    }
    errand::SendIdRequest(MsgId::kNpcTalkRequest, id);
    m_fElapsed = 0.f;
    return CActivity::InitActivity();
}

bool CRoleCollect::DoActivity(float dt) {
    // Tested before dt is added, so the end comes one frame after the total reaches the duration.
    if (m_fElapsed >= static_cast<float>(m_nDuration)) {
        SendMsg(MsgId::kNpcTalkEnd, nullptr, 0);
        return ActivityOver();
    }
    m_fElapsed += dt;
    CCollectTimeChange change;
    change.fTime = m_fElapsed * 1000.f;
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance()) bus->DispatchEvent(change);
    return true;
}

}  // namespace Dax
