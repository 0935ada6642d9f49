/*
 * Serves in-memory files over HTTP and can misbehave on request, path by path. The setters fill
 * the file and fault maps; serve reads one request from a connection, picks the answer from those
 * maps, logs the request, replies and finishes the connection. m_mutex guards the maps, the
 * request log and the cut callback, and is released before anything is sent, so a slow client or a
 * stall does not block the setters. Files may be changed while the server runs, since serve copies
 * the bytes it will send.
 */
#include "loopback/HttpFileServer.h"

#include "loopback/LoopbackSocket.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>

namespace loopback {

namespace {

std::string lower(std::string s) {
    // The cast matters because tolower is undefined for negative values other than EOF, which a
    // plain char can hold.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string trim(const std::string& s) {
    std::size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return std::string();
    std::size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

const char* reasonOf(int status) {
    switch (status) {
        case 200: return "OK";
        case 206: return "Partial Content";
        case 302: return "Found";
        case 404: return "Not Found";
        case 416: return "Range Not Satisfiable";
        case 500: return "Internal Server Error";
        // setStatus accepts any number, so codes not listed here still get a phrase.
        default: return "Status";
    }
}

// "bytes=N-" or "bytes=N-M"; false for anything else.
bool parseRange(const std::string& header, std::size_t& first, long& last) {
    const std::string prefix = "bytes=";
    if (header.compare(0, prefix.size(), prefix) != 0) return false;
    const std::string spec = header.substr(prefix.size());
    const std::size_t dash = spec.find('-');
    // A dash in front, as in "bytes=-500", asks for the end of a file and is not supported. The
    // caller treats false as no range and sends the whole file.
    if (dash == 0 || dash == std::string::npos) return false;
    // Rejects lists such as "0-1,5-6" and a second dash, so the number parsing below sees only
    // digits.
    for (std::size_t i = 0; i < spec.size(); ++i)
        if (i != dash && !std::isdigit(static_cast<unsigned char>(spec[i]))) return false;
    first = static_cast<std::size_t>(std::strtoull(spec.substr(0, dash).c_str(), nullptr, 10));
    // "100-199" gives 100 and 199; "100-" gives 100 and -1, where -1 stands for an open end.
    last = dash + 1 < spec.size() ? static_cast<long>(std::strtoll(spec.substr(dash + 1).c_str(), nullptr, 10)) : -1;
    return true;
}

}  // namespace

// Accepting starts in the constructor body, when the mutex and maps that serve uses already exist.
HttpFileServer::HttpFileServer(unsigned short port) : ConnectionThreads(port, "HttpFileServer") { startAccepting(); }

// Stops here, in the body, because the members are destroyed right after it.
HttpFileServer::~HttpFileServer() { stop(); }

void HttpFileServer::setFile(const std::string& path, std::string body) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_files[path] = std::move(body);
}

void HttpFileServer::removeFile(const std::string& path) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_files.erase(path);
}

// Applies to the next request for the path only. That request uses the cut up even when it has no
// effect, for example on a HEAD, a redirect or a body no longer than afterBytes.
void HttpFileServer::cutOnce(const std::string& path, std::size_t afterBytes) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_faults[path].cutAfter = static_cast<long>(afterBytes);
}

void HttpFileServer::onCut(std::function<void(const std::string& path, std::size_t sent, std::size_t whole)> notice) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_onCut = std::move(notice);
}

void HttpFileServer::ignoreRange(const std::string& path, bool ignore) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_faults[path].ignoreRange = ignore;
}

// Works for paths without a file as well. Status 0 means no forced answer, so passing it turns
// this fault off while leaving the others.
void HttpFileServer::setStatus(const std::string& path, int status, const std::string& body) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_faults[path].status = status;
    m_faults[path].statusBody = body;
}

void HttpFileServer::setStall(const std::string& path, std::chrono::milliseconds delay) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_faults[path].stall = delay;
}

void HttpFileServer::setRedirect(const std::string& path, const std::string& location) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_faults[path].redirect = location;
}

void HttpFileServer::clearFaults(const std::string& path) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_faults.erase(path);
}

std::vector<FileServerRequest> HttpFileServer::requests() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

std::vector<FileServerRequest> HttpFileServer::requestsFor(const std::string& path) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<FileServerRequest> out;
    for (const auto& r : m_requests)
        if (r.path == path) out.push_back(r);
    return out;
}

void HttpFileServer::clearRequests() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_requests.clear();
}

// Counts the logged requests of all paths since the last clearRequests, not new ones since the
// call. Returns false if the timeout passes first.
bool HttpFileServer::waitForRequests(std::size_t n, std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_cv.wait_for(lock, timeout, [&] { return m_requests.size() >= n; });
}

void HttpFileServer::stop() { stopAccepting(); }

