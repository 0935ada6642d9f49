#pragma once
// Flies a projectile to the middle of its target's body so that it arrives when
// its flight time runs out, following a moving target (except skill 10012,
// which flies to where the target stood). When it ends it takes the projectile
// off the map and posts client message 198 with the projectile's serial in the
// registry's temporary list; the game world then deletes it by that serial, so
// a message that outlives its projectile (a map change) finds nothing.

#include <cstdint>

#include "Activity/Activity.h"

namespace Dax {

class CBullet;

class CBulletActivity : public CActivity {
public:
    // The projectile is not owned (the registry owns it). Without a target the
    // action ends at its first update.
    CBulletActivity(CBullet* bullet, unsigned long long targetId);

    bool InitActivity() override;
    bool DoActivity(float dt) override;
    bool ActivityOver() override;

    // The game world's handling of message 198: a 32-bit serial, 0 ignored. A short
    // payload is logged and dropped.
    static void OnDeleteBulletMsg(const void* payload, unsigned int length);

private:
    void _RefreshTarget();

    CBullet* m_pBullet;
    float m_fTimeLeft = 0.f;
    unsigned long long m_nTargetID;
    float m_fTargetX = 0.f;
    float m_fTargetY = 0.f;
    float m_fTargetHeight = 0.f;
    bool m_bEnded = false;
};

}  // namespace Dax
