#include "Logic/EquipLogic/GemLogic.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CGemLogic::CGemLogic() {}

CGemLogic::~CGemLogic() {}

CGemLogic* CGemLogic::Create()
{
    PanelJournal("CGemLogic::Create");
    return new CGemLogic();
}

int CGemLogic::MessageProc(unsigned int, const void*, unsigned int)
{
    PanelJournal("CGemLogic::MessageProc");
    return 1;
}

void CGemLogic::SetRoleUIOpen(bool open)
{
    PanelJournal("CGemLogic::SetRoleUIOpen");
    m_bRoleUIOpen = open;
}

void CGemLogic::Update(float)
{
    PanelJournal("CGemLogic::Update");
}

} // namespace Dax
