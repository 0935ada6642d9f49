/*
 * Delivers events synchronously to listeners kept in per-name lists, and lets those listeners
 * change the lists while they run. A depth counter tells whether some dispatch is walking:
 * removals then only flag entries, and a full clear parks whole lists in m_retired. When the
 * outermost dispatch ends, Compact frees both. CListenerSet keeps weak references to the
 * dispatchers it used, so an owner's registrations can be withdrawn without touching a dispatcher
 * that has gone.
 */
#include "SDK/core/CEventDispatcher.h"

#include <algorithm>

#include "SDK/core/CLog.h"

// m_self points at this object with a deleter that does nothing, so it owns nothing; its
// destruction along with the dispatcher is what makes the weak references in listener sets expire.
CEventDispatcher::CEventDispatcher()
    : m_dispatchDepth(0), m_clearCount(0), m_needCompact(false), m_self(this, [](CEventDispatcher*) {})
{
}

CEventDispatcher::~CEventDispatcher()
{
    RemoveAllEventListener();
}

int CEventDispatcher::AddEventListener(const std::string& name, CObjectBase* object,
                                       EventCallBack callback)
{
    if (object == nullptr || callback == nullptr)
        return 1;
    std::unique_ptr<CallBackList>& list = m_listeners[name];
    if (!list)
        list.reset(new CallBackList());
    // Inserting into a std::list leaves other iterators valid, so a handler may register during a
    // walk. Adding the same object and callback twice gives two entries and two calls.
    list->push_front(SCallBack{object, callback, nullptr, false});
    return 0;
}

int CEventDispatcher::AddEventHandler(const std::string& name, CObjectBase* object,
                                      std::function<void(Event&)> handler)
{
    if (object == nullptr || !handler)
        return 1;
    std::unique_ptr<CallBackList>& list = m_listeners[name];
    if (!list)
        list.reset(new CallBackList());
    list->push_front(SCallBack{object, nullptr, std::move(handler), false});
    return 0;
}

void CEventDispatcher::RemoveFromList(CallBackList& list, CObjectBase* object)
{
    for (CallBackList::iterator it = list.begin(); it != list.end();)
    {
        if (it->object != object || it->removed)
        {
            ++it;
            continue;
        }
        if (m_dispatchDepth > 0)
        {
            // A running walk may hold an iterator to this entry or the next one.
            it->removed = true;
            m_needCompact = true;
            ++it;
        }
        else
        {
            it = list.erase(it);
        }
    }
}

void CEventDispatcher::RemoveEventListener(const std::string& name, CObjectBase* object)
{
    ListenerMap::iterator found = m_listeners.find(name);
    if (found == m_listeners.end() || !found->second)
    {
        Sarnik::CLog::Log("Event.log", "%s", "CEventSet::UnRegistration: delete callback failed, can not find it.");
        return;
    }
    RemoveFromList(*found->second, object);
}

void CEventDispatcher::RemoveEventListener(CObjectBase* object)
{
    for (ListenerMap::iterator it = m_listeners.begin(); it != m_listeners.end(); ++it)
    {
        if (it->second)
            RemoveFromList(*it->second, object);
    }
}

bool CEventDispatcher::HasEventListener(const std::string& name)
{
    ListenerMap::const_iterator found = m_listeners.find(name);
    if (found == m_listeners.end() || !found->second)
        return false;
    for (const SCallBack& entry : *found->second)
    {
        if (!entry.removed)
            return true;
    }
    return false;
}

void CEventDispatcher::RemoveAllEventListener()
{
    if (m_dispatchDepth > 0)
    {
        // Keep the lists alive until the running walks have seen the clear.
        for (ListenerMap::iterator it = m_listeners.begin(); it != m_listeners.end(); ++it)
        {
            if (it->second)
                m_retired.push_back(std::move(it->second));
        }
    }
    m_listeners.clear();
    // Running dispatches compare this with the value they saved at their start and stop before
    // calling another listener of a cleared list.
    ++m_clearCount;
}

