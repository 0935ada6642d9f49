// One package: resumable download, MD5 check and unpacking into the resource folder.
#include "VerUpdate/CupdateProcess.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Utility/MD5.h"
#include "VerUpdate/CUpdateHttp.h"
#include "VerUpdate/updateGlobal.h"

namespace {

// Folder, name and MD5 texts are shorter than this; a longer one is a broken package.
const int64_t kMaxPackageText = 8192;

// A missing file and an empty one both give 0. Callers can resume from the value directly but
// cannot use it to tell whether the file exists.
int64_t FileLength(const std::string& path)
{
    struct stat info;
    if (::stat(path.c_str(), &info) != 0) return 0;
    return static_cast<int64_t>(info.st_size);
}

// A 32-byte number field: decimal text at its start (blanks and a sign allowed),
// ended by the first other byte; no digits read as 0.
int64_t ReadNumber(const unsigned char* field)
{
    // A field may be filled with 32 digits and carry no end mark, so the 33rd byte stops strtoll
    // inside the copy. A number too big for 64 bits comes back as the largest or smallest value,
    // and the length checks in unbindRes turn such a text or content length down.
    char text[33];
    std::memcpy(text, field, 32);
    text[32] = '\0';
    return std::strtoll(text, nullptr, 10);
}

// One record of a package, read and checked before anything is written.
struct PackageEntry {
    // Stays '+' when the heads carry no operation byte: in such a package each record is a file to
    // write.
    char operation = '+';
    std::string folderText;
    std::string name;
    std::string md5;
    int64_t headSize = 0;
    int64_t textSize = 0;      // P + N + M
    int64_t contentSize = 0;   // S
    // Noted in the first pass of unbindRes so that the second can seek straight to the content. It
    // stays 0 for records that write nothing.
    long contentOffset = 0;
    std::string folder;        // genRealPath(folderText)
};

// The string is allocated in full before the read, so the caller must have bounded the length and
// ruled out negatives. False means the file ended early, and the text is then not usable.
bool ReadExactly(std::FILE* file, std::string& out, int64_t length)
{
    out.assign(static_cast<size_t>(length), '\0');
    return length == 0 || std::fread(&out[0], 1, static_cast<size_t>(length), file) == static_cast<size_t>(length);
}

}  // namespace

// A null address gives -1 without a request.
int64_t getDownloadFileLength(const char* url)
{
    if (url == nullptr) return -1;
    return CUpdateHttp::ContentLength(url);
}

// Hashes the file in 1024-byte pieces, so its size does not matter for memory. The empty string is
// the failure mark that checkResource tests for.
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
    // The error flag has to be read before this close, since the stream may not be used
    // afterwards.
    std::fclose(file);
    return failed ? std::string() : digest.toString();
}

bool CupdateProcess::checkResource(const std::string& path, const std::string& expectedDigest)
{
    // An unreadable file is never a good resource, whatever the list says.
    const std::string digest = FileDigest(path);
    // The texts are compared byte for byte, so the expected digest must use the same letter case
    // as MD5::toString.
    return !digest.empty() && digest == expectedDigest;
}

// Takes two raw 16-byte digests, not their text form. Unlike memcmp it answers 1 for equal and 0
// for different.
int CupdateProcess::isEqualMd5(const unsigned char* a, const unsigned char* b)
{
    for (int i = 0; i < 16; ++i)
        if (a[i] != b[i]) return 0;
    return 1;
}

// ---- download ----

int CupdateProcess::downloadProgress_call(void*, double, double, double, double)
{
    // The four numbers of the transfer are ignored. Progress is the length of the file on disk, so
    // bytes kept from an earlier, interrupted run count as well. The path is copied under the lock
    // and the lock released before the file system is asked.
    std::string path;
    {
        std::lock_guard<std::mutex> hold(mutex);
        path = m_current_download_path;
    }
    struct stat info;
    if (::stat(path.c_str(), &info) == 0) setDownloadedUpdateFileSize(static_cast<int32_t>(info.st_size));
    return 0;
}

