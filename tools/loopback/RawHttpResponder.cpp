#include "loopback/RawHttpResponder.h"

#include "loopback/LoopbackSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace loopback {

namespace {

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string trim(const std::string& s) {
    std::size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return std::string();
    std::size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Parses what was received; returns false while the head (and declared body) is incomplete.
bool parseRequest(const std::string& raw, RawHttpRequest& out) {
    std::size_t headEnd = raw.find("\r\n\r\n");
    if (headEnd == std::string::npos) return false;
    RawHttpRequest req;
    req.raw = raw;
    std::size_t lineEnd = raw.find("\r\n");
    std::string first = raw.substr(0, lineEnd);
    std::size_t s1 = first.find(' ');
    std::size_t s2 = s1 == std::string::npos ? std::string::npos : first.find(' ', s1 + 1);
    if (s1 != std::string::npos) {
        req.method = first.substr(0, s1);
        if (s2 != std::string::npos) {
            req.target = first.substr(s1 + 1, s2 - s1 - 1);
            req.version = first.substr(s2 + 1);
        } else {
            req.target = first.substr(s1 + 1);
        }
    } else {
        req.method = first;
    }
    std::size_t pos = lineEnd + 2;
    while (pos < headEnd) {
        std::size_t e = raw.find("\r\n", pos);
        std::string line = raw.substr(pos, e - pos);
        std::size_t colon = line.find(':');
        if (colon != std::string::npos)
            req.headers.emplace_back(trim(line.substr(0, colon)), trim(line.substr(colon + 1)));
        pos = e + 2;
    }
    std::size_t declared = 0;
    std::string cl = req.header("Content-Length");
    if (!cl.empty()) declared = static_cast<std::size_t>(std::strtoul(cl.c_str(), nullptr, 10));
    std::size_t bodyStart = headEnd + 4;
    if (raw.size() - bodyStart < declared) return false;
    req.body = raw.substr(bodyStart, declared);
    out = std::move(req);
    return true;
}

}  // namespace

std::string RawHttpRequest::header(const std::string& name) const {
    std::string want = lower(name);
    for (const auto& h : headers)
        if (lower(h.first) == want) return h.second;
    return std::string();
}

RawHttpResponse RawHttpResponse::Ok(std::string body) {
    RawHttpResponse r;
    r.body = std::move(body);
    return r;
}

RawHttpResponse RawHttpResponse::Status(int status, std::string reason, std::string body) {
    RawHttpResponse r;
    r.status = status;
    r.reason = std::move(reason);
    r.body = std::move(body);
    return r;
}

RawHttpResponse RawHttpResponse::Stall(std::chrono::milliseconds delay, std::string body) {
    RawHttpResponse r;
    r.delayBeforeHeaders = delay;
    r.body = std::move(body);
    return r;
}

RawHttpResponse RawHttpResponse::Hangup() {
    RawHttpResponse r;
    r.closeWithoutAnswer = true;
    return r;
}

RawHttpResponder::RawHttpResponder(unsigned short port) : ConnectionThreads(port, "RawHttpResponder") { startAccepting(); }

RawHttpResponder::~RawHttpResponder() { stop(); }

void RawHttpResponder::enqueue(RawHttpResponse response) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_script.push_back(std::move(response));
}

void RawHttpResponder::setDefault(RawHttpResponse response) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_default = std::move(response);
}

std::vector<RawHttpRequest> RawHttpResponder::requests() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

std::size_t RawHttpResponder::requestCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests.size();
}

std::size_t RawHttpResponder::answeredCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_answered;
}

bool RawHttpResponder::waitForRequests(std::size_t n, std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_cv.wait_for(lock, timeout, [&] { return m_requests.size() >= n; });
}

void RawHttpResponder::stop() { stopAccepting(); }

RawHttpResponse RawHttpResponder::nextResponse() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_next < m_script.size()) return m_script[m_next++];
    return m_default;
}

void RawHttpResponder::serve(int fd) {
    std::string raw;
    RawHttpRequest req;
    readRequest(fd, raw, [&](const std::string& got) { return parseRequest(got, req); },
                static_cast<std::size_t>(-1));
    const bool complete = parseRequest(raw, req);

    if (complete) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_requests.push_back(req);
        }
        m_cv.notify_all();

        RawHttpResponse resp = nextResponse();
        bool ok = true;
        if (resp.closeWithoutAnswer) {
            // nothing to send
        } else if (!sleepUnlessStopped(resp.delayBeforeHeaders)) {
            ok = false;
        } else if (!resp.raw.empty()) {
            ok = SendAll(fd, resp.raw);
        } else {
            std::string head = "HTTP/1.0 " + std::to_string(resp.status) + " " + resp.reason + "\r\n";
            for (const auto& h : resp.headers) head += h.first + ": " + h.second + "\r\n";
            if (resp.sendContentLength) {
                long cl = resp.contentLength >= 0 ? resp.contentLength : static_cast<long>(resp.body.size());
                head += "Content-Length: " + std::to_string(cl) + "\r\n";
            }
            head += "Connection: close\r\n\r\n";
            ok = SendAll(fd, head);
            if (ok && resp.delayBeforeBody.count() > 0) ok = sleepUnlessStopped(resp.delayBeforeBody);
            if (ok) ok = SendAll(fd, resp.body);
        }
        if (ok) {
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_answered;
        }
    }

    finishConnection(fd);
}

}  // namespace loopback
