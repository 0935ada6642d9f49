#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// Progress step of a run, read by the update screen every frame.
enum tag_UPDATE_PROGRESS {
    UPDATE_PROGRESS_CHECK_VERSION = 1,   // fetching the server's version file
    UPDATE_PROGRESS_VERSION_READY = 2,   // version file fetched
    UPDATE_PROGRESS_DOWNLOADING = 3,     // fetching a package
    UPDATE_PROGRESS_DOWNLOADED = 4,      // package fetched
    UPDATE_PROGRESS_INSTALLING = 5,      // unpacking, or the platform side's copy
    UPDATE_PROGRESS_INSTALLED = 6,
    UPDATE_PROGRESS_FIRST_COPY = 7,      // first copy of the resource folder
    UPDATE_PROGRESS_FIRST_COPY_DONE = 8,
    UPDATE_PROGRESS_REPAIR_SCAN = 9,     // repair: scanning the resource files
};

// Outcome of a run.
enum tag_UPDATE_RESULT {
    UPDATE_RESULT_RUNNING = 1,
    UPDATE_RESULT_UP_TO_DATE = 2,
    UPDATE_RESULT_APP_READY = 3,   // a new application package waits to be installed
    UPDATE_RESULT_APP_TOO_OLD = 4,
    UPDATE_RESULT_FAILED = 5,
    UPDATE_RESULT_UPDATED = 6,
};

// Last error kind, kept across runs.
enum tag_UPDATE_ERROR {
    UPDATE_ERROR_DOWNLOAD = 1,
    UPDATE_ERROR_STORAGE = 2,
    UPDATE_ERROR_NO_STORAGE = 3,
    UPDATE_ERROR_PACKAGED_COPY = 4,
    UPDATE_ERROR_CHECK = 5,
};

// One offer of a patch or base package from the server's version file.
struct _tagUpdateInfo {
    std::string appVersion;   // "no": for every application version
    std::string fromVersion;
    std::string toVersion;
    std::string fileName;     // local name: the address after its last "/"
    std::string url;
    std::string mapFile;      // file map of a base package (repair only)
    std::string md5;
    int32_t fileSize = 0;
};

// The application patch list "AppPatch_<version>".
struct _tagAppUpToVer {
    std::string appVersion;
    int32_t closed = 1;
    std::vector<std::string> fromList;
};

// One file written by unpacking.
struct _tagFileInfo {
    std::string name;
    std::string path;   // folder, ending in "/"
    std::string md5;
    int32_t size = 0;
};

// One byte-range job of the ranged download.
struct tag_THREADNODEINFO {
    int32_t start = 0;
    int32_t end = 0;      // inclusive
    std::string url;
    std::string fileName;
    std::string folder;   // ends in "/"
};

// One damaged file the repair re-fetches from the base resource file.
struct _tagFileInfo2 {
    int32_t startOffset = 0;   // where the file's record head begins
    int32_t endOffset = 0;     // just past the record's data
    std::string folder;
    std::string md5;
    std::string name;
    std::string baseUrl;
    std::string mapPath;
};

// Splits text at any of the separator characters, dropping empty pieces.
std::vector<std::string> StringSplit(const std::string& text, const std::string& separators);
// Content length the server announces for the address, -1 when the request fails.
int64_t getDownloadFileLength(const char* url);

// The resource updater: one object for the whole process (CMainLogic::m_pupdateProcess).
// A run executes on a worker thread; the screen reads the progress state through
// the locked accessors. Operations return 0 on success, small negative codes on failure.
class CupdateProcess {
public:
    CupdateProcess(const std::string& a = std::string(), const std::string& b = std::string(),
                   const std::string& c = std::string());
    virtual ~CupdateProcess();
    CupdateProcess(const CupdateProcess&) = delete;
    CupdateProcess& operator=(const CupdateProcess&) = delete;

    // ---- the run and its state ----
    int updateProgress();
    void clearData();
    void update_next_base_res();

