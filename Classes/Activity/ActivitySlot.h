#pragma once
// Storage for one instance of an action the hero keeps starting anew (its idle wait, its
// meditation request): each new one takes the storage the last one left, so the round
// of idling, asking and waiting does not touch the heap. A second live instance, or a
// derived class of another size, gets its storage from the heap as usual.

#include <atomic>
#include <cstddef>
#include <new>

namespace Dax {

template <class T>
class CActivitySlot {
public:
    static void* Take(std::size_t size)
    {
        if (size == sizeof(T) && !s_used.exchange(true)) return s_storage;
        return ::operator new(size);
    }

    static void Give(void* p) noexcept
    {
        if (p == static_cast<void*>(s_storage)) {
            s_used.store(false);
            return;
        }
        ::operator delete(p);
    }

private:
    alignas(T) static inline unsigned char s_storage[sizeof(T)];
    static inline std::atomic<bool> s_used{false};
};

}  // namespace Dax
