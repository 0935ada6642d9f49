#include "SDK/gui/CClickEvent.h"

#include "Engine/Director.h"
#include "Engine/Scheduler.h"
#include "OS/Clock.h"
#include "SDK/core/Assert.h"
#include "SDK/gui/CDrag.h"

namespace Dax {

namespace {
const float kOnceDelay = 0.3f;
const uint32_t kTwiceGapMs = 449;

// Milliseconds of the wall clock kept in 32 bits: unsigned differences survive the wrap.
uint32_t NowMs()
{
    return static_cast<uint32_t>(os::WallMicros() / 1000);
}

engine::Scheduler* TheScheduler()
{
    engine::Director* director = engine::Director::peekInstance();
    return director ? director->getScheduler() : nullptr;
}

bool Dragging()
{
    return CDrag::GetInstance() && CDrag::GetInstance()->IsDraging();
}
} // namespace

bool CClickOnce::TriggerOnceCallBack(CWidget* w)
{
    if (widget.IsSet())
        return widget.Call(w);
    return object.Call(w);
}

bool CClickTwice::OnRecordEndedTime(CWidget* w)
{
    if (!widget.IsSet() && !object.IsSet())
        return false;
    const uint32_t now = NowMs();
    if (lastEndTime == 0 || now - lastEndTime > kTwiceGapMs) {
        lastEndTime = now;
        return false;
    }
    lastEndTime = 0;
    if (widget.IsSet())
        return widget.Call(w);
    return object.Call(w);
}

CClickDrag::~CClickDrag()
{
    pressed = nullptr;
    if (ClickDragMgr::GetInstance())
        ClickDragMgr::GetInstance()->DecWidgetDrag(this);
}

void CClickDrag::EndTime()
{
    // No manager: nothing is being timed.
    ClickDragMgr* mgr = ClickDragMgr::GetInstance();
    if (!mgr)
        return;
    mgr->EndClickDrag();
    mgr->DecWidgetDrag(this);
}

void CClickDrag::OnRecordCancell()
{
    EndTime();
    pressed = nullptr;
}

void CClickDrag::OnDragRevise()
{
    if (!pressed)
        return;
    CWidget* w = pressed;
    pressed = nullptr;
    widget.Call(w);
    object.Call(w);
}

// ---- CClickMulEvent ----

CClickMulEvent::CClickMulEvent() : m_pPending(nullptr), m_bBegan(false) {}

CClickMulEvent::~CClickMulEvent()
{
    EndClickOnceMistake();
}

void CClickMulEvent::OnRecordBeginTime(CWidget* w)
{
    m_bBegan = true;
    if (!m_drag.IsUseDrag())
        return;
    m_drag.OnRecordBeginTime(w);
    if (ClickDragMgr* mgr = ClickDragMgr::Instance()) {
        mgr->BeginClickDrag();
        mgr->AddWidgetDrag(&m_drag);
    }
}

void CClickMulEvent::OnRecordMove(CWidget*)
{
    m_drag.OnRecordMove();
}

void CClickMulEvent::OnRecordEndedTime(CWidget* w)
{
    if (!m_bBegan)
        return;
    m_bBegan = false;
    if (m_drag.IsUseDrag())
        m_drag.EndTime();
    if (Dragging()) {
        EndClickOnceMistake();
        return;
    }
    if (m_twice.OnRecordEndedTime(w)) {
        EndClickOnceMistake();
    } else {
        m_pPending = w;
        BeginClickOnceMistake();
    }
}

void CClickMulEvent::OnRecordCancell()
{
    m_bBegan = false;
    m_drag.OnRecordCancell();
}

void CClickMulEvent::BeginClickOnceMistake()
{
    engine::Scheduler* scheduler = TheScheduler();
    if (!scheduler || scheduler->isScheduledSelector(&CClickMulEvent::OnClickOnceRevise, this))
        return;
    scheduler->scheduleSelector(&CClickMulEvent::OnClickOnceRevise, this, kOnceDelay, false);
}

void CClickMulEvent::EndClickOnceMistake()
{
    if (engine::Scheduler* scheduler = TheScheduler())
        scheduler->unscheduleSelector(&CClickMulEvent::OnClickOnceRevise, this);
    m_pPending = nullptr;
}

void CClickMulEvent::OnClickOnceRevise(float)
{
    CWidget* w = m_pPending;
    EndClickOnceMistake();
    if (w)
        m_once.TriggerOnceCallBack(w);
}

// ---- ClickDragMgr ----

ClickDragMgr::ClickDragMgr() : m_pDrag(nullptr), m_fInterval(0.3f)
{
}

ClickDragMgr::~ClickDragMgr()
{
    EndClickDrag();
}

ClickDragMgr* ClickDragMgr::Instance()
{
    DAX_ASSERT(GetInstance() != nullptr);
    return GetInstance();
}

void ClickDragMgr::BeginClickDrag()
{
    if (engine::Scheduler* scheduler = TheScheduler())
        scheduler->scheduleSelector(&ClickDragMgr::OnDragRecv, this, m_fInterval, false);
}

void ClickDragMgr::EndClickDrag()
{
    m_pDrag = nullptr;
    if (engine::Scheduler* scheduler = TheScheduler())
        scheduler->unscheduleSelector(&ClickDragMgr::OnDragRecv, this);
}

void ClickDragMgr::AddWidgetDrag(CClickDrag* drag)
{
    if (!m_pDrag)
        m_pDrag = drag;
}

void ClickDragMgr::DecWidgetDrag(CClickDrag* drag)
{
    if (drag && m_pDrag == drag)
        m_pDrag = nullptr;
}

void ClickDragMgr::OnDragRecv(float)
{
    CClickDrag* drag = m_pDrag;
    EndClickDrag();
    if (drag)
        drag->OnDragRevise();
}

} // namespace Dax
