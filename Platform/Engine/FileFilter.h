#pragma once
// A test's say over the package: every file the engine's file utilities are asked for passes
// the filter by its resolved path, from whichever thread asks; false makes the file missing,
// as a package that left it out would. Null (the default) lets every file through.

#include <functional>
#include <string>

namespace engine {

void SetFileFilterForTest(std::function<bool(const std::string& fullPath)> filter);

}  // namespace engine
