#pragma once
// The formation map HUD button. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CMeihuaBtn : public CObjectBase
{
public:
    CMeihuaBtn();
    ~CMeihuaBtn() override;

    void Init();
    void Destroy();
    void SetEnable();

private:
    CMeihuaBtn(const CMeihuaBtn&) = delete;
    CMeihuaBtn& operator=(const CMeihuaBtn&) = delete;
};

} // namespace Dax
