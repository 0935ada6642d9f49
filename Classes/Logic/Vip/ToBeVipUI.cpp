#include "Logic/Vip/ToBeVipUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CToBeVipUI::CToBeVipUI() {}

CToBeVipUI::~CToBeVipUI() {}

void CToBeVipUI::OpenUI()
{
    PanelJournal("CToBeVipUI::OpenUI");
}

void CToBeVipUI::CloseUI()
{
    PanelJournal("CToBeVipUI::CloseUI");
}

} // namespace Dax
