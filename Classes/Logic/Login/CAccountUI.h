#ifndef VALTO_LOGIC_LOGIN_CACCOUNTUI_H
#define VALTO_LOGIC_LOGIN_CACCOUNTUI_H

#include <functional>
#include <string>

#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CButton;
class CCheckbox;
class CEditbox;
class CStaticImage;
class CStaticText;
class CWidget;
class CWidgetForm;

// The first window of the login world: version line, status line and the enter
// button that starts the platform's own login. The account and password boxes are
// wired but nothing typed into them is kept or logged; "passwrd" only ever holds a
// fixed placeholder or "null". The same form holds the server selection area
// (CServerSelectUI). The login module owns it and fills its hooks. Main thread only.
class CAccountUI : public CObjectBase
{
public:
    static const char* const kLayout;           // "ui/accountInput.ui"
    static const char* const kFormName;         // "widget_loginUI"
    static const char* const kPasswordHolder;   // the fixed six digits "passwrd" holds
    static const char* const kNoPassword;       // "null"

    struct Hooks {
        // The enter button (the login flow decides what it does).
        std::function<void(CWidget*)> enter;
        // The remember box changed the remember state.
        std::function<void(bool)> rememberChanged;
        // The platform account name the login data holds ("account").
        std::function<std::string()> accountName;
    };

    CAccountUI();
    ~CAccountUI() override;

    void SetHooks(const Hooks& hooks) { m_hooks = hooks; }

    // Centres a login window on the screen with its backdrop scaled to the design
    // width and an opaque black layer behind it.
    static void LayOutBackdrop(CWidgetForm* form, CStaticImage* backdrop);

    // Builds and registers the window; false without a file, form or a required widget.
    bool _InitAccountUI(const char* file, const std::string& versionText);
    // Removes the window and forgets its widgets.
    void CLoseAccUI();

    void OnNetworkInit(CWidget* widget);
    // Saves "account", "passwrd" and "memory"; remember picks the "passwrd" value,
    // "memory" always follows the remember state.
    void OnMemoryAccountAndPassword(bool remember);
    void OnMermoryPassword(CWidget* widget);
    void OnAccountInput(const std::string& text);
    void OnPasswordInput(const std::string& text);
    void OnPassWordBeginInput(CWidget* widget);
    void OnPassWordEndInput(CWidget* widget);

    bool IsBuilt() const { return m_pAccountForm != nullptr; }
    CWidgetForm* GetForm() const { return m_pAccountForm; }
    CButton* GetLoginButton() const { return m_pLoginButton; }
    CWidget* GetLoginButtonDeco() const { return m_pLoginButtonDeco; }
    CButton* GetRegisterButton() const { return m_pRegisterButton; }
    CEditbox* GetAccountEdit() const { return m_pAccountEdit; }
    CEditbox* GetPasswordEdit() const { return m_pPasswordEdit; }
    CCheckbox* GetRememberBox() const { return m_pRememberBox; }
    CStaticText* GetStatusText() const { return m_pStatusText; }
    CWidgetForm* GetInputArea() const { return m_pInputArea; }
    bool GetRemember() const { return m_remember; }
    void SetRemember(bool remember) { m_remember = remember; }

private:
    CAccountUI(const CAccountUI&) = delete;
    CAccountUI& operator=(const CAccountUI&) = delete;

    void _HideStatus();

    std::string m_versionText;
    CWidgetForm* m_pAccountForm;
    CButton* m_pLoginButton;
    CWidget* m_pLoginButtonDeco;
    CButton* m_pRegisterButton;
    CEditbox* m_pAccountEdit;
    CEditbox* m_pPasswordEdit;
    CCheckbox* m_pRememberBox;
    bool m_remember;
    CStaticText* m_pStatusText;
    CWidgetForm* m_pInputArea;
    engine::Vec2 m_inputAreaPos;
    Hooks m_hooks;
    CWindowHolder m_window;
};

} // namespace Dax

#endif
