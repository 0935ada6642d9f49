#include "Logic/Team/CurrentMapTeam.h"

#include "SDK/core/Assert.h"

namespace Dax {

CCurrentMapTeam::CCurrentMapTeam()
{
}

CCurrentMapTeam::~CCurrentMapTeam()
{
}

bool CCurrentMapTeam::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    return false;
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
