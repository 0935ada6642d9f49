#pragma once
// Helpers shared by the network tests.

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "SDK/net/CDorvanAnalyticPacket.h"

namespace nettest {

using Ms = std::chrono::milliseconds;

struct Message {
    EPacketType kind;
    std::string body;  // message id + payload
};

// Hands a copy of bytes to the codec as one read.
inline int FeedRead(CDorvanAnalyticPacket& codec, const std::string& bytes)
{
    char* copy = new char[bytes.size() ? bytes.size() : 1];
    std::memcpy(copy, bytes.data(), bytes.size());
    const int rc = codec.AddData(copy, int(bytes.size()));
    if (rc != 0) delete[] copy;
    return rc;
}

// Feeds bytes cut at the given offsets, one read per piece.
inline void FeedPieces(CDorvanAnalyticPacket& codec, const std::string& bytes, const std::vector<size_t>& cuts)
{
    size_t from = 0;
    for (size_t cut : cuts) {
        if (cut <= from || cut >= bytes.size()) continue;
        FeedRead(codec, bytes.substr(from, cut - from));
        from = cut;
    }
    FeedRead(codec, bytes.substr(from));
}

// Runs the parse side until nothing more comes out; parseErrors collects non-zero Parse results.
inline std::vector<Message> Drain(CDorvanAnalyticPacket& codec, std::vector<int>* parseErrors = nullptr)
{
    std::vector<Message> out;
    for (int pass = 0; pass < 1000000; ++pass) {
        const int rc = codec.Parse();
        if (rc != 0 && parseErrors != nullptr) parseErrors->push_back(rc);
        if (!codec.IsCompletePack()) {
            if (rc == 0) break;
            continue;
        }
        EPacketType kind = EPT_NONE;
        char* data = nullptr;
        int length = 0;
        codec.GetDataAndResetBuf(kind, data, length);
        if (kind != EPT_NONE) out.push_back({kind, std::string(data, size_t(length))});
    }
    return out;
}

// A gate one thread waits at until another opens it.
class Gate {
public:
    void Open()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_open = true;
        m_cv.notify_all();
    }
    bool Wait(Ms timeout)
    {
        std::unique_lock<std::mutex> hold(m_lock);
        return m_cv.wait_for(hold, timeout, [&] { return m_open; });
    }
    bool IsOpen()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_open;
    }

private:
    std::mutex m_lock;
    std::condition_variable m_cv;
    bool m_open = false;
};

// Polls cond until it holds or the time is up.
inline bool Eventually(const std::function<bool()>& cond, Ms timeout = Ms(5000))
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
        if (cond()) return true;
        std::this_thread::sleep_for(Ms(2));
    }
    return cond();
}

// Runs fn on a thread of its own; false when it has not returned within the bound. A
// thread that hangs is left behind: the test has failed by then.
inline bool FinishesWithin(Ms bound, std::function<void()> fn)
{
    auto done = std::make_shared<Gate>();
    std::thread([fn, done] {
        fn();
        done->Open();
    }).detach();
    return done->Wait(bound);
}

// The whole file, empty when it cannot be read.
inline std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A loopback port with nothing listening on it. The socket stays bound (never listening)
// until the process ends, so that a server of a test running beside this one cannot be
// given the same port and turn the refusal into a connect.
inline unsigned short ClosedPort()
{
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
    socklen_t len = sizeof(addr);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    return ntohs(addr.sin_port);
}

}  // namespace nettest
