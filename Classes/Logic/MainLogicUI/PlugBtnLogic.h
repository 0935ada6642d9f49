#pragma once
// The auto-fight button of the HUD; Update shows it on or off from the hero's
// auto-fight state, update finishes its hide slide. What stands here so far is
// what the UI hub calls; the button comes with the HUD.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CPlugBtnLogic : public CObjectBase {
public:
    CPlugBtnLogic();
    ~CPlugBtnLogic() override;

    void Init();
    void MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);
    void update(float dt);

private:
    CPlugBtnLogic(const CPlugBtnLogic&) = delete;
    CPlugBtnLogic& operator=(const CPlugBtnLogic&) = delete;
};

}  // namespace Dax
