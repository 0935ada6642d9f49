#include "World/CGameWorld.h"

#include "Activity/BulletActivity.h"

namespace Dax {

void CGameWorld::_BroadcastProc(unsigned int id, const void* payload, unsigned int length)
{
    (void)id;
    (void)payload;
    (void)length;
}

void CGameWorld::_DeleteBullet(const void* payload, unsigned int length)
{
    CBulletActivity::OnDeleteBulletMsg(payload, length);
}

} // namespace Dax
