// Byte ranges over HTTP on several threads: the repair pool and the multi-part download.
#include "VerUpdate/CupdateProcess.h"

#include <curl/curl.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "VerUpdate/CUpdateHttp.h"
#include "VerUpdate/updateGlobal.h"

namespace {

const int kPoolThreads = 5;
const int32_t kSplitSize = 5242880;  // files from this size on come in five parts
const int kParts = 5;
const size_t kMetaNumber = 32;
const size_t kMetaText = 256;
// These widths are the layout of the meta file on disk: start, end, folder, file name and address.
// A changed width makes existing meta files unreadable.
const size_t kMetaRecord = 2 * kMetaNumber + 3 * kMetaText;  // 832

int64_t FileLength(const std::string& path)
{
    struct stat info;
    if (::stat(path.c_str(), &info) != 0) return 0;
    return static_cast<int64_t>(info.st_size);
}

bool Exists(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
}

void PutField(std::string& record, const std::string& text, size_t width)
{
    std::string field = text;
    // Pads with zero bytes, or cuts, to the exact width, since records are read back by fixed
    // offsets. downloadbycurlmutil refuses texts that would be cut before it gets here.
    field.resize(width, '\0');
    record += field;
}

// The text up to its first zero byte, or the whole field.
std::string TextField(const char* field, size_t width)
{
    // A text of exactly 256 bytes fills its field without a zero byte, so the search is limited to
    // the width.
    const void* zero = std::memchr(field, 0, width);
    return std::string(field, zero ? static_cast<const char*>(zero) - field : width);
}

int32_t NumberField(const char* field)
{
    // The copy adds the end mark that a completely filled field lacks.
    char text[kMetaNumber + 1];
    std::memcpy(text, field, kMetaNumber);
    text[kMetaNumber] = '\0';
    return static_cast<int32_t>(std::strtol(text, nullptr, 10));
}

}  // namespace

// Fetches the bytes from first to job->end, both included, and appends them to the job's file. The
// caller chooses first so that it fits what the file already holds. Anything but 0 is a failure.
int CupdateProcess::rangeTransfer(tag_THREADNODEINFO* job, int32_t first, bool withProgress)
{
    if (job == nullptr) return 1;
    if (first > job->end) return 0;  // nothing to request; the file is left alone
    const std::string local = job->folder + job->fileName;
    std::FILE* file = std::fopen(local.c_str(), "ab+");
    if (file == nullptr) return CURLE_WRITE_ERROR;
    CUpdateHttp::FileTransfer transfer;
    transfer.url = job->url;
    transfer.target = file;
    // HTTP ranges include both ends: "0-99" asks for 100 bytes. The limit below therefore adds 1.
    transfer.range = std::to_string(first) + "-" + std::to_string(job->end);
    if (withProgress) {
        transfer.progress = &CupdateProcess::muti_downloadProgress_call;
    } else {
        // A repair file starts empty and is exactly its range: more bytes are not this file
        // (a server ignoring the range sends the whole base file). A part is not bounded: it
        // resumes by appending, and an overlong part stays refused by the part check.
        transfer.limit = static_cast<int64_t>(job->end) - first + 1;
    }
    transfer.stop = &m_stop;
    const int code = CUpdateHttp::TransferToFile(transfer);
    // The close writes out buffered bytes, so callers can measure the file as soon as this
    // returns.
    std::fclose(file);
    return code;
}

// ---- the repair pool ----

int CupdateProcess::downloadbycurlThread(tag_THREADNODEINFO* job)
{
    // A repair starts at the first byte of its range, because its temporary file was removed
    // beforehand and nothing is resumed.
    if (rangeTransfer(job, job->start, false) != 0) {
        setUpdateError(UPDATE_ERROR_DOWNLOAD);
        return 1;
    }
    return 0;
}

