#pragma once
// The dev server program (valto-devserver, built beside the host) run as a child of
// the host for --devserver: it writes the demo assets, listens on 127.0.0.1 and
// reports its ports; the host ends it when it ends.

#include <string>
#include <sys/types.h>

namespace host {

class DevServerProcess
{
public:
    DevServerProcess() = default;
    ~DevServerProcess();
    DevServerProcess(const DevServerProcess&) = delete;
    DevServerProcess& operator=(const DevServerProcess&) = delete;

    // Starts the program and waits for its ports; false with a message in *error.
    bool start(const std::string& program, const std::string& assets, std::string* error);
    void stop();

    unsigned short httpPort() const { return m_http; }
    unsigned short loginPort() const { return m_login; }
    unsigned short gamePort() const { return m_game; }
    // The demo account of its login server (never printed).
    const std::string& demoAccount() const { return m_account; }
    const std::string& demoToken() const { return m_token; }
    const std::string& demoUserId() const { return m_userId; }

private:
    pid_t m_pid = -1;
    unsigned short m_http = 0, m_login = 0, m_game = 0;
    std::string m_account, m_token, m_userId;
};

// The program of that name in the host's own folder.
std::string besideHost(const std::string& name);

} // namespace host
