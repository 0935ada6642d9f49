#ifndef VALTO_LOGIC_TEAM_CURRENTMAPPLAYER_H
#define VALTO_LOGIC_TEAM_CURRENTMAPPLAYER_H

#include "SDK/core/CObjectBase.h"

namespace Dax {

// The players on the current map.
class CCurrentMapPlayer : public CObjectBase
{
public:
    CCurrentMapPlayer();
    ~CCurrentMapPlayer() override;

    static CCurrentMapPlayer* GetInstance() { return s_pSharedInstance; }

private:
    CCurrentMapPlayer(const CCurrentMapPlayer&) = delete;
    CCurrentMapPlayer& operator=(const CCurrentMapPlayer&) = delete;

    static CCurrentMapPlayer* s_pSharedInstance;
};

} // namespace Dax

#endif
