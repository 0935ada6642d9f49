#ifndef VALTO_WORLD_CWORLD_H
#define VALTO_WORLD_CWORLD_H

#include "SDK/core/CEventDispatcher.h"

namespace engine {
class Touch;
class Event;
}

namespace Dax {

// A top-level mode of the client (update screen, login world, game world).
// Exactly one exists at a time; only the main logic creates and deletes it.
// Being a dispatcher lets a world relay its module's events to the main logic.
class CWorld : public CEventDispatcher
{
public:
    CWorld() {}
    ~CWorld() override {}

    // Concrete worlds declare their own creation functions.
    static CWorld* Create() { return nullptr; }

    virtual void Update(float dt) { (void)dt; }
    // Called before the world is deleted.
    virtual void Destroy() {}
    virtual void saveData() {}
    // payload: the bytes after the 4-byte id, or null.
    virtual void MessageProc(unsigned int id, const void* payload, unsigned int length)
    {
        (void)id;
        (void)payload;
        (void)length;
    }
    virtual bool ccTouchBegan(engine::Touch* touch, engine::Event* event)
    {
        (void)touch;
        (void)event;
        return false;
    }
    virtual void ccTouchEnded(engine::Touch* touch, engine::Event* event)
    {
        (void)touch;
        (void)event;
    }
    virtual void ccTouchMoved(engine::Touch* touch, engine::Event* event)
    {
        (void)touch;
        (void)event;
    }
    virtual void ccTouchCancelled(engine::Touch* touch, engine::Event* event)
    {
        (void)touch;
        (void)event;
    }
};

} // namespace Dax

#endif
