#pragma once
// The in-party HUD button with the member count. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CTeam : public CObjectBase
{
public:
    CTeam();
    ~CTeam() override;

    void Init();
    void UpdateData();

private:
    CTeam(const CTeam&) = delete;
    CTeam& operator=(const CTeam&) = delete;
};

} // namespace Dax
