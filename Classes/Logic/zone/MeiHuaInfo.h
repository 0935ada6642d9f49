#pragma once
// The plum-blossom formation map window. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CMeiHuaInfo : public CObjectBase
{
public:
    CMeiHuaInfo();
    ~CMeiHuaInfo() override;

    void Init();
    void Destroy();

private:
    CMeiHuaInfo(const CMeiHuaInfo&) = delete;
    CMeiHuaInfo& operator=(const CMeiHuaInfo&) = delete;
};

} // namespace Dax
