#include "Logic/Login/CLogin.h"

#include <cstdio>
#include <cstring>

#include "Config/LanguageWordsMgr.h"
#include "Config/UserDefaultManager.h"
#include "Logic/Login/LoginEditions.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "Utility/CLoginData.h"
#include "Utility/SendMsg.h"
#include "VerUpdate/CMoneyManager.h"
#include "VerUpdate/CupdateProcess.h"

namespace Dax {

namespace {

const char* const kTokenTooLong = "验证值超时，请重新登录。。。";
const char* const kReadingList = "正在读取服务器列表，请稍候．..";

// Head and tail of a text cut at its first separator; without one both are
// the whole text.
struct SCut
{
    std::string head;
    std::string tail;
};

SCut Cut(const std::string& text, char separator)
{
    size_t at = text.find(separator);
    if (at == std::string::npos)
        return {text, text};
    return {text.substr(0, at), text.substr(at + 1)};
}

// A credential block writer: short texts with a 16-bit length, refusing
// texts whose length does not fit.
class CCredentialWriter
{
public:
    explicit CCredentialWriter(CDataBuff& out) : m_out(out) {}

    void Short(const std::string& text) { Short(text.data(), text.size()); }
    void Short(const char* data, size_t length)
    {
        if (length > 0xFFFF) {
            m_refused = true;
            return;
        }
        m_out.PushShort(static_cast<short>(static_cast<unsigned short>(length)));
        if (length)
            m_out.PushData(data, static_cast<int>(length));
    }
    bool Refused() const { return m_refused; }

private:
    CDataBuff& m_out;
    bool m_refused = false;
};

} // namespace

void CLogin::SetName(unsigned long long userId, const char* name, unsigned long long extra, const char* token,
                     int tokenLength)
{
    if (!name)
        return;
    if (tokenLength < 0 || (tokenLength > 0 && !token))
        tokenLength = 0;
    CDataBuff buff;
    buff.PushUInt64(userId);
    buff.PushString(name);
    buff.PushInt(tokenLength);
    buff.PushInt(tokenLength);
    if (tokenLength > 0)
        buff.PushData(token, tokenLength);
    buff.PushUInt64(extra);
    SendMsg(MsgId::kAccount, buff.GetData(), static_cast<unsigned>(buff.GetLength()));
    _AddStatistics(7, 71);
}

void CLogin::SetLoginMess(const void* payload, unsigned int length)
{
    ShowStatusText(kReadingList);
    CLoginData* login = CLoginData::GetInstance();
    if (!login || !payload)
        return;
    CDataParse in(payload, length);
    unsigned long long userId = in.ReadINT_64();
    std::string name = in.ReadString();
    int tokenLength = in.ReadINT();
    if (!in.Failed() && (tokenLength < 0 || tokenLength >= kMaxTokenLength)) {
        CLoging::Inst().Log("Login.log", "token length %d refused", tokenLength);
        ShowStatusText(kTokenTooLong);
        ReArmEnterButton();
        m_accountName.clear();
        return;
    }
    char* token = nullptr;
    int held = 0;
    in.ReadString(token, held);
    unsigned long long extra = in.ReadINT_64();
    if (in.Failed() || held != tokenLength) {
        CLoging::Inst().Log("Login.log", "account message cut short (%u bytes) dropped", length);
        return;
    }
    login->m_llAccountNum1 = userId;
    login->m_strAccountName = name;
    login->SetLoginToken(token, held);
    login->m_llAccountNum2 = extra;

    m_accountName = name;
    m_accountKey = std::to_string(static_cast<int>(static_cast<unsigned int>(extra & 0xFFFFFFFFu)));
    if (m_pLoginButton)
        m_pLoginButton->SetIsEnable(false);
    GoToLoginServer();
}

std::string CLogin::BuildLoginRequest()
{
    CLoginData* data = CLoginData::GetInstance();
    if (!data)
        return std::string();
    CDataBuff out;
    out.PushInt(static_cast<int>(MsgId::kLoginRequest));
    out.PushString(data->GetPlatformUserName());
    out.PushInt(data->m_nPlatformId);
    out.PushShort(static_cast<short>(static_cast<unsigned short>(m_servers.size())));
    for (const ServerMap::value_type& server : m_servers)
        out.PushInt(server.first);
    out.SetIsNetByteOrder(false);

    const SChannelEdition* edition = FindChannelEdition(data->m_nPlatformId);
    if (!edition) {
        CLoging::Inst().Log("Login.log", "error Platform , id =%d", data->m_nPlatformId);
        return std::string(static_cast<const char*>(out.GetData()), out.GetLength());
    }
    const int tokenLength = data->GetLoginTokenLength();
    const char* tokenBytes = data->GetLoginToken();
    const std::string token(tokenBytes, strnlen(tokenBytes, static_cast<size_t>(tokenLength)));
    const std::string& account = data->m_strAccountName;
    const unsigned long long second = data->m_llAccountNum2;
    const unsigned long long userId = data->m_llAccountNum1;
    const unsigned long long secondLowSigned =
        static_cast<unsigned long long>(static_cast<long long>(static_cast<int>(static_cast<unsigned int>(second))));
    CCredentialWriter w(out);
    switch (edition->layout) {
    case 'A':
        out.PushInt(static_cast<int>(static_cast<unsigned int>(second)));
        w.Short(m_accountName);
        w.Short(tokenBytes, static_cast<size_t>(tokenLength));
        break;
    case 'B':
        w.Short(account);
        out.PushData(tokenBytes, tokenLength);
        break;
    case 'C':
        out.PushUInt64(userId);
        w.Short(token);
        break;
    case 'D':
        w.Short(token);
        break;
    case 'E':
        out.PushUInt64(userId);
        w.Short(account);
        w.Short(token);
        break;
    case 'F':
        data->m_strAccountName = std::to_string(userId);
        out.SetIsNetByteOrder(true);
        out.PushUInt64(userId);
        out.PushUInt64(second);
        out.PushInt(tokenLength);
        out.PushData(tokenBytes, tokenLength);
        break;
    case 'G': {
        SCut c1 = Cut(token, '_'), c2 = Cut(c1.tail, '_'), c3 = Cut(c2.tail, '_');
        w.Short(c1.head);
        w.Short(c2.head);
        w.Short(c3.head);
        w.Short(c3.tail);
        break;
    }
    case 'H':
        w.Short(account);
        w.Short(token);
        break;
    case 'I': {
        SCut c1 = Cut(token, '_');
        w.Short(c1.head);
        out.PushUInt64(second);
        w.Short(c1.tail);
        break;
    }
    case 'J': {
        SCut c1 = Cut(token, '_'), c2 = Cut(c1.tail, '_'), c3 = Cut(c2.tail, '_');
        w.Short(c3.head);
        out.PushUInt64(second);
        w.Short(c2.head);
        w.Short(c1.head);
        break;
    }
    case 'K': {
        SCut c1 = Cut(token, '_'), c2 = Cut(c1.tail, '_');
        w.Short(c2.head);
        w.Short(c1.head);
        break;
    }
    case 'L':
        out.PushUInt64(second);
        w.Short(token);
        break;
    case 'M':
        out.PushUInt64(secondLowSigned);
        w.Short(account);
        w.Short(token);
        break;
    case 'N':
        w.Short(account);
        out.PushUInt64(secondLowSigned);
        w.Short(token);
        break;
    case 'O':
        w.Short(account);
        break;
    case 'P':
        out.PushUInt64(second);
        w.Short(account);
        w.Short(token);
        break;
    case 'Q': {
        SCut c1 = Cut(token, ','), c2 = Cut(c1.tail, ',');
        w.Short(m_accountName);
        w.Short(c2.tail);
        w.Short(c2.head);
        w.Short(c1.head);
        break;
    }
    case 'R': {
        SCut c1 = Cut(token, ',');
        w.Short(account);
        w.Short(c1.tail);
        w.Short(c1.head);
        break;
    }
    case 'S': {
        SCut c1 = Cut(token, ',');
        w.Short(c1.tail);
        w.Short(c1.head);
        w.Short(account);
        break;
    }
    case 'T': {
        SCut c1 = Cut(token, ',');
        out.PushUInt64(userId);
        w.Short(c1.tail);
        out.PushUInt64(second);
        w.Short(c1.head);
        break;
    }
    default: // 'U' and anything unknown: no fields
        break;
    }
    if (w.Refused()) {
        CLoging::Inst().Log("Login.log", "credential text over 65535 bytes, sign-in request refused");
        return std::string();
    }
    return std::string(static_cast<const char*>(out.GetData()), out.GetLength());
}

void CLogin::SendLoginMessToLoginServer()
{
    if (m_accountName.empty()) {
        ShowStatus(106620039);
        m_selServerId = m_selLabelTag = 0;
        return;
    }
    FillServerListIfEmpty();
    std::string request = BuildLoginRequest();
    if (request.empty()) {
        ShowStatus(106620055);
        ReArmEnterButton();
        ResetLogin();
        return;
    }
    SendMsgToServer(request.data(), static_cast<unsigned>(request.size()), 0);
}

namespace {

// Everything of a 10004 reply, read before any of it is applied.
struct SLoginReply
{
    std::string sign;
    int signTime = 0;
    std::vector<std::pair<int, int>> states;
    unsigned char flag = 0;
    int result = 0;
    std::string version;
    // The channel extension.
    unsigned long long userId = 0;
    std::string token;
    std::string extra;
    std::string account;
    bool hasMerged = false;
    std::string mergedSign;
    int mergedStart = 0;
};

} // namespace

bool CLogin::RecevieLoginBack(const void* payload, unsigned int length)
{
    CLoginData* data = CLoginData::GetInstance();
    if (!data || !payload) {
        CLoging::Inst().Log("Login.log", "login reply without payload dropped");
        m_bReplyDropped = true;
        return false;
    }
    CDataParse in(payload, length);
    SLoginReply reply;
    reply.sign = in.ReadString();
    reply.signTime = in.ReadINT();
    unsigned int count = in.ReadUINT16();
    for (unsigned int i = 0; i < count && !in.Failed(); ++i) {
        int id = in.ReadINT();
        int state = in.ReadINT();
        reply.states.push_back(std::make_pair(id, state));
    }
    reply.flag = in.ReadUINT8();
    in.SetByteOrder(false);
    reply.result = in.ReadINT();
    reply.version = in.ReadString();
    const SChannelEdition* edition = FindChannelEdition(data->m_nPlatformId);
    const int extension = edition ? edition->extension : 0;
    if (reply.result == 0 && !in.Failed()) {
        short extLength = in.ReadINT16();
        switch (extension) {
        case 1:
            reply.userId = in.ReadINT_64();
            in.ReadStringByUint16();
            reply.token = in.ReadStringByUint16();
            reply.extra = in.ReadStringByUint16();
            break;
        case 2:
            reply.userId = in.ReadINT_64();
            reply.extra = in.ReadStringByUint16();
            break;
        case 3:
            reply.account = in.ReadStringByUint16();
            break;
        default:
            if (extLength < 0 || static_cast<unsigned int>(extLength) > length - in.GetLength()) {
                CLoging::Inst().Log("Login.log", "login reply extension of %d bytes past its end", extLength);
                m_bReplyDropped = true;
                return false;
            }
            in.SetCurReadPos(static_cast<int>(in.GetLength() + static_cast<unsigned int>(extLength)));
            break;
        }
        if (!in.Failed() && in.GetLength() < length) {
            in.SetByteOrder(true);
            reply.hasMerged = true;
            reply.mergedSign = in.ReadString();
            reply.mergedStart = in.ReadINT();
        }
    }
    if (in.Failed()) {
        CLoging::Inst().Log("Login.log", "login reply cut short (%u bytes) dropped", length);
        m_bReplyDropped = true;
        return false;
    }

    for (const std::pair<int, int>& state : reply.states) {
        ServerMap::iterator it = m_servers.find(state.first);
        if (it != m_servers.end())
            it->second->m_status = state.second;
    }
    m_mayEnterMaintained = reply.flag;

    if (!reply.version.empty() && CupdateProcess::compareVersion(reply.version, m_versionText) == 1) {
        ShowStatus(106620038);
        m_accountName.clear();
        m_selServerId = m_selLabelTag = 0;
        CMoneyManager money;
        money.OpenDownloadAppAddress();
        CMessageBoxYesNoEvent box;
        CLanguageWords* words = CLanguageWords::GetInstance();
        box.strText = words ? words->GetLanguageData(106620038) : std::string();
        box.nMsgId = 23;
        if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
            bus->DispatchEvent(box);
        return false;
    }
    if (reply.result != 0) {
        ShowStatus(106620036);
        m_accountName.clear();
        m_selServerId = m_selLabelTag = 0;
        CLoginFailed failed;
        DispatchEvent(failed);
        return false;
    }
    if (extension == 1 && reply.token.size() >= static_cast<size_t>(kMaxTokenLength)) {
        CLoging::Inst().Log("Login.log", "reply token of %u bytes refused", static_cast<unsigned>(reply.token.size()));
        ShowStatusText(kTokenTooLong);
        ReArmEnterButton();
        ResetLogin();
        m_bReplyDropped = true;
        return false;
    }
    data->m_strLoginSign = reply.sign;
    data->m_nSignTime = reply.signTime;
    switch (extension) {
    case 1:
        data->m_llAccountNum1 = reply.userId;
        data->m_strAccountName = std::to_string(reply.userId);
        data->SetLoginToken(reply.token.data(), static_cast<int>(reply.token.size()));
        data->m_strOther = reply.extra;
        break;
    case 2:
        data->m_llAccountNum1 = reply.userId;
        data->m_strOther = reply.extra;
        data->m_strAccountName = std::to_string(reply.userId);
        break;
    case 3:
        data->m_strAccountName = reply.account;
        break;
    default:
        break;
    }
    if (reply.hasMerged) {
        data->m_strMergeZoneSign = reply.mergedSign;
        data->m_nMergeZoneStart = reply.mergedStart;
        if (reply.mergedSign.empty()) {
            ReportNoFileInfo("解析大区的登陆MD5时,MD5值为空, 平台起始值:%d", reply.mergedStart);
            data->m_nMergeZoneStart = 0;
        }
    }
    ShowStatus(106620037);
    CCLoginSuccessed success;
    success.sender = this;
    DispatchEvent(success);
    m_selServerId = m_selLabelTag = 0;
    if (m_recentServers.empty())
        _LoadRecentServers();
    return true;
}

void CLogin::_LoadRecentServers()
{
    CUserDefaultManager* store = CUserDefaultManager::GetInstance();
    CLoginData* data = CLoginData::GetInstance();
    if (!store || !data)
        return;
    const std::string user = data->GetPlatformUserName();
    for (int slot = 0; slot < 3; ++slot) {
        char key[128];
        std::snprintf(key, sizeof(key), "%s_server_id%d", user.c_str(), slot);
        int id = store->getIntegerForKey(key, 0);
        if (id == 0 || id == -1)
            continue;
        m_recentServers.push_back(id);
        std::snprintf(key, sizeof(key), "%s_server_sex%d", user.c_str(), slot);
        int gender = store->getIntegerForKey(key, 0);
        ServerMap::iterator it = m_servers.find(id);
        if (it != m_servers.end())
            it->second->m_roleGender = gender;
    }
}

void CLogin::ReceiveRoleInfo(const void* payload, unsigned int length)
{
    if (!payload)
        return;
    CDataParse in(payload, length);
    unsigned int count = in.ReadUINT();
    // An entry takes at least 20 bytes: a larger count cannot be in the payload.
    const unsigned int room = length > in.GetLength() ? length - in.GetLength() : 0;
    if (in.Failed() || count > room / 20) {
        CLoging::Inst().Log("Login.log", "role list of %u entries in %u bytes dropped", count, length);
        return;
    }
    std::vector<std::pair<int, int>> entries;
    for (unsigned int i = 0; i < count; ++i) {
        in.ReadString(); // role name, not kept
        int serverId = in.ReadINT();
        in.ReadINT_64(); // role id, not kept
        int gender = in.ReadINT();
        entries.push_back(std::make_pair(serverId, gender));
    }
    if (in.Failed()) {
        CLoging::Inst().Log("Login.log", "role list cut short (%u bytes) dropped", length);
        return;
    }
    m_recentServers.clear();
    for (const std::pair<int, int>& entry : entries) {
        ServerMap::iterator it = m_servers.find(entry.first);
        if (it != m_servers.end())
            it->second->m_roleGender = entry.second;
        m_recentServers.push_back(entry.first);
    }
}

} // namespace Dax
