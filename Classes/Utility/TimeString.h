#ifndef VALTO_UTILITY_TIMESTRING_H
#define VALTO_UTILITY_TIMESTRING_H

namespace Dax {

// Local time as "%d-%02d-%02d-%02d:%02d:%02d" (year, month, day, hour, minute, second),
// in a buffer of the calling thread that each call overwrites: the current time, or
// the given seconds since the epoch.
const char* GetSystemTimeStringEX();
const char* GetTimeStringEX(long& seconds);
// The same moment as "%d-%02d-%02d %02d:%02d:%02d" (a blank between day and hour),
// in its own buffer of the calling thread.
const char* GetTimeString(long seconds);
// GetTimeString of the wall clock's current second (a test may set the clock).
const char* GetSystemTimeString();

} // namespace Dax

#endif
