/*
 * Keeps the queue of positions a mover still has to walk and edits it when a new path or a stop
 * position arrives mid-walk. SetPathWay and SetStopPos hand over to _MergeWay and _CutWay, which
 * test their cases in a fixed order, change m_way and return a code for the case taken. _SyncFirst
 * follows these edits, as it does a pop. PopFirstPositon also records the popped position in
 * m_curPoint, which a later merge uses as one end of a segment test.
 */
#include "SDK/Map/PathWay.h"

#include <algorithm>
#include <cstdlib>

#include "SDK/core/CLoging.h"

namespace Dax {

using PathSeek::EDirection;
using PathSeek::PathwayList;
using PathSeek::PathwayNode;
using PathSeek::Position;

CPathWay::SeekHook CPathWay::s_pSeek = nullptr;

bool CPathWay::GetBackPostion(Position& pos) const {
    if (m_way.empty()) return false;
    pos = m_way.back().GetPosition();
    return true;
}

bool CPathWay::PopFirstPositon(Position& pos) {
    if (m_way.empty()) return false;
    pos = m_way.front().GetPosition();
    m_curPoint = pos;
    m_way.pop_front();
    _SyncFirst();
    return true;
}

// n counts from 1, so n = 1 reads the front of the queue.
bool CPathWay::GetPositon(Position& pos, int n) const {
    if (n < 1 || n > GetPathNum()) return false;
    WayList::const_iterator it = m_way.begin();
    for (int i = 1; i < n; ++i) ++it;
    pos = it->GetPosition();
    return true;
}

// Expects a and b to lie on a horizontal, vertical or 45-degree line, since the diagonal test
// measures from a alone. The box tests come first to reject points beyond either end. From (0,0)
// to (4,4), (2,2) passes and (2,1) fails.
bool CPathWay::_IsInLine(Position a, Position b, Position p) {
    if (p == a || p == b) return true;
    if (p.x > std::max(a.x, b.x) || p.x < std::min(a.x, b.x)) return false;
    if (p.y > std::max(a.y, b.y) || p.y < std::min(a.y, b.y)) return false;
    if (std::abs(p.y - a.y) == std::abs(p.x - a.x)) return true;
    if (a.y == b.y && b.y == p.y) return true;
    if (a.x == b.x && b.x == p.x) return true;
    return false;
}

// Finds the first node that equals p or whose incoming segment contains p, or end. For (0,0),
// (3,0), (3,3) and p = (2,0) it returns (3,0), so erasing from there keeps (0,0). The first node
// has no incoming segment here and matches only by position.
CPathWay::WayList::iterator CPathWay::_CutAt(WayList& way, Position p) {
    WayList::iterator it = way.begin();
    if (it == way.end()) return it;
    Position prev = it->GetPosition();
    for (; it != way.end(); ++it) {
        const Position n = it->GetPosition();
        if (n == p || _IsInLine(prev, n, p)) return it;
        prev = n;
    }
    return it;
}

bool CPathWay::_IsInPathWay(const WayList& way, Position p) {
    // The cast only lets _CutAt be reused; nothing is modified through it.
    WayList& w = const_cast<WayList&>(way);
    return _CutAt(w, p) != w.end();
}

EDirection CPathWay::_ComputeDirection(Position a, Position b) {
    const int dx = b.x - a.x;
    const int dy = b.y - a.y;
    if (dx == 0 && dy == 0) return PathSeek::EDirection_None;
    if (dy == 0) return dx < 0 ? PathSeek::EDirection_Left : PathSeek::EDirection_Right;
    if (dx == 0) return dy < 0 ? PathSeek::EDirection_Up : PathSeek::EDirection_Down;
    if (dx == dy) return dx < 0 ? PathSeek::EDirection_UpLeft : PathSeek::EDirection_DownRight;
    // With y growing downward, a remaining diagonal such as dx = 2, dy = -2 is up-right. Offsets
    // off the eight directions also end here.
    return dx > dy ? PathSeek::EDirection_UpRight : PathSeek::EDirection_DownLeft;
}

void CPathWay::_UniteWay(const PathwayList& newPath) {
    m_way.erase(_CutAt(m_way, newPath.front().GetPosition()), m_way.end());
    m_way.insert(m_way.end(), newPath.begin(), newPath.end());
}

// Used when the new path starts on the segment being walked. A path starting at cur itself must
// not turn the mover mid-cell, so its first node is dropped and the rest is joined from the end of
// the current step, by a search if the two do not already meet.
void CPathWay::_ModifyWay(Position cur, Position next, const PathwayList& newPath) {
    if (newPath.front().GetPosition() != cur) {
        m_way.assign(newPath.begin(), newPath.end());
        return;
    }
    // The mover is between cur and next: it finishes that step before turning.
    const EDirection d = _ComputeDirection(cur, next);
    Position step = cur;
    if (d != PathSeek::EDirection_None) step = Position(cur.x + PathSeek::kStepX[d], cur.y + PathSeek::kStepY[d]);
    PathwayList rest(newPath.begin() + 1, newPath.end());
    if (rest.empty() || step == rest.front().GetPosition()) {
        m_way.assign(rest.begin(), rest.end());
        return;
    }
    PathwayList found;
    if (s_pSeek && s_pSeek(step, rest.back().GetPosition(), found) && !found.empty()) {
        m_way.assign(found.begin(), found.end());
        // The search result may omit its start; adding it keeps the unfinished step in the queue.
        if (m_way.front().GetPosition() != step) m_way.push_front(PathwayNode(step.x, step.y, d));
        return;
    }
    // No search to ask: head for the new path from where the mover is.
    m_way.assign(rest.begin(), rest.end());
}

int CPathWay::SetPathWay(const PathwayList& newPath, Position cur) {
    const int code = _MergeWay(newPath, cur);
    _SyncFirst();
    return code;
}

// Returns 0 for an empty path, which changes nothing, or for a logged start mismatch, where the
// path is still taken; 1 when an empty queue accepts the path; 2 when the path joins the old way;
// 3 when it replaces an unrelated one.
int CPathWay::_MergeWay(const PathwayList& newPath, Position cur) {
    if (newPath.empty()) return 0;
    const PathwayNode& first = newPath.front();
    const Position start = first.GetPosition();
    if (m_way.empty()) {
        if (start == cur) {
            m_way.assign(newPath.begin(), newPath.end());
            return 1;
        }
        if (newPath.size() == 1) {
            // A lone target gets cur put before it, so the queue holds both ends of the move.
            m_way.push_back(PathwayNode(cur.x, cur.y, first.eDirection));
            m_way.push_back(first);
            return 1;
        }
        CLoging::Inst().Log("PathWay.log", "设置新路径的起点不在移动当前位置坐标上，设置新路径起点[%d %d] 路径终点[%d %d]!",
                            start.x, start.y, newPath.back().x, newPath.back().y);
        m_way.assign(newPath.begin(), newPath.end());
        return 0;
    }
    if (SameNode(m_way.back(), first)) {
        // The path continues from the queue's last node, so its first node is skipped to avoid
        // queuing the joint twice.
        m_way.insert(m_way.end(), newPath.begin() + 1, newPath.end());
        return 2;
    }
    if (_IsInPathWay(m_way, start)) {
        _UniteWay(newPath);
        return 2;
    }
    const Position next = m_way.front().GetPosition();
    // The segment from cur to the queue's front is not covered by _CutAt, so it is tested
    // separately.
    if (_IsInLine(cur, next, start)) {
        _ModifyWay(cur, next, newPath);
        return 2;
    }
    m_way.assign(newPath.begin(), newPath.end());
    // Only the code depends on this: a start between the last popped position and cur still counts
    // as joined.
    if (_IsInLine(m_curPoint, cur, start)) return 2;
    return 3;
}

int CPathWay::SetStopPos(Position stop, Position cur) {
    const int code = _CutWay(stop, cur);
    _SyncFirst();
    return code;
}

int CPathWay::_CutWay(Position stop, Position cur) {
    const PathwayNode stopNode(stop.x, stop.y, PathSeek::EDirection_None);
    if (m_way.empty()) {
        m_way.push_back(PathwayNode(cur.x, cur.y, PathSeek::EDirection_None));
        m_way.push_back(stopNode);
        return 0;
    }
    WayList::iterator cut = _CutAt(m_way, stop);
    // A stop at (6,0) turns (4,0), (8,0) into (4,0), (6,0).
    if (cut != m_way.end()) {
        m_way.erase(cut, m_way.end());
        m_way.push_back(stopNode);
        return 1;
    }
    // Computed before assign, which destroys the front node this test reads.
    const bool inLine = _IsInLine(cur, m_way.front().GetPosition(), stop);
    m_way.assign(1, stopNode);
    return inLine ? 2 : 3;
}

}  // namespace Dax
