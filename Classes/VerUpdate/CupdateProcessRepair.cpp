// The repair run: check the files of the base packages against their file maps and
// re-fetch each damaged one as a byte range of the base resource file.
#include "VerUpdate/CupdateProcess.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Engine/Settings.h"
#include "VerUpdate/updateGlobal.h"

namespace {

const size_t kMapHead = 60;
const long kMaxMapText = 8192;  // path, name and MD5 texts are shorter
// The highest offset whose data start (offset + texts + 128-byte head) still fits 32 bits.
const long kMaxMapOffset = 0x7fffffffL - 3 * kMaxMapText - 128;

// A 10-byte decimal field (blanks and a sign allowed; ends at the first other byte).
long MapNumber(const char* field)
{
    char text[11];
    std::memcpy(text, field, 10);
    text[10] = '\0';
    return std::strtol(text, nullptr, 10);
}

bool ReadText(std::FILE* file, long length, std::string& out)
{
    std::vector<char> bytes(static_cast<size_t>(length));
    if (length > 0 && std::fread(bytes.data(), 1, bytes.size(), file) != bytes.size()) return false;
    const void* zero = length > 0 ? std::memchr(bytes.data(), 0, bytes.size()) : nullptr;
    out.assign(bytes.data(), zero ? static_cast<const char*>(zero) - bytes.data() : bytes.size());
    return true;
}

}  // namespace

int CupdateProcess::repairProgress()
{
    int early = beginRun(UPDATE_ERROR_STORAGE, 0);
    if (early != 0) return early;

    if (getLocalAppVersion(m_resRootPath + "appVersion.xml") != 0) {
        logUtil("--ERROR-1- getLocalAppVersion:%s", "appVersion.xml");
        setUpdateResult(UPDATE_RESULT_FAILED);
        return -8;
    }
    std::remove((m_resRootPath + "appVersion.xml").c_str());
    early = fetchServerVersionFile(false);
    if (early != 0) return early;
    int code = 0;

    if (isUpdateApp() == 1) {
        if (getHasCopyRes() == "no") copyResToDoc();
        setUpdateProgress(UPDATE_PROGRESS_DOWNLOADING);
        setUpdateFileSize(m_lastAppSize);
        const std::string appUrl = get_last_app_version_url();
        code = download(appUrl);
        if (code != 0) {
            logUtil("--ERROR-1- download->%s faild and ret = %d", appUrl.c_str(), code);
            setUpdateResult(UPDATE_RESULT_FAILED);
            setUpdateError(UPDATE_ERROR_DOWNLOAD);
            return -100;
        }
        // Code from outside is installed only at the size the version file gives.
        const std::string appPath = m_resRootPath + m_appFileName;
        if (static_cast<int64_t>(getFileSize(appPath)) != m_lastAppSize) {
            logUtil("--ERROR-1- application package %s is not %d bytes", appPath.c_str(), m_lastAppSize);
            std::remove(appPath.c_str());
            setUpdateError(UPDATE_ERROR_CHECK);
            setUpdateResult(UPDATE_RESULT_FAILED);
            return -100;
        }
        setUpdateProgress(UPDATE_PROGRESS_DOWNLOADED);
        setUpdateResult(UPDATE_RESULT_APP_READY);
        logUtil("RIGHT-1- update app !!!");
        return 0;
    }

    setUpdateProgress(UPDATE_PROGRESS_DOWNLOADING);
    if (!waitForUserConsent()) {
        setUpdateResult(UPDATE_RESULT_FAILED);
        return -11;
    }
    if (checkMap() != 0) {
        logUtil("--ERROR-1- checkMap error");
        setUpdateResult(UPDATE_RESULT_FAILED);
        return -1;
    }
    setUpdateResult(UPDATE_RESULT_UPDATED);
    return 0;
}

int CupdateProcess::checkMap()
{
    setUpdateProgress(UPDATE_PROGRESS_REPAIR_SCAN);
    std::list<_tagUpdateInfo*> checkList;
    std::list<_tagUpdateInfo*> fetchList;
    for (_tagUpdateInfo* base : *m_baseList) {
        if (compareVersion(base->toVersion, m_localBaseResVersion) != 2) continue;
        checkList.push_back(base);
        if (!checkResource(m_resRootPath + base->fileName, base->md5)) fetchList.push_back(base);
    }
    if (checkList.empty()) {
        _tagUpdateInfo* first = findUpdateInfoFromBase("no");
        // Without any base package there is nothing to check against: the repair fails.
        if (first == nullptr) {
            logUtil("--ERROR-2 checkMap: no base package to check");
            return -1;
        }
        checkList.push_back(first);
        fetchList.push_back(first);
    }
    for (_tagUpdateInfo* base : fetchList) {
        const std::string mapPath = m_resRootPath + base->fileName;
        if (!isSafeFileName(base->fileName)) {
            logUtil("--ERROR-2 downloadbycurl : %s", base->mapFile.c_str());
            return -1;
        }
        std::remove(mapPath.c_str());
        setUpdateFileSize(base->fileSize);
        if (downloadbycurl(base->mapFile) != 0) {
            logUtil("--ERROR-2 downloadbycurl : %s", base->mapFile.c_str());
            return -1;
        }
        if (!checkResource(mapPath, base->md5)) {
            logUtil("--ERROR-2 checkResource : %s =md5= %s", base->fileName.c_str(), base->md5.c_str());
            setUpdateError(UPDATE_ERROR_CHECK);
            std::remove(mapPath.c_str());
            return -1;
        }
    }
    if (checkResourceByMaps(&checkList) != 0) {
        logUtil("--ERROR-2 checkResourceByMaps  error");
        return -1;
    }
    {
        std::lock_guard<std::mutex> hold(mutex_download_file);
        setUpdateFileSize(static_cast<int32_t>(m_need_download_file_list->size()));
    }
    downloadfiles();
    int result = 0;
    if (!is_need_download_file_list_ok.load()) {
        logUtil("--ERROR-2 downloadfiles  error");
        result = -1;
    }
    // The check has run: a failed file is not asked for again at the next start.
    updateGlobal::getInstance()->setRepair(false);
    engine::Settings* stored = engine::Settings::getInstance();
    stored->setBoolForKey("repair", false);
    stored->flush();

    setCurrentBaseResVersion(findMaxVersion(&checkList));
    updateLocalVersion("local_base_res_version", m_localBaseResVersion);
    if (!m_patchList->empty()) {
        m_localPatchResVersion = findMaxVersion(m_patchList);
        updateLocalVersion("local_patch_res_version", m_localPatchResVersion);
    }
    return result;
}

