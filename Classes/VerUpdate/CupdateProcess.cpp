#include "VerUpdate/CupdateProcess.h"

#include <limits.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <set>

#include "Utility/IntRange.h"
#include "VerUpdate/updateGlobal.h"

std::mutex CupdateProcess::mutex;
std::mutex CupdateProcess::mutex_download_file;
std::atomic<bool> CupdateProcess::is_need_download_file_list_ok{true};
int32_t CupdateProcess::has_download_files_sum = 0;
std::list<_tagFileInfo2*>* CupdateProcess::m_need_download_file_list = new std::list<_tagFileInfo2*>();
int32_t CupdateProcess::m_downLoadPercentage = 0;
int32_t CupdateProcess::m_installPercentage = 0;
int32_t CupdateProcess::m_downloadedUpdateFileSize = 0;
int32_t CupdateProcess::m_updateFileSize = -1;
int32_t CupdateProcess::m_unZipedSize = 0;
std::atomic<int32_t> CupdateProcess::m_update_error{UPDATE_ERROR_CHECK};
std::string CupdateProcess::m_current_download_path;
std::list<std::string> CupdateProcess::m_assetPathList;
std::mutex CupdateProcess::s_reportLock;
CupdateProcess* CupdateProcess::s_reportTarget = nullptr;

namespace {

// The server's version file is small; a transfer beyond this is not one.
const int32_t kVersionFileCap = 1024 * 1024;

// The screen reads the run's figures on the main thread while the worker fills them:
// each is read and written under the one lock.
template <class T>
T Locked(std::mutex& lock, const T& field)
{
    std::lock_guard<std::mutex> hold(lock);
    return field;
}

// done / total × 100 in single precision, truncated toward zero. Both sizes come from files and
// servers, so the quotient can lie far outside an int; it stops at the int's ends instead.
int32_t Percentage(int32_t done, int32_t total)
{
    return TruncToInt(static_cast<float>(done) / static_cast<float>(total) * 100.0f);
}

template <class T, class V>
void SetLocked(std::mutex& lock, T& field, const V& value)
{
    std::lock_guard<std::mutex> hold(lock);
    field = value;
}

}  // namespace

CupdateProcess::CupdateProcess(const std::string&, const std::string&, const std::string&)
{
    updateGlobal* bridge = updateGlobal::getInstance();
    if (bridge->isScardExist_android()) {
        flatformName = bridge->getPlatName();
        std::printf("---- flatformName %s\n", flatformName.c_str());
        m_resRootPath = bridge->get_sdCardPath_android() + "/valto/" + flatformName + "/";
        genPath(m_resRootPath);
    }
    m_patchList = new std::list<_tagUpdateInfo*>();
    m_appPatchList = new std::list<_tagUpdateInfo*>();
    m_baseList = new std::list<_tagUpdateInfo*>();
    m_appBaseList = new std::list<_tagUpdateInfo*>();
    m_unbindFileList = new std::list<_tagFileInfo*>();
    setLogPath(m_resRootPath.c_str());
    {
        std::lock_guard<std::mutex> hold(mutex);
        m_unZipedSize = 0;
    }
    m_update_error.store(UPDATE_ERROR_CHECK);
    std::lock_guard<std::mutex> hold(s_reportLock);
    s_reportTarget = this;
}

CupdateProcess::~CupdateProcess()
{
    {
        std::lock_guard<std::mutex> hold(s_reportLock);
        if (s_reportTarget == this)
            s_reportTarget = nullptr;
    }
    requestStop();
    joinWorker();
    clearData();
    delete m_appuptoVerList;
    m_appuptoVerList = nullptr;
    delete m_patchList;
    delete m_appPatchList;
    delete m_baseList;
    delete m_appBaseList;
    delete m_unbindFileList;
}

void CupdateProcess::clearData()
{
    for (auto* list : {m_patchList, m_appPatchList, m_baseList, m_appBaseList}) {
        for (_tagUpdateInfo* info : *list) delete info;
        list->clear();
    }
    for (_tagFileInfo* info : *m_unbindFileList) delete info;
    m_unbindFileList->clear();
    for (tag_THREADNODEINFO* node : m_threadNodeList) delete node;
    m_threadNodeList.clear();
    std::lock_guard<std::mutex> hold(mutex_download_file);
    for (_tagFileInfo2* info : *m_need_download_file_list) delete info;
    m_need_download_file_list->clear();
}

void CupdateProcess::update_next_base_res() { m_baseFirst.store(true); }

void CupdateProcess::setUpdateProgress(int progress) { SetLocked(mutex, m_updateProgress, progress); }

