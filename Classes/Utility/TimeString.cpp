#include "Utility/TimeString.h"

#include <cstdio>
#include <ctime>

#include "OS/Clock.h"

namespace Dax {

namespace {

// Local date and time of seconds, the date and the time joined by between; empty when
// the seconds are out of the calendar's range.
const char* FormatLocal(long seconds, char between, char (&text)[64])
{
    time_t when = static_cast<time_t>(seconds);
    struct tm local;
    if (localtime_r(&when, &local) == nullptr) {
        text[0] = '\0';
        return text;
    }
    snprintf(text, sizeof(text), "%d-%02d-%02d%c%02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
             local.tm_mday, between, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

} // namespace

const char* GetTimeStringEX(long& seconds)
{
    // One buffer per thread: the updater's worker stamps records too.
    static thread_local char text[64];
    return FormatLocal(seconds, '-', text);
}

const char* GetTimeString(long seconds)
{
    static thread_local char text[64];
    return FormatLocal(seconds, ' ', text);
}

const char* GetSystemTimeString()
{
    return GetTimeString(static_cast<long>(os::WallMillis() / 1000));
}

const char* GetSystemTimeStringEX()
{
    long now = static_cast<long>(time(nullptr));
    return GetTimeStringEX(now);
}

} // namespace Dax