    void setUpdateProgress(int progress);
    int getUpdateProgress() const;
    void setUpdateResult(int result);
    int getUpdateResult() const;
    static void setUpdateError(int error);
    static int getUpdateError();
    void setFrom(const std::string& version);
    std::string getFrom() const;
    void setTo(const std::string& version);
    std::string getTo() const;
    static void setUpdateFileSize(int32_t size);
    static int32_t getAllDownload();
    static void setDownloadedUpdateFileSize(int32_t size);
    static int32_t gethaveDownload();
    static void setDownLoadPercentage(int32_t percentage);
    static int32_t getDownLoadPercentage();
    void setInsatllPercentage(int32_t percentage);
    int32_t getInstallPercentage();
    // Older name of the stored install percentage, without the unpacking rule.
    int32_t getInsatllPercentage() const;
    std::string getAppVersion() const;
    std::string getCurrentBaseResVersion() const;
    void setCurrentBaseResVersion(const std::string& version);

    // The platform side's copy failed: result 5, then the tag (1..4).
    void setFailTag(int32_t tag);
    int getFailTag() const { return m_failTag.load(); }
    // The installer's reports from Java threads: they reach the updater that lives at
    // that moment (nothing before the first), and an updater being deleted waits for
    // a report already on it.
    static void reportInstallPercentage(int32_t percentage);
    static void reportFailTag(int32_t tag);
    void setUserWantUpdate(bool want) { isUserWantUpdate.store(want); }
    bool getUserWantUpdate() const { return isUserWantUpdate.load(); }
    std::string getResRootPath() const { return m_resRootPath; }
    std::string getHasCopyRes() const;
    std::string getAppFileName() const { return m_appFileName; }
    std::string getPlatformName() const { return flatformName; }

    // ---- worker thread, stop flag and pauses ----
    // Starts body on the worker thread after joining an earlier, finished one.
    void startWorker(std::function<void()> body);
    // Asks every wait and transfer of the run to end; joinWorker then returns soon.
    void requestStop();
    bool stopRequested() const { return m_stop.load(); }
    void joinWorker();
    bool workerRunning() const;
    // Sleeps ms unless a stop comes first; false when stopped.
    bool pauseFor(int ms);
    // The pause between thread starts (1 s) and between polls of a wait.
    void setStartPauseMs(int ms) { m_startPauseMs.store(ms); }
    int getStartPauseMs() const { return m_startPauseMs.load(); }
    void setPollPauseMs(int ms) { m_pollPauseMs.store(ms); }
    int getPollPauseMs() const { return m_pollPauseMs.load(); }
    // The pause between two looks at the player's consent (1 s).
    void setConsentPauseMs(int ms) { m_consentPauseMs.store(ms); }
    int getConsentPauseMs() const { return m_consentPauseMs.load(); }
    // Stands in for every pause of the run (set before the worker starts): told the pause asked
    // for, it returns false to end the wait as a stop would.
    void setPauseHook(std::function<bool(int)> hook) { m_pauseHook = std::move(hook); }
    // Waits for the platform side's copy to report 100; false on stop or a failure result.
    bool waitForPlatformCopy();
    // The first steps both runs share: fresh version files, the local versions and the first copy.
    // 0 to go on, else the run's return value. The error codes on a failed copy differ by run
    // (0 sets none).
    int beginRun(int32_t appCopyError, int32_t localCopyError);
    // Fetches and reads the server's version file; 0 to go on, else the run's return value. Only
    // the update run marks its failures with error 5.
    int fetchServerVersionFile(bool markErrors);
    // Waits for the player's consent on the asking channel; false on stop.
    bool waitForUserConsent();
    // The distribution channel whose players are asked before a resource download.
    static void setConsentChannel(const std::string& name);
    static std::string getConsentChannel();
    static bool isConsentChannel(const std::string& platformName);

