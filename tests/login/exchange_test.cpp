// The login-server exchange: the account message 531, the sign-in request
// 10003 with each credential layout, the reply 10004 and the role list 10006.

#include "LoginFixture.h"

#include <climits>

#include "Message/MsgIds.h"

using namespace logintest;

namespace {

// ---- byte builders of the expected requests ----
std::string Be32(uint32_t v)
{
    // Byte i takes the eight bits that start at 24 - 8 * i, whatever the byte order of the
    // machine: 10003, which is 0x2713, gives 00 00 27 13.
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i)
        s[i] = static_cast<char>(v >> (24 - 8 * i));
    return s;
}
std::string Be64(uint64_t v) { return Be32(static_cast<uint32_t>(v >> 32)) + Be32(static_cast<uint32_t>(v)); }
std::string Le32(uint32_t v)
{
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i)
        s[i] = static_cast<char>(v >> (8 * i));
    return s;
}
// The low half goes first and each half has its low byte first, so kSecond gives 01 00 00 80 44 33
// 22 11.
std::string Le64(uint64_t v) { return Le32(static_cast<uint32_t>(v)) + Le32(static_cast<uint32_t>(v >> 32)); }
std::string Le16Text(const std::string& t)
{
    // The length takes two bytes, low byte first: the 17 bytes of kTokenBytes start with 11 00. A
    // size above 65535 would lose its upper bits here; the texts passed in stay well below that.
    return std::string(1, static_cast<char>(t.size() & 0xFF)) + std::string(1, static_cast<char>(t.size() >> 8)) + t;
}
std::string Be32Text(const std::string& t) { return Be32(static_cast<uint32_t>(t.size())) + t; }
std::string Le32Text(const std::string& t) { return Le32(static_cast<uint32_t>(t.size())) + t; }

const uint64_t kUser = 0x0102030405060708ull;
const uint64_t kSecond = 0x1122334480000001ull;     // low half negative as a signed value
// Layouts M and N expect this form, while L and P expect all 64 bits of kSecond, so mixing up the
// narrowed and the whole id shows in the bytes.
const uint64_t kSecondLow = 0xFFFFFFFF80000001ull;  // that half sign-extended
// A zero byte inside: the token text stops there, the raw token does not.
const std::string kTokenBytes("aa_bb,cc_dd,ee\0zz", 17);
// The 14 bytes before the zero. Layouts A, B and F carry all 17 bytes of kTokenBytes; the layouts
// that send or cut the token as text work on this part.
const std::string kToken = "aa_bb,cc_dd,ee";

class Exchange : public LoginTest
{
protected:
    // The account of 531 as the module stores it, with the login module's own
    // name different from the data's account, so the two cannot be mixed up.
    void Account(int channel)
    {
        m_data->m_strAccountName = "acc";
        m_data->m_llAccountNum1 = kUser;
        m_data->m_llAccountNum2 = kSecond;
        // The length is passed along because the token has a zero byte inside; measured as a C
        // string it would end after 14 bytes.
        m_data->SetLoginToken(kTokenBytes.data(), static_cast<int>(kTokenBytes.size()));
        m_data->m_nPlatformId = channel;
        m_login->m_accountName = "plat";
        // Server 5 is listed before server 2, while Head() expects 2 first, so a request that
        // merely follows the order of the list text fails the comparison.
        m_login->SetServerList("5|Five|h|1|x|l|3,2|Two|h|1|x|l|3");
    }

    // The big-endian head of 10003 for the account "acc" and servers 2 and 5.
    static std::string Head(int channel)
    {
        // The count is built with an explicit size of 2 because its literal begins with a zero
        // byte and would otherwise give an empty string.
        return Be32(10003) + Be32Text("acc") + Be32(static_cast<uint32_t>(channel)) + std::string("\x00\x02", 2) +
               Be32(2) + Be32(5);
    }

