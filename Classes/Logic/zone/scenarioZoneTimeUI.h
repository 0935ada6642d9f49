#pragma once
// The zone timer. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CscenarioZoneTimeUI : public CObjectBase
{
public:
    CscenarioZoneTimeUI();
    ~CscenarioZoneTimeUI() override;

    void Init(int zoneId);
    void Destroy();
    // Seconds counted since Init; the reward window shows them.
    float GetTotalTime() const;
    void Update(float dt);

private:
    CscenarioZoneTimeUI(const CscenarioZoneTimeUI&) = delete;
    CscenarioZoneTimeUI& operator=(const CscenarioZoneTimeUI&) = delete;

    float m_fTotalTime = 0.0f;
};

} // namespace Dax