int CupdateProcess::downloadfileFromABigFile(void*)
{
    // Several workers run this loop side by side on one list. The lock covers only the taking of
    // an entry, so the transfers overlap. A stop request is noticed between files and leaves the
    // remaining entries in the list.
    for (;;) {
        _tagFileInfo2* entry = nullptr;
        {
            std::lock_guard<std::mutex> hold(mutex_download_file);
            if (m_need_download_file_list->empty() || stopRequested()) return 0;
            entry = m_need_download_file_list->back();
            m_need_download_file_list->pop_back();
        }
        tag_THREADNODEINFO job;
        // Skips the 128-byte head and the three texts to reach the content inside the base
        // package. A record at 1000 with texts of 4, 5 and 32 bytes has its content at 1000 + 41 +
        // 128 = 1169.
        job.start = static_cast<int32_t>(static_cast<int64_t>(entry->startOffset) + entry->mapPath.size() +
                                         entry->name.size() + entry->md5.size() + 128);
        // endOffset is the first byte after the record, while the range includes its end. With
        // 1179 in the example above, the range is 1169 to 1178, ten bytes.
        job.end = entry->endOffset - 1;
        job.url = entry->baseUrl;
        // Fetched under a passing name: only a whole file with the map's digest takes the real one.
        job.fileName = "." + entry->name + ".repairing";
        job.folder = entry->folder;
        const std::string target = entry->folder + entry->name;
        const std::string temporary = job.folder + job.fileName;
        // The old file goes before the fetch, so after a failed repair there is no file at this
        // place instead of a bad one.
        std::remove(target.c_str());
        std::remove(temporary.c_str());

        bool failed = false;
        if (job.start <= job.end) {
            if (downloadbycurlThread(&job) != 0) {
                logUtil("ERROR-3, download %s faild", entry->baseUrl.c_str());
                failed = true;
            } else if (FileLength(temporary) != static_cast<int64_t>(job.end) - job.start + 1 ||
                       !checkResource(temporary, entry->md5) || std::rename(temporary.c_str(), target.c_str()) != 0) {
                logUtil("ERROR-3, download %s faild: %s is not the file of the map", entry->baseUrl.c_str(), target.c_str());
                setUpdateError(UPDATE_ERROR_CHECK);
                failed = true;
            }
        }
        // After a successful rename this finds nothing; after a failure it clears away the
        // rejected bytes.
        std::remove(temporary.c_str());
        // Workers only ever lower the flag, so one failed file marks the whole run whatever the
        // others achieve.
        if (failed) is_need_download_file_list_ok.store(false);
        {
            std::lock_guard<std::mutex> hold(mutex_download_file);
            // Counts files and not bytes, the failed ones included, so it tells how far the run is
            // and not how well it went.
            ++has_download_files_sum;
            setDownloadedUpdateFileSize(has_download_files_sum);
        }
        // Taking the entry off the list made this worker its only owner.
        delete entry;
    }
}

int CupdateProcess::downloadfiles()
{
    // Each pool run counts and judges only its own files, so a retried repair is not failed by the last one.
    is_need_download_file_list_ok.store(true);
    {
        std::lock_guard<std::mutex> hold(mutex_download_file);
        has_download_files_sum = 0;
        setDownloadedUpdateFileSize(0);
    }
    // Done before the first thread starts, because global setup in libcurl is not thread-safe in
    // every build.
    curl_global_init(CURL_GLOBAL_ALL);
    std::vector<std::thread> pool;
    for (int i = 0; i < kPoolThreads; ++i) {
        pool.emplace_back([this]() { downloadfileFromABigFile(nullptr); });
        // An interrupted pause means no further workers are started. Those already running are
        // still joined below.
        if (!pauseFor(getStartPauseMs())) break;
    }
    // All workers must be finished before the list is judged and libcurl is shut down.
    for (std::thread& t : pool) t.join();
    // Files a stop left in the list were not fetched.
    {
        std::lock_guard<std::mutex> hold(mutex_download_file);
        if (!m_need_download_file_list->empty()) is_need_download_file_list_ok.store(false);
    }
    curl_global_cleanup();
    // The answer is 0 in either case; callers read is_need_download_file_list_ok for the outcome.
    return 0;
}

// ---- the multi-part download ----

int CupdateProcess::muti_downloadProgress_call(void*, double, double, double, double)
{
    std::string base;
    {
        std::lock_guard<std::mutex> hold(mutex);
        base = m_current_download_path;
    }
    int64_t sum = 0;
    for (int i = 0; i < kParts; ++i) {
        // Part files are named by the target path plus the digits 0 to 4. Their lengths on disk
        // are summed, so parts from an earlier run count from the start. A split into fewer parts
        // simply leaves the other names absent.
        const std::string part = base + std::to_string(i);
        if (!Exists(part)) continue;
        sum += FileLength(part);
        logUtil("---- download %d", static_cast<int>(sum));
    }
    setDownloadedUpdateFileSize(static_cast<int32_t>(sum));
    return 0;
}

