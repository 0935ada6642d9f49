#include "Logic/Login/CLoginWindowSet.h"

#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/CLoginData.h"
#include "VerUpdate/CMoneyManager.h"

namespace Dax {

namespace {

void Statistics(int mainType, int subType, const std::string& value)
{
    if (CLogin::StatisticsSink sink = CLogin::GetStatisticsSink())
        sink(mainType, subType, value);
}

void SendStatistics(int mainType, int subType, const std::string& value)
{
    if (CLogin::StatisticsSink sink = CLogin::GetSendStatisticsSink())
        sink(mainType, subType, value);
}

} // namespace

CLoginWindowSet::CLoginWindowSet()
{
    CServerSelectUI::Hooks select;
    select.enterServer = [this](const CServerSelectUI::SServer& server) {
        if (CLoginData* data = CLoginData::GetInstance()) {
            data->m_nZoneId = server.id;
            data->m_strZoneName = server.name;
        }
        LoginGameServer();
    };
    select.resetLogin = [] {
        if (CLogin* login = CLogin::GetInstance()) {
            login->m_accountName.clear();
            login->m_lastSdkLoginTime = 0;
        }
    };
    select.backToLogin = [] {
        CLogin* login = CLogin::GetInstance();
        if (!login)
            return;
        login->ClearServers();
        login->m_accountName.clear();
        login->m_lastSdkLoginTime = 0;
        if (CMoneyManager* money = CMoneyManager::GetInstance())
            money->CloseUser();
        login->OnNetworkInit(nullptr);
    };
    select.statistics = &Statistics;
    select.sendStatistics = &SendStatistics;
    select.report = [](const std::string& line) { ReportNoFileInfo("%s", line.c_str()); };
    m_select.SetHooks(select);

    CAccountUI::Hooks account;
    account.enter = [](CWidget* widget) {
        if (CLogin* login = CLogin::GetInstance())
            login->OnNetworkInit(widget);
    };
    account.rememberChanged = [](bool remember) {
        if (CLogin* login = CLogin::GetInstance())
            login->m_remember = remember;
    };
    account.accountName = [] {
        CLoginData* data = CLoginData::GetInstance();
        return data ? data->m_strAccountName : std::string();
    };
    m_account.SetHooks(account);

    CNewRoleUI::Hooks role;
    role.sendNewRole = [](const std::string& name, int gender, int flag) {
        if (CLogin* login = CLogin::GetInstance()) {
            login->m_gender = static_cast<unsigned char>(gender);
            login->m_roleFlag = static_cast<unsigned char>(flag);
            login->SendNewRole(name);
        }
    };
    role.statistics = &Statistics;
    role.nowSeconds = [] { return CLogin::Now(); };
    m_newRole.SetHooks(role);

    CLogin::SetWindows(this);
}

CLoginWindowSet::~CLoginWindowSet()
{
    Unregister();
    CLogin* login = CLogin::GetInstance();
    if (CLogin::Windows() == this)
        CLogin::SetWindows(nullptr);
    m_select.Detach();
    m_account.CLoseAccUI();
    m_newRole.CloseCreUI();
    if (login) {
        _ForgetAccountWidgets(login);
        _ForgetNewRoleWidgets(login);
    }
}

void CLoginWindowSet::OpenAccountWindow()
{
    CLogin* login = CLogin::GetInstance();
    if (!login || m_account.IsBuilt())
        return;
    if (!m_account._InitAccountUI(CAccountUI::kLayout, login->m_versionText))
        return;
    login->m_pAccountForm = m_account.GetForm();
    login->m_pLoginButton = m_account.GetLoginButton();
    login->m_pLoginButtonDeco = m_account.GetLoginButtonDeco();
    login->m_pRegisterButton = m_account.GetRegisterButton();
    login->m_pAccountEdit = m_account.GetAccountEdit();
    login->m_pPasswordEdit = m_account.GetPasswordEdit();
    login->m_pRememberBox = m_account.GetRememberBox();
    login->m_pStatusText = m_account.GetStatusText();
    login->m_pInputArea = m_account.GetInputArea();
    m_select.BindSelection(&login->m_selServerId, &login->m_selLabelTag);
    m_select.Attach(m_account.GetForm());
    login->m_pServerArea = m_select.GetArea();
    login->m_pBackButton = dynamic_cast<CButton*>(m_account.GetForm()->GetChild("enter_btn_fhdl_u1"));
}

void CLoginWindowSet::_ForgetAccountWidgets(CLogin* login)
{
    login->m_pAccountForm = nullptr;
    login->m_pLoginButton = nullptr;
    login->m_pLoginButtonDeco = nullptr;
    login->m_pRegisterButton = nullptr;
    login->m_pAccountEdit = nullptr;
    login->m_pPasswordEdit = nullptr;
    login->m_pRememberBox = nullptr;
    login->m_pStatusText = nullptr;
    login->m_pInputArea = nullptr;
    login->m_pServerArea = nullptr;
    login->m_pBackButton = nullptr;
}

void CLoginWindowSet::_ForgetNewRoleWidgets(CLogin* login)
{
    login->m_pNewRoleForm = nullptr;
    login->m_pNameEdit = nullptr;
    login->m_pGenderGroup = nullptr;
    login->m_pJoinButton = nullptr;
    login->m_pReturnButton = nullptr;
    login->m_pRandNameButton = nullptr;
    login->m_pRoleStatusText = nullptr;
}

void CLoginWindowSet::CloseAccountWindow()
{
    m_select.Detach();
    m_account.CLoseAccUI();
    if (CLogin* login = CLogin::GetInstance())
        _ForgetAccountWidgets(login);
}

void CLoginWindowSet::CloseNewRoleWindow()
{
    m_newRole.CloseCreUI();
    if (CLogin* login = CLogin::GetInstance())
        _ForgetNewRoleWidgets(login);
}

void CLoginWindowSet::OpenServerSelection()
{
    CLogin* login = CLogin::GetInstance();
    if (!login || !m_account.IsBuilt())
        return;
    login->FillServerListIfEmpty();
    std::vector<CServerSelectUI::SServer> servers;
    for (const auto& entry : login->m_servers) {
        if (!entry.second)
            continue;
        CServerSelectUI::SServer server;
        server.id = entry.second->m_id;
        server.name = entry.second->m_name;
        server.status = entry.second->m_status;
        server.roleGender = entry.second->m_roleGender;
        servers.push_back(server);
    }
    m_select.SetServers(servers);
    m_select.SetRecentServers(std::vector<int>(login->m_recentServers.begin(), login->m_recentServers.end()));
    m_select.SetMayEnterMaintained(login->m_mayEnterMaintained != 0);
    m_select.UpdateServerListNew();
}

void CLoginWindowSet::OpenNewRoleWindow()
{
    CLogin* login = CLogin::GetInstance();
    if (!login)
        return;
    if (!m_newRole.IsBuilt()) {
        m_newRole.SetNameLists(login->m_randNames);
        if (!m_newRole._InitNewRoleUI(CNewRoleUI::kLayout))
            return;
        CWidgetForm* form = m_newRole.GetForm();
        login->m_pNewRoleForm = form;
        login->m_pNameEdit = dynamic_cast<CEditbox*>(form->GetChild("nameEdit"));
        login->m_pGenderGroup = form->GetChild("sexSelRadioGroup");
        login->m_pJoinButton = dynamic_cast<CButton*>(form->GetChild("joinButton"));
        login->m_pReturnButton = dynamic_cast<CButton*>(form->GetChild("returnButton"));
        login->m_pRandNameButton = dynamic_cast<CButton*>(form->GetChild("rollnameBtn"));
        login->m_pRoleStatusText = dynamic_cast<CStaticText*>(form->GetChild("staticEditBox"));
    }
    m_newRole._OpenNewRoleUI();
}

void CLoginWindowSet::RememberAccount(bool remember)
{
    if (CLogin* login = CLogin::GetInstance())
        m_account.SetRemember(login->m_remember);
    m_account.OnMemoryAccountAndPassword(remember);
}

void CLoginWindowSet::EnterSelectedServer()
{
    m_select.GoToGameServer();
}

void CLoginWindowSet::LoginGameServer()
{
    CLogin* login = CLogin::GetInstance();
    CLoginData* data = CLoginData::GetInstance();
    if (!login || !data)
        return;
    login->m_selServerId = data->m_nZoneId;
    login->FillServerListIfEmpty();
    ServerMess* server = login->GetCurrentServer(login->m_selServerId);
    if (server) {
        CConectGameServer event;
        event.strAddress = server->m_ip;
        event.nPort = server->m_port;
        login->DispatchEvent(event);
        login->ShowStatus(106620026);
        if (login->m_pLoginButton)
            login->m_pLoginButton->SetIsEnable(false);
        return;
    }
    login->ShowStatus(106620025);
    login->m_accountName.clear();
    login->m_selServerId = 0;
    login->m_selLabelTag = 0;
    if (CLogin::Links().pReloadServerList)
        CLogin::Links().pReloadServerList();
    login->ReArmEnterButton();
}

} // namespace Dax