// Answers 0 when the file is complete, -1 when the download is refused before any transfer, and 1
// when the transfer itself failed. After a 1 the bytes received so far stay on disk, and the next
// call goes on from there.
int CupdateProcess::downloadbycurl(const std::string& url)
{
    if (url.empty()) {
        logUtil("ERROR-2  url length is 0");
        return -1;
    }
    // The address names the file we write: it must be one plain name of our own.
    const std::string name = safeNameFromUrl(url);
    if (name.empty()) {
        logUtil("--ERROR-2- no safe file name in %s", url.c_str());
        return -1;
    }
    const std::string target = m_resRootPath + name;
    {
        std::lock_guard<std::mutex> hold(mutex);
        m_current_download_path = target;
    }
    const int32_t expected = getAllDownload();
    const int64_t have = FileLength(target);
    // The test against 0 keeps a missing file, whose length also reads as 0, from passing as
    // finished when the announced size is 0.
    if (have != 0 && have == expected) return 0;

    const std::string storage = updateGlobal::getInstance()->get_sdCardPath_android();
    const int32_t freeMb = m_freeSpaceProbe ? m_freeSpaceProbe(storage) : getPathFreeSpace(storage);
    // A fifth more than the announced size must be free: 104857600 bytes are 100 MiB, so 119 MiB
    // free is refused. The whole size counts even if part of the file is already here. Working in
    // double keeps the product from overflowing 32 bits.
    if (static_cast<double>(freeMb) < static_cast<double>(expected) * 1.2 / 1024.0 / 1024.0) {
        setUpdateError(UPDATE_ERROR_STORAGE);
        return -1;
    }

    // Append mode creates the file if needed and keeps what is there. That is why the length taken
    // above can serve as the offset of the transfer.
    std::FILE* file = std::fopen(target.c_str(), "ab");
    int code = 0;
    long status = 0;
    if (file == nullptr) {
        // An unopenable target takes the same failure path as a broken transfer, because the code
        // is not 0.
        code = 23;
    } else {
        CUpdateHttp::FileTransfer transfer;
        transfer.url = url;
        transfer.target = file;
        transfer.offset = have;
        // Bytes past the announced size are not this file: the transfer fails.
        transfer.limit = expected > 0 ? expected : -1;
        // In HTTP a 200 answer to a range request carries the file from its first byte. Appended
        // to the kept bytes it would give a file with a doubled beginning.
        transfer.restartOn200 = true;
        transfer.progress = &CupdateProcess::downloadProgress_call;
        transfer.stop = &m_stop;
        code = CUpdateHttp::TransferToFile(transfer, &status);
        std::fclose(file);
    }
    if (code == 22) logUtil("--ERROR-2- downloadbycurl code=:%d", static_cast<int>(status));
    // Measured once more after the close, when buffered bytes have reached the file and stat can
    // see them.
    downloadProgress_call(nullptr, 0, 0, 0, 0);
    if (code != 0) {
        setUpdateError(UPDATE_ERROR_DOWNLOAD);
        return 1;
    }
    return 0;
}

int CupdateProcess::download(const std::string& url) { return downloadbycurl(url); }

// ---- one package ----

