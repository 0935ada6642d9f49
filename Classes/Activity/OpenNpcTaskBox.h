#pragma once
// Talks to an NPC once the hero has walked there (queued behind the hero's
// walk): tells the server (140201), then has the UI hub open the NPC's task or
// function window, starts gathering at a gathering point, or opens the country
// war's siege-car window. An NPC that turned out too far away is reported and
// nothing is sent.

#include "Activity/Activity.h"

namespace Dax {

class OpenNpcTaskBox : public CActivity {
public:
    // Farther than this (pixels) an NPC of any type but 1 cannot be talked to.
    static constexpr float kTalkDistance = 150.f;

    // npcId 0: the first NPC of the template on the map.
    OpenNpcTaskBox(int npcTemplateId, int taskId, unsigned long long npcId)
        : m_nTemplateId(npcTemplateId), m_nTaskId(taskId), m_llNpcId(npcId) {}

    bool InitActivity() override;
    bool DoActivity(float dt) override;
    Activity_Type GetActivityType() override { return EActivity_OpenNpcTaskBox; }
    int GetNpcTemplateID() const { return m_nTemplateId; }
    int GetTaskID() const { return m_nTaskId; }
    unsigned long long GetNpcID() const { return m_llNpcId; }

    // Gathering points and NPCs that open no window, by template id.
    static bool IsGatheringPoint(int templateId);
    static bool IsSilent(int templateId);

private:
    int m_nTemplateId;
    int m_nTaskId;
    unsigned long long m_llNpcId;
};

}  // namespace Dax
