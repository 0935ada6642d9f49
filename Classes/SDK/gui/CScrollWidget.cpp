/*
 * Scrolls one container form inside a clipped view, with coasting, snapping to base lines and
 * clicks passed on to the children. m_iTouchState decides what a touch call does: a press becomes
 * a drag past a threshold or a click on release, and a drag ends in a coast or a snap. Drags and
 * coasts are clamped to m_minOffset and m_maxOffset, which UpdateInset makes wider than the legal
 * range, so a snap has to bring the container back. Movement also updates the window of row
 * indexes and reports rows that leave and enter.
 */
#include "SDK/gui/CScrollWidget.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "Engine/Action.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/ScissorClip.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {
const char* const kLog = "ScrollWidget.log";
// Marks the snap action on the container, so it can be stopped without touching the form's other
// actions.
const int kSnapTag = 0x5C01;
const float kSnapTime = 0.3f;
const float kLongTouchDelay = 0.5f;
const float kClickDelay = 0.1f;
const float kSlowStep = 6.f;
// Applied on each coasting tick. A release at 10 units per tick falls to 0.994 after 45 ticks and
// to 0.945 after 46, which is below kStopSpeed, so the coast ends there unless a limit stops it
// earlier.
const float kDecay = 0.95f;
const float kStopSpeed = 0.99f;
const float kEdgeSlack = 0.01f;

float Trunc(float v) { return std::trunc(v); }

// Row counts come from layouts and list lengths: a quotient beyond an int saturates
// instead of being cast (undefined), so every index below it keeps its value.
long long TruncToIndex(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= 2147483647.0)
        return 2147483647LL;
    if (v <= -2147483648.0)
        return -2147483648LL;
    return static_cast<long long>(v);
}

// Whole positions and steps of the base lines, in 64 bits: content longer than an int
// counts keeps its lines, and no float is cast beyond the integer's range.
long long Whole(double v)
{
    const double kLimit = 4e18;
    if (std::isnan(v))
        return 0;
    if (v >= kLimit)
        return static_cast<long long>(kLimit);
    if (v <= -kLimit)
        return -static_cast<long long>(kLimit);
    return static_cast<long long>(v);
}

// The remainder takes the sign of a; a zero step leaves none.
long long Rem(long long a, long long b) { return b == 0 ? 0 : a % b; }

// Casting a double beyond float's range is undefined, so the value is clamped first; NaN becomes 0
// because the comparisons could not bound it.
float ToFloat(double v)
{
    const double kMax = std::numeric_limits<float>::max();
    if (std::isnan(v))
        return 0;
    return static_cast<float>(std::max(-kMax, std::min(v, kMax)));
}
} // namespace

CScrollWidget::CScrollWidget()
    : m_pContainer(nullptr), m_bFreeMove(false), m_iTouchState(kIdle), m_iScrollDir(0), m_bSlowRelease(true),
      m_iDir(3), m_iStandEdge(0), m_iCurStart(0), m_iCurEnd(0), m_iBasicStart(0), m_iBasicEnd(0),
      m_bReportAtEnd(false), m_iLastStart(-1), m_iLastEnd(-1), m_bMoveWhenSmall(false), m_bChildPressed(false)
{
}

CScrollWidget::~CScrollWidget()
{
    // The snap runs on the container, which may outlive this widget, and calls back here.
    if (m_pContainer)
        m_pContainer->stopActionByTag(kSnapTag);
    unscheduleAllSelectors();
}

CScrollWidget* CScrollWidget::Node(const ScrollWidgetParam* param)
{
    return InitWidgetNode(new CScrollWidget(), [param](CScrollWidget* scroll) { return scroll->_Init(param); });
}

bool CScrollWidget::_Init(const ScrollWidgetParam* param)
{
    if (!param || !CWidget::_Init(param))
        return false;
    m_viewSize = getContentSize();
    if (m_viewSize.width < 0 || m_viewSize.height < 0) {
        ReportNoFileInfo("滑动区数据有误，请查看ScrollWidget.log");
        Sarnik::CLog::Log(kLog, "the scroll's content size is negative.");
        return false;
    }
    // Until configured, one step and the farthest coast from the touch-down position are both one
    // full view, which gives scrolling page by page.
    m_tMinDistance = m_viewSize;
    m_maxDistance = m_viewSize;
    return true;
}

// ---- container ----

void CScrollWidget::_StopTimers()
{
    unscheduleAllSelectors();
    stopAllActions();
}

// Brings the widget back to rest before its container goes. The snap lives on the container and is
// stopped through it, so this must happen while the pointer is still set; the widget's own timers
// and actions follow.
void CScrollWidget::_ForgetContainer()
{
    if (m_pContainer)
        m_pContainer->stopActionByTag(kSnapTag);
    m_iTouchState = kIdle;
    m_pContainer = nullptr;
    m_bChildPressed = false;
    _StopTimers();
}

