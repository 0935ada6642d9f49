#pragma once
// The plum-blossom formation info HUD. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CMeihuaUI : public CObjectBase
{
public:
    CMeihuaUI();
    ~CMeihuaUI() override;

    void Init();
    void Destroy();
    void Update(float dt);

private:
    CMeihuaUI(const CMeihuaUI&) = delete;
    CMeihuaUI& operator=(const CMeihuaUI&) = delete;
};

} // namespace Dax
