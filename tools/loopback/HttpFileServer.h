#pragma once
// An HTTP/1.1 file server on 127.0.0.1 for the updater's tests and the dev server:
// files live in memory by path; GET answers 200 with Content-Length, a Range request
// "bytes=N-" or "bytes=N-M" answers 206 (416 past the end). Faults per path: cut the
// body after N bytes once, answer a Range request with the whole file (200), answer
// any status, stall before the body, or redirect. Every request is recorded with its
// Range header. Each connection carries one request and is then closed.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "loopback/ConnectionThreads.h"

namespace loopback {

struct FileServerRequest {
    std::string method;
    std::string path;       // target without the query
    std::string range;      // the Range header as sent, empty when absent
    std::string userAgent;
    int status = 0;         // status answered
};

class HttpFileServer : public ConnectionThreads {
public:
    explicit HttpFileServer(unsigned short port = 0);
    ~HttpFileServer() override;


    void setFile(const std::string& path, std::string body);
    void removeFile(const std::string& path);

    // The next answer for path sends only the first bytes of its body, then closes.
    void cutOnce(const std::string& path, std::size_t afterBytes);
    // Called on the connection's thread just before a cut body goes out: the path, the
    // bytes sent and the body's size.
    void onCut(std::function<void(const std::string& path, std::size_t sent, std::size_t whole)> notice);
    // Range requests for path get the whole file with 200.
    void ignoreRange(const std::string& path, bool ignore = true);
    // Every request for path gets this status and body (0 clears).
    void setStatus(const std::string& path, int status, const std::string& body = std::string());
    // Answers for path wait this long (or until stop) before the body.
    void setStall(const std::string& path, std::chrono::milliseconds delay);
    // Requests for path are sent to location with 302.
    void setRedirect(const std::string& path, const std::string& location);
    void clearFaults(const std::string& path);

    std::vector<FileServerRequest> requests() const;
    // Requests for one path, in order.
    std::vector<FileServerRequest> requestsFor(const std::string& path) const;
    void clearRequests();
    // Waits until at least n requests were recorded; false on time-out.
    bool waitForRequests(std::size_t n, std::chrono::milliseconds timeout) const;

    // Stops accepting, ends stalls and joins every thread. Called by the destructor.
    void stop();

private:
    struct Faults {
        long cutAfter = -1;
        bool ignoreRange = false;
        int status = 0;
        std::string statusBody;
        std::chrono::milliseconds stall{0};
        std::string redirect;
    };

    void serve(int fd) override;

    std::map<std::string, std::string> m_files;
    std::map<std::string, Faults> m_faults;
    std::vector<FileServerRequest> m_requests;
    std::function<void(const std::string&, std::size_t, std::size_t)> m_onCut;
};

}  // namespace loopback
