/*
 * Serves two separate jobs. The address lookup is asynchronous: RequestInterIp sends a request
 * through the engine's client, and the reply comes back by callback into m_interIp. The file
 * transfers are static and block the calling thread: TransferToFile sets up one curl handle, and a
 * TransferSink on its stack links libcurl's two callbacks, WriteToFile for the body and
 * OnTransferProgress for stopping and reporting. ContentLength asks for the headers alone and
 * shares no state with either job.
 */
#include "VerUpdate/CUpdateHttp.h"

#include <curl/curl.h>
#include <unistd.h>

#include <utility>

#include "Engine/HttpClient.h"
#include "Engine/HttpRequest.h"
#include "Engine/HttpResponse.h"

// No public service is configured for this client; a caller passes the real one.
const char* const CUpdateHttp::kDefaultEndpoint = "http://ip.valto.invalid/getip.php";

CUpdateHttp::CUpdateHttp(std::string endpoint)
    : m_endpoint(std::move(endpoint)), m_self(std::make_shared<CUpdateHttp*>(this)) {}

// Clears the shared cell, so a reply callback that has already locked it reads null instead of a
// pointer to a dead object.
CUpdateHttp::~CUpdateHttp() { *m_self = nullptr; }

void CUpdateHttp::RequestInterIp() {
    engine::HttpRequest* request = engine::HttpRequest::create();
    request->setRequestType(engine::HttpRequest::Type::GET);
    request->setUrl(m_endpoint);
    request->setTag("getip");
    // The callback captures the cell weakly and not this: the request can outlive the object, and
    // a plain pointer would then dangle. A reply that finds the cell gone or empty is dropped.
    std::weak_ptr<CUpdateHttp*> self = m_self;
    request->setResponseCallback([self](engine::Object* sender, engine::HttpResponse* reply) {
        auto alive = self.lock();
        if (alive && *alive != nullptr) (*alive)->onHttpRequestCompleted(sender, reply);
    });
    engine::HttpClient::getInstance()->send(request);
}

void CUpdateHttp::onHttpRequestCompleted(engine::Object* /*sender*/, engine::HttpResponse* reply) {
    if (reply == nullptr || !reply->isSucceed()) return;
    m_interIp = reply->getResponseText();
}

// Empty until a reply has succeeded; the caller gets a copy.
std::string CUpdateHttp::get_inter_ip() const { return m_interIp; }

// ---- the updater's file transfers ----

const char* const CUpdateHttp::kUserAgent = "Mozilla/4.0 (compatible; MSIE 7.0; Windows NT 6.0)";

namespace {

struct TransferSink {
    CURL* handle = nullptr;
    const CUpdateHttp::FileTransfer* transfer = nullptr;
    int64_t onDisk = 0;   // bytes the file holds now
    // Set by the first body bytes. The status is looked at then and not per chunk; accepted keeps
    // the verdict for the rest of the body.
    bool started = false;
    bool accepted = false;
};

// libcurl takes a return value other than the byte count as a write error and ends the transfer,
// so each "return 0" here is an abort, and so is a short fwrite on a full disk.
size_t WriteToFile(char* data, size_t size, size_t count, void* user)
{
    auto* sink = static_cast<TransferSink*>(user);
    const size_t bytes = size * count;
    if (!sink->started) {
        sink->started = true;
        long code = 0;
        curl_easy_getinfo(sink->handle, CURLINFO_RESPONSE_CODE, &code);
        sink->accepted = code == 200 || code == 206;
        // The server sent the whole file instead of the rest: start the file again.
        if (code == 200 && sink->transfer->restartOn200 && sink->onDisk > 0) {
            std::FILE* f = sink->transfer->target;
            // Bytes still in the stdio buffer have to reach the file before it is cut; flushed
            // later, they would land in front of the new content.
            std::fflush(f);
            if (::ftruncate(::fileno(f), 0) != 0) return 0;
            std::fseek(f, 0, SEEK_SET);
            sink->onDisk = 0;
        }
    }
    // An error page is not part of the file.
    if (!sink->accepted) return bytes;
    // A chunk that would pass the limit is refused whole. With a limit of 1000 and 900 bytes on
    // disk, a chunk of 100 is written and one of 101 ends the transfer. An offset counts too,
    // because onDisk starts from it.
    if (sink->transfer->limit >= 0 && sink->onDisk + static_cast<int64_t>(bytes) > sink->transfer->limit) return 0;
    const size_t written = std::fwrite(data, 1, bytes, sink->transfer->target);
    sink->onDisk += static_cast<int64_t>(written);
    return written;
}

int OnTransferProgress(void* user, curl_off_t dltotal, curl_off_t dlnow, curl_off_t ultotal, curl_off_t ulnow)
{
    auto* sink = static_cast<TransferSink*>(user);
    const CUpdateHttp::FileTransfer* t = sink->transfer;
    // libcurl also calls this while no data moves, so a stop is noticed in a stalled transfer. A
    // non-zero return aborts, and that goes for the caller's own progress function as well.
    if (t->stop != nullptr && t->stop->load()) return 1;
    if (t->progress != nullptr) {
        std::fflush(t->target);  // the callbacks measure the file on disk
        return t->progress(t->progressData, static_cast<double>(dltotal), static_cast<double>(dlnow),
                           static_cast<double>(ultotal), static_cast<double>(ulnow));
    }
    return 0;
}

}  // namespace

