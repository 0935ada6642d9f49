#pragma once

#include <list>
#include <mutex>

#include "SDK/core/CLog.h"

// Locked queue; every operation holds the mutex for its whole duration.
template <typename T>
class CTSQueue {
public:
    CTSQueue() : m_empty() {}
    CTSQueue(const CTSQueue&) = delete;
    CTSQueue& operator=(const CTSQueue&) = delete;

    void Push(T value)
    {
        std::lock_guard<std::mutex> hold(m_mutex);
        m_items.push_back(std::move(value));
    }

    void PushFront(const T& value)
    {
        std::lock_guard<std::mutex> hold(m_mutex);
        m_items.push_front(value);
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
        m_items.pop_front();
        return front;
    }

    // Takes the front element into out; false when empty (test and removal under one hold).
    bool TryPop(T& out)
    {
        std::lock_guard<std::mutex> hold(m_mutex);
        if (m_items.empty()) return false;
        out = std::move(m_items.front());
        m_items.pop_front();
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
    std::list<T> m_items;
    std::mutex m_mutex;
    T m_empty;
};
