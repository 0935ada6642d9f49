/*
 * Runs HTTP GET requests one at a time on a worker thread and hands the replies to the main
 * thread. send() queues a request; workerLoop() takes it, wraps it in a response, lets perform()
 * run the libcurl transfer and passes the response to deliver(), which schedules the callback. The
 * queue and both time-outs are shared between threads under m_mutex, while m_quit is atomic so
 * that a running transfer can poll it without the lock. References move along the same path: the
 * queue holds the request, then the response does, and the scheduled function holds the response.
 */
#include "Engine/HttpClient.h"

#include <curl/curl.h>

#include <atomic>
#include <cctype>
#include <memory>

#include "Engine/Director.h"
#include "Engine/HttpRequest.h"
#include "Engine/HttpResponse.h"
#include "Engine/Log.h"
#include "Engine/Scheduler.h"

namespace engine {

namespace {

HttpClient* s_client = nullptr;
std::mutex s_clientMutex;
// destroyInstance() followed by getInstance() constructs a second client, but curl_global_init()
// is to run once per process, so the flag lives outside the client.
std::once_flag s_curlInit;

// What the libcurl callbacks need during one transfer. It lives on the stack of perform(), which
// is enough because curl_easy_perform() returns only after the last callback.
struct TransferState {
    HttpResponse* response;
    const std::atomic<bool>* quit;
    size_t maxBody;
    bool overLimit;
};

size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* state = static_cast<TransferState*>(user);
    std::vector<char>& out = state->response->mutableData();
    const size_t n = size * count;
    // Written as a subtraction so that no sum can overflow; the stored size never passes maxBody,
    // so the difference does not wrap. With a limit of 65536 and 65000 bytes stored, a chunk of
    // 536 still fits and one of 537 is refused.
    if (n > state->maxBody - out.size()) {
        // Returning less than was handed in aborts the transfer.
        state->overLimit = true;
        return 0;
    }
    out.insert(out.end(), data, data + n);
    return n;
}

// libcurl also calls this while no data arrives, so a shutdown need not wait for a silent server
// to time out.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* state = static_cast<TransferState*>(user);
    return state->quit->load() ? 1 : 0;  // non-zero aborts the transfer
}

}  // namespace

HttpRequest::HttpRequest() = default;

HttpRequest::~HttpRequest() {
    if (m_target) m_target->release();
}

HttpRequest* HttpRequest::create() { return createAutoreleased<HttpRequest>(); }

void HttpRequest::setResponseCallback(Object* target, Callback callback) {
    // Retain comes before release: if the same target is set again, releasing first could drop its
    // last reference.
    if (target) target->retain();
    if (m_target) m_target->release();
    m_target = target;
    m_callback = std::move(callback);
}

HttpResponse::HttpResponse(HttpRequest* request) : m_request(request) {
    if (m_request) m_request->retain();
}

HttpResponse::~HttpResponse() {
    if (m_request) m_request->release();
}

HttpClient* HttpClient::getInstance() {
    std::lock_guard<std::mutex> lock(s_clientMutex);
    if (!s_client) s_client = new HttpClient();
    return s_client;
}

void HttpClient::destroyInstance() {
    // The pointer is detached under the lock but deleted outside it: the destructor joins the
    // worker, and getInstance() should not be blocked for that time. Without a client this deletes
    // null, which does nothing.
    HttpClient* client;
    {
        std::lock_guard<std::mutex> lock(s_clientMutex);
        client = s_client;
        s_client = nullptr;
    }
    delete client;
}

HttpClient::HttpClient() {
    std::call_once(s_curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    // Started in the constructor body, when the mutex, the queue and the flag that workerLoop()
    // uses are already constructed.
    m_worker = std::thread([this] { workerLoop(); });
}

HttpClient::~HttpClient() {
    {
        // Setting the flag under the mutex keeps the worker from testing its wait condition just
        // before the change and then sleeping through the notification.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_quit = true;
    }
    m_cv.notify_all();
    if (m_worker.joinable()) m_worker.join();
    // The worker has been joined, so the queue needs no lock here. Each request left in it still
    // carries the reference taken in send().
    for (HttpRequest* r : m_queue) r->release();
    m_queue.clear();
}

// Whole seconds only: 1500 ms reads back as 1 and 999 ms as 0.
int HttpClient::getTimeoutForConnect() const { return static_cast<int>(getTimeoutForConnectMs() / 1000); }
int HttpClient::getTimeoutForRead() const { return static_cast<int>(getTimeoutForReadMs() / 1000); }

void HttpClient::setTimeoutForConnectMs(long ms) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_connectMs = ms;
}

void HttpClient::setTimeoutForReadMs(long ms) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_readMs = ms;
}

long HttpClient::getTimeoutForConnectMs() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_connectMs;
}

long HttpClient::getTimeoutForReadMs() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_readMs;
}

