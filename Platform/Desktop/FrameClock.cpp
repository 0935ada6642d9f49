/*
 * Limits the game's lag behind the wall clock to 0 through kMaxStep.
 */
#include "FrameClock.h"

#include <algorithm>

namespace host {

double realTimeStep(double wall, double game)
{
    return std::min(kMaxStep, std::max(0.0, wall - game));
}

} // namespace host
