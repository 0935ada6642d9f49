#ifndef VALTO_LOGIC_TEAM_ROLETEAM_H
#define VALTO_LOGIC_TEAM_ROLETEAM_H

#include "SDK/core/CObjectBase.h"

namespace Dax {

// The hero's team.
class CRoleTeam : public CObjectBase
{
public:
    CRoleTeam();
    ~CRoleTeam() override;

    static CRoleTeam* GetInstance() { return s_pSharedInstance; }

private:
    CRoleTeam(const CRoleTeam&) = delete;
    CRoleTeam& operator=(const CRoleTeam&) = delete;

    static CRoleTeam* s_pSharedInstance;
};

} // namespace Dax

#endif
