#pragma once
// The one-key daily-task finish panel. What stands here so far: the calls the UI hub
// makes, each noted in the panel journal; the panel comes with the feature.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class COneKeyRiChang : public CObjectBase
{
public:
    COneKeyRiChang();
    ~COneKeyRiChang() override;

    void Init();

private:
    COneKeyRiChang(const COneKeyRiChang&) = delete;
    COneKeyRiChang& operator=(const COneKeyRiChang&) = delete;
};

} // namespace Dax
