#ifndef VALTO_LOGIC_LOGIN_CLOGINWINDOWSET_H
#define VALTO_LOGIC_LOGIN_CLOGINWINDOWSET_H

#include "Logic/Login/CAccountUI.h"
#include "Logic/Login/CLogin.h"
#include "Logic/Login/CNewRoleUI.h"
#include "Logic/Login/CServerSelectUI.h"
#include "SDK/core/Singleton.h"

namespace Dax {

// The login windows as the login flow drives them: the account window with its
// server selection area and the new-role window, wired to the login module's state
// (its widget members, the selection, the remember state, the server list). Made by
// the login world before the login module starts and deleted with it; installs
// itself as the flow's windows. Main thread only.
class CLoginWindowSet : public CLoginWindows, public CSingleton<CLoginWindowSet>
{
public:
    CLoginWindowSet();
    ~CLoginWindowSet() override;

    static CLoginWindowSet* GetInstance() { return CSingleton<CLoginWindowSet>::GetInstance(); }

    void OpenAccountWindow() override;
    void CloseAccountWindow() override;
    void CloseNewRoleWindow() override;
    void OpenServerSelection() override;
    void OpenNewRoleWindow() override;
    void RememberAccount(bool remember) override;
    void EnterSelectedServer() override;

    // Raises the game-server connect event for the server stored in the login data.
    void LoginGameServer();

    CAccountUI& Account() { return m_account; }
    CServerSelectUI& ServerSelect() { return m_select; }
    CNewRoleUI& NewRole() { return m_newRole; }

private:
    CLoginWindowSet(const CLoginWindowSet&) = delete;
    CLoginWindowSet& operator=(const CLoginWindowSet&) = delete;

    void _ForgetAccountWidgets(CLogin* login);
    void _ForgetNewRoleWidgets(CLogin* login);

    CAccountUI m_account;
    CServerSelectUI m_select;
    CNewRoleUI m_newRole;
};

} // namespace Dax

#endif
