#include "Activity/JumpActivity.h"

#include <cmath>

#include "Eneity/Mover.h"
#include "Utility/CGlobalData.h"
#include "Utility/Utility.h"
#include "World/GameMap.h"

namespace Dax {

using PathSeek::Position;

namespace {

const EStateType kStateFirstJump = static_cast<EStateType>(0);
const EStateType kStateSecondJump = static_cast<EStateType>(1);
const EActionID kActionJump = static_cast<EActionID>(27);
const EActionID kActionLand = static_cast<EActionID>(32);
const float kPi = 3.1415926f;

}  // namespace

CJumpActivity::CJumpActivity(CMover* mover, Position from, Position to) : m_pMover(mover), m_targetTile(to) {
    (void)from;
    CGlobalData* globals = CGlobalData::GetInstance();
    if (GlobalData* interval = globals ? globals->GetGlobalData(1008) : nullptr) m_nCanYinInterval = interval->value;
}

TilePixelPosition CJumpActivity::GetTilePixelPos(Position tile) {
    return TilePixelPosition(std::fabs(tile.x * 25.f + 13.f), std::fabs(tile.y * 25.f + 13.f));
}

float CJumpActivity::GetDistance(TilePixelPosition a, TilePixelPosition b) {
    return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
}

bool CJumpActivity::InitActivity() {
    CActivity::InitActivity();
    if (!m_pMover) return ActivityOver();
    if (m_nKind == 0 && !m_bLocked) {
        m_pMover->AddReferMove();
        m_bLocked = true;
    }
    if (m_nKind == 1) {
        m_startTile = Position(static_cast<int>(m_pMover->GetPixelX() / m_fTileSize),
                               static_cast<int>(m_pMover->GetPixelY() / m_fTileSize));
        // Carry the height reached in the jump in progress.
        m_fStartHeight = m_fDuration > 0.f ? -std::sin(kPi * m_fElapsed / m_fDuration) * m_fDistance / 4.f : 0.f;
        m_pMover->SetState(kStateSecondJump);
    } else {
        m_fStartHeight = 0.f;
        m_startTile = Position(m_pMover->GetTileX(), m_pMover->GetTileY());
        m_pMover->SetState(kStateFirstJump);
    }
    m_pMover->SetActionID(kActionJump, true);
    m_fElapsed = 0.f;
    m_pMover->SetDirection(GameMap::GetDirection(m_startTile, m_targetTile));
    m_startPixel = TilePixelPosition(m_pMover->GetPixelX(), m_pMover->GetPixelY());
    m_targetPixel = GetTilePixelPos(m_targetTile);
    m_fDistance = GetDistance(m_startPixel, m_targetPixel);
    const float speed = static_cast<float>(m_pMover->GetMoveSpeed()) * 2.5f;
    if (m_fDistance <= 0.0005f || speed <= 0.f) {
        // A jump on the spot (or a mover that cannot move): up and down again.
        m_fVx = m_fVy = 0.f;
        m_fDuration = 0.5f;
        if (m_fDistance <= 0.0005f) m_fDistance = PixelToPhysical(400.f);
        m_targetPixel = m_startPixel;
    } else {
        m_fDuration = m_fDistance / speed;
        m_fVx = (m_targetPixel.x - m_startPixel.x) / m_fDuration;
        m_fVy = (m_targetPixel.y - m_startPixel.y) / m_fDuration;
    }
    return true;
}

void CJumpActivity::StartJump(float dt) {
    m_fElapsed = std::min(m_fElapsed + dt, m_fDuration);
    m_pMover->SetPixel(m_startPixel.x + m_fVx * m_fElapsed, m_startPixel.y + m_fVy * m_fElapsed);
    const float t = m_fDuration > 0.f ? m_fElapsed / m_fDuration : 1.f;
    m_pMover->SetOffsetY(m_fStartHeight * (1.f - t) - (m_fDistance / 4.f) * std::sin(kPi * t));
    if (m_pMover->GetState() == kStateSecondJump && --m_nCanYinCount < 0) {
        m_pMover->CreateCanYin();
        m_nCanYinCount = m_nCanYinInterval;
    }
}

bool CJumpActivity::DoActivity(float dt) {
    if (!m_pMover) return ActivityOver();
    if (m_pMover->GetActionID() != kActionLand) {
        StartJump(dt);
        if (m_fElapsed >= m_fDuration) {
            const float x = m_pMover->GetPixelX();
            const float y = m_pMover->GetPixelY();
            if (x >= 0.f && y >= 0.f)
                m_pMover->SetTile(static_cast<unsigned short>(x / m_fTileSize), static_cast<unsigned short>(y / m_fTileSize),
                                  false);
            m_pMover->SetActionID(kActionLand, false);
        }
        return true;
    }
    if (m_pMover->AnimationPlayEnd()) return ActivityOver();
    return true;
}

bool CJumpActivity::ActivityOver() {
    if (m_bLocked && m_pMover) {
        m_pMover->LessenReferMove();
        m_bLocked = false;
    }
    return CActivity::ActivityOver();
}

void CJumpActivity::SetSecondJump(Position to) {
    m_targetTile = to;
    if (GetActivityStatus() != EActivity_Doing || !m_pMover) return;
    if (m_pMover->GetState() == kStateFirstJump)
        m_nKind = 1;
    else if (m_pMover->GetState() == kStateSecondJump && m_pMover->GetActionID() == kActionLand)
        m_nKind = 2;
    else
        return;
    SetActivityStatus(EActivity_Wait);
}

}  // namespace Dax
