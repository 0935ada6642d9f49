/*
 * Opens a loopback listener, polls it for connections and writes whole strings to a socket. A
 * server opens the listener first, then runs the accept loop on it until its stop flag is set
 * under the shared lock.
 */
#include "loopback/LoopbackSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace loopback {

int OpenLoopbackListener(unsigned short port, const char* who, unsigned short& boundPort)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error(std::string(who) + ": socket failed");
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The descriptor is closed before the throw because the caller never receives it.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 || ::listen(fd, 16) != 0) {
        ::close(fd);
        throw std::runtime_error(std::string(who) + ": bind/listen failed");
    }
    socklen_t len = sizeof(addr);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    // With port 0 the system picks the port during bind, so the real number has to be read back
    // from the socket.
    boundPort = ntohs(addr.sin_port);
    return fd;
}

void RunAcceptLoop(int listenFd, std::mutex& lock, const bool& stopping, const std::function<void(int fd)>& take)
{
    for (;;) {
        {
            // The lock is held only for this check, so another thread can set the flag while the
            // loop polls.
            std::lock_guard<std::mutex> hold(lock);
            if (stopping) return;
        }
        pollfd p{listenFd, POLLIN, 0};
        // A time-out or a poll error goes back to the flag check; without the time limit, a stop
        // would wait for the next connection.
        if (::poll(&p, 1, 20) <= 0) continue;
        const int fd = ::accept(listenFd, nullptr, nullptr);
        if (fd >= 0) take(fd);
    }
}

bool SendAll(int fd, const std::string& bytes)
{
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // One send may take only part of the data, so the loop continues from the offset reached.
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        sent += std::size_t(n);
    }
    return true;
}

}  // namespace loopback
