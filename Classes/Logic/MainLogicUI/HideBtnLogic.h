#pragma once
// The HUD collapse switch: it posts 293 to slide the HUD away and 294 to bring
// it back, and expands a collapsed HUD on 301. One process-wide instance that the
// UI hub makes once and deletes with itself. What stands here so far is what the
// hub calls; the switch comes with the HUD.

#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"

namespace Dax {

class CHideBtnLogic : public CObjectBase, public CSingleton<CHideBtnLogic> {
public:
    CHideBtnLogic();
    ~CHideBtnLogic() override;

    void Init();
    void MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);

private:
    CHideBtnLogic(const CHideBtnLogic&) = delete;
    CHideBtnLogic& operator=(const CHideBtnLogic&) = delete;
};

}  // namespace Dax
