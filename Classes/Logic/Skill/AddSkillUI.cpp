#include "Logic/Skill/AddSkillUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CAddSkillUI::CAddSkillUI()
{
    PanelJournal("CAddSkillUI::CAddSkillUI");
}

CAddSkillUI::~CAddSkillUI() {}

void CAddSkillUI::Init(int skillId)
{
    PanelJournal("CAddSkillUI::Init");
    m_nShownSkill = skillId;
}

void CAddSkillUI::InsertUI(int skillId)
{
    PanelJournal("CAddSkillUI::InsertUI");
    m_queued.push_back(skillId);
}

void CAddSkillUI::DeleteUI()
{
    PanelJournal("CAddSkillUI::DeleteUI");
    if (m_queued.empty()) {
        m_nShownSkill = 0;
        return;
    }
    m_nShownSkill = m_queued.front();
    m_queued.pop_front();
}

} // namespace Dax
