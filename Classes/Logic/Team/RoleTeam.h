#ifndef VALTO_LOGIC_TEAM_ROLETEAM_H
#define VALTO_LOGIC_TEAM_ROLETEAM_H

#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"

namespace Dax {

// The hero's team.
class CRoleTeam : public CObjectBase, public CSingleton<CRoleTeam>
{
public:
    CRoleTeam();
    ~CRoleTeam() override;

private:
    CRoleTeam(const CRoleTeam&) = delete;
    CRoleTeam& operator=(const CRoleTeam&) = delete;
};

} // namespace Dax

#endif
