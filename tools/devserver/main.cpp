// valto-devserver: the loopback servers of the demo as their own program. Writes the
// demo assets that point a client at them, prints one line with the ports, logs every
// request and serves until SIGTERM or SIGINT.
// Usage: valto-devserver --assets DIR [--app-version V] [--ready-fd N]

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "devserver/DevServer.h"
#include "devserver/LoginServers.h"
#include "loopback/HttpFileServer.h"
#include "loopback/ProtocolServer.h"

int main(int argc, char** argv)
{
    std::string assets;
    std::string version = "1.0.0";
    int readyFd = -1;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (i + 1 >= argc) {
            std::fprintf(stderr, "valto-devserver: %s needs a value\n", arg.c_str());
            return 2;
        }
        std::string value = argv[++i];
        if (arg == "--assets") {
            assets = value;
        } else if (arg == "--app-version") {
            version = value;
        } else if (arg == "--ready-fd") {
            char* end = nullptr;
            long fd = std::strtol(value.c_str(), &end, 10);
            if (*end != '\0' || fd < 0 || fd > 1024) {
                std::fprintf(stderr, "valto-devserver: bad --ready-fd %s\n", value.c_str());
                return 2;
            }
            readyFd = static_cast<int>(fd);
        } else {
            std::fprintf(stderr, "valto-devserver: unknown option %s\n", arg.c_str());
            return 2;
        }
    }
    if (assets.empty()) {
        std::fprintf(stderr, "usage: valto-devserver --assets DIR [--app-version V] [--ready-fd N]\n");
        return 2;
    }

    // Wait for the end in sigwait, not in a handler.
    sigset_t ends;
    sigemptyset(&ends);
    sigaddset(&ends, SIGTERM);
    sigaddset(&ends, SIGINT);
    pthread_sigmask(SIG_BLOCK, &ends, nullptr);

    devserver::DevServer servers(assets, version);
    if (!servers.ok()) {
        std::fprintf(stderr, "valto-devserver: %s\n", servers.error().c_str());
        return 1;
    }
    const std::string ports = "http " + std::to_string(servers.http().port()) + " login " +
                              std::to_string(servers.login().port()) + " game " +
                              std::to_string(servers.game().port()) + " update " +
                              std::to_string(servers.updates().port()) + "\n";
    std::printf("valto-devserver: on 127.0.0.1: %s", ports.c_str());
    std::fflush(stdout);
    if (readyFd >= 0) {
        // The host alone learns the demo account (its platform stand-in hands it over);
        // it is never printed.
        const devserver::LoginServers& logins = servers.logins();
        const std::string ready = ports.substr(0, ports.size() - 1) + " user " + std::to_string(logins.userId()) +
                                  " account " + logins.account() + " token " + logins.token() + "\n";
        ssize_t written = ::write(readyFd, ready.data(), ready.size());
        ::close(readyFd);
        if (written != static_cast<ssize_t>(ready.size()))
            return 1;
    }
    int sig = 0;
    sigwait(&ends, &sig);
    std::printf("valto-devserver: stopped\n");
    std::fflush(stdout);
    return 0;
}