void CScrollWidget::removeChild(engine::Node* child, bool cleanup)
{
    if (child && child == m_pContainer)
        _ForgetContainer();
    CWidget::removeChild(child, cleanup);
}

void CScrollWidget::removeAllChildrenWithCleanup(bool cleanup)
{
    _ForgetContainer();
    CWidget::removeAllChildrenWithCleanup(cleanup);
}

void CScrollWidget::SetContainer(CWidgetForm* form)
{
    // The form may be the one shown now: removing the children must not free it.
    engine::RefPtr<CWidgetForm> keep(form);
    m_iTouchState = kIdle;
    removeAllChildrenWithCleanup(true);
    if (!form) {
        Sarnik::CLog::Log("login.log", "子容器为NULL");
        return;
    }
    // Set before SetContainerSize, which does nothing without a container. Anchor (0, 0) makes the
    // form's position its lower left corner, the point the offsets here are measured from.
    m_pContainer = form;
    form->setAnchorPoint(engine::Vec2(0, 0));
    form->ignoreAnchorPointForPosition(false);
    addChild(form);
    SetContainerSize(form->getContentSize());
}

void CScrollWidget::SetContainerSize(const engine::Size& size)
{
    if (!m_pContainer)
        return;
    m_pContainer->setContentSize(size);
    // The drag limits depend on the container's size, so they are recomputed with it. This also
    // replaces limits set by SetScrollOffRate.
    UpdateInset();
}

// ---- configuration ----

void CScrollWidget::SetDirection(int dir)
{
    // Accepted values are -1 to 2, but only 0 (horizontal) and 1 (vertical) have an axis for base
    // lines and row indexes.
    if (dir < -1 || dir > 2) {
        Sarnik::CLog::Log(kLog, "变量_newDir:%d传入错误", dir);
        return;
    }
    m_iScrollDir = dir;
}

void CScrollWidget::SetStandEdge(int edge)
{
    if (edge != 0 && edge != 1) {
        Sarnik::CLog::Log(kLog, "_tag(%d) is out of edge when set standEdge", edge);
        edge = 0;
    }
    m_iStandEdge = edge;
}

void CScrollWidget::SetCanFreeMove(bool free)
{
    m_bFreeMove = free;
    // A step of 1 puts a base line on each whole unit. It replaces the former step whichever value
    // is passed.
    m_tMinDistance = engine::Size(1, 1);
}

void CScrollWidget::SetMaxDistance(const engine::Size& distance)
{
    m_maxDistance = distance;
    FormatMaxDistance(false);
}

void CScrollWidget::SetScrollOffRate(float rate)
{
    if (!m_pContainer)
        return;
    // With view width 300, content 1000 and rate 0.5 the container may be dragged from -850 to
    // 150, so either end can reach the middle of the view. The next UpdateInset overwrites these
    // limits.
    const engine::Size& c = m_pContainer->getContentSize();
    m_maxOffset = engine::Vec2(m_viewSize.width * rate, m_viewSize.height * rate);
    m_minOffset = engine::Vec2(m_viewSize.width * rate - c.width, m_viewSize.height * rate - c.height);
}

void CScrollWidget::SetContainerOffset(const engine::Vec2& p, bool animated)
{
    if (!m_pContainer)
        return;
    // The position is taken as given, without clamping. Of the two branches, the animated one
    // reports the end of the scroll, through StoppedAnimatedScroll.
    if (animated)
        _SetContainerOffsetInDuration(p, kSnapTime);
    else
        m_pContainer->setPosition(p);
}

void CScrollWidget::SetContainerMark(CStaticImage* a, CStaticImage* b)
{
    CStaticImage* marks[2] = {a, b};
    for (int i = 0; i < 2; ++i) {
        m_pMarks[i] = marks[i];
        if (marks[i])
            marks[i]->Blink(1.8f);
    }
}

namespace {
template <class L, class T, class M>
void StoreCallBack(L& listener, T* target, M member)
{
    listener.Set(target, member);
    if (!listener.IsSet())
        Sarnik::CLog::Log(kLog, "listener(%d) or _callBack(%d) is NULL when set Callback", target != nullptr,
                          member != nullptr);
}
} // namespace

void CScrollWidget::SetLongTouchCallBack(CObjectBase* target, WidgetCallBackOf member)
{
    StoreCallBack(m_longTouch, target, member);
}

void CScrollWidget::SetScrollEndCallBack(CObjectBase* target, ScrollEndHandler member)
{
    StoreCallBack(m_scrollEnd, target, member);
}

void CScrollWidget::SetScrollOverOneCallBack(CObjectBase* target, ScrollOverOneHandler member)
{
    StoreCallBack(m_scrollOverOne, target, member);
}

