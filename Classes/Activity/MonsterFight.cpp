/*
 * Drives a monster's fight with the hero as a small state machine over two inner actions, a walk
 * and an attack. State 0 picks a side by distance, state 1 runs the walk and state 2 the attack,
 * and a change between 1 and 2 waits until the running part is over. Each frame first checks that
 * the fight is still possible and cancels it if not. The walk follows the way stored in the
 * monster, which the chase rewrites when the hero changes tile, and a blow re-arms the attack and
 * posts its result locally.
 */
#include "Activity/MonsterFight.h"

#include <string>

#include "Activity/RoleFightActivity.h"
#include "Config/SkillDataMgr.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/Monster.h"
#include "Eneity/Role/Role.h"
#include "Engine/AudioEngine.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "Utility/SendMsg.h"
#include "World/GameMap.h"

namespace Dax {

using PathSeek::Position;

namespace {

typedef PathSeek::CPathSeeker<GameMap, PathSeek::CNoneSync> Seeker;

const int kChaseOffset = 3;

Position TileOf(CEntity& e) { return Position(e.GetTileX(), e.GetTileY()); }

const SkillData_add* SkillRecord(int id) {
    CSkillDataMgr* skills = CSkillDataMgr::GetInstance();
    return skills ? skills->GetSkillData(id) : nullptr;
}

}  // namespace

CMonsterFight::CMonsterFight(int skillId, CMonster* monster)
    : m_move(monster), m_attack(monster), m_pMonster(monster), m_nSkillID(skillId), m_chaseTile(0, 0) {
    // Idle until the fight runs, so that a cancel while it waits stops nothing.
    m_move.SetActivityStatus(EActivity_Over);
    m_attack.SetActivityStatus(EActivity_Over);
    // Without a monster the action is over before it starts.
    if (!monster) SetActivityStatus(EActivity_Over);
}

// 1160 ms gives 1160 / 1.16 / 1000 = 1.0 s; 580 ms would give 0.5 s and is raised to the minimum.
float CMonsterFight::AttackInterval(unsigned int intervalMs) {
    const double seconds = static_cast<double>(intervalMs) / 1.16 / 1000.0;
    const float interval = static_cast<float>(seconds);
    return interval < CRoleFightActivity::kMinInterval ? CRoleFightActivity::kMinInterval : interval;
}

bool CMonsterFight::InitActivity() { return _StartParts(m_move, m_attack); }

// Run before the skill is used in each frame, so DoActivity can dereference the hero and the skill
// record. Without a map the water test is skipped.
bool CMonsterFight::_FightPossible() {
    if (!m_pMonster || m_pMonster->ClassType() != ECT_MONSTER || m_pMonster->GetState() == EStateType_Dead)
        return false;
    CRole* hero = CRole::GetInstance();
    if (!hero || hero->GetState() == EStateType_Dead) return false;
    GameMap* map = GameMap::GetInstance();
    if (map && map->bIsWater(m_pMonster->GetTileX(), m_pMonster->GetTileY())) return false;
    return SkillRecord(m_nSkillID) != nullptr;
}

bool CMonsterFight::DoActivity(float dt) {
    // Runs during the chase too, so a hero caught after a long chase is hit as soon as the attack
    // state sees him in range.
    m_fAttackTimer += dt;
    if (!_FightPossible()) return CancelActivity();
    const SkillData_add* skill = SkillRecord(m_nSkillID);
    CRole* hero = CRole::GetInstance();

    int range = skill->cDistance + 1;
    const float interval = AttackInterval(static_cast<unsigned int>(skill->nCoolTime));
    const Position heroTile = TileOf(*hero);
    const int distance =
        CRoleFightActivity::TileDistance(TileOf(*m_pMonster), heroTile, m_pMonster->GetPixelX(),
                                         m_pMonster->GetPixelY(), hero->GetPixelX(), hero->GetPixelY(), range);
    const bool inRange = distance <= range;

    switch (m_nFightState) {
    // This frame only chooses the state; the walk or the attack gets its first update in the next
    // one.
    case 0: m_nFightState = inRange ? 2 : 1; break;
    case 1:
        m_move.Update(dt);
        if (inRange) {
            // The cancel of a plain walk does nothing, so the monster finishes its way first and
            // attacks only after that.
            if (m_move.GetActivityStatus() == EActivity_Over)
                m_nFightState = 2;
            else
                m_move.CancelActivity();
        } else if (heroTile != m_chaseTile) {
            // Remembering the tile limits the path search to frames in which the hero stands on a
            // new one.
            m_chaseTile = heroTile;
            UpdateChaseWay(kChaseOffset, heroTile, m_pMonster);
        }
        break;
    case 2:
        m_attack.Update(dt);
        if (!inRange) {
            // A blow under way has to be over before the chase resumes.
            if (m_attack.GetActivityStatus() == EActivity_Over)
                m_nFightState = 1;
            else
                m_attack.CancelActivity();
        } else if (m_fAttackTimer >= interval) {
            const PathSeek::EDirection direction = GameMap::GetDirection(TileOf(*m_pMonster), heroTile);
            m_pMonster->SetDirection(direction);
            AttackOnce(m_nSkillID, direction);
            // No server behind the demonstration: the client answers the blow itself.
            CDataBuff result;
            result.PushUInt64(0);
            result.PushUInt64(hero->GetEntityID());
            result.PushUInt64(m_pMonster->GetEntityID());
            result.PushInt(skill->nSkillId);
            result.PushInt(1);
            result.PushInt(0);
            result.PushInt(600);
            result.PushInt(0);
            result.PushInt(0);
            SendMsg(MsgId::kHeroFightResult, result.GetData(), static_cast<unsigned int>(result.GetLength()));
            const std::string& sound = skill->strKept65;
            CSystemSetting* settings = CSystemSetting::GetInstance();
            if (!sound.empty() && settings && !settings->getClientValue(CLIENT_SOUND_OFF))
                engine::AudioEngine::getInstance()->playEffect(settings->getSkillSound(sound));
            m_fAttackTimer = 0.f;
        }
        break;
    default: break;
    }
    return true;
}

void CMonsterFight::AttackOnce(int skillId, PathSeek::EDirection direction) {
    (void)skillId;
    CRole* hero = CRole::GetInstance();
    if (!hero) return;
    m_attack.SetSkillID(m_nSkillID);
    m_attack.SetDir(direction);
    m_attack.SetDeffender(hero->GetEntityID());
    // Back to waiting, so that later updates start the attack again from its beginning.
    m_attack.SetActivityStatus(EActivity_Wait);
}

// The goal is counted from the target towards the monster: with the target at (10,10), the monster
// at (20,10) and an offset of 3, it is (13,10). A negative offset counts as 0, which makes the
// target's own tile the goal.
void CMonsterFight::UpdateChaseWay(int offset, Position targetTile, CMonster* monster) {
    if (!monster) return;
    if (offset < 0) offset = 0;
    const Position here = TileOf(*monster);
    const PathSeek::EDirection d = GameMap::GetDirection(targetTile, here);
    int sx = 0, sy = 0;
    CMover::GetIncrementByDir(d, sx, sy);
    const Position goal(targetTile.x + sx * offset, targetTile.y + sy * offset);
    PathSeek::PathwayList way, tiles;
    Seeker& seeker = Seeker::Inst();
    // The seeker is a shared instance, so its map data is reset before the search.
    seeker.ReSetMapData();
    seeker.SeekPath(here, goal, &way, &tiles, 0, true, nullptr);
    // Without a path the monster keeps the way it had.
    if (way.empty()) return;
    // The monster's own tile goes in front, so the way begins where it stands.
    if (way.size() == 1) way.insert(way.begin(), PathSeek::PathwayNode(here.x, here.y, PathSeek::EDirection_None));
    monster->GetPathWay().SetPathWay(way, here);
    // A running walk reads the monster's way every frame and picks up the new one by itself; one
    // that has ended must be armed again.
    if (m_move.GetActivityStatus() != EActivity_Doing) m_move.SetActivityStatus(EActivity_Wait);
}

bool CMonsterFight::CancelActivity() { return _CancelParts(m_attack, m_move); }

bool CMonsterFight::LeaveActivity(float dt) { return _LeaveParts(dt, m_attack, m_move); }

}  // namespace Dax
