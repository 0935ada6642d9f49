#pragma once
// The jump button of the HUD: its switch decides whether a map tap jumps or
// walks. The switch holds only while the hero is allowed to jump, so a lock set
// after it was switched on turns map taps back into walks.

#include "SDK/core/Singleton.h"

namespace Dax {

class CTiaoyueLogic : public CSingleton<CTiaoyueLogic> {
public:
    CTiaoyueLogic();
    ~CTiaoyueLogic();

    // What the UI hub calls; the button and its gauge come with the HUD.
    void Init();
    void MessageProc(unsigned int id, const void* payload, unsigned int length);
    void update(float dt);

    // Switching on is refused (false) while the hero may not jump.
    bool SetIsPreJump(bool on);
    bool GetIsPreJump() const;

private:
    CTiaoyueLogic(const CTiaoyueLogic&) = delete;
    CTiaoyueLogic& operator=(const CTiaoyueLogic&) = delete;

    bool m_bPreJump = false;
};

}  // namespace Dax
