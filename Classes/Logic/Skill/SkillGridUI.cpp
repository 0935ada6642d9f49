#include "Logic/Skill/SkillGridUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CSkillGridUI::CSkillGridUI()
{
    PanelJournal("CSkillGridUI::CSkillGridUI");
}

CSkillGridUI::~CSkillGridUI() {}

void CSkillGridUI::Init(const std::string& form, int index)
{
    PanelJournal("CSkillGridUI::Init");
    m_strForm = form;
    m_nIndex = index;
}

void CSkillGridUI::SetIsEnable(bool enable)
{
    PanelJournal("CSkillGridUI::SetIsEnable");
    m_bEnable = enable;
}

void CSkillGridUI::SelectGrid()
{
    PanelJournal("CSkillGridUI::SelectGrid");
    m_bSelect = true;
}

void CSkillGridUI::CancelSelect()
{
    PanelJournal("CSkillGridUI::CancelSelect");
    m_bSelect = false;
}

int CSkillGridUI::MessageProc(unsigned int, const void*, unsigned int)
{
    PanelJournal("CSkillGridUI::MessageProc");
    return 1;
}

void CSkillGridUI::update(float)
{
    PanelJournal("CSkillGridUI::update");
}

} // namespace Dax