void HttpFileServer::serve(int fd) {
    std::string raw;
    readRequest(fd, raw, [](const std::string& got) { return got.find("\r\n\r\n") != std::string::npos; }, 65536);
    const std::size_t headEnd = raw.find("\r\n\r\n");

    // Without a complete header block there is no answer and no log entry; the connection is just
    // finished.
    if (headEnd != std::string::npos) {
        FileServerRequest req;
        const std::size_t lineEnd = raw.find("\r\n");
        const std::string first = raw.substr(0, lineEnd);
        const std::size_t s1 = first.find(' ');
        const std::size_t s2 = s1 == std::string::npos ? std::string::npos : first.find(' ', s1 + 1);
        req.method = first.substr(0, s1);
        // "GET /a.bin?v=2 HTTP/1.1" has spaces at 3 and 14, so 10 characters are taken and the
        // next line reduces them to "/a.bin". Files and faults are looked up without the query.
        if (s1 != std::string::npos) req.path = first.substr(s1 + 1, s2 == std::string::npos ? std::string::npos : s2 - s1 - 1);
        req.path = req.path.substr(0, req.path.find('?'));
        // headEnd is also where the last header line ends, so the search for a line end inside the
        // loop always succeeds. With no headers, pos starts beyond headEnd and the loop is
        // skipped.
        for (std::size_t pos = lineEnd + 2; pos < headEnd;) {
            const std::size_t e = raw.find("\r\n", pos);
            const std::string line = raw.substr(pos, e - pos);
            const std::size_t colon = line.find(':');
            if (colon != std::string::npos) {
                const std::string name = lower(trim(line.substr(0, colon)));
                if (name == "range") req.range = trim(line.substr(colon + 1));
                if (name == "user-agent") req.userAgent = trim(line.substr(colon + 1));
            }
            pos = e + 2;
        }

        // Decide the answer under the lock; send without it.
        int status = 200;
        std::string body, extra;
        long cutAfter = -1;
        std::chrono::milliseconds stall{0};
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            Faults faults;
            auto f = m_faults.find(req.path);
            if (f != m_faults.end()) {
                // Copied before the cut is cleared, so this request still sees it; the other
                // faults stay until changed or cleared.
                faults = f->second;
                f->second.cutAfter = -1;  // a cut happens once
            }
            auto file = m_files.find(req.path);
            stall = faults.stall;
            cutAfter = faults.cutAfter;
            // The order sets the priority: a redirect beats a forced status, and both beat the
            // file lookup.
            if (!faults.redirect.empty()) {
                status = 302;
                extra = "Location: " + faults.redirect + "\r\n";
            } else if (faults.status != 0) {
                status = faults.status;
                body = faults.statusBody;
            } else if (file == m_files.end()) {
                status = 404;
            } else {
                const std::string& whole = file->second;
                std::size_t firstByte = 0;
                long lastByte = -1;
                if (!req.range.empty() && !faults.ignoreRange && parseRange(req.range, firstByte, lastByte)) {
                    // Also catches the empty file, for which size() - 1 below would wrap around.
                    if (firstByte >= whole.size()) {
                        status = 416;
                        extra = "Content-Range: bytes */" + std::to_string(whole.size()) + "\r\n";
                    } else {
                        std::size_t end = whole.size() - 1;
                        // An end past the file is pulled back. For 1000 bytes, "bytes=900-5000"
                        // becomes 900 to 999: 100 bytes, announced as 900-999/1000.
                        if (lastByte >= 0 && static_cast<std::size_t>(lastByte) < end) end = static_cast<std::size_t>(lastByte);
                        if (lastByte >= 0 && static_cast<std::size_t>(lastByte) < firstByte) {
                            status = 416;
                            extra = "Content-Range: bytes */" + std::to_string(whole.size()) + "\r\n";
                        } else {
                            status = 206;
                            body = whole.substr(firstByte, end - firstByte + 1);
                            extra = "Content-Range: bytes " + std::to_string(firstByte) + "-" + std::to_string(end) + "/" +
                                    std::to_string(whole.size()) + "\r\n";
                        }
                    }
                } else {
                    body = whole;
                }
            }
            req.status = status;
            // Logged before the reply goes out, so a waiter in waitForRequests may wake before the
            // client has its answer.
            m_requests.push_back(req);
        }
        m_cv.notify_all();

        std::string head = "HTTP/1.1 " + std::to_string(status) + " " + reasonOf(status) + "\r\n" +
                           "Content-Length: " + std::to_string(body.size()) + "\r\n" + extra +
                           "Connection: close\r\n\r\n";
        bool ok = SendAll(fd, head);
        // The stall falls between head and body. If the server is stopped meanwhile, the body is
        // not sent.
        if (ok && stall.count() > 0) ok = sleepUnlessStopped(stall);
        if (ok && req.method != "HEAD") {
            // The cut counts from the start of this body, not of the file: a cut at 40 in a range
            // from 900 sends bytes 900 to 939.
            if (cutAfter >= 0 && static_cast<std::size_t>(cutAfter) < body.size()) {
                std::function<void(const std::string&, std::size_t, std::size_t)> notice;
                {
                    std::lock_guard<std::mutex> lock(m_mutex);
                    // Copied so that the callback runs without the lock and may call the server's
                    // own methods. It runs before the shortened body is sent.
                    notice = m_onCut;
                }
                if (notice) notice(req.path, static_cast<std::size_t>(cutAfter), body.size());
                body.resize(static_cast<std::size_t>(cutAfter));
            }
            SendAll(fd, body);
        }
    }

    // Reached on every path above, including unreadable requests and failed sends.
    finishConnection(fd);
}

}  // namespace loopback
