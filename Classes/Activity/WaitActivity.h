#pragma once
// Waits, calling a member function of an entity every interval, for a period or
// (negative period) until cancelled. On the hero it also tells listeners every
// second that the hero is idle, and that the idling is over when cancelled.

#include <cstddef>

#include "Activity/Activity.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/Event.h"
#include "SDK/core/Events.h"  // the idle events raised on the hero's own dispatcher

class CEventDispatcher;

namespace Dax {

class CEntity;

class CWaitActivity : public CActivity {
public:
    typedef void (CEntity::*CallBack)(void*);

    // The entity is not owned; the buffer is neither copied nor freed and must live
    // until the callback has run.
    CWaitActivity(CEntity* entity, CallBack callback, float period, float interval, void* data, unsigned long length);
    ~CWaitActivity() override;
    // The hero's idle wait, made each time its actions run out, lives in kept storage.
    static void* operator new(std::size_t size);
    static void operator delete(void* p) noexcept;

    bool InitActivity() override;
    bool DoActivity(float dt) override;
    bool ActivityOver() override { return CActivity::ActivityOver(); }
    bool CancelActivity() override;
    bool IsCanCancel() override { return true; }
    Activity_Type GetActivityType() override { return EActivity_Wait_Type; }

    float GetElapsed() const { return m_fElapsed; }

private:
    // The hero's dispatcher, or null for any other entity.
    CEventDispatcher* _HeroDispatcher() const;

    CallBack m_pCallBack;
    CEntity* m_pEntity;
    float m_fPeriod;
    float m_fElapsed = 0.f;
    float m_fInterval;
    float m_fSinceCall = 0.f;
    void* m_pData;
    CDataParse m_reader;
    float m_fIdleTimer = 0.f;
};

}  // namespace Dax