int CupdateProcess::updateVersion(_tagUpdateInfo* info, int kind)
{
    if (info == nullptr) return -1;
    // downloadbycurl stores under the last part of the address, while the steps here open
    // info->fileName. The two names must agree, or the check finds no package.
    const std::string package = m_resRootPath + info->fileName;
    setUpdateProgress(UPDATE_PROGRESS_DOWNLOADING);
    if (download(info->url) != 0) {
        logUtil("--ERROR-1- download:%s", info->url.c_str());
        // A longer file can never become right by resuming; a shorter one can.
        if (FileLength(package) > info->fileSize) std::remove(package.c_str());
        setUpdateResult(UPDATE_RESULT_FAILED);
        return -1;
    }
    setUpdateProgress(UPDATE_PROGRESS_DOWNLOADED);
    logUtil("RIGHT-1- download:%s", info->url.c_str());

    if (!checkResource(package, info->md5)) {
        logUtil("--ERROR-1- checkResource:name:%s; mdr:%s", info->fileName.c_str(), info->md5.c_str());
        setUpdateError(UPDATE_ERROR_CHECK);
        setUpdateResult(UPDATE_RESULT_FAILED);
        // The file must go: at its full size downloadbycurl would take it as finished on the next
        // run, and the same bad bytes would fail again.
        std::remove(package.c_str());
        return -2;
    }
    logUtil("RIGHT-1- checkResource:name:%s; mdr:%s", info->fileName.c_str(), info->md5.c_str());
    setUpdateProgress(UPDATE_PROGRESS_INSTALLING);
    if (unbindRes(package) != 0) {
        logUtil("--ERROR-1- unbindRes:%s", package.c_str());
        setUpdateResult(UPDATE_RESULT_FAILED);
        if (getFileSize(m_resRootPath) == 0) setUpdateError(UPDATE_ERROR_STORAGE);
        // The package stays on disk here, unlike after a failed digest. Its bytes are good, so a
        // later run can unpack it without fetching it again.
        return -3;
    }
    setUpdateProgress(UPDATE_PROGRESS_INSTALLED);
    logUtil("RIGHT-1- unbindRes:%s", package.c_str());
    std::remove(package.c_str());

    if (kind == 1) {
        setCurrentBaseResVersion(info->toVersion);
        updateLocalVersion("local_base_res_version", info->toVersion);
    } else {
        // The member comes first because updateLocalVersion writes the member's text into the XML
        // and does not use its second argument.
        m_localPatchResVersion = info->toVersion;
        updateLocalVersion("local_patch_res_version", info->toVersion);
    }
    logUtil("RIGHT-1- updateLocalVersion");
    return 0;
}

// ---- unpacking ----