void CScrollWidget::SetBasicStartEnd(const engine::Vec2& base, int start, int end)
{
    m_basePoint = base;
    // Current and last window start equal, so the first movement reports just the rows that differ
    // from this one.
    m_iBasicStart = m_iCurStart = m_iLastStart = start;
    m_iBasicEnd = m_iCurEnd = m_iLastEnd = end;
}

// ---- ranges ----

engine::Vec2 CScrollWidget::minContainerOffset() const
{
    if (!m_pContainer)
        return engine::Vec2(0, 0);
    const engine::Size& c = m_pContainer->getContentSize();
    const engine::Size& v = m_viewSize;
    // The legal range lets the content's far edge meet the view's: view 300 and content 1000 give
    // -700 to 0. Content of 200 would give a minimum of 100; setting it to 0 pins the content to
    // the start, while m_iStandEdge 1 keeps 100 along the scroll axis and maxContainerOffset
    // matches it.
    engine::Vec2 min(v.width - c.width, v.height - c.height);
    if (!m_bFreeMove) {
        if (v.width > c.width && (m_iStandEdge == 0 || m_iScrollDir == 1))
            min.x = 0;
        if (v.height > c.height && (m_iStandEdge == 0 || m_iScrollDir == 0))
            min.y = 0;
    }
    return min;
}

engine::Vec2 CScrollWidget::maxContainerOffset() const
{
    engine::Vec2 max(0, 0);
    if (!m_pContainer || m_bFreeMove)
        return max;
    const engine::Size& c = m_pContainer->getContentSize();
    const engine::Size& v = m_viewSize;
    if (v.width > c.width && m_iStandEdge == 1 && m_iScrollDir == 0)
        max.x = v.width - c.width;
    if (v.height > c.height && m_iStandEdge == 1 && m_iScrollDir == 1)
        max.y = v.height - c.height;
    return max;
}

void CScrollWidget::UpdateInset()
{
    if (!m_pContainer)
        return;
    const engine::Size& c = m_pContainer->getContentSize();
    // The overscroll is a fifth of the smaller extent: view 300 and content 1000 allow 60 beyond
    // each end, so -760 to 60.
    float slackX = 0.2f * std::min(c.width, m_viewSize.width);
    float slackY = 0.2f * std::min(c.height, m_viewSize.height);
    engine::Vec2 max = maxContainerOffset();
    engine::Vec2 min = minContainerOffset();
    m_maxOffset = engine::Vec2(max.x + slackX, max.y + slackY);
    m_minOffset = engine::Vec2(min.x - slackX, min.y - slackY);
}

engine::Vec2 CScrollWidget::_ClampToDragRange(const engine::Vec2& p) const
{
    // The lower bound is applied last and therefore wins if the two bounds cross.
    return engine::Vec2(std::max(std::min(p.x, m_maxOffset.x), m_minOffset.x),
                        std::max(std::min(p.y, m_maxOffset.y), m_minOffset.y));
}

engine::Vec2 CScrollWidget::_ClampToLegal(const engine::Vec2& p) const
{
    engine::Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
    return engine::Vec2(std::max(std::min(p.x, hi.x), lo.x), std::max(std::min(p.y, hi.y), lo.y));
}

bool CScrollWidget::_CanMove() const
{
    if (m_bMoveWhenSmall)
        return true;
    if (!m_pContainer) {
        Sarnik::CLog::Log(kLog, "_CanMove:m_pContainer is null when want to move it.");
        return false;
    }
    const engine::Size& c = m_pContainer->getContentSize();
    // Content that exactly fills the view still counts as movable. Directions other than 0 and 1
    // do not move unless m_bMoveWhenSmall is set.
    if (m_iScrollDir == 0)
        return c.width >= m_viewSize.width;
    if (m_iScrollDir == 1)
        return c.height >= m_viewSize.height;
    return false;
}

bool CScrollWidget::_OutOfEdge() const
{
    if (!m_pContainer) {
        Sarnik::CLog::Log(kLog, "m_pContainer is NULL when want to calc it's out of edge or not");
        return false;
    }
    engine::Vec2 p = m_pContainer->getPosition();
    engine::Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
    // Standing exactly on a limit counts as out, so in free mode _Settle stops at once only when
    // strictly inside the range.
    if (m_iScrollDir == 0)
        return p.x <= lo.x || p.x >= hi.x;
    if (m_iScrollDir == 1)
        return p.y <= lo.y || p.y >= hi.y;
    return true;
}

bool CScrollWidget::IsOnBaseLine(const engine::Vec2& p) const
{
    if (m_iScrollDir == 0) {
        // Compared in whole units: with step 100, -200.6 becomes -200 and counts as on the line. A
        // zero step has no lines to miss.
        long long s = Whole(m_tMinDistance.width);
        return s == 0 || Rem(Whole(p.x), s) == 0;
    }
    if (m_iScrollDir == 1) {
        long long s = Whole(m_tMinDistance.height);
        return s == 0 || Rem(Whole(p.y), s) == 0;
    }
    Sarnik::CLog::Log(kLog, "var  m_iScrollDir is wrong:%d", m_iScrollDir);
    return false;
}

