#pragma once
// The way points a mover is walking through, in tiles, the next target first.
// Movement actions pop points off the front as the mover reaches them; new paths
// are merged in with SetPathWay and a server stop trims the way with SetStopPos.
// The result codes tell the mover whether it may walk on or must be put on the
// new path first. Main thread only.

#include <list>

#include "Eneity/PathSeek.h"

namespace Dax {

class CPathWay {
public:
    typedef std::list<PathSeek::PathwayNode> WayList;

    // A path from one tile to another as way points, the first being the start
    // tile; false when none was found. The map layer cannot search itself: the
    // entity layer, which owns the path finder, fills this in.
    typedef bool (*SeekHook)(PathSeek::Position from, PathSeek::Position to, PathSeek::PathwayList& way);
    static void SetSeekHook(SeekHook hook) { s_pSeek = hook; }
    static SeekHook GetSeekHook() { return s_pSeek; }

    CPathWay() {}

    bool GetFirstPositon(PathSeek::Position& pos) const {
        if (!m_bHasFirst) return false;
        pos = m_first;
        return true;
    }
    bool GetBackPostion(PathSeek::Position& pos) const;
    // Also stores the point as the current one.
    bool PopFirstPositon(PathSeek::Position& pos);
    // n counted from 1.
    bool GetPositon(PathSeek::Position& pos, int n) const;
    void ClearPathWay() {
        m_way.clear();
        m_bHasFirst = false;
    }
    int GetPathNum() const { return static_cast<int>(m_way.size()); }
    const WayList& GetWay() const { return m_way; }
    PathSeek::Position GetCurPoint() const { return m_curPoint; }

    // 0: refused (empty) or taken although it does not start at cur on an empty way;
    // 1: set on an empty way; 2: joined to or amended into the way being walked;
    // 3: replaced by a path that does not connect (put the mover on its first tile).
    int SetPathWay(const PathSeek::PathwayList& newPath, PathSeek::Position cur);
    // 0: no way; 1: the stop lies on the way, cut there; 2: the stop lies on the
    // segment being walked; 3: anything else (put the mover on the stop tile).
    int SetStopPos(PathSeek::Position stop, PathSeek::Position cur);

    static bool SameNode(const PathSeek::PathwayNode& a, const PathSeek::PathwayNode& b) {
        return a.x == b.x && a.y == b.y && a.eDirection == b.eDirection;
    }
    static bool _IsInLine(PathSeek::Position a, PathSeek::Position b, PathSeek::Position p);
    static bool _IsInPathWay(const WayList& way, PathSeek::Position p);
    static PathSeek::EDirection _ComputeDirection(PathSeek::Position a, PathSeek::Position b);

private:
    // The way points before the one whose segment holds p.
    static WayList::iterator _CutAt(WayList& way, PathSeek::Position p);
    int _MergeWay(const PathSeek::PathwayList& newPath, PathSeek::Position cur);
    int _CutWay(PathSeek::Position stop, PathSeek::Position cur);
    void _SyncFirst() {
        m_bHasFirst = !m_way.empty();
        if (m_bHasFirst) m_first = m_way.front().GetPosition();
    }
    void _UniteWay(const PathSeek::PathwayList& newPath);
    void _ModifyWay(PathSeek::Position cur, PathSeek::Position next, const PathSeek::PathwayList& newPath);

    // A copy of the first way point: a walking mover reads it every frame, and the
    // list's first node is one more trip to memory.
    PathSeek::Position m_first;
    bool m_bHasFirst = false;
    WayList m_way;
    PathSeek::Position m_curPoint;

    static SeekHook s_pSeek;
};

}  // namespace Dax
