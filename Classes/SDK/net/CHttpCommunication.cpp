// Asio's handler fences are not modelled by ThreadSanitizer; GCC warns about each one.
#if defined(__SANITIZE_THREAD__)
#pragma GCC diagnostic ignored "-Wtsan"
#endif
#include "SDK/net/CHttpCommunication.h"

#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

using boost::asio::ip::tcp;
using boost::system::error_code;

CTSQueue<CHttpCommunication::SRequestNode> CHttpCommunication::m_requestQueue;
std::thread* CHttpCommunication::s_pRequestThread = nullptr;
std::atomic<bool> CHttpCommunication::s_isExit{false};

namespace {

const std::size_t kHeaderBuffer = 1024;
const std::size_t kHeaderRead = 256;
const std::size_t kBodyRead = 1024;
const std::size_t kDefaultBodyBuffer = 2049;
// Whatever the reply claims, this client holds no more than this.
const std::size_t kBodyBufferCap = 4096;

std::mutex g_workerLock;

// The worker sleeps here while the queue is empty. A request is pushed, or the exit flag
// set, before the lock is passed and the worker told, so a worker that found nothing
// under the lock is already waiting.
std::mutex g_wakeLock;
std::condition_variable g_wake;

void WakeWorker()
{
    { std::lock_guard<std::mutex> hold(g_wakeLock); }
    g_wake.notify_all();
}

// The socket of the request in progress, so that Exit can cut it short.
std::mutex g_activeLock;
int g_activeSocket = -1;

struct ActiveSocket {
    explicit ActiveSocket(int fd)
    {
        std::lock_guard<std::mutex> hold(g_activeLock);
        g_activeSocket = fd;
    }
    ~ActiveSocket()
    {
        std::lock_guard<std::mutex> hold(g_activeLock);
        g_activeSocket = -1;
    }
};

bool HasLineBreakOrNul(const std::string& text)
{
    return text.find_first_of(std::string("\r\n\0", 3)) != std::string::npos;
}

// Digits only; false when absent, malformed or out of range.
bool ParseUnsigned(const char* text, std::size_t& value)
{
    if (*text < '0' || *text > '9') return false;
    unsigned long long v = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        v = v * 10 + unsigned(*text - '0');
        if (v > 0xFFFFFFFFull) return false;
    }
    value = std::size_t(v);
    return true;
}

// The integer after the first space, read as atoi reads it; false when it does not fit an
// int, so that a huge status cannot wrap into 200.
bool ParseStatus(const char* text, int& status)
{
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    if (errno == ERANGE || value < INT_MIN || value > INT_MAX) return false;
    status = end == text ? 0 : int(value);
    return true;
}

// The callback gets a writable, zero-terminated copy of the tag.
void Deliver(CHttpCommunication::SRequestNode& node, int code, char* body, int length)
{
    if (node.target == nullptr || node.callback == nullptr) return;
    std::vector<char> tag(node.tag.begin(), node.tag.end());
    tag.push_back('\0');
    (node.target->*node.callback)(code, body, length, tag.data());
}

}  // namespace

void CHttpCommunication::RequestAsyn(const char* path, const char* host, const char* tag, CObjectBase* target,
                                     HttpCallback callback, int port)
{
    SRequestNode node;
    try {
        node.hasPath = path != nullptr;
        if (path != nullptr) node.path = path;
        if (host != nullptr) node.host = host;
        if (tag != nullptr) node.tag = tag;
        node.target = target;
        node.callback = callback;
        node.port = port;
    } catch (const std::bad_alloc&) {
        ReadError(node, 1);
        return;
    }
    m_requestQueue.Push(node);
    WakeWorker();
    std::lock_guard<std::mutex> hold(g_workerLock);
    if (s_pRequestThread == nullptr) {
        s_isExit.store(false);
        try {
            s_pRequestThread = new std::thread(&CHttpCommunication::ThreadFun);
        } catch (...) {
            s_pRequestThread = nullptr;
        }
    }
}

void CHttpCommunication::Exit()
{
    std::lock_guard<std::mutex> hold(g_workerLock);
    s_isExit.store(true);
    WakeWorker();
    {
        std::lock_guard<std::mutex> active(g_activeLock);
        if (g_activeSocket >= 0) ::shutdown(g_activeSocket, SHUT_RDWR);
    }
    if (s_pRequestThread != nullptr) {
        if (s_pRequestThread->joinable()) s_pRequestThread->join();
        delete s_pRequestThread;
        s_pRequestThread = nullptr;
    }
}

