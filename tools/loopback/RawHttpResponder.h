#pragma once
// A scripted HTTP/1.0 server on 127.0.0.1 for tests: every connection gets the next
// scripted response (or the default one), then the connection is closed. Responses can
// lie about Content-Length, stall, or close without answering. Every request is recorded.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "loopback/ConnectionThreads.h"

namespace loopback {

struct RawHttpRequest {
    std::string method;   // "GET"
    std::string target;   // "/path?query" as sent
    std::string version;  // "HTTP/1.1"
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::string raw;      // everything received, as received

    // First header of that name (case-insensitive), empty when absent.
    std::string header(const std::string& name) const;
};

struct RawHttpResponse {
    int status = 200;
    std::string reason = "OK";
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    // Content-Length sent: -1 = the body's real length; >= 0 = this value (may lie).
    long contentLength = -1;
    bool sendContentLength = true;

    // Stall before the status line / between the headers and the body.
    std::chrono::milliseconds delayBeforeHeaders{0};
    std::chrono::milliseconds delayBeforeBody{0};
    // Close right after reading the request, sending nothing.
    bool closeWithoutAnswer = false;
    // When set, sent verbatim instead of the status line, headers and body.
    std::string raw;

    static RawHttpResponse Ok(std::string body);
    static RawHttpResponse Status(int status, std::string reason, std::string body = std::string());
    static RawHttpResponse Stall(std::chrono::milliseconds delay, std::string body = std::string());
    static RawHttpResponse Hangup();
};

class RawHttpResponder : public ConnectionThreads {
public:
    // Listens on 127.0.0.1 at an ephemeral port (or the given one).
    explicit RawHttpResponder(unsigned short port = 0);
    ~RawHttpResponder() override;

    // "http://127.0.0.1:<port>" + path (path should start with "/").
    std::string url(const std::string& path = "/") const { return ConnectionThreads::url(path); }

    // Scripted answers, used in order, one per connection.
    void enqueue(RawHttpResponse response);
    // Answer once the script is used up (a plain 200 with an empty body unless set).
    void setDefault(RawHttpResponse response);

    std::vector<RawHttpRequest> requests() const;
    std::size_t requestCount() const;
    // Waits until at least n requests were recorded; false on time-out.
    bool waitForRequests(std::size_t n, std::chrono::milliseconds timeout) const;
    // Number of connections whose answer was fully written (or deliberately dropped).
    std::size_t answeredCount() const;

    // Stops accepting, interrupts stalls and joins every thread. Called by the destructor.
    void stop();

private:
    void serve(int fd) override;
    RawHttpResponse nextResponse();

    std::vector<RawHttpResponse> m_script;
    std::size_t m_next = 0;
    RawHttpResponse m_default;
    std::vector<RawHttpRequest> m_requests;
    std::size_t m_answered = 0;
};

}  // namespace loopback
