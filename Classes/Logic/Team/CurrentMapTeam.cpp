#include "Logic/Team/CurrentMapTeam.h"

#include "SDK/core/Assert.h"

namespace Dax {

CCurrentMapTeam* CCurrentMapTeam::s_pSharedInstance = nullptr;

CCurrentMapTeam::CCurrentMapTeam()
{
    DAX_SINGLETON_STORE(s_pSharedInstance);
}

CCurrentMapTeam::~CCurrentMapTeam()
{
    if (s_pSharedInstance == this)
        s_pSharedInstance = nullptr;
}

} // namespace Dax
