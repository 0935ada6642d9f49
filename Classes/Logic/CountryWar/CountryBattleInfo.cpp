#include "Logic/CountryWar/CountryBattleInfo.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CCountryBattleInfo::CCountryBattleInfo() {}

CCountryBattleInfo::~CCountryBattleInfo() {}

void CCountryBattleInfo::Init()
{
    PanelJournal("CCountryBattleInfo::Init");
}

void CCountryBattleInfo::Clear()
{
    PanelJournal("CCountryBattleInfo::Clear");
}

void CCountryBattleInfo::OnUpdate(float dt)
{
    (void)dt;
    PanelJournal("CCountryBattleInfo::OnUpdate");
}

} // namespace Dax
