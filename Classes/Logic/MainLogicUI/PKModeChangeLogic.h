#pragma once
// The list of the four PK modes (242 toggles it, 243 closes it). What stands here
// so far is what the UI hub calls; the list comes with the HUD.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CPKModeChangeLogic : public CObjectBase {
public:
    CPKModeChangeLogic();
    ~CPKModeChangeLogic() override;

    void Init();
    void MessageProc(unsigned int id, const void* payload, unsigned int length);

private:
    CPKModeChangeLogic(const CPKModeChangeLogic&) = delete;
    CPKModeChangeLogic& operator=(const CPKModeChangeLogic&) = delete;
};

}  // namespace Dax
