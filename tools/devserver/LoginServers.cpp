/*
 * Answers the demo's sign-in in two steps that share one object. The login request is checked
 * against the demo account and token and, on success, yields a fresh sign and time; the game login
 * must send both back, and only after it do role creation and map entry get replies. Request bytes
 * go through Reader, whose lasting failure flag lets a handler read its fields first and test
 * once. m_mutex guards the sign, the login flag and the role.
 */
#include "devserver/LoginServers.h"

#include <cstdio>
#include <ctime>
#include <random>

#include "fixtures/LoginMessages.h"
#include "loopback/ProtocolServer.h"

namespace devserver {

namespace {

// A reader of the request bytes; a read past the end sets failed.
class Reader {
public:
    // Keeps a reference, so the string passed in must outlive the reader.
    explicit Reader(const std::string& bytes) : m_bytes(bytes) {}
    uint32_t be32()
    {
        if (!take(4)) return 0;
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v = (v << 8) | static_cast<uint8_t>(m_bytes[m_pos - 4 + i]);
        return v;
    }
    uint16_t be16()
    {
        if (!take(2)) return 0;
        return static_cast<uint16_t>((static_cast<uint8_t>(m_bytes[m_pos - 2]) << 8) |
                                     static_cast<uint8_t>(m_bytes[m_pos - 1]));
    }
    uint16_t le16()
    {
        if (!take(2)) return 0;
        return static_cast<uint16_t>(static_cast<uint8_t>(m_bytes[m_pos - 2]) |
                                     (static_cast<uint8_t>(m_bytes[m_pos - 1]) << 8));
    }
    uint8_t u8() { return take(1) ? static_cast<uint8_t>(m_bytes[m_pos - 1]) : 0; }
    std::string bytes(size_t n) { return take(n) ? m_bytes.substr(m_pos - n, n) : std::string(); }
    // If the length itself cannot be read it counts as 0, and the text comes back empty with
    // failed still set.
    std::string beText() { return bytes(be32()); }
    std::string le16Text() { return bytes(le16()); }
    bool failed() const { return m_failed; }

private:
    bool take(size_t n)
    {
        // Comparing n with the bytes left, instead of adding it to m_pos, keeps a huge length from
        // overflowing the sum. After one failure all later reads fail too, and m_pos stays put.
        if (m_failed || m_bytes.size() - m_pos < n) {
            m_failed = true;
            return false;
        }
        m_pos += n;
        return true;
    }
    const std::string& m_bytes;
    size_t m_pos = 0;
    bool m_failed = false;
};

std::string RandomHex(size_t n)
{
    std::random_device seed;
    std::mt19937_64 random(seed());
    static const char kDigits[] = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < n; ++i) out += kDigits[random() % 16];
    return out;
}

// Most significant byte first: role id 900 becomes 00 00 03 84.
std::string Be32(uint32_t v)
{
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i) s[i] = static_cast<char>(v >> (24 - 8 * i));
    return s;
}

}  // namespace

LoginServers::LoginServers(int mapId, const std::string& appVersion)
    : m_mapId(mapId), m_appVersion(appVersion), m_token(RandomHex(32))
{
}

bool LoginServers::gameLoggedIn() const
{
    std::lock_guard<std::mutex> hold(m_mutex);
    return m_gameLoggedIn;
}