int CupdateProcess::getUpdateProgress() const { return Locked(mutex, m_updateProgress); }

void CupdateProcess::setUpdateResult(int result) { SetLocked(mutex, m_updateResult, result); }

int CupdateProcess::getUpdateResult() const { return Locked(mutex, m_updateResult); }

void CupdateProcess::setUpdateError(int error) { m_update_error.store(error); }
int CupdateProcess::getUpdateError() { return m_update_error.load(); }

void CupdateProcess::setFrom(const std::string& version) { SetLocked(mutex, m_fromVersion, version); }

std::string CupdateProcess::getFrom() const { return Locked(mutex, m_fromVersion); }

void CupdateProcess::setTo(const std::string& version) { SetLocked(mutex, m_toVersion, version); }

std::string CupdateProcess::getTo() const { return Locked(mutex, m_toVersion); }

void CupdateProcess::setUpdateFileSize(int32_t size) { SetLocked(mutex, m_updateFileSize, size); }

int32_t CupdateProcess::getAllDownload() { return Locked(mutex, m_updateFileSize); }

void CupdateProcess::setDownloadedUpdateFileSize(int32_t size) { SetLocked(mutex, m_downloadedUpdateFileSize, size); }

int32_t CupdateProcess::gethaveDownload() { return Locked(mutex, m_downloadedUpdateFileSize); }

void CupdateProcess::setDownLoadPercentage(int32_t percentage) { SetLocked(mutex, m_downLoadPercentage, percentage); }

int32_t CupdateProcess::getDownLoadPercentage()
{
    std::lock_guard<std::mutex> hold(mutex);
    if (m_updateFileSize != 0) m_downLoadPercentage = Percentage(m_downloadedUpdateFileSize, m_updateFileSize);
    return m_downLoadPercentage;
}

void CupdateProcess::setInsatllPercentage(int32_t percentage) { SetLocked(mutex, m_installPercentage, percentage); }

int32_t CupdateProcess::getInstallPercentage()
{
    std::lock_guard<std::mutex> hold(mutex);
    if (m_unbindTotalSize != 0) m_installPercentage = Percentage(m_unZipedSize, m_unbindTotalSize);
    return m_installPercentage;
}

int32_t CupdateProcess::getInsatllPercentage() const { return Locked(mutex, m_installPercentage); }

std::string CupdateProcess::getAppVersion() const { return Locked(mutex, m_appLocalVersion); }

std::string CupdateProcess::getCurrentBaseResVersion() const { return Locked(mutex, m_localBaseResVersion); }

void CupdateProcess::setCurrentBaseResVersion(const std::string& version)
{
    SetLocked(mutex, m_localBaseResVersion, version);
}

void CupdateProcess::setFailTag(int32_t tag)
{
    setUpdateResult(UPDATE_RESULT_FAILED);
    m_failTag.store(tag);
}

void CupdateProcess::reportInstallPercentage(int32_t percentage)
{
    std::lock_guard<std::mutex> hold(s_reportLock);
    if (s_reportTarget)
        s_reportTarget->setInsatllPercentage(percentage);
}

void CupdateProcess::reportFailTag(int32_t tag)
{
    std::lock_guard<std::mutex> hold(s_reportLock);
    if (s_reportTarget)
        s_reportTarget->setFailTag(tag);
}

void CupdateProcess::startWorker(std::function<void()> body)
{
    std::lock_guard<std::mutex> hold(m_workerLock);
    if (m_worker.joinable()) m_worker.join();
    m_stop.store(false);
    m_workerBusy.store(true);
    m_worker = std::thread([this, body]() {
        body();
        m_workerBusy.store(false);
    });
}

void CupdateProcess::requestStop()
{
    {
        std::lock_guard<std::mutex> hold(m_pauseLock);
        m_stop.store(true);
    }
    m_pauseWake.notify_all();
}

void CupdateProcess::joinWorker()
{
    std::lock_guard<std::mutex> hold(m_workerLock);
    if (m_worker.joinable()) m_worker.join();
}

bool CupdateProcess::workerRunning() const { return m_workerBusy.load(); }

bool CupdateProcess::pauseFor(int ms)
{
    if (m_pauseHook) return m_pauseHook(ms) && !m_stop.load();
    std::unique_lock<std::mutex> hold(m_pauseLock);
    if (ms > 0) m_pauseWake.wait_for(hold, std::chrono::milliseconds(ms), [this]() { return m_stop.load(); });
    return !m_stop.load();
}

