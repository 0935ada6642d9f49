/*
 * Runs the login phase: it reads the login configuration, opens the account window and turns
 * numbered messages into status texts, button states and further requests. MessageProc looks each
 * message up in one route table, whose rows run a handler here or a small lambda. The window's
 * widgets are weak pointers that are null while it is closed, so handlers test them before use.
 * OnNetworkInit is the central gate: it needs a server list, then a platform account, then a
 * selected server. Failed connections go back through ResetLogin, which makes the next press start
 * at the account step.
 */
#include "Logic/Login/CLogin.h"

#include <ctime>

#include "Config/LanguageWordsMgr.h"
#include "Config/UserDefaultManager.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "Message/MsgRoute.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "VerUpdate/updateGlobal.h"
#include "Engine/AudioEngine.h"
#include "Engine/Files.h"
#include "Engine/Log.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "SDK/xml/CXmlParser.h"
#include "Utility/CLoginData.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"
#include "VerUpdate/CMoneyManager.h"

namespace Dax {

CLogin::StatisticsSink CLogin::s_statisticsSink = nullptr;
CLogin::StatisticsSink CLogin::s_sendStatisticsSink = nullptr;
SLoginLinks CLogin::s_links;
CLogin::Clock CLogin::s_clock = nullptr;
CLoginWindows* CLogin::s_windows = nullptr;

namespace {

const char* const kLogTag = "CLogin";
const char* const kLoginConfig = "Config/database/loginConfig.xml";
const char* const kRandNames = "Config/database/randname.xml";
// Edition data of the distribution channels.
const char* const kDefaultLoginServer = "127.0.0.1";
const char* const kDefaultPlatformList = "0=valto";
const char* const kDefaultPrefixList = "0=";
const char* const kDefaultBigAreaAgent = "valto";

// Effects and music are stopped before end() shuts the audio engine down; the process exit comes
// last.
void ExitGame()
{
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    audio->stopAllEffects();
    audio->stopBackgroundMusic();
    audio->end();
    updateGlobal::getInstance()->exitGameByAndroid();
}

} // namespace

void CLogin::_AddStatistics(int mainType, int subType)
{
    if (s_statisticsSink)
        s_statisticsSink(mainType, subType, GetSystemTimeStringEX());
}

long long CLogin::Now()
{
    return s_clock ? s_clock() : static_cast<long long>(std::time(nullptr));
}

CLogin::CLogin()
{
    m_pLoginData = CLoginData::GetInstance();
    // Holds until _ApplyConfig reads an address, and stays in force when the configuration has no
    // sections.
    m_loginServerIp = kDefaultLoginServer;
    m_listeners.Listen(CPublicDispatcher::GetInstance(), this, &CLogin::_OnServerListOver);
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
    m_servers.clear();
    m_selServerId = m_selLabelTag = 0;
    // The login music ends with the login world.
    engine::AudioEngine::getInstance()->stopBackgroundMusic();
    // The subscription calls back into this object, so it has to end before the object does. The
    // next call drops the opposite direction, those listening to the login.
    m_listeners.Clear();
    RemoveAllEventListener();
}

namespace {

// The sheets of the login windows; the first three go with the login world.
const char* const kSheets[] = {"ui/enter_1.plist", "ui/enter_2.plist", "ui/enter_3.plist", "ui/currency1.plist",
                               "ui/currency2.plist"};

} // namespace

bool CLogin::Initialize(std::string version)
{
    m_versionText = version;
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    for (const char* sheet : kSheets) {
        // A missing sheet is only logged; the login goes on without its frames.
        if (!frames->addSpriteFramesWithFile(sheet))
            CLoging::Inst().Log("Login.log", "sheet %s not loaded", sheet);
    }
    LoadConfig();
    engine::Files* files = engine::Files::getInstance();
    const std::string full = files->fullPathForFilename(kLoginConfig);
    if (full.empty() || files->getFileData(full).empty()) {
        // A damaged installation: no window; the box's answer ends the client
        // (a second box from the kernel's list read replaces this one).
        engine::Log::print(kLogTag, "%s", "找不到配置服务器列表地址文件");
        if (s_links.pBreakFileToExit)
            s_links.pBreakFileToExit(true);
        return false;
    }
    CXmlParser parser;
    std::vector<std::string> sections;
    // A file that has content but cannot be parsed ends the start here, without the box shown for
    // a missing one.
    if (!parser.LoadXmlResource(full) || !parser.GetApps(sections))
        return false;
    _ApplyConfig(parser, sections);
    // The configuration is applied first, so the platform lists and server address are in place
    // when the account window is built.
    OpenUI();
    CSystemSetting* settings = CSystemSetting::GetInstance();
    if (settings) {
        settings->DataInitFromStore();
        settings->PlayLoginMusic();
    }
    return true;
}

void CLogin::_ApplyConfig(CXmlParser& parser, const std::vector<std::string>& sections)
{
    CLoginData* data = CLoginData::GetInstance();
    // Without sections only the two platform lists get defaults; address, port and signing key
    // keep the values they had. With sections, each key falls back separately.
    if (sections.empty()) {
        if (data) {
            data->setPlatformNameList(kDefaultPlatformList);
            data->setPlatformDaxzuiList(kDefaultPrefixList);
        }
        return;
    }
    std::string text;
    if (parser.GetString(text, "config", "LoginServerIP"))
        m_loginServerIp = text;
    else {
        engine::Log::print(kLogTag, "%s", "没有配置登录服务器地址");
        m_loginServerIp = kDefaultLoginServer;
    }
    int port = 0;
    if (parser.GetInt(port, "config", "LoginServerPort"))
        m_loginServerPort = port;
    else {
        engine::Log::print(kLogTag, "%s", "没有设置登录服务器的端口号");
        m_loginServerPort = 12000;
    }
    text.clear();
    // An absent key has no default: m_signKey keeps its earlier value.
    if (parser.GetString(text, "config", "GameSignKey"))
        m_signKey = text;
    // The connection settings above apply even without the login data object; only the platform
    // lists depend on it.
    if (!data)
        return;
    text.clear();
    data->setPlatformNameList(parser.GetString(text, "config", "PlatformList") ? text : kDefaultPlatformList);
    text.clear();
    data->setPlatformDaxzuiList(parser.GetString(text, "config", "PlatformQianzui") ? text : kDefaultPrefixList);
    text.clear();
    data->setPlatformAgentList(parser.GetString(text, "config", "PlatformAgent") ? text : std::string());
    text.clear();
    data->m_strMergeZoneAgent = parser.GetString(text, "config", "BigAreaAgent") ? text : kDefaultBigAreaAgent;
}

void CLogin::LoadConfig()
{
    for (int i = 0; i < 3; ++i) {
        m_randNames[i].clear();
        m_randNames[i] = StrSplit(LoadConfigRandName(kRandNames, i), ",");
    }
}

std::string CLogin::LoadConfigRandName(const char* path, int index)
{
    if (!path)
        return std::string();
    engine::Files* files = engine::Files::getInstance();
    const std::string full = files->fullPathForFilename(path);
    if (full.empty() || !files->isFileExist(full))
        return std::string();
    CXmlParser parser;
    std::string value;
    if (!parser.LoadXmlResource(full) || !parser.GetString(value, std::to_string(index), "name"))
        return std::string();
    return value;
}

void CLogin::OpenUI()
{
    // The window sets m_pAccountForm when it is built, so a repeated kReopenLogin does not open a
    // second one.
    if (!m_pAccountForm && s_windows)
        s_windows->OpenAccountWindow();
}

void CLogin::CLoseAccUI()
{
    // The window is asked to close while m_pAccountForm is still set. The pointers are then
    // cleared even when no windows are installed, since later messages rely on the null tests.
    if (m_pAccountForm && s_windows)
        s_windows->CloseAccountWindow();
    m_pAccountForm = nullptr;
    m_pLoginButton = nullptr;
    m_pAccountEdit = nullptr;
    m_pPasswordEdit = nullptr;
    m_pRememberBox = nullptr;
    m_pStatusText = nullptr;
}

void CLogin::CloseCreUI()
{
    if (m_pNewRoleForm && s_windows)
        s_windows->CloseNewRoleWindow();
    m_pNewRoleForm = nullptr;
    m_pNameEdit = nullptr;
    m_pGenderGroup = nullptr;
    m_pJoinButton = nullptr;
    m_pReturnButton = nullptr;
    m_pRandNameButton = nullptr;
    m_pRoleStatusText = nullptr;
}

void CLogin::CloseUI()
{
    CLoseAccUI();
    CloseCreUI();
    // No login event reaches the kernel after this.
    RemoveAllEventListener();
}

// ---- the recurring steps ----

void CLogin::SetStatus(int textId)
{
    if (m_pStatusText)
        m_pStatusText->SetText(UIText(textId));
}

void CLogin::ShowStatus(int textId)
{
    ShowStatusText(UIText(textId));
}

void CLogin::ShowStatusText(const std::string& text)
{
    if (!m_pStatusText)
        return;
    m_pStatusText->SetText(text);
    m_pStatusText->setVisible(true);
}

void CLogin::ReArmEnterButton()
{
    if (!m_pLoginButton)
        return;
    m_pLoginButton->SetIsEnable(true);
    m_pLoginButton->setVisible(true);
}

void CLogin::ResetLogin()
{
    // An empty name sends the next OnNetworkInit to the platform login and stops the periodic
    // record in Update. Server id 0 means none is selected, and time 0 lifts the 20-second wait,
    // so a retry can go out at once.
    m_accountName.clear();
    m_selServerId = 0;
    m_selLabelTag = 0;
    m_lastSdkLoginTime = 0;
}

// ---- routing ----

namespace {

// A connection result of the routing table: the status text, whether the
// status line is shown, whether the enter button is re-armed and the login reset.
struct SConnectStep
{
    int textId;
    // False replaces the text but leaves a hidden status line hidden.
    bool show;
    bool rearm;
    bool reset;
};

} // namespace

// The table is built on the first call and shared afterwards. Rows may take the payload or ignore
// it, which is why both kinds of handler stand side by side.
const CMsgRoutes<CLogin>& CLogin::Routes()
{
    // Plain status/re-arm/reset rows as data; the rest call their handlers.
    static const auto step = [](const SConnectStep s) {
        // The row is captured by value because the temporary it came from may be gone when the
        // handler runs.
        return [s](CLogin& login) {
            if (s.show)
                login.ShowStatus(s.textId);
            else
                login.SetStatus(s.textId);
            if (s.rearm)
                login.ReArmEnterButton();
            if (s.reset)
                login.ResetLogin();
        };
    };
    static const CMsgRoutes<CLogin> routes = {
        {MsgId::kExit, [](CLogin&) { ExitGame(); }},
        {MsgId::kGameConnected, &CLogin::_OnGameConnected},
        {MsgId::kGameConnectFailed, &CLogin::_OnGameConnectFailed},
        {MsgId::kGameDisconnected, &CLogin::_OnGameLost},
        {MsgId::kReopenLogin, [](CLogin& login) { login.OpenUI(); }},
        {MsgId::kCloseLogin, [](CLogin& login) { login.CloseUI(); }},
        {MsgId::kLeaveNewRole, &CLogin::_OnLeaveNewRole},
        {MsgId::kSdkLogin, &CLogin::_OnSdkLogin},
        {MsgId::kAccount, &CLogin::SetLoginMess},
        {MsgId::kCancelLogin, &CLogin::DealWithCancelLogin},
        {MsgId::kLoginConnected,
         [](CLogin& login) {
             login.m_bLoginConnected = true;
             login.ShowStatus(106620057);
             login.SendLoginMessToLoginServer();
         }},
        {MsgId::kLoginConnectFailed,
         [](CLogin& login) {
             login.m_bLoginConnected = false;
             step({106620058, true, true, true})(login);
         }},
        {MsgId::kLoginDisconnected,
         [](CLogin& login) {
             login.m_bLoginConnected = false;
             // Tested before ResetLogin empties the name. After a failed connection has shown
             // 106620058 and reset the login, a following disconnect finds no name and leaves that
             // more exact text standing.
             if (!login.m_accountName.empty())
                 login.SetStatus(106620056);
             if (login.m_pStatusText)
                 login.m_pStatusText->setVisible(true);
             login.ReArmEnterButton();
             login.ResetLogin();
         }},
        {MsgId::kLoginReply, &CLogin::_OnLoginReply},
        {MsgId::kServerRoles, &CLogin::ReceiveRoleInfo},
        {MsgId::kShowNewRole,
         [](CLogin& login) {
             if (login.m_pNewRoleForm)
                 login.m_pNewRoleForm->setVisible(true);
         }},
        {MsgId::kRoleList, &CLogin::ParseRoleList},
        {MsgId::kEnterAccepted, &CLogin::ParseLoginSuccessed},
        {MsgId::kLoggedInElsewhere, &CLogin::PraseDingtiXiaxian},
        {MsgId::kNewRoleRefused, &CLogin::ParseNewRoleFailed},
        {MsgId::kRoleDeleted, &CLogin::PraseDeleteRoleSuccessed},
        {MsgId::kEnterRefused, &CLogin::PraseLoginFailed},
        {MsgId::kRoleDeleteResult, &CLogin::PraseDeleteRoleMessage},
        {MsgId::kNewRoleId,
         [](CLogin&, const void* payload, unsigned int length) {
             // The new role's id is only logged; no login state changes.
             CDataParse in(payload, length);
             int id = in.ReadINT();
             engine::Log::print(kLogTag, "new role ID = %d", id);
         }},
    };
    return routes;
}

void CLogin::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    Routes().Dispatch(*this, id, payload, length);
}

