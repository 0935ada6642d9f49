#pragma once
// The hero's buff bar. What stands here so far: the calls the UI hub makes, each noted
// in the panel journal; the bar and panel come with the feature.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CBuffLogic : public CObjectBase
{
public:
    CBuffLogic();
    ~CBuffLogic() override;

    // A new, set-up buff bar.
    static CBuffLogic* Create();
    // 177 flies a buff icon, 178 hides the panel.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void OnUpdate(float dt);

private:
    CBuffLogic(const CBuffLogic&) = delete;
    CBuffLogic& operator=(const CBuffLogic&) = delete;
};

} // namespace Dax