std::string LoginServers::answerLogin(const loopback::ReceivedFrame& frame)
{
    if (frame.messageId != 10003) return std::string();
    // The demo channel's request: user name, channel, the listed servers, then
    // the account and the token as 16-bit little-endian texts.
    Reader in(frame.payload);
    const std::string user = in.beText();
    in.be32();
    const uint16_t count = in.be16();
    // The listed ids are read only to step past them; testing failed() ends the loop early when
    // count promises more than the payload holds.
    for (uint16_t i = 0; i < count && !in.failed(); ++i) in.be32();
    const std::string account = in.le16Text();
    const std::string token = in.le16Text();
    fixtures::LoginReplyFields reply;
    reply.states = m_states;
    reply.version = m_appVersion;
    if (in.failed() || user != m_account || account != m_account || token != m_token) {
        std::printf("devserver: login of %s refused\n", user.c_str());
        std::fflush(stdout);
        reply.result = 1;
        return loopback::EncodeServerFrame(10004, fixtures::LoginReply(reply));
    }
    {
        // Each accepted login replaces the sign and its time as a pair, so a game login with the
        // earlier pair is refused from then on.
        std::lock_guard<std::mutex> hold(m_mutex);
        m_sign = RandomHex(32);
        m_signTime = static_cast<int32_t>(std::time(nullptr));
        reply.sign = m_sign;
        reply.signTime = m_signTime;
    }
    std::printf("devserver: login of %s accepted\n", user.c_str());
    std::fflush(stdout);
    // No roles on any server yet, then the answer (the client closes on it).
    return loopback::EncodeServerFrame(10006, fixtures::ServerRoles({})) +
           loopback::EncodeServerFrame(10004, fixtures::LoginReply(reply));
}

// Callers already hold m_mutex, so locking it here would deadlock. The list is empty until a role
// is created.
std::string LoginServers::roleList() const
{
    std::vector<fixtures::GameRole> roles;
    if (!m_roleName.empty()) roles.push_back({m_roleId, m_roleName, 1, 1, 1});
    return fixtures::RoleList(roles);
}

std::string LoginServers::answerGameLogin(const std::string& payload)
{
    Reader in(payload);
    std::vector<std::string> fields;
    // A failed read still pushes an empty text, so there are 14 entries and the indexes used below
    // are valid even for a short payload.
    for (int i = 0; i < 14; ++i) fields.push_back(in.beText());
    // m_sign is empty until a login is accepted; testing for that keeps an empty sign in the
    // request from matching it.
    std::lock_guard<std::mutex> hold(m_mutex);
    // Zone, user, agent, platform, time, "1", sign, ...
    if (in.failed() || m_sign.empty() || fields[1] != m_account || fields[4] != std::to_string(m_signTime) ||
        fields[6] != m_sign) {
        std::printf("devserver: game login of %s refused\n", fields[1].c_str());
        std::fflush(stdout);
        return loopback::EncodeServerFrame(100106, std::string(1, '\x01'));
    }
    m_gameLoggedIn = true;
    std::printf("devserver: game login of %s accepted, %s\n", fields[1].c_str(),
                m_roleName.empty() ? "no role yet" : "one role");
    std::fflush(stdout);
    return loopback::EncodeServerFrame(100101, roleList());
}

std::string LoginServers::answerNewRole(const std::string& payload)
{
    Reader in(payload);
    const std::string name = in.beText();
    in.u8();
    in.u8();
    in.beText();
    std::lock_guard<std::mutex> hold(m_mutex);
    if (!m_gameLoggedIn) return std::string();
    // The limits count bytes, not characters. The fields after the name are dropped, yet a payload
    // that ends before them is refused.
    if (in.failed() || name.size() < 2 || name.size() > 18) {
        std::printf("devserver: new role refused (%zu bytes)\n", name.size());
        std::fflush(stdout);
        return loopback::EncodeServerFrame(100104, std::string(1, '\x02'));
    }
    // A second creation overwrites the name under the same id.
    m_roleName = name;
    m_roleId = 900;
    std::printf("devserver: role created\n");
    std::fflush(stdout);
    return loopback::EncodeServerFrame(100110, Be32(static_cast<uint32_t>(m_roleId))) +
           loopback::EncodeServerFrame(100101, roleList());
}

std::string LoginServers::answerGame(const loopback::ReceivedFrame& frame)
{
    switch (frame.messageId) {
    case 100208:
        return answerGameLogin(frame.payload);
    case 100203:
        return answerNewRole(frame.payload);
    case 100202: {
        // The two handlers above lock for themselves, so the lock belongs in this case and not
        // around the switch.
        std::lock_guard<std::mutex> hold(m_mutex);
        if (!m_gameLoggedIn) return std::string();
        std::printf("devserver: role entered, map %d\n", m_mapId);
        std::fflush(stdout);
        return loopback::EncodeServerFrame(100102, Be32(static_cast<uint32_t>(m_mapId)));
    }
    default:
        return std::string();
    }
}

}  // namespace devserver
