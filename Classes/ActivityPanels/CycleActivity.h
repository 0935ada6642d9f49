#pragma once
// The recurring activity panel. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CCycleActivity : public CObjectBase
{
public:
    CCycleActivity();
    ~CCycleActivity() override;

    // A new, set-up object.
    static CCycleActivity* Create();
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void OnUpdate(float dt);

private:
    CCycleActivity(const CCycleActivity&) = delete;
    CCycleActivity& operator=(const CCycleActivity&) = delete;
};

} // namespace Dax
