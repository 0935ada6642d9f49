#pragma once
// The PK-mode button of the HUD. What stands here so far is what the UI hub
// calls; the button comes with the HUD.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CPKModeLogic : public CObjectBase {
public:
    CPKModeLogic();
    ~CPKModeLogic() override;

    void Init();
    void MessageProc(unsigned int id, const void* payload, unsigned int length);
    void update(float dt);

private:
    CPKModeLogic(const CPKModeLogic&) = delete;
    CPKModeLogic& operator=(const CPKModeLogic&) = delete;
};

}  // namespace Dax
