#include "loopback/ProtocolServer.h"

#include "loopback/LoopbackSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <zlib.h>

#include <cerrno>
#include <stdexcept>

namespace loopback {

namespace {

uint32_t readBE32(const std::string& s, std::size_t at)
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(s.data() + at);
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

}  // namespace

std::string BE32(uint32_t v)
{
    std::string out(4, '\0');
    out[0] = char(v >> 24);
    out[1] = char(v >> 16);
    out[2] = char(v >> 8);
    out[3] = char(v);
    return out;
}

std::string EncodeServerHeader(uint8_t flag, uint32_t length)
{
    std::string out(4, '\0');
    out[0] = char(flag);
    out[1] = char(length >> 16);
    out[2] = char(length >> 8);
    out[3] = char(length);
    return out;
}

std::string EncodeServerFrame(uint32_t messageId, const std::string& payload, bool compress)
{
    std::string body = payload;
    if (compress) {
        uLongf size = compressBound(uLong(payload.size()));
        std::string packed(size, '\0');
        if (compress2(reinterpret_cast<Bytef*>(&packed[0]), &size, reinterpret_cast<const Bytef*>(payload.data()),
                      uLong(payload.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
            throw std::runtime_error("EncodeServerFrame: compress failed");
        packed.resize(size);
        body = packed;
    }
    return EncodeServerHeader(compress ? 1 : 0, uint32_t(body.size() + 4)) + BE32(messageId) + body;
}

std::string EncodeHeartbeatReply(uint32_t serverClockMs, uint32_t syncFlag)
{
    return EncodeServerFrame(kHeartbeatReplyId, BE32(0) + BE32(serverClockMs) + BE32(syncFlag));
}

ProtocolServer::ProtocolServer(ClientFraming framing, unsigned short port) : m_framing(framing)
{
    m_listenFd = OpenLoopbackListener(port, "ProtocolServer", m_port);
    m_acceptor = std::thread([this] { acceptLoop(); });
}

ProtocolServer::~ProtocolServer() { stop(); }

void ProtocolServer::setAnswerHeartbeats(bool answer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_answerHeartbeats = answer;
}

void ProtocolServer::setHeartbeatReply(uint32_t serverClockMs, uint32_t syncFlag)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_heartbeatClock = serverClockMs;
    m_heartbeatSync = syncFlag;
}

void ProtocolServer::playOnConnect(std::string bytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_onConnect.push_back(std::move(bytes));
}

void ProtocolServer::replyTo(uint32_t messageId, std::string bytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_replies.emplace(messageId, std::move(bytes));
}

int ProtocolServer::resolve(int connection) const
{
    if (connection < 0) connection = int(m_connections.size()) - 1;
    if (connection < 0 || connection >= int(m_connections.size())) return -1;
    return connection;
}

bool ProtocolServer::writeAll(int fd, const std::string& bytes)
{
    std::lock_guard<std::mutex> lock(m_writeMutex);
    return SendAll(fd, bytes);
}

bool ProtocolServer::send(const std::string& bytes, int connection)
{
    int fd;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const int index = resolve(connection);
        if (index < 0 || m_connections[index].closed) return false;
        fd = m_connections[index].fd;
    }
    return writeAll(fd, bytes);
}

bool ProtocolServer::sendSplit(const std::string& bytes, const std::vector<std::size_t>& cuts,
                               std::chrono::milliseconds gap, int connection)
{
    std::size_t from = 0;
    for (std::size_t cut : cuts) {
        if (cut <= from || cut >= bytes.size()) continue;
        if (!send(bytes.substr(from, cut - from), connection)) return false;
        from = cut;
        std::this_thread::sleep_for(gap);
    }
    return send(bytes.substr(from), connection);
}

void ProtocolServer::closeConnection(int connection)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const int index = resolve(connection);
    if (index < 0) return;
    ::shutdown(m_connections[index].fd, SHUT_RDWR);
}

std::vector<ReceivedFrame> ProtocolServer::frames() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_frames;
}

std::vector<ReceivedFrame> ProtocolServer::framesWithId(uint32_t messageId) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<ReceivedFrame> out;
    for (const auto& f : m_frames)
        if (f.messageId == messageId) out.push_back(f);
    return out;
}

std::size_t ProtocolServer::connectionCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_connections.size();
}

bool ProtocolServer::waitForConnections(std::size_t n, std::chrono::milliseconds timeout) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_cv.wait_for(lock, timeout, [&] { return m_connections.size() >= n; });
}

bool ProtocolServer::waitForFrames(std::size_t n, std::chrono::milliseconds timeout) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_cv.wait_for(lock, timeout, [&] { return m_frames.size() >= n; });
}

