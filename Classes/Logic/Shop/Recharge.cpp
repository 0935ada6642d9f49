#include "Logic/Shop/Recharge.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CRecharge::CRecharge() {}

CRecharge::~CRecharge() {}

bool CRecharge::CreateUI()
{
    return PanelJournal("CRecharge::CreateUI");
}

int CRecharge::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CRecharge::MessageProc");
    return 1;
}

} // namespace Dax
