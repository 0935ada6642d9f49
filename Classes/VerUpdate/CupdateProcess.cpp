#include "VerUpdate/CupdateProcess.h"

#include <cstdio>

#include "Utility/MD5.h"

CupdateProcess::CupdateProcess() : m_nFailTag(0) {}

CupdateProcess::~CupdateProcess() {}

std::string CupdateProcess::FileDigest(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return std::string();
    MD5 digest;
    unsigned char chunk[1024];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof(chunk), file)) > 0) digest.update(chunk, static_cast<unsigned int>(got));
    // A read error (a folder, for one) must not pass for the digest of an empty file.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    return failed ? std::string() : digest.toString();
}

bool CupdateProcess::checkResource(const std::string& path, const std::string& expectedDigest)
{
    // An unreadable file is never a good resource, whatever the list says.
    const std::string digest = FileDigest(path);
    return !digest.empty() && digest == expectedDigest;
}

std::string CupdateProcess::getCurrentBaseResVersion() const
{
    std::lock_guard<std::mutex> hold(m_stateLock);
    return m_strBaseResVersion;
}

void CupdateProcess::setCurrentBaseResVersion(const std::string& version)
{
    std::lock_guard<std::mutex> hold(m_stateLock);
    m_strBaseResVersion = version;
}

void CupdateProcess::setInsatllPercentage(int percentage)
{
    std::lock_guard<std::mutex> hold(m_stateLock);
    m_nInstallPercentage = percentage;
}

int CupdateProcess::getInsatllPercentage() const
{
    std::lock_guard<std::mutex> hold(m_stateLock);
    return m_nInstallPercentage;
}

void CupdateProcess::setUpdateResult(int result)
{
    std::lock_guard<std::mutex> hold(m_stateLock);
    m_nUpdateResult = result;
}

int CupdateProcess::getUpdateResult() const
{
    std::lock_guard<std::mutex> hold(m_stateLock);
    return m_nUpdateResult;
}