bool HttpClient::isAcceptableUrl(const std::string& url) {
    // The explicit length 3 puts the NUL into the search set; built from the literal alone, the
    // string would end before it.
    if (url.find_first_of(std::string("\r\n\0", 3)) != std::string::npos) return false;
    auto startsWith = [&](const char* p) {
        std::string prefix(p);
        if (url.size() < prefix.size()) return false;
        for (std::size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        return true;
    };
    return startsWith("http://") || startsWith("https://");
}

void HttpClient::send(HttpRequest* request) {
    if (!request) return;
    // The reply needs a director to be delivered in; make sure one exists while on the main thread.
    Director::getInstance();
    // The queue's own reference: a request from create() is autoreleased and could be gone before
    // the worker gets to it.
    request->retain();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_queue.push_back(request);
    m_cv.notify_one();
}

void HttpClient::workerLoop() {
    for (;;) {
        HttpRequest* request = nullptr;
        long connectMs, readMs;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            // The condition is tested again after each wake-up, so a spurious one does no harm.
            // Quitting wins over a filled queue; the destructor releases what is left.
            m_cv.wait(lock, [&] { return m_quit || !m_queue.empty(); });
            if (m_quit) return;
            request = m_queue.front();
            m_queue.pop_front();
            // Copied under the lock, so a time-out changed during a transfer counts from the next
            // request taken.
            connectMs = m_connectMs;
            readMs = m_readMs;
        }
        auto* response = new HttpResponse(request);
        request->release();  // the response holds it now
        perform(request, response, connectMs, readMs);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // A reply that finishes during shutdown is released instead of scheduled, and its
            // request goes with it.
            if (m_quit) {
                response->release();
                return;
            }
        }
        deliver(response);
    }
}

// Fills the response in place. Success stays at its default of false on every path but the 2xx
// one; the others leave an error text. The early returns come before any curl handle or header
// list exists, so they have nothing to free.
void HttpClient::perform(HttpRequest* request, HttpResponse* response, long connectMs, long readMs) {
    const std::string& url = request->getUrl();
    if (request->getRequestType() != HttpRequest::Type::GET) {
        response->setErrorBuffer("unsupported request type");
        return;
    }
    if (!isAcceptableUrl(url)) {
        response->setErrorBuffer("refused URL");
        return;
    }
    CURL* curl = curl_easy_init();
    if (!curl) {
        response->setErrorBuffer("curl_easy_init failed");
        return;
    }
    char error[CURL_ERROR_SIZE] = {0};
    TransferState state{response, &m_quit, request->getMaxBodyBytes(), false};
    curl_slist* headers = nullptr;
    for (const std::string& h : request->getHeaders()) headers = curl_slist_append(headers, h.c_str());

    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    // Without this libcurl may use signals for time-outs, which does not suit transfers on a
    // worker thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, connectMs);
    // This limit includes connecting, so the smaller value wins: with connect 30000 and read
    // 10000, an attempt to connect ends after 10 seconds.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, readMs);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &state);
    // Progress reports are off by default; without this line onProgress() would not run and m_quit
    // could not stop a transfer.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &state);
    if (headers) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);

    CURLcode rc = curl_easy_perform(curl);
    long code = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
    response->setResponseCode(code);
    // Tested before rc, because the refused write also makes rc an error, whose general text would
    // hide the real cause.
    if (state.overLimit) {
        const std::string text = "body over " + std::to_string(request->getMaxBodyBytes()) + " bytes";
        // A query may carry a phone number or a verification code: the log names the path only.
        const std::string where = url.substr(0, url.find_first_of("?#"));
        Log::print("HttpClient", "%s: %s", where.c_str(), text.c_str());
        response->mutableData().clear();
        response->setErrorBuffer(text);
    } else if (rc != CURLE_OK) {
        // libcurl may fail without writing to the buffer; the general text for the code then
        // stands in.
        response->setErrorBuffer(error[0] ? error : curl_easy_strerror(rc));
    } else if (code < 200 || code >= 300) {
        // For libcurl a 404 is a completed transfer, so the status is judged here. The body
        // received with it stays in the response.
        response->setErrorBuffer("HTTP status " + std::to_string(code));
    } else {
        response->setSucceed(true);
    }
    if (headers) curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
}

void HttpClient::deliver(HttpResponse* response) {
    // Never creates a director from the worker; without one there is no frame to deliver in.
    Director* director = Director::peekInstance();
    if (!director) {
        response->release();
        return;
    }
    // The holder releases the response also when the function is dropped unrun (director destroyed).
    std::shared_ptr<HttpResponse> holder(response, [](HttpResponse* r) { r->release(); });
    director->getScheduler()->performFunctionInMainThread([holder = std::move(holder)] {
        // The holder keeps the response, the response its request and the request its target, so
        // all of them are alive during the callback.
        HttpRequest* request = holder->getHttpRequest();
        const HttpRequest::Callback& cb = request->getCallback();
        if (cb) cb(request->getTarget(), holder.get());
    });
}

}  // namespace engine
