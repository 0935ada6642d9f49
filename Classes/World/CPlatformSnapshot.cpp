#include "World/CPlatformSnapshot.h"

#include "Eneity/Role/Role.h"
#include "Utility/CLoginData.h"

namespace Dax {

std::mutex CPlatformSnapshot::s_lock;
SPlatformSnapshot CPlatformSnapshot::s_shared;
SPlatformSnapshot CPlatformSnapshot::s_published;

bool SPlatformSnapshot::operator==(const SPlatformSnapshot& o) const
{
    return hasLogin == o.hasLogin && zoneId == o.zoneId && zoneName == o.zoneName && account == o.account &&
           hasHero == o.hasHero && level == o.level && roleId == o.roleId && roleName == o.roleName;
}

void CPlatformSnapshot::Refresh()
{
    // Refilled in place (main thread only): its strings keep their storage, and a frame
    // in which nothing changed allocates nothing.
    static SPlatformSnapshot fresh;
    fresh.hasLogin = false;
    fresh.zoneId = -1;
    fresh.zoneName.clear();
    fresh.account.clear();
    if (CLoginData* login = CLoginData::GetInstance()) {
        fresh.hasLogin = true;
        fresh.zoneId = login->m_nZoneId;
        fresh.zoneName = login->GetZoneName();
        login->GetPlatformUserName(fresh.account);
    }
    fresh.hasHero = false;
    fresh.level = 0;
    fresh.roleId = 0;
    fresh.roleName.clear();
    // The game world builds the hero before its enter data: until then it is no hero.
    if (CRole* hero = CRole::GetReadyInstance()) {
        fresh.hasHero = true;
        fresh.level = hero->GetLevel();
        fresh.roleId = hero->GetEntityID();
        fresh.roleName = hero->GetName();
    }
    Publish(fresh);
}

void CPlatformSnapshot::Publish(const SPlatformSnapshot& fresh)
{
    if (fresh == s_published)
        return;
    s_published = fresh;
    std::lock_guard<std::mutex> hold(s_lock);
    s_shared = fresh;
}

SPlatformSnapshot CPlatformSnapshot::Read()
{
    std::lock_guard<std::mutex> hold(s_lock);
    return s_shared;
}

} // namespace Dax
