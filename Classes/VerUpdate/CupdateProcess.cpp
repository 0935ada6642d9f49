#include "VerUpdate/CupdateProcess.h"

#include <cstdio>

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

CupdateProcess::CupdateProcess(const std::string&, const std::string&, const std::string&)
{
    updateGlobal* bridge = updateGlobal::getInstance();
    if (bridge->isScardExist_android()) {
        flatformName = bridge->getPlatName();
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
}

CupdateProcess::~CupdateProcess()
{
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

void CupdateProcess::setUpdateProgress(int progress)
{
    std::lock_guard<std::mutex> hold(mutex);
    m_updateProgress = progress;
}

int CupdateProcess::getUpdateProgress() const
{
    std::lock_guard<std::mutex> hold(mutex);
    return m_updateProgress;
}

void CupdateProcess::setUpdateResult(int result)
{
    std::lock_guard<std::mutex> hold(mutex);
    m_updateResult = result;
}

int CupdateProcess::getUpdateResult() const
{
    std::lock_guard<std::mutex> hold(mutex);
    return m_updateResult;
}

void CupdateProcess::setUpdateError(int error) { m_update_error.store(error); }
int CupdateProcess::getUpdateError() { return m_update_error.load(); }

void CupdateProcess::setFrom(const std::string& version)
{
    std::lock_guard<std::mutex> hold(mutex);
    m_fromVersion = version;
}

std::string CupdateProcess::getFrom() const
{
    std::lock_guard<std::mutex> hold(mutex);
    return m_fromVersion;
}

void CupdateProcess::setTo(const std::string& version)
{
    std::lock_guard<std::mutex> hold(mutex);
    m_toVersion = version;
}

std::string CupdateProcess::getTo() const
{
    std::lock_guard<std::mutex> hold(mutex);
    return m_toVersion;
}

void CupdateProcess::setUpdateFileSize(int32_t size)
{
    std::lock_guard<std::mutex> hold(mutex);
    m_updateFileSize = size;
}

int32_t CupdateProcess::getAllDownload()
{
    std::lock_guard<std::mutex> hold(mutex);
    return m_updateFileSize;
}

void CupdateProcess::setDownloadedUpdateFileSize(int32_t size)
{
    std::lock_guard<std::mutex> hold(mutex);
    m_downloadedUpdateFileSize = size;
}

int32_t CupdateProcess::gethaveDownload()
{
    std::lock_guard<std::mutex> hold(mutex);
    return m_downloadedUpdateFileSize;
}

void CupdateProcess::setDownLoadPercentage(int32_t percentage)
{
    std::lock_guard<std::mutex> hold(mutex);
    m_downLoadPercentage = percentage;
}

int32_t CupdateProcess::getDownLoadPercentage()
{
    std::lock_guard<std::mutex> hold(mutex);
    if (m_updateFileSize != 0)
        m_downLoadPercentage = static_cast<int32_t>(static_cast<float>(m_downloadedUpdateFileSize) /
                                                    static_cast<float>(m_updateFileSize) * 100.0f);
    return m_downLoadPercentage;
}

void CupdateProcess::setInsatllPercentage(int32_t percentage)
{
    std::lock_guard<std::mutex> hold(mutex);
    m_installPercentage = percentage;
}

int32_t CupdateProcess::getInstallPercentage()
{
    std::lock_guard<std::mutex> hold(mutex);
    if (m_unbindTotalSize != 0)
        m_installPercentage = static_cast<int32_t>(static_cast<float>(m_unZipedSize) /
                                                   static_cast<float>(m_unbindTotalSize) * 100.0f);
    return m_installPercentage;
}

int32_t CupdateProcess::getInsatllPercentage() const
{
    std::lock_guard<std::mutex> hold(mutex);
    return m_installPercentage;
}

std::string CupdateProcess::getCurrentBaseResVersion() const { return m_localBaseResVersion; }
void CupdateProcess::setCurrentBaseResVersion(const std::string& version) { m_localBaseResVersion = version; }

void CupdateProcess::setFailTag(int32_t tag)
{
    setUpdateResult(UPDATE_RESULT_FAILED);
    m_failTag.store(tag);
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
    std::unique_lock<std::mutex> hold(m_pauseLock);
    if (ms > 0) m_pauseWake.wait_for(hold, std::chrono::milliseconds(ms), [this]() { return m_stop.load(); });
    return !m_stop.load();
}
