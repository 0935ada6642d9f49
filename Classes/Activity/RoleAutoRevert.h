#pragma once
// Automatic recovery in the hero's concurrent list while the hero is on a map: a
// pass every two seconds drinks, for each of health, inner force and stamina that
// is below its threshold, the potion the auto-play rules choose. A missing health
// or inner-force potion raises "MedcineGone"; a missing stamina potion nothing.

#include "Activity/Activity.h"

namespace Dax {

class CRoleAutoRevert : public CActivity {
public:
    static constexpr float kPassInterval = 2.0f;

    bool DoActivity(float dt) override;
    Activity_Type GetActivityType() override { return EActivity_AutoRevert; }

    // One accumulator for the whole program: it survives the action's replacement on a map change.
    static float& Timer();
};

}  // namespace Dax
