/*
 * Runs a timed wait on an entity: DoActivity adds up frame time, calls the callback at each
 * interval and ends the activity once a non-negative period is passed. The entity is the target of
 * the callback and, when it is the hero, also the dispatcher of the idle events. Objects take
 * their memory from CActivitySlot through the class's own new and delete.
 */
#include "Activity/WaitActivity.h"

#include "Activity/ActivitySlot.h"

#include "Eneity/Entity.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CLoging.h"

namespace Dax {

CWaitActivity::CWaitActivity(CEntity* entity, CallBack callback, float period, float interval, void* data,
                             unsigned long length)
    : m_pCallBack(callback), m_pEntity(entity), m_fPeriod(period), m_fInterval(interval), m_pData(data),
      m_reader(data, static_cast<unsigned int>(length), true) {
    if (period >= 0 && interval > period)
        ReportNoFileInfo("活动的周期[%f]小于活动的执行间隔[%f] 回调不会调用", period, interval);
}

void* CWaitActivity::operator new(std::size_t size) { return CActivitySlot<CWaitActivity>::Take(size); }

void CWaitActivity::operator delete(void* p) noexcept { CActivitySlot<CWaitActivity>::Give(p); }

CWaitActivity::~CWaitActivity() {
    m_pCallBack = nullptr;
    m_reader.SetData(nullptr, 0, true);
}

CEventDispatcher* CWaitActivity::_HeroDispatcher() const {
    if (!m_pEntity || m_pEntity->ClassType() != ECT_ROLE) return nullptr;
    // The hero is a defender, and every defender is an event dispatcher.
    return dynamic_cast<CEventDispatcher*>(m_pEntity);
}

bool CWaitActivity::InitActivity() {
    m_fElapsed = 0.f;
    m_fSinceCall = 0.f;
    return CActivity::InitActivity();
}

bool CWaitActivity::DoActivity(float dt) {
    m_fElapsed += dt;
    m_fSinceCall += dt;
    // The callback comes before the end test, so it can still run in the frame that ends the wait.
    // The excess is dropped: with interval 0.5 and frames of 0.3 it runs at 0.6 and next at 1.2.
    if (m_fSinceCall >= m_fInterval) {
        if (m_pEntity && m_pCallBack) (m_pEntity->*m_pCallBack)(m_pData);
        m_fSinceCall = 0.f;
    }
    if (m_fPeriod >= 0 && m_fElapsed > m_fPeriod) {
        ActivityOver();
        return true;
    }
    m_fIdleTimer += dt;
    if (m_fIdleTimer >= 1.0f) {
        if (CEventDispatcher* hero = _HeroDispatcher()) {
            CRoleIdleEvent idle;
            hero->DispatchEvent(idle);
            m_fIdleTimer = 0.f;
        }
    }
    return true;
}

bool CWaitActivity::CancelActivity() {
    if (CEventDispatcher* hero = _HeroDispatcher()) {
        CRoleIdleOverEvent over;
        hero->DispatchEvent(over);
    }
    return ActivityOver();
}

}  // namespace Dax