int CUpdateHttp::TransferToFile(const FileTransfer& transfer, long* responseCode)
{
    if (responseCode != nullptr) *responseCode = 0;
    if (transfer.target == nullptr) return CURLE_WRITE_ERROR;
    if (!engine::HttpClient::isAcceptableUrl(transfer.url)) return CURLE_UNSUPPORTED_PROTOCOL;
    CURL* handle = curl_easy_init();
    if (handle == nullptr) return CURLE_FAILED_INIT;
    char errorText[CURL_ERROR_SIZE] = {0};
    TransferSink sink;
    sink.handle = handle;
    sink.transfer = &transfer;
    sink.onDisk = transfer.offset;
    // An offset of 1000 gives "1000-", which libcurl sends as "Range: bytes=1000-". An explicit
    // range takes precedence, and with neither no range is sent.
    const std::string resume = transfer.offset > 0 ? std::to_string(transfer.offset) + "-" : std::string();
    const std::string& range = transfer.range.empty() ? resume : transfer.range;

    CURLcode code = CURLE_OK;
    // Keeps the first failing option and ignores later results; a failed option means the transfer
    // is not started at all.
    auto set = [&](CURLcode c) {
        if (code == CURLE_OK) code = c;
    };
    set(curl_easy_setopt(handle, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1));
    set(curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText));
    set(curl_easy_setopt(handle, CURLOPT_URL, transfer.url.c_str()));
    set(curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https"));
    set(curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https"));
    set(curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L));
    set(curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &sink));
    set(curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, OnTransferProgress));
    set(curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L));
    set(curl_easy_setopt(handle, CURLOPT_AUTOREFERER, 1L));
    set(curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 20L));
    set(curl_easy_setopt(handle, CURLOPT_USERAGENT, kUserAgent));
    set(curl_easy_setopt(handle, CURLOPT_FILETIME, 1L));
    set(curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, 7L));
    // A range, not a resume offset: a server that answers 200 gets the file restarted
    // instead of the transfer refused.
    if (!range.empty()) set(curl_easy_setopt(handle, CURLOPT_RANGE, range.c_str()));
    set(curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, WriteToFile));
    set(curl_easy_setopt(handle, CURLOPT_WRITEDATA, &sink));
    // Without this libcurl may use signals to time out name lookups, which does not go with
    // running on a worker thread. Its result is left out of the check above.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    if (code == CURLE_OK) code = curl_easy_perform(handle);
    int result = static_cast<int>(code);
    long status = 0;
    if (curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status) != CURLE_OK) status = 0;
    if (responseCode != nullptr) *responseCode = status;
    // An error page is swallowed by WriteToFile, so libcurl reports success for a 404; the status
    // turns that into a failure here. A failure of libcurl's own keeps its code.
    if (result == CURLE_OK && status != 200 && status != 206) result = 22;
    // Leaves the whole result on disk for a caller that measures the file next. The file stays
    // open, since the caller owns it.
    std::fflush(transfer.target);
    curl_easy_cleanup(handle);
    return result;
}

int64_t CUpdateHttp::ContentLength(const std::string& url)
{
    if (!engine::HttpClient::isAcceptableUrl(url)) return -1;
    CURL* handle = curl_easy_init();
    if (handle == nullptr) return -1;
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Asks for the headers alone, so nothing is downloaded to learn the length.
    curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 20L);
    curl_easy_setopt(handle, CURLOPT_USERAGENT, kUserAgent);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, 7L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    int64_t length = -1;
    if (curl_easy_perform(handle) == CURLE_OK) {
        curl_off_t announced = -1;
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        // libcurl gives -1 when the server names no length, so a 200 answer can still yield -1.
        // Another final status, such as 206 or 404, is not asked for its length.
        if (status == 200 && curl_easy_getinfo(handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced) == CURLE_OK)
            length = announced;
    }
    curl_easy_cleanup(handle);
    return length;
}
