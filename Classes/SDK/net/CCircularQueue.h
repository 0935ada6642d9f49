#pragma once

#include <atomic>
#include <climits>
#include <new>

#include "SDK/core/CLog.h"

// Fixed-capacity ring of N elements in N + 1 slots (one slot always stays empty).
// One producer and one consumer may use it at the same time without a lock: the
// producer publishes a slot with a release store of tail, the consumer frees it with a
// release store of head. The ring never owns what its elements point to.
template <typename T, int N>
class CCircularQueue {
public:
    CCircularQueue() : m_pSlots(nullptr), m_head(0), m_tail(0), m_slotCount(N + 1)
    {
        m_pSlots = new (std::nothrow) T[N + 1]();
        if (m_pSlots == nullptr) {
            m_slotCount = 0;
            Sarnik::CLog::Log("CCircularQueue.log", "malloc memory failed!!!");
        }
    }

    ~CCircularQueue() { delete[] m_pSlots; }

    CCircularQueue(const CCircularQueue&) = delete;
    CCircularQueue& operator=(const CCircularQueue&) = delete;

    bool IsEmpty() const
    {
        return m_head.load(std::memory_order_acquire) == m_tail.load(std::memory_order_acquire);
    }

    bool IsFull() const
    {
        if (m_slotCount <= 0) return true;
        const unsigned tail = m_tail.load(std::memory_order_acquire);
        return m_head.load(std::memory_order_acquire) == (tail + 1) % unsigned(m_slotCount);
    }

    // Producer side.
    bool Push(const T& element)
    {
        if (m_pSlots == nullptr) {
            Sarnik::CLog::Log("CCircularQueue.log", "CCircularQueue::Push the queue memory is null!!!");
            return false;
        }
        const unsigned tail = m_tail.load(std::memory_order_relaxed);
        const unsigned next = (tail + 1) % unsigned(m_slotCount);
        if (next == m_head.load(std::memory_order_acquire)) {
            Sarnik::CLog::Log("CCircularQueue.log", "CCircularQueue::Push the queue is full!!!");
            return false;
        }
        m_pSlots[next] = element;
        m_tail.store(next, std::memory_order_release);
        return true;
    }

    // Consumer side. On an empty ring: a shared default element.
    T& GetFront()
    {
        const unsigned head = m_head.load(std::memory_order_relaxed);
        if (m_pSlots == nullptr || head == m_tail.load(std::memory_order_acquire)) {
            Sarnik::CLog::Log("CCircularQueue.log", "CCircularQueue::GetFront the queue is empty!!!");
            static thread_local T s_empty{};
            s_empty = T();
            return s_empty;
        }
        return m_pSlots[(head + 1) % unsigned(m_slotCount)];
    }

    void Pop()
    {
        const unsigned head = m_head.load(std::memory_order_relaxed);
        if (m_pSlots == nullptr || head == m_tail.load(std::memory_order_acquire)) {
            Sarnik::CLog::Log("CCircularQueue.log", "CCircularQueue::Pop the queue is empty!!!");
            return;
        }
        m_head.store((head + 1) % unsigned(m_slotCount), std::memory_order_release);
    }

    // Only on an empty ring with neither side running. A length of 0 gives a ring that
    // holds nothing; a negative one has no slot count to make.
    bool SetLength(int n)
    {
        if (n < 0 || n == INT_MAX || !IsEmpty()) return false;
        T* slots = new (std::nothrow) T[n + 1]();
        if (slots == nullptr) {
            Sarnik::CLog::Log("CCircularQueue.log", "malloc memory failed!!!");
            return false;
        }
        delete[] m_pSlots;
        m_pSlots = slots;
        m_slotCount = n + 1;
        m_head.store(0, std::memory_order_release);
        m_tail.store(0, std::memory_order_release);
        return true;
    }

    int GetLength() const { return m_slotCount - 1; }

private:
    T* m_pSlots;
    std::atomic<unsigned> m_head;
    std::atomic<unsigned> m_tail;
    int m_slotCount;
};