    // A field of a listed server; INT_MIN, which no check expects, when the list lacks it.
    int Of(int server, int Dax::ServerMess::*field) const
    {
        // An id that is not listed gives null, which must be caught before the field is read
        // through the member pointer.
        const Dax::ServerMess* s = m_login->GetCurrentServer(server);
        return s ? s->*field : INT_MIN;
    }
};

// ---- 531 ----

TEST_F(Exchange, AccountMessageBytes)
{
    Dax::CLogin::SetName(kUser, "acc", kSecond, "tok", 3);
    // A null token of length 0 is a valid message, unlike the null name in the next call: it is
    // posted with both lengths zero.
    Dax::CLogin::SetName(kUser, "acc", kSecond, nullptr, 0);
    Dax::CLogin::SetName(kUser, nullptr, kSecond, "tok", 3);
    std::vector<entitytest::Posted> posted = Posted();
    ASSERT_EQ(posted.size(), 2u) << "a null name posts nothing";
    EXPECT_EQ(posted[0].id, MsgId::kAccount);
    // The payload is the first id, the name, the token length written twice, the token bytes and
    // the second id. The receiving side compares the two lengths, so both must be written.
    EXPECT_EQ(std::string(posted[0].payload.begin(), posted[0].payload.end()),
              Be64(kUser) + Be32Text("acc") + Be32(3) + Be32(3) + "tok" + Be64(kSecond));
    // Without token bytes the second id follows directly on the two zero lengths.
    EXPECT_EQ(std::string(posted[1].payload.begin(), posted[1].payload.end()),
              Be64(kUser) + Be32Text("acc") + Be32(0) + Be32(0) + Be64(kSecond));
}

TEST_F(Exchange, AccountMessageStoresTheAccountAndConnects)
{
    AttachAccountWindow();
    EventLog events;
    ListenEvents(events);
    // The address of the login server is the module's own and not part of the message; the event
    // carries it joined as "address:port".
    m_login->m_loginServerIp = "10.1.1.1";
    m_login->m_loginServerPort = 12001;
    Deliver(MsgId::kAccount, Be64(kUser) + Be32Text("acc") + Be32(3) + Be32(3) + "tok" + Be64(kSecond));
    EXPECT_EQ(m_data->m_strAccountName, "acc");
    EXPECT_EQ(m_data->m_llAccountNum1, kUser);
    EXPECT_EQ(m_data->m_llAccountNum2, kSecond);
    EXPECT_EQ(std::string(m_data->GetLoginToken(), m_data->GetLoginTokenLength()), "tok");
    EXPECT_EQ(m_login->m_accountName, "acc");
    // The key is the low half of the second id as signed decimal text: 0x80000001 is -2147483648 +
    // 1 = -2147483647. Unsigned it would read 2147483649.
    EXPECT_EQ(m_login->m_accountKey, "-2147483647");
    EXPECT_FALSE(m_enter->GetIsEnable());
    // Comparing the whole list also proves that the event was raised once and that no other
    // recorded event came with it.
    EXPECT_EQ(events.names, (std::vector<std::string>{"ConectLoginServer"}));
    EXPECT_EQ(events.address, "10.1.1.1:12001");
    EXPECT_EQ(m_status->GetText(), "t106620027");
}

