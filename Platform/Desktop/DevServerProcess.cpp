/*
 * Runs the dev server as a child process and learns its ports through a pipe. start forks, gives
 * the child the write end as descriptor 3 and reads one line of ports and optional account words
 * from the other end. stop terminates and reaps the child, and both a failed start and the
 * destructor go through it. One process id is kept, so stop must come before a second start.
 */
#include "DevServerProcess.h"

#include <limits.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace host {

namespace {
const int kReadyFd = 3;
const int kReadyWaitMs = 10000;
} // namespace

std::string besideHost(const std::string& name)
{
    // readlink adds no terminating zero, so the path is built from the returned length. From
    // /opt/valto/host, the name "a.jar" gives /opt/valto/a.jar.
    char self[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", self, sizeof(self) - 1);
    if (n <= 0)
        return name;
    std::string path(self, static_cast<size_t>(n));
    size_t slash = path.rfind('/');
    return (slash == std::string::npos ? std::string(".") : path.substr(0, slash)) + "/" + name;
}

DevServerProcess::~DevServerProcess()
{
    stop();
}

bool DevServerProcess::start(const std::string& program, const std::string& assets, std::string* error)
{
    if (::access(program.c_str(), X_OK) != 0) {
        *error = "cannot run " + program;
        return false;
    }
    int ready[2];
    if (::pipe(ready) != 0) {
        *error = "no pipe for the dev server";
        return false;
    }
    pid_t parent = ::getpid();
    pid_t pid = ::fork();
    if (pid < 0) {
        ::close(ready[0]);
        ::close(ready[1]);
        *error = "cannot fork the dev server";
        return false;
    }
    if (pid == 0) {
        // The server goes with the host, even when the host is killed.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The parent may have died before prctl took effect, and then no signal would come; a
        // changed parent id reveals that.
        if (::getppid() != parent)
            ::_exit(1);
        ::close(ready[0]);
        // If the write end already is descriptor 3, dup2 would change nothing and the close would
        // shut the only copy.
        if (ready[1] != kReadyFd) {
            ::dup2(ready[1], kReadyFd);
            ::close(ready[1]);
        }
        std::string fd = std::to_string(kReadyFd);
        ::execl(program.c_str(), program.c_str(), "--assets", assets.c_str(), "--ready-fd", fd.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    m_pid = pid;
    ::close(ready[1]);
    std::string line;
    char buf[128];
    // The wait limit applies to each poll, not to the whole line. A child that exits or fails to
    // exec closes the pipe, which ends the loop through a zero read.
    while (line.find('\n') == std::string::npos && line.size() < 512) {
        pollfd p{ready[0], POLLIN, 0};
        if (::poll(&p, 1, kReadyWaitMs) <= 0)
            break;
        ssize_t n = ::read(ready[0], buf, sizeof(buf));
        if (n <= 0)
            break;
        line.append(buf, static_cast<size_t>(n));
    }
    ::close(ready[0]);
    unsigned http = 0, login = 0, game = 0;
    if (std::sscanf(line.c_str(), "http %u login %u game %u", &http, &login, &game) != 3 || http == 0 || http > 65535 ||
        login > 65535 || game > 65535) {
        *error = "the dev server reported no ports";
        stop();
        return false;
    }
    m_http = static_cast<unsigned short>(http);
    m_login = static_cast<unsigned short>(login);
    m_game = static_cast<unsigned short>(game);
    // " user U account A token T" may follow the ports.
    auto word = [&line](const std::string& key) {
        // For " user 7 account", the key "user" moves the position on by 4 + 2 to the 7, and the
        // next space ends the word. A missing key gives an empty string.
        size_t at = line.find(" " + key + " ");
        if (at == std::string::npos)
            return std::string();
        at += key.size() + 2;
        size_t end = line.find_first_of(" \n", at);
        return line.substr(at, end == std::string::npos ? std::string::npos : end - at);
    };
    m_userId = word("user");
    m_account = word("account");
    m_token = word("token");
    return true;
}

void DevServerProcess::stop()
{
    // This guard matters: kill with -1 would signal every process the host may signal.
    if (m_pid <= 0)
        return;
    ::kill(m_pid, SIGTERM);
    int status = 0;
    while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
    }
    m_pid = -1;
}

} // namespace host
