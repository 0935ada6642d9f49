#include "Activity/RoleAutoFight.h"

#include "Logic/AutoMachine/AutoMachineRule.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/Monster.h"
#include "Eneity/Role/Role.h"
#include "World/GameMap.h"

namespace Dax {

CRoleAutoFight::CRoleAutoFight(int monsterTemplate) : m_nMonsterTemplate(monsterTemplate) {
    if (CAutoMachineRule* rule = CAutoMachineRule::GetInstance()) rule->SetDefaultMonsterTempId(monsterTemplate);
}

bool CRoleAutoFight::InitActivity() {
    if (CRole* hero = CRole::GetInstance()) hero->ShowAutoMachine();
    SetActivityStatus(EActivity_Doing);
    return true;
}

bool CRoleAutoFight::ActivityOver() {
    // Runs when cancelled and again when the list deletes it: undo once, before a
    // successor switched on meanwhile has shown its marker and set its template.
    if (ActivityIsOver()) return false;
    if (CRole* hero = CRole::GetInstance()) hero->CancelAutoMachine();
    m_nMonsterTemplate = 0;
    if (CAutoMachineRule* rule = CAutoMachineRule::GetInstance()) rule->SetDefaultMonsterTempId(0);
    return CActivity::ActivityOver();
}

bool CRoleAutoFight::DoActivity(float dt) {
    m_fTimer += dt;
    if (m_fTimer < kDecisionInterval) return true;
    CRole* hero = CRole::GetInstance();
    if (!hero || hero->IsFighting() || !hero->IsIdle()) return true;
    m_fTimer = 0.f;
    _OnTarget();
    return true;
}

void CRoleAutoFight::_OnTarget() {
    CRole* hero = CRole::GetInstance();
    if (!hero || hero->GetTargetID() == 0) return;
    CEntityManager* registry = CEntityManager::GetInstance();
    CEntity* entity = registry ? registry->GetEntity(hero->GetTargetID()) : nullptr;
    CMonster* monster = entity && entity->ClassType() == ECT_MONSTER ? static_cast<CMonster*>(entity) : nullptr;
    if (!monster || (m_nMonsterTemplate != 0 && monster->GetTempleteId() != static_cast<unsigned int>(m_nMonsterTemplate))) {
        hero->SetTargetID(0);
        return;
    }
    const unsigned int templ = monster->GetTempleteId();
    const SRoleLinks& links = CRole::RoleLinks();
    const bool flagWar = links.flagWar && links.flagWar();
    if (templ >= kFlagMonsterFirst && templ <= kFlagMonsterLast && !flagWar) {
        hero->SetTargetID(0);
        return;
    }
    GameMap* map = GameMap::GetInstance();
    if (map && map->bIsWater(hero->GetTileX(), hero->GetTileY())) {
        hero->MoveToAroundOfTarget(monster->GetTileX(), monster->GetTileY());
        return;
    }
    monster->OnTouched();
}

}  // namespace Dax
