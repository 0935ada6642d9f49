/*
 * Offers each new touch to delegates in ascending priority and sends the rest of that touch only
 * to those that claimed it by returning true. Both kinds of dispatch walk a copy of the sorted
 * handler list whose entries are shared, so delegates may be added or removed inside a callback. A
 * Touch stays in m_touches from its start to its end or cancel. Its points are kept in view
 * coordinates and converted when read.
 */
#include "Engine/TouchDispatcher.h"

#include <algorithm>

#include "Engine/Director.h"

namespace engine {

namespace {
Vec2 toDesign(const Vec2& viewPoint) { return Director::getInstance()->convertToGL(viewPoint); }
}  // namespace

Vec2 Touch::getLocation() const { return toDesign(m_point); }
Vec2 Touch::getPreviousLocation() const { return toDesign(m_prevPoint); }
Vec2 Touch::getStartLocation() const { return toDesign(m_startPoint); }

void Touch::setTouchInfo(const Vec2& viewPoint) {
    // The last point moves back one step, so location minus previous location is the movement
    // since the last event.
    m_prevPoint = m_point;
    m_point = viewPoint;
}

void Touch::startAt(const Vec2& viewPoint) {
    // All three points start equal, so a touch that has just begun shows no movement.
    m_startPoint = viewPoint;
    m_prevPoint = viewPoint;
    m_point = viewPoint;
}

TargetedTouchDelegate::~TargetedTouchDelegate() {
    // A delegate that dies registered would be called afterwards.
    if (Director* d = Director::peekInstance()) d->getTouchDispatcher()->removeDelegate(this);
}

TouchDispatcher::TouchDispatcher() = default;

TouchDispatcher::~TouchDispatcher() {
    for (auto& kv : m_touches) kv.second->release();
}

void TouchDispatcher::addTargetedDelegate(TargetedTouchDelegate* delegate, int priority, bool swallowsTouches) {
    // A second add is ignored along with its priority and swallow flag; setPriority() is the way
    // to move a registered delegate.
    if (!delegate || hasDelegate(delegate)) return;
    auto h = std::make_shared<Handler>();
    h->delegate = delegate;
    h->priority = priority;
    h->swallows = swallowsTouches;
    h->order = m_nextOrder++;
    // Inserts after equal priorities: adding 0 to 0, 0, 5 puts the new handler third, so equals
    // are served in order of registration.
    auto at = std::upper_bound(m_handlers.begin(), m_handlers.end(), h,
                               [](const std::shared_ptr<Handler>& a, const std::shared_ptr<Handler>& b) {
                                   return a->priority < b->priority;
                               });
    m_handlers.insert(at, h);
}

void TouchDispatcher::removeDelegate(TargetedTouchDelegate* delegate) {
    for (auto it = m_handlers.begin(); it != m_handlers.end(); ++it) {
        if ((*it)->delegate == delegate) {
            (*it)->removed = true;
            // A dispatch under way may still share this handler through its snapshot; the flag set
            // above makes it skip the entry.
            m_handlers.erase(it);
            return;
        }
    }
}

void TouchDispatcher::removeAllDelegates() {
    for (auto& h : m_handlers) h->removed = true;
    m_handlers.clear();
}

bool TouchDispatcher::hasDelegate(TargetedTouchDelegate* delegate) const {
    for (const auto& h : m_handlers)
        if (h->delegate == delegate) return true;
    return false;
}

void TouchDispatcher::setPriority(int priority, TargetedTouchDelegate* delegate) {
    for (auto it = m_handlers.begin(); it != m_handlers.end(); ++it) {
        if ((*it)->delegate != delegate) continue;
        std::shared_ptr<Handler> h = *it;
        // Taken out before the search, which needs the remaining list to be sorted; h keeps the
        // handler alive meanwhile.
        m_handlers.erase(it);
        h->priority = priority;
        auto at = std::upper_bound(m_handlers.begin(), m_handlers.end(), h,
                                   [](const std::shared_ptr<Handler>& a, const std::shared_ptr<Handler>& b) {
                                       // Ties go by registration order, so a handler moved from 0
                                       // to 5 and back to 0 regains its old place among equals.
                                       if (a->priority != b->priority) return a->priority < b->priority;
                                       return a->order < b->order;
                                   });
        m_handlers.insert(at, h);
        return;
    }
}

std::vector<std::shared_ptr<TouchDispatcher::Handler>> TouchDispatcher::snapshot() const { return m_handlers; }

void TouchDispatcher::touchesBegan(int id, float x, float y) {
    if (!m_enabled) return;
    // An id that starts again while its touch is still held ends the old touch first, so its
    // claimers hear a cancel and its reference is released.
    if (m_touches.count(id)) touchesCancelled(id, x, y);
    Touch* touch = new Touch(id);
    touch->startAt(Vec2(x, y));
    m_touches[id] = touch;
    touch->retain();  // kept alive through the calls even if the touch ends inside one
    for (const auto& h : snapshot()) {
        if (h->removed) continue;
        // The flag is read again after the call, so a delegate that removed itself inside
        // ccTouchBegan() claims nothing.
        if (h->delegate->ccTouchBegan(touch, &m_event) && !h->removed) {
            h->claimed.insert(id);
            if (h->swallows) break;
        }
    }
    touch->release();
}

void TouchDispatcher::touchesMoved(int id, float x, float y) { dispatchFollowUp(id, x, y, Phase::Moved); }

void TouchDispatcher::touchesEnded(int id, float x, float y) { dispatchFollowUp(id, x, y, Phase::Ended); }

void TouchDispatcher::touchesCancelled(int id, float x, float y) { dispatchFollowUp(id, x, y, Phase::Cancelled); }

void TouchDispatcher::dispatchFollowUp(int id, float x, float y, Phase phase) {
    if (!m_enabled) return;
    auto found = m_touches.find(id);
    if (found == m_touches.end()) return;
    Touch* touch = found->second;
    touch->setTouchInfo(Vec2(x, y));
    // Erased before the callbacks, so one that begins a touch with the same id gets a new entry.
    // Either branch leaves this call with one reference to release.
    if (phase != Phase::Moved) m_touches.erase(found);  // its reference is released below
    else touch->retain();
    for (const auto& h : snapshot()) {
        if (h->removed || !h->claimed.count(id)) continue;
        // The claim ends with the touch: ids are reused, and a later touch with this id has to be
        // claimed afresh.
        if (phase != Phase::Moved) h->claimed.erase(id);
        switch (phase) {
            case Phase::Moved: h->delegate->ccTouchMoved(touch, &m_event); break;
            case Phase::Ended: h->delegate->ccTouchEnded(touch, &m_event); break;
            case Phase::Cancelled: h->delegate->ccTouchCancelled(touch, &m_event); break;
        }
        if (h->swallows) break;
    }
    touch->release();
}

}  // namespace engine
