/*
 * Works out the push direction when built, picks a landing tile when started, then moves the
 * monster in fixed steps per frame towards that tile's centre. The landing tile and the step
 * components are computed at the start and reused, so InitActivity has to run before DoActivity.
 * Ending, whether by arrival or by cancel, goes through ActivityOver, which puts the monster into
 * its dead state.
 */
#include "Activity/BeBeatBackActivity.h"

#include <cmath>

#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/Monster.h"
#include "SDK/core/CLoging.h"
#include "ShowObject/SceneMgr.h"
#include "World/GameMap.h"

namespace Dax {

CBeBeatBackActivity::CBeBeatBackActivity(CMonster* monster, unsigned long long attacker, int minTiles, int maxTiles)
    : m_pMonster(monster), m_llAttacker(attacker), m_nMin(minTiles), m_nMax(maxTiles) {
    CEntityManager* registry = CEntityManager::GetInstance();
    CEntity* killer = registry ? registry->GetEntity(attacker) : nullptr;
    if (killer && monster) {
        // Away from the killer.
        const PathSeek::Position from(static_cast<int>(killer->GetPixelX()), static_cast<int>(killer->GetPixelY()));
        const PathSeek::Position to(static_cast<int>(monster->GetPixelX()), static_cast<int>(monster->GetPixelY()));
        m_eDirection = GameMap::GetDirection(from, to);
    } else {
        CLoging::Inst().Log("BeBeatBackActivity.log", "getted wrong entity by id(%d)", static_cast<int>(attacker));
        // A fixed direction lets the knock-back go on without a killer to measure from.
        m_eDirection = PathSeek::EDirection_UpLeft;
    }
}

int CBeBeatBackActivity::_CalcRandomTileNum(int minTiles, int maxTiles) {
    if (minTiles == maxTiles) return minTiles;
    if (maxTiles < minTiles) {
        CLoging::Inst().Log("BeBeatBack.log", "the _min(%d) is bigger than _max(%d) num which is input", minTiles,
                            maxTiles);
        return minTiles;
    }
    // The monsters' own generator, not a clock-second reseed of the process one, which would
    // restart NPC speech and auto-play draws at every knock-back.
    return m_pMonster->_CalcRandomNum(minTiles, maxTiles);
}

void CBeBeatBackActivity::_CalcTargetPos() {
    const int n = _CalcRandomTileNum(m_nMin, m_nMax);
    const PathSeek::Position tile = m_pMonster->GetCanPassTargetByTileNum(m_eDirection, n);
    m_restTile = tile;
    const int t = GameMap::GetTilePixel();
    // Aims at the middle of the tile: with a tile size of 25, column 4 gives 100 + 13 = 113.
    m_target = PathSeek::Position(tile.x * t + (t + 1) / 2, tile.y * t + (t + 1) / 2);
    const float dx = static_cast<float>(m_target.x - static_cast<int>(m_pMonster->GetPixelX()));
    const float dy = static_cast<float>(m_target.y - static_cast<int>(m_pMonster->GetPixelY()));
    m_fRemaining = std::sqrt(dx * dx + dy * dy);
    m_pMonster->GetComponentSpeed(m_target, kStep, m_fStepX, m_fStepY);
}

bool CBeBeatBackActivity::InitActivity() {
    if (!m_pMonster) return CActivity::ActivityOver();
    _CalcTargetPos();
    m_pMonster->SetState(EStateType_Stand);
    IHeroLink* hero = CAttacher::GetHeroLink();
    // Only a blow by the player's own hero calls on the scene; the zero test keeps an unset id
    // from matching.
    if (hero && m_llAttacker != 0 && hero->GetHeroID() == m_llAttacker) {
        if (CSceneMgr* scenes = CSceneMgr::GetInstance()) scenes->QuackMoveNode();
    }
    SetActivityStatus(EActivity_Doing);
    return true;
}

bool CBeBeatBackActivity::DoActivity(float dt) {
    (void)dt;
    // For 70 pixels the remainder runs 70, 40, 10: two steps of 30, then one of 10. A distance of
    // zero ends on the first step.
    if (m_fRemaining <= kStep) {
        // The last move covers what is left, then the action ends.
        m_pMonster->GetComponentSpeed(m_target, m_fRemaining, m_fStepX, m_fStepY);
        // The move below still runs after this, so the final pixel position is set after the tile.
        ActivityOver();
    }
    m_pMonster->SetPixel(m_pMonster->GetPixelX() + m_fStepX, m_pMonster->GetPixelY() + m_fStepY);
    m_fRemaining -= kStep;
    return true;
}

bool CBeBeatBackActivity::ActivityOver() {
    // Acts once only, since the base call below sets the status to over. A cancel before the start
    // has no landing tile yet, so the tile stays as it is.
    if (m_pMonster && GetActivityStatus() != EActivity_Over) {
        // The tile follows the figure, so that touches and the registry find it where it lies.
        if (GetActivityStatus() == EActivity_Doing)
            m_pMonster->SetTile(static_cast<unsigned short>(m_restTile.x), static_cast<unsigned short>(m_restTile.y),
                                false);
        m_pMonster->SetState(EStateType_Dead);
        m_pMonster->SetActionID(CMonster::kActionDying, false);
        m_pMonster->_ClearHeroTarget();
    }
    return CActivity::ActivityOver();
}

}  // namespace Dax
