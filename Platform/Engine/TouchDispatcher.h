#pragma once
// Targeted touch dispatch. Delegates are asked in priority order (lower value first,
// equal priorities in order of registration). A delegate whose ccTouchBegan returns true
// owns that touch: it alone of the asked ones gets its moves, end or cancel; a swallowing
// owner also hides the touch from the delegates after it. Delegates may be added or
// removed during dispatch: removed ones are not called again, added ones are first asked
// for the next touch event. Injected positions are view pixels (y down from the top);
// Touch reports design coordinates (y up) through the director's scale.

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "Engine/Object.h"
#include "Engine/Types.h"

namespace engine {

class Touch : public Object {
public:
    explicit Touch(int id) : m_id(id) {}
    int getID() const { return m_id; }
    // Design coordinates, y up.
    Vec2 getLocation() const;
    Vec2 getPreviousLocation() const;
    Vec2 getStartLocation() const;
    // View pixels, y down.
    Vec2 getLocationInView() const { return m_point; }
    Vec2 getPreviousLocationInView() const { return m_prevPoint; }
    Vec2 getStartLocationInView() const { return m_startPoint; }

    void setTouchInfo(const Vec2& viewPoint);
    void startAt(const Vec2& viewPoint);

private:
    int m_id;
    Vec2 m_point;
    Vec2 m_prevPoint;
    Vec2 m_startPoint;
};

// Placeholder passed with every touch call.
class Event {};

class TargetedTouchDelegate {
public:
    virtual ~TargetedTouchDelegate();
    // True claims the touch.
    virtual bool ccTouchBegan(Touch* touch, Event* event) {
        (void)touch;
        (void)event;
        return false;
    }
    virtual void ccTouchMoved(Touch* touch, Event* event) {
        (void)touch;
        (void)event;
    }
    virtual void ccTouchEnded(Touch* touch, Event* event) {
        (void)touch;
        (void)event;
    }
    virtual void ccTouchCancelled(Touch* touch, Event* event) {
        (void)touch;
        (void)event;
    }
};

class TouchDispatcher {
public:
    TouchDispatcher();
    ~TouchDispatcher();
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    // Adding a delegate already present does nothing.
    void addTargetedDelegate(TargetedTouchDelegate* delegate, int priority, bool swallowsTouches);
    void removeDelegate(TargetedTouchDelegate* delegate);
    void removeAllDelegates();
    bool hasDelegate(TargetedTouchDelegate* delegate) const;
    void setPriority(int priority, TargetedTouchDelegate* delegate);

    // While disabled, injected touches are dropped.
    void setDispatchEvents(bool enabled) { m_enabled = enabled; }
    bool isDispatchEvents() const { return m_enabled; }

    // Injection, view pixels. A begin for an id already down first cancels the old touch;
    // moves and ends for an id not down are ignored.
    void touchesBegan(int id, float x, float y);
    void touchesMoved(int id, float x, float y);
    void touchesEnded(int id, float x, float y);
    void touchesCancelled(int id, float x, float y);

private:
    enum class Phase { Moved, Ended, Cancelled };
    struct Handler {
        TargetedTouchDelegate* delegate;
        int priority;
        bool swallows;
        unsigned long order;
        bool removed = false;
        std::set<int> claimed;
    };
    std::vector<std::shared_ptr<Handler>> snapshot() const;
    void dispatchFollowUp(int id, float x, float y, Phase phase);

    std::vector<std::shared_ptr<Handler>> m_handlers;  // sorted by (priority, order)
    std::map<int, Touch*> m_touches;                   // touches down, retained
    unsigned long m_nextOrder = 0;
    bool m_enabled = true;
    Event m_event;
};

}  // namespace engine
