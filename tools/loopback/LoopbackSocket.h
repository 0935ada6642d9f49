#pragma once
// Socket plumbing shared by the loopback servers.

#include <functional>
#include <mutex>
#include <string>

namespace loopback {

// A listening TCP socket on 127.0.0.1 at port (0 = an ephemeral one); boundPort gets
// the port actually taken. Throws std::runtime_error naming who on failure.
int OpenLoopbackListener(unsigned short port, const char* who, unsigned short& boundPort);

// Accepts on listenFd until stopping (read under lock) is set, handing each new socket
// to take, which owns it from then on and runs without the lock. Looks every 20 ms.
void RunAcceptLoop(int listenFd, std::mutex& lock, const bool& stopping, const std::function<void(int fd)>& take);

// Writes every byte (retrying on EINTR, never raising SIGPIPE); false once the peer is gone.
bool SendAll(int fd, const std::string& bytes);

}  // namespace loopback
