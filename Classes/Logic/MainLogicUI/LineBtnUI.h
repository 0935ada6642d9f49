#pragma once
// The HUD's line button. What stands here so far: the touch hook and the
// handler of 101124 the game world calls; the button comes with the HUD.

#include "SDK/core/Singleton.h"

namespace engine {
class Touch;
class Event;
}  // namespace engine

namespace Dax {

class CLineBtnUI : public CSingleton<CLineBtnUI> {
public:
    CLineBtnUI();
    virtual ~CLineBtnUI();

    // What the UI hub calls (135 makes it); the button comes with the HUD.
    void Init();

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event);

    // 101124; false until the HUD reads it.
    bool MessagePro(unsigned int id, const void* payload, unsigned int length);

private:
    CLineBtnUI(const CLineBtnUI&) = delete;
    CLineBtnUI& operator=(const CLineBtnUI&) = delete;
};

}  // namespace Dax
