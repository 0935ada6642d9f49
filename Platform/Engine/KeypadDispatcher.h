#pragma once
// Device keys (back, menu). Delegates are called in order of registration; one may
// remove itself or another during a dispatch (a removed delegate is not called again).
// Main thread only.

#include <cstddef>
#include <vector>

namespace engine {

class KeypadDelegate {
public:
    virtual ~KeypadDelegate() {}
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}
};

class KeypadDispatcher {
public:
    enum Key { kTypeBackClicked = 1, kTypeMenuClicked = 2 };

    static KeypadDispatcher* getInstance();
    static void destroyInstance();

    // Adding a delegate already present does nothing.
    void addDelegate(KeypadDelegate* delegate);
    void removeDelegate(KeypadDelegate* delegate);
    bool hasDelegate(KeypadDelegate* delegate) const;
    size_t delegateCount() const;

    // The device side reports a key; false when no delegate was there to take it.
    bool dispatchKeypadMSG(Key key);

private:
    KeypadDispatcher() = default;
    std::vector<KeypadDelegate*> m_delegates;  // null marks a slot removed during dispatch
    int m_dispatching = 0;
};

}  // namespace engine
