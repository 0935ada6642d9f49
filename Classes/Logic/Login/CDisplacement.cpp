#include "Logic/Login/CDisplacement.h"

#include "SDK/core/Assert.h"

namespace Dax {

CDisplacement::CDisplacement()
{
}

CDisplacement::~CDisplacement()
{
}

void CDisplacement::Init()
{
}

void CDisplacement::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    // Its dialogs (client 15 to 18, server 100103) come with the login screens.
    (void)id;
    (void)payload;
    (void)length;
}

} // namespace Dax