int CupdateProcess::checkResourceByMaps(std::list<_tagUpdateInfo*>* list)
{
    if (list == nullptr) return -1;
    for (_tagUpdateInfo* base : *list) {
        if (checkResourceByMap(m_resRootPath + base->fileName, base->url) != 0) {
            logUtil("--ERROR-2 checkResourceByMaps : %s", base->fileName.c_str());
            return -1;
        }
    }
    return 0;
}

int CupdateProcess::checkResourceByMap(const std::string& mapPath, const std::string& baseUrl)
{
    if (mapPath.empty()) return -1;
    {
        std::lock_guard<std::mutex> hold(mutex);
        m_unZipedSize = 0;
    }
    std::FILE* file = std::fopen(mapPath.c_str(), "rb");
    if (file == nullptr) {
        logUtil("--ERROR-2- -file open:%s", mapPath.c_str());
        return -1;
    }
    std::fseek(file, 0, SEEK_END);
    const long size = std::ftell(file);
    std::rewind(file);
    {
        std::lock_guard<std::mutex> hold(mutex);
        m_unbindTotalSize = static_cast<int32_t>(size < 0 ? 0 : size);
    }
    setUpdateFileSize(static_cast<int32_t>(size < 0 ? 0 : size));

    int result = 0;
    int64_t consumed = 0;
    for (;;) {
        char head[kMapHead];
        const size_t got = std::fread(head, 1, kMapHead, file);
        if (got == 0) break;
        if (got != kMapHead) {
            logUtil("--ERROR-2- :%s is bad, can't read head 60 bytes", mapPath.c_str());
            result = -2;
            break;
        }
        const long start = MapNumber(head), end = MapNumber(head + 10);
        const long p = MapNumber(head + 20), m = MapNumber(head + 30), d = MapNumber(head + 40);
        if (p < 0 || m < 0 || d < 0 || p >= kMaxMapText || m >= kMaxMapText || d >= kMaxMapText) {
            logUtil("--ERROR-2- :%s is bad, text length %ld/%ld/%ld", mapPath.c_str(), p, m, d);
            result = -2;
            break;
        }
        std::string path, name, md5;
        if (!ReadText(file, p, path)) {
            logUtil("--ERROR-2- :%s is bad, can't read filePath", mapPath.c_str());
            result = -2;
            break;
        }
        if (!ReadText(file, m, name)) {
            logUtil("--ERROR-2- :%s is bad, can't read fileName", mapPath.c_str());
            result = -2;
            break;
        }
        if (!ReadText(file, d, md5)) {
            logUtil("--ERROR-2- :%s is bad, can't read md5", mapPath.c_str());
            result = -2;
            break;
        }
        // The record names a file we will delete and write: it must lie in the resource
        // folder, and its offsets must be places in a 32-bit file. A record that ends before
        // its data begins is listed all the same: the pool finds nothing to fetch for it.
        const std::string relative = splitPath(path);
        const std::string folder = m_resRootPath + relative;
        if (!isSafeFileName(name) || !isSafeRelativeFolder(relative) || !isUnderResRoot(folder + name) || start < 0 ||
            start > kMaxMapOffset || end > kMaxMapOffset) {
            logUtil("--ERROR-2- :%s is bad, record %s%s", mapPath.c_str(), path.c_str(), name.c_str());
            result = -2;
            break;
        }
        genPath(folder);
        if (!checkResource(folder + name, md5)) {
            auto* damaged = new _tagFileInfo2();
            damaged->startOffset = static_cast<int32_t>(start);
            damaged->endOffset = static_cast<int32_t>(end);
            damaged->folder = folder;
            damaged->md5 = md5;
            damaged->name = name;
            damaged->baseUrl = baseUrl;
            damaged->mapPath = path;
            std::lock_guard<std::mutex> hold(mutex_download_file);
            m_need_download_file_list->push_back(damaged);
        }
        consumed += static_cast<int64_t>(kMapHead) + p + m + d;
        {
            std::lock_guard<std::mutex> hold(mutex);
            m_unZipedSize = static_cast<int32_t>(consumed);
        }
        setDownloadedUpdateFileSize(static_cast<int32_t>(consumed));
    }
    std::fclose(file);
    return result;
}
