#pragma once

#include <atomic>
#include <mutex>
#include <string>

// The updater's worker object. For now it only checks resource files; the
// download and install passes extend it.
class CupdateProcess {
public:
    CupdateProcess();
    virtual ~CupdateProcess();

    // MD5 text of the file, read in 1024-byte chunks; "" when it cannot be opened.
    static std::string FileDigest(const std::string& path);
    // True when the file is readable and its digest equals the expected text exactly.
    static bool checkResource(const std::string& path, const std::string& expectedDigest);

    // How the platform side's copy of the packaged resources failed (0 none); its thread sets it.
    int getFailTag() const { return m_nFailTag.load(); }
    void setFailTag(int tag) { m_nFailTag.store(tag); }

    // The base resource version the updater currently works from.
    std::string getCurrentBaseResVersion() const;
    void setCurrentBaseResVersion(const std::string& version);
    // Read by the update screen while the worker writes them.
    void setInsatllPercentage(int percentage);
    int getInsatllPercentage() const;
    // 5 means the update failed.
    void setUpdateResult(int result);
    int getUpdateResult() const;

protected:
    std::atomic<int> m_nFailTag;

private:
    mutable std::mutex m_stateLock;
    std::string m_strBaseResVersion;
    int m_nInstallPercentage = 0;
    int m_nUpdateResult = 0;
};