// Called only once the depth is back to zero, when no walk can still hold an iterator into a
// flagged entry or a retired list.
void CEventDispatcher::Compact()
{
    m_retired.clear();
    if (!m_needCompact)
        return;
    m_needCompact = false;
    for (ListenerMap::iterator it = m_listeners.begin(); it != m_listeners.end(); ++it)
    {
        if (!it->second)
            continue;
        it->second->remove_if([](const SCallBack& entry) { return entry.removed; });
    }
}

int CEventDispatcher::DispatchEvent(Event& event)
{
    ListenerMap::iterator found = m_listeners.find(event.name);
    if (found == m_listeners.end() || !found->second)
        return 0;

    // A clear made by a handler moves the unique_ptr out of the map, so found must not be used
    // after the first call. This reference stays good because the list object itself lives on in
    // m_retired.
    CallBackList& list = *found->second;
    const unsigned clearAtStart = m_clearCount;
    ++m_dispatchDepth;
    // Entries pushed to the front during the walk lie behind it and wait for the next dispatch.
    for (CallBackList::iterator it = list.begin(); it != list.end();)
    {
        CallBackList::iterator current = it++;
        if (current->removed)
            continue;
        if (current->object == nullptr)
            continue;
        if (current->typed)
            current->typed(event);
        else if (current->callback != nullptr)
            (current->object->*(current->callback))(event);
        // A clear made inside a nested dispatch moves the same counter, so the outer walks end
        // here too.
        if (m_clearCount != clearAtStart)
            break;
    }
    if (--m_dispatchDepth == 0)
        Compact();
    return 1;
}

size_t CEventDispatcher::GetListenerCount(const std::string& name) const
{
    ListenerMap::const_iterator found = m_listeners.find(name);
    if (found == m_listeners.end() || !found->second)
        return 0;
    size_t live = 0;
    for (const SCallBack& entry : *found->second)
        live += entry.removed ? 0 : 1;
    return live;
}

// The index counts live entries only: with A, a removed B and C in the list, index 1 reaches C. An
// index past the last live entry calls nobody and still returns 1.
int CEventDispatcher::DispatchEventToOne(Event& event, size_t index)
{
    ListenerMap::iterator found = m_listeners.find(event.name);
    if (found == m_listeners.end() || !found->second)
        return 0;
    CallBackList& list = *found->second;
    ++m_dispatchDepth;
    size_t place = 0;
    for (CallBackList::iterator it = list.begin(); it != list.end(); ++it)
    {
        if (it->removed)
            continue;
        if (place++ != index)
            continue;
        if (it->object == nullptr)
            break;
        if (it->typed)
            it->typed(event);
        else if (it->callback != nullptr)
            (it->object->*(it->callback))(event);
        break;
    }
    if (--m_dispatchDepth == 0)
        Compact();
    return 1;
}

namespace eventdetail {

void LogMismatch(const Event& event)
{
    Sarnik::CLog::Log("Event.log", "CEventSet::DispatchEvent: event %s is not of the listener's class",
                      event.name.c_str());
}

} // namespace eventdetail

void CListenerSet::Remember(CEventDispatcher* dispatcher, CObjectBase* object)
{
    // Forget dispatchers that died, so an owner that outlives many worlds stays small.
    m_uses.erase(std::remove_if(m_uses.begin(), m_uses.end(), [](const SUse& use) { return use.dispatcher.expired(); }),
                 m_uses.end());
    // One record per dispatcher and object is enough, since Clear removes all entries of that
    // object at once.
    for (const SUse& use : m_uses)
    {
        if (use.object == object && use.dispatcher.lock().get() == dispatcher)
            return;
    }
    m_uses.push_back(SUse{dispatcher->m_self, object});
}

void CListenerSet::Clear()
{
    for (const SUse& use : m_uses)
    {
        if (std::shared_ptr<CEventDispatcher> dispatcher = use.dispatcher.lock())
            dispatcher->RemoveEventListener(use.object);
    }
    m_uses.clear();
}
