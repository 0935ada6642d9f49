/*
 * Counts references atomically and deletes an object on the release that takes its count from 1 to
 * 0. autorelease() queues the pointer without retaining it, so the later drain gives up a
 * reference the caller already held.
 */
#include "Engine/Object.h"

#include <cassert>

namespace engine {

namespace {
std::atomic<long> g_live{0};
std::mutex g_poolInstanceMutex;
PoolManager* g_pool = nullptr;
}  // namespace

Object::Object() { g_live.fetch_add(1, std::memory_order_relaxed); }

Object::~Object() { g_live.fetch_sub(1, std::memory_order_relaxed); }

void Object::retain() {
    assert(m_refCount.load() > 0);
    m_refCount.fetch_add(1, std::memory_order_relaxed);
}

void Object::release() {
    // fetch_sub returns the old count, so a single thread sees 1 and deletes. The acquire-release
    // order makes writes done before other threads' releases visible to the destructor.
    unsigned int before = m_refCount.fetch_sub(1, std::memory_order_acq_rel);
    assert(before > 0);
    if (before == 1) delete this;
}

Object* Object::autorelease() {
    PoolManager::getInstance()->addObject(this);
    return this;
}

long Object::liveCount() { return g_live.load(std::memory_order_relaxed); }

PoolManager* PoolManager::getInstance() {
    std::lock_guard<std::mutex> lock(g_poolInstanceMutex);
    if (!g_pool) g_pool = new PoolManager();
    return g_pool;
}

void PoolManager::destroyInstance() {
    PoolManager* pool;
    {
        // Held just to read the pointer: a destructor run by the drain may call autorelease(),
        // which locks this non-recursive mutex again in getInstance().
        std::lock_guard<std::mutex> lock(g_poolInstanceMutex);
        pool = g_pool;
    }
    if (!pool) return;
    // Releasing may autorelease more objects; keep draining until nothing is left.
    while (pool->pendingCount() > 0) pool->drain();
    std::lock_guard<std::mutex> lock(g_poolInstanceMutex);
    delete g_pool;
    g_pool = nullptr;
}

void PoolManager::addObject(Object* obj) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pending.push_back(obj);
}

void PoolManager::drain() {
    std::vector<Object*> batch;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // An object queued twice appears twice in the batch and is released twice.
        batch.swap(m_pending);
    }
    // Released outside the lock: destructors may autorelease again.
    for (Object* obj : batch) obj->release();
}

size_t PoolManager::pendingCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pending.size();
}

}  // namespace engine
