#pragma once
// The listening socket, its accept thread and one thread per connection, shared by the
// loopback HTTP servers. A server starts accepting once its own members are ready and
// stops (stopAccepting) in its destructor, before they go.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace loopback {

class ConnectionThreads {
public:
    ConnectionThreads(const ConnectionThreads&) = delete;
    ConnectionThreads& operator=(const ConnectionThreads&) = delete;

    unsigned short port() const { return m_port; }
    // "http://127.0.0.1:<port>" + path.
    std::string url(const std::string& path) const;

protected:
    // Opens the listener at port (0 = an ephemeral one); throws naming who on failure.
    ConnectionThreads(unsigned short port, const char* who);
    virtual ~ConnectionThreads();

    void startAccepting();
    // Stops accepting, wakes stalls, shuts open connections and joins every thread.
    void stopAccepting();
    // Runs on the connection's own thread; ends with finishConnection(fd).
    virtual void serve(int fd) = 0;
    void finishConnection(int fd);
    // Reads until complete(raw) holds, the peer closes, a stop, 10 s pass or cap bytes came.
    void readRequest(int fd, std::string& raw, const std::function<bool(const std::string&)>& complete,
                     std::size_t cap);
    // False when a stop came first.
    bool sleepUnlessStopped(std::chrono::milliseconds delay);

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_cv;
    bool m_stopping = false;

private:
    int m_listenFd = -1;
    unsigned short m_port = 0;
    std::vector<int> m_openFds;
    std::vector<std::thread> m_workers;
    std::thread m_acceptor;
};

}  // namespace loopback
