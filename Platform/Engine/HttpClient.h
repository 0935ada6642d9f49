#pragma once
// Shared HTTP client: requests run one after another on a worker thread through
// libcurl; every reply is handed to the main thread with
// Scheduler::performFunctionInMainThread and delivered during the next frame,
// never inside send().

#include <atomic>
#include <condition_variable>
#include <deque>
#include <string>
#include <mutex>
#include <thread>

namespace engine {

class HttpRequest;
class HttpResponse;

class HttpClient {
public:
    static HttpClient* getInstance();
    // Stops the worker (an ongoing transfer is aborted, queued requests are
    // dropped without a reply) and frees the client. Call it before the director is
    // destroyed: the worker hands replies to the director's scheduler.
    static void destroyInstance();

    // Time-outs in seconds (defaults: connect 30, read 60); read covers the whole transfer.
    void setTimeoutForConnect(int seconds) { setTimeoutForConnectMs(seconds * 1000L); }
    void setTimeoutForRead(int seconds) { setTimeoutForReadMs(seconds * 1000L); }
    int getTimeoutForConnect() const;
    int getTimeoutForRead() const;
    void setTimeoutForConnectMs(long ms);
    void setTimeoutForReadMs(long ms);
    long getTimeoutForConnectMs() const;
    long getTimeoutForReadMs() const;

    // Main thread (creates the director when there is none, to deliver in). Retains the
    // request until its reply was delivered. A URL holding CR, LF or NUL,
    // or one that is not http/https, is refused: it gets a failed reply.
    void send(HttpRequest* request);

    // Whether a URL may be requested (http or https, no CR, LF or NUL).
    static bool isAcceptableUrl(const std::string& url);

private:
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    void workerLoop();
    void perform(HttpRequest* request, HttpResponse* response, long connectMs, long readMs);
    static void deliver(HttpResponse* response);

    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    std::deque<HttpRequest*> m_queue;
    std::atomic<bool> m_quit{false};  // also read by a running transfer, to abort it
    long m_connectMs = 30000;
    long m_readMs = 60000;
    std::thread m_worker;
};

}  // namespace engine