int CupdateProcess::unbindRes(const std::string& packagePath)
{
    // Works in two passes over the same open file. The first reads and checks all records without
    // touching the disk; the second removes and writes files in package order. The answers are 0
    // for done, -1 for a package that is empty or cannot be opened, -2 for a malformed record or
    // path, -3 for a file that cannot be created or renamed, and -5 for content that is short or
    // of the wrong length.
    if (packagePath.empty()) return -1;
    {
        std::lock_guard<std::mutex> hold(mutex);
        m_unZipedSize = 0;
    }
    std::FILE* file = std::fopen(packagePath.c_str(), "rb");
    if (file == nullptr) {
        logUtil("--ERROR-2- -file open:%s", packagePath.c_str());
        return -1;
    }
    std::fseek(file, 0, SEEK_END);
    const long total = std::ftell(file);
    std::rewind(file);
    {
        std::lock_guard<std::mutex> hold(mutex);
        // The total is a 32-bit progress figure, so a larger package is shown as 0x7fffffff. The
        // checks below go on using the full value.
        m_unbindTotalSize = total > 0x7fffffffL ? 0x7fffffff : static_cast<int32_t>(total < 0 ? 0 : total);
    }
    const int first = std::fgetc(file);
    if (first == EOF || total <= 0) {
        std::fclose(file);
        return -1;
    }
    std::rewind(file);
    // The first byte settles the format for the whole package. A plain package starts directly
    // with a number field, so that field must not begin with a sign.
    const bool withOperations = first == '+' || first == '-';
    // Four 32-byte number fields make 128 bytes, and the operation byte adds one. The folder,
    // name, MD5 text and content follow. With lengths 4, 5, 32 and 10, a plain record takes 128 +
    // 41 + 10 = 179 bytes.
    const int64_t headSize = withOperations ? 129 : 128;
    const char* badHead = withOperations ? "--ERROR-2- :%s is bad, can't read head 129 bytes"
                                         : "--ERROR-2- :%s is bad, can't read head 128 bytes";

    // First every head, length and path is read and checked; nothing is written
    // unless the whole package is sound.
    std::vector<PackageEntry> entries;
    int refused = 0;
    for (;;) {
        unsigned char head[129];
        const size_t got = std::fread(head, 1, static_cast<size_t>(headSize), file);
        // Nothing read at a record boundary is the normal end. A partial head is a broken package.
        if (got == 0) break;
        if (got != static_cast<size_t>(headSize)) {
            logUtil(badHead, packagePath.c_str());
            refused = -2;
            break;
        }
        PackageEntry entry;
        entry.headSize = headSize;
        const unsigned char* numbers = head;
        if (withOperations) {
            entry.operation = static_cast<char>(head[0]);
            numbers = head + 1;
        }
        const int64_t p = ReadNumber(numbers), n = ReadNumber(numbers + 32), m = ReadNumber(numbers + 64);
        entry.contentSize = ReadNumber(numbers + 96);
        // Must come before the reads, because ReadExactly allocates whatever length it is given.
        if (p < 0 || n < 0 || m < 0 || p >= kMaxPackageText || n >= kMaxPackageText || m >= kMaxPackageText) {
            logUtil("--ERROR-2- :%s is bad, text length %lld/%lld/%lld", packagePath.c_str(), static_cast<long long>(p),
                    static_cast<long long>(n), static_cast<long long>(m));
            refused = -2;
            break;
        }
        if (!ReadExactly(file, entry.folderText, p)) {
            logUtil("--ERROR-2- :%s is bad, can't read filePath", packagePath.c_str());
            refused = -2;
            break;
        }
        if (!ReadExactly(file, entry.name, n)) {
            logUtil("--ERROR-2- :%s is bad, can't read fileName", packagePath.c_str());
            refused = -2;
            break;
        }
        if (!ReadExactly(file, entry.md5, m)) {
            logUtil("--ERROR-2- :%s is bad, can't read md5", packagePath.c_str());
            refused = -2;
            break;
        }
        entry.textSize = p + n + m;
        // Content follows the texts only in records that write. For a '-' record the next head
        // comes right after the MD5 text, whatever its content size says. With any other operation
        // byte no path is checked either, and the second pass skips the record.
        const bool writes = !withOperations || entry.operation == '+';
        const bool deletes = withOperations && entry.operation == '-';
        if (writes) {
            entry.contentOffset = std::ftell(file);
            if (entry.contentSize < 0) {
                // No file can have that size: the check after writing would refuse it.
                logUtil("--ERROR-2- checkResource is faild.  name is %s, md5 is %s, file size is %d", entry.name.c_str(),
                        entry.md5.c_str(), static_cast<int>(entry.contentSize));
                setUpdateError(UPDATE_ERROR_CHECK);
                refused = -5;
                break;
            }
            const int64_t present = total - entry.contentOffset;
            // Compared before the seek, since seeking past the end of a file succeeds and would
            // hide the cut.
            if (entry.contentSize > present) {
                // Named as the copy would meet it: the first chunk that comes short.
                const int64_t whole = present / 8192 * 8192;
                const int64_t rest = entry.contentSize - whole;
                logUtil("--ERROR-2- can't read %d, and fin return is %d", static_cast<int>(rest < 8192 ? rest : 8192),
                        static_cast<int>(present - whole));
                refused = -5;
                break;
            }
            std::fseek(file, static_cast<long>(entry.contentSize), SEEK_CUR);
        }
        if (writes || deletes) {
            const std::string relative = splitPath(entry.folderText);
            // The parts are joined without a separator, so the root must end in a slash, and so
            // must a folder text that is not empty: "img" with "a.png" would become "imga.png".
            entry.folder = m_resRootPath + relative;
            // A zero byte would end the path early for the C file calls while the string checks
            // still saw the rest, so it is ruled out first. The name and folder are judged as
            // text, and isUnderResRoot then follows links that exist on disk.
            const bool sound = entry.folderText.find('\0') == std::string::npos && isSafeFileName(entry.name) &&
                               isSafeRelativeFolder(relative) && isUnderResRoot(entry.folder + entry.name);
            if (!sound) {
                logUtil("--ERROR-2- :%s is bad, unsafe path %s%s", packagePath.c_str(), entry.folderText.c_str(),
                        entry.name.c_str());
                refused = -2;
                break;
            }
        }
        entries.push_back(entry);
    }
    if (refused != 0) {
        std::fclose(file);
        return refused;
    }

    // What earlier records did stays in place if a later one fails. When two records name the same
    // file, the later one wins.
    for (const PackageEntry& entry : entries) {
        const std::string target = entry.folder + entry.name;
        if (withOperations && entry.operation == '-') {
            // The result is not looked at: a file that is already gone is as good as removed.
            std::remove(target.c_str());
            // The folder goes when no file is left in it; the resource root itself stays.
            if (splitPath(entry.folderText).find_first_not_of('/') != std::string::npos && isUnderResRoot(entry.folder)) {
                int32_t left = 0;
                fileNumAtPath(entry.folder, &left);
                // rmdir takes only an empty folder, so hidden files and empty subfolders, which
                // the count leaves out, still keep it in place.
                if (left == 0) ::rmdir(entry.folder.c_str());
            }
            std::lock_guard<std::mutex> hold(mutex);
            m_unZipedSize += static_cast<int32_t>(entry.textSize + entry.headSize);
            continue;
        }
        if (withOperations && entry.operation != '+') continue;

        // Opening a file for writing does not create its folders, so they have to exist first.
        genPath(entry.folder);
        // Written under a passing name, renamed when whole: a cut never stands as the file.
        const std::string temporary = entry.folder + "." + entry.name + ".unpacking";
        std::FILE* out = std::fopen(temporary.c_str(), "wb");
        if (out == nullptr) {
            logUtil("--ERROR-2- can't ofstream a file");
            std::fclose(file);
            return -3;
        }
        // The first pass left the stream at the end of the package, so each content has to be
        // sought out.
        std::fseek(file, entry.contentOffset, SEEK_SET);
        int64_t left = entry.contentSize;
        char chunk[8192];
        // An empty content skips the loop and still ends up as an empty file.
        while (left > 0) {
            const int want = static_cast<int>(left < 8192 ? left : 8192);
            const int got = static_cast<int>(std::fread(chunk, 1, static_cast<size_t>(want), file));
            if (got != want) {
                logUtil("--ERROR-2- can't read %d, and fin return is %d", want, got);
                std::fclose(out);
                std::remove(temporary.c_str());
                std::fclose(file);
                return -5;
            }
            // A short write is not noticed here. The flush and the length check after the loop
            // catch it.
            std::fwrite(chunk, 1, static_cast<size_t>(got), out);
            left -= got;
        }
        auto* info = new _tagFileInfo();
        info->name = entry.name;
        info->path = entry.folder;
        info->md5 = entry.md5;
        info->size = static_cast<int32_t>(entry.contentSize);
        // The list keeps the raw pointer, so the object must outlive this call.
        m_unbindFileList->push_back(info);
        {
            std::lock_guard<std::mutex> hold(mutex);
            m_unZipedSize += static_cast<int32_t>(entry.textSize + entry.contentSize + entry.headSize);
        }
        // Without the flush the last buffered bytes would be absent from the length that
        // FileLength reads.
        const bool flushed = std::fflush(out) == 0;
        std::fclose(out);
        if (!flushed || FileLength(temporary) != entry.contentSize) {
            logUtil("--ERROR-2- checkResource is faild.  name is %s, md5 is %s, file size is %d", entry.name.c_str(),
                    entry.md5.c_str(), static_cast<int>(entry.contentSize));
            setUpdateError(UPDATE_ERROR_CHECK);
            std::remove(temporary.c_str());
            std::fclose(file);
            return -5;
        }
        // Both names lie in the same folder, so this is a rename within one file system, which
        // replaces an existing file in one step.
        if (std::rename(temporary.c_str(), target.c_str()) != 0) {
            logUtil("--ERROR-2- can't ofstream a file");
            std::remove(temporary.c_str());
            std::fclose(file);
            return -3;
        }
    }
    std::fclose(file);
    return 0;
}

