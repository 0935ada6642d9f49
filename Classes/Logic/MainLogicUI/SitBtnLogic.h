#pragma once
// The meditate button of the HUD. What stands here so far is what the UI hub
// calls; the button comes with the HUD.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CSitBtnLogic : public CObjectBase {
public:
    CSitBtnLogic();
    ~CSitBtnLogic() override;

    void Init();
    void MessageProc(unsigned int id, const void* payload, unsigned int length);
    void update(float dt);

private:
    CSitBtnLogic(const CSitBtnLogic&) = delete;
    CSitBtnLogic& operator=(const CSitBtnLogic&) = delete;
};

}  // namespace Dax
