#pragma once
// The short hop of a player climbing onto a mount: up and down for half a
// second, then the mount is shown. It refuses cancellation (callers ask the
// queue first); cancelled anyway it ends at once.

#include "Activity/Activity.h"

namespace Dax {

class CPlayer;

class CHorseUpActivity : public CActivity {
public:
    // Seconds of the hop; the sine of the arc would return to 0 at kArcSeconds.
    static constexpr float kHopSeconds = 0.5f;
    static constexpr float kArcSeconds = 0.6f;
    static constexpr float kHopPixels = 150.f;

    // The player is not owned.
    CHorseUpActivity(CPlayer* player, short mountId) : m_pPlayer(player), m_nHorseID(mountId) {}

    bool InitActivity() override;
    bool DoActivity(float dt) override;
    bool IsCanCancel() override { return false; }
    Activity_Type GetActivityType() override { return EActivity_HorseUp; }

    float GetElapsed() const { return m_fElapsed; }
    short GetHorseID() const { return m_nHorseID; }

private:
    CPlayer* m_pPlayer;
    float m_fElapsed = 0.f;
    short m_nHorseID;
};

}  // namespace Dax
