#ifndef VALTO_LOGIC_LOGIN_CNEWROLEUI_H
#define VALTO_LOGIC_LOGIN_CNEWROLEUI_H

#include <functional>
#include <string>
#include <vector>

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CButton;
class CEditbox;
class CRadioGroup;
class CStaticText;
class CWidget;
class CWidgetForm;

// The new-role window of the login world, opened when the account has no role on
// the chosen server: a gender, a drawn or typed name and the join button. The login
// module owns it, fills its hooks and closes it on 14 and 302. Main thread only.
class CNewRoleUI : public CObjectBase
{
public:
    static const char* const kLayout;    // "ui/newrole.ui"
    static const char* const kFormName;  // "widget_NewRoleUI"
    enum { kMinNameBytes = 2, kMaxNameBytes = 18, kDrawnNameBytes = 21, kNameBoxChars = 30 };
    enum { kMale = 1, kFemale = 2 };

    struct Hooks {
        // The new-role request (100203) with the name, gender and flag byte.
        std::function<void(const std::string& name, int gender, int flag)> sendNewRole;
        // Statistics records (main type, sub type, value).
        std::function<void(int, int, const std::string&)> statistics;
        // Whole seconds of the system clock: seeds the name draw.
        std::function<long long()> nowSeconds;
    };

    CNewRoleUI();
    ~CNewRoleUI() override;

    void SetHooks(const Hooks& hooks) { m_hooks = hooks; }
    // 0 family names, 1 male given names, 2 female given names.
    void SetNameLists(const std::vector<std::string> lists[3]);

    // Builds the window hidden; false without a file, form or a required widget.
    bool _InitNewRoleUI(const char* file);
    // Shows it with a random gender and name; nothing while it is not built.
    void _OpenNewRoleUI();
    // Removes the window from the registry and forgets its widgets.
    void CloseCreUI();

    void OnCreateRole(CWidget* widget);
    void OnReturnLogin(CWidget* widget);
    void OnRandName(CWidget* widget);
    void OnGetGender(CWidget* widget);
    void OnNameInput(const std::string& text);
    // The refusal reply: the reason on the status line, the name emptied, the
    // buttons enabled again.
    void OnRefused(const std::string& reason);

    bool IsBuilt() const { return m_pNewRoleForm != nullptr; }
    CWidgetForm* GetForm() const { return m_pNewRoleForm; }
    int GetGender() const { return m_gender; }
    int GetRoleFlag() const { return m_roleFlag; }
    std::string GetName() const;

private:
    CNewRoleUI(const CNewRoleUI&) = delete;
    CNewRoleUI& operator=(const CNewRoleUI&) = delete;

    void _Status(int textId);
    void _Stat(int mainType, int subType, const std::string& value);
    long long _Now() const;

    CWidgetForm* m_pNewRoleForm;
    CEditbox* m_pNameEdit;
    CRadioGroup* m_pGenderGroup;
    CButton* m_pJoinButton;
    CButton* m_pReturnButton;
    CButton* m_pRandNameButton;
    CStaticText* m_pRoleStatusText;
    unsigned char m_gender;
    unsigned char m_roleFlag;
    std::vector<std::string> m_randNames[3];
    std::string m_genderBoxName;
    Hooks m_hooks;
    CWindowHolder m_window;
};

} // namespace Dax

#endif