TEST_F(Exchange, AccountMessageRefusesLongTokensAndDropsCutMessages)
{
    AttachAccountWindow();
    EventLog events;
    ListenEvents(events);
    m_login->m_accountName = "old";
    // The button is disabled and the name filled beforehand, so that the checks below see a change
    // made by the refusal and not the starting state.
    m_enter->SetIsEnable(false);
    for (int length : {2048, -1}) {
        // The message ends right after the first length, so the refusal has to come from that
        // number alone, before token bytes are read. -1 travels as FF FF FF FF, which must count
        // as out of range and not as a huge size to read.
        Deliver(MsgId::kAccount, Be64(kUser) + Be32Text("acc") + Be32(static_cast<uint32_t>(length)));
        EXPECT_EQ(m_status->GetText(), "验证值超时，请重新登录。。。") << length;
        EXPECT_TRUE(m_enter->GetIsEnable()) << length;
        EXPECT_TRUE(m_login->m_accountName.empty()) << length;
    }
    // The repeated length differs from the first one, or the message stops early.
    Deliver(MsgId::kAccount, Be64(kUser) + Be32Text("acc") + Be32(3) + Be32(2) + "to" + Be64(kSecond));
    // Here the lengths agree and the token is complete, but the eight bytes of the second id are
    // missing.
    Deliver(MsgId::kAccount, Be64(kUser) + Be32Text("acc") + Be32(3) + Be32(3) + "tok");
    // The name itself arrived whole in both messages. It still must not be stored: the message has
    // to be read to its end before a field of it is kept.
    EXPECT_TRUE(m_data->m_strAccountName.empty());
    EXPECT_TRUE(events.names.empty());
}

// ---- 10003 ----

struct LayoutCase
{
    // The letter also fixes the test channel, see CredentialBlockBytes.
    char layout;
    std::string block;    // the credential block after the head
    // Building the request may rewrite the account. Layout F is the case where it does: the name
    // becomes kUser in decimal, 0x0102030405060708 = 72623859790382856.
    const char* account;  // the data's account afterwards
};

// GoogleTest prints a parameter through this operator when a case fails; without it the message
// would show the raw bytes of the struct. It stays in the namespace of LayoutCase so that the
// lookup finds it.
std::ostream& operator<<(std::ostream& out, const LayoutCase& c) { return out << "layout " << c.layout; }

// The parameter interface is added here and not in Exchange, so that the plain TEST_F cases can
// share that fixture.
class Layouts : public Exchange, public ::testing::WithParamInterface<LayoutCase>
{
};

TEST_P(Layouts, CredentialBlockBytes)
{
    const LayoutCase& c = GetParam();
    // Each layout gets a channel number of its own, from 40 for A to 60 for U, so the channel in
    // the head changes with the case too.
    const int channel = 40 + (c.layout - 'A');
    // One row per channel: its number, the layout letter of the request and the number of the
    // reply extension, which this test does not use.
    Dax::SetChannelEditions({{channel, c.layout, 0}});
    Account(channel);
    // The head is expected with "acc" for layout F as well, although that layout replaces the
    // account. The head therefore has to take the name before the block changes it.
    EXPECT_EQ(m_login->BuildLoginRequest(), Head(channel) + c.block);
    EXPECT_EQ(m_data->m_strAccountName, c.account);
}

