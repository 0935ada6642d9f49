#pragma once

namespace Dax {

// Opens the "Assert error" box with "%s function:%s line:%d"; never aborts.
void AssertError(const char* file, const char* function, int line);

}  // namespace Dax

// Reports (does not abort) when cond is false.
#define DAX_ASSERT(cond)                                           \
    do {                                                           \
        if (!(cond)) ::Dax::AssertError(__FILE__, __func__, __LINE__); \
    } while (0)
