#pragma once
// The open-server HUD button. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class COpenServerButton : public CObjectBase
{
public:
    COpenServerButton();
    ~COpenServerButton() override;

    void Init();
    void Destroy();
    int MessageProc(unsigned int id, const void* payload, unsigned int length);

private:
    COpenServerButton(const COpenServerButton&) = delete;
    COpenServerButton& operator=(const COpenServerButton&) = delete;
};

} // namespace Dax
