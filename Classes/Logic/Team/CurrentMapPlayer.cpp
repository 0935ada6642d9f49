#include "Logic/Team/CurrentMapPlayer.h"

#include "SDK/core/Assert.h"

namespace Dax {

CCurrentMapPlayer::CCurrentMapPlayer()
{
}

CCurrentMapPlayer::~CCurrentMapPlayer()
{
}

} // namespace Dax
