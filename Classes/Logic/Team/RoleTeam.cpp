#include "Logic/Team/RoleTeam.h"

#include "SDK/core/Assert.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"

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
    if (id != 118112)
        return false;
    CDataParse in(payload, length);
    const unsigned long long memberId = in.ReadINT_64();
    const unsigned short x = in.ReadUINT16();
    const unsigned short y = in.ReadUINT16();
    in.ReadUINT8();
    if (in.Failed()) {
        Sarnik::CLog::Log("RoleTeam.log", "118112 数据不完整");
        return true;
    }
    for (STeamMemberInfo& member : m_vecMember) {
        if (member.llPlayerId == memberId) {
            member.nX = x;
            member.nY = y;
        }
    }
    return true;
}

} // namespace Dax
