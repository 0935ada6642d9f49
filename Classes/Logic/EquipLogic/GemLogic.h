#pragma once
// The gem logic. What stands here so far: the calls the UI hub makes, each noted in the
// panel journal and whether the role panel is open beside it; the gem panels come with
// the feature.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CGemLogic : public CObjectBase
{
public:
    CGemLogic();
    ~CGemLogic() override;

    // A new, set-up gem logic.
    static CGemLogic* Create();
    // Local 55, 56, 58; server 132101-132106.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    // The gem panel is laid out beside the role panel when that is open.
    void SetRoleUIOpen(bool open);
    bool GetRoleUIOpen() const { return m_bRoleUIOpen; }
    void Update(float dt);

private:
    CGemLogic(const CGemLogic&) = delete;
    CGemLogic& operator=(const CGemLogic&) = delete;

    bool m_bRoleUIOpen = false;
};

} // namespace Dax
