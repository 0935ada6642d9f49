#include "Logic/Team/CurrentMapPlayer.h"

#include "SDK/core/Assert.h"

namespace Dax {

CCurrentMapPlayer::CCurrentMapPlayer()
{
}

CCurrentMapPlayer::~CCurrentMapPlayer()
{
}

bool CCurrentMapPlayer::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    return false;
}

} // namespace Dax
