#pragma once
// The story-zone monster and damage HUD. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CScenarioZoneMonsterUI : public CObjectBase
{
public:
    CScenarioZoneMonsterUI();
    ~CScenarioZoneMonsterUI() override;

    void Init(int value);
    void Destroy();
    void Update(float dt);

private:
    CScenarioZoneMonsterUI(const CScenarioZoneMonsterUI&) = delete;
    CScenarioZoneMonsterUI& operator=(const CScenarioZoneMonsterUI&) = delete;
};

} // namespace Dax
