#pragma once
// The stall market. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CStallLogic : public CObjectBase
{
public:
    CStallLogic();
    ~CStallLogic() override;

    // A new, set-up object.
    static CStallLogic* Create();
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void OnUpdate(float dt);

private:
    CStallLogic(const CStallLogic&) = delete;
    CStallLogic& operator=(const CStallLogic&) = delete;
};

} // namespace Dax
