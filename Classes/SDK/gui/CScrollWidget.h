/*
 * Declares a widget that scrolls one container form and tells up to three listeners about it: a
 * row change, a long press and the end of a scroll. Node is the public way to build one from a
 * parameter record, with _Init kept protected behind it. The touch handlers, timers and offset
 * helpers share one set of fields: the touch state, the offset limits, the step and overshoot
 * sizes and the first and last row indices. Setters written inline here only store their value;
 * none of them moves the container.
 */
#ifndef VALTO_SDK_GUI_CSCROLLWIDGET_H
#define VALTO_SDK_GUI_CSCROLLWIDGET_H

#include "Engine/RefPtr.h"
#include "SDK/gui/CWidget.h"
#include "SDK/gui/WidgetListener.h"

namespace Dax {

// Declarations are enough here because the class holds a plain pointer and RefPtr members, and its
// constructor and destructor are defined elsewhere. Code that calls into either type has to
// include its full header.
class CStaticImage;
class CWidgetForm;

// The handler must be a member of a class derived from CObjectBase, cast to this type. Both
// arguments are plain ints, so swapping leaving and entering compiles without a warning.
typedef void (CObjectBase::*ScrollOverOneHandler)(int leaving, int entering);
typedef void (CObjectBase::*ScrollEndHandler)(float x, float y);

// A view on one larger container form, dragged along one axis with inertia, edges and
// base-line snapping. Taps and long presses reach the container's children; the item
// window reports which row leaves and which enters the view while the content moves.
class CScrollWidget : public CWidget
{
public:
    // The values are written out because the state is stored and returned as a plain int. Code
    // that compares GetTouchState() with a number depends on them staying as they are.
    enum TouchState { kIdle = 0, kClickPending = 1, kDragging = 2, kInertia = 3, kStopped = 4, kSnapping = 5 };

    static CScrollWidget* Node(const ScrollWidgetParam* param);

    CScrollWidget();
    ~CScrollWidget() override;

