#pragma once
// The smelting panel; constructor only. What stands here so far: the calls the UI hub
// makes, each noted in the panel journal.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CMelting : public CObjectBase
{
public:
    CMelting();
    ~CMelting() override;

    // Local 70, server 154101.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);

private:
    CMelting(const CMelting&) = delete;
    CMelting& operator=(const CMelting&) = delete;
};

} // namespace Dax