// '_' cuts of the token: aa | bb,cc | dd,ee (no third separator: head and tail whole).
// ',' cuts: aa_bb | cc_dd | ee.
INSTANTIATE_TEST_SUITE_P(
    AtoU, Layouts,
    ::testing::Values(
        LayoutCase{'A', Le32(0x80000001u) + Le16Text("plat") + Le16Text(kTokenBytes), "acc"},
        LayoutCase{'B', Le16Text("acc") + kTokenBytes, "acc"},
        LayoutCase{'C', Le64(kUser) + Le16Text(kToken), "acc"},
        LayoutCase{'D', Le16Text(kToken), "acc"},
        LayoutCase{'E', Le64(kUser) + Le16Text("acc") + Le16Text(kToken), "acc"},
        LayoutCase{'F', Be64(kUser) + Be64(kSecond) + Be32(17) + kTokenBytes, "72623859790382856"},
        LayoutCase{'G', Le16Text("aa") + Le16Text("bb,cc") + Le16Text("dd,ee") + Le16Text("dd,ee"), "acc"},
        LayoutCase{'H', Le16Text("acc") + Le16Text(kToken), "acc"},
        LayoutCase{'I', Le16Text("aa") + Le64(kSecond) + Le16Text("bb,cc_dd,ee"), "acc"},
        LayoutCase{'J', Le16Text("dd,ee") + Le64(kSecond) + Le16Text("bb,cc") + Le16Text("aa"), "acc"},
        LayoutCase{'K', Le16Text("bb,cc") + Le16Text("aa"), "acc"},
        LayoutCase{'L', Le64(kSecond) + Le16Text(kToken), "acc"},
        LayoutCase{'M', Le64(kSecondLow) + Le16Text("acc") + Le16Text(kToken), "acc"},
        LayoutCase{'N', Le16Text("acc") + Le64(kSecondLow) + Le16Text(kToken), "acc"},
        LayoutCase{'O', Le16Text("acc"), "acc"},
        LayoutCase{'P', Le64(kSecond) + Le16Text("acc") + Le16Text(kToken), "acc"},
        LayoutCase{'Q', Le16Text("plat") + Le16Text("ee") + Le16Text("cc_dd") + Le16Text("aa_bb"), "acc"},
        LayoutCase{'R', Le16Text("acc") + Le16Text("cc_dd,ee") + Le16Text("aa_bb"), "acc"},
        LayoutCase{'S', Le16Text("cc_dd,ee") + Le16Text("aa_bb") + Le16Text("acc"), "acc"},
        LayoutCase{'T', Le64(kUser) + Le16Text("cc_dd,ee") + Le64(kSecond) + Le16Text("aa_bb"), "acc"},
        LayoutCase{'U', std::string(), "acc"}));

TEST_F(Exchange, UnknownChannelSendsNoBlock)
{
    // With an empty table channel 99 has no row. That is no reason to refuse: the request goes out
    // and simply ends after the server list.
    Dax::SetChannelEditions({});
    Account(99);
    m_login->SendLoginMessToLoginServer();
    ASSERT_EQ(m_sent.size(), 1u);
    EXPECT_EQ(m_sent[0], Head(99));
}

TEST_F(Exchange, RequestReadsTheKernelListFirstAndSendsCountZeroWithoutIt)
{
    // Layout U adds an empty block, so the expected bytes end with the server list.
    Dax::SetChannelEditions({{7, 'U', 0}});
    // Account() is not used here because it would fill the server list, and the first request
    // needs the module to have none.
    m_data->m_strAccountName = "acc";
    m_data->m_nPlatformId = 7;
    m_login->m_accountName = "acc";
    m_login->SendLoginMessToLoginServer();
    // The text is set only after the first request, on the same module, so the second one shows
    // that the list is fetched again at sending time.
    ListText() = "4|Four|h|1|x|l|3";
    m_login->SendLoginMessToLoginServer();
    ASSERT_EQ(m_sent.size(), 2u);
    // Without a list the two count bytes are still written, as zero, and no id follows.
    EXPECT_EQ(m_sent[0], Be32(10003) + Be32Text("acc") + Be32(7) + std::string("\x00\x00", 2));
    EXPECT_EQ(m_sent[1], Be32(10003) + Be32Text("acc") + Be32(7) + std::string("\x00\x01", 2) + Be32(4));
}

TEST_F(Exchange, ShortTextsOver65535BytesAreRefusedNotWrapped)
{
    AttachAccountWindow();
    // Layout O consists of the account as a short text alone, which makes its two-byte length the
    // limit under test.
    Dax::SetChannelEditions({{7, 'O', 0}});
    Account(7);
    // 65536 is 0x10000, the first size whose low 16 bits are zero; cut to two bytes it would
    // announce an empty text.
    m_data->m_strAccountName = std::string(65536, 'x');
    m_login->SendLoginMessToLoginServer();
    // A refusal sends nothing at all, not even the head, and gives the user the button back for
    // another try.
    EXPECT_TRUE(m_sent.empty());
    EXPECT_TRUE(m_login->m_accountName.empty());
    EXPECT_TRUE(m_enter->GetIsEnable());
    // The largest size that two bytes can hold must still go through.
    m_data->m_strAccountName = std::string(65535, 'x');
    // The refusal above cleared the name, so it is set again before the next attempt.
    m_login->m_accountName = "plat";
    m_login->SendLoginMessToLoginServer();
    ASSERT_EQ(m_sent.size(), 1u);
    // The block is the last 2 + 65535 = 65537 bytes of the request, and its first two are the
    // length FF FF.
    EXPECT_EQ(m_sent[0].substr(m_sent[0].size() - 65537, 2), std::string("\xFF\xFF"));
}

