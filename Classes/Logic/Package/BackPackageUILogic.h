#pragma once
// The bag window logic. What stands here so far: the calls the UI hub makes, each noted
// in the panel journal; the window, cells and data link come with the feature.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CBackPackageUILogic : public CObjectBase
{
public:
    CBackPackageUILogic();
    ~CBackPackageUILogic() override;

    // Opens the bag data link; false leaves the hub without a bag window.
    bool Initialize();
    // 143-145, 281, 10036-10040, 10069, 10085.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void OnCancel();
    void OnUpdate(float dt);

private:
    CBackPackageUILogic(const CBackPackageUILogic&) = delete;
    CBackPackageUILogic& operator=(const CBackPackageUILogic&) = delete;
};

} // namespace Dax
