#pragma once
// The story-zone quit confirmation box. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CScenarioZoneQuitBox : public CObjectBase
{
public:
    CScenarioZoneQuitBox();
    ~CScenarioZoneQuitBox() override;

    void Init();
    void Destroy();

private:
    CScenarioZoneQuitBox(const CScenarioZoneQuitBox&) = delete;
    CScenarioZoneQuitBox& operator=(const CScenarioZoneQuitBox&) = delete;
};

} // namespace Dax