void CupdateProcess::downloadbycurlPartThread(tag_THREADNODEINFO* part)
{
    if (part == nullptr) return;
    const std::string local = part->folder + part->fileName;
    // Resumes behind the bytes already on disk: a part starting at 2000001 with 500 bytes present
    // goes on at 2000501.
    const int64_t first = static_cast<int64_t>(part->start) + (Exists(local) ? FileLength(local) : 0);
    const int32_t expected = getAllDownload();
    // The last part's end is the total size, one past the last byte, so a complete one would still
    // ask for a byte that does not exist. A complete inner part lies beyond its end, and
    // rangeTransfer returns without a request.
    if (first == expected && first != 0) return;  // the last part is already complete
    if (first > 0x7fffffff) return;
    rangeTransfer(part, static_cast<int32_t>(first), true);
}

bool CupdateProcess::isDownloadSuccessBythread(int32_t totalSize)
{
    for (tag_THREADNODEINFO* part : m_threadNodeList) {
        const int32_t size = static_cast<int32_t>(getFileSize(part->folder + part->fileName));
        // The last part is known by its end being the total size, which is one past its last byte,
        // so its length is end minus start. The other parts include their end and hold one byte
        // more.
        if (part->end == totalSize) {
            if (size != part->end - part->start) {
                logUtil("---- isDownloadSuccessBythread error 1   %s, %d == %d - %d", part->fileName.c_str(), size,
                        part->end, part->start);
                return false;
            }
        } else if (size != part->end - part->start + 1) {
            logUtil("---- isDownloadSuccessBythread error  2  %s, %d == %d - %d + 1", part->fileName.c_str(), size,
                    part->end, part->start);
            return false;
        }
    }
    return true;
}

int CupdateProcess::combineFile(const std::string& target, int32_t totalSize)
{
    std::remove(target.c_str());
    std::FILE* out = std::fopen(target.c_str(), "wb");
    if (out == nullptr) {
        logUtil("--ERROR-2-  can't fout ->%s", target.c_str());
        return -3;
    }
    // The list is in byte order, and the parts must be joined in just that order.
    for (tag_THREADNODEINFO* part : m_threadNodeList) {
        logUtil("---- begin= %d   end=%d", part->start, part->end);
        std::FILE* in = std::fopen((part->folder + part->fileName).c_str(), "rb");
        // A part that cannot be opened is passed over here; the size check below then fails.
        if (in == nullptr) continue;
        char block[1024];
        size_t got;
        while ((got = std::fread(block, 1, sizeof block, in)) > 0) std::fwrite(block, 1, got, out);
        std::fclose(in);
    }
    std::fclose(out);
    const int32_t size = static_cast<int32_t>(getFileSize(target));
    if (size != totalSize) {
        logUtil("---- combineFile error  filesize=%d  and downladsize= %d", totalSize, size);
        return -1;
    }
    // The parts are removed only once the joined file has its full size.
    for (tag_THREADNODEINFO* part : m_threadNodeList) std::remove((part->folder + part->fileName).c_str());
    return 0;
}

