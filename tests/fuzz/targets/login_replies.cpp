// The login module's readers of server bytes: the sign-in reply 10004 (on a
// channel of each extension), the roles per server 10006 and the role list
// 100101. First byte: the reader (0-3: 10004 with no extension and X1-X3,
// 4: 10006, 5: 100101). Whatever the bytes, nothing reads past the payload,
// the recent servers never outnumber what the payload could hold, the token
// stays within its buffer, and at most one role is chosen.

#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "Config/UserDefaultManager.h"
#include "Logic/Login/CLogin.h"
#include "Logic/Login/LoginEditions.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "Utility/CLoginData.h"
#include "Utility/SendMsg.h"

namespace {

std::vector<std::string> g_sent;

void SetUp()
{
    static bool s_done = [] {
        fuzz::SetUpEngine();
        new Dax::CPublicDispatcher();
        new CUserDefaultManager();
        new Dax::CLoginData();
        Dax::SetSendToServerHook([](const char* data, unsigned int length) {
            g_sent.emplace_back(data, length);
            return 0;
        });
        Dax::SetChannelEditions({{0, 'U', 0}, {1, 'U', 1}, {2, 'U', 2}, {3, 'U', 3}});
        return true;
    }();
    (void)s_done;
}

const unsigned kIds[] = {MsgId::kLoginReply, MsgId::kLoginReply, MsgId::kLoginReply, MsgId::kLoginReply,
                         MsgId::kServerRoles, MsgId::kRoleList};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SetUp();
    fuzz::InputCursor in(data, size);
    const uint8_t pick = in.Byte() % 6;
    const size_t length = in.RestSize();

    std::unique_ptr<Dax::CLogin> login(new Dax::CLogin());
    login->m_versionText = "1.0";
    login->SetServerList("1|One|h|1|x|l|3,2|Two|h|2|x|l|3");
    Dax::CLoginData* account = Dax::CLoginData::GetInstance();
    account->ClearData();
    account->m_strAccountName = "acc";
    account->m_nPlatformId = pick < 4 ? pick : 0;
    g_sent.clear();

    // An exact copy, so that a read past the payload is caught.
    std::unique_ptr<uint8_t[]> payload(new uint8_t[length ? length : 1]);
    for (size_t i = 0; i < length; ++i) payload[i] = in.Rest()[i];
    const size_t recentBefore = login->m_recentServers.size();
    login->MessageProc(kIds[pick], length ? payload.get() : nullptr, static_cast<unsigned>(length));
    // Taken: a token kept, the recent servers listed or the next request sent.
    if (account->GetLoginTokenLength() > 0 || login->m_recentServers.size() != recentBefore || !g_sent.empty())
        fuzz::Reached();

    fuzz::Check(login->m_recentServers.size() <= length / 20 + 3, "more recent servers than the payload holds");
    fuzz::Check(account->GetLoginTokenLength() >= 0 && account->GetLoginTokenLength() < Dax::CLoginData::kTokenCapacity,
                "token length out of its buffer");
    fuzz::Check(g_sent.size() <= 1, "more than one request for one message");

    login.reset();
    fuzz::AfterInput();
    return 0;
}
