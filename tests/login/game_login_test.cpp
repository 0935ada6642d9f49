// The game-server login: the signed request 100208, the role list and the
// automatic choice, role creation, the entry result and its refusal codes.

#include "LoginFixture.h"

#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "Utility/MD5.h"

using namespace logintest;

namespace {

std::string Be32(uint32_t v)
{
    // High byte first, the order in which the game-server requests below write their numbers and
    // text lengths.
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i)
        s[i] = static_cast<char>(v >> (24 - 8 * i));
    return s;
}
std::string Text(const std::string& t) { return Be32(static_cast<uint32_t>(t.size())) + t; }

// The fields of a 100208 request after its id.
std::vector<std::string> Fields(const std::string& request)
{
    Dax::CDataParse in(request.data(), static_cast<unsigned>(request.size()));
    // Reading the id first moves past it, so field 0 is the first text after it.
    EXPECT_EQ(in.ReadINT(), 100208);
    std::vector<std::string> fields;
    // The loop also ends when a text cannot be read, even if the end was not reached; the check
    // after it then reports the broken request.
    while (!in.End() && !in.Failed())
        fields.push_back(in.ReadString());
    EXPECT_FALSE(in.Failed());
    return fields;
}

class GameLogin : public LoginTest
{
protected:
    void SetUp() override
    {
        LoginTest::SetUp();
        // Both lists are keyed by the platform id. Platform 3 gets the name "plat3" and the
        // account prefix "p_", so the account goes out as "p_acc".
        m_data->setPlatformNameList("3=plat3");
        m_data->setPlatformDaxzuiList("3=p_");
        m_data->m_nPlatformId = 3;
        m_data->m_strAccountName = "acc";
        m_data->m_nZoneId = 4;
        m_login->m_selServerId = 4;
        m_login->SetSignKey(kKey);
    }
    // Initialised in the class, so it has its value before SetUp() hands it to the module.
    const std::string kKey = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTU";
};

TEST_F(GameLogin, SignedWithTheLoginServersSignAndTime)
{
    m_data->m_strLoginSign = "LSIGN";
    m_data->m_nSignTime = 111;
    // The current time is passed in but must not appear: a sign from the login server belongs to
    // the time sent with it, 111.
    std::vector<std::string> f = Fields(m_login->BuildGameLoginRequest(s_now));
    ASSERT_EQ(f.size(), 14u);
    EXPECT_EQ(f[0], "4");
    EXPECT_EQ(f[1], "p_acc");
    EXPECT_EQ(f[3], "plat3");
    EXPECT_EQ(f[4], "111");
    EXPECT_EQ(f[5], "1");
    EXPECT_EQ(f[6], "LSIGN");
    // The remaining seven fields are sent as text like the others, numbers included.
    EXPECT_EQ(std::vector<std::string>(f.begin() + 7, f.end()),
              (std::vector<std::string>{"4", "5", "6", "1", "1", "2", "3"}));
}

TEST_F(GameLogin, MergedServerTakesTheMergedSign)
{
    m_data->m_strLoginSign = "LSIGN";
    m_data->m_nSignTime = 111;
    m_data->m_strMergeZoneSign = "MSIGN";
    // Zone 4 lies beyond this start, so the merged sign and agent apply.
    m_data->m_nMergeZoneStart = 3;
    m_data->m_strMergeZoneAgent = "bigagent";
    std::vector<std::string> f = Fields(m_login->BuildGameLoginRequest(s_now));
    ASSERT_EQ(f.size(), 14u);
    EXPECT_EQ(f[0], "1") << "zone 4 of a merged zone starting at 3";
    EXPECT_EQ(f[2], "bigagent");
    // The reply 10004 brings no separate time for the merged sign, so the time stays that of the
    // ordinary one.
    EXPECT_EQ(f[4], "111");
    EXPECT_EQ(f[6], "MSIGN");
}

TEST_F(GameLogin, WithoutASignTheClientSignsWithTheConfiguredKey)
{
    // No sign is stored, so the time given here goes into the request and into the hash; both must
    // be the same value.
    std::vector<std::string> f = Fields(m_login->BuildGameLoginRequest(1700000123));
    ASSERT_EQ(f.size(), 14u);
    EXPECT_EQ(f[4], "1700000123");
    // Prefixed account, time and key are joined without separators. The prefix therefore has to be
    // added before signing, or the hash would cover "acc" alone.
    EXPECT_EQ(f[6], MD5("p_acc1700000123" + kKey).toString());
    EXPECT_EQ(f[6].size(), 32u);
}

TEST_F(GameLogin, NoAccountNoRequest)
{
    m_data->m_strAccountName.clear();
    // The request is dropped before sending; an empty account does not go out as an empty field.
    m_login->SendLoginRequest();
    EXPECT_TRUE(m_sent.empty());
}

