#include "Logic/Cloak/CloakStoneMergeUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CCloakStoneMergeUI::CCloakStoneMergeUI() {}

CCloakStoneMergeUI::~CCloakStoneMergeUI() {}

bool CCloakStoneMergeUI::CreateUI(const void*, unsigned int)
{
    return PanelJournal("CCloakStoneMergeUI::CreateUI");
}

int CCloakStoneMergeUI::MessageProc(unsigned int, const void*, unsigned int)
{
    PanelJournal("CCloakStoneMergeUI::MessageProc");
    return 1;
}

} // namespace Dax
