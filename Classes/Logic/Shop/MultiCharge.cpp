#include "Logic/Shop/MultiCharge.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CMultiCharge::CMultiCharge() {}

CMultiCharge::~CMultiCharge()
{
    RemoveForm();
}

int CMultiCharge::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CMultiCharge::MessageProc");
    return 1;
}

void CMultiCharge::OpenUI()
{
    PanelJournal("CMultiCharge::OpenUI");
}

void CMultiCharge::CloseUI()
{
    PanelJournal("CMultiCharge::CloseUI");
    RemoveForm();
}

} // namespace Dax