bool CScrollWidget::IsOutOfMaxDistance() const
{
    if (!m_pContainer)
        return false;
    engine::Vec2 p = m_pContainer->getPosition();
    if (m_iScrollDir == 0)
        return std::fabs(m_touchDownPos.x - p.x) > m_maxDistance.width;
    if (m_iScrollDir == 1)
        return std::fabs(m_touchDownPos.y - p.y) > m_maxDistance.height;
    return false;
}

void CScrollWidget::MoveToMaxDistance(bool animated, float duration)
{
    engine::Vec2 target = m_touchDownPos;
    switch (m_iDir) {
    case 0: target.y += m_maxDistance.height; break;
    case 1: target.y -= m_maxDistance.height; break;
    case 2: target.x -= m_maxDistance.width; break;
    case 3: target.x += m_maxDistance.width; break;
    default: Sarnik::CLog::Log(kLog, "var  m_iDir is wrong:%d", m_iDir); return;
    }
    target = _ClampToDragRange(target);
    if (animated)
        _SetContainerOffsetInDuration(target, duration);
    else if (m_pContainer)
        m_pContainer->setPosition(target);
}

void CScrollWidget::FormatMaxDistance(bool both)
{
    float maxAxis, stepAxis;
    if (m_iScrollDir == 0) {
        maxAxis = m_maxDistance.width;
        stepAxis = m_tMinDistance.width;
    } else if (m_iScrollDir == 1) {
        maxAxis = m_maxDistance.height;
        stepAxis = m_tMinDistance.height;
    } else {
        return;
    }
    long long m = Whole(maxAxis), s = Whole(stepAxis);
    // Rounds up to whole steps: a maximum of 250 with step 100 gives 2 plus 1 for the remainder,
    // so 300. A zero step gives 0.
    long long n = s == 0 ? 0 : m / s + (m % s != 0 ? 1 : 0);
    const double dn = static_cast<double>(n);
    if (both) {
        m_maxDistance = engine::Size(ToFloat(m_tMinDistance.width * dn), ToFloat(m_tMinDistance.height * dn));
    } else if (m_iScrollDir == 0) {
        m_maxDistance.width = ToFloat(static_cast<double>(s) * dn);
    } else {
        m_maxDistance.height = ToFloat(static_cast<double>(s) * dn);
    }
}

// ---- snapping ----

void CScrollWidget::MoveToNearestBaseLine()
{
    if (!m_pContainer)
        return;
    engine::Vec2 pos = m_pContainer->getPosition();
    if (m_iScrollDir != 0 && m_iScrollDir != 1) {
        _SetContainerOffsetInDuration(_ClampToLegal(pos), kSnapTime);
        return;
    }
    bool horizontal = m_iScrollDir == 0;
    float s = horizontal ? m_tMinDistance.width : m_tMinDistance.height;
    float p = horizontal ? pos.x : pos.y;
    float t = horizontal ? m_touchDownPos.x : m_touchDownPos.y;
    engine::Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
    float loA = horizontal ? lo.x : lo.y, hiA = horizontal ? hi.x : hi.y;
    long long si = Whole(s);
    long long n = 0, r = 0;
    if (si == 0) {
        Sarnik::CLog::Log(kLog, horizontal ? "the m_tMinDistance.w is zero when want to div"
                                           : "the m_tMinDistance.h is zero when want to div");
    } else {
        r = Rem(Whole(p), si);
        n = Whole(horizontal ? static_cast<double>(p) / s : static_cast<double>(p) / static_cast<double>(si));
    }
    // The content goes on to the next line once it has moved a third of a step from the last one,
    // otherwise it returns. Step 100, moving up from -200: at -160 the remainder is -60, not over
    // 66.7 in size, so n stays -1 and the target is -100; at -170 it is -70, so n drops to -2 and
    // the target is -200.
    if (p - t >= 0) {
        if (std::llabs(r) > 2.0 * s / 3) {
            if (p < hiA)
                --n;
        } else if (p < hiA) {
            m_bReportAtEnd = true;
        }
    } else if (std::llabs(r) > s / 3.0) {
        // Moving down from -100: at -140 the content is 40 past the line, over 33.3, so n goes
        // from -1 to -2 and the target is -200; at -130 it returns to -100.
        --n;
        if (p > loA)
            m_bReportAtEnd = true;
    }
    engine::Vec2 target = pos;
    if (horizontal)
        target.x = ToFloat(static_cast<double>(n) * s);
    else
        target.y = ToFloat(static_cast<double>(n) * s);
    _SetContainerOffsetInDuration(_ClampToLegal(target), kSnapTime);
}

