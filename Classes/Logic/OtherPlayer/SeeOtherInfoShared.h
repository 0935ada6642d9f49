#pragma once
// What the other-player panel's files share: its log.

namespace Dax {

// The panel's own log file.
void SeeOtherLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace Dax
