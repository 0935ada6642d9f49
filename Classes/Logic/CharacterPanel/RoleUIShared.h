#pragma once
// What the character panel's files share: its log and the missing-widget line.

namespace Dax {

// The panel's own log file.
void RoleUILog(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Logs the missing widget; false, for the builder to return.
bool RoleUIMissing(const char* widget);
// Whether a sheet of the panel stands in the assets.
bool SheetExists(const char* plist);

} // namespace Dax
