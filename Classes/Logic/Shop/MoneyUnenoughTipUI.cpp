#include "Logic/Shop/MoneyUnenoughTipUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CMoneyUnenoughTipUI::CMoneyUnenoughTipUI() {}

CMoneyUnenoughTipUI::~CMoneyUnenoughTipUI() {}

bool CMoneyUnenoughTipUI::CreateUI(const void* payload, unsigned int length)
{
    (void)payload;
    (void)length;
    return PanelJournal("CMoneyUnenoughTipUI::CreateUI");
}

} // namespace Dax
