#pragma once
// The platform lottery activity. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"

namespace Dax {

class CPlatformActivity : public CObjectBase, public CSingleton<CPlatformActivity>
{
public:
    CPlatformActivity();
    ~CPlatformActivity() override;

    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);

private:
    CPlatformActivity(const CPlatformActivity&) = delete;
    CPlatformActivity& operator=(const CPlatformActivity&) = delete;
};

} // namespace Dax
