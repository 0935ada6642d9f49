#pragma once
// The become-stronger advice panel. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the panel comes with the feature.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CBecomeStrong : public CObjectBase
{
public:
    CBecomeStrong();
    ~CBecomeStrong() override;

    // Builds the panel from the message payload.
    bool CreateUI(const void* payload, unsigned int length);
    void Update(float dt);

private:
    CBecomeStrong(const CBecomeStrong&) = delete;
    CBecomeStrong& operator=(const CBecomeStrong&) = delete;
};

} // namespace Dax
