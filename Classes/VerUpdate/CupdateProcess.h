#pragma once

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

    int getFailTag() const { return m_nFailTag; }

protected:
    int m_nFailTag;
};
