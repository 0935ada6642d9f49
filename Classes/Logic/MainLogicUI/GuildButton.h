#pragma once
// The guild button of the HUD with the count of pending applications. What
// stands here so far is what the UI hub calls; the button comes with the HUD.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CGuildButton : public CObjectBase {
public:
    CGuildButton();
    ~CGuildButton() override;

    void Init();
    void MessageProc(unsigned int id, const void* payload, unsigned int length);
    void update(float dt);

private:
    CGuildButton(const CGuildButton&) = delete;
    CGuildButton& operator=(const CGuildButton&) = delete;
};

}  // namespace Dax
