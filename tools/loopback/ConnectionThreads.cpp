/*
 * Runs an accept thread that registers each connection and gives it a worker calling serve. The
 * descriptor list, worker list and stop flag are guarded by m_mutex. Construction only opens the
 * listener; startAccepting begins the work and stopAccepting unwinds it.
 */
#include "loopback/ConnectionThreads.h"

#include "loopback/LoopbackSocket.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace loopback {

ConnectionThreads::ConnectionThreads(unsigned short port, const char* who)
{
    m_listenFd = OpenLoopbackListener(port, who, m_port);
}

ConnectionThreads::~ConnectionThreads() { stopAccepting(); }

std::string ConnectionThreads::url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

void ConnectionThreads::startAccepting()
{
    m_acceptor = std::thread([this] {
        RunAcceptLoop(m_listenFd, m_mutex, m_stopping, [this](int fd) {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Checked under the lock that sets the flag, so a late connection is either listed for
            // shutdown or closed here.
            if (m_stopping) {
                ::close(fd);
                return;
            }
            m_openFds.push_back(fd);
            m_workers.emplace_back([this, fd] { serve(fd); });
        });
    });
}

void ConnectionThreads::stopAccepting()
{
    std::vector<std::thread> workers;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Makes a repeated stop harmless, as when the base destructor follows a derived one.
        if (m_stopping && !m_acceptor.joinable() && m_listenFd < 0) return;
        m_stopping = true;
        // Shutdown wakes blocked reads but leaves closing to the worker that owns the descriptor.
        for (int fd : m_openFds) ::shutdown(fd, SHUT_RDWR);
    }
    m_cv.notify_all();
    if (m_acceptor.joinable()) m_acceptor.join();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The acceptor has ended, so no worker can be added; joining happens unlocked because
        // finishConnection needs the mutex.
        workers.swap(m_workers);
    }
    for (auto& t : workers) t.join();
    if (m_listenFd >= 0) {
        ::close(m_listenFd);
        m_listenFd = -1;
    }
}

void ConnectionThreads::finishConnection(int fd)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Unlisted before closing, since the system may reuse the number at once.
        m_openFds.erase(std::remove(m_openFds.begin(), m_openFds.end(), fd), m_openFds.end());
    }
    ::shutdown(fd, SHUT_RDWR);
    ::close(fd);
}

void ConnectionThreads::readRequest(int fd, std::string& raw, const std::function<bool(const std::string&)>& complete,
                                    std::size_t cap)
{
    char buf[4096];
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!complete(raw) && std::chrono::steady_clock::now() < deadline && raw.size() < cap) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stopping) break;
        }
        pollfd p{fd, POLLIN, 0};
        // The short wait lets a silent peer's thread notice a stop or the deadline.
        const int r = ::poll(&p, 1, 20);
        if (r < 0 && errno != EINTR) break;
        if (r <= 0) continue;
        const ssize_t n = ::recv(fd, buf, sizeof(buf), 0);
        if (n <= 0) break;
        raw.append(buf, static_cast<std::size_t>(n));
    }
}

bool ConnectionThreads::sleepUnlessStopped(std::chrono::milliseconds delay)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return !m_cv.wait_for(lock, delay, [&] { return m_stopping; });
}

}  // namespace loopback
