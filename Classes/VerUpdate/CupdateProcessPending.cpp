// Operations of the package, ranged-download and repair passes that are still to
// come. Each answers failure (or does the least it safely can) so that a run that
// reaches one stops with a failed result instead of pretending success.
#include "VerUpdate/CupdateProcess.h"

#include <sys/stat.h>

#include <cstdio>

#include "Utility/MD5.h"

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

