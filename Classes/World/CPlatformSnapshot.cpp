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
    SPlatformSnapshot fresh;
    if (CLoginData* login = CLoginData::GetInstance()) {
        fresh.hasLogin = true;
        fresh.zoneId = login->m_nZoneId;
        fresh.zoneName = login->GetZoneName();
        fresh.account = login->GetPlatformUserName();
    }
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
