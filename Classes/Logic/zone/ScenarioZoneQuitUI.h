#pragma once
// The in-zone quit button panel. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CScenarioZoneQuitUI : public CObjectBase
{
public:
    CScenarioZoneQuitUI();
    ~CScenarioZoneQuitUI() override;

    void Init();
    void Destroy();

private:
    CScenarioZoneQuitUI(const CScenarioZoneQuitUI&) = delete;
    CScenarioZoneQuitUI& operator=(const CScenarioZoneQuitUI&) = delete;
};

} // namespace Dax
