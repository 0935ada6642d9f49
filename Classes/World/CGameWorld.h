#ifndef VALTO_WORLD_CGAMEWORLD_H
#define VALTO_WORLD_CGAMEWORLD_H

#include "World/CWorld.h"

template <class Owner>
class CMsgRoutes;

namespace Dax {

// The world of the game status. Holds the touch arbitration and the
// loading-done handshake; the game singletons join it with their subsystems.
class CGameWorld : public CWorld
{
public:
    static CGameWorld* Create();
    ~CGameWorld() override;

    void Update(float dt) override;
    void Destroy() override;
    void saveData() override;
    void MessageProc(unsigned int id, const void* payload, unsigned int length) override;
    // The ids this world routes, one row per destination.
    static const CMsgRoutes<CGameWorld>& Routes();
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // Client message 11: the first map.
    void _InitRes(const void* payload, unsigned int length);
    void _InitPlistRes();
    void _SendJiaZaiQueren();
    // Client message 198: a projectile's flight ended; it is deleted by its serial.
    void _DeleteBullet(const void* payload, unsigned int length);
    // 125101: the client and server switch words.
    void _SetSwitchWords(const void* payload, unsigned int length);

private:
    CGameWorld();
    bool _Init();

    enum { kOwnerNone = 0, kOwnerWidgets = 1 };
    unsigned char m_nTouchOwner;
};

} // namespace Dax

#endif