// ---- 10004 ----

// The reply's big-endian part, flag, little-endian result and version.
std::string ReplyHead(const std::string& sign, int time, const std::vector<std::pair<int, int>>& states,
                      unsigned char flag, int result, const std::string& version)
{
    std::string s = Be32Text(sign) + Be32(static_cast<uint32_t>(time));
    // The number of states has two bytes, high byte first. Each state is then a server id and its
    // status, four bytes each.
    s += std::string(1, static_cast<char>(states.size() >> 8)) + std::string(1, static_cast<char>(states.size()));
    for (const auto& st : states)
        s += Be32(static_cast<uint32_t>(st.first)) + Be32(static_cast<uint32_t>(st.second));
    // The byte order changes after the one-byte flag. The flag ends up in m_mayEnterMaintained;
    // result 0 accepts the sign-in, and 3 is the refusal used below.
    s += std::string(1, static_cast<char>(flag)) + Le32(static_cast<uint32_t>(result)) + Le32Text(version);
    return s;
}
// Writes the length of the extension that follows the version in an accepted reply, low byte
// first; 0 stands for an empty one.
std::string Le16(int v) { return std::string(1, static_cast<char>(v & 0xFF)) + std::string(1, static_cast<char>((v >> 8) & 0xFF)); }

class Reply : public Exchange
{
protected:
    void SetUp() override
    {
        // The base set-up has to run first, as the lines below work on the objects it prepares.
        Exchange::SetUp();
        AttachAccountWindow();
        ListenEvents(m_events);
        // Four channels with the same empty request block and the extension numbers 0 to 3. A test
        // picks one by setting m_nPlatformId after this set-up.
        Dax::SetChannelEditions({{7, 'U', 0}, {8, 'U', 1}, {9, 'U', 2}, {10, 'U', 3}});
        Account(7);
        m_login->m_versionText = "1.9";
    }
    EventLog m_events;
};

TEST_F(Reply, AcceptedSetsStatesSignAndMergedZone)
{
    // Server 77 is not in the list and stands between two that are, so skipping it must not stop
    // the state of server 5 from being set. The three extension bytes "xyz" have no meaning for
    // channel 7 and are passed over to reach the merged part.
    Deliver(MsgId::kLoginReply, ReplyHead("SIGN", 1234, {{2, 7}, {77, 1}, {5, 1}}, 1, 0, "1.9") + Le16(3) + "xyz" +
                                    Be32Text("MERGED") + Be32(40));
    EXPECT_EQ(Of(2, &Dax::ServerMess::m_status), 7);
    EXPECT_EQ(Of(5, &Dax::ServerMess::m_status), 1);
    // A state for an unlisted id must not add a server.
    EXPECT_EQ(m_login->GetCurrentServer(77), nullptr);
    EXPECT_EQ(m_login->m_mayEnterMaintained, 1);
    EXPECT_EQ(m_data->m_strLoginSign, "SIGN");
    EXPECT_EQ(m_data->m_nSignTime, 1234);
    EXPECT_EQ(m_data->m_strMergeZoneSign, "MERGED");
    EXPECT_EQ(m_data->m_nMergeZoneStart, 40);
    EXPECT_EQ(m_status->GetText(), "t106620037");
    EXPECT_EQ(m_events.names, (std::vector<std::string>{"LoginSuccessed"}));
    ASSERT_FALSE(m_events.senders.empty());
    EXPECT_EQ(m_events.senders[0], m_login);
    EXPECT_EQ(m_windows.calls, (std::vector<std::string>{"openServers"}));
    // Neither stored settings nor a role list were given, so there is nothing to fill the list
    // with.
    EXPECT_TRUE(m_login->m_recentServers.empty());
}