namespace {

std::mutex s_consentLock;
// No channel asks by default; a channel that must ask is set by its edition.
std::string s_consentChannel = "ask_update";

}  // namespace

void CupdateProcess::setConsentChannel(const std::string& name)
{
    std::lock_guard<std::mutex> hold(s_consentLock);
    s_consentChannel = name;
}

std::string CupdateProcess::getConsentChannel()
{
    std::lock_guard<std::mutex> hold(s_consentLock);
    return s_consentChannel;
}

bool CupdateProcess::isConsentChannel(const std::string& platformName)
{
    const std::string channel = getConsentChannel();
    return !channel.empty() && platformName == channel;
}

std::string CupdateProcess::getHasCopyRes() const { return Locked(mutex, m_hasCopyRes); }

bool CupdateProcess::isSafeFileName(const std::string& name)
{
    if (name.empty() || name == "." || name == "..") return false;
    return name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

std::string CupdateProcess::safeNameFromUrl(const std::string& url)
{
    const size_t slash = url.rfind('/');
    const std::string name = slash == std::string::npos ? url : url.substr(slash + 1);
    if (!isSafeFileName(name)) return std::string();
    // The updater's own files are never download targets.
    if (name == "localVersion.xml" || name == "appVersion.xml" || name == "updateReslog.txt") return std::string();
    return name;
}

bool CupdateProcess::isSafeRelativeFolder(const std::string& folder)
{
    if (folder.find('\0') != std::string::npos || folder.find('\\') != std::string::npos) return false;
    if (!folder.empty() && folder[0] == '/') return false;
    size_t start = 0;
    while (start < folder.size()) {
        size_t slash = folder.find('/', start);
        if (slash == std::string::npos) slash = folder.size();
        const std::string part = folder.substr(start, slash - start);
        // Empty parts come from a trailing or doubled "/" and name nothing new.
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
    const std::string root = std::string(resolved) + "/";
    // The deepest part of the path that exists, resolved; the rest must be plain names.
    std::string head = path;
    std::string tail;
    while (!head.empty()) {
        if (::realpath(head.c_str(), resolved) != nullptr) break;
        const size_t slash = head.find_last_of('/');
        if (slash == std::string::npos) return false;
        const std::string part = head.substr(slash + 1);
        if (!part.empty() && !isSafeFileName(part)) return false;
        tail = "/" + part + tail;
        head = head.substr(0, slash);
    }
    if (head.empty()) return false;
    const std::string full = std::string(resolved) + tail;
    return full.size() > root.size() ? full.compare(0, root.size(), root) == 0 : full + "/" == root;
}

bool CupdateProcess::waitForPlatformCopy()
{
    setUpdateProgress(UPDATE_PROGRESS_INSTALLING);
    while (getInstallPercentage() != 100) {
        // A failed copy (setFailTag) or a shutdown ends the wait; nothing else would.
        if (getUpdateResult() == UPDATE_RESULT_FAILED) return false;
        if (!pauseFor(getPollPauseMs())) return false;
    }
    return true;
}

bool CupdateProcess::waitForUserConsent()
{
    if (!isConsentChannel(flatformName)) return true;
    while (!isUserWantUpdate.load()) {
        if (!pauseFor(getConsentPauseMs())) return false;
        std::printf("--- isUserWantUpdate  sleep\n");
    }
    return true;
}

void CupdateProcess::runInstall(_tagUpdateInfo* offer, int mode, bool logSuccess, int* failed)
{
    setFrom(offer->fromVersion);
    setTo(offer->toVersion);
    setUpdateFileSize(offer->fileSize);
    if (stopRequested() || updateVersion(offer, mode) != 0) {
        setUpdateResult(UPDATE_RESULT_FAILED);
        logUtil("--ERROR-1- update faild  from %s to %s, name=%s, path=%s, md5=%s", offer->fromVersion.c_str(),
                offer->toVersion.c_str(), offer->fileName.c_str(), offer->url.c_str(), offer->md5.c_str());
        *failed = 1;
        return;
    }
    if (logSuccess)
        logUtil("RIGHT-1- update success  from %s to %s", offer->fromVersion.c_str(), offer->toVersion.c_str());
    *failed = 0;
}

int CupdateProcess::beginRun(int32_t appCopyError, int32_t localCopyError)
{
    setUpdateResult(UPDATE_RESULT_RUNNING);
    clearData();
    if (!updateGlobal::getInstance()->isScardExist_android() || m_resRootPath.empty()) {
        setUpdateResult(UPDATE_RESULT_FAILED);
        setUpdateError(UPDATE_ERROR_NO_STORAGE);
        return -100;
    }
    // The packaged version files are copied afresh; a failed copy ends the run.
    auto copied = [this](const char* file, int (CupdateProcess::*copy)(), const char* step, int32_t error) {
        std::remove((m_resRootPath + file).c_str());
        if ((this->*copy)() == 0) return true;
        logUtil("--ERROR-1- %s error", step);
        setUpdateResult(UPDATE_RESULT_FAILED);
        if (error != 0) setUpdateError(error);
        return false;
    };
    if (!copied("appVersion.xml", &CupdateProcess::copyAppVersionToResource, "copyAppVersionToResource", appCopyError))
        return -100;
    if (!copied("ResourceVersion.xml", &CupdateProcess::copyLocalVersionToResource, "copyLocalVersionToResource",
                localCopyError))
        return -7;
    if (getLocalResVersion(m_resRootPath + "localVersion.xml") != 0) {
        logUtil("--ERROR-1- getLocalResVersion:%s", "localVersion.xml");
        setUpdateResult(UPDATE_RESULT_FAILED);
        return -6;
    }
    logUtil("RIGHT-1- getLocalResVersion:%s", "localVersion.xml");
    genPath(m_resRootPath + m_localResPath + "/");

    if (getHasCopyRes() == "no") {
        if (!waitForPlatformCopy()) {
            logUtil("--ERROR-1- copy of the packaged resources ended without 100");
            setUpdateResult(UPDATE_RESULT_FAILED);
            return -10;
        }
        updateLocalVersion2();
        std::remove((m_resRootPath + m_localResPath + "/" + "base_res").c_str());
        setUpdateProgress(UPDATE_PROGRESS_INSTALLED);
    }
    return 0;
}

int CupdateProcess::fetchServerVersionFile(bool markErrors)
{
    setUpdateProgress(UPDATE_PROGRESS_CHECK_VERSION);
    const std::string versionName = safeNameFromUrl(m_versionUrl);
    if (versionName.empty()) {
        logUtil("--ERROR-1- download->%s faild and ret = %d", m_versionUrl.c_str(), -1);
        setUpdateResult(UPDATE_RESULT_FAILED);
        if (markErrors) setUpdateError(UPDATE_ERROR_CHECK);
        return -1;
    }
    const std::string versionFile = m_resRootPath + versionName;
    const double have = getFileSize(versionFile);
    if (have > kVersionFileCap) std::remove(versionFile.c_str());
    // A complete earlier copy counts as fetched; otherwise the cap bounds the transfer.
    setUpdateFileSize(have > 0 && have <= kVersionFileCap ? static_cast<int32_t>(have) : kVersionFileCap);
    int code = downloadbycurl(m_versionUrl);
    if (code != 0) {
        logUtil("--ERROR-1- download->%s faild and ret = %d", m_versionUrl.c_str(), code);
        setUpdateResult(UPDATE_RESULT_FAILED);
        return -1;
    }
    setUpdateProgress(UPDATE_PROGRESS_VERSION_READY);
    logUtil("RIGHT-1- download->%s success", m_versionUrl.c_str());

    code = paraVersionXml(m_resRootPath + "ResourceVersion.xml");
    if (code != 0) {
        logUtil("--ERROR-1- paraVersionXml %s and ret = %d", "ResourceVersion.xml", code);
        if (markErrors) setUpdateError(UPDATE_ERROR_CHECK);
        setUpdateResult(UPDATE_RESULT_FAILED);
        return -2;
    }
    logUtil("RIGHT-1- paraVersionXml->%s success", "ResourceVersion.xml");
    std::remove((m_resRootPath + "ResourceVersion.xml").c_str());
    if (!m_appFileName.empty()) {
        std::printf("---- remove apk = %s\n", m_appFileName.c_str());
        std::remove((m_resRootPath + m_appFileName).c_str());
    }
    return 0;
}

int CupdateProcess::updateProgress()
{
    int early = beginRun(UPDATE_ERROR_PACKAGED_COPY, UPDATE_ERROR_PACKAGED_COPY);
    if (early != 0) return early;
    if (m_localBaseResVersion == "no") update_next_base_res();

    if (getLocalAppVersion(m_resRootPath + "appVersion.xml") != 0) {
        logUtil("--ERROR-1- getLocalAppVersion:%s", "appVersion.xml");
        setUpdateResult(UPDATE_RESULT_FAILED);
        return -8;
    }
    std::remove((m_resRootPath + "appVersion.xml").c_str());
    early = fetchServerVersionFile(true);
    if (early != 0) return early;
    int code = 0;

    const bool newApp = isUpdateApp() == 1;
    // Versions order by number: 1.10 is newer than 1.9.
    if (!newApp && m_appLocalVersion != m_netAppVersion && !m_netAppVersion.empty() &&
        compareVersion(m_netAppVersion, m_appLocalVersion) == 1) {
        logUtil("ERROR-1-need AppVer->%s to %s", m_appLocalVersion.c_str(), m_netAppVersion.c_str());
        setUpdateResult(UPDATE_RESULT_APP_TOO_OLD);
        return -1001;
    }
    if (newApp) {
        if (getHasCopyRes() == "no" && copyResToDoc() != 0) {
            logUtil("--ERROR-1- copyResToDoc:%s", "appVersion.xml");
            setUpdateResult(UPDATE_RESULT_FAILED);
            return -9;
        }
        setUpdateProgress(UPDATE_PROGRESS_DOWNLOADING);
        setUpdateFileSize(m_lastAppSize);
        const std::string appUrl = get_last_app_version_url();
        code = download(appUrl);
        const std::string appPath = m_resRootPath + m_appFileName;
        if (code != 0) {
            logUtil("--ERROR-1- download->%s faild and ret = %d", appUrl.c_str(), code);
            // A failed transfer that still left the full size would pass for complete next time.
            if (getFileSize(appPath) >= static_cast<double>(m_lastAppSize) && getFileSize(appPath) > 0) {
                std::remove(appPath.c_str());
                setUpdateError(UPDATE_ERROR_CHECK);
            }
            setUpdateResult(UPDATE_RESULT_FAILED);
            return -100;
        }
        // Code from outside is installed only at the size the version file gives.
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
    if (!isUpdate()) {
        setUpdateResult(UPDATE_RESULT_UP_TO_DATE);
        logUtil("RIGHT-1- can't need update!!!!");
        return 0;
    }
    logUtil("RIGHT-1- need update!!!!");
    if (getHasCopyRes() == "no" && copyResToDoc() != 0) {
        logUtil("--ERROR-1- copyResToDoc:%s", "appVersion.xml");
        setUpdateResult(UPDATE_RESULT_FAILED);
        setUpdateError(UPDATE_ERROR_PACKAGED_COPY);
        return -9;
    }
    std::printf("--- isUserWantUpdate  sleep begin %s\n", flatformName.c_str());
    setUpdateProgress(UPDATE_PROGRESS_DOWNLOADING);
    if (!waitForUserConsent()) {
        setUpdateResult(UPDATE_RESULT_FAILED);
        return -11;
    }
    std::printf("--- isUserWantUpdate  sleep  end\n");

    int failed = 0;
    if (m_baseFirst.load()) {
        _tagUpdateInfo* base = findUpdateInfoFromBase(m_localBaseResVersion);
        if (base == nullptr) {
            setUpdateResult(UPDATE_RESULT_FAILED);
            return -1;
        }
        runInstall(base, 1, false, &failed);
        if (failed) return -1;
        m_baseFirst.store(false);
    }
    if (m_appuptoVerList == nullptr || m_appuptoVerList->closed != 0) {
        logUtil("RIGHT-1- not have m_appuptoVerList");
        // A chain that leads back to a version it already passed would be fetched for ever.
        std::set<std::string> reached = {m_localPatchResVersion};
        for (_tagUpdateInfo* patch = findUpdateInfo(m_localPatchResVersion); patch != nullptr;
             patch = findUpdateInfo(m_localPatchResVersion)) {
            runInstall(patch, 2, true, &failed);
            if (failed) return -1;
            if (!reached.insert(m_localPatchResVersion).second) break;
        }
    } else {
        std::vector<std::string> versions = m_appuptoVerList->fromList;
        std::stable_sort(versions.begin(), versions.end(), [](const std::string& a, const std::string& b) {
            return compareVersion(b, a) == 1;
        });
        logUtil("RIGHT-1- m_appuptoVerList length = %d", static_cast<int>(versions.size()));
        for (const std::string& v : versions) {
            _tagUpdateInfo* patch = findUpdateInfo(v, m_localPatchResVersion);
            if (patch == nullptr) {
                logUtil("--Error--1 m_appuptoVerList app res  from %s, currentVersion%s  not toUpdate!", v.c_str(),
                        m_localPatchResVersion.c_str());
                continue;
            }
            runInstall(patch, 2, true, &failed);
            if (failed) return -1;
        }
    }
    setUpdateResult(UPDATE_RESULT_UPDATED);
    return 0;
}
