#pragma once
// The pet window. What stands here so far: the calls the UI hub makes, each noted in the
// panel journal; the window comes with the feature.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CPetUILogic : public CObjectBase
{
public:
    CPetUILogic();
    ~CPetUILogic() override;

    void OpenUI(unsigned int page);
    void CloseUI();
    // 218: the pet of a template id.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);

private:
    CPetUILogic(const CPetUILogic&) = delete;
    CPetUILogic& operator=(const CPetUILogic&) = delete;
};

} // namespace Dax
