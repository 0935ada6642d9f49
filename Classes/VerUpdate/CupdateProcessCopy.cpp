// Copies of packaged files into the resource folder, and the file-system helpers
// the other passes share.
#include "VerUpdate/CupdateProcess.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/vfs.h>

#include <algorithm>
#include <cstdio>
#include <thread>
#include <vector>

#include "Engine/Files.h"
#include "VerUpdate/updateGlobal.h"

namespace {

const size_t kPercentChunk = 3072;
const size_t kFileMapEntryMax = 511;

}  // namespace

int CupdateProcess::copyFile_apk_to_sdcard(const std::string& packagedName, const std::string& destination)
{
    const std::vector<unsigned char> data = engine::Files::getInstance()->getFileData(packagedName);
    // An empty asset reads the same as a missing one; neither is worth copying.
    if (data.empty()) {
        logUtil("--ERROR-2-  can't open ->%s", packagedName.c_str());
        setUpdateError(UPDATE_ERROR_CHECK);
        return -1;
    }
    // Written beside the target and renamed, so a cut copy never stands as the file.
    const std::string temp = destination + ".part";
    std::FILE* out = std::fopen(temp.c_str(), "wb");
    if (out == nullptr) {
        logUtil("--ERROR-2-  can't open ->%s", destination.c_str());
        return -1;
    }
    const bool tracked = packagedName == "base_res";
    size_t written = 0;
    bool ok = true;
    while (written < data.size()) {
        const size_t chunk = std::min(kPercentChunk, data.size() - written);
        if (std::fwrite(data.data() + written, 1, chunk, out) != chunk) {
            ok = false;
            break;
        }
        written += chunk;
        if (tracked)
            set_copy_file_percent(static_cast<int32_t>(static_cast<float>(written) /
                                                       static_cast<float>(data.size()) * 100.0f));
    }
    ok = std::fflush(out) == 0 && ok;
    ok = std::fclose(out) == 0 && ok;
    if (!ok || static_cast<size_t>(getFileSize(temp)) < data.size() || std::rename(temp.c_str(), destination.c_str()) != 0) {
        std::remove(temp.c_str());
        setUpdateError(UPDATE_ERROR_STORAGE);
        return -1;
    }
    return 0;
}

int CupdateProcess::copyLocalVersionToResource()
{
    const std::string target = m_resRootPath + "localVersion.xml";
    if (std::FILE* existing = std::fopen(target.c_str(), "rb")) {
        std::fclose(existing);
        return 0;
    }
    return copyFile_apk_to_sdcard(m_assetRootPath + "localVersion.xml", target);
}

int CupdateProcess::copyAppVersionToResource()
{
    const std::string target = m_resRootPath + "appVersion.xml";
    if (std::FILE* existing = std::fopen(target.c_str(), "rb")) {
        std::fclose(existing);
        return 0;
    }
    return copyFile_apk_to_sdcard(m_assetRootPath + "appVersion.xml", target);
}

int CupdateProcess::copyResToDoc()
{
    setUpdateProgress(UPDATE_PROGRESS_FIRST_COPY);
    genPath(m_resRootPath + m_localResPath + "/");
    copyDir(m_assetRootPath, 0);
    updateLocalVersion2();
    {
        std::lock_guard<std::mutex> hold(mutex);
        m_hasCopyRes = "yes";
    }
    setUpdateProgress(UPDATE_PROGRESS_FIRST_COPY_DONE);
    return 0;
}

int CupdateProcess::copyDir(const std::string&, int32_t)
{
    // The packaged tree arrives through the platform side's copy.
    return 0;
}

void CupdateProcess::fileNumAtPath(const std::string& folder, int32_t* counter)
{
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        logUtil("--ERROR-2-  can't opendir %s", folder.c_str());
        return;
    }
    while (struct dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.') continue;
        const std::string path = folder + entry->d_name;
        struct stat info;
        // lstat: a link to a folder elsewhere is not walked into.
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
    const unsigned long long bytes =
        static_cast<unsigned long long>(info.f_bfree) * static_cast<unsigned long long>(info.f_bsize);
    const unsigned long long mib = bytes >> 20;
    return mib > 0x7fffffffULL ? 0x7fffffff : static_cast<int32_t>(mib);
}

