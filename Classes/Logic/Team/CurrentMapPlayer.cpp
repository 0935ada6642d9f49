#include "Logic/Team/CurrentMapPlayer.h"

#include "SDK/core/Assert.h"

namespace Dax {

CCurrentMapPlayer* CCurrentMapPlayer::s_pSharedInstance = nullptr;

CCurrentMapPlayer::CCurrentMapPlayer()
{
    DAX_SINGLETON_STORE(s_pSharedInstance);
}

CCurrentMapPlayer::~CCurrentMapPlayer()
{
    if (s_pSharedInstance == this)
        s_pSharedInstance = nullptr;
}

} // namespace Dax
