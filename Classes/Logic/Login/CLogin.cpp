#include "Logic/Login/CLogin.h"

#include <ctime>

#include "Config/LanguageWordsMgr.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/MsgIds.h"
#include "Message/MsgRoute.h"
#include "SDK/core/Assert.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "Utility/CLoginData.h"
#include "Utility/SendMsg.h"

namespace Dax {

CLogin::StatisticsSink CLogin::s_statisticsSink = nullptr;

void CLogin::_AddStatistics(int mainType, int subType)
{
    if (s_statisticsSink)
        s_statisticsSink(mainType, subType, GetSystemTimeStringEX());
}

CLogin::CLogin()
{
    // The updater may have replaced the text table and the layout list.
    CExchangeFileMgr::DestroyInstance();
    CLanguageWords::DestroyInstance();
    new CLanguageWords();
    if (!CExchangeFileMgr::GetInstance()) {
        CExchangeFileMgr* exchange = new CExchangeFileMgr();
        exchange->Init();
    }
}

CLogin::~CLogin()
{
}

bool CLogin::Initialize(std::string version)
{
    m_strVersion = version;
    OpenUI();
    CSystemSetting* settings = CSystemSetting::GetInstance();
    if (settings) {
        settings->DataInitFromStore();
        settings->PlayLoginMusic();
    }
    return true;
}

void CLogin::OpenUI()
{
    // The login windows come with the login screens.
}

const CMsgRoutes<CLogin>& CLogin::Routes()
{
    static const CMsgRoutes<CLogin> routes = {
        {MsgId::kAccount, &CLogin::_ReadAccount},
        {MsgId::kLoginConnected,
         [](CLogin& login) {
             login.m_bLoginConnected = true;
             _AddStatistics(6, 61);
         }},
        {MsgId::kLoginConnectFailed, MsgId::kLoginDisconnected,
         [](CLogin& login) { login.m_bLoginConnected = false; }},
    };
    return routes;
}

void CLogin::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    Routes().Dispatch(*this, id, payload, length);
}

void CLogin::_ReadAccount(const void* payload, unsigned int length)
{
    CLoginData* login = CLoginData::GetInstance();
    if (!login || !payload)
        return;
    CDataParse in(payload, length);
    unsigned long long userId = in.ReadINT_64();
    std::string name = in.ReadString();
    int tokenLength = in.ReadINT();
    char* token = nullptr;
    int held = 0;
    in.ReadString(token, held);
    unsigned long long extra = in.ReadINT_64();
    if (in.Failed()) {
        CLoging::Inst().Log("Login.log", "account message cut short (%u bytes) dropped", length);
        return;
    }
    if (tokenLength < 0 || tokenLength >= kMaxTokenLength || held != tokenLength) {
        CLoging::Inst().Log("Login.log", "token length %d refused", tokenLength);
        return;
    }
    login->m_llAccountNum1 = userId;
    login->m_strAccountName = name;
    login->SetLoginToken(token, held);
    login->m_llAccountNum2 = extra;

    CConectLoginServer event;
    event.sender = this;
    DispatchEvent(event);
}

void CLogin::OnRelease()
{
    // Nothing of the login screens outlives the world yet.
}

void CLogin::Update(float dt)
{
    (void)dt;
}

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

} // namespace Dax
