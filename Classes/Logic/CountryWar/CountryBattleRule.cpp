#include "Logic/CountryWar/CountryBattleRule.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CCountryBattleRule::CCountryBattleRule() {}

CCountryBattleRule::~CCountryBattleRule() {}

void CCountryBattleRule::Init()
{
    PanelJournal("CCountryBattleRule::Init");
}

} // namespace Dax
