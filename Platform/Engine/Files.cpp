/*
 * Turns asset names into full paths, reads whole files and writes them under the storage root,
 * through one shared object. For a read, resolveLocked makes the path, which must then pass the
 * test filter and a regular-file check before it is opened. The settings sit behind the object's
 * mutex, while the instance pointer and the filter have mutexes of their own. None of these is
 * held while a file is opened, read or written. Writes do not consult the filter.
 */
#include "Engine/Files.h"

#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <memory>

#include "Engine/FileFilter.h"

namespace engine {

namespace {
std::mutex g_instanceMutex;
Files* g_files = nullptr;

const char kPackageOnlyPath[] = "Config/database/loginConfig.xml";

std::string join(const std::string& dir, const std::string& path) {
    if (dir.empty()) return path;
    if (dir.back() == '/') return dir + path;
    return dir + "/" + path;
}

typedef std::function<bool(const std::string&)> Filter;
std::mutex g_filterMutex;
std::shared_ptr<const Filter> g_filter;

// The pointer is copied under the lock and the filter runs outside it. A slow filter holds up no
// other thread, and one replaced in mid-call lives until that call returns.
bool passesFilter(const std::string& path) {
    std::shared_ptr<const Filter> filter;
    {
        std::lock_guard<std::mutex> lock(g_filterMutex);
        filter = g_filter;
    }
    return !filter || (*filter)(path);
}

// A name the filter refuses is reported missing without touching the disk. Directories fail the
// S_ISREG test, which matters because fopen can succeed on a directory.
bool isRegularFile(const std::string& path) {
    if (!passesFilter(path)) return false;
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
}  // namespace

void SetFileFilterForTest(std::function<bool(const std::string&)> filter) {
    std::shared_ptr<const Filter> next = filter ? std::make_shared<const Filter>(std::move(filter)) : nullptr;
    std::lock_guard<std::mutex> lock(g_filterMutex);
    g_filter = next;
}

std::atomic<unsigned> Files::s_generation{0};

Files* Files::getInstance() {
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    if (!g_files) g_files = new Files();
    return g_files;
}

void Files::destroyInstance() {
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    delete g_files;
    g_files = nullptr;
    // Paths cached from the old instance's settings must not outlive it, so the generation moves
    // here as it does in setLocked.
    s_generation.fetch_add(1, std::memory_order_acq_rel);
}

void Files::setAssetRoot(const std::string& dir) { setLocked(&m_assetRoot, dir); }
std::string Files::getAssetRoot() const { return getLocked(m_assetRoot); }
void Files::setStorageRoot(const std::string& dir) { setLocked(&m_storageRoot, dir); }
std::string Files::getStorageRoot() const { return getLocked(m_storageRoot); }

std::string Files::getWritablePath() const {
    std::string root = getStorageRoot();
    if (root.empty() || root.back() == '/') return root;
    return root + "/";
}

void Files::setReadFromApp(bool fromPackage) { setLocked(&m_readFromApp, fromPackage); }
bool Files::isReadFromApp() const { return getLocked(m_readFromApp); }
void Files::setStoragePath(const std::string& path) { setLocked(&m_storagePath, path); }
std::string Files::getStoragePath() const { return getLocked(m_storagePath); }
void Files::setResSubFolder(const std::string& folder) { setLocked(&m_resSubFolder, folder); }
std::string Files::getResSubFolder() const { return getLocked(m_resSubFolder); }
void Files::setProductFolder(const std::string& folder) { setLocked(&m_productFolder, folder); }
std::string Files::getProductFolder() const { return getLocked(m_productFolder); }

// The caller must hold m_mutex. The fields are read directly because the getters would lock the
// same non-recursive mutex again.
std::string Files::resolveLocked(const std::string& path) const {
    if (path.empty() || path[0] == '/') return path;
    // An empty storage path is found in every string, so until one is set relative names resolve
    // under the asset root even with the switch off.
    if (!m_readFromApp && path != kPackageOnlyPath && path.find(m_storagePath) == std::string::npos) {
        return m_storagePath + "/" + m_productFolder + "/" + m_resSubFolder + "/" + path;
    }
    return join(m_assetRoot, path);
}

std::string Files::fullPathForFilename(const std::string& path) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return resolveLocked(path);
}

bool Files::isFileExist(const std::string& path) const {
    if (path.empty()) return false;
    return isRegularFile(fullPathForFilename(path));
}

std::vector<unsigned char> Files::getFileData(const std::string& path) const {
    std::vector<unsigned char> data;
    if (path.empty()) return data;
    std::string full = fullPathForFilename(path);
    if (!isRegularFile(full)) return data;
    FILE* f = std::fopen(full.c_str(), "rb");
    if (!f) return data;
    unsigned char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) data.insert(data.end(), buf, buf + n);
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    // A read error part way drops what was read, so callers get the whole file or nothing.
    if (failed) data.clear();
    return data;
}

std::string Files::getStringFromFile(const std::string& path) const {
    std::vector<unsigned char> data = getFileData(path);
    return std::string(data.begin(), data.end());
}

bool Files::writeFile(const std::string& path, const std::vector<unsigned char>& bytes) const {
    if (path.empty()) return false;
    std::string full = path[0] == '/' ? path : join(getWritablePath(), path);
    FILE* f = std::fopen(full.c_str(), "wb");
    if (!f) return false;
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose comes first in the expression so the handle is closed even after a short write. Its
    // own result counts too, since buffered bytes may reach the disk only then.
    ok = std::fclose(f) == 0 && ok;
    return ok;
}

bool Files::writeFile(const std::string& path, const std::string& text) const {
    return writeFile(path, std::vector<unsigned char>(text.begin(), text.end()));
}

}  // namespace engine
