#pragma once
// An in-process game/login protocol server on 127.0.0.1 for tests and the demo run.
// It accepts clients, splits what they send into plain or identified frames and records
// them, answers heartbeats (or stays silent), plays scripted bytes on connect or in reply
// to a message id, and sends server frames: flag byte + 24-bit length + body, the part
// after the message id optionally one zlib stream.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace loopback {

enum class ClientFraming {
    Plain,       // length P, payload
    Identified,  // length P + 8, identify code, message id, time stamp, rest
};

const uint32_t kHeartbeatRequestId = 100206;
const uint32_t kHeartbeatReplyId = 100108;

struct ReceivedFrame {
    int connection = 0;  // index of the accepted connection, from 0
    std::string raw;     // the frame as received
    uint32_t lengthField = 0;
    uint32_t messageId = 0;
    std::string payload;  // what follows the message id
    uint32_t identifyCode = 0;  // identified frames only
    uint32_t timeStamp = 0;     // identified frames only
    int64_t clockMs = -1;       // the server's clock when the frame was taken (setClock), or -1
};

std::string BE32(uint32_t value);
// flag + 24-bit length + id + payload; compressed: the payload becomes one zlib stream.
std::string EncodeServerFrame(uint32_t messageId, const std::string& payload, bool compress = false);
// A header with any flag and length (for damaged frames).
std::string EncodeServerHeader(uint8_t flag, uint32_t length);
// A heartbeat reply frame: id 100108, a spare word, the server clock, the sync flag.
std::string EncodeHeartbeatReply(uint32_t serverClockMs, uint32_t syncFlag);

class ProtocolServer {
public:
    explicit ProtocolServer(ClientFraming framing, unsigned short port = 0);
    ~ProtocolServer();
    ProtocolServer(const ProtocolServer&) = delete;
    ProtocolServer& operator=(const ProtocolServer&) = delete;

    unsigned short port() const { return m_port; }

    // Heartbeat requests are answered by default with clock 0 and sync flag 1.
    void setAnswerHeartbeats(bool answer);
    void setHeartbeatReply(uint32_t serverClockMs, uint32_t syncFlag);
    // Bytes written to every new connection as soon as it is accepted.
    void playOnConnect(std::string bytes);
    // Bytes written back whenever a frame with this message id arrives.
    void replyTo(uint32_t messageId, std::string bytes);
    // Computes the reply to every received frame (after the fixed replies); empty
    // bytes send nothing. Runs on the connection's thread without the server's lock,
    // so it may call send() and closeConnection(). Null removes it.
    typedef std::function<std::string(const ReceivedFrame& frame)> ReplyHandler;
    void setReplyHandler(ReplyHandler handler);
    // A clock read as each frame is taken, into its clockMs (a test's frame time); null: none.
    // Called on the connection's thread, under the server's lock.
    typedef std::function<int64_t()> Clock;
    void setClock(Clock clock);

    // -1 = the latest connection. False when it is closed or the write fails.
    bool send(const std::string& bytes, int connection = -1);
    // Sends the pieces between the cut offsets separately, pausing between them.
    bool sendSplit(const std::string& bytes, const std::vector<std::size_t>& cuts,
                   std::chrono::milliseconds gap, int connection = -1);
    void closeConnection(int connection = -1);

    std::vector<ReceivedFrame> frames() const;  // every frame, heartbeats included
    std::vector<ReceivedFrame> framesWithId(uint32_t messageId) const;
    std::size_t connectionCount() const;
    bool waitForConnections(std::size_t n, std::chrono::milliseconds timeout) const;
    bool waitForFrames(std::size_t n, std::chrono::milliseconds timeout) const;
    bool waitForFramesWithId(uint32_t messageId, std::size_t n, std::chrono::milliseconds timeout) const;
    // True once the client has closed (or reset) that connection.
    bool waitForClientClose(int connection, std::chrono::milliseconds timeout) const;
    // Everything received on a connection, as received.
    std::string received(int connection) const;

    void stop();

private:
    struct Connection {
        int fd = -1;
        bool closed = false;
        std::string inbox;     // bytes not yet split into frames
        std::string received;  // everything
    };

    void acceptLoop();
    void serve(int index);
    void takeFrames(int index, std::vector<std::string>& replies, std::vector<ReceivedFrame>& fresh);
    int resolve(int connection) const;
    bool writeAll(int fd, const std::string& bytes);

    ClientFraming m_framing;
    int m_listenFd = -1;
    unsigned short m_port = 0;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_cv;
    bool m_stopping = false;
    bool m_answerHeartbeats = true;
    uint32_t m_heartbeatClock = 0;
    uint32_t m_heartbeatSync = 1;
    std::vector<std::string> m_onConnect;
    std::multimap<uint32_t, std::string> m_replies;
    std::shared_ptr<ReplyHandler> m_handler;
    Clock m_clock;
    std::vector<Connection> m_connections;
    std::vector<ReceivedFrame> m_frames;
    std::mutex m_writeMutex;
    std::vector<std::thread> m_workers;
    std::thread m_acceptor;
};

}  // namespace loopback
