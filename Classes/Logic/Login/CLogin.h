#ifndef VALTO_LOGIC_LOGIN_CLOGIN_H
#define VALTO_LOGIC_LOGIN_CLOGIN_H

#include <ctime>
#include <list>
#include <string>
#include <vector>

#include "Logic/Login/ServerMess.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/Singleton.h"
#include "Utility/TimeString.h"

template <class Owner>
class CMsgRoutes;

class Event;
class CServerListOverEvent;
class CXmlParser;

namespace Dax {

class CButton;
class CEditbox;
class CLoginData;
class CStaticText;
class CWidget;
class CWidgetForm;

// What the login flow asks of its windows (account window with its server
// area, new-role window). The windows install one at start-up; each call
// does nothing when no windows are installed.
class CLoginWindows
{
public:
    virtual ~CLoginWindows() {}
    // Builds the account window when it does not exist (OpenUI, message 302).
    virtual void OpenAccountWindow() {}
    // Removes the account window and clears its widget members of CLogin.
    virtual void CloseAccountWindow() {}
    // Removes the new-role window and clears its widget members of CLogin.
    virtual void CloseNewRoleWindow() {}
    // Opens the server selection area, rebuilt from CLogin's server list.
    virtual void OpenServerSelection() {}
    // The role list was empty: build the new-role window when absent and open it.
    virtual void OpenNewRoleWindow() {}
    // Saves the remember state; remember chooses the "passwrd" placeholder.
    virtual void RememberAccount(bool remember) { (void)remember; }
    // The enter button with a server selected: enter it (GoToGameServer).
    virtual void EnterSelectedServer() {}
};

// Services of the kernel the login uses, filled by the kernel at start-up.
// Unset, each asks nothing and answers empty.
struct SLoginLinks
{
    // The kernel's server list text.
    const std::string& (*pServerListText)() = nullptr;
    // Requests the server list again.
    void (*pReloadServerList)() = nullptr;
    // Tells the platform SDK of a created role (some channels).
    void (*pRoleCreatedMark)(int kind) = nullptr;
    // Reports the entered server to the platform side (some editions).
    void (*pLoginServerLog)(const std::string& text) = nullptr;
    // The platform name of the build (updateGlobal::getPlatName).
    std::string (*pPlatName)() = nullptr;
    // The damaged-installation box whose answer ends the client.
    void (*pBreakFileToExit)(bool damagedFiles) = nullptr;
};

// The login module of the login world: the platform account, the server
// list, the login-server exchange and the game-server login with its roles.
// Raises "ConectLoginServer", "LoginSuccessed", "LoginFailed",
// "gameSuccessed" and "ConectgameServer" on itself; the login world relays
// them to the main logic. Main thread only, except SetName.
class CLogin : public CEventDispatcher, public CSingleton<CLogin>
{
public:
    enum { kMaxTokenLength = 2048 };
    // The platform login is asked for at most once in this many seconds.
    enum { kSdkLoginInterval = 20 };

    CLogin();
    ~CLogin() override;

    static CLogin* GetInstance() { return CSingleton<CLogin>::GetInstance(); }

    // Where the login's statistics records go (the main logic), set by the
    // kernel at start-up; unset, they are dropped.
    typedef void (*StatisticsSink)(int mainType, int subType, const std::string& value);
    static void SetStatisticsSink(StatisticsSink sink) { s_statisticsSink = sink; }
    static StatisticsSink GetStatisticsSink() { return s_statisticsSink; }
    // Where records that go out at once, not through the queue, are sent.
    static void SetSendStatisticsSink(StatisticsSink sink) { s_sendStatisticsSink = sink; }
    static StatisticsSink GetSendStatisticsSink() { return s_sendStatisticsSink; }
    static void SetLinks(const SLoginLinks& links) { s_links = links; }
    static const SLoginLinks& Links() { return s_links; }
    // Seconds since 1970; tests inject their own clock.
    typedef long long (*Clock)();
    static void SetClock(Clock clock) { s_clock = clock; }
    static long long Now();
    // The windows the flow drives (not owned); null uninstalls.
    static void SetWindows(CLoginWindows* windows) { s_windows = windows; }
    static CLoginWindows* Windows() { return s_windows; }

    // --- flow (CLogin.cpp) ---
    // version: the application's local version text.
    bool Initialize(std::string version);
    void OpenUI();
    void CloseUI();
    void CLoseAccUI();
    void CloseCreUI();
    void MessageProc(unsigned int id, const void* payload, unsigned int length);
    // The ids the login module handles.
    static const CMsgRoutes<CLogin>& Routes();
    void OnRelease();
    void Update(float dt);
    void LoadConfig();
    static std::string LoadConfigRandName(const char* path, int index);
    void ReadServerlistEvent(Event& event);
    void DealWithCancelLogin(const void* payload, unsigned int length);

    // The three recurring steps of the routing.
    void ShowStatus(int textId);
    void ShowStatusText(const std::string& text);
    // Sets the status text without changing its visibility.
    void SetStatus(int textId);
    void ReArmEnterButton();
    void ResetLogin();

    // The enter button (and the start without a tap once the list is read).
    void OnNetworkInit(CWidget* sender);
    void GoToLoginServer();