TEST_F(Reply, EmptyMergedSignResetsItsStart)
{
    // The start of 40 arrives with an empty sign. It is read like any other start but stored as 0,
    // so a start is kept only together with a sign.
    Deliver(MsgId::kLoginReply, ReplyHead("S", 1, {}, 0, 0, "") + Le16(0) + Be32Text("") + Be32(40));
    EXPECT_EQ(m_data->m_nMergeZoneStart, 0);
    EXPECT_EQ(m_events.names, (std::vector<std::string>{"LoginSuccessed"}));
}

TEST_F(Reply, ExtensionsOfTheChannels)
{
    // X1: user id, ignored text, token, extra.
    m_data->m_nPlatformId = 8;
    // The four parts follow the empty length-prefixed extension and are little-endian. No merged
    // part comes after them, and the reply is accepted without it.
    Deliver(MsgId::kLoginReply, ReplyHead("S", 1, {}, 0, 0, "") + Le16(0) + Le64(42) + Le16Text("ign") +
                                    Le16Text("newtoken") + Le16Text("more"));
    EXPECT_EQ(m_data->m_llAccountNum1, 42u);
    // The account becomes the user id in decimal, replacing "acc"; the ignored text must not end
    // up here.
    EXPECT_EQ(m_data->m_strAccountName, "42");
    EXPECT_EQ(std::string(m_data->GetLoginToken(), m_data->GetLoginTokenLength()), "newtoken");
    EXPECT_EQ(m_data->m_strOther, "more");
    // X2: user id, extra.
    m_data->m_nPlatformId = 9;
    Deliver(MsgId::kLoginReply, ReplyHead("S", 1, {}, 0, 0, "") + Le16(0) + Le64(43) + Le16Text("x2"));
    EXPECT_EQ(m_data->m_strAccountName, "43");
    EXPECT_EQ(m_data->m_strOther, "x2");
    // X3: account.
    m_data->m_nPlatformId = 10;
    Deliver(MsgId::kLoginReply, ReplyHead("S", 1, {}, 0, 0, "") + Le16(0) + Le16Text("named"));
    EXPECT_EQ(m_data->m_strAccountName, "named");
    // The log was not cleared in between: one success for each of the three replies.
    EXPECT_EQ(m_events.names.size(), 3u);
}

TEST_F(Reply, ReplyTokenOf2048BytesIsRefusedAs531Does)
{
    m_data->m_nPlatformId = 8;
    m_enter->SetIsEnable(false);
    // 2048 is the smallest refused length, the same limit as for 531. The token sits near the end
    // of the reply, behind the sign and the user id.
    Deliver(MsgId::kLoginReply, ReplyHead("S", 1, {}, 0, 0, "") + Le16(0) + Le64(42) + Le16Text("") +
                                    Le16Text(std::string(2048, 't')) + Le16Text(""));
    EXPECT_EQ(m_status->GetText(), "验证值超时，请重新登录。。。");
    EXPECT_TRUE(m_enter->GetIsEnable());
    EXPECT_TRUE(m_login->m_accountName.empty());
    // The old token and the empty sign show that the length is checked before anything from the
    // reply is stored.
    EXPECT_EQ(std::string(m_data->GetLoginToken(), m_data->GetLoginTokenLength()), kTokenBytes);
    EXPECT_TRUE(m_data->m_strLoginSign.empty());
    EXPECT_TRUE(m_events.names.empty());
}

