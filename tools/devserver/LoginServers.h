#pragma once
// The dev server's sign-in: the login server's answer to 10003 and the game
// server's to 100208, 100202 and 100203, as reply handlers of the loopback
// protocol servers. One demo account with a token made at start; the login
// server issues a sign and a time that the game server then checks.

#include <cstdint>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace loopback {
struct ReceivedFrame;
}

namespace devserver {

class LoginServers {
public:
    // appVersion: the version the login server asks of clients.
    LoginServers(int mapId, const std::string& appVersion);

    // The demo account the platform stand-in hands over.
    const std::string& account() const { return m_account; }
    const std::string& token() const { return m_token; }
    uint64_t userId() const { return m_userId; }
    // The servers of the list: id, state (7 recommended, 1 maintenance).
    const std::vector<std::pair<int, int>>& states() const { return m_states; }

    // Reply bytes (server frames) to a frame of the login server, or of the game server.
    std::string answerLogin(const loopback::ReceivedFrame& frame);
    std::string answerGame(const loopback::ReceivedFrame& frame);

    // Logged in at the game server with the issued sign.
    bool gameLoggedIn() const;

private:
    std::string answerGameLogin(const std::string& payload);
    std::string answerNewRole(const std::string& payload);
    std::string roleList() const;

    const int m_mapId;
    const std::string m_appVersion;
    const std::string m_account = "demo";
    std::string m_token;
    const uint64_t m_userId = 10001;
    std::vector<std::pair<int, int>> m_states{{1, 7}, {2, 1}};
    mutable std::mutex m_mutex;
    std::string m_sign;  // issued by the login server, empty before
    int32_t m_signTime = 0;
    bool m_gameLoggedIn = false;
    std::string m_roleName;  // the created role, empty before
    uint64_t m_roleId = 0;
};

}  // namespace devserver
