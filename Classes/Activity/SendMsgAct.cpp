/*
 * Stands the hero up and then looks at the head of the target player's queue to decide between
 * sending the invitation, reporting once and waiting.
 */
#include "Activity/SendMsgAct.h"

#include "Activity/ErrandMessages.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/Role/Role.h"
#include "Message/MsgIds.h"

namespace Dax {

namespace {

const int kNotMeditatingText = 104120017;

}  // namespace

bool CSendMsgAct::InitActivity() {
    CActivity::InitActivity();
    if (CRole* hero = CRole::GetInstance()) {
        hero->SetState(EStateType_Stand);
        hero->SetActionID(EActionID_Stand, false);
    }
    return true;
}

bool CSendMsgAct::DoActivity(float dt) {
    (void)dt;
    // Looked up by id on each step, so no pointer to a player who leaves the map is kept.
    // Returning true without ActivityOver keeps the action waiting.
    CEntityManager* registry = CEntityManager::GetInstance();
    CEntity* player = registry ? registry->GetEntity(m_llPlayerId) : nullptr;
    if (!player || !player->Isa(ECT_PLAYER)) return true;
    CActivity* head = player->GetCurActivity();
    if (!head) return true;
    if (head->GetActivityType() == EActivity_PlayerSitdown) {
        errand::SendIdRequest(MsgId::kSitdownInvite, m_llPlayerId);
        return ActivityOver();
    }
    // Said once: the player is doing something else, so the invitation is dropped.
    errand::Report(kNotMeditatingText);
    return ActivityOver();
}

}  // namespace Dax
