#pragma once
// A mover's jump between two tiles: a straight flight on a half-sine arc, then
// the landing animation. It holds the mover's move lock from its first start to
// its end, always runs to its end, and can be turned in mid-flight (or during
// the landing of a second jump) towards a new target.

#include "Activity/Activity.h"
#include "Eneity/PathSeek.h"

namespace Dax {

class CMover;

struct TilePixelPosition {
    float x = 0.f;
    float y = 0.f;
    TilePixelPosition() {}
    TilePixelPosition(float x_, float y_) : x(x_), y(y_) {}
};

class CJumpActivity : public CActivity {
public:
    // Only the target is kept: the jump starts wherever the mover stands when it begins.
    CJumpActivity(CMover* mover, PathSeek::Position from, PathSeek::Position to);

    bool InitActivity() override;
    bool DoActivity(float dt) override;
    bool ActivityOver() override;
    bool CancelActivity() override { return false; }
    Activity_Type GetActivityType() override { return EActivity_Jump; }

    void StartJump(float dt);
    // Running: a new target, restarting from where the mover is.
    void SetSecondJump(PathSeek::Position to);
    static TilePixelPosition GetTilePixelPos(PathSeek::Position tile);
    static float GetDistance(TilePixelPosition a, TilePixelPosition b);
    // The landing: its sound, and dust on dry ground when both dust animations are installed.
    void PlayFloorAni();
    // A rider's mount: hidden at the take-off when the flight crosses a wall or
    // water, shown again at the end.
    void ChangeHorseShow(bool jumping);

    PathSeek::Position GetTargetTile() const { return m_targetTile; }
    float GetDuration() const { return m_fDuration; }
    int GetJumpKind() const { return m_nKind; }
    float GetJumpDistance() const { return m_fDistance; }
    float GetStartHeight() const { return m_fStartHeight; }
    TilePixelPosition GetTargetPixel() const { return m_targetPixel; }

protected:
    CMover* m_pMover;
    PathSeek::Position m_startTile;
    PathSeek::Position m_targetTile;
    TilePixelPosition m_startPixel;
    TilePixelPosition m_targetPixel;
    float m_fDistance = 0.f;
    float m_fVx = 0.f;
    float m_fVy = 0.f;
    float m_fDuration = 0.f;
    float m_fElapsed = 0.f;
    float m_fStartHeight = 0.f;
    const float m_fTileSize = 25.f;
    const float m_fCentre = 13.f;
    int m_nKind = 0;
    int m_nCanYinCount = 0;
    int m_nCanYinInterval = 5;
    bool m_bLocked = false;
};

}  // namespace Dax
