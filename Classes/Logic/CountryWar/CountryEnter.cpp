#include "Logic/CountryWar/CountryEnter.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CCountryEnter::CCountryEnter() {}

CCountryEnter::~CCountryEnter() {}

void CCountryEnter::Init()
{
    PanelJournal("CCountryEnter::Init");
}

} // namespace Dax
