#include "Logic/Login/CDisplacement.h"

#include "SDK/core/Assert.h"

namespace Dax {

CDisplacement* CDisplacement::s_pInstance = nullptr;

CDisplacement::CDisplacement()
{
    DAX_SINGLETON_STORE(s_pInstance);
}

CDisplacement::~CDisplacement()
{
    if (s_pInstance == this)
        s_pInstance = nullptr;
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
