#pragma once

#include <cstddef>
#include <list>
#include <mutex>
#include <utility>

#include "SDK/core/CLog.h"

// Locked queue; every operation holds the mutex for its whole duration. Nodes of taken
// entries are kept (up to kSpareNodes) and spliced back in by later pushes, so a steady
// flow of entries does not touch the heap, and a burst gives back what it took beyond.
template <typename T>
class CTSQueue {
public:
    static const size_t kSpareNodes = 64;

    CTSQueue() : m_empty() {}
    CTSQueue(const CTSQueue&) = delete;
    CTSQueue& operator=(const CTSQueue&) = delete;

    void Push(T value)
    {
        std::lock_guard<std::mutex> hold(m_mutex);
        _Place(m_items.end(), std::move(value));
    }

    void PushFront(const T& value)
    {
        std::lock_guard<std::mutex> hold(m_mutex);
        _Place(m_items.begin(), value);
    }

    // Empty queue: the placeholder.
    T Pop()
    {
        std::lock_guard<std::mutex> hold(m_mutex);
        if (m_items.empty()) {
            Sarnik::CLog::Log("CTSQueue.log", "CTSQueue<T>::Pop(): queue is empty");
            return m_empty;
        }
        T front = std::move(m_items.front());
        _RetireFront();
        return front;
    }

    // Takes the front element into out; false when empty (test and removal under one hold).
    bool TryPop(T& out)
    {
        std::lock_guard<std::mutex> hold(m_mutex);
        if (m_items.empty()) return false;
        out = std::move(m_items.front());
        _RetireFront();
        return true;
    }

    T Front()
    {
        std::lock_guard<std::mutex> hold(m_mutex);
        if (m_items.empty()) {
            Sarnik::CLog::Log("CTSQueue.log", "CTSQueue<T>::Front: queue is empty");
            return m_empty;
        }
        return m_items.front();
    }

    bool Empty()
    {
        std::lock_guard<std::mutex> hold(m_mutex);
        return m_items.empty();
    }

private:
    template <typename U>
    void _Place(typename std::list<T>::iterator where, U&& value)
    {
        if (m_spare.empty()) {
            m_items.insert(where, std::forward<U>(value));
            return;
        }
        m_spare.front() = std::forward<U>(value);
        m_items.splice(where, m_spare, m_spare.begin());
    }

    // The front's value is already taken; a kept node holds a fresh value, not what the
    // taken one may have left behind.
    void _RetireFront()
    {
        if (m_spare.size() >= kSpareNodes) {
            m_items.pop_front();
            return;
        }
        m_items.front() = T();
        m_spare.splice(m_spare.begin(), m_items, m_items.begin());
    }

    std::list<T> m_items;
    std::list<T> m_spare;
    std::mutex m_mutex;
    T m_empty;
};
