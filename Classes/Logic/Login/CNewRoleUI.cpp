#include "Logic/Login/CNewRoleUI.h"

namespace Dax {

const char* const CNewRoleUI::kLayout = "ui/newrole.ui";
const char* const CNewRoleUI::kFormName = "widget_NewRoleUI";

CNewRoleUI::CNewRoleUI()
    : m_pNewRoleForm(nullptr), m_pNameEdit(nullptr), m_pGenderGroup(nullptr), m_pJoinButton(nullptr),
      m_pReturnButton(nullptr), m_pRandNameButton(nullptr), m_pRoleStatusText(nullptr), m_gender(kMale),
      m_roleFlag(1), m_window(m_pNewRoleForm)
{
}

CNewRoleUI::~CNewRoleUI() {}
void CNewRoleUI::SetNameLists(const std::vector<std::string> lists[3]) { for (int i = 0; i < 3; ++i) m_randNames[i] = lists[i]; }
bool CNewRoleUI::_InitNewRoleUI(const char*) { return false; }
void CNewRoleUI::_OpenNewRoleUI() {}
void CNewRoleUI::CloseCreUI() {}
void CNewRoleUI::OnCreateRole(CWidget*) {}
void CNewRoleUI::OnReturnLogin(CWidget*) {}
void CNewRoleUI::OnRandName(CWidget*) {}
void CNewRoleUI::OnGetGender(CWidget*) {}
void CNewRoleUI::OnNameInput(const std::string&) {}
void CNewRoleUI::OnRefused(const std::string&) {}
std::string CNewRoleUI::GetName() const { return std::string(); }
void CNewRoleUI::_Status(int) {}
void CNewRoleUI::_Stat(int, int, const std::string&) {}
long long CNewRoleUI::_Now() const { return 0; }

} // namespace Dax
