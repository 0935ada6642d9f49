#pragma once
// The hero gathers from a gathering point: tells the server (140201), reports
// the time gathered every frame ("CollectTimeChange", for the gathering bar)
// and, after the point's gathering time in whole seconds, posts client message
// 194. A cancel ends it without 194.

#include "Activity/Activity.h"

namespace Dax {

class CRoleCollect : public CActivity {
public:
    // The duration counts whole seconds: 2500 ms gathers for 2 s.
    // instanceId 0: the first gathering point of the template on the map.
    CRoleCollect(int durationMs, int templateId, unsigned long long instanceId)
        : m_nDuration(durationMs / 1000), m_nTemplateId(templateId), m_llInstanceId(instanceId) {}

    bool InitActivity() override;
    bool DoActivity(float dt) override;
    Activity_Type GetActivityType() override { return EActivity_Collect; }

    int GetDuration() const { return m_nDuration; }
    float GetElapsed() const { return m_fElapsed; }
    int GetTemplateID() const { return m_nTemplateId; }

private:
    float m_fElapsed = 0.f;
    int m_nDuration;
    int m_nTemplateId;
    unsigned long long m_llInstanceId;
};

}  // namespace Dax
