#pragma once
// The debug overlay of entity counts. What stands here so far: the calls the UI hub
// makes, each noted in the panel journal.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CCmdDisplay : public CObjectBase
{
public:
    CCmdDisplay();
    ~CCmdDisplay() override;

    void Init();
    void Destroy();
    // 10109/10111: the counts shown.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);

private:
    CCmdDisplay(const CCmdDisplay&) = delete;
    CCmdDisplay& operator=(const CCmdDisplay&) = delete;
};

} // namespace Dax
