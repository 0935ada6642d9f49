#include "Logic/Team/RoleTeam.h"

#include "SDK/core/Assert.h"

namespace Dax {

CRoleTeam::CRoleTeam()
{
}

CRoleTeam::~CRoleTeam()
{
}

} // namespace Dax
