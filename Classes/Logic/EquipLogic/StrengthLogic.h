#pragma once
// The strengthening logic; constructor only. What stands here so far: the calls the UI
// hub makes, each noted in the panel journal.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CStrengthLogic : public CObjectBase
{
public:
    CStrengthLogic();
    ~CStrengthLogic() override;

    // Local 63-66; server 130101-130105.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);

private:
    CStrengthLogic(const CStrengthLogic&) = delete;
    CStrengthLogic& operator=(const CStrengthLogic&) = delete;
};

} // namespace Dax
