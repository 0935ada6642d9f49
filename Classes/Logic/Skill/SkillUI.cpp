#include "Logic/Skill/SkillUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CSkillUI::CSkillUI()
{
    PanelJournal("CSkillUI::CSkillUI");
}

CSkillUI::~CSkillUI() {}

bool CSkillUI::Init()
{
    return PanelJournal("CSkillUI::Init");
}

int CSkillUI::MessageProc(unsigned int, const void*, unsigned int)
{
    PanelJournal("CSkillUI::MessageProc");
    return 1;
}

void CSkillUI::Update(float)
{
    PanelJournal("CSkillUI::Update");
}

void CSkillUI::_UpdatePostion(CWidgetForm*) {}

} // namespace Dax