void CLogin::_OnGameConnected()
{
    if (m_pStatusText)
        ShowStatus(106620054);
    if (s_windows)
        s_windows->RememberAccount(m_remember);
    SendLoginRequest();
}

void CLogin::_OnGameConnectFailed()
{
    ShowStatus(106620053);
    if (m_pAccountEdit)
        m_pAccountEdit->SetIsEnable(true);
    if (m_pPasswordEdit)
        m_pPasswordEdit->SetIsEnable(true);
    // The account is forgotten along with the server choice, so pressing the re-armed button
    // begins with the platform login again. The remember state is saved as false, but m_remember
    // itself is untouched.
    ResetLogin();
    if (s_windows)
        s_windows->RememberAccount(false);
    ReArmEnterButton();
}

void CLogin::_OnGameLost()
{
    // The account window takes precedence. With only the new-role window up, just its text
    // changes: the account and the selected server are kept.
    if (m_pStatusText && m_pLoginButton) {
        SetStatus(106620052);
        ReArmEnterButton();
        ResetLogin();
    } else if (m_pRoleStatusText) {
        m_pRoleStatusText->SetText(UIText(106620052));
    }
}

void CLogin::_OnLeaveNewRole()
{
    CloseCreUI();
    // The server area belongs to the account window, so that window must exist before the
    // selection is opened.
    if (!m_pAccountForm && s_windows)
        s_windows->OpenAccountWindow();
    if (s_windows)
        s_windows->OpenServerSelection();
}