TEST_F(GameLogin, RoleListEntersWithTheFirstRoleOrOpensTheNewRoleWindow)
{
    Dax::CDataBuff roles;
    roles.PushShort(2);
    // The bytes of the first id all differ, so a wrong byte order would show in the entry request.
    for (unsigned long long id : {0x1122334455667788ull, 9ull}) {
        roles.PushUInt64(id);
        roles.PushString("name");
        roles.PushInt(1);
        roles.PushChar(2);
        roles.PushInt(3);
    }
    Deliver(MsgId::kRoleList, Bytes(roles));
    ASSERT_EQ(m_sent.size(), 1u);
    // The choice is the first role of the list; the second id, 9, is not sent.
    EXPECT_EQ(m_sent[0], Be32(100202) + std::string("\x11\x22\x33\x44\x55\x66\x77\x88", 8));

    // A cut list enters with nobody.
    std::string cut = Bytes(roles);
    Deliver(MsgId::kRoleList, cut.substr(0, cut.size() - 1));
    // The count says 65535 while two complete roles follow. Even the first must not be used when
    // the list breaks off.
    Deliver(MsgId::kRoleList, std::string("\xFF\xFF", 2) + cut.substr(2));
    // Still the single request of the complete list above.
    EXPECT_EQ(m_sent.size(), 1u);

    AttachAccountWindow();
    // A list with count zero is complete, unlike the cut ones, and leads to role creation.
    Deliver(MsgId::kRoleList, std::string("\x00\x00", 2));
    EXPECT_EQ(m_windows.calls, (std::vector<std::string>{"closeAccount", "openNewRole"}));
    // The pointer must be null after closing, since it is how the next delivery can tell that the
    // window is gone.
    EXPECT_EQ(m_login->m_pAccountForm, nullptr);
    // With the account window already closed the screen stays as it is.
    Deliver(MsgId::kRoleList, std::string("\x00\x00", 2));
    EXPECT_EQ(m_windows.calls, (std::vector<std::string>{"closeAccount", "openNewRole"}));
}

TEST_F(GameLogin, NewRoleRequestBytes)
{
    m_login->m_gender = 2;
    m_login->m_roleFlag = 0;
    m_login->SendNewRole("名字");
    ASSERT_EQ(m_sent.size(), 1u);
    // The text length counts bytes, not characters: the two characters of the name take six bytes
    // in UTF-8. Gender and flag are one byte each, built with a given size because the flag is
    // zero.
    EXPECT_EQ(m_sent[0], Be32(100203) + Text("名字") + std::string("\x02\x00", 2) + Text("data.png"));
    EXPECT_EQ(m_settings->GetCreateUserName(), "名字");
}

TEST_F(GameLogin, NewRoleRefusalCodes)
{
    AttachNewRoleWindow();
    // Codes 0 and 9 and the missing code share one fallback text, so an unknown refusal still
    // tells the user something.
    const std::pair<int, const char*> cases[] = {{1, "t106620051"}, {2, "t106620050"}, {3, "t106620049"},
                                                 {4, "t106620048"}, {0, "t106620047"}, {9, "t106620047"},
                                                 {-1, "t106620047"}};
    for (const auto& c : cases) {
        // Each widget is put into the opposite of the expected state for every code, so a pass
        // cannot live on the result of the one before.
        m_nameEdit->SetText("taken");
        m_join->SetIsEnable(false);
        m_return->SetIsEnable(false);
        m_roleStatus->setVisible(false);
        // -1: the code is missing.
        Deliver(MsgId::kNewRoleRefused, c.first < 0 ? std::string() : std::string(1, static_cast<char>(c.first)));
        EXPECT_EQ(m_roleStatus->GetText(), c.second) << c.first;
        EXPECT_TRUE(m_roleStatus->isVisible()) << c.first;
        EXPECT_EQ(m_nameEdit->GetText(), "") << c.first;
        EXPECT_TRUE(m_join->GetIsEnable() && m_return->GetIsEnable()) << c.first;
    }
}

TEST_F(GameLogin, EntryRefusalCodes)
{
    AttachAccountWindow();
    AttachNewRoleWindow();
    const std::pair<int, std::string> known[] = {{1, "t106620046"}, {2, "t106620045"}, {3, "t106620044"},
                                                 {4, "t106620043"}, {6, "t106620042"}, {20, "t106620041"},
                                                 {21, "t106620040"}};
    std::vector<std::pair<int, std::string>> cases(std::begin(known), std::end(known));
    // These codes lie around and between the known ones and get the generic line with their
    // number. 255 also shows that the byte is read unsigned; as a signed one the line would end in
    // -1.
    for (int code : {0, 5, 7, 8, 12, 19, 22, 255})
        cases.emplace_back(code, "join game failed,err id = " + std::to_string(code));
    for (const auto& c : cases) {
        m_login->m_accountName = "acc";
        m_login->m_selServerId = 3;
        m_login->m_lastSdkLoginTime = 9;
        m_enter->SetIsEnable(false);
        m_accountEdit->SetIsEnable(false);
        m_join->SetIsEnable(false);
        m_status->setVisible(false);
        Deliver(MsgId::kEnterRefused, std::string(1, static_cast<char>(c.first)));
        EXPECT_EQ(m_status->GetText(), c.second) << c.first;
        EXPECT_TRUE(m_status->isVisible()) << c.first;
        EXPECT_TRUE(m_enter->GetIsEnable() && m_accountEdit->GetIsEnable() && m_join->GetIsEnable()) << c.first;
        EXPECT_TRUE(m_login->m_accountName.empty()) << c.first;
        // The two were set to 3 and 9, so forgetting either reset leaves 3 or 9 here.
        EXPECT_EQ(m_login->m_selServerId + m_login->m_lastSdkLoginTime, 0) << c.first;
    }
    // The account window closed: the new-role line takes the text.
    m_login->CLoseAccUI();
    // The new-role window was attached all along, but it gets the text only now that the other one
    // is closed.
    Deliver(MsgId::kEnterRefused, std::string(1, '\x02'));
    EXPECT_EQ(m_roleStatus->GetText(), "t106620045");
}

