#pragma once
// The story-zone sweep window. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CScenarioZoneAutoChallengeUI : public CObjectBase
{
public:
    CScenarioZoneAutoChallengeUI();
    ~CScenarioZoneAutoChallengeUI() override;

    void Init(int value);
    void Destroy();
    void Update(float dt);

private:
    CScenarioZoneAutoChallengeUI(const CScenarioZoneAutoChallengeUI&) = delete;
    CScenarioZoneAutoChallengeUI& operator=(const CScenarioZoneAutoChallengeUI&) = delete;
};

} // namespace Dax