    // --- server list (CLoginServerList.cpp) ---
    void SetServerList(const std::string& text);
    ServerMess* GetCurrentServer(int id) const;
    // Fills the list from the kernel's text when it is empty.
    void FillServerListIfEmpty();
    void ClearServers();

    // --- login-server exchange (CLoginExchange.cpp) ---
    // Posts the platform account as client message 531; a null name does nothing.
    // Any thread (the platform side calls it).
    static void SetName(unsigned long long userId, const char* name, unsigned long long extra, const char* token,
                        int tokenLength);
    void SetLoginMess(const void* payload, unsigned int length);
    void SendLoginMessToLoginServer();
    // The request 10003 as it would be sent (tests and the sender share it).
    std::string BuildLoginRequest();
    bool RecevieLoginBack(const void* payload, unsigned int length);
    void ReceiveRoleInfo(const void* payload, unsigned int length);

    // --- game-server login (CLoginGame.cpp) ---
    void SendLoginRequest();
    std::string BuildGameLoginRequest(long long now);
    void ParseRoleList(const void* payload, unsigned int length);
    void SendChooseRole(unsigned long long roleId);
    // Sends 100203 with name; the window calls it after its name checks.
    void SendNewRole(const std::string& name);
    void SendDeleteRole(unsigned long long roleId);
    void ParseLoginSuccessed(const void* payload, unsigned int length);
    void ParseNewRoleFailed(const void* payload, unsigned int length);
    void PraseDingtiXiaxian(const void* payload, unsigned int length);
    void PraseLoginFailed(const void* payload, unsigned int length);
    void PraseDeleteRoleSuccessed(const void* payload, unsigned int length);
    void PraseDeleteRoleMessage(const void* payload, unsigned int length);

    // The game-server signing key, from the login configuration ("GameSignKey").
    void SetSignKey(const std::string& key) { m_signKey = key; }

    const std::string& GetVersion() const { return m_versionText; }
    // Whether the login-server connection is up.
    bool IsLoginServerConnected() const { return m_bLoginConnected; }

    // --- state the windows read and write ---
    std::string m_versionText;
    float m_statTimer = 0.0f;
    // Widgets of the account window: weak, set by the window when it is
    // built, cleared when it closes.
    CWidgetForm* m_pAccountForm = nullptr;
    int m_listFailed = 1;
    CButton* m_pLoginButton = nullptr;
    CWidget* m_pLoginButtonDeco = nullptr;
    CButton* m_pRegisterButton = nullptr;
    CEditbox* m_pAccountEdit = nullptr;
    CEditbox* m_pPasswordEdit = nullptr;
    CWidget* m_pRememberBox = nullptr;
    bool m_remember = false;
    CStaticText* m_pStatusText = nullptr;
    // Widgets of the new-role window, likewise.
    CWidgetForm* m_pNewRoleForm = nullptr;
    CEditbox* m_pNameEdit = nullptr;
    CWidget* m_pGenderGroup = nullptr;
    CButton* m_pJoinButton = nullptr;
    CButton* m_pReturnButton = nullptr;
    CButton* m_pRandNameButton = nullptr;
    CStaticText* m_pRoleStatusText = nullptr;
    unsigned char m_gender = 1;   // 1 male, 2 female
    unsigned char m_roleFlag = 1; // second byte of 100203
    std::vector<std::string> m_randNames[3]; // family, male given, female given
    std::string m_accountName;    // empty while no platform login is held
    std::string m_accountKey;     // low 32 bits of the second value, signed decimal
    CWidgetForm* m_pInputArea = nullptr;
    CButton* m_pBackButton = nullptr;
    std::string m_genderBoxName;
    ServerMap m_servers;
    std::list<int> m_recentServers; // newest first
    int m_selServerId = 0;
    int m_selLabelTag = 0;
    CWidgetForm* m_pServerArea = nullptr;
    CLoginData* m_pLoginData = nullptr;
    std::string m_loginServerIp;
    int m_loginServerPort = 12000;
    int m_listState = 0; // 2 once "Server_LIST_read_Over" arrived
    unsigned char m_mayEnterMaintained = 0;
    long long m_lastSdkLoginTime = 0;

private:
    CLogin(const CLogin&) = delete;
    CLogin& operator=(const CLogin&) = delete;

    void _OnGameConnected();
    void _OnGameConnectFailed();
    void _OnGameLost();
    void _OnLoginReply(const void* payload, unsigned int length);
    void _OnSdkLogin();
    void _OnLeaveNewRole();
    void _LoadRecentServers();
    void _ApplyConfig(CXmlParser& parser, const std::vector<std::string>& sections);
    void _OnServerListOver(CServerListOverEvent& event);

    static void _AddStatistics(int mainType, int subType);

    static StatisticsSink s_statisticsSink;
    static StatisticsSink s_sendStatisticsSink;
    static SLoginLinks s_links;
    static Clock s_clock;
    static CLoginWindows* s_windows;
    bool m_bLoginConnected = false;
    std::string m_signKey;
    // Set when the reader dropped a reply (cut short, token refused): the
    // routing then changes nothing more.
    bool m_bReplyDropped = false;
    CListenerSet m_listeners;
};

} // namespace Dax

#endif
