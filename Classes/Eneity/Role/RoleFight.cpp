// The hero's target and its foot ring, how the hero rates every entity, the
// checks before it queues a fight, its reaction to being hurt, and the walk
// order that crosses maps.

#include "Eneity/Role/Role.h"

#include <cstdlib>

#include "Activity/MapSearch.h"
#include "Activity/RoleFightActivity.h"
#include "Activity/StateActivity.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/PetOwner.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "Utility/SendMsg.h"
#include "World/GameMap.h"

namespace Dax {

namespace {

const char* const kLogFile = "Role.log";

// Buff flag bits: the hero may not attack, the target may not be attacked.
const int kBuffNoAction = 1;
const int kBuffNoAction2 = 16;
const int kBuffGuarded = 0x2000;
const int kBuffGuarded2 = 0x100000;

// Maps where players of any level meet; on 42123 only the level gap is lifted.
const unsigned int kOpenMap1 = 20017;
const unsigned int kOpenMap2 = 42124;
const unsigned int kGapFreeMap = 42123;
const int kProtectedLevel = 29;
const int kLevelGap = 20;

// Refusal texts.
const int kWordHeroTooLow = 100220001;
const int kWordTargetTooLow = 100220002;
const int kWordLevelGap = 100220003;
const int kWordGuarded = 100220005;
const int kWordReviveGuard = 100220006;
const int kWordInWater = 100220007;

CEntity* Registered(unsigned long long id) {
    CEntityManager* entities = CEntityManager::GetInstance();
    return entities ? entities->GetEntity(id) : nullptr;
}

// The owner a pet names, or 0 when the entity does not tell one.
unsigned long long PetOwnerOf(CEntity* pet) {
    IPetOwner* owned = dynamic_cast<IPetOwner*>(pet);
    return owned ? owned->GetOwnerInstID() : 0;
}

// How the hero's PK mode rates another player.
int PlayerRelation(CRole& hero, CPlayer& other) {
    switch (hero.GetPKState()) {
        case 0: return CRole::kRelationFriend;
        case 1:
            // Teammates only: a team id of 0 is no team, else two teamless players could never fight.
            return hero.GetTroopID() != 0 && hero.GetTroopID() == other.GetTroopID() ? CRole::kRelationFriend
                                                                                     : CRole::kRelationFoe;
        case 2: {
            int relation = 4;
            const SPlayerLinks& links = CPlayer::Links();
            if (links.guildRelation) relation = links.guildRelation(other.GetBanghuiID());
            return relation == 0 || relation == 1 ? CRole::kRelationFriend : CRole::kRelationFoe;
        }
        case 3: return CRole::kRelationFoe;
        default: return CRole::kRelationNone;
    }
}

// A pet is rated as its owner; a pet never stands for a pet, so the owner's own
// class decides without going round again.
int Relation(CRole& hero, unsigned long long id, bool viaPet) {
    CEntity* entity = Registered(id);
    if (!entity) return CRole::kRelationNone;
    switch (entity->ClassType()) {
        case ECT_PLAYER: {
            CPlayer* player = dynamic_cast<CPlayer*>(entity);
            return player ? PlayerRelation(hero, *player) : CRole::kRelationNone;
        }
        case ECT_MONSTER: return CRole::kRelationFoe;
        case ECT_NPC: return CRole::kRelationNpc;
        case ECT_PET: {
            if (viaPet) return CRole::kRelationNone;
            const unsigned long long owner = PetOwnerOf(entity);
            return owner != 0 ? Relation(hero, owner, true) : CRole::kRelationNone;
        }
        default: return CRole::kRelationNone;
    }
}

int TargetKind(CEntity* entity) {
    switch (entity->ClassType()) {
        case ECT_PLAYER: return 1;
        case ECT_MONSTER: return 2;
        case ECT_PET: return 3;
        default: return 0;
    }
}

void Refuse(int word) {
    CReportMessageEvent event;
    CLanguageWords* words = CLanguageWords::GetInstance();
    event.strText = words ? words->GetLanguageData(word) : std::string();
    event.nType = 1;
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance()) bus->DispatchEvent(event);
}

void RaiseClicked(unsigned long long id) {
    CEntityClicked event;
    event.llEntityId = id;
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance()) bus->DispatchEvent(event);
}