void CScrollWidget::MoveToNextBaseLine()
{
    if (!m_pContainer)
        return;
    engine::Vec2 pos = m_pContainer->getPosition();
    // Already aligned: no animation will run, so the idle state and the end report that
    // StoppedAnimatedScroll would deliver are handled here.
    if (IsOnBaseLine(pos)) {
        m_iTouchState = kIdle;
        _CallScrollEnd();
        return;
    }
    m_bReportAtEnd = true;
    engine::Vec2 target = pos;
    const double sw = m_tMinDistance.width, sh = m_tMinDistance.height;
    // Truncation goes toward zero, so each direction needs a correction on one side of zero. With
    // step 100, -130 gives n -1: directions 0 and 3 rest there at -100, directions 1 and 2
    // subtract one and go to -200.
    switch (m_iDir) {
    case 0: {
        if (sh == 0)
            Sarnik::CLog::Log(kLog, "the m_tDistance.height is zero when want to div");
        long long n = sh == 0 ? 0 : Whole(pos.y / sh);
        if (pos.y > 0)
            ++n;
        target.y = ToFloat(static_cast<double>(n) * sh);
        break;
    }
    case 1: {
        long long n = sh == 0 ? 0 : Whole(pos.y / sh);
        if (pos.y < 0)
            --n;
        target.y = ToFloat(static_cast<double>(n) * sh);
        break;
    }
    case 2: {
        long long n = sw == 0 ? 0 : Whole(pos.x / sw);
        if (pos.x < 0)
            --n;
        target.x = ToFloat(static_cast<double>(n) * sw);
        break;
    }
    case 3: {
        long long n = sw == 0 ? 0 : Whole(pos.x / sw);
        if (pos.x > 0)
            ++n;
        target.x = ToFloat(static_cast<double>(n) * sw);
        break;
    }
    default: Sarnik::CLog::Log(kLog, "variable _iForward is wrong:%d", m_iDir); break;
    }
    // A line past the end of the content is no resting place.
    _SetContainerOffsetInDuration(_ClampToLegal(target), kSnapTime);
}

void CScrollWidget::_SetContainerOffsetInDuration(const engine::Vec2& p, float duration)
{
    if (!m_pContainer)
        return;
    // One snap at a time: the older one is stopped without its end callback, so the scroll end is
    // reported once, for the new target.
    m_pContainer->stopActionByTag(kSnapTag);
    engine::Action* move = engine::Sequence::create(
        engine::MoveTo::create(duration, p),
        engine::CallFuncN::create([this](engine::Node* node) { StoppedAnimatedScroll(node); }));
    move->setTag(kSnapTag);
    m_pContainer->runAction(move);
}

void CScrollWidget::StoppedAnimatedScroll(engine::Node*)
{
    m_iTouchState = kIdle;
    if (m_bReportAtEnd) {
        _CallBackScrollOver();
        m_bReportAtEnd = false;
    }
    _CallScrollEnd();
}

void CScrollWidget::_CallScrollEnd()
{
    if (!m_pContainer)
        return;
    engine::Vec2 p = m_pContainer->getPosition();
    m_scrollEnd.Call(p.x, p.y);
}

// ---- dragging ----

void CScrollWidget::Move(const engine::Vec2& touch)
{
    engine::Vec2 p = convertToNodeSpace(touch);
    engine::Vec2 d = p - m_touchRef;
    m_touchRef = p;
    // Outside the view the content waits; the reference keeps following the finger.
    if (!IsContainsPoint(touch) || !m_pContainer)
        return;
    if (m_iScrollDir == 0)
        d.y = 0;
    else if (m_iScrollDir == 1)
        d.x = 0;
    engine::Vec2 q = m_pContainer->getPosition() + d;
    engine::Vec2 c = _ClampToDragRange(q);
    // Keeps the part of the step that was really applied. At 50 with limit 60 a drag of 20 is cut
    // to 10, and SetDir and the release speed use that 10.
    m_lastMove = d - (q - c);
    m_pContainer->setPosition(c);
    engine::Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
    // No rows are reported from the overscroll zone, where the window would point past the
    // content.
    if (c.x >= lo.x - kEdgeSlack && c.x <= hi.x + kEdgeSlack && c.y >= lo.y - kEdgeSlack && c.y <= hi.y + kEdgeSlack)
        _CallBackScrollOver();
}

void CScrollWidget::SetDir()
{
    // Directions are 3 right, 2 left, 0 up and 1 down; no movement counts as left or down.
    if (m_iScrollDir == 0)
        m_iDir = m_lastMove.x > 0 ? 3 : 2;
    else if (m_iScrollDir == 1)
        m_iDir = m_lastMove.y > 0 ? 0 : 1;
}