void CLogin::_OnSdkLogin()
{
    CMoneyManager money;
    // The call yields only the channel number, kept as the platform id. The account arrives later
    // through the kAccount row.
    int channel = money.OpenLoginUI();
    if (CLoginData* data = CLoginData::GetInstance())
        data->m_nPlatformId = channel;
    SetStatus(106620031);
}

void CLogin::DealWithCancelLogin(const void* payload, unsigned int length)
{
    (void)payload;
    (void)length;
    if (!m_pLoginButton || !m_pLoginButtonDeco)
        return;
    m_pLoginButton->setVisible(true);
    m_pLoginButton->SetIsEnable(true);
    m_pLoginButtonDeco->setVisible(true);
    // Lets the player ask again at once instead of waiting out kSdkLoginInterval. Unlike
    // ResetLogin, a cancel keeps the account name and the selected server.
    m_lastSdkLoginTime = 0;
    SetStatus(106620034);
}

void CLogin::_OnLoginReply(const void* payload, unsigned int length)
{
    // RecevieLoginBack reports a dropped reply through this flag, so it is cleared before each
    // call; a leftover true would silence a later refusal. A reply thus ends in one of three ways:
    // accepted, dropped without a change, or refused with a full reset.
    m_bReplyDropped = false;
    if (RecevieLoginBack(payload, length)) {
        if (s_windows)
            s_windows->OpenServerSelection();
        return;
    }
    if (m_bReplyDropped)
        return;
    ShowStatus(106620055);
    ReArmEnterButton();
    if (CLoginData* data = CLoginData::GetInstance())
        data->ClearData();
    ResetLogin();
}

