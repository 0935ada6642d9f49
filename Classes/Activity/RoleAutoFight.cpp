/*
 * Plays for the hero by touching entities, as if the player had tapped them, with the choice of
 * goods and monsters left to CAutoMachineRule. DoActivity gathers time and makes one decision at a
 * time, trying the selected target, then goods, then monsters, then a walk; the first that
 * succeeds ends the decision. Two listeners work beside this loop, one for the hero's death and
 * one for missing potions. InitActivity connects them and ActivityOver clears them, along with the
 * marker and the rule's template.
 */
#include "Activity/RoleAutoFight.h"

#include "Config/LanguageWordsMgr.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/Monster.h"
#include "Eneity/Role/Role.h"
#include "Logic/AutoMachine/AutoMachineRule.h"
#include "Logic/Package/BackPackage.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/Events.h"
#include "Utility/SendMsg.h"
#include "World/GameMap.h"

namespace Dax {

namespace {

// The event is sent even without a word table; only its text is then not filled in.
void Notice(int textId) {
    CReportMessageEvent report;
    report.nType = 1;
    if (CLanguageWords* words = CLanguageWords::GetInstance()) report.strText = words->GetLanguageData(textId);
    if (CEventDispatcher* bus = CPublicDispatcher::GetInstance()) bus->DispatchEvent(report);
}

// A missing bag counts as 0 items, so callers take the same path as for a missing item.
int BagCount(int templateId) {
    CBackPackage* bag = CBackPackage::GetInstance();
    return bag ? bag->GetItemNum(templateId) : 0;
}

}  // namespace

CRoleAutoFight::CRoleAutoFight(int monsterTemplate) : m_nMonsterTemplate(monsterTemplate) {
    // The rule gets the template at construction, before InitActivity runs, and ActivityOver sets
    // it back to 0.
    if (CAutoMachineRule* rule = CAutoMachineRule::GetInstance()) rule->SetDefaultMonsterTempId(monsterTemplate);
}

bool CRoleAutoFight::InitActivity() {
    CRole* hero = CRole::GetInstance();
    if (hero) {
        hero->ShowAutoMachine();
        // The death event comes from the hero's own dispatcher, the potion event from the public
        // one.
        m_listeners.Listen(hero, this, &CRoleAutoFight::CallBackRoleDie);
    }
    m_listeners.Listen(CPublicDispatcher::GetInstance(), this, &CRoleAutoFight::CallBackMedGone);
    SetActivityStatus(EActivity_Doing);
    return true;
}

bool CRoleAutoFight::ActivityOver() {
    // Runs when cancelled and again when the list deletes it: undo once, before a
    // successor switched on meanwhile has shown its marker and set its template.
    if (ActivityIsOver()) return false;
    if (CRole* hero = CRole::GetInstance()) hero->CancelAutoMachine();
    // After this neither dispatcher calls back into an ended activity.
    m_listeners.Clear();
    m_nMonsterTemplate = 0;
    if (CAutoMachineRule* rule = CAutoMachineRule::GetInstance()) rule->SetDefaultMonsterTempId(0);
    return CActivity::ActivityOver();
}

// Looks the id up again, since the rule hands out ids and not pointers; false tells the caller to
// try something else.
bool CRoleAutoFight::_Touch(unsigned long long id) {
    CEntityManager* registry = CEntityManager::GetInstance();
    CEntity* entity = registry ? registry->GetEntity(id) : nullptr;
    if (!entity) return false;
    entity->OnTouched();
    return true;
}

bool CRoleAutoFight::DoActivity(float dt) {
    m_fTimer += dt;
    if (m_fTimer < kDecisionInterval) return true;
    CRole* hero = CRole::GetInstance();
    CAutoMachineRule* rule = CAutoMachineRule::GetInstance();
    if (!hero || !rule) return true;
    unsigned long long id = 0;
    if (hero->IsFighting()) {
        // Goods are picked up between blows; the timer stays, so this repeats every frame.
        if (rule->FindPickUp(id) == CAutoMachineRule::kFound) _Touch(id);
        return true;
    }
    // A hero busy in another way also leaves the timer full, so the decision falls on the first
    // idle frame.
    if (!hero->IsIdle()) return true;
    m_fTimer = 0.f;
    if (_OnTarget()) return true;
    // Goods that were found but are no longer registered do not use up the decision; the monster
    // search still follows.
    if (rule->FindPickUp(id) == CAutoMachineRule::kFound && _Touch(id)) return true;
    if (rule->FindAttackable(id) == CAutoMachineRule::kFound && _Touch(id)) return true;
    // A remainder of 0 out of 5 lets about one in five of these empty decisions become a walk.
    if (CAutoMachineRule::Random() % 5 == 0) _Wander();
    return true;
}

// False means no usable target, and DoActivity goes on to goods and monsters; true ends the
// decision, even when the target was just dropped.
bool CRoleAutoFight::_OnTarget() {
    CRole* hero = CRole::GetInstance();
    if (!hero || hero->GetTargetID() == 0) return false;
    CEntityManager* registry = CEntityManager::GetInstance();
    CEntity* entity = registry ? registry->GetEntity(hero->GetTargetID()) : nullptr;
    // The class is checked before the cast, so a selected player or other entity counts as no
    // monster.
    CMonster* monster = entity && entity->ClassType() == ECT_MONSTER ? static_cast<CMonster*>(entity) : nullptr;
    // A preferred template of 0 accepts any monster.
    if (!monster || (m_nMonsterTemplate != 0 && monster->GetTempleteId() != static_cast<unsigned int>(m_nMonsterTemplate))) {
        // Not ours to fight: a new choice is made in this same decision.
        hero->SetTargetID(0);
        return false;
    }
    const unsigned int templ = monster->GetTempleteId();
    const SRoleLinks& links = CRole::RoleLinks();
    // The flag war query is an optional hook; when it is not set, no war is assumed.
    const bool flagWar = links.flagWar && links.flagWar();
    // Monsters in the flag range are fought only during the flag war. Otherwise the target is
    // cleared and the next choice waits for a later decision.
    if (templ >= CAutoMachineRule::kFlagMonsterFirst && templ <= CAutoMachineRule::kFlagMonsterLast && !flagWar) {
        hero->SetTargetID(0);
        return true;
    }
    GameMap* map = GameMap::GetInstance();
    // From a water tile the hero first moves to the target's surroundings instead of touching it.
    if (map && map->bIsWater(hero->GetTileX(), hero->GetTileY())) {
        hero->MoveToAroundOfTarget(monster->GetTileX(), monster->GetTileY());
        return true;
    }
    monster->OnTouched();
    return true;
}

void CRoleAutoFight::_Wander() {
    CRole* hero = CRole::GetInstance();
    CAutoMachineRule* rule = CAutoMachineRule::GetInstance();
    GameMap* map = GameMap::GetInstance();
    if (!hero || !rule || !map) return;
    const PathSeek::Position base = rule->GetPlugBasicPos();
    PathSeek::Position tile = base;
    for (int draw = 0; draw < kWanderDraws; ++draw) {
        // With remainders 0 to 9, each axis lands 1 to 10 tiles past the base: for base 50,
        // remainder 0 gives 60 and remainder 9 gives 51.
        const int x = base.x + 10 - static_cast<int>(CAutoMachineRule::Random() % 10);
        const int y = base.y + 10 - static_cast<int>(CAutoMachineRule::Random() % 10);
        // Tiles beyond the 16-bit range count as blocked.
        const bool inRange = x >= 0 && y >= 0 && x <= 0xFFFF && y <= 0xFFFF;
        // A negative cost means blocked. The range test must come first, because the casts to 16
        // bits would wrap: 65536 would be checked as tile 0.
        if (inRange && map->ComputeCost(static_cast<unsigned short>(x), static_cast<unsigned short>(y)) >= 0) {
            tile = PathSeek::Position(x, y);
            break;
        }
    }
    // When all ten draws fail, tile is still the base, which may be where the hero already stands.
    if (tile.x == hero->GetTileX() && tile.y == hero->GetTileY()) return;
    hero->StartMove(tile, true);
}

void CRoleAutoFight::CallBackRoleDie(CRoleDeadEvt& event) {
    (void)event;
    CRole* hero = CRole::GetInstance();
    CAutoMachineRule* rule = CAutoMachineRule::GetInstance();
    if (!hero) return;
    // Without auto-revive, or without the rule to ask, death switches auto-fight off.
    if (!rule || !rule->GetAutoRelive()) {
        hero->EnableAutoFight(false, 0);
        return;
    }
    // The item is counted before the request, so a hero without one gets a notice and nothing is
    // sent.
    if (BagCount(kReviveItem) < 1) {
        Notice(kNoReviveItemText);
        hero->EnableAutoFight(false, 0);
        return;
    }
    CDataBuff revive;
    revive.PushInt(MsgId::kReviveRequest);
    revive.PushInt(kReviveItem);
    revive.PushChar(1);
    SendMsgToServer(revive.GetData(), static_cast<unsigned int>(revive.GetLength()), 0);
    SendMsg(MsgId::kEndFrame, nullptr, 0);
    CDataBuff confirm;
    confirm.PushInt(MsgId::kFightModeRequest);
    confirm.PushInt(0);
    confirm.PushInt(1);
    SendMsgToServer(confirm.GetData(), static_cast<unsigned int>(confirm.GetLength()), 0);
    // The hero stops auto-fight itself after this event and starts it again on revival.
    hero->EnableAutoFightAfterRelive(true);
}

// CRoleAutoRevert raises this event when a needed health or inner-force potion is missing.
void CRoleAutoFight::CallBackMedGone(CMedcineGoneEvt& event) {
    (void)event;
    CAutoMachineRule* rule = CAutoMachineRule::GetInstance();
    if (!rule || !rule->GetAutoBackCity()) return;
    // Without the return item only the notice appears, and auto-fight stays on.
    if (BagCount(kBackCityItem) < 1) {
        Notice(kNoBackCityItemText);
        return;
    }
    CDataBuff request;
    request.PushInt(MsgId::kBackCityRequest);
    request.PushInt(kBackCityItem);
    request.PushChar(1);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()), 0);
    if (CRole* hero = CRole::GetInstance()) hero->EnableAutoFight(false, 0);
}

}  // namespace Dax
