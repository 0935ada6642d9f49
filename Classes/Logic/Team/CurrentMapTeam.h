#ifndef VALTO_LOGIC_TEAM_CURRENTMAPTEAM_H
#define VALTO_LOGIC_TEAM_CURRENTMAPTEAM_H

#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"

namespace Dax {

// The teams on the current map.
class CCurrentMapTeam : public CObjectBase, public CSingleton<CCurrentMapTeam>
{
public:
    CCurrentMapTeam();
    ~CCurrentMapTeam() override;

    // 118108, 118110; false until the feature reads them.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);

private:
    CCurrentMapTeam(const CCurrentMapTeam&) = delete;
    CCurrentMapTeam& operator=(const CCurrentMapTeam&) = delete;
};

} // namespace Dax

#endif
