#include "World/CGameWorld.h"

namespace Dax {

void CGameWorld::_AreaRecordProc(unsigned int id, const void* payload, unsigned int length)
{
    (void)id;
    (void)payload;
    (void)length;
}

} // namespace Dax
