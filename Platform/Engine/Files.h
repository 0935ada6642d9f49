#pragma once
// File utilities. The asset root stands for the application package, the storage root for
// the writable storage. All members may be called from any thread.
//
// Asset redirection (set by the platform bridge): while the read-from-package switch is
// on (the initial state), relative asset paths resolve under the asset root. While it is
// off, every relative path p except "Config/database/loginConfig.xml", and except a path
// that already contains the storage path, resolves to
//   {storage path}/{product folder}/{resource sub-folder}/{p}
// (an empty sub-folder leaves two slashes in a row, which the file system accepts).
// Absolute paths are used as given.

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class Files {
public:
    static Files* getInstance();
    static void destroyInstance();

    void setAssetRoot(const std::string& dir);
    std::string getAssetRoot() const;
    void setStorageRoot(const std::string& dir);
    std::string getStorageRoot() const;
    // The storage root with a trailing '/' (empty when no root is set).
    std::string getWritablePath() const;

    // Redirection settings (see above).
    void setReadFromApp(bool fromPackage);
    bool isReadFromApp() const;
    void setStoragePath(const std::string& path);
    std::string getStoragePath() const;
    void setResSubFolder(const std::string& folder);
    std::string getResSubFolder() const;
    void setProductFolder(const std::string& folder);
    std::string getProductFolder() const;

    std::string fullPathForFilename(const std::string& path) const;
    // Changes whenever a root or a redirection setting is set, or the instance goes: a
    // cache of resolved paths keeps them while it stays the same.
    static unsigned settingsGeneration() { return s_generation.load(std::memory_order_acquire); }
    bool isFileExist(const std::string& path) const;
    // The whole file; empty on any failure (missing, unreadable, a directory).
    std::vector<unsigned char> getFileData(const std::string& path) const;
    std::string getStringFromFile(const std::string& path) const;
    // A relative path is written under the writable path. Replaces the file; false on failure.
    bool writeFile(const std::string& path, const std::vector<unsigned char>& bytes) const;
    bool writeFile(const std::string& path, const std::string& text) const;

private:
    Files() = default;
    std::string resolveLocked(const std::string& path) const;
    template <class T>
    void setLocked(T* field, const T& value) {
        std::lock_guard<std::mutex> lock(m_mutex);
        *field = value;
        s_generation.fetch_add(1, std::memory_order_acq_rel);
    }
    template <class T>
    T getLocked(const T& field) const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return field;
    }

    static std::atomic<unsigned> s_generation;
    mutable std::mutex m_mutex;
    std::string m_assetRoot;
    std::string m_storageRoot;
    bool m_readFromApp = true;
    std::string m_storagePath;
    std::string m_resSubFolder;
    std::string m_productFolder;
};

}  // namespace engine