TEST_F(GameLogin, EnterAcceptedClosesTheWindowsAndRaisesTheMapId)
{
    EventLog events;
    ListenEvents(events);
    Deliver(MsgId::kEnterAccepted, Be32(1001));
    // Reading the posted messages also has to take them out, because the check after the second
    // delivery expects none.
    EXPECT_EQ(entitytest::PostedIds(Posted()), (std::vector<unsigned int>{MsgId::kCloseLogin}));
    EXPECT_EQ(events.names, (std::vector<std::string>{"gameSuccessed"}));
    EXPECT_EQ(events.mapId, 1001);
    EXPECT_EQ(events.senders[0], m_login);
    // Without the map id nothing happens.
    Deliver(MsgId::kEnterAccepted, std::string("\x00\x00", 2));
    EXPECT_TRUE(Posted().empty());
    // Still the one event from before: two of the four bytes are not enough for a map id.
    EXPECT_EQ(events.names.size(), 1u);
}

TEST_F(GameLogin, EditionsReportTheEnteredServer)
{
    // The zone id 12 and the selected id 7 differ on purpose, so the log shows which of them was
    // reported.
    m_data->m_nZoneId = 12;
    m_data->m_strZoneName = "Twelve";
    m_login->m_selServerId = 7;
    // A row with a platform name fits by that name whatever the channel; a row with an empty name
    // fits by its channel.
    Dax::SetServerReportEditions({{"uc", 0, Dax::kReportZoneId},
                                  {"", 5, Dax::kReportSelectedId},
                                  {"", 6, Dax::kReportZoneName},
                                  {"", 3, Dax::kReportZoneIdAndName}});
    const struct {
        const char* plat;
        int channel;
        // "uc" on channel 5 fits the first two rows and reports 12, so the first row is taken.
        // Channel 4 fits none and reports nothing.
        std::vector<std::string> logs;
    } cases[] = {{"uc", 5, {"12"}}, {"desktop", 5, {"7"}}, {"desktop", 6, {"Twelve"}},
                 {"desktop", 3, {"12_Twelve"}}, {"desktop", 4, {}}};
    for (const auto& c : cases) {
        PlatName() = c.plat;
        m_data->m_nPlatformId = c.channel;
        // Each case compares the complete log, so the entries of the previous one must go first.
        ServerLogs().clear();
        Deliver(MsgId::kEnterAccepted, Be32(1));
        EXPECT_EQ(ServerLogs(), c.logs) << c.plat << " " << c.channel;
    }
}

TEST_F(GameLogin, DeletionMessagesReadAsFarAsTheyGo)
{
    AttachAccountWindow();
    Dax::CDataBuff full;
    full.PushUInt64(5);
    full.PushString("gone");
    full.PushInt(1);
    full.PushChar(1);
    const std::string bytes = Bytes(full);
    // The upper bound is included, so the last delivery is the whole message and the first an
    // empty one.
    for (size_t cut = 0; cut <= bytes.size(); ++cut)
        Deliver(MsgId::kRoleDeleteResult, bytes.substr(0, cut));
    // A text length of 2147483647 with no text behind it must end the reading without harm.
    Deliver(MsgId::kLoggedInElsewhere, std::string("\x7F\xFF\xFF\xFF", 4));
    // None of the messages, whole or cut, may send, post or show anything.
    EXPECT_TRUE(m_sent.empty());
    EXPECT_TRUE(Posted().empty());
    EXPECT_EQ(m_status->GetText(), "");
}

TEST_F(GameLogin, ChooseAndDeleteRequests)
{
    m_login->SendDeleteRole(0x0102030405060708ull);
    ASSERT_EQ(m_sent.size(), 1u);
    // The id follows the request number high byte first, and nothing else is sent.
    EXPECT_EQ(m_sent[0], Be32(100207) + std::string("\x01\x02\x03\x04\x05\x06\x07\x08", 8));
}

} // namespace