// ---- path rules ----

std::string CupdateProcess::splitPath(const std::string& path) const
{
    if (path.empty()) return std::string();
    std::string text = path;
    // Has to run before the search below, which looks only for forward slashes.
    for (char& c : text)
        if (c == '\\') c = '/';
    // Everything up to and including a "../" is dropped until none is left: "a/../b/../c/" becomes
    // "b/../c/" and then "c/". A closing ".." without a slash survives this and is refused by
    // isSafeRelativeFolder.
    for (size_t up = text.find("../"); up != std::string::npos; up = text.find("../")) text.erase(0, up + 3);
    // Servers write folders relative to their own tree; keep what follows our folder.
    if (!m_localResPath.empty()) {
        // With "res" as our folder, "srv/res/img/" becomes "res/img/": the folder's own name stays
        // in the result.
        const size_t own = text.find(m_localResPath + "/");
        if (own != std::string::npos) text.erase(0, own);
    }
    return text;
}

std::string CupdateProcess::genRealPath(const std::string& path) const { return m_resRootPath + splitPath(path); }

std::string CupdateProcess::genTmpPath(const std::string& path) const { return m_tmpRootPath + splitPath(path); }

// Maps a path below the temporary root to the matching folder below the resource root. With roots
// "/d/tmp/" and "/d/", both "/d/tmp/img/" and "/d/tmp/img/a.png" give "/d/img/". The empty string
// means no match, which includes a path with no slash after the temporary root.
std::string CupdateProcess::genABSResPath(const std::string& path) const
{
    if (path.empty() || m_tmpRootPath.empty()) return std::string();
    const size_t at = path.find(m_tmpRootPath);
    if (at == std::string::npos) return std::string();
    const std::string rest = path.substr(at + m_tmpRootPath.size());
    const size_t slash = rest.rfind('/');
    if (slash == std::string::npos) return std::string();
    return m_resRootPath + rest.substr(0, slash) + "/";
}

