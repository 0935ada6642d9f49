#ifndef VALTO_LOGIC_TEAM_CURRENTMAPPLAYER_H
#define VALTO_LOGIC_TEAM_CURRENTMAPPLAYER_H

#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"

namespace Dax {

// The players on the current map.
class CCurrentMapPlayer : public CObjectBase, public CSingleton<CCurrentMapPlayer>
{
public:
    CCurrentMapPlayer();
    ~CCurrentMapPlayer() override;

    // 118109; false until the feature reads them.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);

private:
    CCurrentMapPlayer(const CCurrentMapPlayer&) = delete;
    CCurrentMapPlayer& operator=(const CCurrentMapPlayer&) = delete;
};

} // namespace Dax

#endif
