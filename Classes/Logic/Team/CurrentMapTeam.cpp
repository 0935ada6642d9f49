#include "Logic/Team/CurrentMapTeam.h"

#include "SDK/core/Assert.h"

namespace Dax {

CCurrentMapTeam::CCurrentMapTeam()
{
}

CCurrentMapTeam::~CCurrentMapTeam()
{
}

void CCurrentMapTeam::AddData(unsigned long long teamId)
{
    if (teamId != 0)
        m_setTeam.insert(teamId);
}

void CCurrentMapTeam::DelData(unsigned long long teamId)
{
    m_setTeam.erase(teamId);
}

} // namespace Dax
