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

} // namespace Dax
