#pragma once
// A map entity that walks: a position in map pixels beside its tile, a move
// speed, the way points it walks, the locks that block walking and jumping, and
// the server's movement messages of every moving entity (start a walk, stop,
// slide to a point). The walking itself is the move action it queues. Main
// thread only.

#include "Eneity/Deffender.h"
#include "Eneity/PathSeek.h"
#include "SDK/Map/PathWay.h"

namespace Dax {

class CDataParse;

class CMover : public CDeffender {
public:
    // Tile edge in map pixels.
    static const int kTilePixel = 25;

    CMover();
    ~CMover() override;

    EClassType ClassType() override { return ECT_MOVER; }
    bool Isa(EClassType type) override { return type == ECT_MOVER || CDeffender::Isa(type); }
    bool MessageProc(unsigned int id, const void* payload, unsigned int length) override;
    void Update(float dt) override;
    float GetPixelX() override { return m_fPixelX; }
    float GetPixelY() override { return m_fPixelY; }

    // The first way point is the tile where the walk begins.
    virtual void StartMove(const PathSeek::PathwayList& way);
    virtual void StopMove(PathSeek::Position tile);
    virtual void SetOffsetY(float offset) { (void)offset; }
    virtual void CreateCanYin() {}
    virtual void SetPixel(float x, float y);

    void ForceStopMove(PathSeek::Position tile);
    void ReSetPosition(PathSeek::Position tile);
    void OnFirstJump(PathSeek::Position from, PathSeek::Position to);
    void OnSecondJump(PathSeek::Position to);

    // Map pixels (y down the map) to the scene (y up).
    void _ConvertPixelToShow(float& x, float& y);

    unsigned short GetMoveSpeed() const { return m_nMoveSpeed; }
    void _SetMoveSpeed(unsigned short speed) { m_nMoveSpeed = speed; }
    // Below 0 gives 0.
    void _AddMoveSpeed(int delta);
    CPathWay& GetPathWay() { return m_pathWay; }

    int GetReferMove() const { return m_nReferMove; }
    void AddReferMove() { ++m_nReferMove; }
    void LessenReferMove() {
        if (m_nReferMove > 0) --m_nReferMove;
    }
    int GetReferJump() const { return m_nReferJump; }
    void AddReferJump() { ++m_nReferJump; }
    void LessenReferJump() {
        if (m_nReferJump > 0) --m_nReferJump;
    }

    // The tile step of a direction 0-7; false (steps 0) for any other value.
    static bool GetIncrementByDir(PathSeek::EDirection direction, int& dx, int& dy);
    // The farthest walkable tile at most n steps away, the mover's own tile when the first is blocked.
    PathSeek::Position GetCanPassTargetByTileNum(PathSeek::EDirection direction, int n);
    // The x and y parts of a move of length speed from the mover's pixel towards target.
    void GetComponentSpeed(PathSeek::Position target, float speed, float& vx, float& vy);

    // Way points of a path-run record from the reader's position: start pixel x and y
    // (16-bit), the run count (16-bit), the runs. The count is not trusted: reading stops
    // at the end of the data. A start off the map is taken to the nearest map tile; the
    // runs from the first one that leaves the map on are dropped. False when the header
    // is cut short; an empty list for a count of 0 or less.
    static bool ReadPathRuns(CDataParse& parse, PathSeek::PathwayList& way);
    // The runs alone, count of them from start (kept as the first way point); the
    // same stops as above. An empty list for a count of 0 or less.
    static void ReadRuns(CDataParse& parse, int count, PathSeek::Position start, PathSeek::PathwayList& way);
    // A pixel to the nearest tile of the current map (negative coordinates to 0).
    static PathSeek::Position NearestMapTile(int pixelX, int pixelY);

protected:
    void OnStarMove(CDataParse& parse, unsigned int id);
    void OnStopMove(CDataParse& parse, unsigned int id);
    void OnMoveTo(CDataParse& parse);
    // True when the head action is of this type.
    bool _HeadIs(int type) const;

    // The walk's fields first: a walking mover reads them every frame.
    unsigned short m_nMoveSpeed = 0;
    float m_fPixelX = 0.f;
    float m_fPixelY = 0.f;
    CPathWay m_pathWay;
    int m_nReferMove = 0;
    int m_nReferJump = 0;
};

}  // namespace Dax