TEST_F(Reply, RefusedRaisesLoginFailedAndClearsTheAccount)
{
    // Result 3 refuses. The reply ends after the version, because a refusal needs no extension
    // behind it.
    Deliver(MsgId::kLoginReply, ReplyHead("S", 1, {}, 0, 3, ""));
    EXPECT_EQ(m_events.names, (std::vector<std::string>{"LoginFailed"}));
    ASSERT_FALSE(m_events.senders.empty());
    // The failure is raised without a sender, whereas the success names the login module; a
    // listener must not count on a sender.
    EXPECT_EQ(m_events.senders[0], nullptr);
    // The routing overwrites the refusal's text and clears the data.
    EXPECT_EQ(m_status->GetText(), "t106620055");
    EXPECT_TRUE(m_data->m_strAccountName.empty());
    EXPECT_TRUE(m_login->m_accountName.empty());
    EXPECT_TRUE(m_enter->GetIsEnable() && m_enter->isVisible());
    EXPECT_TRUE(m_windows.calls.empty());
}

TEST_F(Reply, VersionCheckComparesNumbers)
{
    // Equal or older: no new client asked for ("1.10" against "1.9" is newer).
    for (const char* version : {"1.9", "1.8", "0.99", ""}) {
        // The previous pass was an accepted reply, so account and event log are put back first.
        Account(7);
        m_events.names.clear();
        std::string reply = ReplyHead("S", 1, {}, 0, 0, version) + Le16(0);
        // The handler is called directly because its return value, true for an accepted reply,
        // does not come back through Deliver().
        EXPECT_TRUE(m_login->RecevieLoginBack(reply.data(), static_cast<unsigned>(reply.size()))) << version;
    }
    // The listener for the question box is added only now, for the one version that is newer: as
    // numbers 10 is above 9, although as text "1.10" sorts before "1.9".
    EventLog boxes;
    Dax::CPublicDispatcher::GetInstance()->AddEventListener(CMessageBoxYesNoEvent::EventName, &boxes,
                                                            &EventLog::OnEvent);
    Account(7);
    m_events.names.clear();
    Deliver(MsgId::kLoginReply, ReplyHead("S", 1, {}, 0, 0, "1.10") + Le16(0));
    EXPECT_EQ(boxes.names, (std::vector<std::string>{"MessageBoxYesNO_event"}));
    // A newer version stops the sign-in although the result is 0: neither success nor failure is
    // raised, and the sign is not stored.
    EXPECT_TRUE(m_events.names.empty());
    EXPECT_TRUE(m_data->m_strLoginSign.empty());
    EXPECT_TRUE(m_login->m_accountName.empty());
    // The dispatcher holds a pointer to a local object, so the listener has to be removed before
    // the test returns.
    Dax::CPublicDispatcher::GetInstance()->RemoveEventListener(&boxes);
}

TEST_F(Reply, CutRepliesChangeNothing)
{
    // The parts add up to 39 bytes up to the version, 4 for the extension and 5 + 4 for the merged
    // sign and its start, 52 in all.
    const std::string whole = ReplyHead("SIGN", 5, {{2, 7}, {5, 1}}, 1, 0, "") + Le16(2) + "ab" + Be32Text("M") +
                              Be32(3);
    // Every cut inside the required part, the extension or the merged part.
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        // That is cut 52 - 5 - 4 = 43, a complete reply which would be accepted and so fail the
        // checks below.
        if (cut == whole.size() - Be32Text("M").size() - 4)
            continue; // the whole reply without the optional merged part
        Account(7);
        m_events.names.clear();
        m_windows.calls.clear();
        // A marker text: anything written to the status line by a cut reply would replace it.
        m_status->SetText("before");
        std::string part = whole.substr(0, cut);
        Deliver(MsgId::kLoginReply, part);
        // -1 is the status a listed server holds until a reply sets one.
        EXPECT_EQ(Of(2, &Dax::ServerMess::m_status), -1) << cut;
        EXPECT_EQ(m_login->m_mayEnterMaintained, 0) << cut;
        EXPECT_TRUE(m_data->m_strLoginSign.empty()) << cut;
        EXPECT_TRUE(m_events.names.empty()) << cut;
        EXPECT_EQ(m_status->GetText(), "before") << cut;
        EXPECT_EQ(m_data->m_strAccountName, "acc") << cut;
    }
    // A count far beyond the payload stops at its end.
    Deliver(MsgId::kLoginReply, Be32Text("S") + Be32(1) + std::string("\xFF\xFF", 2) + Be32(2) + Be32(7));
    // The state of server 2 is complete in the payload, but the count announces 65535 of them.
    // States must take effect only once all have been read.
    EXPECT_EQ(Of(2, &Dax::ServerMess::m_status), -1);
    EXPECT_TRUE(m_events.names.empty());
}

