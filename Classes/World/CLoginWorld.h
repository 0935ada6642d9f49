#ifndef VALTO_WORLD_CLOGINWORLD_H
#define VALTO_WORLD_CLOGINWORLD_H

#include <string>

#include "World/CWorld.h"

namespace Dax {

// The world of the login status: drives the login module and relays its
// five login-road events to whoever listens on the world (the main logic).
class CLoginWorld : public CWorld
{
public:
    // The initialised world, or null.
    static CLoginWorld* Create(std::string version);
    ~CLoginWorld() override;

    bool Init(std::string version);
    // Passes a login event on, unchanged, to the world's own listeners.
    void EventCallBack(Event& event);

    void Update(float dt) override;
    void Destroy() override;
    void MessageProc(unsigned int id, const void* payload, unsigned int length) override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

private:
    CLoginWorld() {}

    // Its relays on the login module; CLogin may die first.
    CListenerSet m_loginListeners;
};

} // namespace Dax

#endif
