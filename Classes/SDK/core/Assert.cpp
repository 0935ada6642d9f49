#include "SDK/core/Assert.h"

#include <cstdio>

#include "Engine/Alert.h"

namespace Dax {

void AssertError(const char* file, const char* function, int line)
{
    char text[1024];
    std::snprintf(text, sizeof(text), "%s function:%s line:%d", file ? file : "", function ? function : "",
                  line);
    engine::Alert::show("Assert error", text);
}

}  // namespace Dax