TEST_F(Reply, RecentServersComeFromTheStoredSettingsOnlyWhenEmpty)
{
    // The keys are made of the account name and a slot number. Slot 1 holds 0 and is skipped
    // without ending the search, so slot 2 is still found.
    m_store->setIntegerForKey("acc_server_id0", 5);
    m_store->setIntegerForKey("acc_server_sex0", 2);
    m_store->setIntegerForKey("acc_server_id1", 0);
    m_store->setIntegerForKey("acc_server_id2", 9);
    m_store->setIntegerForKey("acc_server_sex2", 1);
    Deliver(MsgId::kLoginReply, ReplyHead("S", 1, {}, 0, 0, "") + Le16(0));
    // Server 9 is missing from the server list but stays among the recent ones; only the gender
    // needs a listed server.
    EXPECT_EQ(m_login->m_recentServers, (std::list<int>{5, 9}));
    EXPECT_EQ(Of(5, &Dax::ServerMess::m_roleGender), 2);

    // A 10006 replaces them; a later reply leaves the filled list alone.
    Dax::CDataBuff roles;
    // The count comes first, then for each role its name, server, id and gender.
    roles.PushInt(2);
    for (int server : {2, 77}) {
        roles.PushString("role");
        roles.PushInt(server);
        roles.PushUInt64(1);
        roles.PushInt(1);
    }
    Deliver(MsgId::kServerRoles, Bytes(roles));
    EXPECT_EQ(m_login->m_recentServers, (std::list<int>{2, 77}));
    EXPECT_EQ(Of(2, &Dax::ServerMess::m_roleGender), 1);
    Deliver(MsgId::kLoginReply, ReplyHead("S", 1, {}, 0, 0, "") + Le16(0));
    // The stored 5 and 9 are neither added nor put in place of the filled list.
    EXPECT_EQ(m_login->m_recentServers, (std::list<int>{2, 77}));
}

// ---- 10006 ----

TEST_F(Reply, RoleListCountsStopAtTheEndOfThePayload)
{
    // A value to begin with, so that a list left alone can be told from one that was cleared.
    m_login->m_recentServers = {3};
    Dax::CDataBuff one;
    one.PushString("role");
    one.PushInt(2);
    one.PushUInt64(1);
    one.PushInt(2);
    const std::string entry = Bytes(one);
    // Count 2 announces one entry more than there is. The other two are negative as signed 32-bit
    // numbers and must not pass for an empty list, which would clear the 3.
    for (uint32_t count : {2u, 0x80000000u, 0xFFFFFFFFu}) {
        Deliver(MsgId::kServerRoles, Be32(count) + entry);
        EXPECT_EQ(m_login->m_recentServers, (std::list<int>{3})) << count;
    }
    Deliver(MsgId::kServerRoles, Be32(1) + entry.substr(0, entry.size() - 1));
    EXPECT_EQ(m_login->m_recentServers, (std::list<int>{3}));
    // The messages above held a complete entry with gender 2 for this server, so the gender too
    // must wait until the whole list has been read.
    EXPECT_EQ(Of(2, &Dax::ServerMess::m_roleGender), 0);
    // A count of zero is a valid list without roles, so here the old content does go.
    Deliver(MsgId::kServerRoles, Be32(0));
    EXPECT_TRUE(m_login->m_recentServers.empty());
}

} // namespace
