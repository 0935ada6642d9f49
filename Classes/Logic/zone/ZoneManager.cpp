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

void CZoneManager::Update(float dt) { (void)dt; }

void CZoneManager::Clear() { SetCurZoneObj(nullptr); }

bool CZoneManager::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    // Scene objects go on to a zone object that keeps them.
    if (id == MsgId::kSceneObjectAppear || id == MsgId::kSceneObjectLeave) {
        if (m_pCurZone && m_pCurZone->HandlesSceneObjects()) {
            m_pCurZone->MessageProc(id, payload, length);
            return true;
        }
        return false;
    }
    return false;
}

} // namespace Dax