void CLogin::_OnServerListOver(CServerListOverEvent& event)
{
    ReadServerlistEvent(event);
}

void CLogin::ReadServerlistEvent(Event& event)
{
    CServerListOverEvent* over = dynamic_cast<CServerListOverEvent*>(&event);
    if (!over)
        return;
    // Recorded before the window test, so the arrival of the list is remembered even while no
    // account window is open.
    m_listState = 2;
    if (!m_pStatusText)
        return;
    if (!over->bSuccess) {
        m_listFailed = 1;
        m_pStatusText->SetText(UIText(106620025));
        if (m_pLoginButton) {
            // The button is brought back after a failure so that a press can reach the reload
            // branch of OnNetworkInit.
            m_pLoginButton->setVisible(true);
            m_pLoginButton->SetIsEnable(true);
            if (m_pLoginButtonDeco)
                m_pLoginButtonDeco->setVisible(true);
        }
    } else {
        m_listFailed = 0;
        m_pStatusText->SetText(UIText(106620034));
        if (m_pLoginButton)
            m_pLoginButton->SetIsEnable(true);
        // Continues without a tap. It has to follow the two state changes above, or OnNetworkInit
        // would stop at its "not read" or "failed" branch.
        OnNetworkInit(m_pLoginButton);
    }
    // OnNetworkInit calls out to the windows and sends messages, so the pointer is tested again.
    if (m_pStatusText)
        m_pStatusText->setVisible(true);
}