int CupdateProcess::copyFile(const std::string& source, const std::string& destination)
{
    std::FILE* out = std::fopen(destination.c_str(), "wb");
    if (out == nullptr) {
        logUtil("--ERROR-2-  can't fout ->%s", destination.c_str());
        return -3;
    }
    std::FILE* in = std::fopen(source.c_str(), "rb");
    if (in != nullptr) {
        unsigned char block[1024];
        size_t got = 0;
        while ((got = std::fread(block, 1, sizeof(block), in)) > 0)
            if (std::fwrite(block, 1, got, out) != got) break;
        std::fclose(in);
    }
    std::fclose(out);
    if (static_cast<int64_t>(getFileSize(destination)) < static_cast<int64_t>(getFileSize(source)) || in == nullptr) {
        setUpdateError(UPDATE_ERROR_STORAGE);
        return -1;
    }
    return 0;
}

bool CupdateProcess::parseFileMapBin(const std::vector<unsigned char>& bytes, std::vector<std::string>& out)
{
    std::vector<std::string> entries;
    std::string entry;
    for (unsigned char b : bytes) {
        if (b != ';') {
            entry += static_cast<char>(b);
            // A longer entry is a damaged list, never a name to cut short.
            if (entry.size() > kFileMapEntryMax) return false;
            continue;
        }
        entries.push_back(entry);
        entry.clear();
    }
    out.swap(entries);
    return true;
}

int CupdateProcess::copyAssest_apk_to_sdcard(const std::string& destination)
{
    const std::vector<unsigned char> data = engine::Files::getInstance()->getFileData(m_assetRootPath + "filemap.bin");
    if (data.empty()) return -1;
    std::vector<std::string> entries;
    if (!parseFileMapBin(data, entries)) {
        logUtil("--ERROR-2- filemap.bin has an entry over %d bytes", static_cast<int>(kFileMapEntryMax));
        setUpdateError(UPDATE_ERROR_CHECK);
        return -1;
    }
    // Every entry is a path under the destination; one unsafe entry refuses the list.
    for (const std::string& path : entries) {
        const size_t slash = path.rfind('/');
        const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
        if (!isSafeFileName(name) || !isSafeRelativeFolder(path)) {
            logUtil("--ERROR-2- filemap.bin entry %s is not a safe path", path.c_str());
            setUpdateError(UPDATE_ERROR_CHECK);
            return -1;
        }
    }
    {
        std::lock_guard<std::mutex> hold(mutex);
        m_assetPathList.clear();
        for (const std::string& path : entries) m_assetPathList.push_back(path);
        m_unbindTotalSize = static_cast<int32_t>(entries.size());
    }
    for (const std::string& path : entries) {
        const size_t slash = path.rfind('/');
        if (slash != std::string::npos) genPath(destination + path.substr(0, slash) + "/");
    }
    if (entries.empty()) return 0;
    std::vector<std::thread> threads;
    const std::string folder = destination;
    for (int i = 0; i < 20 && !stopRequested(); ++i) {
        threads.emplace_back([this, folder]() { copyAssest_apk_to_sdcard_thread(folder.c_str()); });
        pauseFor(getStartPauseMs());
    }
    for (std::thread& t : threads) t.join();
    return 0;
}

int CupdateProcess::copyAssest_apk_to_sdcard_thread(const char* destination)
{
    const std::string folder = destination ? destination : "";
    for (;;) {
        if (stopRequested()) return 0;
        const std::string path = get_a_Assest_file_path();
        if (path.empty()) return 0;
        const std::string target = folder + path;
        const std::string temp = target + ".part";
        std::FILE* out = std::fopen(temp.c_str(), "wb");
        if (out == nullptr) return 0;
        const std::vector<unsigned char> data = engine::Files::getInstance()->getFileData(m_assetRootPath + path);
        const bool ok = !data.empty() && std::fwrite(data.data(), 1, data.size(), out) == data.size();
        const bool closed = std::fclose(out) == 0;
        if (ok && closed)
            std::rename(temp.c_str(), target.c_str());
        else
            std::remove(temp.c_str());
    }
}

std::string CupdateProcess::get_a_Assest_file_path()
{
    std::lock_guard<std::mutex> hold(mutex);
    if (m_assetPathList.empty()) return std::string();
    std::string path = m_assetPathList.back();
    m_assetPathList.pop_back();
    ++m_unZipedSize;
    return path;
}
