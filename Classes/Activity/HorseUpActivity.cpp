/*
 * Moves the player along a sine arc per tick and, once the hop time is used up, resets the height
 * before showing the mount.
 */
#include "Activity/HorseUpActivity.h"

#include <cmath>

#include "Eneity/CPlayer.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

const EActionID kActionJump = static_cast<EActionID>(27);
const float kPi = 3.1415926f;

}  // namespace

bool CHorseUpActivity::InitActivity() {
    if (!m_pPlayer) return ActivityOver();
    m_pPlayer->SetActionID(kActionJump, true);
    return CActivity::InitActivity();
}

bool CHorseUpActivity::DoActivity(float dt) {
    if (!m_pPlayer) return ActivityOver();
    m_fElapsed += dt;
    m_pPlayer->SetOffsetY(-PixelToPhysical(kHopPixels) * std::sin(m_fElapsed / kArcSeconds * kPi));
    if (m_fElapsed >= kHopSeconds) {
        // At 0.5 s the sine is still 0.5, so without this the player would stay 75 pixels up.
        m_pPlayer->SetOffsetY(0.f);
        m_pPlayer->HorseUp(m_nHorseID);
        return ActivityOver();
    }
    return true;
}

}  // namespace Dax
