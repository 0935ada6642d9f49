/*
 * Keeps observers in one list and calls those registered for a name. Removal only marks slots, and
 * compact() erases them once m_posting is back at 0, so the indices a running post walks stay
 * valid even when its handlers add, remove or post again.
 */
#include "Engine/NotificationCenter.h"

#include <algorithm>

namespace engine {

namespace {
NotificationCenter* s_center = nullptr;
}

NotificationCenter* NotificationCenter::getInstance()
{
    // Made on first use, so a call after destroyInstance() starts a new center with no observers.
    if (!s_center)
        s_center = new NotificationCenter();
    return s_center;
}

void NotificationCenter::destroyInstance()
{
    delete s_center;
    s_center = nullptr;
}

void NotificationCenter::addObserver(void* target, const std::string& name, Handler handler)
{
    for (Observer& o : m_observers) {
        // A slot marked removed no longer matches: removing and adding the same pair inside a
        // handler appends a new slot, which the running post does not reach.
        if (!o.removed && o.target == target && o.name == name) {
            o.handler = std::move(handler);
            return;
        }
    }
    m_observers.push_back(Observer{target, name, std::move(handler), false});
}

void NotificationCenter::removeObserver(void* target, const std::string& name)
{
    for (Observer& o : m_observers)
        if (o.target == target && o.name == name)
            o.removed = true;
    compact();
}

void NotificationCenter::removeAllObservers(void* target)
{
    for (Observer& o : m_observers)
        if (o.target == target)
            o.removed = true;
    compact();
}

int NotificationCenter::postNotification(const std::string& name, Object* object)
{
    int ran = 0;
    ++m_posting;
    // Observers added during the post wait for the next one.
    const size_t count = m_observers.size();
    for (size_t i = 0; i < count; ++i) {
        if (m_observers[i].removed || m_observers[i].name != name)
            continue;
        Handler handler = m_observers[i].handler;  // the vector may grow inside the call
        handler(object);
        ++ran;
    }
    // For a post made inside a handler the count goes from 2 to 1 here, so its compact() erases
    // nothing and the outer loop can go on.
    --m_posting;
    compact();
    return ran;
}

void NotificationCenter::compact()
{
    // Slots removed during a post are dropped once no post is running.
    if (m_posting == 0)
        m_observers.erase(std::remove_if(m_observers.begin(), m_observers.end(),
                                         [](const Observer& o) { return o.removed; }),
                          m_observers.end());
}

}  // namespace engine
