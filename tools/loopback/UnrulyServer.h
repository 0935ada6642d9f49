#pragma once
// A loopback game/login server that misbehaves on request, for soak runs against the
// client's connection. One client connection at a time, driven from one thread: the
// driver writes any bytes (frames cut anywhere, damaged headers and bodies), stalls
// between writes, and ends the connection with a FIN or a RST. A reader thread splits
// what the client sends into frames, checks the identify codes of identified frames
// and counts the heartbeat requests owed a reply; the driver decides when (and
// whether) the replies go out, so that they only ever land between whole frames.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "loopback/ProtocolServer.h"

namespace loopback {

struct ClientFrame {
    uint32_t messageId = 0;
    std::string payload;  // what follows the message id
};

class UnrulyServer {
public:
    explicit UnrulyServer(unsigned short port = 0);
    ~UnrulyServer();
    UnrulyServer(const UnrulyServer&) = delete;
    UnrulyServer& operator=(const UnrulyServer&) = delete;

    unsigned short port() const { return m_port; }

    // Identified frames carry counter ^ length ^ mask; the counter runs from 0 per connection.
    void setIdentifyMask(uint32_t mask) { m_mask = mask; }

    // Ends the current connection (if any) and takes the next client. False on timeout.
    bool accept(ClientFraming framing, std::chrono::milliseconds timeout);
    // Writes every byte to the current connection; false once the client has gone.
    bool write(const std::string& bytes);
    // True once all that was written has left this side (nothing unsent or unacknowledged).
    bool drain(std::chrono::milliseconds timeout);
    // FIN after what was written; reading goes on until the client closes too.
    void hangUp();
    // RST: what was not yet sent is thrown away, and so is the connection.
    void reset();
    // Closes this side without ceremony (end of an episode).
    void drop();
    // True once the client has closed (or reset) the current connection.
    bool waitClientClosed(std::chrono::milliseconds timeout);
    bool clientClosed() const { return m_clientClosed.load(); }

    // Heartbeat requests received since the last call.
    unsigned takeOwedHeartbeats() { return m_owedHeartbeats.exchange(0); }
    // Frames other than heartbeat requests the client sent on the current connection, in order.
    std::vector<ClientFrame> takeClientFrames();
    std::size_t clientFrameCount() const { return m_clientFrameCount.load(); }
    // Identified frames whose code did not follow the counter, and frames that could not
    // be split (a length field below what the framing needs).
    std::size_t badIdentifyCodes() const { return m_badCodes.load(); }
    std::size_t badClientFrames() const { return m_badFrames.load(); }

private:
    void readLoop(int fd, ClientFraming framing);
    void split(std::string& inbox, ClientFraming framing, uint32_t& counter);
    void endConnection(bool resetIt);

    int m_listenFd = -1;
    unsigned short m_port = 0;
    std::atomic<uint32_t> m_mask{0};

    int m_fd = -1;  // driver thread only
    std::thread m_reader;
    std::atomic<bool> m_stopReading{false};
    std::atomic<bool> m_clientClosed{true};
    std::atomic<unsigned> m_owedHeartbeats{0};
    std::atomic<std::size_t> m_clientFrameCount{0};
    std::atomic<std::size_t> m_badCodes{0};
    std::atomic<std::size_t> m_badFrames{0};
    std::mutex m_framesLock;
    std::vector<ClientFrame> m_frames;
};

}  // namespace loopback
