#pragma once
// The hero's chase-and-attack on its current target (type 6), queued by the
// hero's StartFight and StartFightEx with a stand after it. It holds the target
// the hero had when it was made and runs while the fight is possible; it ends
// when the hero or its target is gone, the target is dead or may not be hit,
// the hero stands in water, the hero lacks its default skill, or the target is
// no foe and not the one (for a pet, its owner) that hurt the hero. Chasing
// along a path and the blows themselves come with the hero's fight steps.

#include "Activity/Activity.h"

namespace Dax {

class CRoleFightActivity : public CActivity {
public:
    // Reads the hero's current target; 0 without a hero.
    CRoleFightActivity();

    bool DoActivity(float dt) override;
    Activity_Type GetActivityType() override { return EActivity_ChaseFight; }

    unsigned long long GetTargetID() const { return m_llTargetID; }

    // The fight can go on this frame; clears the hero's target when it is gone or dead.
    static bool FightPossible();

private:
    unsigned long long m_llTargetID = 0;
};

}  // namespace Dax
