#pragma once
// The HUD chat button: a tap opens chat (146), 150 starts its new-message blink
// while the chat window is closed. What stands here so far is what the UI hub
// calls; the button comes with the HUD.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CChatBtnLogic : public CObjectBase {
public:
    CChatBtnLogic();
    ~CChatBtnLogic() override;

    void Init();
    void MessageProc(unsigned int id, const void* payload, unsigned int length);
    void update(float dt);

private:
    CChatBtnLogic(const CChatBtnLogic&) = delete;
    CChatBtnLogic& operator=(const CChatBtnLogic&) = delete;
};

}  // namespace Dax
