#pragma once

#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <string>

// File logger: one plain-text file per caller-chosen name under root/"LogFiles",
// emptied at its first use in a run; every line is stamped with the local time.
// Thread-safe.
class CLoging {
public:
    CLoging();
    ~CLoging();
    CLoging(const CLoging&) = delete;
    CLoging& operator=(const CLoging&) = delete;

    static CLoging& Inst();

    // "" -> "LogFiles"; "dir/" -> "dir/LogFiles"; "dir" -> "dir/LogFiles".
    void SetRootPath(const std::string& path);
    std::string GetRootPath();

    void Log(const char* file, const char* format, ...) __attribute__((format(printf, 3, 4)));

    // "%02d-%02d %02d:%02d:%02d": month, day, hour, minute, second.
    static std::string GetLocalTimeFmt();

    void Destroy();

private:
    void _SetRootPathLocked(const std::string& path);

    std::map<std::string, std::unique_ptr<std::ofstream>> m_files;
    bool m_bRemoveOnFirstOpen;
    std::string m_root;
    std::mutex m_lock;
};

namespace Dax {

// Records a failure that does not stop the caller as one line of "Report.zip".
// The formatted text (at most 511 characters) is written unchanged.
void ReportNoFileInfo(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace Dax
