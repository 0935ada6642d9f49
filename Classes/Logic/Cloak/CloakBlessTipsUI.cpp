#include "Logic/Cloak/CloakBlessTipsUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CCloakBlessTipsUI::CCloakBlessTipsUI() {}

CCloakBlessTipsUI::~CCloakBlessTipsUI() {}

bool CCloakBlessTipsUI::CreateUI()
{
    return PanelJournal("CCloakBlessTipsUI::CreateUI");
}

void CCloakBlessTipsUI::Update(float)
{
    PanelJournal("CCloakBlessTipsUI::Update");
}

} // namespace Dax
