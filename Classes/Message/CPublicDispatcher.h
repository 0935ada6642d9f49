#ifndef VALTO_MESSAGE_CPUBLICDISPATCHER_H
#define VALTO_MESSAGE_CPUBLICDISPATCHER_H

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/Singleton.h"

class CCLoadMapResError;

namespace Dax {

// The process-wide event bus: every subsystem raises its events on it and
// registers its listeners with it. Main thread only.
class CPublicDispatcher : public CEventDispatcher, public CSingleton<CPublicDispatcher>
{
public:
    enum { kMapResMissingWord = 110810001 };

    CPublicDispatcher();
    ~CPublicDispatcher() override;

    // The bus's own listeners.
    void InitEventListener();

    // A map's resources are missing: offer the download, or tell the player.
    void _CallBackLoadMapError(CCLoadMapResError& event);

private:
};

} // namespace Dax

#endif
