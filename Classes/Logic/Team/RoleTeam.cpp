#include "Logic/Team/RoleTeam.h"

#include "SDK/core/Assert.h"

namespace Dax {

CRoleTeam* CRoleTeam::s_pSharedInstance = nullptr;

CRoleTeam::CRoleTeam()
{
    DAX_SINGLETON_STORE(s_pSharedInstance);
}

CRoleTeam::~CRoleTeam()
{
    if (s_pSharedInstance == this)
        s_pSharedInstance = nullptr;
}

} // namespace Dax
