// Operations of the package, ranged-download and repair passes that are still to
// come. Each answers failure (or does the least it safely can) so that a run that
// reaches one stops with a failed result instead of pretending success.
#include "VerUpdate/CupdateProcess.h"

#include <sys/stat.h>

#include <cstdio>

#include "Utility/MD5.h"

int CupdateProcess::downloadfiles()
{
    // The failure is carried by this flag; the 0 returned below says nothing about the files.
    is_need_download_file_list_ok.store(false);
    return 0;
}

int CupdateProcess::downloadfileFromABigFile(void*) { return 0; }
int CupdateProcess::downloadbycurlThread(tag_THREADNODEINFO*) { return 1; }
void CupdateProcess::downloadbycurlPartThread(tag_THREADNODEINFO*) {}
int CupdateProcess::rangeTransfer(tag_THREADNODEINFO*, int32_t, bool) { return 1; }
int CupdateProcess::downloadbycurlmutil(const std::string&, int32_t, const std::string&) { return -1; }
int CupdateProcess::muti_downloadProgress_call(void*, double, double, double, double) { return 0; }
bool CupdateProcess::isDownloadSuccessBythread(int32_t) { return false; }
int CupdateProcess::combineFile(const std::string&, int32_t) { return -1; }

int CupdateProcess::repairProgress()
{
    // Sets the result for those who watch the state, while the return value tells the direct
    // caller.
    setUpdateResult(UPDATE_RESULT_FAILED);
    return -1;
}

int CupdateProcess::checkMap() { return -1; }
int CupdateProcess::checkResourceByMaps(std::list<_tagUpdateInfo*>*) { return -1; }
int CupdateProcess::checkResourceByMap(const std::string&, const std::string&) { return -1; }

// ---- helpers of the worker's side, here until that side lands ----
#include <dirent.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/statfs.h>

bool CupdateProcess::isSafeFileName(const std::string& name)
{
    if (name.empty() || name == "." || name == "..") return false;
    // The explicit length 3 is needed because a plain literal would end at its zero byte. Slash,
    // backslash and zero byte are refused, while a name such as "..a" passes.
    return name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

std::string CupdateProcess::safeNameFromUrl(const std::string& url)
{
    const size_t slash = url.rfind('/');
    // Everything after the last slash counts, a query text included. An address ending in a slash
    // gives an empty name and is refused.
    const std::string name = slash == std::string::npos ? url : url.substr(slash + 1);
    if (!isSafeFileName(name)) return std::string();
    // These names belong to files kept beside the downloads; updateLocalVersion, for one, rewrites
    // localVersion.xml in that folder. A download under such a name would append to it.
    if (name == "localVersion.xml" || name == "appVersion.xml" || name == "updateReslog.txt") return std::string();
    return name;
}

// An empty folder passes and means the root itself.
bool CupdateProcess::isSafeRelativeFolder(const std::string& folder)
{
    if (folder.find('\0') != std::string::npos || folder.find('\\') != std::string::npos) return false;
    if (!folder.empty() && folder[0] == '/') return false;
    size_t start = 0;
    while (start < folder.size()) {
        size_t slash = folder.find('/', start);
        if (slash == std::string::npos) slash = folder.size();
        const std::string part = folder.substr(start, slash - start);
        // Empty parts are allowed, so "a//b/" passes, while "a/../b" is refused at its second
        // part.
        if (!part.empty() && !isSafeFileName(part)) return false;
        start = slash + 1;
    }
    return true;
}

bool CupdateProcess::isUnderResRoot(const std::string& path) const
{
    if (m_resRootPath.empty() || path.empty() || path.find('\0') != std::string::npos) return false;
    char resolved[PATH_MAX];
    if (::realpath(m_resRootPath.c_str(), resolved) == nullptr) return false;
    // The closing slash keeps a neighbour apart: "/d/res2/x" does not start with "/d/res/".
    const std::string root = std::string(resolved) + "/";
    std::string head = path;
    std::string tail;
    // realpath needs an existing path, so names are cut off the end until the rest resolves, and
    // are then put back. If only "/d/res" exists, "/d/res/new/a.png" resolves as "/d/res" plus
    // "/new/a.png". A link leading out of the root shows in the resolved part.
    while (!head.empty()) {
        if (::realpath(head.c_str(), resolved) != nullptr) break;
        const size_t slash = head.find_last_of('/');
        if (slash == std::string::npos) return false;
        const std::string part = head.substr(slash + 1);
        // Parts that do not exist cannot be resolved, so a ".." among them has to be refused by
        // its text.
        if (!part.empty() && !isSafeFileName(part)) return false;
        tail = "/" + part + tail;
        head = head.substr(0, slash);
    }
    if (head.empty()) return false;
    const std::string full = std::string(resolved) + tail;
    // The second case accepts the root itself, so a caller that must spare the root needs its own
    // test.
    return full.size() > root.size() ? full.compare(0, root.size(), root) == 0 : full + "/" == root;
}

// Adds to the counter, so the caller sets it to 0 first. The folder text must end in a slash. A
// folder that cannot be opened adds nothing.
void CupdateProcess::fileNumAtPath(const std::string& folder, int32_t* counter)
{
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    while (struct dirent* entry = ::readdir(dir)) {
        // Skips "." and "..", which would recurse without end, and also the dot-named temporary
        // files of the unpacking.
        if (entry->d_name[0] == '.') continue;
        const std::string path = folder + entry->d_name;
        struct stat info;
        // lstat does not follow links, so a linked folder is neither entered nor counted.
        if (::lstat(path.c_str(), &info) != 0) continue;
        if (S_ISDIR(info.st_mode))
            fileNumAtPath(path + "/", counter);
        else if (S_ISREG(info.st_mode) && counter != nullptr)
            ++*counter;
    }
    ::closedir(dir);
}

double CupdateProcess::getFileSize(const std::string& path)
{
    struct stat info;
    if (::stat(path.c_str(), &info) != 0) return 0;
    return static_cast<double>(info.st_size);
}

int32_t CupdateProcess::getPathFreeSpace(const std::string& path)
{
    struct statfs info;
    if (::statfs(path.c_str(), &info) != 0) return 0;
    // Widened before multiplying so that a 32-bit product cannot overflow: 262144 blocks of 4096
    // bytes are 1073741824 bytes, shifted to 1024 MiB.
    const unsigned long long mib =
        (static_cast<unsigned long long>(info.f_bfree) * static_cast<unsigned long long>(info.f_bsize)) >> 20;
    return mib > 0x7fffffffULL ? 0x7fffffff : static_cast<int32_t>(mib);
}

#include <tinyxml2.h>

#include "VerUpdate/updateGlobal.h"

void CupdateProcess::updateLocalVersion(const std::string& element, const std::string&)
{
    const std::string path = m_resRootPath + "localVersion.xml";
    tinyxml2::XMLDocument doc;
    // A file that is absent or cannot be parsed is left as it is, without a log line.
    if (doc.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS || doc.RootElement() == nullptr) return;
    tinyxml2::XMLElement* node = doc.RootElement()->FirstChildElement(element.c_str());
    if (node == nullptr) {
        logUtil("--ERROR-2-  can't find element %s", element.c_str());
        return;
    }
    // The text comes from the members, so they must hold the new version before this call.
    node->SetText(element == "local_base_res_version" ? m_localBaseResVersion.c_str() : m_localPatchResVersion.c_str());
    doc.SaveFile(path.c_str());
}
