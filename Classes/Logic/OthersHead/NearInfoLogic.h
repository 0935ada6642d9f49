#pragma once
// The nearby list of the HUD: 295 slides it out of view and closes the list, 296
// brings it back. The UI hub gets a set-up instance from Create. What stands here
// so far is what the hub calls; the list comes with its feature.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CNearInfoLogic : public CObjectBase {
public:
    // A new, set-up list.
    static CNearInfoLogic* Create();

    CNearInfoLogic();
    ~CNearInfoLogic() override;

    void MessageProc(unsigned int id, const void* payload, unsigned int length);

private:
    CNearInfoLogic(const CNearInfoLogic&) = delete;
    CNearInfoLogic& operator=(const CNearInfoLogic&) = delete;
};

}  // namespace Dax
