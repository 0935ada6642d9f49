/*
 * Checks the selected target each time 0.3 seconds have built up and starts the fight when the
 * idle hero may attack it. The timer is cleared before the checks, so a failed check also waits a
 * full interval.
 */
#include "Activity/RoleAutoAttackSelTarg.h"

#include <cstdlib>

#include "Config/SkillDataMgr.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/Role/Role.h"

namespace Dax {

float& CRoleAutoAttackSelTarg::Timer() {
    static float s_timer = 0.f;
    return s_timer;
}

bool CRoleAutoAttackSelTarg::DoActivity(float dt) {
    float& timer = Timer();
    timer += dt;
    if (timer < kInterval) return true;
    timer = 0.f;
    CRole* hero = CRole::GetInstance();
    if (!hero || hero->GetTargetID() == 0 || !hero->IsIdle()) return true;
    CEntityManager* entities = CEntityManager::GetInstance();
    CEntity* target = entities ? entities->GetEntity(hero->GetTargetID()) : nullptr;
    if (!target) {
        // The entity is gone; dropping the id makes later checks stop early.
        hero->SetTargetID(0);
        return true;
    }
    CSkillDataMgr* skills = CSkillDataMgr::GetInstance();
    SkillData_add* skill = skills ? skills->GetSkillData(static_cast<int>(hero->GetDefaultSkillID())) : nullptr;
    if (!skill) return true;
    const int range = skill->cDistance;
    // Range is tested per axis, so it is a square: with range 3, a target 3 tiles away on both
    // axes still qualifies.
    if (std::abs(hero->GetTileX() - target->GetTileX()) <= range &&
        std::abs(hero->GetTileY() - target->GetTileY()) <= range && hero->IsCanAttack(target->GetEntityID()) == 0)
        hero->StartFightEx();
    return true;
}

}  // namespace Dax