void CScrollWidget::SetIsDrag()
{
    // Release speed is the last applied step: over 6 units starts a coast, 6 or less settles at
    // once.
    if (m_iScrollDir == 0)
        m_bSlowRelease = std::fabs(m_lastMove.x) <= kSlowStep;
    else if (m_iScrollDir == 1)
        m_bSlowRelease = std::fabs(m_lastMove.y) <= kSlowStep;
    else
        Sarnik::CLog::Log("CScrollWidget.log", "var m_iScrollDir is wrong:%d", m_iScrollDir);
}

void CScrollWidget::_Settle()
{
    if (m_bFreeMove && !_OutOfEdge()) {
        _CallScrollEnd();
        m_iTouchState = kIdle;
        return;
    }
    MoveToNearestBaseLine();
    // The snap just started ends on a later tick, when StoppedAnimatedScroll makes the state idle;
    // until then OnTouchBegan refuses touches.
    m_iTouchState = kSnapping;
}

void CScrollWidget::_OnDragEnded(const engine::Vec2&)
{
    SetIsDrag();
    if (!m_bSlowRelease) {
        m_iTouchState = kInertia;
        schedule(&CScrollWidget::MoveEnd);
        return;
    }
    _Settle();
}

void CScrollWidget::MoveEnd(float dt)
{
    if (m_iTouchState != kInertia || !m_pContainer)
        return;
    engine::Vec2 v = m_lastMove;
    engine::Vec2 q = m_pContainer->getPosition() + v;
    engine::Vec2 c = _ClampToDragRange(q);
    v = v - (q - c);
    m_pContainer->setPosition(c);
    _CallBackScrollOver();
    // The panel's row callback may have replaced or dropped the container.
    if (!m_pContainer || m_iTouchState != kInertia)
        return;
    m_lastMove = v * kDecay;
    // A coast ends at most m_maxDistance away from the touch-down position: the container is put
    // on that limit and the speed zeroed, so this same tick goes on to the stop code.
    if (IsOutOfMaxDistance()) {
        MoveToMaxDistance(false, dt);
        m_lastMove = engine::Vec2(0, 0);
    }
    if (std::fabs(m_lastMove.x) > kStopSpeed || std::fabs(m_lastMove.y) > kStopSpeed)
        return;
    unschedule(&CScrollWidget::MoveEnd);
    // Set before MoveToNextBaseLine, which goes back to idle by itself when already on a line. In
    // the reverse order the widget would stay in kSnapping and refuse touches.
    m_iTouchState = kSnapping;
    engine::Vec2 pos = m_pContainer->getPosition();
    engine::Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
    if (m_iScrollDir == 0 || m_iScrollDir == 1) {
        bool horizontal = m_iScrollDir == 0;
        float p = horizontal ? pos.x : pos.y;
        float loA = horizontal ? lo.x : lo.y, hiA = horizontal ? hi.x : hi.y;
        float edge = 0;
        bool atEdge = false;
        // Also catches positions past the limit, which the overscroll zone allows. The container
        // glides back to the edge itself, even if no base line is there.
        if (p > hiA - kEdgeSlack) {
            edge = hiA;
            atEdge = true;
        } else if (p < loA + kEdgeSlack) {
            edge = loA;
            atEdge = true;
        }
        if (atEdge) {
            engine::Vec2 target = pos;
            (horizontal ? target.x : target.y) = edge;
            SetContainerOffset(target, true);
            return;
        }
    }
    if (m_bFreeMove)
        m_iTouchState = kIdle;
    else
        MoveToNextBaseLine();
}

// ---- item window ----

void CScrollWidget::_CalcCurStartEndIndex()
{
    bool horizontal;
    if (m_iScrollDir == 0)
        horizontal = true;
    else if (m_iScrollDir == 1)
        horizontal = false;
    else
        return;
    float s = horizontal ? m_tMinDistance.width : m_tMinDistance.height;
    if (s == 0) {
        m_iCurStart = m_iCurEnd = -1;
        Sarnik::CLog::Log(kLog, horizontal
                                    ? "m_tMinDistance.w is zero when div to get the current start and end index"
                                    : "m_tMinDistance.h is zero when div to get the current start and end index");
        return;
    }
    float p = 0, c = 0;
    if (m_pContainer) {
        p = horizontal ? m_pContainer->getPositionX() : m_pContainer->getPositionY();
        c = horizontal ? m_pContainer->getContentSize().width : m_pContainer->getContentSize().height;
    }
    float b = horizontal ? m_basePoint.x : m_basePoint.y;
    float v = horizontal ? m_viewSize.width : m_viewSize.height;
    long long visible = TruncToIndex(v / s);
    long long total = TruncToIndex(c / s);
    long long k = TruncToIndex((b - p) / s);
    int forward = horizontal ? 3 : 0;
    int backward = horizontal ? 2 : 1;
    long long start = m_iCurStart;
    // Base 0, basic start 0, step 100, view 300, content 1000 and position -250 give k 2 and
    // visible 3. Moving forward, the window is 2 to 6. Moving backward and off a line it starts
    // one row earlier, 1 to 5; exactly on a line no row is added.
    if (m_iDir == forward) {
        start = m_iBasicStart + k;
    } else if (m_iDir == backward) {
        bool onLine = std::fabs(Trunc(p / s) * s - p) < kEdgeSlack;
        start = m_iBasicStart + k - (onLine ? 0 : 1);
    }
    long long end = start + visible + 1;
    // Indexes before the first row become -1 and those past the end become total - 1, so an empty
    // container gives -1 at both ends.
    auto clampIndex = [total](long long i) {
        long long r = i < 0 ? -1 : (i >= total ? total - 1 : i);
        return static_cast<int>(std::max(r, -2147483648LL));
    };
    m_iCurStart = clampIndex(start);
    m_iCurEnd = clampIndex(end);
}

