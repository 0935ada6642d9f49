#pragma once
// Reference-counted base of every engine object. A new object has a count of 1;
// autorelease() hands that reference to the pool, which the director drains at the
// end of every frame (or a test drains with PoolManager::getInstance()->drain()).

#include <atomic>
#include <mutex>
#include <vector>

namespace engine {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    void retain();
    // Deletes the object when the count reaches 0.
    void release();
    // One release() at the next drain of the pool; returns this.
    Object* autorelease();
    unsigned int retainCount() const { return m_refCount.load(std::memory_order_relaxed); }

    // Objects constructed and not yet destroyed, process-wide (for leak checks in tests).
    static long liveCount();

private:
    std::atomic<unsigned int> m_refCount{1};
};

// Allocates a T, hands it to the pool and returns it (the pattern behind every create()).
template <class T, class... Args>
T* createAutoreleased(Args&&... args) {
    T* obj = new T(static_cast<Args&&>(args)...);
    obj->autorelease();
    return obj;
}

class PoolManager {
public:
    static PoolManager* getInstance();
    // Drains what is pending, then frees the manager.
    static void destroyInstance();

    void addObject(Object* obj);
    // Releases every pending object once; objects autoreleased during the drain wait for the next one.
    void drain();
    size_t pendingCount() const;

private:
    PoolManager() = default;
    mutable std::mutex m_mutex;
    std::vector<Object*> m_pending;
};

}  // namespace engine
