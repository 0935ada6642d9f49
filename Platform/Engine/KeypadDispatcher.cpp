/*
 * Passes device keys to the registered delegates through one shared dispatcher. It keeps raw
 * pointers and does not own them, so a delegate must be removed before it is destroyed. During a
 * dispatch a removal only empties the slot, which keeps the loop's index valid; the empty slots
 * are erased when the outermost dispatch ends.
 */
#include "Engine/KeypadDispatcher.h"

#include <algorithm>

namespace engine {

namespace {
KeypadDispatcher* s_instance = nullptr;
}

KeypadDispatcher* KeypadDispatcher::getInstance() {
    if (!s_instance) s_instance = new KeypadDispatcher();
    return s_instance;
}

void KeypadDispatcher::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate) {
    // One slot per delegate means that a single removal is enough.
    if (!delegate || hasDelegate(delegate)) return;
    m_delegates.push_back(delegate);
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate) {
    if (!delegate) return;
    auto it = std::find(m_delegates.begin(), m_delegates.end(), delegate);
    if (it == m_delegates.end()) return;
    if (m_dispatching > 0)
        *it = nullptr;  // compacted when the outermost dispatch ends
    else
        m_delegates.erase(it);
}

// Null is ruled out first, because a search for it would match a slot emptied during a dispatch.
bool KeypadDispatcher::hasDelegate(KeypadDelegate* delegate) const {
    return delegate && std::find(m_delegates.begin(), m_delegates.end(), delegate) != m_delegates.end();
}

size_t KeypadDispatcher::delegateCount() const {
    return static_cast<size_t>(std::count_if(m_delegates.begin(), m_delegates.end(),
                                             [](KeypadDelegate* d) { return d != nullptr; }));
}

bool KeypadDispatcher::dispatchKeypadMSG(Key key) {
    bool handled = false;
    // A counter instead of a flag, since a handler may dispatch another key: the inner call goes
    // from 2 back to 1 and leaves the slots alone.
    ++m_dispatching;
    // Index loop: delegates added during the dispatch are appended and also called.
    for (size_t i = 0; i < m_delegates.size(); ++i) {
        KeypadDelegate* d = m_delegates[i];
        if (!d) continue;
        // Any live delegate counts, even one that does not override the handler for this key.
        handled = true;
        if (key == kTypeBackClicked)
            d->keyBackClicked();
        else if (key == kTypeMenuClicked)
            d->keyMenuClicked();
    }
    if (--m_dispatching == 0)
        m_delegates.erase(std::remove(m_delegates.begin(), m_delegates.end(), nullptr), m_delegates.end());
    return handled;
}

}  // namespace engine
