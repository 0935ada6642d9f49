/*
 * Moves a mover by pixels towards the front point of its way and changes its tile when it has
 * nearly reached the next tile's centre. Each frame works out a step from speed and time, drops a
 * front point already reached or turns towards it, and then takes the step. An empty way centres
 * the mover and ends the walk. A leave instead winds the walk down onto one stop tile, which is
 * kept between frames and cleared on a new start or at the end.
 */
#include "Activity/MoveActivity.h"

#include "Eneity/Mover.h"
#include "World/GameMap.h"

namespace Dax {

using PathSeek::Position;

namespace {

const EStateType kStateMoving = static_cast<EStateType>(3);
const double kDiagonal = 0.7071;

}  // namespace

CMoveActivity::CMoveActivity(CMover* mover)
    : m_pMover(mover),
      m_fTileSize(static_cast<float>(GameMap::GetTilePixel())),
      m_fCentre((static_cast<float>(GameMap::GetTilePixel()) + 1.f) / 2.f) {}

bool CMoveActivity::InitActivity() {
    if (GetActivityStatus() != EActivity_Wait) return false;
    m_nextPos = Position(0, 0);
    m_nStopX = m_nStopY = 0;
    if (m_pMover) {
        m_pMover->SetState(kStateMoving);
        m_pMover->SetActionID(EActionID_Walk, false);
    }
    return CActivity::InitActivity();
}

// The cap comes before the halving: a speed of 800 is cut to 640 and gives 320 on water.
float CMoveActivity::ComputeStep(float dt) const {
    if (!m_pMover) return 0.f;
    float speed = static_cast<float>(m_pMover->GetMoveSpeed());
    if (speed > kMaxSpeed) speed = kMaxSpeed;
    GameMap* map = GameMap::GetInstance();
    if (map && map->bIsWater(m_pMover->GetTileX(), m_pMover->GetTileY())) speed /= 2.f;
    return speed * dt;
}

bool CMoveActivity::DoActivity(float dt) {
    if (!m_pMover) return ActivityOver();
    m_fStep = ComputeStep(dt);
    CPathWay& way = m_pMover->GetPathWay();
    if (!way.GetFirstPositon(m_nextPos)) {
        RevisePos();
        return ActivityOver();
    }
    const Position cur(m_pMover->GetTileX(), m_pMover->GetTileY());
    // The point under the mover is only taken off here; walking goes on in the next frame.
    if (m_nextPos == cur) {
        Position popped;
        way.PopFirstPositon(popped);
        return true;
    }
    if (cur != m_headingFrom || m_nextPos != m_headingTo) {
        m_headingFrom = cur;
        m_headingTo = m_nextPos;
        m_heading = GameMap::GetDirection(cur, m_nextPos);
    }
    m_pMover->SetDirection(m_heading);
    StartMove(m_fStep);
    return true;
}

// Pixels move first, then the tile follows by one at most, so a very long step still changes a
// single tile.
void CMoveActivity::StartMove(float step) {
    if (!m_pMover) return;
    const int d = m_pMover->GetDirection();
    if (d < 0 || d > 7) return;
    const int sx = PathSeek::kStepX[d];
    const int sy = PathSeek::kStepY[d];
    const bool diagonal = sx != 0 && sy != 0;
    // Scaling both axes keeps the diagonal speed equal to the straight one: a step of 10 moves
    // about 7.07 on each.
    const float move = diagonal ? static_cast<float>(step * kDiagonal) : step;
    const float x = m_pMover->GetPixelX() + sx * move;
    const float y = m_pMover->GetPixelY() + sy * move;
    m_pMover->SetPixel(x, y);

    // Crossed into the neighbour tile once the pixel is a tile edge past the centre
    // on every axis that moves.
    const int tx = m_pMover->GetTileX();
    const int ty = m_pMover->GetTileY();
    const float reach = m_fTileSize - 1.f;
    bool cross = true;
    // Multiplying by the sign makes progress positive in either direction. With 32-pixel tiles, a
    // mover going right from tile 5 (centre 176.5) crosses at 207.5, one pixel before the next
    // centre. A diagonal needs both axes to get there.
    if (sx != 0) cross = cross && (x - (tx * m_fTileSize + m_fCentre)) * sx >= reach;
    if (sy != 0) cross = cross && (y - (ty * m_fTileSize + m_fCentre)) * sy >= reach;
    // A negative tile would wrap to a huge value in the unsigned short.
    if (cross && tx + sx >= 0 && ty + sy >= 0)
        m_pMover->SetTile(static_cast<unsigned short>(tx + sx), static_cast<unsigned short>(ty + sy), false);
}

void CMoveActivity::RevisePos() {
    if (!m_pMover) return;
    m_pMover->SetPixel(m_pMover->GetTileX() * m_fTileSize + m_fCentre, m_pMover->GetTileY() * m_fTileSize + m_fCentre);
}

bool CMoveActivity::FindStopPos() {
    if (!m_pMover) return false;
    int dx, dy;
    if (!CMover::GetIncrementByDir(m_pMover->GetDirection(), dx, dy)) return false;
    const int x = m_pMover->GetTileX() + dx;
    const int y = m_pMover->GetTileY() + dy;
    if (!IsOnMap(x, y)) return false;
    m_nStopX = x;
    m_nStopY = y;
    return true;
}

// Without a map, or with a size of 0 on an axis, there is no upper limit to check.
bool CMoveActivity::IsOnMap(int x, int y) {
    if (x < 0 || y < 0) return false;
    const GameMap* map = GameMap::GetInstance();
    if (map && map->GetXTiledNum() > 0 && x >= map->GetXTiledNum()) return false;
    if (map && map->GetYTiledNum() > 0 && y >= map->GetYTiledNum()) return false;
    return true;
}

bool CMoveActivity::LeaveActivity(float dt) {
    // (0, 0) means no stop tile is chosen yet. Once found it must stay fixed: looking ahead again
    // after each crossing would push it one tile further and the mover would never stop.
    if (m_pMover && ((m_nStopX != 0 || m_nStopY != 0) || FindStopPos())) {
        const Position cur(m_pMover->GetTileX(), m_pMover->GetTileY());
        const Position stop(m_nStopX, m_nStopY);
        if (cur != stop) {
            m_fStep = ComputeStep(dt);
            m_pMover->SetDirection(GameMap::GetDirection(cur, stop));
            StartMove(m_fStep);
            return true;
        }
        RevisePos();
    } else if (m_pMover && m_pMover->GetDirection() >= 0 && m_pMover->GetDirection() <= 7) {
        // Facing off the map's edge: stop on the own tile.
        RevisePos();
    }
    // Sets the status directly, so the stop tile stays until the next InitActivity clears it.
    SetActivityStatus(EActivity_Over);
    return true;
}

bool CMoveActivity::ActivityOver() {
    m_nStopX = m_nStopY = 0;
    return CActivity::ActivityOver();
}

}  // namespace Dax
