#include "Logic/CountryLogic/CountryInterface.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CCountryInterface::CCountryInterface() {}

CCountryInterface::~CCountryInterface() {}

void CCountryInterface::Init()
{
    PanelJournal("CCountryInterface::Init");
}

int CCountryInterface::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CCountryInterface::MessageProc");
    return 1;
}

} // namespace Dax
