#pragma once
// The login-gift button of the HUD (325 makes it outside zones, 324 deletes it).
// What stands here so far is what the UI hub calls; the button comes with the HUD.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CLoginGiftBtn : public CObjectBase {
public:
    CLoginGiftBtn();
    ~CLoginGiftBtn() override;

    bool CreateUI();
    void MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);

private:
    CLoginGiftBtn(const CLoginGiftBtn&) = delete;
    CLoginGiftBtn& operator=(const CLoginGiftBtn&) = delete;
};

}  // namespace Dax
