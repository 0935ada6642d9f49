#include "Logic/Team/CurrentMapTeam.h"

#include "SDK/core/Assert.h"

namespace Dax {

CCurrentMapTeam::CCurrentMapTeam()
{
}

CCurrentMapTeam::~CCurrentMapTeam()
{
}

} // namespace Dax
