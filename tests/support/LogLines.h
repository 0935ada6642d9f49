#ifndef VALTO_TESTS_SUPPORT_LOGLINES_H
#define VALTO_TESTS_SUPPORT_LOGLINES_H

#include <fstream>
#include <string>

#include "SDK/core/CLoging.h"

namespace testsupport {

// Lines of the log file root/LogFiles/file that hold text. The loggers are closed
// first so they flush, then pointed at root again for what the test logs next.
inline int CountLogLines(const std::string& root, const std::string& file, const std::string& text)
{
    CLoging::Inst().Destroy();
    CLoging::Inst().SetRootPath(root);
    std::ifstream in(root + "/LogFiles/" + file);
    std::string line;
    int n = 0;
    while (std::getline(in, line))
        if (line.find(text) != std::string::npos)
            ++n;
    return n;
}

} // namespace testsupport

#endif
