#include "Logic/CharacterPanel/RoleUILogic.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CRoleUILogic::CRoleUILogic()
{
    PanelJournal("CRoleUILogic::CRoleUILogic");
}

CRoleUILogic::~CRoleUILogic() {}

void CRoleUILogic::Init()
{
    PanelJournal("CRoleUILogic::Init");
}

int CRoleUILogic::MessageProc(unsigned int, const void*, unsigned int)
{
    PanelJournal("CRoleUILogic::MessageProc");
    return 1;
}

void CRoleUILogic::UnInit()
{
    PanelJournal("CRoleUILogic::UnInit");
}

void CRoleUILogic::Update(float)
{
    PanelJournal("CRoleUILogic::Update");
}

} // namespace Dax
