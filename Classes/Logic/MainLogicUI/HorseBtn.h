#pragma once
// The mount and dismount button of the HUD. What stands here so far is what the
// UI hub calls; the button comes with the HUD.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CHorseBtn : public CObjectBase {
public:
    CHorseBtn();
    ~CHorseBtn() override;

    void Init();
    void MessageProc(unsigned int id, const void* payload, unsigned int length);
    void update(float dt);

private:
    CHorseBtn(const CHorseBtn&) = delete;
    CHorseBtn& operator=(const CHorseBtn&) = delete;
};

}  // namespace Dax
