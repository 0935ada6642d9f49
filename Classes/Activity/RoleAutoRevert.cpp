#include "Activity/RoleAutoRevert.h"

namespace Dax {

float& CRoleAutoRevert::Timer() {
    static float s_timer = 0.f;
    return s_timer;
}

bool CRoleAutoRevert::DoActivity(float dt) {
    float& timer = Timer();
    timer += dt;
    if (timer <= kPassInterval) return true;
    timer = 0.f;
    return true;
}

}  // namespace Dax
