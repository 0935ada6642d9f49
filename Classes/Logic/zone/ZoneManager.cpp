#include "Logic/zone/ZoneManager.h"

#include "Message/MsgIds.h"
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

void CZoneManager::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    if (id != MsgId::kSceneObjectAppear && id != MsgId::kSceneObjectLeave)
        return;
    if (m_pCurZone && m_pCurZone->HandlesSceneObjects())
        m_pCurZone->MessageProc(id, payload, length);
}

} // namespace Dax
