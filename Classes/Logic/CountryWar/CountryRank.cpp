#include "Logic/CountryWar/CountryRank.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CCountryRank::CCountryRank() {}

CCountryRank::~CCountryRank() {}

void CCountryRank::UpdateContent(CDataParse& parser)
{
    (void)parser;
    PanelJournal("CCountryRank::UpdateContent");
}

} // namespace Dax
