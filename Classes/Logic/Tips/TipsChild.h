#pragma once
// The children a tip cannot do without, looked up into locals of the build step. Unlike
// CWindowHolder::Bind it keeps no pointer to the slots, so they may live on the stack.
// A build that misses any says which in one log line, as a panel's layout check does.

#include <string>

#include "Engine/Log.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CNeededChildren {
public:
    explicit CNeededChildren(const CWindowHolder& window) : m_window(window) {}

    // The child of that name and kind into `slot`; null (and the name noted) otherwise.
    template <class T>
    bool operator()(const char* name, T*& slot) {
        slot = m_window.Find<T>(name);
        if (!slot)
            m_missing += (m_missing.empty() ? "" : ", ") + std::string(name ? name : "");
        return slot != nullptr;
    }
    // False after any miss, with the layout and every missed name in one log line.
    bool AllFound() const {
        if (m_missing.empty())
            return true;
        engine::Log::print("Tips", "%s not opened: missing or of another kind %s", m_window.GetLayout().c_str(),
                           m_missing.c_str());
        return false;
    }

private:
    const CWindowHolder& m_window;
    std::string m_missing;
};

// One child the tip needs after its build (a row filled later): null with one log line.
template <class T>
T* NeedLateChild(const CWindowHolder& window, const std::string& name) {
    T* child = window.Find<T>(name.c_str());
    if (!child)
        engine::Log::print("Tips", "%s: missing or of another kind %s", window.GetLayout().c_str(), name.c_str());
    return child;
}

}  // namespace Dax