void CupdateProcess::genPath(const std::string& path)
{
    size_t slash = path.find('/');
    while (slash != std::string::npos) {
        struct stat info;
        if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return;
        // Creates one level per slash, so the last folder is made only if the path ends in one.
        // For "/d/a/" that is "/d", then "/d/a". The leading slash names no folder and is passed
        // over. Errors are ignored because a level often exists already; a real failure shows when
        // the caller opens its file.
        if (slash > 0) ::mkdir(path.substr(0, slash).c_str(), 0775);
        slash = path.find('/', slash + 2 > path.size() ? path.size() : slash + 2);
    }
}

// ---- the staging variant (no update flow calls it) ----

int CupdateProcess::overWriteFile(const std::string& name, const std::string& folder)
{
    if (name.empty() || folder.empty()) return -1;
    const std::string targetFolder = genABSResPath(folder);
    if (targetFolder.empty()) {
        logUtil("--ERROR-2-  can't genComparePath ->%s * %s", m_localResPath.c_str(), folder.c_str());
        return -2;
    }
    // Checked before genPath runs, so a refused target leaves no new folders behind.
    if (!isSafeFileName(name) || !isUnderResRoot(targetFolder + name)) {
        logUtil("--ERROR-2-  can't genComparePath ->%s * %s", m_localResPath.c_str(), folder.c_str());
        return -2;
    }
    genPath(targetFolder);
    const std::string target = targetFolder + name;
    std::FILE* out = std::fopen(target.c_str(), "wb");
    if (out == nullptr) {
        logUtil("--ERROR-2-  can't fout ->%s", target.c_str());
        return -3;
    }
    const std::string source = folder + name;
    std::FILE* in = std::fopen(source.c_str(), "rb");
    if (in != nullptr) {
        char chunk[1024];
        size_t got;
        while ((got = std::fread(chunk, 1, sizeof chunk, in)) > 0) std::fwrite(chunk, 1, got, out);
        std::fclose(in);
    }
    std::fclose(out);
    std::remove(source.c_str());
    return 0;
}

int CupdateProcess::overWriteRes()
{
    // Stops at the first file that fails. Files moved before it stay moved, and the list keeps its
    // entries.
    for (_tagFileInfo* info : *m_unbindFileList) {
        if (overWriteFile(info->name, info->path) != 0) return -2;
        logUtil("RIGHT-2- overWriteRes-file:%s", (info->path + info->name).c_str());
    }
    return 0;
}
