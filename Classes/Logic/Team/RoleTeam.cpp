#include "Logic/Team/RoleTeam.h"

#include "SDK/core/Assert.h"

namespace Dax {

CRoleTeam::CRoleTeam()
{
}

CRoleTeam::~CRoleTeam()
{
}

const STeamMemberInfo* CRoleTeam::FindMember(unsigned long long playerId) const
{
    for (const STeamMemberInfo& member : m_vecMember)
        if (member.llPlayerId == playerId)
            return &member;
    return nullptr;
}

bool CRoleTeam::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    return false;
}

} // namespace Dax
