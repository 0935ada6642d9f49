#pragma once
// The HUD's function strip. What stands here so far: the touch hook the game
// world offers every new touch to first; the strip's buttons come with the HUD.

#include "SDK/core/Singleton.h"

namespace engine {
class Touch;
class Event;
}  // namespace engine

namespace Dax {

class CInterfaceFunEx : public CSingleton<CInterfaceFunEx> {
public:
    CInterfaceFunEx();
    virtual ~CInterfaceFunEx();

    // Sees every touch first; the world ignores the answer.
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event);

private:
    CInterfaceFunEx(const CInterfaceFunEx&) = delete;
    CInterfaceFunEx& operator=(const CInterfaceFunEx&) = delete;
};

}  // namespace Dax
