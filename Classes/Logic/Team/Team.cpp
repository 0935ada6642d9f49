#include "Logic/Team/Team.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CTeam::CTeam() {}

CTeam::~CTeam() {}

void CTeam::Init()
{
    PanelJournal("CTeam::Init");
}

void CTeam::UpdateData()
{
    PanelJournal("CTeam::UpdateData");
}

} // namespace Dax
