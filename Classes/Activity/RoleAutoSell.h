#pragma once
// Automatic selling in the hero's concurrent list. It only marks that selling is
// on; the sell filter and the sale of arriving goods come with the auto-play rules.

#include "Activity/Activity.h"

namespace Dax {

class CRoleAutoSell : public CActivity {
public:
    bool DoActivity(float dt) override {
        (void)dt;
        return true;
    }
    Activity_Type GetActivityType() override { return EActivity_AutoSell; }
};

}  // namespace Dax
