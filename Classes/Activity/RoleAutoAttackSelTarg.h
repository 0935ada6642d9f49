#pragma once
// In the hero's concurrent list while the hero is on a map: attacks the target
// the player selected as soon as it is within the default skill's range and the
// hero stands idle.

#include "Activity/Activity.h"

namespace Dax {

class CRoleAutoAttackSelTarg : public CActivity {
public:
    static constexpr float kInterval = 0.3f;

    bool DoActivity(float dt) override;
    Activity_Type GetActivityType() override { return EActivity_AutoAttackSelTarg; }

    // One accumulator for the whole program: it survives the action's replacement on a map change.
    static float& Timer();
};

}  // namespace Dax
