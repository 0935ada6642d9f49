#include "Logic/EquipLogic/StrengthBlessTipsUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CStrengthBlessTipsUI::CStrengthBlessTipsUI() {}

CStrengthBlessTipsUI::~CStrengthBlessTipsUI() {}

bool CStrengthBlessTipsUI::CreateUI()
{
    return PanelJournal("CStrengthBlessTipsUI::CreateUI");
}

} // namespace Dax
