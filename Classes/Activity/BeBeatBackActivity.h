#pragma once
// Flings a dying monster a few tiles away from its killer, one 30-pixel step a
// frame, and lays it down dead where it lands.

#include "Activity/Activity.h"
#include "Eneity/PathSeek.h"

namespace Dax {

class CMonster;

class CBeBeatBackActivity : public CActivity {
public:
    // Pixels moved per frame, whatever the frame time.
    static constexpr float kStep = 30.f;

    CBeBeatBackActivity(CMonster* monster, unsigned long long attacker, int minTiles, int maxTiles);

    bool InitActivity() override;
    bool DoActivity(float dt) override;
    bool ActivityOver() override;
    Activity_Type GetActivityType() override { return EActivity_BeatBack; }

    PathSeek::EDirection GetPushDirection() const { return m_eDirection; }
    PathSeek::Position GetTargetPixel() const { return m_target; }

    void _CalcTargetPos();
    // The minimum when both are equal or the range is inverted; else a draw from min up to max - 1.
    int _CalcRandomTileNum(int minTiles, int maxTiles);

private:
    CMonster* m_pMonster;
    PathSeek::EDirection m_eDirection = PathSeek::EDirection_UpLeft;
    PathSeek::Position m_target;
    PathSeek::Position m_restTile;
    float m_fRemaining = 0.f;
    float m_fStepX = 0.f;
    float m_fStepY = 0.f;
    unsigned long long m_llAttacker;
    int m_nMin;
    int m_nMax;
};

}  // namespace Dax
