/*
 * Walks the hero and reports his way to the server in stretches. The start picks a report point
 * and sends the way up to it, and each frame checks whether the next stretch is due before the
 * plain walk moves on. UpdateApproPos has to run before SendPathMessage, which encodes only as far
 * as the stored point; the fight's chase calls the same pair when it changes the way of a running
 * walk. A cancel clears the way and reports a stop tile instead.
 */
#include "Activity/RoleMoveActivity.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "Eneity/Role/Role.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "Utility/SendMsg.h"
#include "World/GameMap.h"

namespace Dax {

using PathSeek::Position;

namespace {

// Wire direction codes, clockwise from up, of the client's directions 0-7.
int WireCode(PathSeek::EDirection d) {
    static const int kCodes[8] = {7, 1, 5, 3, 0, 2, 4, 6};
    // A direction outside 0-7 gets 0, the same code as up.
    return d >= 0 && d <= 7 ? kCodes[d] : 0;
}

short Centre(int tile) { return static_cast<short>(tile * GameMap::kTilePixel + GameMap::kTilePixel / 2); }

}  // namespace

CRoleMoveActivity::CRoleMoveActivity() : CMoveActivity(CRole::GetInstance()), m_approPos(0, 0) {}

bool CRoleMoveActivity::InitActivity() {
    // Starts only from the waiting state, so a walk that is idle or over sends no report.
    if (GetActivityStatus() != EActivity_Wait) return false;
    UpdateApproPos();
    SendPathMessage();
    return CMoveActivity::InitActivity();
}

bool CRoleMoveActivity::DoActivity(float dt) {
    if (_IsNearApproPos()) {
        UpdateApproPos();
        SendPathMessage();
    }
    return CMoveActivity::DoActivity(dt);
}

bool CRoleMoveActivity::CancelActivity() {
    // Over stays over: the server's stop ended it where it stands.
    if (GetActivityStatus() != EActivity_Leave && GetActivityStatus() != EActivity_Over) {
        // Set before the stop is reported, so that a second cancel finds the walk leaving and
        // reports nothing more.
        SetActivityStatus(EActivity_Leave);
        _ReviseCancel();
    }
    return true;
}

bool CRoleMoveActivity::UpdateApproPos() {
    if (!m_pMover) return false;
    CPathWay& way = m_pMover->GetPathWay();
    // An empty way leaves the old report point in place.
    if (way.GetPathNum() == 0) return false;
    Position p;
    if (way.GetPathNum() >= kReportSpan)
        way.GetPositon(p, kReportSpan);
    else
        way.GetBackPostion(p);
    m_approPos = p;
    return true;
}

// Each byte holds the direction code in its top three bits and the number of tiles in the lower
// five, so one byte covers at most 31 tiles. 40 tiles to the right, code 2, become 95 (2 * 32 +
// 31) and 73 (2 * 32 + 9).
void CRoleMoveActivity::BuildSteps(Position from, const CPathWay& way, Position last,
                                   std::vector<unsigned char>& steps) {
    steps.clear();
    Position previous = from;
    for (const PathSeek::PathwayNode& node : way.GetWay()) {
        const Position p(node.x, node.y);
        // A point equal to the one before, such as the hero's own tile at the head of the way,
        // makes no step.
        if (p == previous) continue;
        const PathSeek::EDirection d = GameMap::GetDirection(previous, p);
        const int code = WireCode(d);
        // Up and down have no x difference and are counted along y; on a diagonal both differences
        // are equal, so x serves.
        int tiles = (d == PathSeek::EDirection_Up || d == PathSeek::EDirection_Down) ? std::abs(p.y - previous.y)
                                                                                      : std::abs(p.x - previous.x);
        while (tiles > 30) {
            steps.push_back(static_cast<unsigned char>(code << 5 | 31));
            tiles -= 31;
        }
        steps.push_back(static_cast<unsigned char>(code << 5 | tiles));
        previous = p;
        if (p == last) break;
    }
}

void CRoleMoveActivity::SendPathMessage() {
    if (!m_pMover) return;
    const Position here(m_pMover->GetTileX(), m_pMover->GetTileY());
    std::vector<unsigned char> steps;
    BuildSteps(here, m_pMover->GetPathWay(), m_approPos, steps);
    CDataBuff request;
    request.PushInt(MsgId::kHeroMoveRequest);
    request.PushShort(Centre(here.x));
    request.PushShort(Centre(here.y));
    // The number of step bytes goes ahead of them, since their count varies with the way.
    request.PushShort(static_cast<short>(steps.size()));
    for (unsigned char b : steps) request.PushChar(static_cast<char>(b));
    request.PushInt(0);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()), 0);
}

bool CRoleMoveActivity::_IsNearApproPos() {
    if (!m_pMover) return false;
    CPathWay& way = m_pMover->GetPathWay();
    Position back, first;
    if (!way.GetBackPostion(back) || !way.GetFirstPositon(first)) return false;
    // When the report point is the end of the way, everything has been reported. Otherwise the
    // next stretch waits until that point is the first one left on the way.
    if (back == m_approPos) return false;
    if (first != m_approPos) return false;
    const float cx = static_cast<float>(Centre(m_approPos.x));
    const float cy = static_cast<float>(Centre(m_approPos.y));
    const float dx = std::fabs(m_pMover->GetPixelX() - cx);
    const float dy = std::fabs(m_pMover->GetPixelY() - cy);
    const PathSeek::EDirection d =
        GameMap::ComputeDirection(Position(m_pMover->GetTileX(), m_pMover->GetTileY()), m_approPos);
    if (d < 0 || d > 7) return false;
    const float near = static_cast<float>(kNearPixels);
    switch (d) {
    case PathSeek::EDirection_Right:
    case PathSeek::EDirection_Left: return dy <= near;
    case PathSeek::EDirection_Up:
    case PathSeek::EDirection_Down: return dx <= near;
    default: return std::sqrt(dx * dx + dy * dy) <= near;
    }
}

void CRoleMoveActivity::_ReviseCancel() {
    CRole* hero = CRole::GetInstance();
    if (!hero) return;
    // Cleared first so that the hero does not walk on past the stop tile.
    hero->GetPathWay().ClearPathWay();
    int dx = 0, dy = 0;
    CMover::GetIncrementByDir(hero->GetDirection(), dx, dy);
    // Standing on (10,10) and facing right, the hero reports (11,10) and walks on to it, rather
    // than halting between two tiles.
    Position stop(hero->GetTileX() + dx, hero->GetTileY() + dy);
    // At the map's edge the hero stops where it stands, as when facing none.
    if (!IsOnMap(stop.x, stop.y)) stop = Position(hero->GetTileX(), hero->GetTileY());
    CDataBuff request;
    request.PushInt(MsgId::kHeroStopRequest);
    request.PushShort(Centre(stop.x));
    request.PushShort(Centre(stop.y));
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()), 0);
    // The walk keeps the very tile the server was told, so both end at the same place.
    SetStopX(stop.x);
    SetStopY(stop.y);
}

}  // namespace Dax