    // ---- version files and decision ----
    int getLocalResVersion(const std::string& path);
    int getLocalAppVersion(const std::string& path);
    int paraVersionXml(const std::string& path);
    void updateLocalVersion(const std::string& element, const std::string& value);
    void updateLocalVersion2();
    static int compareVersion(const std::string& a, const std::string& b);
    int isUpdateApp();
    bool isUpdate();
    _tagUpdateInfo* findUpdateInfo(const std::string& fromVersion);
    _tagUpdateInfo* findUpdateInfo(const std::string& fromVersion, const std::string& currentVersion);
    _tagUpdateInfo* findUpdateInfoFromBase(const std::string& fromVersion);
    _tagUpdateInfo* getUpdateInfoByAppVersion(_tagUpdateInfo* entry);
    _tagUpdateInfo* getBaseUpdateInfoByAppVersion(_tagUpdateInfo* entry);
    int CanReplaceToBaseUpdateList(_tagUpdateInfo* entry);
    static std::string findMaxVersion(const std::list<_tagUpdateInfo*>* list);
    bool isVersion325(const std::string& path);
    std::string get_last_app_version() const;
    std::string get_last_app_version_url() const;
    std::string get_net_protocol_version() const;
    std::string get_login_ip() const;
    void set_login_ip(const std::string& ip);
    int32_t get_login_port() const;
    void set_login_port(int32_t port);
    int32_t get_copy_file_percent() const;
    void set_copy_file_percent(int32_t percent);
    // Told every stored copy percentage (tests watch the steps of one copy).
    void setCopyPercentObserver(std::function<void(int32_t)> observer) { m_copyPercentObserver = std::move(observer); }
    std::string getDestRelativePath() const { return m_localResPath; }

    // ---- safe names and paths ----
    // One path part that may name a file: not empty, ".", ".."; no "/", "\" or NUL.
    static bool isSafeFileName(const std::string& name);
    // The file name cut from an address after its last "/", or "" when that part is
    // unsafe or names one of the updater's own files.
    static std::string safeNameFromUrl(const std::string& url);
    // A relative folder text whose parts are all safe (empty is the folder itself).
    static bool isSafeRelativeFolder(const std::string& folder);
    // True when path (links resolved as far as it exists) lies under m_resRootPath.
    bool isUnderResRoot(const std::string& path) const;

    // ---- packages: download, check, unpack ----
    int downloadbycurl(const std::string& url);
    int download(const std::string& url);
    static int downloadProgress_call(void* data, double dltotal, double dlnow, double ultotal, double ulnow);
    int updateVersion(_tagUpdateInfo* info, int kind);
    // MD5 text of the file, read in 1024-byte chunks; "" when it cannot be opened.
    static std::string FileDigest(const std::string& path);
    // True when the file is readable and its digest equals the expected text exactly.
    static bool checkResource(const std::string& path, const std::string& expectedDigest);
    static int isEqualMd5(const unsigned char* a, const unsigned char* b);
    int unbindRes(const std::string& packagePath);
    std::string splitPath(const std::string& path) const;
    std::string genRealPath(const std::string& path) const;
    std::string genTmpPath(const std::string& path) const;
    std::string genABSResPath(const std::string& path) const;
    static void genPath(const std::string& path);
    int overWriteFile(const std::string& name, const std::string& folder);
    int overWriteRes();
    // Free megabytes of the storage a download lands on (getPathFreeSpace unless set).
    void setFreeSpaceProbe(std::function<int32_t(const std::string&)> probe) { m_freeSpaceProbe = std::move(probe); }

    // ---- asset copy and file helpers ----
    int copyFile_apk_to_sdcard(const std::string& packagedName, const std::string& destination);
    int copyLocalVersionToResource();
    int copyAppVersionToResource();
    int copyResToDoc();
    int copyDir(const std::string& folder, int32_t ignored);
    static void fileNumAtPath(const std::string& folder, int32_t* counter);
    static double getFileSize(const std::string& path);
    static int32_t getPathFreeSpace(const std::string& path);
    int copyFile(const std::string& source, const std::string& destination);
    int copyAssest_apk_to_sdcard(const std::string& destination);
    int copyAssest_apk_to_sdcard_thread(const char* destination);
    std::string get_a_Assest_file_path();
    // Entries of a "filemap.bin" image; false (nothing taken) when an entry is over 511 bytes.
    static bool parseFileMapBin(const std::vector<unsigned char>& bytes, std::vector<std::string>& out);

