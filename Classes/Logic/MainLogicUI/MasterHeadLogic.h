#pragma once
// The player head of the HUD (level, HP bar, internal-force frame, VIP icon); 229
// and 230 slide it out and back. What stands here so far is what the UI hub
// calls; the head comes with the HUD.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CMasterHeadLogic : public CObjectBase {
public:
    CMasterHeadLogic();
    ~CMasterHeadLogic() override;

    void Init();
    void MessageProc(unsigned int id, const void* payload, unsigned int length);
    void update(float dt);

private:
    CMasterHeadLogic(const CMasterHeadLogic&) = delete;
    CMasterHeadLogic& operator=(const CMasterHeadLogic&) = delete;
};

}  // namespace Dax
