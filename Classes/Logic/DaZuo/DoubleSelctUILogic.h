#pragma once
// The double-cultivation partner chooser, built hidden with the HUD; 195 (the
// sit-down ended) hides it again. What stands here so far is what the UI hub
// calls; the chooser comes with the meditation feature.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CDoubleSelctUILogic : public CObjectBase {
public:
    CDoubleSelctUILogic();
    ~CDoubleSelctUILogic() override;

    void Init();
    void MessageProc(unsigned int id, const void* payload, unsigned int length);

private:
    CDoubleSelctUILogic(const CDoubleSelctUILogic&) = delete;
    CDoubleSelctUILogic& operator=(const CDoubleSelctUILogic&) = delete;
};

}  // namespace Dax
