#ifndef VALTO_UTILITY_TIMESTRING_H
#define VALTO_UTILITY_TIMESTRING_H

namespace Dax {

// Local time as "%d-%02d-%02d-%02d:%02d:%02d" (year, month, day, hour, minute, second),
// in a buffer of the calling thread that each call overwrites: the current time, or
// the given seconds since the epoch.
const char* GetSystemTimeStringEX();
const char* GetTimeStringEX(long& seconds);

} // namespace Dax

#endif
