#pragma once
// The hero's meditation: the player's meditation, plus the meditation panel
// (opened at the start, closed at the end), the foot ring taken off for a double
// cultivation and put back after it, and a stop request when the player cancels.

#include "Activity/PlayerSitdownActivity.h"

namespace Dax {

class CRoleSitdownActivity : public CPlayerSitdownActivity {
public:
    // Always on the hero (CRole::GetInstance()).
    explicit CRoleSitdownActivity(const SSitdownParams& params);

    bool InitActivity() override;
    bool ActivityOver() override;
    bool CancelActivity() override;
    Activity_Type GetActivityType() override { return EActivity_RoleSitdown; }
};

}  // namespace Dax