    // A default argument is taken from the static type of the call, not from the override that
    // runs. The value here should therefore agree with the one in the base class, or the same call
    // would clean up differently through a base pointer.
    void removeChild(engine::Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void visit() override;
    bool OnTouchBegan(const engine::Vec2& point) override;
    void OnTouchEnded(const engine::Vec2& point) override;
    void OnTouchMoved(const engine::Vec2& point) override;
    void OnTouchCancelled(const engine::Vec2& point) override;
    virtual void SetContainer(CWidgetForm* form);
    virtual void SetContainerSize(const engine::Size& size);

    // Hands out the plain member pointer without adding a reference. A caller that keeps it longer
    // than the current call has to hold its own.
    CWidgetForm* GetContainer() const { return m_pContainer; }

    void SetDirection(int dir);
    int GetDirection() const { return m_iScrollDir; }
    void SetStandEdge(int edge);
    void SetCanFreeMove(bool free);
    void SetCanMoveWhenContSmall(bool move) { m_bMoveWhenSmall = move; }
    void SetMinDistance(const engine::Size& step) { m_tMinDistance = step; }
    // Copies the view size as it is at this call and does not follow it later. If the view is 300
    // by 200 now and is resized afterwards, the step stays 300 by 200 until it is set again.
    void SetMinDistance() { m_tMinDistance = m_viewSize; }
    // Takes a snapshot of the view size as well, so it belongs after the view has its final size.
    // The overload with an argument takes the distance from the caller instead.
    void SetMaxDistance() { m_maxDistance = m_viewSize; }
    void SetMaxDistance(const engine::Size& distance);
    // Stores the limit without comparing it with the minimum and without touching the current
    // offset. A container that already stands elsewhere is not moved by this call.
    void SetMaxOffset(float x, float y) { m_maxOffset = engine::Vec2(x, y); }
    void SetMinOffset(float x, float y) { m_minOffset = engine::Vec2(x, y); }
    void SetScrollOffRate(float rate);
    void SetContainerOffset(const engine::Vec2& p, bool animated);
    void SetContainerMark(CStaticImage* a, CStaticImage* b);
    void SetLongTouchCallBack(CObjectBase* target, WidgetCallBackOf member);
    void SetScrollEndCallBack(CObjectBase* target, ScrollEndHandler member);
    void SetScrollOverOneCallBack(CObjectBase* target, ScrollOverOneHandler member);
    void SetBasicStartEnd(const engine::Vec2& base, int start, int end);

    // Read access (panels and tests).
    int GetTouchState() const { return m_iTouchState; }
    int GetDir() const { return m_iDir; }
    // This getter and the size and vector getters below return references to the live members.
    // Copy the value if it has to survive a later change of the widget.
    const engine::Size& GetViewSize() const { return m_viewSize; }
    const engine::Size& GetMinDistance() const { return m_tMinDistance; }
    const engine::Size& GetMaxDistance() const { return m_maxDistance; }
    const engine::Vec2& GetMaxOffset() const { return m_maxOffset; }
    const engine::Vec2& GetMinOffset() const { return m_minOffset; }
    const engine::Vec2& GetLastMove() const { return m_lastMove; }
    int GetCurStart() const { return m_iCurStart; }
    int GetCurEnd() const { return m_iCurEnd; }
    int GetLastStart() const { return m_iLastStart; }
    int GetLastEnd() const { return m_iLastEnd; }

    engine::Vec2 minContainerOffset() const;
    engine::Vec2 maxContainerOffset() const;
    bool IsOnBaseLine(const engine::Vec2& p) const;
    void FormatMaxDistance(bool both);
    void MoveToNearestBaseLine();
    void MoveToNextBaseLine();
    void _CalcCurStartEndIndex();
    // Both results come back through the reference arguments, so the caller must supply two int
    // variables.
    void _CalcAddDelIndex(int& leaving, int& entering);
    void _CallBackScrollOver();

protected:
    bool _Init(const ScrollWidgetParam* param);

private:
    bool _CanMove() const;
    void Move(const engine::Vec2& touch);
    void SetDir();
    void SetIsDrag();
    void _OnDragEnded(const engine::Vec2& touch);
    void MoveEnd(float dt);
    bool _OutOfEdge() const;
    void UpdateInset();
    bool IsOutOfMaxDistance() const;
    void MoveToMaxDistance(bool animated, float duration);
    void _SetContainerOffsetInDuration(const engine::Vec2& p, float duration);
    void StoppedAnimatedScroll(engine::Node* container);
    void LongTouch(float dt);
    void _CallBackClick(float dt);
    void SendClickMsgToChild(const engine::Vec2& point);
    void SendMoveMsgToChild(const engine::Vec2& point);
    void SendClickEndMsgToChild(const engine::Vec2& point);
    void SendClickCancelMsgToChild(const engine::Vec2& point);

    void _BeginPress(const engine::Vec2& point);
    bool _PassesDragThreshold(const engine::Vec2& point) const;
    void _Settle();
    void _StopTimers();
    void _ForgetContainer();
    // Both clamp helpers are const and return a new point. They cannot alter the scroll state, so
    // the caller has to apply the result itself.
    engine::Vec2 _ClampToDragRange(const engine::Vec2& p) const;
    engine::Vec2 _ClampToLegal(const engine::Vec2& p) const;
    void _CallScrollEnd();

    engine::Vec2 m_lastMove;
    engine::Vec2 m_touchRef;
    // A plain pointer, unlike the marks below: this field alone does not keep the form alive, so
    // it must not be used after the form has gone.
    CWidgetForm* m_pContainer;
    engine::Size m_viewSize;
    engine::Vec2 m_touchDownPos;
    engine::Vec2 m_maxOffset;
    engine::Vec2 m_minOffset;
    engine::Size m_maxDistance;
    engine::Size m_tMinDistance;
    Listener<CObjectBase, ScrollOverOneHandler> m_scrollOverOne;
    bool m_bFreeMove;
    Listener<CObjectBase, WidgetCallBackOf> m_longTouch;
    Listener<CObjectBase, ScrollEndHandler> m_scrollEnd;
    // Each mark is held by reference count, so it stays valid while it is stored here even if its
    // parent drops it.
    engine::RefPtr<CStaticImage> m_pMarks[2];
    // Holds one of the TouchState values as an int.
    int m_iTouchState;
    int m_iScrollDir;
    bool m_bSlowRelease;
    int m_iDir;
    int m_iStandEdge;
    int m_iCurStart, m_iCurEnd;
    int m_iBasicStart, m_iBasicEnd;
    engine::Vec2 m_basePoint;
    bool m_bReportAtEnd;
    int m_iLastStart, m_iLastEnd;
    engine::Vec2 m_pendingClick;
    bool m_bMoveWhenSmall;
    bool m_bChildPressed;
};

} // namespace Dax

#endif
