#pragma once

#include "SDK/core/Singleton.h"

namespace Sarnik {

// Per-class diagnostic logger: its calls are kept in the code but write nothing.
class CLog : public Dax::CSingleton<CLog> {
public:
    CLog();
    virtual ~CLog();

    // Static so that a call through a null instance stays harmless.
    static void Log(const char* file, const char* format, ...)
        __attribute__((format(printf, 2, 3)));
    static void Log_error(const char* format, ...) __attribute__((format(printf, 1, 2)));

private:
};

}  // namespace Sarnik
