#include "Activity/RoleFightActivity.h"

#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/PetOwner.h"
#include "Eneity/Role/Role.h"
#include "World/GameMap.h"

namespace Dax {

CRoleFightActivity::CRoleFightActivity() {
    if (CRole* hero = CRole::GetInstance()) m_llTargetID = hero->GetTargetID();
}

bool CRoleFightActivity::FightPossible() {
    CRole* hero = CRole::GetInstance();
    if (!hero || hero->GetTargetID() == 0) return false;
    CEntityManager* entities = CEntityManager::GetInstance();
    CEntity* target = entities ? entities->GetEntity(hero->GetTargetID()) : nullptr;
    if (!target) {
        hero->SetTargetID(0);
        return false;
    }
    if (CDeffender* defender = dynamic_cast<CDeffender*>(target))
        if (!defender->IsCanBeAttack()) return false;
    if (target->GetState() == EStateType_Dead) {
        hero->SetTargetID(0);
        return false;
    }
    GameMap* map = GameMap::GetInstance();
    if (map && map->bIsWater(hero->GetTileX(), hero->GetTileY())) return false;
    // A friend stays a target only while it (for a pet, its owner) is the one that hurt the hero.
    unsigned long long striker = target->GetEntityID();
    if (IPetOwner* pet = dynamic_cast<IPetOwner*>(target)) striker = pet->GetOwnerInstID();
    const bool strikeBack = hero->GetStrikeBackID() != 0 && hero->GetStrikeBackID() == striker;
    if (hero->GetRelation(hero->GetTargetID()) != CRole::kRelationFoe && !strikeBack) return false;
    return hero->GetSkill(static_cast<int>(hero->GetDefaultSkillID())) != nullptr;
}

bool CRoleFightActivity::DoActivity(float dt) {
    (void)dt;
    if (!FightPossible()) return CancelActivity();
    return true;
}

}  // namespace Dax
