#ifndef VALTO_LOGIC_TEAM_ROLETEAM_H
#define VALTO_LOGIC_TEAM_ROLETEAM_H

#include <string>
#include <vector>

#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"

namespace Dax {

// One member of the hero's team; the team feature fills the rest from its messages.
struct STeamMemberInfo
{
    unsigned long long llPlayerId = 0;
    std::string strName;
    int nLevel = 0;
    int nMapId = 0;
    unsigned short nX = 0;  // map pixels
    unsigned short nY = 0;
};

// The hero's team.
class CRoleTeam : public CObjectBase, public CSingleton<CRoleTeam>
{
public:
    CRoleTeam();
    ~CRoleTeam() override;

    // 118112 moves a member (member id, x, y in map pixels, one byte); 118101-118104
    // are false until the feature reads them.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);

    std::vector<STeamMemberInfo>& GetMemberInfoVec() { return m_vecMember; }
    // The first member with that player id, or null.
    const STeamMemberInfo* FindMember(unsigned long long playerId) const;

private:
    CRoleTeam(const CRoleTeam&) = delete;
    CRoleTeam& operator=(const CRoleTeam&) = delete;

    std::vector<STeamMemberInfo> m_vecMember;
};

} // namespace Dax

#endif
