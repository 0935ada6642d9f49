#pragma once
// A child a tip cannot do without, looked up into a local of the build step. Unlike
// CWindowHolder::Bind it keeps no pointer to the slot, so a slot may live on the stack.

#include "SDK/gui/CWindowHolder.h"

namespace Dax {

template <class T>
bool NeedChild(const CWindowHolder& window, const char* name, T*& slot) {
    slot = window.Find<T>(name);
    return slot != nullptr;
}

}  // namespace Dax
