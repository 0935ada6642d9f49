#include "Logic/CountryWar/CountryRankBtn.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CCountryRankBtn::CCountryRankBtn() {}

CCountryRankBtn::~CCountryRankBtn() {}

void CCountryRankBtn::Init()
{
    PanelJournal("CCountryRankBtn::Init");
}

void CCountryRankBtn::ShowUI()
{
    PanelJournal("CCountryRankBtn::ShowUI");
}

} // namespace Dax
