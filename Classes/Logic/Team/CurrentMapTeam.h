#ifndef VALTO_LOGIC_TEAM_CURRENTMAPTEAM_H
#define VALTO_LOGIC_TEAM_CURRENTMAPTEAM_H

#include "SDK/core/CObjectBase.h"

namespace Dax {

// The teams on the current map.
class CCurrentMapTeam : public CObjectBase
{
public:
    CCurrentMapTeam();
    ~CCurrentMapTeam() override;

    static CCurrentMapTeam* GetInstance() { return s_pSharedInstance; }

private:
    CCurrentMapTeam(const CCurrentMapTeam&) = delete;
    CCurrentMapTeam& operator=(const CCurrentMapTeam&) = delete;

    static CCurrentMapTeam* s_pSharedInstance;
};

} // namespace Dax

#endif
