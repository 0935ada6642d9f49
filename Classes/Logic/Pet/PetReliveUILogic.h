#pragma once
// The pet revive countdown dialog. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CPetReliveUILogic : public CObjectBase
{
public:
    CPetReliveUILogic();
    ~CPetReliveUILogic() override;

    // 246 opens, 247 closes.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);

private:
    CPetReliveUILogic(const CPetReliveUILogic&) = delete;
    CPetReliveUILogic& operator=(const CPetReliveUILogic&) = delete;
};

} // namespace Dax