void CScrollWidget::_CalcAddDelIndex(int& leaving, int& entering)
{
    // Each call moves the last window one row closer to the current one. From 0..4 to 1..5, row 0
    // leaves and row 5 enters; -1 means no row on that side.
    leaving = entering = -1;
    if (m_iLastStart < m_iCurStart) {
        leaving = m_iLastStart;
        ++m_iLastStart;
    } else if (m_iCurStart < m_iLastStart) {
        entering = m_iLastStart - 1;
        --m_iLastStart;
    }
    if (m_iLastEnd < m_iCurEnd) {
        entering = m_iLastEnd + 1;
        ++m_iLastEnd;
    } else if (m_iCurEnd < m_iLastEnd) {
        leaving = m_iLastEnd;
        --m_iLastEnd;
    }
}

void CScrollWidget::_CallBackScrollOver()
{
    _CalcCurStartEndIndex();
    if (!m_scrollOverOne.IsSet() || (m_iCurStart == m_iLastStart && m_iCurEnd == m_iLastEnd))
        return;
    // A fast move can skip several rows, so the listener is called once per row of the larger
    // shift: from 0..4 to 3..7 it gets (0, 5), (1, 6) and (2, 7).
    int n = std::max(std::abs(m_iCurStart - m_iLastStart), std::abs(m_iLastEnd - m_iCurEnd));
    int curStart = m_iCurStart, curEnd = m_iCurEnd;
    for (int i = 0; i < n; ++i) {
        int leaving, entering;
        _CalcAddDelIndex(leaving, entering);
        m_scrollOverOne.Call(leaving, entering);
    }
    m_iLastStart = curStart;
    m_iLastEnd = curEnd;
}

// ---- touches ----

bool CScrollWidget::_PassesDragThreshold(const engine::Vec2& point) const
{
    engine::Vec2 p = convertToNodeSpace(point);
    float moved = std::max(std::fabs(p.x - m_touchRef.x), std::fabs(p.y - m_touchRef.y));
    return moved > PixelToPhysical(10);
}

void CScrollWidget::_BeginPress(const engine::Vec2& point)
{
    // Stopped again by a drag, a release or a cancel; if none comes in time, LongTouch presses the
    // child.
    schedule(&CScrollWidget::LongTouch, kLongTouchDelay);
    m_touchRef = convertToNodeSpace(point);
    m_touchDownPos = m_pContainer->getPosition();
}

bool CScrollWidget::OnTouchBegan(const engine::Vec2& point)
{
    if (!isVisible() || !m_pContainer)
        return false;
    switch (m_iTouchState) {
    case kClickPending: {
        if (!CWidget::OnTouchBegan(point))
            return false;
        // The release runs the child's listener, which may hide or empty this list.
        engine::RefPtr<CScrollWidget> self(this);
        // A new touch before the click delay is over delivers the waiting release now, so the
        // earlier click is not lost.
        _CallBackClick(0);
        if (!isVisible() || !m_pContainer) {
            CWidget::OnTouchCancelled(point);
            return false;
        }
        _BeginPress(point);
        return true;
    }
    case kIdle:
        if (!CWidget::OnTouchBegan(point))
            return false;
        _BeginPress(point);
        return true;
    case kInertia:
        if (!CWidget::OnTouchBegan(point))
            return false;
        // Catching a coasting container must not click a child, hence kStopped instead of kIdle; a
        // release from there aligns the content.
        m_iTouchState = kStopped;
        unschedule(&CScrollWidget::MoveEnd);
        m_touchRef = convertToNodeSpace(point);
        m_touchDownPos = m_pContainer->getPosition();
        return true;
    default:
        return false;
    }
}

