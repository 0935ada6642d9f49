#pragma once
// The loopback servers of the demo run and the demo assets that point the client
// at them: an HTTP server for the server list, the feature-switch list and the
// statistics records, an HTTP file server for the updater (version file, base
// package, two patches; the first patch's first transfer is cut half-way), a login
// server (plain frames) and a game server (identified frames), all on 127.0.0.1.

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "fixtures/MapLayouts.h"

namespace loopback {
class HttpFileServer;
class ProtocolServer;
}

namespace devserver {

class HubResponder;
class HudControlResponder;
class LoginServers;

// Routes GET requests by path; every request is printed and recorded.
class HttpServer {
public:
    // Listens on the port given, or on any free one (port 0, or the one given is taken).
    explicit HttpServer(unsigned short port = 0);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    unsigned short port() const { return m_port; }
    void setServerList(const std::string& document);
    void setSwitchList(const std::string& list);
    std::vector<std::string> requests() const;
    void stop();

    // The reply body for a request target, and whether it was found.
    std::string answer(const std::string& target, bool* found) const;

private:
    void acceptLoop();
    void serve(int fd);

    int m_listenFd = -1;
    unsigned short m_port = 0;
    std::atomic<bool> m_stopping{false};
    mutable std::mutex m_mutex;
    std::string m_serverList;
    std::string m_switchList;
    std::vector<std::string> m_requests;
    std::thread m_acceptor;
};

// The statistics echo: "mainType=<m>&subType=<s>" from the record's query.
std::string StatisticsEcho(const std::string& target);

class DevServer {
public:
    // Starts the servers and writes the demo assets under assetsDir.
    explicit DevServer(const std::string& assetsDir, const std::string& appVersion = "1.0.0");
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    bool ok() const { return m_ok; }
    const std::string& error() const { return m_error; }
    HttpServer& http() { return *m_http; }
    loopback::HttpFileServer& updates() { return *m_updates; }
    loopback::ProtocolServer& login() { return *m_login; }
    loopback::ProtocolServer& game() { return *m_game; }
    // The sign-in of the login and game servers, with the demo account.
    LoginServers& logins() { return *m_logins; }
    // The game server's answers to the UI hub's start and the download reward.
    HubResponder& hub() { return *m_hub; }
    // The game server's answers to the HUD's control buttons (the fight mode).
    HudControlResponder& hudControl() { return *m_hudControl; }

    // The server-list document for these servers.
    std::string ServerListDocument() const;

    // The resource files the worlds after the update read; the base package carries them.
    std::map<std::string, std::string> ResourceFiles() const;

    // The demo map, the hero on it and what stands around it; the second map and the
    // transfer points joining the two.
    enum { kDemoMapId = 10001, kDemoMonsterId = 6001, kSecondMapId = 10002 };
    // The hero's walking speed, pixels a second.
    enum { kDemoMoveSpeed = 160 };
    enum { kDemoPointId = 1001, kSecondPointId = 1002 };
    static std::vector<fixtures::TransferRowSpec> TransferPoints();
    // How long the game server lets the hero walk, per tile of its reported walk, before
    // it plays a transfer (a test sets 0).
    void setTransferPace(int msPerTile) { m_transferMsPerTile.store(msPerTile); }
    // What the game server plays once a client has reported its map loaded (100204):
    // the hero's data, two players, a monster, an NPC and a dropped item, each one
    // appear message after its id (server frames, in this order).
    static std::vector<std::string> MapContentFrames();
    // The monster's walk (101110) there and back, by turn.
    static std::string MonsterWalkFrame(int turn);

private:
    bool writeAssets(const std::string& dir, const std::string& appVersion);
    // Prints each request of the update file server as it is answered.
    void printUpdateRequests();
    // Plays the map content after each 100204, then walks the monster every few seconds;
    // answers a walk onto a transfer point with the transfer start and end.
    void playGame();

    std::unique_ptr<HttpServer> m_http;
    std::unique_ptr<loopback::HttpFileServer> m_updates;
    std::thread m_printer;
    std::atomic<bool> m_stopPrinter{false};
    size_t m_printed = 0;
    std::unique_ptr<loopback::ProtocolServer> m_login;
    std::unique_ptr<loopback::ProtocolServer> m_game;
    std::unique_ptr<LoginServers> m_logins;
    std::unique_ptr<HubResponder> m_hub;
    std::unique_ptr<HudControlResponder> m_hudControl;
    std::thread m_gamePlayer;
    std::atomic<bool> m_stopGame{false};
    std::atomic<int> m_transferMsPerTile{150};
    bool m_ok = false;
    std::string m_error;
};

}  // namespace devserver
