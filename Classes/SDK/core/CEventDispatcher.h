#ifndef VALTO_SDK_CORE_CEVENTDISPATCHER_H
#define VALTO_SDK_CORE_CEVENTDISPATCHER_H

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
    EventCallBack callback;
    bool removed; // set while a dispatch is walking; the entry is erased afterwards
};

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

    // Every entry of the object under the name.
    void RemoveEventListener(const std::string& name, CObjectBase* object);
    // Every entry of the object under every name.
    void RemoveEventListener(CObjectBase* object);

    bool HasEventListener(const std::string& name);

    void RemoveAllEventListener();

private:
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
};

#endif