bool ProtocolServer::waitForFramesWithId(uint32_t messageId, std::size_t n, std::chrono::milliseconds timeout) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_cv.wait_for(lock, timeout, [&] {
        std::size_t count = 0;
        for (const auto& f : m_frames)
            if (f.messageId == messageId) ++count;
        return count >= n;
    });
}

bool ProtocolServer::waitForClientClose(int connection, std::chrono::milliseconds timeout) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_cv.wait_for(lock, timeout, [&] {
        const int index = resolve(connection);
        return index >= 0 && m_connections[index].closed;
    });
}

std::string ProtocolServer::received(int connection) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const int index = resolve(connection);
    return index < 0 ? std::string() : m_connections[index].received;
}

void ProtocolServer::stop()
{
    std::vector<std::thread> workers;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopping && !m_acceptor.joinable()) return;
        m_stopping = true;
        for (auto& c : m_connections) ::shutdown(c.fd, SHUT_RDWR);
    }
    m_cv.notify_all();
    if (m_acceptor.joinable()) m_acceptor.join();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        workers.swap(m_workers);
    }
    for (auto& t : workers) t.join();
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto& c : m_connections) {
        if (c.fd >= 0) ::close(c.fd);
        c.fd = -1;
    }
    if (m_listenFd >= 0) {
        ::close(m_listenFd);
        m_listenFd = -1;
    }
}

void ProtocolServer::acceptLoop()
{
    RunAcceptLoop(
        m_listenFd, m_mutex, m_stopping,
        [this](int fd) {
            int one = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
            std::vector<std::string> greeting;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                if (m_stopping) {
                    ::close(fd);
                    return;
                }
                Connection c;
                c.fd = fd;
                m_connections.push_back(c);
                const int index = int(m_connections.size()) - 1;
                greeting = m_onConnect;
                m_workers.emplace_back([this, index] { serve(index); });
            }
            m_cv.notify_all();
            for (const auto& bytes : greeting) writeAll(fd, bytes);
        });
}

void ProtocolServer::setReplyHandler(ReplyHandler handler)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_handler = handler ? std::make_shared<ReplyHandler>(std::move(handler)) : nullptr;
}

void ProtocolServer::setClock(Clock clock)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_clock = std::move(clock);
}

void ProtocolServer::takeFrames(int index, std::vector<std::string>& replies, std::vector<ReceivedFrame>& fresh)
{
    Connection& c = m_connections[index];
    for (;;) {
        if (c.inbox.size() < 4) return;
        const uint32_t length = readBE32(c.inbox, 0);
        if (c.inbox.size() < 4 + std::size_t(length)) return;
        ReceivedFrame f;
        f.connection = index;
        f.raw = c.inbox.substr(0, 4 + std::size_t(length));
        f.lengthField = length;
        f.clockMs = m_clock ? m_clock() : -1;
        if (m_framing == ClientFraming::Plain) {
            if (length >= 4) {
                f.messageId = readBE32(f.raw, 4);
                f.payload = f.raw.substr(8);
            }
        } else if (length >= 12) {
            f.identifyCode = readBE32(f.raw, 4);
            f.messageId = readBE32(f.raw, 8);
            f.timeStamp = readBE32(f.raw, 12);
            f.payload = f.raw.substr(16);
        }
        c.inbox.erase(0, f.raw.size());
        if (f.messageId == kHeartbeatRequestId && m_answerHeartbeats)
            replies.push_back(EncodeHeartbeatReply(m_heartbeatClock, m_heartbeatSync));
        auto range = m_replies.equal_range(f.messageId);
        for (auto it = range.first; it != range.second; ++it) replies.push_back(it->second);
        fresh.push_back(f);
        m_frames.push_back(std::move(f));
    }
}

void ProtocolServer::serve(int index)
{
    int fd;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        fd = m_connections[index].fd;
    }
    char buf[16384];
    for (;;) {
        ssize_t n = ::recv(fd, buf, sizeof(buf), 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        std::vector<std::string> replies;
        std::vector<ReceivedFrame> fresh;
        std::shared_ptr<ReplyHandler> handler;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            Connection& c = m_connections[index];
            c.inbox.append(buf, std::size_t(n));
            c.received.append(buf, std::size_t(n));
            takeFrames(index, replies, fresh);
            handler = m_handler;
        }
        m_cv.notify_all();
        for (const auto& r : replies) writeAll(fd, r);
        if (handler) {
            for (const ReceivedFrame& f : fresh) {
                std::string reply = (*handler)(f);
                if (!reply.empty()) writeAll(fd, reply);
            }
        }
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_connections[index].closed = true;
    }
    m_cv.notify_all();
}

}  // namespace loopback
