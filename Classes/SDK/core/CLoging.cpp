/*
 * Appends time-stamped lines to named files whose streams stay open between calls. One mutex
 * guards the root path and the stream map. The first Log for a name settles a default root if none
 * is set, deletes a leftover file and opens the stream that later calls reuse. Destroy closes the
 * streams, after which the next Log for a name starts its file afresh.
 */
#include "SDK/core/CLoging.h"

#include <sys/stat.h>
#include <sys/types.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <ctime>

CLoging::CLoging() : m_bRemoveOnFirstOpen(true) {}

CLoging::~CLoging()
{
    Destroy();
}

CLoging& CLoging::Inst()
{
    static CLoging instance;
    return instance;
}

// Streams already open keep writing under the old root; only names opened later use the new one.
void CLoging::SetRootPath(const std::string& path)
{
    std::lock_guard<std::mutex> hold(m_lock);
    _SetRootPathLocked(path);
}

std::string CLoging::GetRootPath()
{
    std::lock_guard<std::mutex> hold(m_lock);
    return m_root;
}

// The caller must hold m_lock. Log already holds it and std::mutex is not recursive, so Log calls
// this and not SetRootPath. mkdir makes one level only, so the parent folder has to exist.
void CLoging::_SetRootPathLocked(const std::string& path)
{
    if (path.empty()) {
        m_root = "LogFiles";
    } else if (path.back() == '/' || path.back() == '\\') {
        m_root = path + "LogFiles";
    } else {
        m_root = path + "/" + "LogFiles";
    }
    // Every folder not made here is reported, one left by an earlier run included.
    if (mkdir(m_root.c_str(), 0775) != 0) {
        std::printf("Create path failed.[%s] errno:%d\n", m_root.c_str(), errno);
        std::fflush(stdout);
    }
}

std::string CLoging::GetLocalTimeFmt()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::snprintf(text, sizeof(text), "%02d-%02d %02d:%02d:%02d", local.tm_mon + 1, local.tm_mday,
                  local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

void CLoging::Log(const char* file, const char* format, ...)
{
    if (file == nullptr || format == nullptr) return;
    std::lock_guard<std::mutex> hold(m_lock);

    auto it = m_files.find(file);
    if (it == m_files.end()) {
        if (m_root.empty()) _SetRootPathLocked(".");
        const std::string full = m_root + "/" + file;
        if (m_bRemoveOnFirstOpen) std::remove(full.c_str());
        std::unique_ptr<std::ofstream> stream(
            new std::ofstream(full.c_str(), std::ios::out | std::ios::app | std::ios::binary));
        if (!stream->is_open()) return;  // dropped; the next call tries again
        it = m_files.emplace(file, std::move(stream)).first;
    }

    // Longer messages are cut to 2047 characters; vsnprintf still terminates them.
    char message[2048];
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof(message), format, args);
    va_end(args);

    std::ofstream& out = *it->second;
    out << GetLocalTimeFmt() << "    " << message << '\n';
    out.flush();
}

void CLoging::Destroy()
{
    std::lock_guard<std::mutex> hold(m_lock);
    for (auto& entry : m_files) {
        if (entry.second) {
            entry.second->flush();
            entry.second->close();
        }
    }
    m_files.clear();
}

namespace Dax {

void ReportNoFileInfo(const char* format, ...)
{
    if (format == nullptr) return;
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    // The text goes through "%s" because it is already formatted: a percent sign in it must not be
    // interpreted a second time.
    CLoging::Inst().Log("Report.zip", "%s", text);
}

}  // namespace Dax