int HeadType(CEntity& entity) {
    CActivity* head = entity.GetCurActivity();
    return head ? head->GetActivityType() : -1;
}

bool OnWater(CEntity& entity) {
    GameMap* map = GameMap::GetInstance();
    return map && map->bIsWater(entity.GetTileX(), entity.GetTileY());
}

// The level rules between the hero and another player; false (reported) when they forbid the attack.
bool LevelsAllow(CRole& hero, CPlayer& other) {
    const unsigned int map = hero.GetMapID();
    if (map == kOpenMap1 || map == kOpenMap2) return true;
    const int mine = hero.GetLevel();
    const int theirs = other.GetLevel();
    if (mine <= kProtectedLevel) {
        Refuse(kWordHeroTooLow);
        return false;
    }
    const SRoleLinks& links = CRole::RoleLinks();
    if (links.flagWar && links.flagWar()) return true;
    if (theirs <= kProtectedLevel) {
        Refuse(kWordTargetTooLow);
        return false;
    }
    if (map != kGapFreeMap && std::abs(mine - theirs) > kLevelGap) {
        Refuse(kWordLevelGap);
        return false;
    }
    return true;
}

}  // namespace

int CRole::GetRelation(unsigned long long id) { return Relation(*this, id, false); }

bool CRole::SetTargetID(unsigned long long id) {
    if (id == 0 && m_llTargetID == 0) return false;
    CEntity* current = m_llTargetID != 0 ? Registered(m_llTargetID) : nullptr;
    CEntity* next = id != 0 ? Registered(id) : nullptr;
    if (id == 0) {
        if (current) current->CancelFootCircle();
        m_llTargetID = 0;
        return current != nullptr;
    }
    if (m_llTargetID == id) return true;
    // An entity that is not on the map leaves the old target and its ring alone.
    if (!next) return false;
    if (current) current->CancelFootCircle();
    next->SetFootCircle();
    m_llTargetID = id;
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kHeroTargetRequest));
    request.PushInt(TargetKind(next));
    request.PushUInt64(id);
    SendMsgToServer(reinterpret_cast<const char*>(request.GetData()), static_cast<unsigned int>(request.GetLength()), 0);
    return true;
}

bool CRole::_WantToFight() {
    if (m_llTargetID == 0) return false;
    CEntity* target = Registered(m_llTargetID);
    if (!target) return false;
    // A pet is fought for its owner: the owner's level, buffs and state decide.
    CEntity* subject = target;
    if (target->ClassType() == ECT_PET) {
        const unsigned long long owner = PetOwnerOf(target);
        subject = owner != 0 ? Registered(owner) : nullptr;
        if (!subject || subject == this) return false;
    }
    if (!subject->Isa(ECT_DEFFENDER)) return false;
    CDeffender* defender = dynamic_cast<CDeffender*>(subject);
    if (!defender || !defender->IsCanBeAttack()) return false;
    CPlayer* player = subject->ClassType() == ECT_PLAYER ? dynamic_cast<CPlayer*>(subject) : nullptr;
    if (player && !LevelsAllow(*this, *player)) return false;
    // A friend may be hit back only when it (for a pet, its owner) hurt the hero; any strike-back
    // id would free every friend as soon as anyone hit the hero.
    const bool foe = GetRelation(m_llTargetID) == kRelationFoe;
    const bool strikeBack = m_llStrikeBackID != 0 && m_llStrikeBackID == subject->GetEntityID();
    if (!foe && !strikeBack) return false;
    if (GetBuffFlag() & (kBuffNoAction | kBuffNoAction2)) return false;
    if (defender->GetBuffFlag() & (kBuffGuarded | kBuffGuarded2)) {
        Refuse(kWordGuarded);
        return false;
    }
    if (player && player->GetFuHuoBaoHuFlag()) {
        Refuse(kWordReviveGuard);
        return false;
    }
    if (GetState() == EStateType_Dead || subject->GetState() == EStateType_Dead) return false;
    if (OnWater(*this)) {
        Refuse(kWordInWater);
        return false;
    }
    SSkillInfo* skill = GetSkill(static_cast<int>(GetDefaultSkillID()));
    if (!skill || skill->fCoolDown > 0.f) return false;

    CActivity* head = GetCurActivity();
    if (!head) return true;
    if (head->GetActivityType() == EActivity_ChaseFight) {
        // The fight goes on alone, followed by the stand.
        CActivity* fight = m_activityMgr.PopCurActivity();
        CActivity* stand = new CStateActivity(this, EStateType_Stand, EActionID_Stand);
        CancelAllActivity();
        m_activityMgr.InsertActivity(fight);
        m_activityMgr.InsertActivity(stand);
        return false;
    }
    CancelAllActivity();
    return true;
}

