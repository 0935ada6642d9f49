#ifndef VALTO_MESSAGE_CPUBLICDISPATCHER_H
#define VALTO_MESSAGE_CPUBLICDISPATCHER_H

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/Singleton.h"

class CCLoadMapResError;
class CCMapClicked;
class CCMapSliped;
class CEntityClicked;

namespace Dax {

// The process-wide event bus: every subsystem raises its events on it and
// registers its listeners with it. Main thread only.
class CPublicDispatcher : public CEventDispatcher, public CSingleton<CPublicDispatcher>
{
public:
    enum { kMapResMissingWord = 110810001 };

    // What the map and entity listeners reach of the hero, the jump button and the
    // scene, which stand above the bus; the world fills them (InstallLayerHooks).
    // An empty hook reads as "absent".
    struct SMapHooks {
        void (*pShowTapMark)(int tileX, int tileY) = nullptr;
        bool (*pHeroPresent)() = nullptr;
        bool (*pJumpArmed)() = nullptr;
        void (*pHeroJump)(int tileX, int tileY, bool walkWhenTired) = nullptr;
        void (*pHeroWalk)(int tileX, int tileY) = nullptr;
        bool (*pEntityKnown)(unsigned long long id) = nullptr;
        void (*pHeroFight)(unsigned long long id) = nullptr;
    };
    static void SetMapHooks(const SMapHooks& hooks);
    static const SMapHooks& GetMapHooks();

    CPublicDispatcher();
    ~CPublicDispatcher() override;

    // The bus's own listeners.
    void InitEventListener();

    // A tap on the map: the tap mark, then a jump with the jump button armed, else a walk.
    void ClickMap(CCMapClicked& event);
    // A slide on the map: a jump to its end tile.
    void GlideMap(CCMapSliped& event);
    // A tap on an entity the registry holds: the hero fights it.
    void ClickEntity(CEntityClicked& event);
    // A map's resources are missing: offer the download, or tell the player.
    void _CallBackLoadMapError(CCLoadMapResError& event);

private:
    void _StartMove(CCMapClicked& event);
    static bool _HeroPresent();
};

// The operator event the tutorial follows ("Operator_Fun_UI_Lable": operation id, kind 0
// a click, 1 a window opened, 2 a window closed), on the bus; nothing without a bus.
void RaiseOperatorEvent(int operation, int kind);

} // namespace Dax

#endif