void CScrollWidget::OnTouchMoved(const engine::Vec2& point)
{
    if (!isVisible() || !m_pContainer)
        return;
    switch (m_iTouchState) {
    case kIdle:
        if (_PassesDragThreshold(point)) {
            unschedule(&CScrollWidget::LongTouch);
            // The reference is still the press point, so the first Move includes the distance
            // covered before the threshold.
            m_iTouchState = kDragging;
        }
        break;
    case kClickPending:
        // The finger is down after a long touch, so the child follows it directly and the list
        // stays put.
        SendMoveMsgToChild(point);
        break;
    case kDragging:
        if (_CanMove()) {
            Move(point);
            SetDir();
        }
        break;
    case kStopped:
        if (_PassesDragThreshold(point))
            m_iTouchState = kDragging;
        break;
    default:
        break;
    }
}

void CScrollWidget::OnTouchEnded(const engine::Vec2& point)
{
    if (!m_pContainer)
        return;
    if (!isVisible()) {
        // Hidden under the finger: end the touch as a cancel, or no touch is taken again.
        OnTouchCancelled(point);
        return;
    }
    // Child listeners run inside the calls below and may release this widget.
    retain();
    switch (m_iTouchState) {
    case kIdle:
        unschedule(&CScrollWidget::LongTouch);
        // The child is pressed only now, once a drag is ruled out. Its release waits for
        // kClickDelay, which leaves it pressed for a moment.
        SendClickMsgToChild(point);
        m_pendingClick = point;
        m_iTouchState = kClickPending;
        schedule(&CScrollWidget::_CallBackClick, kClickDelay);
        break;
    case kClickPending:
        SendClickEndMsgToChild(point);
        m_iTouchState = kIdle;
        break;
    case kDragging:
        if (_CanMove())
            _OnDragEnded(point);
        else
            m_iTouchState = kIdle;
        break;
    case kStopped:
        m_iTouchState = kSnapping;
        if (IsOnBaseLine(m_pContainer->getPosition()))
            m_iTouchState = kIdle;
        else
            MoveToNextBaseLine();
        break;
    default:
        break;
    }
    CWidget::OnTouchEnded(point);
    release();
}

void CScrollWidget::OnTouchCancelled(const engine::Vec2& point)
{
    // A cancelled touch must not leave a state that refuses the next touches.
    unschedule(&CScrollWidget::LongTouch);
    unschedule(&CScrollWidget::_CallBackClick);
    unschedule(&CScrollWidget::MoveEnd);
    if (m_pContainer) {
        if (m_bChildPressed)
            SendClickCancelMsgToChild(point);
        // A coast cut short must still come to rest; a running snap already does.
        if (m_iTouchState != kSnapping)
            _Settle();
    }
    CWidget::OnTouchCancelled(point);
}

void CScrollWidget::LongTouch(float)
{
    unschedule(&CScrollWidget::LongTouch);
    m_iTouchState = kClickPending;
    if (!m_pContainer)
        return;
    retain();
    // m_touchRef is in node space, while the child's touch methods take the world point that touch
    // calls carry.
    SendClickMsgToChild(convertToWorldSpace(m_touchRef));
    m_longTouch.Call(static_cast<CWidget*>(m_pContainer));
    release();
}

void CScrollWidget::_CallBackClick(float)
{
    unschedule(&CScrollWidget::_CallBackClick);
    // The state is reset before the child's listener runs, because that listener may hide or empty
    // this list.
    m_iTouchState = kIdle;
    SendClickEndMsgToChild(m_pendingClick);
}

void CScrollWidget::SendClickMsgToChild(const engine::Vec2& point)
{
    // Remembers whether the child took the press, so a cancel is passed on only for a press that
    // is still open.
    if (m_pContainer)
        m_bChildPressed = m_pContainer->OnTouchBegan(point);
}

void CScrollWidget::SendMoveMsgToChild(const engine::Vec2& point)
{
    if (m_pContainer)
        m_pContainer->OnTouchMoved(point);
}

void CScrollWidget::SendClickEndMsgToChild(const engine::Vec2& point)
{
    if (!m_pContainer)
        return;
    m_bChildPressed = false;
    m_pContainer->OnTouchEnded(point);
}

void CScrollWidget::SendClickCancelMsgToChild(const engine::Vec2& point)
{
    if (!m_pContainer)
        return;
    m_bChildPressed = false;
    m_pContainer->OnTouchCancelled(point);
}

// ---- drawing ----

void CScrollWidget::visit()
{
    if (!isVisible())
        return;
    // The clip uses the view size in world space, and the clip object stays alive until the
    // children are drawn.
    engine::Rect rect = WorldClipRect(this, m_viewSize.width, m_viewSize.height);
    rect.size.height += 1;
    ScissorClip clip(rect);
    CWidget::visit();
}

} // namespace Dax
