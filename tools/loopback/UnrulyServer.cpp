/*
 * The driver thread accepts, writes and ends connections, while one reader thread per connection
 * polls the socket, collects bytes and has split cut them into frames. The two share atomics for
 * flags and counters and a mutex for the frame list; m_fd belongs to the driver alone. Each accept
 * first ends the previous connection and joins its reader, so the per-connection state is reset
 * while nobody else uses it.
 */
#include "loopback/UnrulyServer.h"

#include "loopback/LoopbackSocket.h"

#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace loopback {

namespace {

uint32_t ReadBE32(const std::string& s, std::size_t at)
{
    // Unsigned bytes keep values above 0x7F from being sign-extended into the higher bits. Bytes
    // 00 00 01 02 give 258. The caller makes sure four bytes exist from at on.
    const unsigned char* p = reinterpret_cast<const unsigned char*>(s.data() + at);
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

// A write that gives up when the client has stopped reading for this long.
const int kWriteStallMs = 30000;

}  // namespace

UnrulyServer::UnrulyServer(unsigned short port)
{
    m_listenFd = OpenLoopbackListener(port, "UnrulyServer", m_port);
}

UnrulyServer::~UnrulyServer()
{
    endConnection(false);
    if (m_listenFd >= 0) ::close(m_listenFd);
}

void UnrulyServer::endConnection(bool resetIt)
{
    // The reader is stopped and joined before the descriptor is closed; otherwise it could poll a
    // closed number, or one the system has already handed to another socket. The join waits for at
    // most about one poll interval of the reader when it is idle.
    m_stopReading.store(true);
    if (m_reader.joinable()) m_reader.join();
    if (m_fd >= 0) {
        if (resetIt) {
            // Lingering switched on with a zero timeout makes close discard unsent data and send a
            // RST instead of a FIN.
            linger hard{1, 0};
            ::setsockopt(m_fd, SOL_SOCKET, SO_LINGER, &hard, sizeof(hard));
        }
        ::close(m_fd);
        m_fd = -1;
    }
    m_clientClosed.store(true);
}

bool UnrulyServer::accept(ClientFraming framing, std::chrono::milliseconds timeout)
{
    endConnection(false);
    pollfd p{m_listenFd, POLLIN, 0};
    if (::poll(&p, 1, int(timeout.count())) <= 0) return false;
    const int fd = ::accept(m_listenFd, nullptr, nullptr);
    if (fd < 0) return false;
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
    {
        // Frames of the previous connection that were not taken are lost here.
        std::lock_guard<std::mutex> hold(m_framesLock);
        m_frames.clear();
    }
    m_owedHeartbeats.store(0);
    m_clientFrameCount.store(0);
    m_badCodes.store(0);
    m_badFrames.store(0);
    m_stopReading.store(false);
    m_clientClosed.store(false);
    m_fd = fd;
    // The descriptor and framing are captured by value, so the reader never touches m_fd. It
    // starts last, after the resets, or they could wipe out what it had already counted.
    m_reader = std::thread([this, fd, framing] { readLoop(fd, framing); });
    return true;
}

bool UnrulyServer::write(const std::string& bytes)
{
    if (m_fd < 0) return false;
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // MSG_DONTWAIT turns a full send buffer into EAGAIN, so the wait happens in poll with a
        // limit. MSG_NOSIGNAL makes a vanished client an error return instead of a SIGPIPE that
        // would end the process.
        const ssize_t n = ::send(m_fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            sent += std::size_t(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd p{m_fd, POLLOUT, 0};
            if (::poll(&p, 1, kWriteStallMs) <= 0) return false;
            continue;
        }
        return false;
    }
    return true;
}

bool UnrulyServer::drain(std::chrono::milliseconds timeout)
{
    if (m_fd < 0) return false;
    const auto end = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        int unsent = 0;
        if (::ioctl(m_fd, SIOCOUTQ, &unsent) != 0) return false;
        if (unsent == 0) return true;
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void UnrulyServer::hangUp()
{
    if (m_fd >= 0) ::shutdown(m_fd, SHUT_WR);
}

void UnrulyServer::reset() { endConnection(true); }

void UnrulyServer::drop() { endConnection(false); }

bool UnrulyServer::waitClientClosed(std::chrono::milliseconds timeout)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!m_clientClosed.load()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

std::vector<ClientFrame> UnrulyServer::takeClientFrames()
{
    std::lock_guard<std::mutex> hold(m_framesLock);
    std::vector<ClientFrame> out;
    out.swap(m_frames);
    return out;
}

void UnrulyServer::split(std::string& inbox, ClientFraming framing, uint32_t& counter)
{
    // The length field does not count itself. A plain frame needs at least its 4-byte id; an
    // identified one needs code, id and time stamp, 12 bytes.
    const uint32_t minimum = framing == ClientFraming::Plain ? 4 : 12;
    std::size_t at = 0;
    while (inbox.size() - at >= 4) {
        const uint32_t length = ReadBE32(inbox, at);
        if (length < minimum) {
            // The rest of the stream cannot be split any more.
            m_badFrames.fetch_add(1);
            inbox.clear();
            return;
        }
        // An incomplete frame stays in the inbox for the next read: with 10 bytes there and a
        // length of 8, only 6 follow the length field.
        if (inbox.size() - at - 4 < length) break;
        ClientFrame frame;
        if (framing == ClientFraming::Plain) {
            frame.messageId = ReadBE32(inbox, at + 4);
            frame.payload = inbox.substr(at + 8, length - 4);
        } else {
            const uint32_t code = ReadBE32(inbox, at + 4);
            // With counter 2, length 12 and mask 0 the expected code is 14. The counter advances
            // after a mismatch too, and for heartbeats, so one damaged code does not make the
            // following ones count as bad.
            if (code != (counter ^ length ^ m_mask.load())) m_badCodes.fetch_add(1);
            ++counter;
            frame.messageId = ReadBE32(inbox, at + 8);
            // The time stamp sits between the id and the rest of the payload.
            frame.payload = inbox.substr(at + 16, length - 12);
        }
        at += 4 + std::size_t(length);
        if (frame.messageId == kHeartbeatRequestId) {
            m_owedHeartbeats.fetch_add(1);
            continue;
        }
        std::lock_guard<std::mutex> hold(m_framesLock);
        // The frame is stored before the count rises, so a driver that sees the new count finds
        // the frame in the list.
        m_frames.push_back(std::move(frame));
        m_clientFrameCount.fetch_add(1);
    }
    inbox.erase(0, at);
}

void UnrulyServer::readLoop(int fd, ClientFraming framing)
{
    std::string inbox;
    uint32_t counter = 0;
    char buffer[65536];
    while (!m_stopReading.load()) {
        pollfd p{fd, POLLIN, 0};
        // The short timeout lets the loop notice m_stopReading while the client is silent.
        const int ready = ::poll(&p, 1, 20);
        if (ready < 0 && errno != EINTR) break;
        if (ready <= 0) continue;
        const ssize_t n = ::recv(fd, buffer, sizeof(buffer), 0);
        if (n < 0 && errno == EINTR) continue;
        // Zero is the client's FIN, a negative value an error such as a reset; both end reading.
        if (n <= 0) break;
        inbox.append(buffer, std::size_t(n));
        split(inbox, framing, counter);
    }
    m_clientClosed.store(true);
}

}  // namespace loopback
