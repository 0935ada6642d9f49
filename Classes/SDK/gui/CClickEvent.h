#ifndef VALTO_SDK_GUI_CCLICKEVENT_H
#define VALTO_SDK_GUI_CCLICKEVENT_H

#include <cstdint>

#include "Engine/Object.h"
#include "SDK/gui/WidgetListener.h"
#include "SDK/core/Singleton.h"

namespace Dax {

// Single tap: the widget listener, or only when it is unset the object listener.
struct CClickOnce {
    void SetClickListener(CWidget* target, WidgetHandler member) { widget.Set(target, member); }
    void SetClickListener(CObjectBase* target, void (CObjectBase::*member)(CWidget*)) { object.Set(target, member); }
    bool TriggerOnceCallBack(CWidget* w);

    WidgetListenerSlot widget;
    ObjectListenerSlot object;
};

// Double tap: a second release at most 449 ms of the wall clock after the first.
struct CClickTwice {
    void SetClickListener(CWidget* target, WidgetHandler member) { widget.Set(target, member); }
    void SetClickListener(CObjectBase* target, void (CObjectBase::*member)(CWidget*)) { object.Set(target, member); }
    bool OnRecordEndedTime(CWidget* w);

    uint32_t lastEndTime = 0; // wall-clock milliseconds of a first release; 0: none
    WidgetListenerSlot widget;
    ObjectListenerSlot object;
};

// Long press, timed by the process-wide ClickDragMgr.
struct CClickDrag {
    ~CClickDrag();
    void SetClickListener(CWidget* target, WidgetHandler member) { widget.Set(target, member); }
    void SetClickListener(CObjectBase* target, void (CObjectBase::*member)(CWidget*)) { object.Set(target, member); }
    bool IsUseDrag() const { return widget.IsSet() || object.IsSet(); }
    void OnRecordBeginTime(CWidget* w) { pressed = w; }
    void OnRecordMove() {}
    void OnRecordCancell();
    void EndTime();
    void OnDragRevise();

    WidgetListenerSlot widget;
    ObjectListenerSlot object;
    CWidget* pressed = nullptr;
};

// The gestures of one icon: fed with its press, moves, release and cancel.
class CClickMulEvent : public engine::Object
{
public:
    CClickMulEvent();
    ~CClickMulEvent() override;

    void OnRecordBeginTime(CWidget* w);
    void OnRecordMove(CWidget* w);
    void OnRecordEndedTime(CWidget* w);
    void OnRecordCancell();

    void SetClickOnceListener(CWidget* t, WidgetHandler m) { m_once.SetClickListener(t, m); }
    void SetClickOnceListener(CObjectBase* t, void (CObjectBase::*m)(CWidget*)) { m_once.SetClickListener(t, m); }
    void SetClickTwiceListener(CWidget* t, WidgetHandler m) { m_twice.SetClickListener(t, m); }
    void SetClickTwiceListener(CObjectBase* t, void (CObjectBase::*m)(CWidget*)) { m_twice.SetClickListener(t, m); }
    void SetClickDragListener(CWidget* t, WidgetHandler m) { m_drag.SetClickListener(t, m); }
    void SetClickDragListener(CObjectBase* t, void (CObjectBase::*m)(CWidget*)) { m_drag.SetClickListener(t, m); }

    void BeginClickOnceMistake();
    void EndClickOnceMistake();
    void OnClickOnceRevise(float dt);

    bool IsOncePending() const { return m_pPending != nullptr; }

private:
    CClickOnce m_once;
    CClickTwice m_twice;
    CClickDrag m_drag;
    CWidget* m_pPending;
    bool m_bBegan;
};

// The one long-press timer of the process: at most one long press is timed at a time.
class ClickDragMgr : public engine::Object, public CSingleton<ClickDragMgr>
{
public:
    ClickDragMgr();
    ~ClickDragMgr() override;

    static ClickDragMgr* Instance();
    static void ReleaseInstance(ClickDragMgr* instance) { instance->release(); }

    void BeginClickDrag();
    void EndClickDrag();
    void AddWidgetDrag(CClickDrag* drag);
    void DecWidgetDrag(CClickDrag* drag);
    void OnDragRecv(float dt);
    CClickDrag* GetRegistered() const { return m_pDrag; }

private:
    CClickDrag* m_pDrag;
    float m_fInterval;
};

} // namespace Dax

#endif
