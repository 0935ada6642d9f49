// The dev server's sign-in answers, frame by frame: the login server checks the
// account and token, the game server the issued sign and time and the new
// role's name length.

#include <gtest/gtest.h>

#include <string>

#include "SDK/core/CDataBuff.h"
#include "devserver/LoginServers.h"
#include "loopback/ProtocolServer.h"

namespace {

// Plays the client's side of a sign-in against one LoginServers object: the helpers build request
// payloads with CDataBuff, Frame wraps them, and FirstId reads which answer came back. IssuedSign
// takes the sign and time out of the accepted login answer, and GameLogin sends them on to the
// game server. The order of the steps matters, because the servers object keeps what earlier
// requests achieved.
std::string Bytes(const Dax::CDataBuff& b) { return std::string(b.GetData(), static_cast<size_t>(b.GetLength())); }

// The id of the first server frame in bytes (flag, 24-bit length, id).
uint32_t FirstId(const std::string& frames)
{
    // Fewer than 8 bytes hold no complete header. The 0 returned then also stands for "no reply",
    // which the test uses for a request before login.
    if (frames.size() < 8)
        return 0;
    uint32_t id = 0;
    // The id is stored high byte first: 00 00 27 14 gives 10004. The cast keeps bytes from 0x80 up
    // from being sign-extended over the higher bits.
    for (int i = 4; i < 8; ++i)
        id = (id << 8) | static_cast<uint8_t>(frames[i]);
    return id;
}

loopback::ReceivedFrame Frame(uint32_t id, const std::string& payload)
{
    loopback::ReceivedFrame f;
    f.messageId = id;
    f.payload = payload;
    return f;
}

// 10003 in the demo channel's layout: user, channel 0, no servers, account and token.
std::string SignIn(const std::string& user, const std::string& token)
{
    Dax::CDataBuff b;
    b.PushString(user);
    b.PushInt(0);
    b.PushShort(0);
    // From here on the numbers are not in network byte order, which affects the two length fields.
    // The account and token follow as raw bytes, each after its own 16-bit length.
    b.SetIsNetByteOrder(false);
    b.PushShort(static_cast<short>(user.size()));
    b.PushData(user.data(), static_cast<int>(user.size()));
    b.PushShort(static_cast<short>(token.size()));
    b.PushData(token.data(), static_cast<int>(token.size()));
    return Bytes(b);
}

// 100208 with the given time and sign.
std::string GameLogin(const std::string& user, const std::string& time, const std::string& sign)
{
    Dax::CDataBuff b;
    // All fourteen fields go out as strings, also the numeric ones, and their position gives them
    // their meaning: the time is the fifth, the sign the seventh.
    for (const std::string& f : {std::string("1"), user, std::string("agent"), std::string("desktop"), time,
                                 std::string("1"), sign, std::string("4"), std::string("5"), std::string("6"),
                                 std::string("1"), std::string("1"), std::string("2"), std::string("3")})
        b.PushString(f);
    return Bytes(b);
}

std::string NewRole(const std::string& name)
{
    Dax::CDataBuff b;
    b.PushString(name);
    b.PushChar(1);
    b.PushChar(0);
    b.PushString("data.png");
    return Bytes(b);
}

// The sign and time of an accepted 10004 (after the 10006 frame).
void IssuedSign(const std::string& frames, std::string* sign, std::string* time)
{
    // The 24-bit length counts the id and the body but not the 4 bytes before them. A length of 8
    // therefore puts the second frame at offset 12.
    const size_t second = 4 + (static_cast<uint8_t>(frames[1]) << 16 | static_cast<uint8_t>(frames[2]) << 8 |
                               static_cast<uint8_t>(frames[3]));
    // A failed assertion leaves only this helper; the sign then stays empty and the caller's check
    // for 32 characters stops the test.
    ASSERT_EQ(FirstId(frames.substr(second)), 10004u);
    const std::string body = frames.substr(second + 8);
    // The last byte of the four-byte length is enough for signs of up to 255 characters; the test
    // expects 32.
    const uint32_t length = static_cast<uint8_t>(body[3]);
    *sign = body.substr(4, length);
    // The time follows the sign as four bytes, high byte first, and becomes decimal text because
    // the game login carries it as a string.
    uint32_t t = 0;
    for (size_t i = 0; i < 4; ++i)
        t = (t << 8) | static_cast<uint8_t>(body[4 + length + i]);
    *time = std::to_string(static_cast<int32_t>(t));
}

TEST(DevServerLogin, SignInThenGameLoginRoleAndEntry)
{
    devserver::LoginServers servers(10001, "1.0.0");
    // A refused sign-in starts with 10004 itself, while an accepted one sends 10006 ahead of it,
    // so the first id tells the two apart.
    EXPECT_EQ(FirstId(servers.answerLogin(Frame(10003, SignIn("demo", "wrong")))), 10004u);
    EXPECT_EQ(FirstId(servers.answerGame(Frame(100202, std::string(8, '\0')))), 0u) << "not logged in";

    const std::string accepted = servers.answerLogin(Frame(10003, SignIn("demo", servers.token())));
    ASSERT_EQ(FirstId(accepted), 10006u);
    std::string sign, time;
    IssuedSign(accepted, &sign, &time);
    ASSERT_EQ(sign.size(), 32u);

    // The refusals come first: a wrong sign, then a wrong time with the right sign. The matching
    // pair is still accepted afterwards, so failed tries do not use up the issued sign.
    const struct {
        std::string time, sign;
        uint32_t answer;
    } logins[] = {{time, "forged", 100106}, {"1", sign, 100106}, {time, sign, 100101}};
    for (const auto& l : logins)
        EXPECT_EQ(FirstId(servers.answerGame(Frame(100208, GameLogin("demo", l.time, l.sign)))), l.answer)
            << l.time << " " << l.sign;
    EXPECT_TRUE(servers.gameLoggedIn());

    // Both sides of each limit: 1 and 19 characters are refused, 2 and 18 accepted.
    const struct {
        std::string name;
        uint32_t answer;
    } roles[] = {{"x", 100104}, {std::string(19, 'x'), 100104}, {"xy", 100110}, {std::string(18, 'x'), 100110}};
    for (const auto& r : roles)
        EXPECT_EQ(FirstId(servers.answerGame(Frame(100203, NewRole(r.name)))), r.answer) << r.name.size();
    // The same eight zero bytes as before the login, now answered: the difference lies in the
    // server's state and not in the request.
    EXPECT_EQ(FirstId(servers.answerGame(Frame(100202, std::string(8, '\0')))), 100102u);
}

} // namespace
