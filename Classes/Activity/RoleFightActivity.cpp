/*
 * Drives the hero's fight as a state machine over two inner activities, a walk and an attack. Each
 * frame checks that the fight is possible, picks the skill, measures the distance to the target
 * and then chases or strikes; line skills take a machine of their own that also needs the hero
 * lined up with the target. Both machines share the fight state, the last chased tile and the
 * attack timer, and both strike through _Blow. When the range is lost while striking, the attack
 * is cancelled first and the state changes in a later frame, once the attack is over.
 */
#include "Activity/RoleFightActivity.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "Config/SkillDataMgr.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/PetOwner.h"
#include "Eneity/Role/Role.h"
#include "Engine/AudioEngine.h"
#include "Engine/Log.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "Utility/SendMsg.h"
#include "World/GameMap.h"

namespace Dax {

using PathSeek::Position;

namespace {

typedef PathSeek::CPathSeeker<GameMap, PathSeek::CNoneSync> Seeker;

// The plain attack, used when the chosen skill cannot be paid for.
const int kPlainAttack = 1;

// Null stands for "no such entity": id 0 is the mark for no target and is not looked up at all.
CEntity* Registered(unsigned long long id) {
    CEntityManager* registry = CEntityManager::GetInstance();
    return registry && id != 0 ? registry->GetEntity(id) : nullptr;
}

Position TileOf(CEntity& e) { return Position(e.GetTileX(), e.GetTileY()); }

// DoActivity sends these ids to SpecialSkillAttack, and SpecialChaseWay tests the same set, so a
// new line skill is added here for both.
bool IsLineSkill(int id) { return id == 10012 || id == 10015 || id == 10016; }

const SkillData_add* SkillRecord(int id) {
    CSkillDataMgr* skills = CSkillDataMgr::GetInstance();
    return skills ? skills->GetSkillData(id) : nullptr;
}

void PlaySkillSound(const SkillData_add& skill) {
    // The record's fourth text is the blow's sound name.
    const std::string& sound = skill.strKept65;
    if (sound.empty()) return;
    CSystemSetting* settings = CSystemSetting::GetInstance();
    if (!settings || settings->getClientValue(CLIENT_SOUND_OFF)) return;
    engine::AudioEngine::getInstance()->playEffect(settings->getSkillSound(sound));
}

// The goal `n` tiles from the target tile along d, and the step back towards the target.
void ChaseGoal(Position target, PathSeek::EDirection d, int n, Position& goal, Position& back) {
    // The y axis grows downwards. Target (20,20), up-right and n = 3 give the goal (23,17) and the
    // step back (-1,1), so n steps back end exactly on the target. Without a direction both steps
    // stay 0 and the goal is the target tile itself.
    int sx = 0, sy = 0;
    switch (d) {
    case PathSeek::EDirection_UpLeft: sx = -1; sy = -1; break;
    case PathSeek::EDirection_UpRight: sx = 1; sy = -1; break;
    case PathSeek::EDirection_DownLeft: sx = -1; sy = 1; break;
    case PathSeek::EDirection_DownRight: sx = 1; sy = 1; break;
    case PathSeek::EDirection_Up: sy = -1; break;
    case PathSeek::EDirection_Right: sx = 1; break;
    case PathSeek::EDirection_Down: sy = 1; break;
    case PathSeek::EDirection_Left: sx = -1; break;
    default: break;
    }
    goal = Position(target.x + sx * n, target.y + sy * n);
    back = Position(-sx, -sy);
}

}  // namespace

CRoleFightActivity::CRoleFightActivity()
    : m_move(), m_attack(CRole::GetInstance()), m_chaseTile(0, 0) {
    // Kept for GetTargetID only. The frames read the hero's target anew, so the fight follows a
    // change of target.
    if (CRole* hero = CRole::GetInstance()) m_llTargetID = hero->GetTargetID();
    // Idle until the fight runs: a fight cancelled while it waits in the queue must not
    // wind a walk down, which would report a stop and clear the hero's way.
    m_move.SetActivityStatus(EActivity_Over);
    m_attack.SetActivityStatus(EActivity_Over);
}

// Speed works as a divisor in thousandths: 1200 ms at speed 500 is 1200 / 1.5 = 0.8 s. 800 ms at
// speed 1000 would be 0.4 s and is raised to 0.6 s.
float CRoleFightActivity::AttackInterval(unsigned int intervalMs, unsigned int attackSpeed) {
    const double seconds = static_cast<double>(intervalMs) / (1.0 + attackSpeed / 1000.0) / 1000.0;
    const float interval = static_cast<float>(seconds);
    return interval < kMinInterval ? kMinInterval : interval;
}

// From (10,10) to (13,13) the distance is 3 and a range of 3 drops to 2, so a diagonal target must
// be one tile closer. On the same tile a range of 1 drops to 0, which still covers distance 0. The
// pixel distance, at 25 pixels to a tile, can only shorten the result: 3 tiles apart but 70 pixels
// away counts as 2.
int CRoleFightActivity::TileDistance(Position from, Position to, float fromPx, float fromPy, float toPx, float toPy,
                                     int& range) {
    const int dx = std::abs(from.x - to.x);
    const int dy = std::abs(from.y - to.y);
    int d = dx > dy ? dx : dy;
    if (dx == dy && range > 0) --range;
    const float px = fromPx - toPx;
    const float py = fromPy - toPy;
    const int p = static_cast<int>(std::sqrt(px * px + py * py) / 25.0f);
    if (p != d) d = p < d ? p : d;
    return d;
}

bool CRoleFightActivity::InitActivity() { return _StartParts(m_move, m_attack); }

// A target that is gone or dead is also cleared from the hero, while the other refusals leave it
// selected. The checks run from existence to state to relation, since the later ones call into the
// target found by the earlier ones.
bool CRoleFightActivity::FightPossible() {
    CRole* hero = CRole::GetInstance();
    if (!hero || hero->GetTargetID() == 0) return false;
    CEntity* target = Registered(hero->GetTargetID());
    if (!target) {
        hero->SetTargetID(0);
        return false;
    }
    // A target that is no CDeffender passes this check; only a defender can refuse to be attacked.
    if (CDeffender* defender = dynamic_cast<CDeffender*>(target))
        if (!defender->IsCanBeAttack()) return false;
    if (target->GetState() == EStateType_Dead) {
        hero->SetTargetID(0);
        return false;
    }
    GameMap* map = GameMap::GetInstance();
    if (map && map->bIsWater(hero->GetTileX(), hero->GetTileY())) return false;
    // A friend stays a target only while it (for a pet, its owner) is the one that hurt the hero,
    // as in the attack check: another striker frees no friend.
    unsigned long long striker = target->GetEntityID();
    if (IPetOwner* pet = dynamic_cast<IPetOwner*>(target)) striker = pet->GetOwnerInstID();
    // The test against 0 keeps an unset strike-back id from matching a pet whose owner id is 0.
    const bool strikeBack = hero->GetStrikeBackID() != 0 && hero->GetStrikeBackID() == striker;
    if (hero->GetRelation(hero->GetTargetID()) != CRole::kRelationFoe && !strikeBack) return false;
    // The hero must own the default skill even when the blow will fall back to the plain attack.
    return hero->GetSkill(static_cast<int>(hero->GetDefaultSkillID())) != nullptr;
}

// Two records are needed: the one under "id_level", such as "10012_3" for skill 10012 at level 3,
// holds the MP cost, and the one under the plain id holds range, cooldown and sound. With 20 MP
// and a cost of 25 the plain attack's record is returned. Skills 25005 and 25006 give the plain
// attack whatever the MP.
const SkillData_add* CRoleFightActivity::_ChooseSkill() {
    CRole* hero = CRole::GetInstance();
    CSkillDataMgr* skills = CSkillDataMgr::GetInstance();
    if (!hero || !skills) return nullptr;
    const SSkillInfo* owned = hero->GetSkill(static_cast<int>(hero->GetDefaultSkillID()));
    if (!owned) return nullptr;
    const SkillData* level = skills->GetSkillData(std::to_string(owned->nSkillId) + "_" + std::to_string(owned->nLevel));
    const SkillData_add* record = skills->GetSkillData(owned->nSkillId);
    if (!level || !record) return nullptr;
    if (hero->GetMP() < static_cast<int>(level->nMPCost) || level->nSkillId == 25005 || level->nSkillId == 25006)
        return skills->GetSkillData(kPlainAttack);
    return record;
}

bool CRoleFightActivity::DoActivity(float dt) {
    // The timer starts at 100 s and also runs during a chase, so the first blow need not wait and
    // a later one may already be due when the hero arrives.
    m_fAttackTimer += dt;
    if (!FightPossible()) return CancelActivity();
    const SkillData_add* skill = _ChooseSkill();
    if (!skill) return CancelActivity();
    // FightPossible has just found both hero and target, which is why neither is tested again
    // before use. Keep that call ahead of these lines.
    CRole* hero = CRole::GetInstance();
    CEntity* target = Registered(hero->GetTargetID());
    if (IsLineSkill(skill->nSkillId)) {
        SpecialSkillAttack(skill->nSkillId, target, dt);
        return true;
    }

    int range = skill->cDistance;
    if (range > m_nRangeCap) range = m_nRangeCap;
    const float interval = AttackInterval(static_cast<unsigned int>(skill->nCoolTime), hero->GetAttackSpeed());
    const Position heroTile = TileOf(*hero);
    const Position targetTile = TileOf(*target);
    const int distance = TileDistance(heroTile, targetTile, hero->GetPixelX(), hero->GetPixelY(), target->GetPixelX(),
                                      target->GetPixelY(), range);
    // Compared only after TileDistance has returned, because that call may have lowered the range
    // for a diagonal.
    const bool inRange = distance <= range;

    switch (m_nFightState) {
    case kUndecided: m_nFightState = inRange ? kStriking : kChasing; break;
    case kChasing:
        m_move.Update(dt);
        // The walk has to be over before the hero strikes. Being in range cancels it, and the
        // following frames keep updating it until it has reached its tile; cancelling it again
        // meanwhile does nothing, as CRoleMoveActivity ignores a cancel while leaving or over.
        if (inRange) {
            if (m_move.GetActivityStatus() == EActivity_Over)
                m_nFightState = kStriking;
            else
                m_move.CancelActivity();
        } else if (targetTile != m_chaseTile) {
            // Remembering the tile limits the path search to frames in which the target has
            // changed tile. Offset 0 aims at the target's own tile, and the in-range branch above
            // cuts the walk short.
            m_chaseTile = targetTile;
            UpdateChaseWay(0, targetTile);
        }
        break;
    case kStriking:
        m_attack.Update(dt);
        if (!inRange) {
            if (m_attack.GetActivityStatus() == EActivity_Over)
                m_nFightState = kChasing;
            else
                m_attack.CancelActivity();
        } else if (m_fAttackTimer >= interval) {
            _Blow(*skill, *target, interval);
        }
        break;
    default: break;
    }
    return true;
}

// One direction, worked out once, turns the hero, goes to the server and steers the inner attack,
// so all three agree. The cooldown event and the hero's own cooldown get the same interval that
// paces the blows, and zeroing the timer holds the next blow back for that long.
void CRoleFightActivity::_Blow(const SkillData_add& skill, CEntity& target, float interval) {
    CRole* hero = CRole::GetInstance();
    const PathSeek::EDirection direction = GameMap::GetDirection(TileOf(*hero), TileOf(target));
    hero->SetDirection(direction);
    SendAttackMessage(skill.nSkillId, direction);
    AttackOnce(skill.nSkillId, direction);
    PlaySkillSound(skill);
    CSkillCD cooldown;
    cooldown.nSkillId = skill.nSkillId;
    cooldown.nCoolGroup = skill.nCoolGroup;
    cooldown.fInterval = interval;
    hero->DispatchEvent(cooldown);
    hero->SkillCDReSet(interval, skill.nCoolGroup);
    m_fAttackTimer = 0.f;
}

// Works in stages: out of range it walks to half the range on the hero's side of the target, and
// in range but off the line it walks to a point on the line at the present distance. Unlike the
// plain chase it does not cancel the walk on coming into range, because stopping early could leave
// the hero off the line it was heading for.
void CRoleFightActivity::SpecialSkillAttack(int skillId, CEntity* target, float dt) {
    m_fAlignTimer += dt;
    const SkillData_add* skill = SkillRecord(skillId);
    CRole* hero = CRole::GetInstance();
    if (!target || !skill || !hero) {
        CancelActivity();
        return;
    }
    int range = skill->cDistance;
    const float interval = AttackInterval(static_cast<unsigned int>(skill->nCoolTime), hero->GetAttackSpeed());
    const Position targetTile = TileOf(*target);
    const int distance = TileDistance(TileOf(*hero), targetTile, hero->GetPixelX(), hero->GetPixelY(),
                                      target->GetPixelX(), target->GetPixelY(), range);
    const bool inRange = distance <= range;
    // SpecialChaseWay answers "must still line up", hence the negation.
    const bool aligned = !SpecialChaseWay(skillId, targetTile);

    switch (m_nFightState) {
    // The chase comes first even when the hero is already in range and lined up; it passes on to
    // striking as soon as the walk is over.
    case kUndecided: m_nFightState = kChasing; break;
    case kChasing:
        m_move.Update(dt);
        if (!inRange) {
            if (targetTile != m_chaseTile) {
                m_chaseTile = targetTile;
                // A range of 8 aims 4 tiles short of the target; on an exact diagonal the range is
                // already down to 7, which gives 3.
                UpdateChaseWay(range / 2, targetTile);
            }
        } else if (m_move.GetActivityStatus() == EActivity_Over) {
            if (aligned) {
                m_nFightState = kStriking;
            } else {
                // To the point as far away on the nearest line through the target.
                hero->GetPathWay().ClearPathWay();
                UpdateChaseWay(distance, targetTile);
            }
        }
        break;
    case kStriking:
        m_attack.Update(dt);
        if (!inRange) {
            if (m_attack.GetActivityStatus() == EActivity_Over) {
                // Forgetting the chased tile makes the next chase frame search a way even if the
                // target stands where it was last chased.
                m_chaseTile = Position(0, 0);
                m_nFightState = kChasing;
            } else {
                m_attack.CancelActivity();
            }
        } else if (!aligned && m_fAlignTimer > kAlignWait) {
            // The timer grows in each line-skill frame and is zeroed only here, so this return to
            // the chase happens at most about once every 0.5 s.
            m_fAlignTimer = 0.f;
            m_nFightState = kChasing;
            engine::Log::print("CRoleFightActivity", "************* m_FightState: SpecialChaseWayMMMMMM %d", distance - 1);
        } else if (m_fAttackTimer >= interval) {
            _Blow(*skill, *target, interval);
        }
        break;
    default: break;
    }
}

// With differences of 4 and 2 tiles the hero is off the lines and the answer is true; 3 and 3 is a
// diagonal and 0 and 5 a straight line, both false. Other skills get false, which callers read as
// lined up.
bool CRoleFightActivity::SpecialChaseWay(int skillId, Position targetTile) {
    if (!IsLineSkill(skillId)) return false;
    CRole* hero = CRole::GetInstance();
    if (!hero) return false;
    const int dx = std::abs(hero->GetTileX() - targetTile.x);
    const int dy = std::abs(hero->GetTileY() - targetTile.y);
    return dx != 0 && dy != 0 && dx != dy;
}

void CRoleFightActivity::UpdateChaseWay(int offset, Position targetTile) {
    CRole* hero = CRole::GetInstance();
    if (!hero) return;
    if (offset < 0) offset = 0;
    const Position here = TileOf(*hero);
    // Taken from the target towards the hero, so that the offset falls on the hero's side and not
    // behind the target.
    const PathSeek::EDirection d = GameMap::GetDirection(targetTile, here);
    Position goal, back;
    ChaseGoal(targetTile, d, offset, goal, back);
    // bIsBlock answers true for the tiles one may walk on.
    GameMap* map = GameMap::GetInstance();
    // Steps from a tile that is off the map or not walkable back towards the target: (23,20), then
    // (22,20), for a target at (20,20). It ends on the target tile at the latest. The signs are
    // tested first because a negative coordinate would turn into a huge unsigned one.
    while (map && goal != targetTile &&
           !(goal.x >= 0 && goal.y >= 0 && map->bIsBlock(static_cast<unsigned>(goal.x), static_cast<unsigned>(goal.y)))) {
        goal = Position(goal.x + back.x, goal.y + back.y);
    }

    PathSeek::PathwayList way, tiles;
    Seeker& seeker = Seeker::Inst();
    seeker.ReSetMapData();
    seeker.SeekPath(here, goal, &way, &tiles, 0, true, nullptr);
    // Without a way the hero keeps the path and the walk he already has.
    if (way.empty()) return;
    // A single point on the hero's own tile, with the goal elsewhere, is answered with a jump to
    // the goal. Any other single point gets the hero's tile put in front, so that the path starts
    // where he stands.
    if (way.size() == 1) {
        if (Position(way.front().x, way.front().y) == here && here != goal) {
            hero->StartJump(goal, false);
            return;
        }
        way.insert(way.begin(), PathSeek::PathwayNode(here.x, here.y, PathSeek::EDirection_None));
    }
    const int result = hero->GetPathWay().SetPathWay(way, here);
    // A running walk has already reported the old path, so the new one is reported here at once.
    // An idle walk is only set waiting: its InitActivity accepts no other state and sends the
    // report itself.
    if (m_move.GetActivityStatus() == EActivity_Doing) {
        if (result == 0) {
            CLoging::Inst().Log("PathWay.log",
                                "主角设置新路径的起点不在移动当前位置坐标上 UpdateChaseWay,新路径起点[%d %d],当前点[%d %d]",
                                way.front().x, way.front().y, here.x, here.y);
        } else {
            m_move.UpdateApproPos();
            m_move.SendPathMessage();
        }
    } else {
        m_move.SetActivityStatus(EActivity_Wait);
    }
}

void CRoleFightActivity::SetFightParam(int skillId, PathSeek::EDirection direction, unsigned long long targetId) {
    m_attack.SetSkillID(skillId);
    m_attack.SetDir(direction);
    m_attack.SetDeffender(targetId);
    // Waiting is set last, when skill, direction and target are in place for the new blow.
    m_attack.SetActivityStatus(EActivity_Wait);
}

void CRoleFightActivity::AttackOnce(int skillId, PathSeek::EDirection direction) {
    CRole* hero = CRole::GetInstance();
    if (!hero) return;
    CEntity* target = Registered(hero->GetTargetID());
    if (target && target->Isa(ECT_DEFFENDER)) SetFightParam(skillId, direction, hero->GetTargetID());
}

void CRoleFightActivity::SendAttackMessage(int skillId, PathSeek::EDirection direction) {
    CRole* hero = CRole::GetInstance();
    if (!hero) return;
    const unsigned long long targetId = hero->GetTargetID();
    CEntity* target = Registered(targetId);
    const SkillData_add* skill = SkillRecord(skillId);
    if (!target || !skill) return;
    unsigned int id = 0;
    // The exact class picks the message, and other classes leave before anything is sent.
    switch (target->ClassType()) {
    case ECT_MONSTER: id = MsgId::kAttackMonster; break;
    case ECT_PLAYER: id = MsgId::kAttackPlayer; break;
    case ECT_PET: id = MsgId::kAttackPet; break;
    default: return;
    }
    CDataBuff request;
    request.PushInt(static_cast<int>(id));
    request.PushInt(skill->nSkillId);
    request.PushInt(GameMap::DirectC2S(direction));
    request.PushUInt64(targetId);
    if (id == MsgId::kAttackPet) {
        IPetOwner* pet = dynamic_cast<IPetOwner*>(target);
        // Only the pet message carries this extra id; it is 0 when the target does not offer its
        // owner.
        request.PushUInt64(pet ? pet->GetOwnerInstID() : 0);
    }
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()), 0);

    if (hero->GetExhibit()) {
        // The login demonstration has no server: the blow lands as if one had answered.
        CDataBuff result;
        result.PushUInt64(0);
        result.PushUInt64(targetId);
        result.PushUInt64(hero->GetEntityID());
        result.PushInt(skill->nSkillId);
        result.PushInt(1);
        result.PushInt(0);
        result.PushInt(600);
        result.PushInt(0);
        result.PushInt(0);
        SendMsg(MsgId::kHeroFightResult, result.GetData(), static_cast<unsigned int>(result.GetLength()));
    }
}

bool CRoleFightActivity::CancelActivity() { return _CancelParts(m_attack, m_move); }

bool CRoleFightActivity::LeaveActivity(float dt) { return _LeaveParts(dt, m_attack, m_move); }

}  // namespace Dax
