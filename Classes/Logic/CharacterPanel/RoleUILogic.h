#pragma once
// The hero's character panel. What stands here so far: the calls the UI hub makes, each
// noted in the panel journal; the panel and its pages come with the feature.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CRoleUILogic : public CObjectBase
{
public:
    CRoleUILogic();
    ~CRoleUILogic() override;

    void Init();
    // 127201, 130103 and the local tab ids.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void UnInit();
    void Update(float dt);

private:
    CRoleUILogic(const CRoleUILogic&) = delete;
    CRoleUILogic& operator=(const CRoleUILogic&) = delete;
};

} // namespace Dax
