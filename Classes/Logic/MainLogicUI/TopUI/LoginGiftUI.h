#pragma once
// The login-gift panel (322 opens it, 323 closes it). What stands here so far is
// what the UI hub calls; the panel comes with the HUD.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CLoginGiftUI : public CObjectBase {
public:
    CLoginGiftUI();
    ~CLoginGiftUI() override;

    bool CreateUI();
    void MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);

private:
    CLoginGiftUI(const CLoginGiftUI&) = delete;
    CLoginGiftUI& operator=(const CLoginGiftUI&) = delete;
};

}  // namespace Dax
