#pragma once

namespace Dax {

// Opens the "Assert error" box with "%s function:%s line:%d"; never aborts.
void AssertError(const char* file, const char* function, int line);

}  // namespace Dax

// Reports (does not abort) when cond is false; used by every singleton's
// constructor to catch a second construction.
#define DAX_ASSERT(cond)                                           \
    do {                                                           \
        if (!(cond)) ::Dax::AssertError(__FILE__, __func__, __LINE__); \
    } while (0)

// Singleton constructor step: reports a second construction, then stores this.
#define DAX_SINGLETON_STORE(slot)      \
    do {                               \
        DAX_ASSERT((slot) == nullptr); \
        (slot) = this;                 \
    } while (0)
