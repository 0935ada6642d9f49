#pragma once
// The new-skill notice with its queue of learned skills. The notice shown and the queue
// are kept here; the notice window comes with the feature.

#include <deque>

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CAddSkillUI : public CObjectBase
{
public:
    CAddSkillUI();
    ~CAddSkillUI() override;

    // Shows the notice of one skill.
    void Init(int skillId);
    // Queues a skill learned while a notice is shown.
    void InsertUI(int skillId);
    // The notices still queued behind the one shown.
    int GetSkillIDSize() const { return static_cast<int>(m_queued.size()); }
    // Closes the notice shown and shows the next queued one.
    void DeleteUI();
    // 0 when no notice is shown.
    int GetShownSkill() const { return m_nShownSkill; }

private:
    CAddSkillUI(const CAddSkillUI&) = delete;
    CAddSkillUI& operator=(const CAddSkillUI&) = delete;

    int m_nShownSkill = 0;
    std::deque<int> m_queued;
};

} // namespace Dax
