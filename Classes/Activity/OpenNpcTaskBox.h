#pragma once
// Opens an NPC's dialog once the hero has walked there: queued behind the
// hero's walk. The dialog lives in the UI above the entities, which sets the
// opener; without one the action just ends.

#include <functional>

#include "Activity/Activity.h"

namespace Dax {

class OpenNpcTaskBox : public CActivity {
public:
    typedef std::function<void(int npcTemplateId, int taskId, unsigned long long npcId)> Opener;
    static void SetOpener(Opener opener) { Slot() = opener; }

    OpenNpcTaskBox(int npcTemplateId, int taskId, unsigned long long npcId)
        : m_nTemplateId(npcTemplateId), m_nTaskId(taskId), m_llNpcId(npcId) {}

    bool DoActivity(float dt) override;
    Activity_Type GetActivityType() override { return EActivity_OpenNpcTaskBox; }
    int GetNpcTemplateID() const { return m_nTemplateId; }
    int GetTaskID() const { return m_nTaskId; }
    unsigned long long GetNpcID() const { return m_llNpcId; }

private:
    static Opener& Slot();

    int m_nTemplateId;
    int m_nTaskId;
    unsigned long long m_llNpcId;
};

}  // namespace Dax
