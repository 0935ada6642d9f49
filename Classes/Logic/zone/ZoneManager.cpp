#include "Logic/zone/ZoneManager.h"

#include "SDK/core/Assert.h"

namespace Dax {

CZoneManager::CZoneManager()
{
}

CZoneManager::~CZoneManager()
{
    delete m_pCurZone;
}

void CZoneManager::SetCurZoneObj(CZoneBase* zone)
{
    if (zone == m_pCurZone)
        return;
    delete m_pCurZone;
    m_pCurZone = zone;
}

void CZoneManager::Update(float dt) { (void)dt; }

void CZoneManager::Clear() { SetCurZoneObj(nullptr); }

bool CZoneManager::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    return false;
}

} // namespace Dax
