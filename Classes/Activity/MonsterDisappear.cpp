/*
 * Counts a dead monster's delay down frame by frame and, once it drops below zero, finds the
 * monster by id and has it send its own delete message.
 */
#include "Activity/MonsterDisappear.h"

#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/Monster.h"

namespace Dax {

bool CMonsterDisappear::DoActivity(float dt) {
    m_fDelay -= dt;
    if (m_fDelay < 0.f) ActivityOver();
    return true;
}

bool CMonsterDisappear::ActivityOver() {
    // Only a removal that ran to its end deletes.
    if (GetActivityStatus() == EActivity_Doing) {
        CEntityManager* registry = CEntityManager::GetInstance();
        CEntity* entity = registry ? registry->GetEntity(m_llMonsterId) : nullptr;
        if (entity && entity->ClassType() == ECT_MONSTER) static_cast<CMonster*>(entity)->SendDeleteMsg();
    }
    return CActivity::ActivityOver();
}

// Goes straight to the base, past the override above, so nothing is deleted.
bool CMonsterDisappear::CancelActivity() { return CActivity::ActivityOver(); }

}  // namespace Dax
