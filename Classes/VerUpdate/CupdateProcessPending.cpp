// Operations of the package, ranged-download and repair passes that are still to
// come. Each answers failure (or does the least it safely can) so that a run that
// reaches one stops with a failed result instead of pretending success.
#include "VerUpdate/CupdateProcess.h"

#include <sys/stat.h>

#include <cstdio>

#include "Utility/MD5.h"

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

int64_t getDownloadFileLength(const char*) { return -1; }

int CupdateProcess::downloadbycurl(const std::string&)
{
    setUpdateError(UPDATE_ERROR_DOWNLOAD);
    return 1;
}

int CupdateProcess::download(const std::string& url) { return downloadbycurl(url); }

int CupdateProcess::downloadProgress_call(void*, double, double, double, double) { return 0; }

int CupdateProcess::updateVersion(_tagUpdateInfo*, int)
{
    setUpdateResult(UPDATE_RESULT_FAILED);
    return -1;
}

int CupdateProcess::isEqualMd5(const unsigned char* a, const unsigned char* b)
{
    for (int i = 0; i < 16; ++i)
        if (a[i] != b[i]) return 0;
    return 1;
}

int CupdateProcess::unbindRes(const std::string&) { return -1; }

std::string CupdateProcess::splitPath(const std::string&) const { return std::string(); }
std::string CupdateProcess::genRealPath(const std::string& path) const { return m_resRootPath + splitPath(path); }
std::string CupdateProcess::genTmpPath(const std::string& path) const { return m_tmpRootPath + splitPath(path); }
std::string CupdateProcess::genABSResPath(const std::string&) const { return std::string(); }

void CupdateProcess::genPath(const std::string& path)
{
    // Every folder before each "/" of the path; the last part is a file name.
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        ::mkdir(path.substr(0, slash).c_str(), 0775);
}

int CupdateProcess::overWriteFile(const std::string&, const std::string&) { return -1; }
int CupdateProcess::overWriteRes() { return -2; }

int CupdateProcess::downloadfiles()
{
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
    setUpdateResult(UPDATE_RESULT_FAILED);
    return -1;
}

int CupdateProcess::checkMap() { return -1; }
int CupdateProcess::checkResourceByMaps(std::list<_tagUpdateInfo*>*) { return -1; }
int CupdateProcess::checkResourceByMap(const std::string&, const std::string&) { return -1; }
