#pragma once
// One counted reference to an engine object: taking a pointer retains it, letting go
// (reset, assignment, destruction) releases it. Reads as the raw pointer it holds.

#include <cstddef>
#include <type_traits>
#include <utility>

namespace engine {

template <class T>
class RefPtr {
public:
    RefPtr() noexcept = default;
    RefPtr(std::nullptr_t) noexcept {}
    RefPtr(T* object) : m_p(object) { if (m_p) m_p->retain(); }
    RefPtr(const RefPtr& other) : RefPtr(other.m_p) {}
    RefPtr(RefPtr&& other) noexcept : m_p(other.m_p) { other.m_p = nullptr; }
    template <class U, class = typename std::enable_if<std::is_convertible<U*, T*>::value>::type>
    RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr() { reset(); }

    RefPtr& operator=(const RefPtr& other) {
        reset(other.m_p);
        return *this;
    }
    RefPtr& operator=(RefPtr&& other) noexcept {
        if (this != &other) {
            T* old = m_p;
            m_p = other.m_p;
            other.m_p = nullptr;
            if (old) old->release();
        }
        return *this;
    }
    RefPtr& operator=(T* object) {
        reset(object);
        return *this;
    }
    RefPtr& operator=(std::nullptr_t) {
        reset();
        return *this;
    }

    // The new object is retained before the old one is released, and the slot holds the
    // new one by then: resetting to the held object is safe, and a destructor run by the
    // release sees the slot already changed.
    void reset(T* object = nullptr) {
        if (object) object->retain();
        T* old = m_p;
        m_p = object;
        if (old) old->release();
    }

    // Takes over a reference the caller owns (a `new` object's first count) without retaining.
    static RefPtr adopt(T* object) noexcept {
        RefPtr p;
        p.m_p = object;
        return p;
    }
    // Hands the held reference to the caller, who must release it; the slot is left empty.
    T* detach() noexcept {
        T* object = m_p;
        m_p = nullptr;
        return object;
    }

    T* get() const noexcept { return m_p; }
    T* operator->() const noexcept { return m_p; }
    T& operator*() const noexcept { return *m_p; }
    operator T*() const noexcept { return m_p; }

    void swap(RefPtr& other) noexcept { std::swap(m_p, other.m_p); }

private:
    T* m_p = nullptr;
};

// The old pattern "remove from parent, then release" for a held node: the slot is
// emptied first, so code run by the removal finds it empty, and the reference goes
// after the node has left its parent (with clean-up).
template <class T>
void RemoveAndRelease(RefPtr<T>& node) {
    if (!node) return;
    RefPtr<T> gone(std::move(node));
    gone->removeFromParentAndCleanup(true);
}

}  // namespace engine