// Splits the file into ranges, remembers the split in a ".mt" file, fetches the parts on threads
// and joins them. The parts and the joined file lie in m_resRootPath, while the progress and the
// check for a finished file use folder, so both must name the same place.
int CupdateProcess::downloadbycurlmutil(const std::string& url, int32_t totalSize, const std::string& folder)
{
    const std::string name = safeNameFromUrl(url);
    if (name.empty() || totalSize < 0) {
        logUtil("--ERROR-2- no safe file name in %s", url.c_str());
        return -1;
    }
    const std::string metaPath = m_resRootPath + name + ".mt";
    {
        std::lock_guard<std::mutex> hold(mutex);
        m_current_download_path = folder + name;
    }
    setDownloadedUpdateFileSize(0);
    if (static_cast<int32_t>(getFileSize(folder + name)) == totalSize) return 0;

    // The nodes of the last call are kept until this point, so no thread of that call may still be
    // running.
    for (tag_THREADNODEINFO* node : m_threadNodeList) delete node;
    m_threadNodeList.clear();
    auto dropParts = [this]() {
        for (tag_THREADNODEINFO* node : m_threadNodeList) delete node;
        m_threadNodeList.clear();
    };

    // An existing meta file means a run to be resumed. Its split is used as it stands, because the
    // part files on disk were cut by it.
    if (Exists(metaPath)) {
        std::FILE* meta = std::fopen(metaPath.c_str(), "rb");
        if (meta == nullptr) {
            logUtil("--ERROR-2-  can't open ->%s", metaPath.c_str());
            return -1;
        }
        std::vector<char> record(kMetaRecord);
        while (std::fread(record.data(), 1, kMetaRecord, meta) == kMetaRecord) {
            auto* part = new tag_THREADNODEINFO();
            part->start = NumberField(record.data());
            part->end = NumberField(record.data() + kMetaNumber);
            part->folder = TextField(record.data() + 2 * kMetaNumber, kMetaText);
            part->fileName = TextField(record.data() + 2 * kMetaNumber + kMetaText, kMetaText);
            part->url = TextField(record.data() + 2 * kMetaNumber + 2 * kMetaText, kMetaText);
            // Listed before it is checked, so that dropParts also frees a refused record.
            m_threadNodeList.push_back(part);
            // A record naming a file outside the resource folder, or a range outside the
            // file, is not ours: the whole meta file is refused.
            if (!isSafeFileName(part->fileName) || !isUnderResRoot(part->folder + part->fileName) || part->start < 0 ||
                part->end > totalSize || part->start > part->end) {
                logUtil("--ERROR-2- %s is bad, part %s", metaPath.c_str(), part->fileName.c_str());
                std::fclose(meta);
                dropParts();
                return -1;
            }
        }
        std::fclose(meta);
    } else {
        // The texts of a record hold 256 bytes: a longer one is refused, never cut.
        if (m_resRootPath.size() > kMetaText || url.size() > kMetaText || name.size() + 1 > kMetaText) {
            logUtil("--ERROR-2- %s: text over %d bytes", metaPath.c_str(), static_cast<int>(kMetaText));
            return -1;
        }
        if (totalSize < kSplitSize) {
            auto* part = new tag_THREADNODEINFO();
            part->start = 0;
            part->end = totalSize;
            part->folder = m_resRootPath;
            part->fileName = name + "0";
            part->url = url;
            m_threadNodeList.push_back(part);
        } else {
            for (int i = 0; i < kParts; ++i) {
                auto* part = new tag_THREADNODEINFO();
                part->start = i == 0 ? 0 : m_threadNodeList.back()->end + 1;
                // For 10000000 bytes the step is 2000000: the first part is 0 to 2000000, the next
                // 2000001 to 4000001, and the fifth starts at 8000004. Its end would be 10000004
                // and is cut to 10000000. The sum is formed in 64 bits so that it cannot overflow
                // before the cut.
                const int64_t end = static_cast<int64_t>(part->start) + totalSize / kParts;
                part->end = static_cast<int32_t>(end > totalSize ? totalSize : end);
                part->folder = m_resRootPath;
                part->fileName = name + std::to_string(i);
                part->url = url;
                m_threadNodeList.push_back(part);
            }
        }
        // Written and closed before the first thread starts, so an interrupted run always finds
        // the split that its parts belong to.
        std::FILE* meta = std::fopen(metaPath.c_str(), "wb");
        if (meta == nullptr) {
            logUtil("--ERROR-2-  can't open ->%s", metaPath.c_str());
            dropParts();
            return -1;
        }
        for (tag_THREADNODEINFO* part : m_threadNodeList) {
            std::string record;
            PutField(record, std::to_string(part->start), kMetaNumber);
            PutField(record, std::to_string(part->end), kMetaNumber);
            PutField(record, part->folder, kMetaText);
            PutField(record, part->fileName, kMetaText);
            PutField(record, part->url, kMetaText);
            std::fwrite(record.data(), 1, record.size(), meta);
        }
        std::fflush(meta);
        std::fclose(meta);
    }

    curl_global_init(CURL_GLOBAL_ALL);
    std::vector<std::thread> threads;
    for (tag_THREADNODEINFO* part : m_threadNodeList) {
        if (part->start == part->end) continue;
        threads.emplace_back([this, part]() { downloadbycurlPartThread(part); });
        if (!pauseFor(getStartPauseMs())) break;
    }
    for (std::thread& t : threads) t.join();

    // A failed check leaves the parts and the meta file on disk, and the next call resumes from
    // them.
    if (!isDownloadSuccessBythread(totalSize)) {
        curl_global_cleanup();
        return -1;
    }
    if (combineFile(m_resRootPath + name, totalSize) == 0) {
        std::remove(metaPath.c_str());
        curl_global_cleanup();
        return 0;
    }
    // The lengths were right but the joined file was not, so resuming would lead nowhere.
    // Everything is dropped, and the next call starts afresh.
    for (tag_THREADNODEINFO* part : m_threadNodeList) std::remove((part->folder + part->fileName).c_str());
    dropParts();
    std::remove(metaPath.c_str());
    std::remove((m_resRootPath + name).c_str());
    curl_global_cleanup();
    return -1;
}