    // ---- ranged download ----
    int downloadfiles();
    int downloadfileFromABigFile(void* ignored);
    int downloadbycurlThread(tag_THREADNODEINFO* job);        // repair variant
    void downloadbycurlPartThread(tag_THREADNODEINFO* part);  // one part of the multi-part download
    // The range transfer shared by both: requests first..job->end into folder + file name.
    int rangeTransfer(tag_THREADNODEINFO* job, int32_t first, bool withProgress);
    int downloadbycurlmutil(const std::string& url, int32_t totalSize, const std::string& folder);
    static int muti_downloadProgress_call(void* data, double dltotal, double dlnow, double ultotal, double ulnow);
    bool isDownloadSuccessBythread(int32_t totalSize);
    int combineFile(const std::string& target, int32_t totalSize);

    // ---- repair ----
    int repairProgress();
    int checkMap();
    int checkResourceByMaps(std::list<_tagUpdateInfo*>* list);
    int checkResourceByMap(const std::string& mapPath, const std::string& baseUrl);

    // ---- the updater lock and process-wide state ----
    static std::mutex mutex;
    static std::mutex mutex_download_file;
    static std::atomic<bool> is_need_download_file_list_ok;
    static int32_t has_download_files_sum;
    static std::list<_tagFileInfo2*>* m_need_download_file_list;

    // Members, in the order of the object.
    std::string m_patchFilePos;
    std::string m_patchFilePath;
    std::string m_localResPath;
    std::string m_versionUrl;
    std::string m_lastAppVersion;
    std::string m_lastAppUrl;
    std::atomic<bool> m_baseFirst{false};
    int32_t m_lastAppSize = 0;
    std::string m_appLocalVersion;
    std::string m_netAppVersion;
    std::list<_tagUpdateInfo*>* m_patchList = nullptr;
    std::list<_tagUpdateInfo*>* m_appPatchList = nullptr;
    std::list<_tagUpdateInfo*>* m_baseList = nullptr;
    std::list<_tagUpdateInfo*>* m_appBaseList = nullptr;
    std::list<_tagFileInfo*>* m_unbindFileList = nullptr;
    _tagAppUpToVer* m_appuptoVerList = nullptr;
    std::string m_localPatchResVersion;
    std::string m_localBaseResVersion;
    std::string m_assetRootPath;
    std::string m_resRootPath;
    std::string m_appFileName;
    std::string m_hasCopyRes = "no";
    std::string m_tmpRootPath;
    std::string m_loginIp;
    int32_t m_loginPort = -1;
    std::string m_netProtocolVersion;
    int32_t m_unbindTotalSize = 0;
    std::string m_fromVersion;
    std::string m_toVersion;
    int32_t m_updateProgress = 1;
    int32_t m_updateResult = 1;
    int32_t m_copyFilePercent = 0;
    std::list<tag_THREADNODEINFO*> m_threadNodeList;
    std::string flatformName;
    std::atomic<int32_t> m_failTag{0};
    std::atomic<bool> isUserWantUpdate{false};

    // Class-wide progress figures (guarded by mutex).
    static int32_t m_downLoadPercentage;
    static int32_t m_installPercentage;
    static int32_t m_downloadedUpdateFileSize;
    static int32_t m_updateFileSize;
    static int32_t m_unZipedSize;
    static std::atomic<int32_t> m_update_error;
    static std::string m_current_download_path;
    // Packaged paths of the parallel copy, consumed from the back (guarded by mutex).
    static std::list<std::string> m_assetPathList;

private:
    void runInstall(_tagUpdateInfo* offer, int mode, bool logSuccess, int* failed);

    static std::mutex s_reportLock;
    static CupdateProcess* s_reportTarget; // guarded by s_reportLock

    std::function<int32_t(const std::string&)> m_freeSpaceProbe;
    std::function<void(int32_t)> m_copyPercentObserver;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_startPauseMs{1000};
    std::atomic<int> m_pollPauseMs{20};
    std::atomic<int> m_consentPauseMs{1000};
    std::function<bool(int)> m_pauseHook;
    mutable std::mutex m_workerLock;
    std::thread m_worker;
    std::atomic<bool> m_workerBusy{false};
    std::mutex m_pauseLock;
    std::condition_variable m_pauseWake;
};
