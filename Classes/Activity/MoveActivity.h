#pragma once
// Walks a mover along its own way points, one tile at a time, at its move speed
// (capped at 640 pixels a second, halved on water). It owns no path: new paths
// are merged into the mover's way while it runs, and it takes points off the
// front as the mover reaches them.

#include "Activity/Activity.h"
#include "Eneity/PathSeek.h"

namespace Dax {

class CMover;

class CMoveActivity : public CActivity {
public:
    static constexpr float kMaxSpeed = 640.f;

    // The mover is not owned.
    explicit CMoveActivity(CMover* mover);

    bool InitActivity() override;
    bool DoActivity(float dt) override;
    bool LeaveActivity(float dt) override;
    bool ActivityOver() override;
    // A plain mover's walk goes on until its way is used up or the server stops it.
    bool CancelActivity() override { return true; }
    Activity_Type GetActivityType() override { return EActivity_Move; }

    // Moves the pixel position one step in the facing direction; at most one tile change.
    void StartMove(float step);
    // The mover to the centre of its tile.
    void RevisePos();
    // The stop tile becomes the next tile in the facing direction; false facing none
    // or off the map's edge.
    bool FindStopPos();
    void SetStopX(int x) { m_nStopX = x; }
    void SetStopY(int y) { m_nStopY = y; }
    // Pixels of this frame: the capped speed, halved on water, times dt.
    float ComputeStep(float dt) const;
    // A tile of the current map: a wind-down towards one off it would never arrive.
    static bool IsOnMap(int x, int y);

protected:
    CMover* m_pMover;
    PathSeek::Position m_nextPos;
    // The heading between the tile walked from and the next one, worked out once per
    // tile rather than in every frame of the step.
    PathSeek::Position m_headingFrom{-1, -1};
    PathSeek::Position m_headingTo{-1, -1};
    PathSeek::EDirection m_heading = PathSeek::EDirection_None;
    float m_fStep = 1.f;
    float m_fTileSize;
    float m_fCentre;
    int m_nStopX = 0;
    int m_nStopY = 0;
};

}  // namespace Dax