// ---- the enter button ----

void CLogin::OnNetworkInit(CWidget* sender)
{
    (void)sender;
    if (m_listState < 2) {
        ShowStatus(106620032);
        return;
    }
    if (m_listFailed == 1) {
        ShowStatus(200020001);
        if (s_links.pReloadServerList)
            s_links.pReloadServerList();
        if (m_pLoginButton)
            m_pLoginButton->SetIsEnable(false);
        return;
    }
    if (m_accountName.empty() || m_accountKey.empty()) {
        if (m_pStatusText)
            m_pStatusText->setVisible(true);
        long long now = Now();
        // Zero means no request is pending. After a request at second 1000, a press at 1015 is
        // ignored and one at 1020 goes through.
        if (m_lastSdkLoginTime != 0 && now - m_lastSdkLoginTime < kSdkLoginInterval)
            return;
        m_lastSdkLoginTime = now;
        _AddStatistics(6, 61);
        SendMsg(MsgId::kSdkLogin, nullptr, 0);
        return;
    }
    // Server ids count from 1. With an account but no selection, the press does nothing.
    if (m_selServerId >= 1 && s_windows)
        s_windows->EnterSelectedServer();
}

void CLogin::GoToLoginServer()
{
    CConectLoginServer event;
    event.strAddress = m_loginServerIp;
    event.nPort = m_loginServerPort;
    // No connection is made here: the event asks the listeners for one, and the outcome returns as
    // kLoginConnected or kLoginConnectFailed. The button is disabled meanwhile, and a failure or
    // disconnect re-arms it.
    DispatchEvent(event);
    ShowStatus(106620027);
    if (m_pLoginButton)
        m_pLoginButton->SetIsEnable(false);
}

void CLogin::OnRelease()
{
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    for (int i = 0; i < 3; ++i)
        frames->removeSpriteFramesFromFile(kSheets[i]);
    // Comes after the frames are removed, because cached frames would keep their textures in use.
    engine::TextureCache::getInstance()->removeUnusedTextures();
}

void CLogin::Update(float dt)
{
    if (m_accountName.empty())
        return;
    // The limit is tested before dt is added. With dt at 0.5, twenty calls bring the timer to 10
    // and the twenty-first sends the record and restarts from zero, dropping its own dt. Without
    // an account the timer stands still and keeps its value.
    if (m_statTimer >= 10.0f) {
        m_statTimer = 0.0f;
        _AddStatistics(8, 81);
    } else {
        m_statTimer += dt;
    }
}

} // namespace Dax