bool CRole::StartFight() { return _WantToFight() && StartFightEx(); }

bool CRole::StartFightEx() {
    CEntity* target = m_llTargetID != 0 ? Registered(m_llTargetID) : nullptr;
    if (!target || !target->Isa(ECT_DEFFENDER)) return false;
    m_activityMgr.InsertActivity(new CRoleFightActivity());
    m_activityMgr.InsertActivity(new CStateActivity(this, EStateType_Stand, EActionID_Stand));
    return true;
}

bool CRole::StartFight(unsigned long long id) { return SetTargetID(id) ? StartFight() : false; }

void CRole::OnFightResult(CDataParse& parse) {
    const unsigned int start = parse.GetLength();
    CDataParse shown = parse;
    CPlayer::OnFightResult(shown);
    parse.SetCurReadPos(static_cast<int>(start));
    parse.ReadINT_64();
    parse.ReadINT_64();
    const unsigned long long attackerId = parse.ReadINT_64();
    parse.ReadINT();
    parse.ReadINT();
    parse.ReadINT();
    const int amount = parse.ReadINT();
    parse.ReadINT();
    parse.ReadINT();
    if (parse.Failed()) {
        CLoging::Inst().Log(kLogFile, "short fight result %u", 102102u);
        return;
    }
    CEntity* attacker = Registered(attackerId);
    if (!attacker || amount <= 0) return;
    CEntity* target = m_llTargetID != 0 ? Registered(m_llTargetID) : nullptr;
    const bool targetIsPlayer = target && target->ClassType() == ECT_PLAYER;
    const int head = HeadType(*this);
    switch (attacker->ClassType()) {
        case ECT_MONSTER:
            // A hero busy with a player, a fight, its shield, a walk, gathering, travel or a jump stays at it.
            if (targetIsPlayer) return;
            if (head == EActivity_ChaseFight || head == EActivity_NeiLiDun || head == EActivity_RoleMove ||
                head == EActivity_Collect || head == EActivity_MapSearch || head == EActivity_RoleJump)
                return;
            RaiseClicked(attackerId);
            return;
        case ECT_PLAYER:
            if (head == EActivity_ChaseFight && targetIsPlayer) {
                m_bAttackWarningShown = true;
                return;
            }
            if (head == EActivity_NeiLiDun || head == EActivity_Collect || head == EActivity_MapSearch) return;
            m_llStrikeBackID = attackerId;
            if (!m_bAttackWarningShown) {
                BeAttackWarning();
                m_bAttackWarningShown = true;
            }
            RaiseClicked(attackerId);
            return;
        default: return;
    }
}

bool CRole::StartMove(unsigned int mapId, PathSeek::Position tile, bool addStand) {
    if (mapId == m_nMapID) {
        StartMove(tile, addStand);
        return true;
    }
    if (!m_activityMgr.IsCanDoNewActivity() || !_WantToMove()) return false;
    CancelAllActivity();
    m_activityMgr.InsertActivity(new CMapSearch(static_cast<int>(mapId), tile, CMapSearch::EType_Player));
    if (addStand) m_activityMgr.InsertActivity(new CStateActivity(this, EStateType_Stand, EActionID_Stand));
    return true;
}

void CRole::StartMoveToOther(PathSeek::Position tile, unsigned long long id) {
    (void)tile;
    (void)id;
}

}  // namespace Dax