void CHttpCommunication::ThreadFun()
{
    while (!s_isExit.load()) {
        SRequestNode node;
        if (!m_requestQueue.TryPop(node)) {
            std::unique_lock<std::mutex> hold(g_wakeLock);
            g_wake.wait(hold, [] { return s_isExit.load() || !m_requestQueue.Empty(); });
            continue;
        }
        if (node.hasPath) {
            DealNode(node);
        } else {
            ReadError(node, 10);
        }
    }
}

void CHttpCommunication::ReadError(SRequestNode& node, int code) { Deliver(node, code, nullptr, 0); }

void CHttpCommunication::DealNode(SRequestNode& node)
{
    std::string body;
    int code = 10;
    try {
        code = _Perform(node, body);
    } catch (...) {
        code = 10;
    }
    if (code != 0) {
        ReadError(node, code);
        return;
    }
    std::vector<char> held(body.begin(), body.end());
    held.push_back('\0');
    Deliver(node, 0, held.data(), int(body.size()));
}

int CHttpCommunication::_Perform(SRequestNode& node, std::string& body)
{
    // A line break would let the caller's text add headers or a second request.
    if (HasLineBreakOrNul(node.host) || HasLineBreakOrNul(node.path)) return 1;

    boost::asio::io_context io;
    error_code ec;
    tcp::resolver resolver(io);
    const auto results = resolver.resolve(node.host, std::to_string(node.port), ec);
    if (ec) return ec.value() * 1000;

    tcp::socket socket(io);
    bool connected = false;
    for (const auto& entry : results) {
        error_code ignored;
        socket.close(ignored);
        socket.connect(entry.endpoint(), ec);
        if (!ec) {
            connected = true;
            break;
        }
    }
    if (!connected) return 1;
    ActiveSocket active(socket.native_handle());
    if (s_isExit.load()) return 1;

    const std::string request = "GET " + node.path + " HTTP/1.0\r\n" + "Host: " + node.host + "\r\n" +
                                "Accept: */*\r\n" + "Connection: close\r\n\r\n";
    boost::asio::write(socket, boost::asio::buffer(request), ec);
    if (ec) return 1;

    // The header: read until its end is in, the buffer is full or the stream ends.
    char header[kHeaderBuffer] = {0};
    std::size_t held = 0;
    const char* headerEnd = nullptr;
    while (held < kHeaderBuffer - 1) {
        const std::size_t want = std::min(kHeaderRead, kHeaderBuffer - 1 - held);
        const std::size_t n = socket.read_some(boost::asio::buffer(header + held, want), ec);
        held += n;
        headerEnd = std::strstr(header, "\r\n\r\n");
        if (ec || headerEnd != nullptr) break;
    }

    const char* space = std::strchr(header, ' ');
    if (space == nullptr) return 1;
    int status = 0;
    // Not a status line (no number, or one beyond an int): never reported as success.
    if (!ParseStatus(space + 1, status) || status == 0) return 1;
    if (status != 200) return status;

    std::size_t capacity = kDefaultBodyBuffer;
    if (const char* field = std::strstr(header, "Content-Length: ")) {
        std::size_t declared = 0;
        // Bounded before the +1 so that a declared 0xFFFFFFFF cannot wrap a 32-bit size.
        if ((headerEnd == nullptr || field < headerEnd) && ParseUnsigned(field + 16, declared))
            capacity = std::min(declared, kBodyBufferCap) + 1;
    }
    if (headerEnd == nullptr) return 3;

    // One byte of the buffer always stays free for the terminating zero.
    const std::size_t room = std::min(capacity, kBodyBufferCap) - 1;
    std::vector<char> buffer;
    try {
        buffer.assign(room + 1, '\0');
    } catch (const std::bad_alloc&) {
        return 4;
    }
    const char* bodyStart = headerEnd + 4;
    std::size_t bodyHeld = held - std::size_t(bodyStart - header);
    if (bodyHeld > room) return 6;
    std::memcpy(buffer.data(), bodyStart, bodyHeld);

    char chunk[kBodyRead];
    for (;;) {
        const std::size_t n = socket.read_some(boost::asio::buffer(chunk, sizeof(chunk)), ec);
        if (n > 0) {
            if (n > room - bodyHeld) return 6;
            std::memcpy(buffer.data() + bodyHeld, chunk, n);
            bodyHeld += n;
        }
        if (ec == boost::asio::error::eof) break;
        if (ec) return 5;
    }
    body.assign(buffer.data(), bodyHeld);
    return 0;
}
