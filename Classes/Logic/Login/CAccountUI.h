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
// wired but nothing typed into them is kept. The same form holds the server
// selection area (CServerSelectUI). The login module owns it and fills its hooks.
// Main thread only.
class CAccountUI : public CObjectBase
{
public:
    static const char* const kLayout;           // "ui/accountInput.ui"
    static const char* const kFormName;         // "widget_loginUI"
    static const char* const kPasswordHolder;   // the fixed six digits "passwrd" holds
    enum { kSdkLoginGap = 20, kStatPeriod = 10 };

    // What the enter button looks at, kept by the login module.
    struct State {
        int listState = 0;   // 2 once the server list has been read
        int listFailed = 1;  // 1 until a successful read
        std::string accountName;
        std::string accountKey;
        int selServerId = 0;
    };

    struct Hooks {
        std::function<State()> state;
        std::function<void()> reloadServerList;
        std::function<void()> requestSdkLogin;   // posts 530
        std::function<void()> goToGameServer;
        std::function<void(int, int, const std::string&)> statistics;
        std::function<long long()> nowSeconds;
        // The platform account name the login data holds ("account").
        std::function<std::string()> accountName;
    };

    CAccountUI();
    ~CAccountUI() override;

    void SetHooks(const Hooks& hooks) { m_hooks = hooks; }

    // Centres a login window on the screen with its backdrop scaled to the design
    // width and an opaque black layer behind it.
    static void LayOutBackdrop(CWidgetForm* form, CStaticImage* backdrop);

    bool _InitAccountUI(const char* file, const std::string& versionText);
    void CLoseAccUI();

    void OnNetworkInit(CWidget* widget);
    // Saves "account", "passwrd" and "memory"; remember picks the "passwrd" value.
    void OnMemoryAccountAndPassword(bool remember);
    void OnMermoryPassword(CWidget* widget);
    void OnAccountInput(const std::string& text);
    void OnPasswordInput(const std::string& text);
    void OnPassWordBeginInput(CWidget* widget);
    void OnPassWordEndInput(CWidget* widget);
    void Update(float dt);

    // The status line shows the UI text id (made visible when show is set).
    void SetStatus(int textId, bool show = true);
    void ShowStatus(bool show);
    void SetLoginButton(bool visible, bool enabled);
    void ResetSdkLoginTime() { m_lastSdkLoginTime = 0; }

    bool IsBuilt() const { return m_pAccountForm != nullptr; }
    CWidgetForm* GetForm() const { return m_pAccountForm; }
    CButton* GetLoginButton() const { return m_pLoginButton; }
    CStaticText* GetStatusText() const { return m_pStatusText; }
    bool GetRemember() const { return m_remember; }

private:
    CAccountUI(const CAccountUI&) = delete;
    CAccountUI& operator=(const CAccountUI&) = delete;

    long long _Now() const;
    void _Stat(int mainType, int subType);

    std::string m_versionText;
    float m_statTimer;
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
    long long m_lastSdkLoginTime;
    Hooks m_hooks;
    CWindowHolder m_window;
};

} // namespace Dax

#endif
