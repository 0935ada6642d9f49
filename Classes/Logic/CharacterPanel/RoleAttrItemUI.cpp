#include "Logic/CharacterPanel/RoleAttrItemUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CRoleAttrItemUI::CRoleAttrItemUI() {}

CRoleAttrItemUI::~CRoleAttrItemUI() {}

bool CRoleAttrItemUI::Init()
{
    return PanelJournal("CRoleAttrItemUI::Init");
}

} // namespace Dax
