#include "Logic/Login/CAccountUI.h"

namespace Dax {

const char* const CAccountUI::kLayout = "ui/accountInput.ui";
const char* const CAccountUI::kFormName = "widget_loginUI";
const char* const CAccountUI::kPasswordHolder = "123456";

CAccountUI::CAccountUI()
    : m_statTimer(0.f), m_pAccountForm(nullptr), m_pLoginButton(nullptr), m_pLoginButtonDeco(nullptr),
      m_pRegisterButton(nullptr), m_pAccountEdit(nullptr), m_pPasswordEdit(nullptr), m_pRememberBox(nullptr),
      m_remember(false), m_pStatusText(nullptr), m_pInputArea(nullptr), m_lastSdkLoginTime(0),
      m_window(m_pAccountForm)
{
}

CAccountUI::~CAccountUI() {}
bool CAccountUI::_InitAccountUI(const char*, const std::string&) { return false; }
void CAccountUI::CLoseAccUI() {}
void CAccountUI::OnNetworkInit(CWidget*) {}
void CAccountUI::OnMemoryAccountAndPassword(bool) {}
void CAccountUI::OnMermoryPassword(CWidget*) {}
void CAccountUI::OnAccountInput(const std::string&) {}
void CAccountUI::OnPasswordInput(const std::string&) {}
void CAccountUI::OnPassWordBeginInput(CWidget*) {}
void CAccountUI::OnPassWordEndInput(CWidget*) {}
void CAccountUI::Update(float) {}
void CAccountUI::SetStatus(int, bool) {}
void CAccountUI::ShowStatus(bool) {}
void CAccountUI::SetLoginButton(bool, bool) {}
long long CAccountUI::_Now() const { return 0; }
void CAccountUI::_Stat(int, int) {}

} // namespace Dax
