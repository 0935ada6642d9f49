#pragma once
// The portrait of the selected other entity. The UI hub makes it with the HUD
// (the constructor is its whole set-up) and removes the portrait on 166. What
// stands here so far is what the hub calls; the portrait comes with its feature.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class COthersHeadUILogic : public CObjectBase {
public:
    COthersHeadUILogic();
    ~COthersHeadUILogic() override;

    void DestroyHeadUIShow();

private:
    COthersHeadUILogic(const COthersHeadUILogic&) = delete;
    COthersHeadUILogic& operator=(const COthersHeadUILogic&) = delete;
};

}  // namespace Dax
