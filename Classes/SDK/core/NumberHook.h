#pragma once
// A test's say over the integers the readers take from messages and tables: the hook gets
// every integer read and the limits of its field's type and answers the value to use (within
// those limits). Null (the default, the product) leaves every value as read. Set it before
// any reader runs; it is read from whichever thread reads.

namespace Dax {

typedef long long (*ReadNumberHook)(long long value, long long lowest, long long highest);

void SetReadNumberHookForTest(ReadNumberHook hook);
ReadNumberHook GetReadNumberHook();

// The value a reader keeps: value itself unless a hook is set.
template <class T>
inline T HookedNumber(T value, long long lowest, long long highest)
{
    ReadNumberHook hook = GetReadNumberHook();
    return hook ? static_cast<T>(hook(static_cast<long long>(value), lowest, highest)) : value;
}

}  // namespace Dax
