#pragma once
// lrand48/srand48 with a replaceable source for tests. Safe from any thread.

#include <functional>

namespace os {

// 0 .. 2^31 - 1.
long lrand48();
void srand48(long seed);
// An empty function restores the real generator.
void SetRandomForTest(std::function<long()> source);

}  // namespace os
