#ifndef VALTO_SDK_CORE_CEVENTDISPATCHER_H
#define VALTO_SDK_CORE_CEVENTDISPATCHER_H

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "SDK/core/CObjectBase.h"
#include "SDK/core/Event.h"

typedef void (CObjectBase::*EventCallBack)(Event&);

// One registration: the listener is not owned.
struct SCallBack
{
    CObjectBase* object;
    EventCallBack callback; // a plain listener's member function, null for a typed one
    std::function<void(Event&)> typed; // a typed listener's handler, bound to object
    bool removed; // set while a dispatch is walking; the entry is erased afterwards
};

class CListenerSet;

// Per-name listener lists, newest registration called first. Main thread
// only; takes no lock. Listeners may add or remove registrations (their own
// or others') and raise further events while they are being called.
class CEventDispatcher : public CObjectBase
{
public:
    CEventDispatcher();
    virtual ~CEventDispatcher();

    // 0 when the event's name has no list, otherwise 1 after calling it.
    virtual int DispatchEvent(Event& event);

    // 1 when refused (null object or callback), 0 when registered.
    int AddEventListener(const std::string& name, CObjectBase* object, EventCallBack callback);

    // Accepts a member function of the listener's class or of one of its bases.
    template <class T, class U>
    int AddEventListener(const std::string& name, T* object, void (U::*callback)(Event&))
    {
        static_assert(std::is_base_of<CObjectBase, U>::value, "listener must derive from CObjectBase");
        static_assert(std::is_base_of<U, T>::value, "callback must be a member of the listener's class");
        return AddEventListener(name, static_cast<CObjectBase*>(static_cast<U*>(object)),
                                static_cast<EventCallBack>(callback));
    }

    // A registration of object whose handler is already bound to it (see Listen
    // below); object is kept only to find the entry again. 1 when refused.
    int AddEventHandler(const std::string& name, CObjectBase* object, std::function<void(Event&)> handler);

    // Every entry of the object under the name.
    void RemoveEventListener(const std::string& name, CObjectBase* object);
    // Every entry of the object under every name.
    void RemoveEventListener(CObjectBase* object);

    bool HasEventListener(const std::string& name);

    void RemoveAllEventListener();

protected:
    // For dispatchers that choose whom to call: the live listeners under a name, and
    // a call of only the index-th of them (newest first); 0 when the name has no list.
    size_t GetListenerCount(const std::string& name) const;
    int DispatchEventToOne(Event& event, size_t index);

private:
    friend class CListenerSet;
    typedef std::list<SCallBack> CallBackList;
    typedef std::map<std::string, std::unique_ptr<CallBackList> > ListenerMap;

    void RemoveFromList(CallBackList& list, CObjectBase* object);
    void Compact();

    CEventDispatcher(const CEventDispatcher&) = delete;
    CEventDispatcher& operator=(const CEventDispatcher&) = delete;

    ListenerMap m_listeners;
    // Lists dropped by RemoveAllEventListener while a dispatch still walks them.
    std::vector<std::unique_ptr<CallBackList> > m_retired;
    int m_dispatchDepth;
    unsigned m_clearCount; // a dispatch stops once this moves
    bool m_needCompact;
    // Lets a listener set learn that this dispatcher has gone; never owns it.
    std::shared_ptr<CEventDispatcher> m_self;
};

namespace eventdetail {

void LogMismatch(const Event& event);

// Delivers the event as TEvent to U's handler. A plain Event carrying the name
// (or any other class) is dropped and logged, never cast blindly.
template <class TEvent, class U>
struct STypedHandler
{
    U* object;
    void (U::*handler)(TEvent&);

    void operator()(Event& event) const
    {
        TEvent* typed = dynamic_cast<TEvent*>(&event);
        if (typed == nullptr)
        {
            LogMismatch(event);
            return;
        }
        (object->*handler)(*typed);
    }
};

} // namespace eventdetail

// Registers owner's handler under TEvent::EventName; the handler gets the event
// as TEvent&. Newest registration is called first, as with AddEventListener.
// 1 when refused (null dispatcher, owner or handler), 0 when registered. The
// caller removes it again; an owner that can die before the dispatcher
// listens through its CListenerSet instead.
template <class TEvent, class T, class U>
int Listen(CEventDispatcher* dispatcher, T* owner, void (U::*handler)(TEvent&))
{
    static_assert(std::is_base_of<Event, TEvent>::value, "events derive from Event");
    static_assert(std::is_base_of<CObjectBase, U>::value, "listener must derive from CObjectBase");
    static_assert(std::is_base_of<U, T>::value, "handler must be a member of the listener's class");
    if (dispatcher == nullptr || owner == nullptr || handler == nullptr)
        return 1;
    U* object = owner;
    return dispatcher->AddEventHandler(TEvent::EventName, static_cast<CObjectBase*>(object),
                                       eventdetail::STypedHandler<TEvent, U>{object, handler});
}

// The registrations of one owner. The owner keeps it as a member and listens
// through it; when it dies (or Clear runs) every listener of the owners it
// registered is removed from every dispatcher it used, so a forgotten removal
// cannot leave a dangling listener. Dispatchers that died first are skipped,
// and removal during a dispatch is safe. One set per owner: it removes all of
// the owner's registrations on those dispatchers, hand-made ones included.
// Main thread only, like the dispatchers.
class CListenerSet
{
public:
    CListenerSet() {}
    ~CListenerSet() { Clear(); }

    // Typed: as the free Listen above.
    template <class TEvent, class T, class U>
    int Listen(CEventDispatcher* dispatcher, T* owner, void (U::*handler)(TEvent&))
    {
        int result = ::Listen(dispatcher, owner, handler);
        if (result == 0)
            Remember(dispatcher, static_cast<CObjectBase*>(static_cast<U*>(owner)));
        return result;
    }

    // By name, for handlers that take any event (a relay passing it on).
    template <class T, class U>
    int Listen(CEventDispatcher* dispatcher, const std::string& name, T* owner, void (U::*handler)(Event&))
    {
        if (dispatcher == nullptr)
            return 1;
        int result = dispatcher->AddEventListener(name, owner, handler);
        if (result == 0)
            Remember(dispatcher, static_cast<CObjectBase*>(static_cast<U*>(owner)));
        return result;
    }

    // Removes the owners' registrations from every dispatcher still alive.
    void Clear();

private:
    struct SUse
    {
        std::weak_ptr<CEventDispatcher> dispatcher;
        CObjectBase* object;
    };

    void Remember(CEventDispatcher* dispatcher, CObjectBase* object);

    CListenerSet(const CListenerSet&) = delete;
    CListenerSet& operator=(const CListenerSet&) = delete;

    std::vector<SUse> m_uses;
};

#endif
