#pragma once
// A pet's meditation beside its owner: sit state 2 with a player, 3 with a beauty.

#include "Activity/SitdownActivity.h"

namespace Dax {

class CPet;

class CPetSitdownActivity : public CSitdownActivity {
public:
    // The pet is not owned.
    CPetSitdownActivity(CPet* pet, unsigned char type);

    Activity_Type GetActivityType() override { return EActivity_PetSitdown; }
};

}  // namespace Dax
